#!/usr/bin/env bash
# Configures a build tree with Ninja: tools/configure.sh TREE [CMAKE OPTIONS...].
# A tree left by another generator cannot switch, so its cache goes first.
set -euo pipefail
tree=$1
shift
cache="$tree/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
  echo "Setting up $tree anew for Ninja"
  rm -rf "$tree/CMakeCache.txt" "$tree/CMakeFiles"
fi
exec cmake -S . -B "$tree" -G Ninja "$@"
