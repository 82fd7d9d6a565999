/*
 * Splits and joins paths as text alone, without asking the file system.
 */
#include "folder_path.h"

namespace toolkit {
namespace {

// Length of the root part: "D:\" or "\\server\share\".
std::size_t RootLength(std::wstring_view path) {
  if (path.size() >= 2 && path[1] == L':') return path.size() >= 3 && path[2] == L'\\' ? 3 : 2;
  if (path.substr(0, 2) == L"\\\\") {
    // In "\\srv\data\x" the backslashes at 5 and 10 end server and share, giving 11; without the
    // second one the whole path is the root.
    std::size_t end = path.find(L'\\', 2);
    if (end != std::wstring_view::npos) end = path.find(L'\\', end + 1);
    return end == std::wstring_view::npos ? path.size() : end + 1;
  }
  return path.empty() || path[0] != L'\\' ? 0 : 1;
}

}  // namespace

std::vector<std::wstring> FolderLevels(std::wstring_view fullPath) {
  const std::size_t rootLength = RootLength(fullPath);
  // The root is added even when empty, so the result has at least one level.
  std::vector<std::wstring> levels{std::wstring(fullPath.substr(0, rootLength))};
  std::size_t from = rootLength;
  while (from < fullPath.size()) {
    std::size_t to = fullPath.find(L'\\', from);
    if (to == std::wstring_view::npos) to = fullPath.size();
    // Doubled backslashes yield no empty level.
    if (to > from) levels.emplace_back(fullPath.substr(from, to - from));
    from = to + 1;
  }
  return levels;
}

std::wstring SubFolderPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  path += name;
  return path;
}

}  // namespace toolkit
