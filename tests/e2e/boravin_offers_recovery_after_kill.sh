#!/usr/bin/env bash
# Adds a text in the built Boravin, waits for the recovery copy of that unsaved work, kills the
# program with SIGKILL, and starts it again: it offers the work, Enter (Yes) brings it back as
# unsaved work, and a confirmed quit removes the copy.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
  BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
text="$home/story.txt"
printf 'Tuka mona\nTUKA \xc5\x8bala\n' >"$text"
recovery="$home/data/Boravin/recovery"

screenshot=boravin-offers-recovery-after-kill.png
. "$here/e2e_steps.sh"

unset NO_AT_BRIDGE
export HOME=$home XDG_DATA_HOME=$home/data
"$program_dir/Boravin" &
pid=$!
window=$(visible_window '^Boravin$') || fail "no main window"
focus "$window"
xdotool key --clearmodifiers alt+a
chooser=$(visible_window '^Choose text') || fail "no file chooser"
focus "$chooser"
xdotool key --clearmodifiers ctrl+l
sleep 0.5
xdotool type --delay 20 "$text"
sleep 0.5
xdotool key --clearmodifiers Return
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 30 || fail "the text was not added"

copy="$recovery/recovery-$pid.bvdata"
for _ in $(seq 150); do
  [ -s "$copy" ] && break
  sleep 0.1
done
[ -s "$copy" ] || fail "no recovery copy of the unsaved work"
kill -KILL "$pid"
wait "$pid" 2>/dev/null

"$program_dir/Boravin" &
pid=$!
question=$(visible_window '^Recover unsaved work$') || fail "the unsaved work was not offered"
focus "$question"
xdotool key --clearmodifiers Return
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 20 || fail "the recovered work is not shown"
window=$(visible_window '^\*Boravin$') || fail "the recovered work does not count as unsaved"
[ -z "$(ls "$recovery" | grep -v "recovery-$pid.bvdata")" ] || fail "the old copy was left beside the recovered work"

focus "$window"
xdotool key --clearmodifiers ctrl+q
question=$(visible_window '^Confirm quit$') || fail "no quit question for the recovered work"
focus "$question"
xdotool key --clearmodifiers Return
expect_exit_status 0 "Quit was confirmed"
[ -z "$(ls "$recovery")" ] || fail "a normal quit left a recovery copy"
echo "ok"
