#pragma once
// What an uninstallation found, and the sentence that tells the user.

#include <string>
#include <vector>

namespace installer {

// Files of the install record that an uninstallation left in place, by full path.
struct UninstallResult {
  std::vector<std::wstring> changedFiles;      // their bytes changed since installing
  std::vector<std::wstring> missingOriginals;  // the backup of the file they replaced is gone
};

// "Tessaline is removed", followed for the files left in place by
// "; changed since installing, these files stay: "<path>", "<path>"" and
// "; their originals are missing from the backup, so these files stay: "<path>"".
// One sentence without a final period, over the results of every terminal.
std::wstring UninstallMessage(const std::vector<UninstallResult>& results);

}  // namespace installer
