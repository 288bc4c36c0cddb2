#!/usr/bin/env bash
# Adds a text in the built Boravin, waits for the recovery copy of that unsaved work, kills the
# program with SIGKILL, and starts it again: it offers the work, Enter (Yes) brings it back as
# unsaved work, and a confirmed quit removes the copy.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-offers-recovery-after-kill.png
. "$here/e2e_steps.sh"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
text="$home/story.txt"
printf 'Tuka mona\nTUKA \xc5\x8bala\n' >"$text"
export XDG_DATA_HOME=$home/data
recovery="$XDG_DATA_HOME/Boravin/recovery"

start_boravin
expect_fresh_window
add_text_through_chooser "$text"
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 30 || fail "the text was not added"

copy="$recovery/recovery-$pid.bvdata"
for _ in $(seq 150); do
  [ -s "$copy" ] && break
  sleep 0.1
done
[ -s "$copy" ] || fail "no recovery copy of the unsaved work"
kill -KILL "$pid"
wait "$pid" 2>/dev/null

start_boravin
question=$(visible_window '^Recover unsaved work$') || fail "the unsaved work was not offered"
focus "$question"
xdotool key --clearmodifiers Return
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 20 || fail "the recovered work is not shown"
window=$(visible_window '^\*Boravin$') || fail "the recovered work does not count as unsaved"
[ -z "$(ls "$recovery" | grep -v "recovery-$pid.bvdata")" ] || fail "the old copy was left beside the recovered work"

quit_confirming
[ -z "$(ls "$recovery")" ] || fail "a normal quit left a recovery copy"
expect_no_toolkit_warning
echo "ok"
