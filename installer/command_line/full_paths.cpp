/*
 * Expands the three paths of a command line on a copy, each independently of the others.
 */
#include "full_paths.h"

#include "win32/long_path.h"

namespace installer {

namespace {

void MakeFull(std::optional<std::wstring>& path) {
  // Absent and empty paths stay as they are.
  if (path && !path->empty()) *path = win32::DisplayPath(win32::FullPath(*path));
}

}  // namespace

CommandLine WithFullPaths(CommandLine commandLine) {
  MakeFull(commandLine.provider);
  MakeFull(commandLine.processor);
  MakeFull(commandLine.log);
  return commandLine;
}

}  // namespace installer
