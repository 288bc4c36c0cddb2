#!/usr/bin/env bash
# Starts the installed boravin from /usr/bin in French on a display and D-Bus session of its own,
# and checks that it runs in the installed program folder, shows its translated window read
# through the accessibility tree, says nothing on standard error, and quits with Ctrl+Q.
# Arguments: an empty home folder, the folder for a screenshot.
set -u
home=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
  BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

screenshot=installed-boravin.png
. "$here/../e2e/e2e_steps.sh"

mkdir -p "$home/.config/Boravin"
printf '[Option]\nlang = fr_FR\n' >"$home/.config/Boravin/Boravin.ini"
unset NO_AT_BRIDGE
cd /
HOME=$home /usr/bin/boravin 2>"$home/stderr.txt" &
pid=$!
window=$(visible_window '^Boravin$') || fail "no main window"
[ "$(readlink "/proc/$pid/cwd")" = /usr/lib/boravin ] || fail "not run in /usr/lib/boravin"
# Started through the launcher, the program is known by the launcher's name.
"$here/../e2e/status_bar_text.py" boravin "Textes: 0  Mots distincts: 0" 20 ||
  fail "no French status bar: the UI definition or the catalogue was not found"
[ -n "${BORAVIN_SCREENSHOT:-}" ] && import -window root "$shots/$screenshot"
focus "$window"
xdotool key --clearmodifiers ctrl+q
expect_exit_status 0 "Ctrl+Q"
[ -s "$home/stderr.txt" ] && fail "messages on standard error: $(cat "$home/stderr.txt")"
echo "ok: /usr/bin/boravin started in /usr/lib/boravin, in French, and quit"
