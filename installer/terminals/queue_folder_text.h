#pragma once
// The queue folder as it is written into a chart profile. Terminals read profiles as 8-bit text
// of the system's code page, and the experts hand the folder on to Quorbin.dll as such: a folder
// whose name that code page cannot hold is written by its short (8.3) path, which Windows gives
// in plain letters wherever the volume keeps short names. The same short path serves a folder too
// deep for the library: it opens <queue folder>\CurrentTask.dat with the system's plain calls,
// which stop at 260 characters.

#include <functional>
#include <optional>
#include <string>

#include "core/terminal_layout.h"

namespace installer {

// The longest queue folder text whose files the library can still name: 259 characters less
// "\CurrentTask.dat".
inline constexpr std::size_t kLongestQueueFolderText = 259 - 16;

// A folder's short path; nothing when the volume keeps none.
using ShortPathOf = std::function<std::optional<std::wstring>(const std::wstring&)>;
std::optional<std::wstring> SystemShortPath(const std::wstring& folder);

// folder + suffix in the ANSI code page and at most kLongestQueueFolderText long: as written when
// it fits, else the folder's short path followed by the suffix; nothing when neither fits.
std::optional<std::string> ProfileTextOfFolder(const std::wstring& folder, const std::wstring& suffix,
                                               const ShortPathOf& shortPathOf);

// The processor's queue folder for its blocks. Throws InstallError "The folder "<queue folder>"
// cannot be written into a chart profile: ..." when no form of it fits, saying whether its
// letters or its length are in the way.
std::string QueueFolderProfileText(const Terminal& processor, const ShortPathOf& shortPathOf = SystemShortPath);

}  // namespace installer
