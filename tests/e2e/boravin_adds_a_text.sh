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

fail() {
  echo "FAIL: $*"
  import -window root "$shots/boravin-adds-a-text.png" 2>/dev/null && echo "screenshot: $shots/boravin-adds-a-text.png"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

# GTK exposes its widgets on the accessibility bus unless told not to.
unset NO_AT_BRIDGE
HOME=$home "$program_dir/Boravin" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Boravin$' | head -1) || fail "no main window"
[ -n "$window" ] || fail "no main window"
"$here/status_bar_text.py" Boravin "Texts: 0  Unique words: 0" 20 || fail "the status bar of a fresh start is not readable"

focus "$window"
xdotool key --clearmodifiers alt+a
chooser=$(timeout 20 xdotool search --sync --onlyvisible --name '^Choose text' | head -1) || fail "no file chooser"
[ -n "$chooser" ] || fail "no file chooser"
focus "$chooser"
xdotool key --clearmodifiers ctrl+l
sleep 0.5
xdotool type --delay 20 "$text"
sleep 0.5
xdotool key --clearmodifiers Return

"$here/status_bar_text.py" Boravin "$expected_status" 30 || fail "the status bar does not show the words counted"

focus "$window"
xdotool key --clearmodifiers ctrl+q
# The text is unsaved work: Quit asks first, and Yes is the default answer.
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Confirm quit$' | head -1) || fail "no quit question"
[ -n "$question" ] || fail "no quit question"
focus "$question"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Boravin still runs after Quit was confirmed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
echo "ok"
