#!/usr/bin/env bash
# Starts the built Boravin with a file that is not a project, answers its message with the
# keyboard, and expects exit status 1; a screenshot is saved when anything goes wrong.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-rejects-non-project.png
. "$here/e2e_steps.sh"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

start_boravin notes.txt
window=$(visible_window '^Invalid input file$') || fail "no message window"
focus "$window"
xdotool key --clearmodifiers Return
expect_exit_status 1 "the message was answered"
[ ! -e "$home/.config/Boravin/Boravin.ini" ] || fail "a configuration file was written"
echo "ok"
