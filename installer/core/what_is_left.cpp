/*
 * Turns the state of each terminal into lines for the trader, one per terminal and in the order
 * given. WhatIsLeftLines passes folders on whole, while WhatIsLeftOnThePage first cuts each with
 * ShortenedInTheMiddle and may add one closing line of checks. Side and state are mapped
 * separately: the side picks the expert's name, the state picks the sentence.
 */
#include "what_is_left.h"

#include "expert_names.h"
#include "messages.h"

namespace installer {

namespace {

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::wstring ShortenedInTheMiddle(std::wstring_view text, std::size_t room) {
  constexpr std::wstring_view kCut = L"...";
  if (text.size() <= room) return std::wstring(text);
  // Returning here also keeps the subtractions below from wrapping around, and leaves at least one
  // character for the tail.
  if (room <= kCut.size()) return std::wstring(kCut.substr(0, room));
  // The end names the folder itself: it gets the odd character.
  std::size_t head = (room - kCut.size()) / 2;
  std::size_t tailStart = text.size() - (room - kCut.size() - head);
  // text[head] is the first character cut away; if it is a low half, its high half would be left
  // at the end of the head. Both corrections drop a character instead of adding one, so the result
  // never outgrows the room.
  if (head > 0 && IsLowSurrogate(text[head])) --head;
  if (IsLowSurrogate(text[tailStart])) ++tailStart;
  return std::wstring(text.substr(0, head)) + std::wstring(kCut) + std::wstring(text.substr(tailStart));
}

std::vector<std::wstring> WhatIsLeftLines(const std::vector<TerminalLeft>& terminals) {
  std::vector<std::wstring> lines;
  for (const TerminalLeft& terminal : terminals) {
    const wchar_t* expert = ExpertName(terminal.side);
    switch (terminal.state) {
      case TerminalAfterRun::NotRunning:
        lines.push_back(messages::StartTerminalForExpert(expert, terminal.folder));
        break;
      case TerminalAfterRun::ExpertRuns:
        lines.push_back(messages::ExpertRuns(expert, terminal.folder));
        break;
      case TerminalAfterRun::ExpertNotSeen:
        lines.push_back(messages::ExpertNotSeenYet(expert, terminal.folder));
        break;
    }
  }
  return lines;
}

std::vector<std::wstring> WhatIsLeftOnThePage(const std::vector<TerminalLeft>& terminals, std::size_t folderRoom) {
  std::vector<std::wstring> lines;
  bool someNotSeen = false;
  for (const TerminalLeft& terminal : terminals) {
    const std::wstring folder = ShortenedInTheMiddle(terminal.folder, folderRoom);
    const wchar_t* expert = ExpertName(terminal.side);
    switch (terminal.state) {
      case TerminalAfterRun::NotRunning:
        lines.push_back(messages::StartTerminalBriefly(folder));
        break;
      case TerminalAfterRun::ExpertRuns:
        lines.push_back(messages::ExpertRunsBriefly(expert, folder));
        break;
      case TerminalAfterRun::ExpertNotSeen:
        lines.push_back(messages::ExpertNotSeenYetBriefly(expert, folder));
        // Only remembered here, so that the checks follow the last terminal and appear once
        // however many experts were not seen.
        someNotSeen = true;
        break;
    }
  }
  if (someNotSeen) lines.push_back(messages::ExpertsNotSeenChecks());
  return lines;
}

}  // namespace installer
