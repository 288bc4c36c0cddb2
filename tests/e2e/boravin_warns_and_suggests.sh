#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a corpus text through the file chooser, opens
# the Teaching Order tab and reads through the accessibility tree the count of lessons with
# warnings in the status bar, then asks the Sight Words dialog for suggestions before the first
# lesson: they must be those of boravin-cli. Clicking the first one types it, Enter inserts the
# lesson, and the program quits without saving after the confirmation. Skips (77) without the
# corpus.
set -u
program_dir=$1
shots=${2:-.}
cli=$3
corpus=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-warns-and-suggests.png
. "$here/e2e_steps.sh"
corpus_text_or_skip "$corpus"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# As the command line finds them: the lessons with warnings, and the suggestions for lesson 1.
first_lesson=$("$cli" --teaching-order - "$text" | sed '1s/^\xef\xbb\xbf//' | cut -f1,2 | head -1)
warned=$("$cli" --lesson-warnings - "$text" | sed '1s/^\xef\xbb\xbf//' | cut -f1 | sort -u | wc -l)
[ "$warned" -gt 0 ] || fail "boravin-cli finds no lesson with a warning in $text"
mapfile -t suggestions < <("$cli" --suggest-sight-words 1 10 "$text" | awk -F'\t' '{ print $1 " +" $3 "%" }')
[ "${#suggestions[@]}" -eq 10 ] || fail "boravin-cli gave ${#suggestions[@]} suggestions"
first_word=${suggestions[0]%% *}

start_boravin
expect_fresh_window
add_text_through_chooser "$text"
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: " 30 --prefix || fail "the text was not loaded"

focus "$window"
xdotool key --clearmodifiers alt+t
"$here/list_rows.py" Boravin Letter 30 "$first_lesson" || fail "the Teaching Order list does not begin with $first_lesson"
"$here/status_bar_text.py" Boravin "Lessons with warnings: $warned" 10 || fail "the status bar does not count $warned lessons"

# The first lesson is selected: the new lesson goes before it.
xdotool key --clearmodifiers alt+s
dialog=$(visible_window '^Sight Words$') || fail "no Sight Words dialog"
focus "$dialog"
xdotool key --clearmodifiers alt+s
"$here/sight_word_suggestions.py" Boravin list 10 "${suggestions[@]}" || fail "the suggestions are not those of boravin-cli"
"$here/sight_word_suggestions.py" Boravin add "$first_word" 10 || fail "a click on $first_word did not add it"
import -window root "$shots/boravin-sight-word-suggestions.png" 2>/dev/null
focus "$dialog"
xdotool key --clearmodifiers Return
"$here/list_rows.py" Boravin Letter 10 "$(printf '\u2686\u2686\t')" "$first_lesson" ||
  fail "no sight-word lesson before the first lesson"

quit_confirming
expect_no_toolkit_warning
echo "ok"
