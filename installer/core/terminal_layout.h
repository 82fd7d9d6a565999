#pragma once
// Where a terminal keeps what the add-on installs. Terminals come in two layouts: the classic
// one keeps everything below the installation folder; today's keep programs, files and
// profiles in a data folder, which is the installation folder itself for a portable terminal
// and a folder of the user's application data otherwise.

#include <string>
#include <string_view>

#include "paths.h"

namespace installer {

enum class TerminalLayout { Classic, DataFolder };

// Suffixes below the folder a layout applies to. Each starts with a backslash and is appended
// as it stands, so a chosen drive root ("D:\") gives two backslashes in a row.
struct LayoutFolders {
  const wchar_t* marker;     // a folder whose presence tells the layout
  const wchar_t* experts;    // expert programs (*.ex4)
  const wchar_t* libraries;  // expert libraries (*.dll, StdLib.ex4)
  const wchar_t* files;      // the experts' data folder: the queue folder of the processor
  const wchar_t* profiles;   // the profiles folder: one folder per profile, one *.chr per chart
};

// The terminal's program, in its installation folder.
inline constexpr const wchar_t* kTerminalProgram = L"terminal.exe";

// The profile a terminal opens when nothing else is named.
inline constexpr const wchar_t* kDefaultProfile = L"default";

const LayoutFolders& FoldersOf(TerminalLayout layout);

// Paths are UTF-16: folder names may be in any language.
struct Terminal {
  std::wstring chosenFolder;        // as the user chose it: what the root field shows
  std::wstring installationFolder;  // the folder that holds terminal.exe
  std::wstring dataFolder;          // the folder the layout applies to
  TerminalLayout layout = TerminalLayout::Classic;
  // The profile the terminal opens at start, a folder name below ProfilesFolder(); empty for the
  // default profile.
  std::wstring activeProfile;

  std::wstring ExpertsFolder() const;
  std::wstring LibrariesFolder() const;
  std::wstring QueueFolder() const;
  std::wstring ProfilesFolder() const;
  std::wstring ProfileFolder(std::wstring_view profileName) const;
  std::wstring ActiveProfileFolder() const;
  // A chart of the active profile.
  std::wstring ChartProfilePath(std::wstring_view profileFileName) const;
};

// A terminal of the classic layout at root: all three folders are root.
Terminal ClassicTerminal(std::wstring_view root);

// A terminal whose data folder is `dataFolder`.
Terminal DataFolderTerminal(std::wstring_view chosenFolder, std::wstring_view installationFolder,
                            std::wstring_view dataFolder);

}  // namespace installer
