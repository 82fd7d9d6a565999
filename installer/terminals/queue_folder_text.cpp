#include "queue_folder_text.h"

#include <windows.h>

#include "core/messages.h"
#include "files/install_error.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

std::optional<std::wstring> SystemShortPath(const std::wstring& folder) {
  const std::wstring longPath = win32::LongPath(folder);
  std::wstring shortPath(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetShortPathNameW(longPath.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
    if (length == 0) return std::nullopt;
    if (length < shortPath.size()) {
      shortPath.resize(length);
      return win32::DisplayPath(shortPath);
    }
    shortPath.resize(length);
  }
}

namespace {

std::optional<std::string> UsableText(const std::wstring& folder) {
  std::optional<std::string> text = win32::AnsiFromWide(folder);
  if (!text || text->size() > kLongestQueueFolderText) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> ProfileTextOfFolder(const std::wstring& folder, const std::wstring& suffix,
                                               const ShortPathOf& shortPathOf) {
  if (std::optional<std::string> asWritten = UsableText(folder + suffix)) return asWritten;
  const std::optional<std::wstring> shortFolder = shortPathOf(folder);
  if (!shortFolder) return std::nullopt;
  return UsableText(*shortFolder + suffix);
}

std::string QueueFolderProfileText(const Terminal& processor, const ShortPathOf& shortPathOf) {
  // The data folder exists before the run; the queue folder below it may not yet, and its own
  // name is plain letters in every layout.
  const std::wstring suffix = processor.QueueFolder().substr(processor.dataFolder.size());
  if (std::optional<std::string> text = ProfileTextOfFolder(processor.dataFolder, suffix, shortPathOf)) return *text;
  // Letters the code page has, yet no form short enough.
  const bool tooLong = win32::AnsiFromWide(processor.QueueFolder()).has_value();
  throw InstallError(messages::QueueFolderNotWritable(processor.QueueFolder(), tooLong));
}

}  // namespace installer
