/*
 * Writes one terminal and its role as a single bar-separated text, and reads such a text back.
 * Both directions share the constants below and the same field order, so changing either breaks
 * the reading of texts already stored. Writing checks nothing, while reading returns a terminal
 * only when all five fields pass.
 */
#include "entry_terminals.h"

namespace installer {

namespace {

constexpr wchar_t kSeparator = L'|';
constexpr const wchar_t* kProvider = L"provider";
constexpr const wchar_t* kProcessor = L"processor";
constexpr const wchar_t* kClassic = L"classic";
constexpr const wchar_t* kDataFolder = L"data-folder";

// Keeps empty fields, so "a||b" gives three fields and an empty text gives one empty field. The
// caller's count of five therefore also catches a missing or surplus bar.
std::vector<std::wstring> Fields(const std::wstring& text) {
  std::vector<std::wstring> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find(kSeparator, start);
    fields.push_back(text.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start));
    if (bar == std::wstring::npos) return fields;
    start = bar + 1;
  }
}

}  // namespace

std::wstring ListedTerminalText(const ListedTerminal& listed) {
  const Terminal& terminal = listed.terminal;
  return std::wstring(listed.role == Side::Provider ? kProvider : kProcessor) + kSeparator +
         (terminal.layout == TerminalLayout::Classic ? kClassic : kDataFolder) + kSeparator + terminal.dataFolder +
         kSeparator + terminal.installationFolder + kSeparator + terminal.chosenFolder;
}

std::optional<ListedTerminal> ListedTerminalFromText(const std::wstring& text) {
  const std::vector<std::wstring> fields = Fields(text);
  if (fields.size() != 5) return std::nullopt;
  // Starts at 2, the first folder; the role and layout need no such test, since an empty word
  // matches none of the known ones below.
  for (std::size_t i = 2; i < fields.size(); ++i) {
    if (fields[i].empty()) return std::nullopt;
  }
  ListedTerminal listed;
  if (fields[0] == kProvider) {
    listed.role = Side::Provider;
  } else if (fields[0] == kProcessor) {
    listed.role = Side::Processor;
  } else {
    return std::nullopt;
  }
  if (fields[1] == kClassic) {
    listed.terminal.layout = TerminalLayout::Classic;
  } else if (fields[1] == kDataFolder) {
    listed.terminal.layout = TerminalLayout::DataFolder;
  } else {
    return std::nullopt;
  }
  listed.terminal.dataFolder = fields[2];
  listed.terminal.installationFolder = fields[3];
  listed.terminal.chosenFolder = fields[4];
  return listed;
}

}  // namespace installer
