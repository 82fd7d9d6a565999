#!/bin/bash
# What the bytes of installer.exe are: builds it in the 32-bit tree and prints, from the map of its
# link (cmake/link-keeping-live-unwind-info writes it), a table of its bytes by origin.
#   scripts/installer-bytes [build folder, build/windows by default]
# Code is .text, data .rdata and .data, unwind .eh_frame; the Windows tables and the headers come
# from the file itself, so that the table adds up to its size.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}

# Quiet unless it fails; then again, to show why.
cmake --build "$build" --target installer >/dev/null 2>&1 || cmake --build "$build" --target installer
exe=$build/package/installer.exe
map=$build/installer/installer.exe.map
[[ -f $map ]] || { echo "$0: no link map at $map (is the tree 32-bit?)" >&2; exit 1; }

# The installer's own objects carry their folder in the build tree; the map names them by file only.
rooms=$(cd "$build/installer/CMakeFiles/installer.dir" && find . -name '*.obj' | sed 's|^\./||')
objdump=$(grep -m1 '^CMAKE_OBJDUMP:' "$build/CMakeCache.txt" | cut -d= -f2)
# PE keeps 8 characters of a section name: .eh_fram is .eh_frame. .bss takes no room in the file.
sections=$("$objdump" -h "$exe" | awk '$1 ~ /^[0-9]+$/ && $2 != ".bss" { sub(/^\.eh_fram$/, ".eh_frame", $2); print $2, "0x" $3 }')

awk -v rooms="$rooms" -v sections="$sections" -v file_size="$(stat -c %s "$exe")" '
function room_of(file,    member, archive) {
  member = file; sub(/^.*\(/, "", member); sub(/\)$/, "", member)
  archive = file; sub(/\(.*$/, "", archive)
  if (archive ~ /CMakeFiles\/installer\.dir\/objects\.a$/) return "ours: " own[member]
  if (archive !~ /^\//) { sub(/\/[^\/]*$/, "", archive); return "ours: installer/" archive }
  if (archive ~ /libstdc\+\+\.a$/) {
    if (member ~ /string-inst|sso_string|string_view/) return "libstdc++: strings"
    if (member ~ /^(eh_|.*type_info|tinfo|dyncast|.*stdexcept|functexcept|bad_|guard|snprintf_lite)/)
      return "libstdc++: exceptions, RTTI"
    if (member ~ /^(new_|del_)/) return "libstdc++: operator new, delete"
    if (member ~ /^(tree|list|hashtable)/) return "libstdc++: containers (map, set)"
    if (member ~ /(ios|locale|stream|codecvt|ctype|facet|format|regex|fs_|filesystem)/)
      return "libstdc++: iostreams, locale, regex, filesystem"
    return "libstdc++: other (" member ")"
  }
  if (archive ~ /libgcc_eh\.a$/) return "libgcc_eh: the unwinder"
  if (archive ~ /libgcc\.a$/) return "libgcc: arithmetic, stack probes"
  if (archive ~ /(libmingw32|libmingwex|libmsvcrt)\.a$/ || archive ~ /crt[^\/]*\.o$/) return "mingw-w64 C runtime"
  if (archive ~ /\.a$/) return "Windows: import thunks"
  return "mingw-w64 C runtime"
}
BEGIN {
  n = split(rooms, paths, "\n")
  for (i = 1; i <= n; i++) {
    member = paths[i]; sub(/^.*\//, "", member)
    folder = paths[i]; own[member] = sub(/\/[^\/]*$/, "", folder) ? "installer/" folder : "installer/*.cpp (wizard, start)"
  }
  n = split(sections, lines, "\n")
  for (i = 1; i <= n; i++) { split(lines[i], f, " "); section_size[f[1]] = hex(f[2]) }
  column[".text"] = "code"; column[".rdata"] = "data"; column[".data"] = "data"; column[".eh_frame"] = "unwind"
}
/^Linker script and memory map/ { on = 1; next }
!on { next }
/^[^ ]/ { section = $1; pending = ""; next }
!(section in column) { next }
NF == 1 && $1 ~ /^\./ { pending = $1; next }
$1 !~ /^0x/ && NF >= 4 && $2 ~ /^0x/ && $3 ~ /^0x/ { size = hex($3); file = $4 }
$1 ~ /^0x/ && NF >= 3 && $2 ~ /^0x/ && pending != "" { size = hex($2); file = $3 }
$1 ~ /^0x/ && $3 == "LONG" { size = hex($2); file = "(linker)" }
size != "" {
  part = file == "(linker)" ? "mingw-w64 C runtime" : room_of(file)
  bytes[part, column[section]] += size; parts[part] = 1; placed[section] += size
  size = ""; pending = ""
}
END {
  printf "| %-48s | %7s | %7s | %7s | %7s |\n", "part", "code", "data", "unwind", "total"
  printf "|%s|%s:|%s:|%s:|%s:|\n", "--------------------------------------------------", "--------", "--------", "--------", "--------"
  order = "ours libstdc++ libgcc_eh libgcc mingw-w64 Windows"
  k = split(order, origins, " ")
  for (o = 1; o <= k; o++) {
    m = 0
    for (part in parts) if (origin(part) == origins[o]) names[++m] = part
    # Largest first within each origin.
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (total(names[j]) > total(names[i])) { t = names[i]; names[i] = names[j]; names[j] = t }
    for (i = 1; i <= m; i++) row(names[i], bytes[names[i], "code"], bytes[names[i], "data"], bytes[names[i], "unwind"])
  }
  fill = 0
  for (s in column) fill += section_size[s] - placed[s]
  row("Windows: imports (.idata)", 0, section_size[".idata"], 0)
  row("Windows: relocations for ASLR (.reloc)", 0, section_size[".reloc"], 0)
  row("Windows: resources: manifest, version (.rsrc)", 0, section_size[".rsrc"], 0)
  row("Windows: TLS, CRT tables (.tls, .CRT)", 0, section_size[".tls"] + section_size[".CRT"], 0)
  listed = 0
  for (s in section_size) listed += section_size[s]
  row("linker: headers, alignment", 0, file_size - listed + fill, 0)
  printf "| %-48s | %7s | %7s | %7s | %7d |\n", "installer.exe", "", "", "", file_size
  printf "\nby origin:"
  for (o = 1; o <= k; o++) printf " %s %d,", origins[o], sums[origins[o]]
  printf " linker %d\n", sums["linker"]
}
function hex(text,    value, i) {
  value = 0
  for (i = 3; i <= length(text); i++) value = value * 16 + index("0123456789abcdef", tolower(substr(text, i, 1))) - 1
  return value
}
function total(part) { return bytes[part, "code"] + bytes[part, "data"] + bytes[part, "unwind"] }
function origin(name) { sub(/[: ].*$/, "", name); return name }
function row(name, code, data, unwind) {
  sums[origin(name)] += code + data + unwind
  printf "| %-48s | %7d | %7d | %7d | %7d |\n", name, code, data, unwind, code + data + unwind
}
' "$map"
