#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a corpus text through the file chooser, opens
# the Lesson Texts tab, types a sentence into the first lesson's text, reads its marks back through
# the accessibility tree (red untaught letters, yellow new words), takes the last word back with
# Ctrl+Z, and quits without saving. Runs on a display and in a D-Bus session of its own.
# Exit 77 (skipped) without the corpus, or while entering the page calculates no teaching order.
set -u
program_dir=$1
shots=${2:-.}
corpus=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
  BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

text="$corpus/text/udhr/udhr_wol.txt"
[ -f "$text" ] || { echo "skipped: no corpus text at $text"; exit 77; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
sentence="Nit ku nekk am na"
after_undo="Nit ku nekk am"

screenshot=boravin-writes-a-lesson-text.png
. "$here/e2e_steps.sh"

unset NO_AT_BRIDGE
HOME=$home "$program_dir/Boravin" &
pid=$!
window=$(visible_window '^Boravin$') || fail "no main window"
"$here/status_bar_text.py" Boravin "Texts: 0  Unique words: 0" 20 || fail "the status bar of a fresh start is not readable"

focus "$window"
xdotool key --clearmodifiers alt+a
chooser=$(visible_window '^Choose text') || fail "no file chooser"
focus "$chooser"
xdotool key --clearmodifiers ctrl+l
sleep 0.5
xdotool type --delay 20 "$text"
sleep 0.5
xdotool key --clearmodifiers Return
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: " 30 --prefix || fail "the text was not added"

focus "$window"
xdotool key --clearmodifiers alt+l
"$here/lesson_text_editor.py" Boravin ready 15
status=$?
if [ "$status" -eq 77 ]; then
  kill "$pid" 2>/dev/null
  echo "skipped: entering the Lesson Texts page calculated no teaching order"
  exit 77
fi
[ "$status" -eq 0 ] || fail "the lesson-text editor never took typing"

# Selecting the first lesson gave the editor the focus.
xdotool type --delay 30 "$sentence"
"$here/lesson_text_editor.py" Boravin marks "$sentence" 20 || fail "the typed sentence is not marked"
xdotool key --clearmodifiers ctrl+z
"$here/lesson_text_editor.py" Boravin marks "$after_undo" 20 || fail "Ctrl+Z did not take the last word back"

xdotool key --clearmodifiers ctrl+q
question=$(visible_window '^Confirm quit$') || fail "no quit question"
focus "$question"
xdotool key --clearmodifiers Return
expect_exit_status 0 "Quit was confirmed"
echo "ok"
