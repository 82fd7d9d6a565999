#include "file_identity.h"

#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace installer {

std::optional<FileIdentity> IdentityOf(const std::wstring& path) {
  // Attributes only, sharing everything: a running program's image and a folder in use stay
  // openable this way, and nothing else is blocked. Backup semantics open a folder.
  const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information;
  if (!file || !GetFileInformationByHandle(file.Get(), &information)) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

bool SameFolder(const std::wstring& first, const std::wstring& second) {
  const std::wstring firstPath = win32::FullFolderName(first);
  const std::wstring secondPath = win32::FullFolderName(second);
  const std::optional<FileIdentity> firstIdentity = IdentityOf(firstPath);
  const std::optional<FileIdentity> secondIdentity = IdentityOf(secondPath);
  if (firstIdentity && secondIdentity) return *firstIdentity == *secondIdentity;
  return win32::SameFileName(firstPath, secondPath);
}

std::wstring FolderNameKey(const std::wstring& folder) {
  return L"name:" + win32::FoldedFileName(win32::FullFolderName(folder));
}

std::wstring FolderKey(const std::wstring& folder) {
  const std::optional<FileIdentity> identity = IdentityOf(win32::FullFolderName(folder));
  if (!identity) return FolderNameKey(folder);
  wchar_t key[40];
  wsprintfW(key, L"id:%08lX%08lX%08lX", identity->volumeSerial, identity->indexHigh, identity->indexLow);
  return key;
}

}  // namespace installer
