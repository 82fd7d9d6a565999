#!/usr/bin/env bash
# Makes the download archive with CPack in a scratch folder and checks its layout with unzip:
#   check-archive.sh CPACK BUILD_DIR ARCHIVE_NAME
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: check-archive.sh CPACK BUILD_DIR ARCHIVE_NAME" >&2; exit 2; }
cpack=$1 build=$2 name=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "check-archive: cpack failed" >&2; exit 1; }
archive=$scratch/$name
[ -f "$archive" ] || { echo "check-archive: no $name; cpack made: $(cd "$scratch" && ls)" >&2; exit 1; }

# unzip -Z1 lists one entry a line; folders end in a slash.
actual=$(unzip -Z1 "$archive" | grep -v '/$' | sort)
expected=$(printf '%s\n' installer.exe Files/Quorbin.dll Files/Quorbin.ex4 Files/StdLib.ex4 \
  Files/Vantrel.dll Files/Vantrel.ex4 | sort)
if [ "$actual" != "$expected" ]; then
  echo "check-archive: $name holds:" >&2
  echo "$actual" >&2
  echo "expected:" >&2
  echo "$expected" >&2
  exit 1
fi
echo "check-archive: $name: $(stat -c %s "$archive") bytes, installer.exe and Files/ with five files: ok"
