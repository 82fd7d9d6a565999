#pragma once
// Windows paths as text: one way to join, split and compare them, so that nobody writes a second
// splitter. Backslashes only; no file system is asked.

#include <optional>
#include <string>
#include <string_view>

namespace installer {

// folder + "\" + name.
std::wstring PathIn(std::wstring_view folder, std::wstring_view name);

// Everything before the last backslash: "C:\MT4\terminal.exe" gives "C:\MT4", "Libraries\a.dll"
// gives "Libraries"; empty when there is no backslash.
std::wstring FolderOf(std::wstring_view path);

// Everything after the last backslash; the whole path when there is none.
std::wstring LastName(std::wstring_view path);

// What follows `folder` in `path`, backslashes after it dropped: "MQL4\Libraries\StdLib.ex4" for a
// path built below a terminal folder. Nothing when `path` does not start with `folder` as spelled
// and a backslash, or names the folder itself.
std::optional<std::wstring> RelativeToFolder(std::wstring_view folder, std::wstring_view path);

}  // namespace installer
