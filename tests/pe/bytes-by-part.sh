#!/bin/bash
# bytes-by-part.sh [--runtime-limit <bytes>] <objdump> <binary> <link map> <its objects' folder>
# What the bytes of a binary linked by tessaline_lean_binary on i686 are: a table by origin, from
# the map its link leaves (cmake/link-keeping-live-unwind-info). Code is .text, data .rdata and
# .data, unwind .eh_frame; the Windows tables and the headers come from the file itself, so that the
# rows add up to its size. With --runtime-limit it fails when the C++ runtime's part (libstdc++,
# libgcc, the C runtime) is larger: that part does not grow with features, only when code calls
# a piece of the runtime not linked before. scripts/installer-bytes prints it for installer.exe.
set -euo pipefail
runtime_limit=0
if [[ ${1:-} == --runtime-limit ]]; then
  runtime_limit=$2
  shift 2
fi
(($# == 4)) || { sed -n 2p "$0" >&2; exit 2; }
objdump=$1 exe=$2 map=$3 objects=$4
[[ -f $map ]] || { echo "$0: no link map at $map" >&2; exit 1; }

# Objects of the binary's own target carry their folder in the build tree; the map names them by
# file only. The rest are named from the folder of the link.
rooms=$(cd "$objects" && find . -name '*.obj' | sed 's|^\./||')
folder=$(basename "$(dirname "$map")")
# PE keeps 8 characters of a section name: .eh_fram is .eh_frame. .bss takes no room in the file.
sections=$("$objdump" -h "$exe" | awk '$1 ~ /^[0-9]+$/ && $2 != ".bss" { sub(/^\.eh_fram$/, ".eh_frame", $2); print $2, "0x" $3 }')

awk -v rooms="$rooms" -v folder="$folder" -v sections="$sections" -v file_size="$(stat -c %s "$exe")" \
    -v runtime_limit="$runtime_limit" '
function room_of(file,    member, archive) {
  member = file; sub(/^.*\(/, "", member); sub(/\)$/, "", member)
  archive = file; sub(/\(.*$/, "", archive)
  if (archive ~ /CMakeFiles\/[^\/]*\.dir\/objects\.a$/) return "ours: " own[member]
  if (archive ~ /CMakeFiles\/[^\/]*\.dir\/.*\.obj$/) { sub(/^.*\//, "", archive); return "ours: " own[archive] }
  if (archive !~ /^\//) { sub(/\/[^\/]*$/, "", archive); return "ours: " folder "/" archive }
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
    path = paths[i]; own[member] = sub(/\/[^\/]*$/, "", path) ? folder "/" path : folder "/*.cpp"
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
  runtime = sums["libstdc++"] + sums["libgcc_eh"] + sums["libgcc"] + sums["mingw-w64"]
  printf "C++ runtime (libstdc++, libgcc, C runtime): %d bytes\n", runtime
  if (runtime_limit > 0 && runtime > runtime_limit) {
    printf "bytes-by-part: the C++ runtime takes %d bytes, more than the limit of %d\n", runtime, runtime_limit
    exit 1
  }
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
