/*
 * Compares the files on disk with the model that each SceneTerminal carries and words every
 * difference as a problem. LostFiles is the lenient check, for any moment: a file may differ by
 * our blocks or survive as a copy. NotClean and NotInstalled are strict and belong after a run
 * that reported success. None of them changes the disk or the model.
 */
#include "scene_checks.h"

#include "folder_files.h"
#include "temp_folder.h"
#include "terminal_folders.h"

namespace {

// Shared by the whole process and never switched back here; it affects NotClean but not LostFiles,
// which disregards blank lines in charts anyway.
bool lookPastBlankLines = false;

// The profile without our experts' blocks and without blank lines: what an uninstallation would
// make of it, told apart from what it cannot give back.
std::string WithoutOurBlocks(std::string text) {
  for (const char* name : {"name=Vantrel\r\n", "name=Quorbin\r\n"}) {
    for (std::size_t at = text.find(std::string("<expert>\r\n") + name); at != std::string::npos;
         at = text.find(std::string("<expert>\r\n") + name, at)) {
      const std::size_t end = text.find("</expert>\r\n", at);
      // A block without its end is left as it is, since there is no telling where it stops.
      if (end == std::string::npos) break;
      // 11 is the length of "</expert>" and its line end. The search goes on from the same place,
      // where the following text now stands.
      text.erase(at, end + 11 - at);
    }
  }
  // Searching again from the same place collapses longer runs too: three line ends in a row become
  // two, then one.
  for (std::size_t at = text.find("\r\n\r\n"); at != std::string::npos; at = text.find("\r\n\r\n", at)) {
    text.erase(at, 2);
  }
  return text;
}

bool IsChart(const std::wstring& upperPath) {
  return upperPath.size() > 4 && upperPath.compare(upperPath.size() - 4, 4, L".CHR") == 0;
}

// The bytes as NotClean compares them.
std::string AsCompared(const std::wstring& upperPath, std::string bytes) {
  if (!lookPastBlankLines || !IsChart(upperPath)) return bytes;
  // The search restarts from the beginning because an erasure can form a match further left. With
  // "x", three line ends and "</chart>", the first match is at 3; after erasing two bytes the next
  // one is at 1.
  for (std::size_t at = bytes.find("\r\n\r\n</chart>"); at != std::string::npos; at = bytes.find("\r\n\r\n</chart>")) {
    bytes.erase(at, 2);
  }
  return bytes;
}

std::string Quoted(const SceneTerminal& terminal, const std::wstring& path) {
  return "\"" + Utf8(path) + "\" of " + Utf8(terminal.name);
}

}  // namespace

void LookPastBlankLinesBeforeChartEnd() { lookPastBlankLines = true; }

Problems LostFiles(const SceneTerminal& terminal) {
  const ModelFiles now = TerminalFiles(terminal.folder);
  const std::wstring ours = terminal.folder + L"\\Tessaline";
  // A terminal without the folder has no copies, so there only the file in place can count.
  const FolderFiles setAside = FolderExists(ours) ? FilesBelow(ours) : FolderFiles{};
  Problems problems;
  for (const auto& [key, file] : terminal.trader) {
    const auto inPlace = now.find(key);
    if (inPlace != now.end() && inPlace->second.bytes == file.bytes) continue;
    // Both sides are stripped, so a model chart with blank lines of its own still matches.
    if (inPlace != now.end() && IsChart(key) && WithoutOurBlocks(inPlace->second.bytes) == WithoutOurBlocks(file.bytes)) {
      continue;
    }
    bool kept = false;
    // A copy is known by its bytes alone, under whatever name or subfolder it was put. Folder
    // entries are passed over.
    for (const auto& [path, bytes] : setAside) kept = kept || (path.back() != L'\\' && bytes == file.bytes);
    if (!kept) problems.push_back("lost " + Quoted(terminal, file.path) + (inPlace == now.end() ? " (gone)" : " (other bytes)"));
  }
  return problems;
}

Problems NotClean(const SceneTerminal& terminal) {
  const ModelFiles now = TerminalFiles(terminal.folder);
  Problems problems;
  for (const auto& [key, file] : terminal.trader) {
    const auto inPlace = now.find(key);
    if (inPlace == now.end()) {
      problems.push_back("not back: " + Quoted(terminal, file.path) + " is missing");
    } else if (AsCompared(key, inPlace->second.bytes) != AsCompared(key, file.bytes)) {
      // The hint in brackets only helps to read the report; the difference is a problem either
      // way.
      problems.push_back("not back: " + Quoted(terminal, file.path) + " holds other bytes" +
                         (IsChart(key) && WithoutOurBlocks(inPlace->second.bytes) == WithoutOurBlocks(file.bytes)
                              ? " (blank lines or our block)"
                              : ""));
    }
  }
  for (const auto& [key, file] : now) {
    if (terminal.trader.count(key) == 0) problems.push_back("left behind: " + Quoted(terminal, file.path));
  }
  // Looked for separately, because TerminalFiles leaves out the folder that holds the record.
  if (FileExists(terminal.folder + L"\\" + kRecord)) problems.push_back("left behind: the install record of " + Utf8(terminal.name));
  return problems;
}

// A chart of nullopt means that none was asked for, and then no block is looked for.
Problems NotInstalled(const SceneTerminal& terminal, bool provider, const std::optional<std::wstring>& chart) {
  Problems problems;
  if (!FileExists(terminal.folder + L"\\" + kRecord)) problems.push_back("no install record in " + Utf8(terminal.name));
  const std::wstring expert = provider ? L"Vantrel" : L"Quorbin";
  const std::pair<std::wstring, std::wstring> placed[] = {{L"MQL4\\Experts\\", expert + L".ex4"},
                                                          {L"MQL4\\Libraries\\", expert + L".dll"},
                                                          {L"MQL4\\Libraries\\", L"StdLib.ex4"}};
  for (const auto& [folder, name] : placed) {
    const std::wstring path = terminal.folder + L"\\" + folder + name;
    if (!FileExists(path) || ReadFileBytes(path) != PackageFileContent(name)) {
      problems.push_back("not placed: " + Quoted(terminal, folder + name));
    }
  }
  if (chart) {
    // Scene gives B alone a lastprofile.ini, naming "Trading"; the other terminals are expected to
    // use "default".
    const std::wstring profile = terminal.name == L"B" ? L"Trading" : L"default";
    const std::wstring path = terminal.folder + L"\\profiles\\" + profile + L"\\" + *chart + L".chr";
    if (!FileExists(path) || ReadFileBytes(path).find("name=" + Utf8(expert) + "\r\n") == std::string::npos) {
      problems.push_back("no block of " + Utf8(expert) + " in " + Quoted(terminal, *chart));
    }
  }
  return problems;
}
