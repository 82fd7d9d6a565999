#pragma once
// The log of a run from the command line: one line per step, appended to a file as UTF-8 text
// (a new file starts with a byte-order mark) with CR LF ends, each line after a time stamp.
// Without a file nothing is written.

#include <optional>
#include <string>

#include "run/run_journal.h"
#include "win32/unique_handle.h"

namespace installer {

class RunLog : public RunJournal {
 public:
  // Opens the file for appending, creating it, and keeps others from writing to it while the
  // run lasts; throws InstallError when it cannot.
  explicit RunLog(const std::optional<std::wstring>& path);

  void Note(const std::wstring& line) override;

 private:
  win32::KernelHandle file_;
};

}  // namespace installer
