#!/usr/bin/env bash
# Starts the built Boravin with the start-up timing variable and expects it to end by itself with
# exit status 0 once its window is painted; set to anything but 1, the variable changes nothing.
set -u
program_dir=$1
shots=${2:-.}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

screenshot=boravin-exits-after-first-paint.png
. "$(dirname "$0")/e2e_steps.sh"

HOME=$home BORAVIN_EXIT_AFTER_FIRST_PAINT=1 "$program_dir/Boravin" &
pid=$!
expect_exit_status 0 "its first frame"

HOME=$home BORAVIN_EXIT_AFTER_FIRST_PAINT=yes "$program_dir/Boravin" &
pid=$!
window=$(visible_window '^Boravin$') || fail "no main window"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "Boravin ended although the variable is not 1"
kill "$pid"
wait "$pid" 2>/dev/null
echo "ok"
