#include "uninstall_message.h"

namespace installer {

namespace {

void AddClause(std::wstring& message, const wchar_t* lead, const std::vector<std::wstring>& paths) {
  if (paths.empty()) return;
  message += lead;
  // Quoted as in the other messages: a path may hold ", " itself.
  for (std::size_t i = 0; i < paths.size(); ++i) message += (i == 0 ? L"\"" : L", \"") + paths[i] + L"\"";
}

}  // namespace

std::wstring UninstallMessage(const std::vector<UninstallResult>& results) {
  std::vector<std::wstring> changed;
  std::vector<std::wstring> missing;
  for (const UninstallResult& result : results) {
    changed.insert(changed.end(), result.changedFiles.begin(), result.changedFiles.end());
    missing.insert(missing.end(), result.missingOriginals.begin(), result.missingOriginals.end());
  }
  std::wstring message = L"Tessaline is removed";
  AddClause(message, L"; changed since installing, these files stay: ", changed);
  AddClause(message, L"; their originals are missing from the backup, so these files stay: ", missing);
  return message;
}

}  // namespace installer
