#!/usr/bin/env bash
# Installs the Debian packages of the lists named (build, run, test: scripts/<name>-packages.txt,
# or a list file's path) that are not installed yet; without a name, all three lists.
#   install_deps.sh [build] [run] [test] [LIST_FILE ...]
# Fast path: when everything is present it only asks dpkg and returns.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
[ $# -gt 0 ] || set -- build run test
wanted=()
for name in "$@"; do
  list=$name
  [ -f "$list" ] || list="$here/$name-packages.txt"
  if [ ! -f "$list" ]; then
    echo "Vexlo: no package list '$name' (build, run, test or a file)" >&2
    exit 2
  fi
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^\s*#' "$list" | sed 's/\s//g' | grep -v '^$')
done

missing=()
# dpkg-query prints nothing for packages it has never heard of: each one is asked on its own.
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || {
    [[ " ${missing[*]-} " == *" $p "* ]] || missing+=("$p"); }
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Vexlo: installing missing packages: ${missing[*]}"
if ! command -v apt-get >/dev/null 2>&1; then
  echo "Vexlo: apt-get is not available; please install these packages by hand: ${missing[*]}" >&2
  exit 1
fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo_cmd=(sudo)
  else
    echo "Vexlo: root rights are needed to install: ${missing[*]}" >&2
    echo "Vexlo: run this script as root, or install the packages by hand." >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
