#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and runs the installed
# program as an unprivileged user with a fresh HOME from another working
# folder: it must make its per-user copy of the read-only share folder in
# ~/.local/share/retortix, save its settings there, find them again in a
# second run, and write RTX.TXT into the working folder. The desktop entry
# must pass desktop-file-validate and the icons must be in the hicolor theme.
#
#   install_test.sh BUILD_TREE
set -u
build=$1 here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d) user=$(mktemp -d) work=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix" "$user" "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
rm "$work/install.log"
# As after a system-wide installation: nobody but root may write there.
chmod -R a+rX,a-w "$prefix"
cp "$here/save_settings.rtx" "$here/restored_settings.rtx" "$work/"

run_as=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$user" "$work"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# A clean environment as a desktop session would give it, without RTX_HOME
# or XDG_DATA_HOME; the sanitizers' settings pass through.
environment=(HOME="$user" PATH=/usr/sbin:/usr/bin:/sbin:/bin)
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && environment+=("$name=${!name}")
done
run() {
  (cd "$work" && env -i "${environment[@]}" "${run_as[@]}" "$prefix/bin/retortix" --script "$1")
}

transcript=$(run save_settings.rtx) || fail "the first run ended with status $?"
case $transcript in *message*) fail "the first run showed a message:"; echo "$transcript" ;; esac
copy="$user/.local/share/retortix"
for file in RTX_TAB/THERMO.THC RTX_TAB/PH_LIST.DAT RTX_HELP/FORMEL.HLP; do
  [ -f "$copy/$file" ] || fail "the per-user copy lacks $file"
done
parameters="$copy/RTX_SYS/RETORTIX.PAR"
if [ ! -f "$parameters" ]; then
  fail "no parameter file in the per-user copy"
elif [ "$(stat -c %s "$parameters")" != 76 ]; then
  fail "the parameter file has $(stat -c %s "$parameters") bytes, not 76"
fi
[ -f "$work/RTX.TXT" ] || fail "no RTX.TXT in the working folder"
[ -e "$prefix/share/retortix/RTX_SYS/RETORTIX.PAR" ] && fail "the shared program folder was written"

transcript=$(run restored_settings.rtx) || fail "the second run ended with status $?"
for line in '| 101 edit "-3"' '| 102 edit "4.5"' '| 105 checkbox "X-Achse automatisch anpassen"'; do
  grep -qxF -- "$line" <<< "$transcript" || fail "the second run does not show: $line"
done
grep -qxF -- '| 106 checkbox "Y-Achse automatisch anpassen" checked' <<< "$transcript" ||
  fail "the Y autoscale switch was not kept"

desktop-file-validate --no-hints "$prefix/share/applications/retortix.desktop" || fail "the desktop entry is not valid"
icons="$prefix/share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  icon="$icons/${size}x${size}/apps/retortix.png"
  [ "$(head -c 8 "$icon" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "no PNG icon $icon"
done
grep -q '<svg' "$icons/scalable/apps/retortix.svg" 2>/dev/null || fail "no SVG icon"
exit $failed
