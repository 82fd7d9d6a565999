#pragma once
// What the wizard's last page says, in wordings from the fullest to the shortest: the page is of
// a fixed size, and long folders, many kept inputs, advice and a warning can come together. A
// command-line run's log says every sentence whole.

#include <string>
#include <vector>

#include "started_again.h"
#include "what_is_left.h"

namespace installer {

// What the page has to tell, before it is worded.
struct DonePageFacts {
  std::vector<TerminalStartedAgain> startedAgain;
  std::vector<std::wstring> inputsKept;  // messages::InputKept lines
  std::wstring waiting;                  // while the experts are watched for; empty once the watch is over
  std::vector<TerminalLeft> terminalsLeft;
  std::wstring warning;  // never shortened: it says what the trader is missing
};

// The texts of the page's labels, as one wording says them.
struct DonePageTexts {
  std::wstring startedAgain;
  std::wstring kept;
  std::wstring whatIsLeft;
  std::wstring warning;

  bool operator==(const DonePageTexts& other) const {
    return startedAgain == other.startedAgain && kept == other.kept && whatIsLeft == other.whatIsLeft &&
           warning == other.warning;
  }
};

// Each wording is as long as the one before it or shorter, label by label; the page shows the
// first that fits above its button. In turn they shorten the folders of the terminals started
// again, name of those only the ones that do not run as before (the terminals' own lines below
// name the others), cut the kept inputs to one line, and shorten every folder to a few characters.
std::vector<DonePageTexts> DonePageWordings(const DonePageFacts& facts);

}  // namespace installer
