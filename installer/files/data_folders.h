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

// The data folder under applicationData\MetaQuotes\Terminal whose origin.txt names
// installationFolder (case-blind) and which holds MQL4\Libraries; nothing when none does.
std::optional<std::wstring> FindDataFolder(const std::wstring& installationFolder, const std::wstring& applicationData);

}  // namespace installer
