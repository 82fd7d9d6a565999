#pragma once
// Conversions between UTF-16 and 8-bit text, and how file names compare.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// Nothing when the bytes are not valid in the code page.
std::optional<std::wstring> WideFromCodePage(std::string_view text, UINT codePage);

// 8-bit text of the ANSI code page as it reads; a byte that is no character there becomes a stand-in.
std::wstring WideFromAnsi(std::string_view text);

// Nothing when a character has no exact form in the ANSI code page: a stand-in would name
// another file.
std::optional<std::string> AnsiFromWide(std::wstring_view text);

// Exception texts are UTF-8, so that any folder name survives what().
std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

// Names compare as the file system does: case-blind, without the user's locale.
bool SameFileName(std::wstring_view first, std::wstring_view second);

// The name in capitals, one UTF-16 unit for one: names that SameFileName finds equal come out
// equal, so that many names can be sorted and looked up at once.
std::wstring FoldedFileName(std::wstring_view name);

// Whether a file's long name ends in `extension` (".chr"), compared as SameFileName does. A
// wildcard also matches 8.3 short names ("*.chr" finds "chart00.chr_old" by CHART0~1.CHR), so
// every listing by extension keeps only the entries that pass this.
bool HasExtension(std::wstring_view fileName, std::wstring_view extension);

}  // namespace win32
