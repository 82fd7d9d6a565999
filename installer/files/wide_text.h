#pragma once
// Conversions between the system's 8-bit text and UTF-16, and how file names compare.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace installer {

// Nothing when the bytes are not valid in the code page.
std::optional<std::wstring> WideFromCodePage(std::string_view text, UINT codePage);

// Nothing when a character has no exact form in the ANSI code page: a stand-in would name
// another file.
std::optional<std::string> AnsiFromWide(std::wstring_view text);

// The path as the system expands it to a full one; the path itself when that fails.
std::wstring FullWidePath(const std::wstring& path);

// Names compare as the file system does: case-blind, without the user's locale.
bool SameFileName(std::wstring_view first, std::wstring_view second);

}  // namespace installer
