#pragma once
// What an uninstallation found, and the sentence that tells the user.

#include <string>
#include <vector>

namespace installer {

// Files of the install record that an uninstallation left in place, by full path.
struct UninstallResult {
  std::vector<std::wstring> changedFiles;      // their bytes changed since installing
  std::vector<std::wstring> missingOriginals;  // the backup of the file they replaced is gone
  // False when the terminal held neither an install record nor a file Tessaline placed: it was
  // never installed there, and nothing was removed.
  bool installed = false;
};

// One terminal's result, with the folder that names it to the user.
struct TerminalUninstall {
  std::wstring folder;
  UninstallResult result;
};

// A terminal whose uninstallation was refused or failed (and was put back), and why.
struct TerminalNotRemoved {
  std::wstring folder;
  std::wstring reason;
};

// "Tessaline is removed", followed for the files left in place by
// "; changed since installing, these files stay: "<path>", "<path>"" and
// "; their originals are missing from the backup, so these files stay: "<path>"".
// One sentence without a final period, over the results of every terminal, whether or not each
// was installed.
std::wstring UninstallMessage(const std::vector<UninstallResult>& results);

// The same over named terminals: "Tessaline is removed" only when it was removed from one of them;
// "it was never installed in "<folder>"" for the others; and for terminals skipped because their
// folder no longer exists, "these folders no longer exist, so nothing was removed from them:
// "<folder>"". "Tessaline is in no terminal" when there was none at all.
// With terminals not removed, "removed" names where: "Tessaline is removed from "<folder>"", and
// each of them follows on a line of its own, "Tessaline is not removed from "<folder>": <reason>".
std::wstring UninstallMessage(const std::vector<TerminalUninstall>& terminals,
                              const std::vector<std::wstring>& vanishedFolders,
                              const std::vector<TerminalNotRemoved>& notRemoved = {});

}  // namespace installer
