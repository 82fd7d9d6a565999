#pragma once
// Small text files that a terminal writes in UTF-16LE or UTF-8 after a byte-order mark, or in the
// ANSI code page without one.

#include <cstddef>
#include <optional>
#include <string>

namespace installer {

// The whole file as text; nothing when ReadSmallFile gives nothing, the file is empty or its
// bytes are not valid in their encoding.
std::optional<std::wstring> ReadSmallTextFile(const std::wstring& path, std::size_t maxBytes);

}  // namespace installer
