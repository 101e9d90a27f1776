#!/usr/bin/env bash
# Builds the Debian package of a build folder with CPack and checks it: the dependencies are
# computed from the programs, the files lie under /usr, and lintian --pedantic (where
# installed) reports nothing but the overrides the package carries.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! command -v dpkg-shlibdeps >/dev/null 2>&1; then
  echo "skipped: dpkg-shlibdeps (dpkg-dev) is not installed"
  exit 77
fi
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/vexlo_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/(.*//; s/[[:space:]]//g')
for library in libqt6widgets6 libqt6svg6 libstdc++6 libc6; do
  grep -qx "$library" <<<"$names" || fail "Depends lacks $library"
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
outside=$(grep -v -e '^\./usr/' -e '^\./$' <<<"$files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
grep -qx '\./usr/games/vexlo-cli' <<<"$files" || fail "no /usr/games/vexlo-cli in the package"

grep -qx '\./usr/share/doc/vexlo/copyright' <<<"$files" || fail "no copyright file in the package"
if command -v lintian >/dev/null 2>&1; then
  # Runs as root here: lintian then wants to be told that is intended. Everything it says,
  # down to the pedantic tags, is a failure unless the package's overrides accept it.
  lintian --pedantic --allow-root "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  grep -q '^[EWIPX]: ' "$work/lintian.log" && fail "lintian reports tags that are not overridden"
else
  echo "skipped: lintian is not installed"
fi
[ $failures -eq 0 ] && echo "package OK: $(basename "$deb")"
exit $((failures > 0))
