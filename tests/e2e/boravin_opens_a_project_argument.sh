#!/usr/bin/env bash
# Starts the built Boravin with a project named on the command line (relative to the folder it is
# started in), and reads its file list through the accessibility tree and its title from the
# window; quits with Ctrl+Q and exit status 0, since nothing is unsaved.
set -u
program_dir=$1
shots=${2:-.}
cli=$3
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-opens-a-project-argument.png
. "$here/e2e_steps.sh"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
save_story_project
rm "$home/first story.txt"
export XDG_DATA_HOME=$home/data

# Named relative to the folder Boravin is started in, as a terminal user types it.
cd "$home" && start_boravin "Day one.bvdata"
window=$(visible_window '^Day one\.bvdata — Boravin$') || fail "no window titled with the project"
"$here/accessible_shows.py" Boravin "first story.txt" 20 || fail "the file list does not show the project's text"
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 20 || fail "the status bar does not count the project's words"

focus "$window"
xdotool key --clearmodifiers ctrl+q
expect_exit_status 0 "Quit without unsaved work"
expect_no_toolkit_warning
echo "ok"
