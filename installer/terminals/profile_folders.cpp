#include "profile_folders.h"

#include <windows.h>

#include "files/system_error.h"
#include "files/subfolders.h"
#include "win32/wide_text.h"

namespace installer {

std::vector<std::wstring> ProfileFolders(const Terminal& terminal) {
  const std::wstring active = terminal.ActiveProfileFolder();
  std::vector<std::wstring> folders{active};
  const std::wstring profiles = terminal.ProfilesFolder();
  const Subfolders listed = ListSubfolders(profiles);
  for (const std::wstring& name : listed.names) {
    std::wstring folder = PathIn(profiles, name);
    if (!win32::SameFileName(folder, active)) folders.push_back(std::move(folder));
  }
  if (listed.error && listed.error != ERROR_PATH_NOT_FOUND) throw CannotListFolder(profiles, listed.error);
  return folders;
}

}  // namespace installer
