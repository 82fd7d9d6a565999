/*
 * Cuts and joins paths purely as text, at the last backslash or after a given prefix, with letter
 * case significant.
 */
#include "paths.h"

namespace installer {

std::wstring PathIn(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  path += L'\\';
  path += name;
  return path;
}

std::wstring FolderOf(std::wstring_view path) {
  const std::size_t slash = path.rfind(L'\\');
  return slash == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, slash));
}

// Without a backslash rfind gives npos, and npos + 1 wraps to 0: the whole path is taken.
std::wstring LastName(std::wstring_view path) { return std::wstring(path.substr(path.rfind(L'\\') + 1)); }

std::optional<std::wstring> RelativeToFolder(std::wstring_view folder, std::wstring_view path) {
  if (folder.empty() || path.substr(0, folder.size()) != folder) return std::nullopt;
  // For "C:\MT4" and "C:\MT45\a" this leaves "5\a", which the next test refuses because no
  // backslash starts it.
  std::wstring_view rest = path.substr(folder.size());
  // "D:\" is followed by its files' names at once.
  if (folder.back() != L'\\' && (rest.empty() || rest.front() != L'\\')) return std::nullopt;
  while (!rest.empty() && rest.front() == L'\\') rest.remove_prefix(1);
  if (rest.empty()) return std::nullopt;
  return std::wstring(rest);
}

}  // namespace installer
