#!/usr/bin/env bash
# Runs one end-to-end script in a fresh working folder and compares its
# transcript with NAME.expected. Files in NAME.files/ are copied into the
# folder first (a folder "home" among them replaces the program folder);
# without one the program runs on a private copy of the build's program
# folder with an empty RTX_SYS, so no script writes into the shared one and
# none sees a parameter file saved there. Files in NAME.after/, subfolders
# included, must equal the folder's files afterwards; NAME.status
# holds the exit status when it is not 0; NAME.limit holds a file size limit
# in KiB for the program (its writes beyond it fail as on a full disk; the
# transcript goes through a pipe, which the limit does not touch). With a
# fourth argument "read-only" the folder and its files are made read-only
# instead, and the program runs as nobody when the runner is root (root
# writes into read-only folders); the transcript must be the same.
set -u
program=$1 home=$2 script=$3 mode=${4:-}
dir=$(dirname "$script") name=$(basename "$script" .rtx)
work=$(mktemp -d) out=$(mktemp -d) private=$(mktemp -d)
trap 'chmod -R u+w "$work" "$private"; rm -rf "$work" "$out" "$private"' EXIT
[ -d "$dir/$name.files" ] && cp -r "$dir/$name.files/." "$work/"
cd "$work" || exit 1
if [ -d "$work/home" ]; then
  home="$work/home"
else
  for folder in RTX_TAB RTX_HELP; do
    [ -d "$home/$folder" ] && cp -r "$home/$folder" "$private/"
  done
  mkdir "$private/RTX_SYS"
  chmod -R a+rX "$private"
  home=$private
fi
run=("$program" --home "$home" --script "$script")
if [ "$mode" = read-only ]; then
  chmod -R a-w "$work" "$private"
  chmod a+rx "$work"
  [ "$(id -u)" = 0 ] && run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
  "${run[@]}" 2> "$out/stderr.txt" | cat > "$out/transcript.txt"
  status=${PIPESTATUS[0]}
elif [ -f "$dir/$name.limit" ]; then
  limit=$(cat "$dir/$name.limit")
  (trap '' XFSZ; ulimit -f "$limit"; exec "${run[@]}") 2> "$out/stderr.txt" | cat > "$out/transcript.txt"
  status=${PIPESTATUS[0]}
else
  "${run[@]}" > "$out/transcript.txt" 2> "$out/stderr.txt"
  status=$?
fi
expected_status=0
[ -f "$dir/$name.status" ] && expected_status=$(cat "$dir/$name.status")
failed=0
if ! diff -u "$dir/$name.expected" "$out/transcript.txt"; then failed=1; fi
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"; cat "$out/stderr.txt"; failed=1
fi
if [ -d "$dir/$name.after" ]; then
  while IFS= read -r -d '' f; do
    file=${f#"$dir/$name.after/"}
    if ! cmp -s "$f" "$work/$file"; then
      echo "file $file differs:"; diff -u "$f" "$work/$file" | cat -A | head -40; failed=1
    fi
  done < <(find "$dir/$name.after" -type f -print0 | sort -z)
fi
exit $failed
