#!/usr/bin/env bash
# Opens a saved project in the built Boravin through File > Open as a keyboard user does: the path
# typed into the chooser, then its Open button pressed (Cancel stays the chooser's default). The
# chooser looks the typed name up before it answers; the project must open all the same.
set -u
program_dir=$1
shots=${2:-.}
cli=$3
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-opens-a-typed-project.png
. "$here/e2e_steps.sh"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
save_story_project
export XDG_DATA_HOME=$home/data

start_boravin
expect_fresh_window
focus "$window"
xdotool key --clearmodifiers ctrl+o
chooser=$(visible_window '^Choose project to open\.\.\.$') || fail "no Open chooser"
focus "$chooser"
type_path_into_chooser "$home/Day one.bvdata"
"$here/press_button.py" Boravin Open 10 >/dev/null || fail "no Open button"
visible_window '^Day one\.bvdata — Boravin$' >/dev/null || fail "the typed project was not opened"
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 20 || fail "the status bar does not count the project's words"

focus "$window"
xdotool key --clearmodifiers ctrl+q
expect_exit_status 0 "Quit without unsaved work"
echo "ok"
