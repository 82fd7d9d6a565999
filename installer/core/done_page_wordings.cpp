#include "done_page_wordings.h"

#include <cstddef>

#include "message_text.h"

namespace installer {
namespace {

constexpr std::size_t kWhole = std::wstring::npos;

// How much of each text one wording keeps, in characters.
struct Rooms {
  std::size_t startedFolder;
  std::size_t kept;
  std::size_t leftFolder;
  bool everyStartedAgain;  // false: only those that do not run as before
};

// About two lines of the page's font, then one.
constexpr std::size_t kKeptTwoLines = 110;
constexpr std::size_t kKeptOneLine = 55;
constexpr std::size_t kFolder = 40;
constexpr std::size_t kShortFolder = 20;

// What the page alone says (the wizard keeps no log) goes last: the kept values are cut only once
// the lines that the terminals' own lines repeat are gone.
constexpr Rooms kWordings[] = {
    {kWhole, kKeptTwoLines, kFolder, true},
    {kFolder, kKeptTwoLines, kFolder, true},
    {kFolder, kKeptTwoLines, kFolder, false},
    {kFolder, kKeptOneLine, kFolder, false},
    {kShortFolder, kKeptOneLine, kShortFolder, false},
};

DonePageTexts Worded(const DonePageFacts& facts, const Rooms& rooms) {
  DonePageTexts texts;
  // While the watch runs, nothing below names the terminals yet.
  const bool namedBelow = facts.waiting.empty() && !facts.terminalsLeft.empty();
  std::vector<TerminalStartedAgain> started;
  for (const TerminalStartedAgain& terminal : facts.startedAgain) {
    if (rooms.everyStartedAgain || !namedBelow || !RunsAsBefore(terminal)) started.push_back(terminal);
  }
  texts.startedAgain = StartedAgainText(started, rooms.startedFolder);
  texts.kept = JoinedWithin(facts.inputsKept, L"; ", rooms.kept);
  texts.whatIsLeft = !facts.waiting.empty()
                         ? facts.waiting
                         : JoinedWithin(WhatIsLeftOnThePage(facts.terminalsLeft, rooms.leftFolder), L"\r\n", kWhole);
  texts.warning = facts.warning;
  return texts;
}

}  // namespace

std::vector<DonePageTexts> DonePageWordings(const DonePageFacts& facts) {
  std::vector<DonePageTexts> wordings;
  for (const Rooms& rooms : kWordings) wordings.push_back(Worded(facts, rooms));
  return wordings;
}

}  // namespace installer
