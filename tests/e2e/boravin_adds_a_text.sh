#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a small text through the real file chooser by
# keyboard, reads the status bar through the accessibility tree, and quits with Ctrl+Q and exit
# status 0; a screenshot is saved when anything goes wrong. Runs itself on a display of its own, so
# that no other window takes the keyboard, and in a private D-Bus session, where the
# accessibility bus lives.
set -u
program_dir=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
  BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# Three words, one of them with a letter beyond ASCII, and a capital that counts as the same word.
text="$home/story with spaces.txt"
printf 'Tuka mona\nTUKA \xc5\x8bala\n' >"$text"
expected_status="Texts: 1  Unique words: 3"

screenshot=boravin-adds-a-text.png
. "$here/e2e_steps.sh"

# GTK exposes its widgets on the accessibility bus unless told not to.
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
sleep 0.5
xdotool type --delay 50 "$text"
sleep 0.5
xdotool key --clearmodifiers Return

"$here/status_bar_text.py" Boravin "$expected_status" 30 || fail "the status bar does not show the words counted"

focus "$window"
xdotool key --clearmodifiers ctrl+q
# The text is unsaved work: Quit asks first, and Yes is the default answer.
question=$(visible_window '^Confirm quit$') || fail "no quit question"
focus "$question"
xdotool key --clearmodifiers Return
expect_exit_status 0 "Quit was confirmed"
if grep -E '(Gtk|Gdk|GLib-GObject|Pango|GdkPixbuf|Atk)-(WARNING|CRITICAL)' "$home/stderr"; then
  fail "the toolkit warned"
fi
echo "ok"
