#!/usr/bin/env bash
# Starts the built Boravin with an empty home and adds three books of a Bible, named in capitals
# (".SFM") beside a picture, through the real file chooser's "Text files" filter by keyboard: the
# filter lists the books and hides the picture, the SFM question is answered once for the whole
# batch, and the status bar, read through the accessibility tree, counts all three books. Quits with
# Ctrl+Q and exit status 0; screenshots of the chooser and of the SFM question are kept, and one is
# saved when anything goes wrong. Runs on a display and in a D-Bus session of its own.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
  BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
books="$home/wolof-wol-kyg"
mkdir -p "$books"
for book in 31OBAwolKYG 32JONwolKYG 33MICwolKYG; do
  printf '\\id %s\n\\h %s\n\\c 1\n\\v 1 Yàlla tuka mona\n\\v 2 %s ngala\n' "$book" "$book" "${book:2:3}" >"$books/$book.SFM"
done
# Not a text: "Text files" must not list it, so selecting all takes the three books only.
printf '\x89PNG\r\n' >"$books/cover.png"
expected_status="Texts: 3  Unique words: 7"

screenshot=boravin-adds-a-bible-batch.png
. "$here/e2e_steps.sh"

unset NO_AT_BRIDGE
HOME=$home "$program_dir/Boravin" 2>"$home/stderr" &
pid=$!
window=$(visible_window '^Boravin$') || fail "no main window"
"$here/status_bar_text.py" Boravin "Texts: 0  Unique words: 0" 20 || fail "the status bar of a fresh start is not readable"

focus "$window"
xdotool key --clearmodifiers alt+a
chooser=$(visible_window '^Choose text') || fail "no file chooser"
focus "$chooser"
xdotool key --clearmodifiers ctrl+l
sleep 2
xdotool type --delay 50 "$books/"
sleep 2
# The field completes the common start of the names ("3"); that completion is not wanted.
xdotool key --clearmodifiers Delete
xdotool key --clearmodifiers Return
sleep 2
# The folder opens with its file list focused: every file it shows.
xdotool key --clearmodifiers ctrl+a
sleep 2
import -window root "$shots/boravin-bible-batch-chooser.png" 2>/dev/null
xdotool key --clearmodifiers Return

question=$(visible_window '^SFM Text$') || fail "no SFM question"
focus "$question"
sleep 0.5
import -window root "$shots/boravin-bible-batch-sfm-question.png" 2>/dev/null
# The check box, then OK: the same answer for the two books that follow.
xdotool key --clearmodifiers alt+u
sleep 0.3
xdotool key --clearmodifiers alt+o

"$here/status_bar_text.py" Boravin "$expected_status" 30 || fail "the status bar does not count the three books"
import -window root "$shots/boravin-bible-batch-loaded.png" 2>/dev/null

focus "$window"
xdotool key --clearmodifiers ctrl+q
question=$(visible_window '^Confirm quit$') || fail "no quit question"
focus "$question"
xdotool key --clearmodifiers Return
expect_exit_status 0 "Quit was confirmed"
# No GTK warning on the way, the quit with the accessibility bridge on included.
if grep -E '(Gtk|Gdk|GLib-GObject|Pango|GdkPixbuf|Atk)-(WARNING|CRITICAL)' "$home/stderr"; then
  fail "the toolkit warned"
fi
echo "ok"
