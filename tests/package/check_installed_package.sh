#!/usr/bin/env bash
# Installs the Debian package for real with apt, checks the installed program against the build
# tree it was made from, installs it again over itself, removes it and checks that the user's
# files stay. Needs root or sudo; leaves alone a machine on which boravin is already installed.
# Arguments: the package, its build tree, the corpus folder, the folder for a screenshot.
set -euo pipefail
package=$(realpath "$1")
build=$(realpath "$2")
corpus=$(realpath -m "$3")
shots=$(realpath "${4:-.}")
here=$(cd "$(dirname "$0")" && pwd)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
apt_get() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"; }
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if dpkg-query -W -f='${Status}' boravin 2>/dev/null | grep -q "install ok installed"; then
  echo "boravin is already installed on this machine: the installed-package check leaves it alone"
  exit 0
fi

work=$(mktemp -d)
chmod 755 "$work"
installed=0
cleanup() {
  [ "$installed" -eq 1 ] && apt_get remove boravin >/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

echo "== the package: $(basename "$package"), $(du -k "$package" | cut -f1) KiB"
dpkg-deb --field "$package" Package Version Architecture Installed-Size Depends
apt_get install "$package"
installed=1

echo "== one version everywhere"
version=$(dpkg-query -W -f='${Version}' boravin)
[ "$(/usr/bin/boravin-cli --version)" = "boravin-cli $version" ] || fail "boravin-cli --version"
[ "$(/usr/bin/boravin --version)" = "Boravin $version" ] || fail "boravin --version"
[ "$(/usr/bin/boravin-cli --version)" = "$("$build/cli/boravin-cli" --version)" ] || fail "not the build tree's version"
grep -q "<release version=\"$version\"" /usr/share/metainfo/org.boravin.Boravin.metainfo.xml ||
  fail "AppStream names another release"
for page in boravin boravin-cli; do
  zcat "/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Boravin $version\"" || fail "$page.1 names another version"
  warnings=$(zcat "/usr/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff warns on the installed $page.1: $warnings"
done
echo "$version"

echo "== the installed program folder holds the build tree's"
(cd "$build/program" && find . -type f) | sort | while read -r file; do
  installed_file="/usr/lib/boravin/${file#./}"
  if [ -x "$build/program/$file" ]; then
    [ -x "$installed_file" ] || fail "$installed_file is missing or not executable"
  else
    cmp -s "$build/program/$file" "$installed_file" || fail "$installed_file differs from the build tree's"
  fi
done
[ -d "$build/program/Help" ] && echo "help pages: Help/ compared" || echo "help pages: the build tree has no Help/ yet"
[ -f /usr/share/icons/hicolor/256x256/apps/org.boravin.Boravin.png ] || fail "no icon"
# Nothing installed may lean on the machine it was built on.
source_tree=$(cd "$here/../.." && pwd)
leaning=$(dpkg -L boravin | while read -r path; do [ -f "$path" ] && echo "$path"; done |
  xargs grep -l -a -e "$build" -e "$source_tree" || true)
[ -z "$leaning" ] || fail "installed files name the build or source tree: $leaning"

echo "== a corpus run gives the build tree's outputs"
mkdir -p "$work/installed" "$work/built"
if [ -d "$corpus/usfm/biage-bdf" ] && [ -d "$corpus/lift/banda-linda-liy" ]; then
  run=(--sfm-ignore "id rem h toc1 toc2 toc3 c v" --digraphs "ng ny" --teaching-order order.txt --word-list words.txt
       --phrases 3 --save primer.bvdata --lexicon "$corpus/lift/banda-linda-liy/Banda-Linda export.lift"
       "$corpus"/usfm/biage-bdf/4*.usfm)
  (cd "$work/installed" && /usr/bin/boravin-cli "${run[@]}" >phrases.txt 2>messages.txt) ||
    fail "the installed boravin-cli failed: $(cat "$work/installed/messages.txt")"
  (cd "$work/built" && "$build/cli/boravin-cli" "${run[@]}" >phrases.txt 2>messages.txt) || fail "the built boravin-cli failed"
  for output in order.txt words.txt phrases.txt primer.bvdata messages.txt; do
    cmp "$work/installed/$output" "$work/built/$output" || fail "$output differs"
  done
  echo "same outputs: $(wc -l <"$work/built/words.txt") word-list lines, $(wc -l <"$work/built/order.txt") teaching-order lines"
else
  echo "skipped: no corpus at $corpus"
  printf 'tuka mona\n' >"$work/story.txt"
  /usr/bin/boravin-cli --save "$work/built/primer.bvdata" "$work/story.txt"
fi

echo "== the desktop files"
desktop-file-validate /usr/share/applications/org.boravin.Boravin.desktop && echo "desktop-file-validate: no complaint"
appstreamcli validate --no-net /usr/share/metainfo/org.boravin.Boravin.metainfo.xml
mime=$(xdg-mime query filetype "$work/built/primer.bvdata")
[ "$mime" = application/x-boravin-project ] || fail "xdg-mime query filetype gives $mime"
echo "xdg-mime query filetype primer.bvdata: $mime"

echo "== boravin starts from /usr/bin"
mkdir -p "$work/home"
"$here/installed_boravin_starts.sh" "$work/home" "$shots" || fail "the installed boravin did not start as it should"
cp "$work/built/primer.bvdata" "$work/home/primer.bvdata"
(cd "$work/home" && find . -type f ! -name stderr.txt -exec sha256sum {} +) | sort >"$work/user-files.txt"

echo "== a second install over the first"
apt_get install --reinstall "$package"
verify=$(dpkg --verify boravin)
[ -z "$verify" ] || fail "dpkg --verify boravin: $verify"

echo "== removal leaves the user's files"
apt_get purge boravin
installed=0
[ ! -e /usr/bin/boravin ] && [ ! -e /usr/bin/boravin-cli ] && [ ! -e /usr/lib/boravin ] || fail "files left behind"
(cd "$work/home" && find . -type f ! -name stderr.txt -exec sha256sum {} +) | sort | cmp -s - "$work/user-files.txt" ||
  fail "the user's configuration or project changed"
echo "ok: installed, checked, installed again and removed"
