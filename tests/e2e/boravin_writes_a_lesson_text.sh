#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a corpus text through the file chooser, opens
# the Lesson Texts tab, types a sentence into the first lesson's text, reads its marks back through
# the accessibility tree (red untaught letters, yellow new words), takes the last word back with
# Ctrl+Z, and quits without saving.
# Exit 77 (skipped) without the corpus, or while entering the page calculates no teaching order.
set -u
program_dir=$1
shots=${2:-.}
corpus=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-writes-a-lesson-text.png
. "$here/e2e_steps.sh"
corpus_text_or_skip "$corpus"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
sentence="Nit ku nekk am na"
after_undo="Nit ku nekk am"

start_boravin
expect_fresh_window
add_text_through_chooser "$text"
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

quit_confirming
expect_no_toolkit_warning
echo "ok"
