#pragma once
// What an installation run tells of its steps while it works. The wizard shows none of it; a run
// from the command line writes it to its log.

#include <string>

namespace installer {

class RunJournal {
 public:
  virtual ~RunJournal() = default;
  // One step done or one finding, as a line of plain text.
  virtual void Note(const std::wstring& line) { (void)line; }
};

}  // namespace installer
