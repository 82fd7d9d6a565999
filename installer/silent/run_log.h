#pragma once
// The log of a run from the command line: one line per step, appended to a file in plain 8-bit
// text with CR LF ends, each line after a time stamp. Without a file nothing is written.

#include <optional>
#include <string>

#include "files/run_journal.h"
#include "win32/unique_handle.h"

namespace installer {

class RunLog : public RunJournal {
 public:
  // Opens the file for appending, creating it; throws InstallError when it cannot.
  explicit RunLog(const std::optional<std::wstring>& path);

  void Note(const std::wstring& line) override;

 private:
  win32::KernelHandle file_;
};

// Where a script redirected the program's standard error to a file or a pipe, writes the text
// there as one line; elsewhere, nothing.
void TellStandardError(const std::wstring& text);

}  // namespace installer
