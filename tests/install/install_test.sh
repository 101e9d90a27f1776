#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR under /usr and checks it as a desktop would see it:
# every file in its place, the installed programs start (the game offscreen) and find their
# data, and the desktop entry, the AppStream metadata and the manual pages pass their
# validators (each one where its tool is installed).
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
have() { command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed"; false; }; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr id=org.vexlo.Vexlo

for file in bin/vexlo bin/vexlo-cli share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
  share/man/man6/vexlo.6.gz share/man/man6/vexlo-cli.6.gz \
  share/doc/vexlo/copyright share/doc/vexlo/changelog.gz share/doc/vexlo/LICENSE; do
  [ -f "$usr/$file" ] || fail "not installed: $file"
done
cmp -s "$usr/share/doc/vexlo/LICENSE" "$source/LICENSE" || fail "LICENSE is not the licence text"
for size in 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$png" 2>/dev/null | xargs)" = "$size $size" ] ||
    fail "no ${size}x${size} PNG icon"
done

# The command-line tool runs from the installed tree and carries its puzzle bank.
[ "$("$usr/bin/vexlo-cli" --version)" = "vexlo-cli $(sed -n 's/^project(vexlo VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")" ] ||
  fail "vexlo-cli --version"
for level in 0 4; do
  "$usr/bin/vexlo-cli" bank $level | cmp -s - <(tr -d '\r' <"$source/data/bank/level$level.txt") ||
    fail "installed vexlo-cli does not print bank level $level"
done

# The game starts offscreen with a fresh home, sets up its data folder and keeps running.
home=$root/home
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
  "$usr/bin/vexlo" >"$root/game.log" 2>&1 &
game=$!
for _ in $(seq 100); do
  [ -d "$home/data/vexlo/replay" ] && break
  kill -0 $game 2>/dev/null || break
  sleep 0.2
done
sleep 1
if kill -0 $game 2>/dev/null; then
  kill $game
  wait $game 2>/dev/null || true
  [ -d "$home/data/vexlo/replay" ] || fail "the installed game did not set up its data folder"
else
  status=0
  wait $game || status=$?
  fail "the installed game ended with status $status"
  cat "$root/game.log" >&2
fi

if have desktop-file-validate; then
  desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
fi
if have appstreamcli; then
  appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
fi
if have man; then
  for page in vexlo vexlo-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
      "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
  done
fi
[ $failures -eq 0 ] && echo "installed tree OK"
exit $((failures > 0))
