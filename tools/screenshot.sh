#!/usr/bin/env bash
# A picture of the program right after start-up (about box up) on a virtual
# 1280 x 800 screen: tools/screenshot.sh BUILD_DIR OUT.png
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUT.png" >&2
  exit 2
fi

program="$(cd "$1" && pwd)/retortix"
if [ ! -x "$program" ]; then
  echo "$0: no program at $program" >&2
  exit 1
fi
mkdir -p "$(dirname "$2")"
out="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
rm -f "$out"

# The program writes RTX.TXT into its working folder: keep that out of the tree.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" "$program" --screenshot "$out")

if [ ! -s "$out" ]; then
  echo "$0: no screenshot was written to $out" >&2
  exit 1
fi
echo "$out"
