#!/usr/bin/env bash
# Starts the built Boravin with a project named on the command line (relative to the folder it is
# started in), and reads its file list through the accessibility tree and its title from the
# window; quits with Ctrl+Q and exit status 0, since nothing is unsaved.
set -u
program_dir=$1
shots=${2:-.}
cli=$3
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
  BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
printf 'Tuka mona\nTUKA \xc5\x8bala\n' >"$home/first story.txt"
"$cli" --save "$home/Day one.bvdata" "$home/first story.txt" >/dev/null || { echo "FAIL: no project made"; exit 1; }
rm "$home/first story.txt"

screenshot=boravin-opens-a-project-argument.png
. "$here/e2e_steps.sh"

unset NO_AT_BRIDGE
# Named relative to the folder Boravin is started in, as a terminal user types it.
(cd "$home" && HOME=$home XDG_DATA_HOME=$home/data exec "$program_dir/Boravin" "Day one.bvdata") &
pid=$!
window=$(visible_window '^Day one\.bvdata — Boravin$') || fail "no window titled with the project"
"$here/accessible_shows.py" Boravin "first story.txt" 20 || fail "the file list does not show the project's text"
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 20 || fail "the status bar does not count the project's words"

focus "$window"
xdotool key --clearmodifiers ctrl+q
expect_exit_status 0 "Quit without unsaved work"
echo "ok"
