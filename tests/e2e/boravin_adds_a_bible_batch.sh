#!/usr/bin/env bash
# Starts the built Boravin with an empty home and adds three books of a Bible, named in capitals
# (".SFM") beside a picture, through the real file chooser's "Text files" filter by keyboard: the
# filter lists the books and hides the picture, the SFM question is answered once for the whole
# batch, and the status bar, read through the accessibility tree, counts all three books. Quits with
# Ctrl+Q and exit status 0; screenshots of the chooser and of the SFM question are kept, and one is
# saved when anything goes wrong.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
screenshot=boravin-adds-a-bible-batch.png
. "$here/e2e_steps.sh"
in_own_session 1366x768 "$0" "$@"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
books="$home/wolof-wol-kyg"
mkdir -p "$books"
for book in 31OBAwolKYG 32JONwolKYG 33MICwolKYG; do
  printf '\\id %s\n\\h %s\n\\c 1\n\\v 1 Yàlla tuka mona\n\\v 2 %s ngala\n' "$book" "$book" "${book:2:3}" >"$books/$book.SFM"
done
# Not a text: "Text files" must not list it, so selecting all takes the three books only.
printf '\x89PNG\r\n' >"$books/cover.png"

start_boravin
expect_fresh_window
type_into_text_chooser "$books/"
# The field completes the common start of the names ("3") once it has read the folder; that
# completion is not wanted.
"$here/focused_text.py" Boravin "$books/3" 20 >/dev/null || fail "the field did not complete the folder's names"
xdotool key --clearmodifiers Delete
xdotool key --clearmodifiers Return
# The folder opens and lists the books, not the picture; in its file list, select every file shown.
listed=()
for book in 31OBAwolKYG 32JONwolKYG 33MICwolKYG; do
  listed+=("$(printf '%s.SFM\t%s bytes' "$book" "$(stat -c %s "$books/$book.SFM")")")
done
"$here/list_rows.py" Boravin Name 20 "${listed[@]}" || fail "the chooser does not list the three books"
"$here/focus_list.py" Boravin Name 10 >/dev/null || fail "the chooser's file list took no focus"
xdotool key --clearmodifiers ctrl+a
settle
import -window root "$shots/boravin-bible-batch-chooser.png" 2>/dev/null
xdotool key --clearmodifiers Return

question=$(visible_window '^SFM Text$') || fail "no SFM question"
focus "$question"
settle
import -window root "$shots/boravin-bible-batch-sfm-question.png" 2>/dev/null
# The check box, then OK: the same answer for the two books that follow.
xdotool key --clearmodifiers alt+u
settle
xdotool key --clearmodifiers alt+o

"$here/status_bar_text.py" Boravin "Texts: 3  Unique words: 7" 30 || fail "the status bar does not count the three books"
import -window root "$shots/boravin-bible-batch-loaded.png" 2>/dev/null

# No GTK warning on the way, the quit with the accessibility bridge on included.
quit_confirming
expect_no_toolkit_warning
echo "ok"
