/*
 * Finds the data folder that belongs to an installation folder. FindDataFolder walks the folders
 * below MetaQuotes\Terminal, has OriginFolder read the installation named in each origin.txt, and
 * compares it with the wanted one. An origin passes through a bounded read, the split into
 * encoding and body, decoding to wide text and trimming; a failure at any of these steps means "no
 * origin", and the search moves on. Among several matches the one with the latest profiles folder
 * wins.
 */
#include "data_folders.h"

#include <shlobj.h>
#include <windows.h>

#include <vector>

#include "core/origin_text.h"
#include "core/terminal_layout.h"
#include "file_handle.h"
#include "file_kinds.h"
#include "wide_text.h"
#include "win32/find_enumeration.h"

namespace installer {

namespace {

// The whole file, or nothing when it cannot be read or is larger than an origin can be.
std::optional<std::string> ReadSmallFile(const std::string& path) {
  // Shares reading, writing and deleting, so a program that has the file open does not make this
  // fail, nor is it hindered by it.
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file.IsOpen() || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size.QuadPart > static_cast<LONGLONG>(kMaxOriginBytes)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // An empty file skips the read and comes back as an empty string, which is different from
  // nothing.
  if (!bytes.empty() && !ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
    return std::nullopt;
  }
  // The file may have shrunk since its size was asked; only the bytes really read are kept.
  bytes.resize(read);
  return bytes;
}

std::optional<std::wstring> DecodeOrigin(const OriginContent& content) {
  switch (content.encoding) {
    case OriginEncoding::Utf16LE: {
      // wchar_t is 16 bits wide on Windows, so the units can be copied one by one and surrogate
      // pairs survive.
      const std::u16string units = Utf16LEUnits(content.body);
      return std::wstring(units.begin(), units.end());
    }
    case OriginEncoding::Utf8:
      return WideFromCodePage(content.body, CP_UTF8);
    case OriginEncoding::Ansi:
      return WideFromCodePage(content.body, CP_ACP);
  }
  return std::nullopt;
}

std::optional<std::wstring> TrimmedFolderName(const std::wstring& text) {
  const std::u16string units(text.begin(), text.end());
  const std::optional<std::u16string> name = FolderNameFromText(units);
  if (!name) return std::nullopt;
  return std::wstring(name->begin(), name->end());
}

// Zero stands for a time that cannot be read, which makes such a folder older than one with a real
// time.
ULONGLONG LastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  // A FILETIME comes in two halves; joined, they compare as one number. High 1 and low 2 give
  // 4294967298.
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

}  // namespace

std::string RoamingApplicationDataFolder() {
  char path[MAX_PATH];
  // The empty string is the failure value that FindDataFolder checks for first.
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path))) return std::string();
  return path;
}

std::optional<std::wstring> OriginFolder(const std::string& dataFolder) {
  const std::optional<std::string> bytes = ReadSmallFile(dataFolder + "\\origin.txt");
  if (!bytes) return std::nullopt;
  const std::optional<OriginContent> content = SplitOriginBytes(*bytes);
  if (!content) return std::nullopt;
  const std::optional<std::wstring> text = DecodeOrigin(*content);
  if (!text) return std::nullopt;
  return TrimmedFolderName(*text);
}

std::optional<std::string> FindDataFolder(const std::string& installationFolder, const std::string& applicationData) {
  if (applicationData.empty()) return std::nullopt;
  const std::optional<std::wstring> wanted = WideFromCodePage(installationFolder, CP_ACP);
  if (!wanted) return std::nullopt;
  // Both sides of the later comparison go through TrimmedFolderName, so a trailing backslash on
  // one of them does not prevent a match.
  const std::optional<std::wstring> wantedName = TrimmedFolderName(*wanted);
  if (!wantedName) return std::nullopt;

  const std::string terminals = applicationData + "\\MetaQuotes\\Terminal\\";
  std::optional<std::string> newest;
  ULONGLONG newestTime = 0;
  for (win32::FindEnumeration entries(terminals + "*"); entries.Current(); entries.Next()) {
    const WIN32_FIND_DATAA& entry = *entries.Current();
    const std::string name = entry.cFileName;
    // The pattern "*" also returns "." and "..", which are the folder itself and its parent.
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == "." || name == "..") continue;
    const std::string dataFolder = terminals + name;
    const std::optional<std::wstring> origin = OriginFolder(dataFolder);
    if (!origin || !SameFileName(*origin, *wantedName)) continue;
    const Terminal candidate = DataFolderTerminal(installationFolder, installationFolder, dataFolder);
    // A matching origin alone is not enough: the marker folder of this layout must be there too.
    if (!IsFolder(dataFolder + FoldersOf(TerminalLayout::DataFolder).marker)) continue;
    // A terminal that was reinstalled, or installed again by another setup, leaves its old data
    // folder behind naming the same installation. The terminal writes its chart profiles when it
    // closes, so the data folder whose profiles changed last is the one it uses now.
    const ULONGLONG profilesTime = LastWriteTime(candidate.ProfilesFolder());
    // The first match is taken even when its time is 0; after that only a strictly later time
    // replaces it. With times 0, 500 and 500 the second folder is returned.
    if (!newest || profilesTime > newestTime) {
      newest = dataFolder;
      newestTime = profilesTime;
    }
  }
  return newest;
}

}  // namespace installer
