/*
 * Works out which profile folder applies from the name in lastprofile.ini. If the file gives no
 * text, the text gives no name, or the folder is missing, the caller gets kDefaultProfileName,
 * whose own folder is not checked.
 */
#include "active_profile.h"

#include <windows.h>

#include <optional>

#include "core/last_profile.h"
#include "text_file.h"
#include "win32/long_path.h"

namespace installer {

namespace {

bool IsExistingFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(win32::LongPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::wstring ActiveProfileName(const std::wstring& profilesFolder) {
  const std::optional<std::wstring> text =
      ReadSmallTextFile(profilesFolder + L"\\lastprofile.ini", kMaxLastProfileBytes);
  if (!text) return kDefaultProfileName;
  const std::optional<std::u16string> name = ProfileNameFromText(std::u16string(text->begin(), text->end()));
  if (!name) return kDefaultProfileName;
  std::wstring wideName(name->begin(), name->end());
  // The name is only what was last written down; its folder may have been deleted or renamed
  // since.
  if (!IsExistingFolder(profilesFolder + L"\\" + wideName)) return kDefaultProfileName;
  return wideName;
}

}  // namespace installer
