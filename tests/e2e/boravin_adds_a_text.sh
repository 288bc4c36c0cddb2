#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a small text through the real file chooser by
# keyboard, reads the status bar through the accessibility tree, and quits with Ctrl+Q and exit
# status 0; a screenshot is saved when anything goes wrong.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-adds-a-text.png
. "$here/e2e_steps.sh"
in_own_session 1280x1024 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# Three words, one of them with a letter beyond ASCII, and a capital that counts as the same word.
text="$home/story with spaces.txt"
printf 'Tuka mona\nTUKA \xc5\x8bala\n' >"$text"

start_boravin
expect_fresh_window
add_text_through_chooser "$text"
"$here/status_bar_text.py" Boravin "Texts: 1  Unique words: 3" 30 || fail "the status bar does not show the words counted"

quit_confirming
expect_no_toolkit_warning
echo "ok"
