#pragma once
// Where a terminal keeps what the add-on installs. Terminals come in two layouts: the classic
// one keeps everything below the installation folder; today's keep programs, files and
// profiles in a data folder, which is the installation folder itself for a portable terminal
// and a folder of the user's application data otherwise.

#include <string>
#include <string_view>

namespace installer {

enum class TerminalLayout { Classic, DataFolder };

// Suffixes below the folder a layout applies to. Each starts with a backslash and is appended
// as it stands, so a chosen drive root ("D:\") gives two backslashes in a row.
struct LayoutFolders {
  const char* marker;     // a folder whose presence tells the layout
  const char* experts;    // expert programs (*.ex4)
  const char* libraries;  // expert libraries (*.dll, StdLib.ex4)
  const char* files;      // the experts' data folder: the queue folder of the processor
  const char* profiles;   // one chart profile (*.chr) per chart
};

const LayoutFolders& FoldersOf(TerminalLayout layout);

struct Terminal {
  std::string chosenFolder;        // as the user chose it: what the root field shows
  std::string installationFolder;  // the folder that holds terminal.exe
  std::string dataFolder;          // the folder the layout applies to
  TerminalLayout layout = TerminalLayout::Classic;

  std::string ExpertsFolder() const;
  std::string LibrariesFolder() const;
  std::string QueueFolder() const;
  std::string ProfilesFolder() const;
  std::string ChartProfilePath(std::string_view profileFileName) const;
};

// A terminal of the classic layout at root: all three folders are root.
Terminal ClassicTerminal(std::string_view root);

// A terminal whose data folder is `dataFolder`.
Terminal DataFolderTerminal(std::string_view chosenFolder, std::string_view installationFolder,
                            std::string_view dataFolder);

}  // namespace installer
