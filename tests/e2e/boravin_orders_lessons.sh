#!/usr/bin/env bash
# Starts the built Boravin with an empty home, adds a corpus text through the file chooser, opens
# the Teaching Order tab and reads its first lessons through the accessibility tree (they must be
# those of boravin-cli), moves the first lesson down with Alt+Down, inserts a sight-word lesson, and
# quits without saving after the confirmation. Skips (77) without the corpus.
set -u
program_dir=$1
shots=${2:-.}
cli=$3
corpus=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
text="$corpus/text/udhr/udhr_wol.txt"
[ -f "$text" ] || { echo "SKIP: no corpus text at $text"; exit 77; }

if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
  BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
screenshot=boravin-orders-lessons.png
. "$here/e2e_steps.sh"

# The first three lessons as the command line computes them: grapheme and count.
mapfile -t lessons < <("$cli" --teaching-order - "$text" | sed '1s/^\xef\xbb\xbf//' | cut -f1,2 | head -3)
[ "${#lessons[@]}" -eq 3 ] || fail "boravin-cli gave no teaching order"

unset NO_AT_BRIDGE
HOME=$home "$program_dir/Boravin" &
pid=$!
window=$(visible_window '^Boravin$') || fail "no main window"
"$here/status_bar_text.py" Boravin "Texts: 0  Unique words: 0" 20 || fail "no status bar"

focus "$window"
xdotool key --clearmodifiers alt+a
chooser=$(visible_window '^Choose text') || fail "no file chooser"
focus "$chooser"
xdotool key --clearmodifiers ctrl+l
sleep 0.5
xdotool type --delay 10 "$text"
sleep 0.5
xdotool key --clearmodifiers Return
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

focus "$window"
xdotool key --clearmodifiers ctrl+q
question=$(visible_window '^Confirm quit$') || fail "no quit question"
focus "$question"
xdotool key --clearmodifiers Return
expect_exit_status 0 "Quit was confirmed"
echo "ok"
