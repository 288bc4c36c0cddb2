# The steps the end-to-end scripts share; sourced after they set $program_dir, $shots, $screenshot
# and $home.

# Runs the calling script again on a display and in a D-Bus session of its own, unless it already
# runs in them: no other window takes the keyboard, and the accessibility bus lives in the session.
#   in_own_session SCREEN SCRIPT ARGS...
in_own_session() {
  local screen=$1
  shift
  if [ -z "${BORAVIN_E2E_SESSION:-}" ]; then
    BORAVIN_E2E_SESSION=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" dbus-run-session -- "$@"
  fi
}

# Sets $text to the corpus's Wolof declaration, the text of the journeys that need a real one, or
# skips the journey (exit 77) without the corpus.
#   corpus_text_or_skip CORPUS
corpus_text_or_skip() {
  text="$1/text/udhr/udhr_wol.txt"
  [ -f "$text" ] || { echo "SKIP: no corpus text at $text"; exit 77; }
}

# Saves "$home/first story.txt", a text of three words, as the project "$home/Day one.bvdata"
# with boravin-cli ($cli).
save_story_project() {
  printf 'Tuka mona\nTUKA \xc5\x8bala\n' >"$home/first story.txt"
  "$cli" --save "$home/Day one.bvdata" "$home/first story.txt" >/dev/null || fail "no project made"
}

fail() {
  echo "FAIL: $*"
  import -window root "$shots/$screenshot" 2>/dev/null && echo "screenshot: $shots/$screenshot"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# The one pause between keys that a chooser or a text field must follow before the next: the
# toolkit handles keys in its own time on a loaded machine.
settle() {
  sleep "${BORAVIN_E2E_SETTLE:-1}"
}

focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

# The ids of the visible windows whose name matches NAME; fails when there is none. Further
# arguments narrow the search (--pid PID): a window must meet them all, not any one.
#   visible_windows NAME [SEARCH OPTIONS...]
visible_windows() {
  local name=$1
  shift
  xdotool search --all --onlyvisible "$@" --name "$name" 2>/dev/null
}

# The id of the first visible window whose name matches NAME, waiting up to 20 s; fails without
# one. xdotool ends with an X error when a window goes while it looks at it (a tooltip, a closing
# dialog), so each search that fails is tried again.
#   visible_window NAME [SEARCH OPTIONS...]
visible_window() {
  local found deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(visible_windows "$@" | head -1)
    [ -n "$found" ] && echo "$found" && return 0
    sleep 0.2
  done
  return 1
}

# Waits up to $gone_within seconds (20 unless set) until no visible window's name matches NAME;
# fails while one still does.
#   window_gone NAME [SEARCH OPTIONS...]
window_gone() {
  local deadline=$((SECONDS + ${gone_within:-20}))
  while [ "$SECONDS" -lt "$deadline" ]; do
    visible_windows "$@" >/dev/null || return 0
    sleep 0.2
  done
  return 1
}

# Starts Boravin with the arguments given, in $home, with GTK's accessibility bridge on and its
# standard error kept in $home/stderr; sets $pid.
start_boravin() {
  unset NO_AT_BRIDGE
  HOME=$home "$program_dir/Boravin" "$@" 2>>"$home/stderr" &
  pid=$!
}

# Waits for the main window of a fresh start with its status bar readable; sets $window. The
# window is Boravin's own ($pid): the splash screen, a process of its own, may still be showing.
expect_fresh_window() {
  window=$(visible_window '^Boravin$' --pid "$pid") || fail "no main window"
  "$here/status_bar_text.py" Boravin "Texts: 0  Unique words: 0" 20 ||
    fail "the status bar of a fresh start is not readable"
}

# Opens Add Texts with its access key and types PATH into the chooser's location field; a path
# ending in "/" opens that folder instead of a file.
type_into_text_chooser() {
  focus "$window"
  xdotool key --clearmodifiers alt+a
  chooser=$(visible_window '^Choose text') || fail "no file chooser"
  focus "$chooser"
  type_path_into_chooser "$1"
}

# Types PATH into the focused file chooser. A typed path opens the chooser's location field with its
# first character, but only once the chooser has revealed its header: before that the field stays
# hidden and drops the keys that reach it, with a toolkit warning for each. (Ctrl+L would hide the
# field where it already shows.)
type_path_into_chooser() {
  "$here/accessible_shows.py" Boravin "Browse Header Stack" 20 --showing >/dev/null ||
    fail "the chooser did not reveal its header"
  type_into_focused_field "$1"
}

# Types TEXT into the focused text field and waits until the field holds it all (a path field may
# add a completion after it).
type_into_focused_field() {
  xdotool type --delay 20 "$1"
  "$here/focused_text.py" Boravin "$1" 10 --prefix >/dev/null || fail "the focused field did not take \"$1\""
}

add_text_through_chooser() {
  type_into_text_chooser "$1"
  xdotool key --clearmodifiers Return
  # On a loaded machine the field's completion, shown late, can take the first Return, as it
  # would a user's: the chooser still showing then gets the user's second one.
  gone_within=5 window_gone '^Choose text' || { focus "$chooser"; xdotool key --clearmodifiers Return; }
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

# Ctrl+Q on unsaved work asks first, and Yes is the default answer.
quit_confirming() {
  focus "$window"
  xdotool key --clearmodifiers ctrl+q
  local question
  question=$(visible_window '^Confirm quit$') || fail "no quit question"
  focus "$question"
  xdotool key --clearmodifiers Return
  expect_exit_status 0 "Quit was confirmed"
}

expect_no_toolkit_warning() {
  # The accessibility bridge, walking its objects for a reader that connects while widgets are
  # being made, can meet an object without a state set: it then logs three complaints about the
  # missing set and one about freeing it, from its own message handler. That fault is the bridge's.
  if awk '/^$/ { next }
          /atk_state_set_contains_state: assertion .ATK_IS_STATE_SET \(set\). failed/ { bridge = 1; next }
          bridge && /g_object_unref: assertion .G_IS_OBJECT \(object\). failed/ { bridge = 0; next }
          { bridge = 0; print }' "$home/stderr" |
    grep -E '(Gtk|Gdk|GLib-GObject|Pango|GdkPixbuf|Atk)-(WARNING|CRITICAL)'; then
    fail "the toolkit warned"
  fi
}
