#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a corpus text through the file chooser, opens
# the Teaching Order tab and reads its first lessons through the accessibility tree (they must be
# those of boravin-cli), moves the first lesson down with Alt+Down, inserts a sight-word lesson, goes
# back to Word Discovery past its warning to count each word once, finds the order calculated
# anew on the way back, reads the last lesson's phrases after Enter on it, and quits without saving
# after the confirmation. Skips (77) without the corpus.
set -u
program_dir=$1
shots=${2:-.}
cli=$3
corpus=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-orders-lessons.png
. "$here/e2e_steps.sh"
corpus_text_or_skip "$corpus"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# The first three lessons as the command line computes them: grapheme and count.
mapfile -t lessons < <("$cli" --teaching-order - "$text" | sed '1s/^\xef\xbb\xbf//' | cut -f1,2 | head -3)
[ "${#lessons[@]}" -eq 3 ] || fail "boravin-cli gave no teaching order"

start_boravin
expect_fresh_window
add_text_through_chooser "$text"
words=$("$cli" --word-list - "$text" | wc -l)
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: $words" 30 || fail "the text was not loaded"

focus "$window"
xdotool key --clearmodifiers alt+t
"$here/list_rows.py" Boravin Letter 30 "${lessons[0]}" "${lessons[1]}" "${lessons[2]}" ||
  fail "the Teaching Order list does not show the first lessons of boravin-cli"

# The first lesson is selected: Alt+Down moves it below the second, and it stays selected.
xdotool key --clearmodifiers alt+Down
"$here/list_rows.py" Boravin Letter 10 "${lessons[1]}" "${lessons[0]}" "${lessons[2]}" ||
  fail "Alt+Down did not move the first lesson down"

# A sight-word lesson goes in before the selected lesson, which is now the second.
xdotool key --clearmodifiers alt+s
dialog=$(visible_window '^Sight Words$') || fail "no Sight Words dialog"
focus "$dialog"
xdotool type --delay 20 "ba bi"
xdotool key --clearmodifiers Return
"$here/list_rows.py" Boravin Letter 10 "${lessons[1]}" "$(printf '\u2686\u2686\t')" "${lessons[0]}" ||
  fail "no sight-word lesson in second place"
import -window root "$shots/boravin-teaching-order-page.png" 2>/dev/null

# Back on Word Discovery, past the warning, counting each word once makes the order stale: the
# next visit calculates it again, without the sight-word lesson, as the command line does.
mapfile -t once < <("$cli" --count-each-word-once --teaching-order - "$text" | sed '1s/^\xef\xbb\xbf//' |
  cut -f1,2 | head -3)
[ "${#once[@]}" -eq 3 ] || fail "boravin-cli gave no teaching order counting each word once"
xdotool key --clearmodifiers alt+w
warning=$(visible_window '^Warning$') || fail "no warning on the way back to Word Discovery"
focus "$warning"
xdotool key --clearmodifiers Return
window_gone '^Warning$' || fail "the warning stayed after Return"
focus "$window"
xdotool key --clearmodifiers alt+n
xdotool key --clearmodifiers alt+t
"$here/list_rows.py" Boravin Letter 30 "${once[0]}" "${once[1]}" "${once[2]}" ||
  fail "the Teaching Order list was not calculated again counting each word once"
import -window root "$shots/boravin-teaching-order-recalculated.png" 2>/dev/null

# Enter on the last lesson lists its phrases as the command line finds them; Escape closes them.
lessonCount=$("$cli" --count-each-word-once --teaching-order - "$text" | wc -l)
mapfile -t phrases < <("$cli" --count-each-word-once --phrases $((lessonCount - 1)) "$text" |
  sed '1s/^\xef\xbb\xbf//' | head -2)
[ "${#phrases[@]}" -eq 2 ] || fail "boravin-cli gave no phrases for the last lesson"
"$here/focus_list.py" Boravin Letter 10 || fail "the Teaching Order list took no focus"
xdotool key --clearmodifiers End Return
phraseDialog=$(visible_window '^Phrases$') || fail "Enter on the last lesson opened no phrases"
"$here/list_rows.py" Boravin --named Phrases 10 "${phrases[0]}" "${phrases[1]}" ||
  fail "the phrases of the last lesson are not those of boravin-cli"
import -window root "$shots/boravin-phrases.png" 2>/dev/null
focus "$phraseDialog"
xdotool key --clearmodifiers Escape
window_gone '^Phrases$' || fail "the phrases stayed after Escape"

quit_confirming
expect_no_toolkit_warning
echo "ok"
