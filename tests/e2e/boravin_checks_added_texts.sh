#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a text with two kinds of apostrophe and a
# zero-width space through the file chooser by keyboard, reads the text check's info bar through
# the accessibility tree, presses its Show button there, reads the findings, opens the lines of the
# invisible character's word with Enter and reads them, closes both windows with Escape and quits.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-checks-added-texts.png
. "$here/e2e_steps.sh"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
text="$home/planted.txt"
quote=$(printf '\xe2\x80\x99')
word=$(printf 'wax\xe2\x80\x8bwax')
# Each apostrophe and the invisible character three times, so that no character is rare.
printf "xale$quote xale$quote xale$quote xale' xale' xale'\n$word $word $word ak ak ak\n" >"$text"

start_boravin
expect_fresh_window
add_text_through_chooser "$text"
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: " 30 --prefix || fail "the text was not added"
"$here/accessible_shows.py" Boravin "The texts hold 3 kinds of possible problems" 20 ||
  fail "the info bar does not tell the kinds found"

"$here/press_button.py" Boravin Show 10 || fail "no Show button on the info bar"
findings=$(visible_window '^Possible Problems in the Texts$') || fail "Show opened no findings window"
"$here/list_rows.py" Boravin --named "Possible problems and their words" 10 "Look-alike words" \
  "xale$quote" "xale'" || fail "the findings do not list the look-alike words"
import -window root "$shots/boravin-text-check-findings.png" 2>/dev/null

# The list has the focus on its first row; the last row is the invisible character's word.
focus "$findings"
xdotool key --clearmodifiers End Return
concordance=$(visible_window '^Word Concordance$') || fail "Enter on a word opened no concordance"
"$here/list_rows.py" Boravin --named "Word Concordance" 10 "$(printf '\t%s\t %s %s ak ak ' "$word" "$word" "$word")" ||
  fail "the concordance does not list the word's line"

focus "$concordance"
xdotool key --clearmodifiers Escape
focus "$findings"
xdotool key --clearmodifiers Escape
settle
xdotool search --onlyvisible --name '^Possible Problems in the Texts$' >/dev/null && fail "Escape left the findings open"

quit_confirming
expect_no_toolkit_warning
echo "ok"
