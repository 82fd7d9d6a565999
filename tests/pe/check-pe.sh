#!/usr/bin/env bash
# Checks a built PE file with objdump, without running it:
#   check-pe.sh [options] FILE
#   --objdump PATH        objdump for the file's target (default: objdump)
#   --machine i386|x86-64 required file format (pei-i386 or pei-x86-64)
#   --dll                 the file must be a DLL
#   --export NAME[:POP]   NAME must be exported exactly so, undecorated; with POP, the code at
#                         the export returns with "ret $POP" (stdcall: the callee pops POP bytes).
#                         When any --export is given, nothing else may be exported.
#   --allow-import DLL    accept one more imported DLL besides the system ones
# Every imported DLL must be a system DLL (case-blind); a toolchain runtime DLL never is.
set -euo pipefail

objdump=objdump
machine=
want_dll=0
exports=()
allowed=(kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll shell32.dll shlwapi.dll
         advapi32.dll ole32.dll oleaut32.dll msvcrt.dll ucrtbase.dll ntdll.dll version.dll
         uxtheme.dll winmm.dll ws2_32.dll imm32.dll bcrypt.dll)

fail() { echo "check-pe: $file: $*" >&2; exit 1; }

while [ $# -gt 1 ]; do
  case "$1" in
    --objdump) objdump=$2; shift 2 ;;
    --machine) machine=$2; shift 2 ;;
    --dll) want_dll=1; shift ;;
    --export) exports+=("$2"); shift 2 ;;
    --allow-import) allowed+=("${2,,}"); shift 2 ;;
    *) echo "check-pe: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -eq 1 ] || { echo "usage: check-pe.sh [options] FILE" >&2; exit 2; }
file=$1
[ -f "$file" ] || fail "no such file"

headers=$("$objdump" -p "$file")

format=$(sed -n 's/.*file format \(.*\)$/\1/p' <<<"$headers" | head -n1)
if [ -n "$machine" ] && [ "$format" != "pei-$machine" ]; then
  fail "file format is '$format', not pei-$machine"
fi

if [ "$want_dll" = 1 ]; then
  # The characteristics are listed one per line, indented, after the "Characteristics" line.
  sed -n '/^Characteristics/,/^$/p' <<<"$headers" | grep -qx $'\tDLL' || fail "not a DLL"
fi

# Imports: "DLL Name: KERNEL32.dll" lines.
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
# Every binary of ours imports at least KERNEL32; nothing found means objdump's output was not understood.
[ -n "$imports" ] || fail "no import table found"
while read -r dll; do
  [ -n "$dll" ] || continue
  lower=${dll,,}
  ok=0
  for a in "${allowed[@]}"; do [ "$lower" = "$a" ] && ok=1; done
  [ "$ok" = 1 ] || fail "imports $dll, which is not a system DLL"
done <<<"$imports"

if [ ${#exports[@]} -gt 0 ]; then
  # "[Ordinal/Name Pointer] Table" rows: "[   0] Name", the index into the address table.
  names=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | sed -n 's/^[[:space:]]*\[ *\([0-9]*\)\] \(.*\)$/\1 \2/p')
  # "Export Address Table" rows: "[   0] +base[   1] 1570 Export RVA".
  rvas=$(sed -n '/^Export Address Table --/,/^$/p' <<<"$headers" | sed -n 's/^[[:space:]]*\[ *\([0-9]*\)\] +base\[ *[0-9]*\] *\([0-9a-fA-F]*\) Export RVA.*/\1 \2/p')
  image_base=$(sed -n 's/^ImageBase[[:space:]]*\([0-9a-fA-F]*\)$/\1/p' <<<"$headers")

  wanted_names=()
  for e in "${exports[@]}"; do wanted_names+=("${e%%:*}"); done
  actual=$(cut -d' ' -f2- <<<"$names" | sort)
  expected=$(printf '%s\n' "${wanted_names[@]}" | sort)
  [ "$actual" = "$expected" ] || fail "exports '$(paste -sd' ' <<<"$actual")' instead of '$(paste -sd' ' <<<"$expected")'"

  for e in "${exports[@]}"; do
    name=${e%%:*}
    [ "$name" != "$e" ] || continue
    pop=${e#*:}
    index=$(awk -v n="$name" '{ i = $1; $1 = ""; sub(/^ /, ""); if ($0 == n) print i }' <<<"$names")
    rva=$(awk -v i="$index" '$1 == i { print $2 }' <<<"$rvas")
    [ -n "$rva" ] || fail "no address for $name"
    start=$(printf '0x%x' $((16#$image_base + 16#$rva)))
    stop=$(printf '0x%x' $((start + 4096)))
    # The first return in the code from the export's address on.
    ret=$("$objdump" -d --no-show-raw-insn --start-address="$start" --stop-address="$stop" "$file" |
          grep -m1 -E $'\t(ret|retl|retw)( |$)' || true)
    [ -n "$ret" ] || fail "no return found after $name at $start"
    operand=$(sed -n 's/.*\tret[lw]\{0,1\} *\(\$0x[0-9a-f]*\)\{0,1\} *$/\1/p' <<<"$ret")
    printf -v expected_operand '$0x%x' "$pop"
    [ "$pop" = 0 ] && expected_operand=
    [ "$operand" = "$expected_operand" ] ||
      fail "$name returns with '${ret##*$'\t'}', expected ret $expected_operand (callee pops $pop bytes)"
  done
fi

echo "check-pe: $file: ${format:-?}, imports $(paste -sd' ' <<<"$imports")${exports[*]:+, exports ${exports[*]}}: ok"
