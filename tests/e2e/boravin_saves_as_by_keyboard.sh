#!/usr/bin/env bash
# Starts the built Boravin with a project, saves it under a new name through the real chooser by
# keyboard: a name without .bvdata is refused and offered again with the ending, which Enter then
# accepts. Checks the file and the window title, and quits.
set -u
program_dir=$1
shots=${2:-.}
cli=$3
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-saves-as-by-keyboard.png
. "$here/e2e_steps.sh"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
printf 'tuka mona\n' >"$home/story.txt"
"$cli" --save "$home/start.bvdata" "$home/story.txt" >/dev/null || fail "no project made"
export XDG_DATA_HOME=$home/data

start_boravin "$home/start.bvdata"
window=$(visible_window '^start\.bvdata — Boravin$') || fail "no project window"
focus "$window"
xdotool key --clearmodifiers ctrl+shift+s
chooser=$(visible_window '^Save project as\.\.\.$') || fail "no Save As chooser"
focus "$chooser"
# The name field holds the suggested name, selected: typing replaces it.
settle
xdotool key --clearmodifiers ctrl+a
type_into_focused_field "$home/notes"
xdotool key --clearmodifiers Return
message=$(visible_window '^Error$') || fail "a name without .bvdata was not refused"
focus "$message"
xdotool key --clearmodifiers Return
# The chooser comes back with the name and its ending; Enter saves.
settle
chooser=$(visible_window '^Save project as\.\.\.$') || fail "the chooser did not come back"
focus "$chooser"
"$here/focused_text.py" Boravin "notes.bvdata" 10 || fail "the chooser did not offer the name with its ending"
xdotool key --clearmodifiers Return
visible_window '^notes\.bvdata — Boravin$' >/dev/null || fail "the title does not name the saved project"
[ -s "$home/notes.bvdata" ] || fail "notes.bvdata was not written"
[ ! -e "$home/notes" ] || fail "a file without the ending was written"
"$cli" --project "$home/notes.bvdata" --word-list - | grep -q "tuka" || fail "the saved project lacks its words"

focus "$window"
xdotool key --clearmodifiers ctrl+q
expect_exit_status 0 "Quit after saving"
expect_no_toolkit_warning
echo "ok"
