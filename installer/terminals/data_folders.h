#pragma once
// Data folders of today's terminals under the user's application data, each with an origin.txt
// that names the installation folder it belongs to.

#include <optional>
#include <string>
#include <vector>

namespace installer {

// The user's roaming application-data folder from the shell; "" when it has none.
std::wstring RoamingApplicationDataFolder();

// The installation folder that dataFolder\origin.txt names (blanks and a trailing backslash
// dropped); nothing when the file is missing, unreadable, empty, oversized or malformed.
std::optional<std::wstring> OriginFolder(const std::wstring& dataFolder);

// Every folder under applicationData\MetaQuotes\Terminal, as full paths; data folders of terminals
// and the folders they share alike.
std::vector<std::wstring> DataFolderCandidates(const std::wstring& applicationData);

struct DataFolderOrigin {
  std::wstring dataFolder;
  std::wstring installationFolder;  // as its origin.txt spells it
};

// What every origin.txt under applicationData\MetaQuotes\Terminal says, each read once: whoever
// resolves many installations asks here, not the disk each time.
class DataFolderOrigins {
 public:
  explicit DataFolderOrigins(const std::wstring& applicationData);

  // The folders whose origin.txt names a folder, in the order the folder lists them.
  const std::vector<DataFolderOrigin>& All() const { return origins_; }

  // The data folder whose origin.txt names installationFolder (case-blind) and which holds
  // MQL4\Libraries; nothing when none does.
  std::optional<std::wstring> DataFolderOf(const std::wstring& installationFolder) const;

 private:
  std::vector<DataFolderOrigin> origins_;
  std::vector<std::wstring> foldedNames_;  // of origins_' installation folders, for comparing
};

// The same for one installation folder, reading the origin.txt files of that moment.
std::optional<std::wstring> FindDataFolder(const std::wstring& installationFolder, const std::wstring& applicationData);

}  // namespace installer
