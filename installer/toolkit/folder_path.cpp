#include "folder_path.h"

namespace toolkit {
namespace {

// Length of the root part: "D:\" or "\\server\share\".
std::size_t RootLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return path.size() >= 3 && path[2] == '\\' ? 3 : 2;
  if (path.substr(0, 2) == "\\\\") {
    std::size_t end = path.find('\\', 2);
    if (end != std::string_view::npos) end = path.find('\\', end + 1);
    return end == std::string_view::npos ? path.size() : end + 1;
  }
  return path.empty() || path[0] != '\\' ? 0 : 1;
}

}  // namespace

std::vector<std::string> FolderLevels(std::string_view fullPath) {
  const std::size_t rootLength = RootLength(fullPath);
  std::vector<std::string> levels{std::string(fullPath.substr(0, rootLength))};
  std::size_t from = rootLength;
  while (from < fullPath.size()) {
    std::size_t to = fullPath.find('\\', from);
    if (to == std::string_view::npos) to = fullPath.size();
    if (to > from) levels.emplace_back(fullPath.substr(from, to - from));
    from = to + 1;
  }
  return levels;
}

std::string SubFolderPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += name;
  return path;
}

}  // namespace toolkit
