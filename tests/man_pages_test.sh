#!/usr/bin/env bash
# Checks the manual pages: groff renders each without a warning, and every option that a program's
# --help names is described in its page.
# Arguments: the boravin page, the boravin-cli page, the Boravin program, the boravin-cli program.
set -u
boravin_page=$1 cli_page=$2 boravin=$3 cli=$4
status=0

for page in "$boravin_page" "$cli_page"; do
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "FAIL: groff warns on $page:"
    echo "$warnings"
    status=1
  fi
done

# Options are written \-\-name in the pages, and --affixes is not --affixes-as-words.
check_options() {
  local program=$1 page=$2 options
  options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || { echo "FAIL: $program --help names no option"; status=1; }
  for option in $options; do
    grep -qE -- "$(printf '%s' "$option" | sed 's/-/\\\\-/g')([^a-z\\]|$)" "$page" || {
      echo "FAIL: $page does not describe $option"
      status=1
    }
  done
}
check_options "$boravin" "$boravin_page"
check_options "$cli" "$cli_page"

[ "$status" -eq 0 ] && echo "ok"
exit "$status"
