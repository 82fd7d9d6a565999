#pragma once
// The terminals of a computer as `installer.exe /list` prints them: a header line, then one line
// per terminal, fields separated by tabs. No Windows name can hold a tab or a line break, so no
// field needs quoting. The fields that may be empty come last, so that a reader that folds
// repeated separators (cmd's `for /f`) still numbers the others right.

#include <string>
#include <vector>

namespace installer {

enum class FoundLayout {
  Portable,    // today's terminal keeping everything in its installation folder
  Classic,     // a terminal before build 600
  DataFolder,  // today's terminal with a data folder under the user's application data
};

struct FoundTerminal {
  std::wstring installationFolder;  // the folder holding terminal.exe
  FoundLayout layout = FoundLayout::DataFolder;
  bool running = false;
  bool tessaline = false;     // Tessaline's install record is in its data folder
  std::wstring dataFolder;    // where it keeps programs and profiles; empty when it has none yet
  std::wstring activeProfile; // empty when it has no data folder
  // Not listed: what the file system tells the folders by, whatever spells them. Equal keys name
  // one folder; an empty data folder's key is empty.
  std::wstring installationKey;
  std::wstring dataKey;
};

// Adds a terminal to those found unless it is one of them: the same installation folder, or the
// same data folder, by their keys. A terminal found again keeps the spelling found first, runs
// when either sighting runs, and takes the data folder that the second sighting resolved where
// the first resolved none.
void AddFoundTerminal(std::vector<FoundTerminal>& found, FoundTerminal terminal);

// The header and the lines, each ended by CR LF, ordered by installation folder (A to Z case-blind).
std::wstring TerminalListText(const std::vector<FoundTerminal>& terminals);

}  // namespace installer
