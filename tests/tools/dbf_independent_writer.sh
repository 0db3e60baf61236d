#!/usr/bin/env bash
# A dBase table written by an independent writer (python3-dbf) imports with
# its values and its fields' decimals. Skipped (77) when the writer is absent.
set -u
program=$1 home=$2
python=/usr/bin/python3
"$python" -c 'import dbf' 2>/dev/null || { echo "python3-dbf not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
"$python" -W ignore - <<'PY' || exit 1
import dbf
table = dbf.Table('T.DBF', 'X N(8,3); Y N(10,4)', dbf_type='db3')
table.open(dbf.READ_WRITE)
for x, y in [(1.5, 2.25), (-3.25, 10.0), (0.125, -7.5)]:
    table.append((x, y))
table.close()
PY
printf 'press 1\nmenu 131\nfile T.DBF\nshow table\n' > import.rtx
"$program" --home "$home" --script import.rtx > transcript.txt || { cat transcript.txt; exit 1; }
expected='| count 3 hasY 1
| format X 2 Y 3
| range X -3.25 1.5 Y -7.5 10
| 1 1.5 2.25
| 2 -3.25 10
| 3 0.125 -7.5'
actual=$(grep '^| ' transcript.txt)
[ "$actual" = "$expected" ] || { echo "expected:"; echo "$expected"; echo "got:"; echo "$actual"; exit 1; }
