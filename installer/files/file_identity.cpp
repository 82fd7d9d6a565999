/*
 * Tells whether paths name the same file or folder by asking the file system, with the full name
 * as fallback. SameFolder compares two folders directly. FolderKeys turns each folder into a text
 * instead, so many can be compared after opening each once; it remembers volume serials between
 * calls, so one object should serve the whole batch.
 */
#include "file_identity.h"

#include <winternl.h>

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
  // The index is unique only within its volume, hence the serial number beside it.
  return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

bool SameFolder(const std::wstring& first, const std::wstring& second) {
  const std::wstring firstPath = win32::FullFolderName(first);
  const std::wstring secondPath = win32::FullFolderName(second);
  const std::optional<FileIdentity> firstIdentity = IdentityOf(firstPath);
  const std::optional<FileIdentity> secondIdentity = IdentityOf(secondPath);
  // With one identity missing there is nothing to compare it with, so the names decide.
  if (firstIdentity && secondIdentity) return *firstIdentity == *secondIdentity;
  return win32::SameFileName(firstPath, secondPath);
}

std::wstring FolderNameKey(const std::wstring& folder) {
  // The prefix keeps name keys apart from the "id:" keys of KeyOf, so the two kinds can never be
  // equal by accident.
  return L"name:" + win32::FoldedFileName(win32::FullFolderName(folder));
}

std::optional<DWORD> FolderKeys::SerialOf(const std::wstring& volume) {
  const std::wstring folded = win32::FoldedFileName(volume);
  // A plain search is enough, as the list holds one entry per volume met.
  for (const auto& [known, serial] : serials_) {
    if (known == folded) return serial;
  }
  DWORD serial = 0;
  // A failure is not remembered; the next folder on that volume asks again.
  if (!GetVolumeInformationW(volume.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) return std::nullopt;
  serials_.emplace_back(folded, serial);
  return serial;
}

std::wstring FolderKeys::KeyOf(const std::wstring& folder) {
  const std::wstring path = win32::FullFolderName(folder);
  const win32::KernelHandle opened(CreateFileW(win32::LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  IO_STATUS_BLOCK status;
  LARGE_INTEGER index;  // FILE_INTERNAL_INFORMATION: the index alone, without the volume's serial
  wchar_t volume[MAX_PATH];
  // A negative NTSTATUS is an error. If any of the three calls fails, the folder falls back to its
  // name key.
  if (!opened || NtQueryInformationFile(opened.Get(), &status, &index, sizeof index, FileInternalInformation) < 0 ||
      !GetVolumePathNameW(path.c_str(), volume, MAX_PATH)) {
    return FolderNameKey(folder);
  }
  const std::optional<DWORD> serial = SerialOf(volume);
  if (!serial) return FolderNameKey(folder);
  wchar_t key[40];
  // Each number is padded to eight digits, so different numbers cannot run together into one text.
  // Serial 1A2B with index 5 gives "id:00001A2B0000000000000005": 27 characters and the
  // terminator, within the 40.
  wsprintfW(key, L"id:%08lX%08lX%08lX", *serial, static_cast<DWORD>(index.HighPart), index.LowPart);
  return key;
}

}  // namespace installer
