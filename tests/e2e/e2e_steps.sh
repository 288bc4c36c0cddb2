# The steps the end-to-end scripts share; sourced after they set $shots and $screenshot.

fail() {
  echo "FAIL: $*"
  import -window root "$shots/$screenshot" 2>/dev/null && echo "screenshot: $shots/$screenshot"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

# The id of the first visible window whose name matches, waiting up to 20 s; fails without one.
visible_window() {
  local found
  found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1)
  [ -n "$found" ] && echo "$found"
}

# Waits up to 10 s for Boravin ($pid) to end, then expects its exit status.
expect_exit_status() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "Boravin still runs after $2"
  wait "$pid"
  local status=$?
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}
