/*
 * Builds the list by putting the active profile folder in first and then walking the profiles
 * folder for its other subfolders.
 */
#include "profile_folders.h"

#include <windows.h>

#include "files/system_error.h"
#include "win32/find_enumeration.h"
#include "win32/wide_text.h"

namespace installer {

std::vector<std::wstring> ProfileFolders(const Terminal& terminal) {
  const std::wstring active = terminal.ActiveProfileFolder();
  std::vector<std::wstring> folders{active};
  const std::wstring profiles = terminal.ProfilesFolder();
  win32::FindEnumeration entries(PathIn(profiles, L"*"));
  for (; entries.Current(); entries.Next()) {
    if (!entries.IsFolder()) continue;
    std::wstring folder = PathIn(profiles, entries.Current()->cFileName);
    if (!win32::SameFileName(folder, active)) folders.push_back(std::move(folder));
  }
  // ERROR_PATH_NOT_FOUND is let through: without a profiles folder, the list is just the active
  // folder.
  if (entries.Error() && entries.Error() != ERROR_PATH_NOT_FOUND) throw CannotListFolder(profiles, entries.Error());
  return folders;
}

}  // namespace installer
