#!/usr/bin/env bash
# Installs the Debian package on this machine as a user would, uses what it
# installed, and purges it again, leaving the machine as it was; the files of
# the trees the package and its triggers write are compared before and after.
# As root, from anywhere:
#   tests/package/check-package.sh tolvane_VERSION_ARCH.deb
# Whatever fails, the package (and whatever apt installed with it) is purged on
# the way out.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
package=$(dpkg-deb --field "$deb" Package)
version=$(dpkg-deb --field "$deb" Version)
upstream=${version%-*}
app_id=$(dpkg-deb --contents "$deb" | sed -n 's|.*\./usr/share/applications/\(.*\)\.desktop$|\1|p')
apt=(apt-get -q -y -o DPkg::Lock::Timeout=600)
export DEBIAN_FRONTEND=noninteractive

say() { printf 'check-package: %s\n' "$*"; }
fail() {
  say "FAILED: $*" >&2
  exit 1
}

if [ "$(id -u)" != 0 ]; then fail "run as root: it installs and purges $package"; fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'; then
  fail "$package is installed on this machine, and the check would purge it; remove it first (apt purge $package)"
fi

scratch=$(mktemp -d)
# What the package and the triggers it sets off (the MIME database, the
# launchers' cache, the icon cache, the manual pages' index) write.
snapshot() {
  {
    find /usr/bin /usr/share/applications /usr/share/metainfo /usr/share/mime /usr/share/icons/hicolor \
      /usr/share/man/man1 /usr/share/doc/"$package" /var/lib/dpkg/info/"$package".* \
      \( -type f -o -type l \) -print 2>/dev/null || true
    # The caches' contents: each names the package's files while it is installed.
    md5sum /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache 2>/dev/null || true
  } | sort
}
# Packages apt installs beside this one (a dependency that was missing).
extra=()
installed=false
clean_up() {
  local status=$?
  if $installed; then
    say "purging $package${extra[*]:+ ${extra[*]}}"
    "${apt[@]}" purge "$package" "${extra[@]}" >"$scratch/purge.log" 2>&1 || {
      cat "$scratch/purge.log" >&2
      status=1
    }
  fi
  rm -rf "$scratch"
  exit $status
}
trap clean_up EXIT

snapshot >"$scratch/before"
# Only this package, unless a dependency is missing (then it goes with it).
mapfile -t extra < <("${apt[@]}" --simulate --no-install-recommends install "$deb" 2>/dev/null |
  sed -n 's/^Inst \([^ ]*\) .*/\1/p' | grep -vx "$package" || true)
say "installing $deb${extra[*]:+ with ${extra[*]}}"
installed=true
"${apt[@]}" --no-install-recommends install "$deb" >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log" >&2
  fail "apt-get install $deb"
}

say "the programs run"
[ "$(tolvane-report --version)" = "tolvane-report $upstream" ] || fail "tolvane-report --version: $(tolvane-report --version)"
[ "$(QT_QPA_PLATFORM=offscreen tolvane --version 2>/dev/null)" = "tolvane $upstream" ] ||
  fail "tolvane --version: $(QT_QPA_PLATFORM=offscreen tolvane --version 2>&1)"

say "the installed tolvane-report gives the committed report of the demo save"
cd "$source_dir"
tolvane-report examples/demo.CivWarlordsSave >"$scratch/report.raw" || fail "tolvane-report examples/demo.CivWarlordsSave"
sed -E '0,/^  Date /s/^(  Date +).*/\1<file date>/' "$scratch/report.raw" >"$scratch/report"
diff -u tests/golden/demo-report.txt "$scratch/report" || fail "the demo save's report differs"
# The examples folder holds a damaged save: the table lists it with its
# message and says so by its exit status.
status=0
tolvane-report --table examples --format csv >"$scratch/table" || status=$?
[ "$status" = 1 ] || fail "tolvane-report --table examples: exit status $status, not 1"
rows=$(grep -c 'CivWarlordsSave' "$scratch/table")
[ "$rows" -ge 2 ] || fail "tolvane-report --table examples lists $rows saves"

say "the launcher, the metainfo and the MIME type"
desktop=/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream" 2>&1 || {
  cat "$scratch/appstream" >&2
  fail "appstreamcli validate"
}
type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$desktop")
grep -qi "^[0-9]*:$type:\*\.civwarlordssave" /usr/share/mime/globs2 ||
  fail "the MIME database does not map *.CivWarlordsSave to $type"
grep -q "^$type=.*$app_id.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the launchers' cache does not offer $app_id for $type"

say "the manual pages"
for page in tolvane tolvane-report; do
  file=/usr/share/man/man1/$page.1.gz
  [ -f "$file" ] || fail "$file is not installed"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $file: $warnings"
  man -l "$file" 2>/dev/null | grep -q "^NAME" || fail "man -l $file shows no NAME"
done

say "purging $package"
installed=false
"${apt[@]}" purge "$package" "${extra[@]}" >"$scratch/purge.log" 2>&1 || {
  cat "$scratch/purge.log" >&2
  fail "apt-get purge $package"
}
snapshot >"$scratch/after"
diff -u "$scratch/before" "$scratch/after" || fail "the purge left the files above changed"
state=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
[ -z "$state" ] || [ "$state" = not-installed ] || fail "dpkg still has $package: $state"
say "passed: installed, used and purged without a trace"
