#pragma once
// What a run notes of its steps while it works: lines for people, not its undo (RunChanges). The
// wizard shows none of it; a run from the command line writes it to its log.

#include <string>

namespace installer {

class RunNotes {
 public:
  virtual ~RunNotes() = default;
  // One step done or one finding, as a line of plain text.
  virtual void Note(const std::wstring& line) { (void)line; }
};

}  // namespace installer
