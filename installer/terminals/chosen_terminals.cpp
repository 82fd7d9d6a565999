/*
 * Turns folders given by the user into resolved terminals, or throws a refusal for the first rule
 * a choice breaks. Folders go through ResolveChosen; installing and uninstalling then ask
 * RefuseRunning, only after all their folders have been resolved, so a wrong folder is reported
 * ahead of a running terminal. Nothing is kept between calls: each one judges folders and
 * processes as they are at that moment.
 */
#include "chosen_terminals.h"

#include <optional>

#include "core/messages.h"
#include "files/file_identity.h"
#include "files/file_kinds.h"
#include "files/install_error.h"
#include "running_programs.h"
#include "terminal_closing.h"
#include "terminal_resolution.h"

namespace installer {

namespace {

// A folder given on a side; `named` when the message must say which of two folders it is.
Terminal ResolveChosen(const std::wstring& folder, FocusField field, bool named) {
  if (!IsFolder(folder)) {
    throw RunRefused({field, named ? messages::NoSuchFolder(folder) : messages::NotATerminalFolder()});
  }
  std::optional<Terminal> terminal = ResolveTerminal(folder);
  if (!terminal) {
    throw RunRefused({field, named ? messages::NotATerminalFolder(folder) : messages::NotATerminalFolder()});
  }
  // Moved explicitly: *terminal is an lvalue, so returning it plainly would copy the Terminal.
  return std::move(*terminal);
}

}  // namespace

// The list is looked at before the processes, so a terminal that a plan counts as closed passes
// even while it still runs.
void RefuseRunning(const Terminal& terminal, FocusField field, const std::vector<std::wstring>& countedClosed) {
  for (const std::wstring& closed : countedClosed) {
    if (SameFolder(closed, terminal.installationFolder)) return;
  }
  if (TerminalRunsIn(terminal.installationFolder)) throw TerminalRunning(terminal.installationFolder, field);
}

Terminal PickedTerminal(const std::wstring& folder) { return ResolveChosen(folder, FocusField::None, false); }

TerminalPair ChosenTerminals(const std::wstring& providerFolder, const std::wstring& processorFolder) {
  const std::pair<Side, const std::wstring*> sides[] = {{Side::Provider, &providerFolder},
                                                        {Side::Processor, &processorFolder}};
  for (const auto& [side, folder] : sides) {
    if (folder->empty()) throw RunRefused({FolderField(side), messages::SelectFolder(side)});
  }
  // Equal text is refused before the disk is touched; other spellings can only be told once both
  // folders are resolved, below.
  if (providerFolder == processorFolder) throw RunRefused({FocusField::None, messages::SelectDifferentFolders()});
  // Braced initialization runs left to right, so when both folders are bad the provider's refusal
  // is the one thrown.
  TerminalPair pair{ResolveChosen(providerFolder, FocusField::Provider, true),
                    ResolveChosen(processorFolder, FocusField::Processor, true)};
  // Two spellings of one terminal, such as its installation folder and its own data folder.
  if (SameTerminalFolder(pair.provider, pair.processor)) {
    throw RunRefused({FocusField::None, messages::SelectDifferentFolders()});
  }
  return pair;
}

TerminalPair TerminalsToInstall(const std::wstring& providerFolder, const std::wstring& processorFolder,
                                const std::vector<std::wstring>& countedClosed) {
  TerminalPair pair = ChosenTerminals(providerFolder, processorFolder);
  RefuseRunning(pair.provider, FocusField::Provider, countedClosed);
  RefuseRunning(pair.processor, FocusField::Processor, countedClosed);
  return pair;
}

std::vector<Terminal> TerminalsToUninstall(const std::vector<std::wstring>& folders,
                                           const std::vector<std::wstring>& countedClosed) {
  std::vector<Terminal> terminals;
  for (const std::wstring& folder : folders) {
    Terminal terminal = ResolveChosen(folder, FocusField::None, true);
    if (!terminals.empty() && SameTerminalFolder(terminals.front(), terminal)) continue;
    terminals.push_back(std::move(terminal));
  }
  // A pass of its own, so that a folder that is no terminal is refused before a running terminal
  // is, whatever their order in the list.
  for (const Terminal& terminal : terminals) RefuseRunning(terminal, FocusField::None, countedClosed);
  return terminals;
}

}  // namespace installer
