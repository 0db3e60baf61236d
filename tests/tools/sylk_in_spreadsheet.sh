#!/usr/bin/env bash
# The SYLK export opens in an independent spreadsheet (ssconvert) with the
# table's numbers in display precision. Skipped (77) when ssconvert is absent.
set -u
program=$1 home=$2
command -v ssconvert > /dev/null || { echo "ssconvert not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '1.5\r\n2.25\r\n-3.25\r\n10\r\n0.125\r\n-7.5\r\n' > IN.MSW
printf 'press 1\nmenu 122\nfile IN.MSW\nwindow messwert\nmenu 907\nfile OUT.SLK\n' > export.rtx
"$program" --home "$home" --script export.rtx > transcript.txt || { cat transcript.txt; exit 1; }
ssconvert OUT.SLK OUT.csv > /dev/null 2>&1 || { echo "ssconvert could not read OUT.SLK"; exit 1; }
expected='1.5,2.25
-3.25,10
0.12,-7.5'
actual=$(tr -d '\r' < OUT.csv)
[ "$actual" = "$expected" ] || { echo "expected:"; echo "$expected"; echo "got:"; echo "$actual"; exit 1; }
