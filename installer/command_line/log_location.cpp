/*
 * Walks up from the log and compares each folder on the way with each folder the run uses; the
 * first match becomes the refusing sentence. Only folders above the log count, so a log that lies
 * beside or above a used folder passes.
 */
#include "log_location.h"

#include "core/install_record.h"
#include "core/messages.h"
#include "core/terminal_layout.h"
#include "files/file_identity.h"
#include "files/install_error.h"
#include "programs_entry/registration.h"
#include "terminals/terminal_resolution.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// Every terminal the run may touch: the folders given, and with /all every listed terminal.
std::vector<Terminal> TerminalsTheRunUses(const CommandLine& commandLine) {
  std::vector<Terminal> terminals;
  // Pointers spare copying the paths: one star reaches the optional, two reach the folder.
  for (const std::optional<std::wstring>* chosen : {&commandLine.provider, &commandLine.processor}) {
    if (!*chosen) continue;
    if (std::optional<Terminal> terminal = ResolveTerminal(**chosen)) terminals.push_back(std::move(*terminal));
  }
  if (commandLine.all) {
    try {
      for (const ListedTerminal& listed : ListedTerminals()) terminals.push_back(listed.terminal);
    } catch (const InstallError&) {
      // Without the list the uninstallation refuses on its own, before it writes a line.
    }
  }
  return terminals;
}

std::vector<std::wstring> FoldersTheRunUses(const CommandLine& commandLine, const std::wstring& executableFolder) {
  std::vector<std::wstring> folders{PathIn(executableFolder, L"Files")};
  for (const Terminal& listed : TerminalsTheRunUses(commandLine)) {
    const Terminal* terminal = &listed;
    // Only these subfolders count, not the terminal's data folder itself.
    for (std::wstring folder : {terminal->ExpertsFolder(), terminal->LibrariesFolder(), terminal->QueueFolder(),
                                terminal->ProfilesFolder(), PathIn(terminal->dataFolder, kTessalineFolder)}) {
      folders.push_back(std::move(folder));
    }
  }
  return folders;
}

// The log's folder and every folder above it.
std::vector<std::wstring> FoldersAbove(const std::wstring& file) {
  std::vector<std::wstring> folders;
  std::wstring path = win32::FullFolderName(file);
  for (std::size_t slash = path.rfind(L'\\'); slash != std::wstring::npos && slash >= 2; slash = path.rfind(L'\\')) {
    path.resize(slash);
    // A bare "C:" means the drive's current folder, so the root gets its backslash back.
    folders.push_back(slash == 2 ? path + L"\\" : path);
    if (slash == 2) break;
  }
  return folders;
}

}  // namespace

std::optional<std::wstring> LogLocationProblem(const CommandLine& commandLine, const std::wstring& executableFolder) {
  if (!commandLine.log) return std::nullopt;
  const std::vector<std::wstring> used = FoldersTheRunUses(commandLine, executableFolder);
  for (const std::wstring& above : FoldersAbove(*commandLine.log)) {
    for (const std::wstring& folder : used) {
      if (SameFolder(above, folder)) return messages::LogInsideRunFolder(*commandLine.log, folder);
    }
  }
  return std::nullopt;
}

}  // namespace installer
