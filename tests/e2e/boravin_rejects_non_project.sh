#!/usr/bin/env bash
# Starts the built Boravin with a file that is not a project, answers its message with the
# keyboard, and expects exit status 1; a screenshot is saved when anything goes wrong.
set -u
program_dir=$1
shots=${2:-.}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

fail() {
  echo "FAIL: $*"
  import -window root "$shots/boravin-rejects-non-project.png" 2>/dev/null && echo "screenshot: $shots/boravin-rejects-non-project.png"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

HOME=$home "$program_dir/Boravin" notes.txt &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Invalid input file$' | head -1) || fail "no message window"
[ -n "$window" ] || fail "no message window"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Boravin still runs after the message was answered"
wait "$pid"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
[ ! -e "$home/.config/Boravin/Boravin.ini" ] || fail "a configuration file was written"
echo "ok"
