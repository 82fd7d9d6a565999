/*
 * Builds the report of an uninstallation as one string, appended clause by clause. The overload
 * for named terminals first sorts them by `installed`, then adds the removal, the terminals never
 * installed in, the files left, the vanished folders and finally a line for each failure. Whether
 * the message is still empty decides how the next clause opens, so the order of these steps
 * matters.
 */
#include "uninstall_message.h"

namespace installer {

namespace {

// Quoted as in the other messages: a path may hold ", " itself.
std::wstring QuotedList(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (std::size_t i = 0; i < paths.size(); ++i) list += (i == 0 ? L"\"" : L", \"") + paths[i] + L"\"";
  return list;
}

// The clauses for files left in place, each led by "; ".
std::wstring FilesLeftClauses(const std::vector<UninstallResult>& results) {
  // Collected over all results first, so that each kind of file gets one clause with one list,
  // however many terminals there are.
  std::vector<std::wstring> changed;
  std::vector<std::wstring> missing;
  for (const UninstallResult& result : results) {
    changed.insert(changed.end(), result.changedFiles.begin(), result.changedFiles.end());
    missing.insert(missing.end(), result.missingOriginals.begin(), result.missingOriginals.end());
  }
  std::wstring clauses;
  if (!changed.empty()) clauses += L"; changed since installing, these files stay: " + QuotedList(changed);
  if (!missing.empty()) {
    clauses += L"; their originals are missing from the backup, so these files stay: " + QuotedList(missing);
  }
  return clauses;
}

}  // namespace

std::wstring UninstallMessage(const std::vector<UninstallResult>& results) {
  return L"Tessaline is removed" + FilesLeftClauses(results);
}

std::wstring UninstallMessage(const std::vector<TerminalUninstall>& terminals,
                              const std::vector<std::wstring>& vanishedFolders,
                              const std::vector<TerminalNotRemoved>& notRemoved) {
  std::vector<UninstallResult> removed;
  std::vector<std::wstring> removedFrom;
  std::vector<std::wstring> neverInstalled;
  for (const TerminalUninstall& terminal : terminals) {
    if (terminal.result.installed) {
      // Only these results reach the file clauses; the lists of a terminal with `installed` false
      // are not reported.
      removed.push_back(terminal.result);
      removedFrom.push_back(terminal.folder);
    } else {
      neverInstalled.push_back(terminal.folder);
    }
  }
  // Beside a terminal it is not removed from, "removed" must say where.
  std::wstring message = removed.empty()         ? L""
                         : notRemoved.empty()    ? L"Tessaline is removed"
                                                 : L"Tessaline is removed from " + QuotedList(removedFrom);
  if (!neverInstalled.empty()) {
    // The std::wstring in the middle is what makes this a concatenation, as two wide literals
    // cannot be added.
    message += (message.empty() ? L"Tessaline was" : L"; it was") + std::wstring(L" never installed in ") +
               QuotedList(neverInstalled);
  }
  // These clauses open with "; " and so need text before them. They are empty when `removed` is,
  // and otherwise the message has already begun.
  message += FilesLeftClauses(removed);
  if (!vanishedFolders.empty()) {
    message += (message.empty() ? L"These" : L"; these") +
               std::wstring(L" folders no longer exist, so nothing was removed from them: ") +
               QuotedList(vanishedFolders);
  }
  for (const TerminalNotRemoved& terminal : notRemoved) {
    // The break goes between lines only, so a message made up of failures starts without one.
    message += (message.empty() ? L"" : L"\r\n") + std::wstring(L"Tessaline is not removed from ") +
               QuotedList({terminal.folder}) + L": " + terminal.reason;
  }
  // Still empty only when all three lists were empty.
  return message.empty() ? L"Tessaline is in no terminal" : message;
}

}  // namespace installer
