/*
 * Only the start of lastprofile.ini is read for a name; without a readable start, a name in it or
 * a folder of that name, the answer is kDefaultProfile, so callers get a name in each case.
 */
#include "active_profile.h"

#include <optional>

#include "core/last_profile.h"
#include "core/terminal_layout.h"
#include "files/file_kinds.h"
#include "files/small_file.h"
#include "files/text_file.h"

namespace installer {

std::wstring ActiveProfileName(const std::wstring& profilesFolder) {
  const std::optional<std::string> start =
      ReadFileStart(PathIn(profilesFolder, L"lastprofile.ini"), kLastProfileReadBytes);
  if (!start) return kDefaultProfile;
  const std::optional<std::u16string> name = LastProfileName(*start, FromAnsiCodePage);
  if (!name) return kDefaultProfile;
  std::wstring wideName(name->begin(), name->end());
  if (!IsFolder(PathIn(profilesFolder, wideName))) return kDefaultProfile;
  return wideName;
}

}  // namespace installer
