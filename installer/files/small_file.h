#pragma once
// Small text files that a terminal keeps beside its folders (origin.txt, lastprofile.ini).

#include <cstddef>
#include <optional>
#include <string>

namespace installer {

// The whole file as bytes; nothing when it is missing, unreadable or larger than maxBytes.
std::optional<std::string> ReadSmallFile(const std::wstring& path, std::size_t maxBytes);

// The file's first maxBytes bytes, or all of a smaller one; nothing when it is missing or unreadable.
std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes);

}  // namespace installer
