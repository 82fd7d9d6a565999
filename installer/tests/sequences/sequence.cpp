/*
 * Plays a random series of installs, uninstalls, faults and outside changes on one scene and
 * checks the real files after each. Step draws an action, which changes the disk and, where the
 * trader is the one acting, the model as well; then every terminal is checked for lost files.
 * Install and Uninstall also hold the run to its exit code and its printed promises, using a
 * snapshot taken just before it. Finish closes the series with fault-free uninstallations and
 * demands a clean terminal wherever one reports success.
 */
#include "sequence.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "core/temporary_name.h"
#include "installer_run.h"
#include "program_run.h"
#include "temp_folder.h"
#include "terminal_folders.h"

namespace {

void WriteWhole(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + Utf8(path));
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  // A short write counts as a failure too, or the model would describe bytes that never reached
  // the disk.
  if (!ok || written != bytes.size()) throw std::runtime_error("cannot write " + Utf8(path));
}

void Append(Problems& to, const Problems& more) { to.insert(to.end(), more.begin(), more.end()); }

// A stopped run's temporary file is no file of the trader's: any later run may clear it away.
bool LeftByAStoppedRun(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'\\');
  return installer::IsTemporaryFileName(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

// The entry of earlier sequences, and its uninstaller copy, would name their terminals' folders.
void ForgetEntry() {
  // The result is ignored, so a key that is not there does not stop the sequence.
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessaline");
}

// Each terminal's files outside "Tessaline\", and its record, as a run found them.
std::vector<ModelFiles> Snapshot(const Scene& scene) {
  // One entry for each terminal, in the scene's order; UntrueAsTheyWere relies on the matching
  // indexes.
  std::vector<ModelFiles> files;
  for (const SceneTerminal& terminal : scene.terminals) {
    files.push_back(TerminalFiles(terminal.folder));
    const std::wstring record = terminal.folder + L"\\" + kRecord;
    // TerminalFiles skips Tessaline's folder, so the record is added by hand. A run that claims to
    // have changed nothing must have left it alone as well.
    if (FileExists(record)) files.back()[Upper(kRecord)] = {kRecord, ReadFileBytes(record)};
  }
  return files;
}

// "Both terminals are as they were" of an installation's pair, and "The terminal in "..." is as it
// was" of each terminal named so, must be true to the byte.
Problems UntrueAsTheyWere(const Scene& scene, const std::vector<ModelFiles>& before, const RunEnd& end,
                          const std::vector<int>& pair) {
  Problems problems;
  const std::vector<ModelFiles> after = Snapshot(scene);
  for (int index = 0; index < static_cast<int>(scene.terminals.size()); ++index) {
    const SceneTerminal& terminal = scene.terminals[index];
    // With an empty pair, as Uninstall passes, this is false for each terminal, and only a message
    // naming the folder counts.
    const bool ofPair = std::find(pair.begin(), pair.end(), index) != pair.end() &&
                        end.standardError.find("Both terminals are as they were") != std::string::npos;
    const bool named =
        end.standardError.find("The terminal in \"" + Utf8(terminal.folder) + "\" is as it was") != std::string::npos;
    if (!ofPair && !named) continue;
    for (const auto& [key, file] : before[index]) {
      const auto now = after[index].find(key);
      // Only the disappearance of such a file is excused. One that is still there with other
      // bytes, or that is new, is reported.
      if (now == after[index].end() && LeftByAStoppedRun(file.path)) continue;
      if (now == after[index].end() || now->second.bytes != file.bytes) {
        problems.push_back("said to be as it was, but \"" + Utf8(file.path) + "\" of " + Utf8(terminal.name) + " changed");
      }
    }
    for (const auto& [key, file] : after[index]) {
      if (before[index].count(key) == 0) {
        problems.push_back("said to be as it was, but \"" + Utf8(file.path) + "\" of " + Utf8(terminal.name) + " is new");
      }
    }
  }
  return problems;
}

}  // namespace

// The comma operator runs ForgetEntry before the scene is built and then passes on random_, so the
// scene draws from the sequence's own generator.
Sequence::Sequence(unsigned seed) : random_(seed), scene_((ForgetEntry(), random_)) {}

void Sequence::CheckNothingLost(StepReport& report) const {
  for (const SceneTerminal& terminal : scene_.terminals) Append(report.problems, LostFiles(terminal));
}

StepReport Sequence::Step() {
  ++steps_;
  StepReport report;
  // The draw picks the action: 0 to 2 install, 3 to 5 uninstall, 6 to 8 change files from outside,
  // 9 to 12 run with a drawn fault, and the rest run with a kill.
  const unsigned kind = Pick(16);
  if (kind < 3) {
    report = Install("");
  } else if (kind < 6) {
    report = Uninstall("");
  } else if (kind == 6) {
    report = TerminalUpdate();
  } else if (kind == 7) {
    report = HandEdit();
  } else if (kind == 8) {
    report = DamageRecord();
  } else if (kind < 13) {
    const std::string fault = DrawFault();
    report = Pick(2) == 0 ? Install(fault) : Uninstall(fault);
  } else {
    const std::string fault = "kill " + std::to_string(1 + Pick(60));
    report = Pick(2) == 0 ? Install(fault) : Uninstall(fault);
  }
  // Done after every kind of step, killed runs included, since these are excused from most other
  // checks.
  CheckNothingLost(report);
  return report;
}

std::string Sequence::DrawFault() {
  const char* const kinds[] = {"full", "lock", "deny"};
  const unsigned kind = Pick(3);
  std::string fault = std::string(kinds[kind]) + " " + std::to_string(1 + Pick(60));
  // Only "full" takes a second number: 0, or 64 shifted left by 0, 2, 4 or 6, which is 64, 256,
  // 1024 or 4096. A result can read "full 12 1024".
  if (kind == 0) fault += " " + std::to_string(Pick(3) == 0 ? 0 : 64 << (2 * Pick(4)));
  return fault;
}

StepReport Sequence::Install(const std::string& fault) {
  // A copy, so the swap below reverses the roles for this run only and leaves the scene's pairs
  // alone.
  Pair pair = scene_.pairs[Pick(2)];
  if (Pick(4) == 0) std::swap(pair.provider, pair.processor);
  SceneTerminal& provider = scene_.terminals[pair.provider];
  SceneTerminal& processor = scene_.terminals[pair.processor];
  std::wstring arguments = L"/silent /provider=" + Quoted(provider.folder) + L" /processor=" + Quoted(processor.folder);
  // What NotInstalled will expect on each side; it stays nullopt when "none" is passed.
  std::optional<std::wstring> charts[2];
  const wchar_t* const sides[] = {L"provider", L"processor"};
  for (int side = 0; side < 2; ++side) {
    switch (Pick(4)) {
      // No argument is added here, yet a block is still expected, in chart01.
      case 0: charts[side] = L"chart01"; break;  // left out: the first of the list
      case 1: arguments += L" /" + std::wstring(sides[side]) + L"-chart=none"; break;
      default: {
        charts[side] = L"chart0" + std::to_wstring(1 + Pick(2));
        arguments += L" /" + std::wstring(sides[side]) + L"-chart=" + *charts[side];
      }
    }
  }
  // Has to come before the run, being what "as it was" is measured against.
  const std::vector<ModelFiles> before = Snapshot(scene_);
  const RunEnd end = RunInstaller(scene_, arguments, fault);
  // Set whatever the outcome, because a failed or killed run may have placed files before it
  // stopped. TerminalUpdate depends on this.
  provider.mayHoldTessaline = processor.mayHoldTessaline = true;
  StepReport report{"install " + Utf8(provider.name + L"+" + processor.name) + " charts " +
                        Utf8(charts[0].value_or(L"none") + L"/" + charts[1].value_or(L"none")) + " " +
                        (fault.empty() ? "" : "[" + fault + "] ") + Ending(end),
                    {}};
  if (!end.exitCode) report.problems.push_back("the run did not end");
  if (end.windowAppeared) report.problems.push_back("a window appeared");
  // A killed run is not held to these messages; Step still checks it for lost files.
  if (!end.killed) Append(report.problems, UntrueAsTheyWere(scene_, before, end, {pair.provider, pair.processor}));
  // An empty exitCode does not equal 0, so a run that timed out is not checked as a completed one.
  if (end.exitCode == 0u && !end.killed) {
    Append(report.problems, NotInstalled(provider, true, charts[0]));
    Append(report.problems, NotInstalled(processor, false, charts[1]));
  }
  return report;
}

StepReport Sequence::Uninstall(const std::string& fault) {
  // 0 to 2 choose one terminal by index, 3 chooses them all.
  const unsigned which = Pick(4);
  std::wstring arguments = L"/uninstall /silent";
  std::vector<SceneTerminal*> claimed;
  if (which == 3) {
    arguments += L" /all";
    for (SceneTerminal& terminal : scene_.terminals) claimed.push_back(&terminal);
  } else {
    claimed.push_back(&scene_.terminals[which]);
    // The side is drawn without regard to the role the terminal was installed in, so either option
    // may name it.
    arguments += (Pick(2) == 0 ? L" /provider=" : L" /processor=") + Quoted(claimed.front()->folder);
  }
  const std::vector<ModelFiles> before = Snapshot(scene_);
  const RunEnd end = RunInstaller(scene_, arguments, fault);
  StepReport report{"uninstall " + (which == 3 ? std::string("/all") : Utf8(claimed.front()->name)) + " " +
                        (fault.empty() ? "" : "[" + fault + "] ") + Ending(end),
                    {}};
  if (!end.exitCode) report.problems.push_back("the run did not end");
  if (end.windowAppeared) report.problems.push_back("a window appeared");
  if (!end.killed) Append(report.problems, UntrueAsTheyWere(scene_, before, end, {}));
  if (end.exitCode == 0u && !end.killed) {
    for (SceneTerminal* terminal : claimed) {
      const Problems left = NotClean(*terminal);
      Append(report.problems, left);
      // The flags are cleared only once the disk was found clean; exit code 0 alone is not enough.
      if (left.empty()) terminal->mayHoldTessaline = terminal->recordDamaged = false;
    }
  }
  return report;
}

StepReport Sequence::TerminalUpdate() {
  SceneTerminal& terminal = scene_.terminals[Pick(3)];
  // The package's own bytes only where nothing of Tessaline can be: else no one could tell the
  // terminal's file from ours.
  const bool packageBytes = !terminal.mayHoldTessaline && Pick(2) == 0;
  // The step number makes each update's bytes unlike those of earlier ones, so an old copy cannot
  // pass for the current file.
  const std::string bytes =
      packageBytes ? PackageFileContent(L"StdLib.ex4") : "stdlib of terminal update " + std::to_string(steps_) + "\r\n";
  WriteWhole(terminal.folder + L"\\" + kStdLib, bytes);
  const std::wstring key = Upper(kStdLib);
  const auto known = terminal.trader.find(key);
  // The model must follow the disk, or LostFiles would look for the replaced bytes. The path keeps
  // its first spelling.
  terminal.trader[key] = {known == terminal.trader.end() ? kStdLib : known->second.path, bytes};
  return {"terminal update of " + Utf8(terminal.name) + "'s stdlib.ex4" + (packageBytes ? " to the package's bytes" : ""), {}};
}

StepReport Sequence::HandEdit() {
  SceneTerminal& terminal = scene_.terminals[Pick(3)];
  // Candidates come from the model, not the disk, so the choice does not depend on what the runs
  // left behind.
  std::vector<std::wstring> charts;
  for (const auto& [key, file] : terminal.trader) {
    if (key.size() > 4 && key.compare(key.size() - 4, 4, L".CHR") == 0) charts.push_back(key);
  }
  ModelFile& chart = terminal.trader[charts[Pick(static_cast<unsigned>(charts.size()))]];
  const std::wstring path = terminal.folder + L"\\" + chart.path;
  const std::string symbol = "symbol=EDIT" + std::to_string(steps_) + "\r\n";
  const auto edited = [&](std::string text) -> std::optional<std::string> {
    const std::size_t at = text.find("symbol=");
    if (at == std::string::npos) return std::nullopt;
    // Replaces the whole line with its line end: for "symbol=EURUSD" that is 13 characters and 2
    // more.
    text.replace(at, text.find("\r\n", at) + 2 - at, symbol);
    return text;
  };
  // The edit is made to the text as it stands on disk, which may hold our expert block, and that
  // block is kept.
  const std::optional<std::string> now = FileExists(path) ? edited(ReadFileBytes(path)) : std::nullopt;
  if (!now) return {"hand edit of " + Utf8(terminal.name) + "'s " + Utf8(chart.path) + " skipped: not there", {}};
  WriteWhole(path, *now);
  // The same edit on the model's own text, so the two still differ by no more than they did
  // before. The dereference holds because model charts start with a symbol line and each edit puts
  // one back.
  chart.bytes = *edited(chart.bytes);
  return {"hand edit of " + Utf8(terminal.name) + "'s " + Utf8(chart.path), {}};
}

StepReport Sequence::DamageRecord() {
  SceneTerminal& terminal = scene_.terminals[Pick(3)];
  const std::wstring path = terminal.folder + L"\\" + kRecord;
  const unsigned kind = Pick(4);
  if (!FileExists(path)) return {"no record to damage in " + Utf8(terminal.name), {}};
  std::string record = ReadFileBytes(path);
  std::string what;
  if (kind == 0 && record.size() > 1) {
    // The new length is at least 1 and below the old one, so the record is neither emptied nor
    // left whole.
    record.resize(1 + Pick(static_cast<unsigned>(record.size() - 1)));
    what = "cut at byte " + std::to_string(record.size());
  } else if (kind == 1 && record.find('\n') != std::string::npos) {
    std::vector<std::size_t> ends;
    // Collects the offset just past each line feed, so that a cut there leaves only whole lines.
    for (std::size_t at = record.find('\n'); at != std::string::npos; at = record.find('\n', at + 1)) ends.push_back(at + 1);
    record.resize(ends[Pick(static_cast<unsigned>(ends.size()))]);
    what = "cut at a line end, byte " + std::to_string(record.size());
  } else if (kind == 2) {
    record += "2026-01-02 10:00:00 a log line written into the wrong file\r\n\x01\x02 garbage\r\n";
    what = "garbage appended";
  } else {
    // Reached by kind 3, and also by kind 0 or 1 when the record is too short or has no line feed.
    const std::size_t at = record.find("Sha256=");
    if (at == std::string::npos) return {"no section to make untrustworthy in " + Utf8(terminal.name), {}};
    // 7 is the length of "Sha256="; the first character of the value becomes "z", which is not a
    // hexadecimal digit.
    record.replace(at + 7, 1, "z");
    what = "one section's checksum malformed";
  }
  WriteWhole(path, record);
  // Lets Finish accept a refusal to read this record; a clean uninstallation resets it.
  terminal.recordDamaged = true;
  return {"record of " + Utf8(terminal.name) + " damaged: " + what, {}};
}

StepReport Sequence::Finish() {
  StepReport report{"final uninstallations:", {}};
  // The outcome of this run only goes into the report line. The verdict comes from the single runs
  // below, made for each terminal even if this one already cleared it.
  const RunEnd all = RunInstaller(scene_, L"/uninstall /silent /all", "");
  report.step += " /all " + Ending(all) + ";";
  for (SceneTerminal& terminal : scene_.terminals) {
    const RunEnd end = RunInstaller(scene_, L"/uninstall /silent /provider=" + Quoted(terminal.folder), "");
    report.step += " " + Utf8(terminal.name) + " " + Ending(end) + ";";
    if (end.exitCode == 0u) {
      Append(report.problems, NotClean(terminal));
    } else if (terminal.recordDamaged && end.standardError.find("cannot be read") != std::string::npos) {
      Append(report.problems, LostFiles(terminal));  // the trader's to mend, by the README
    } else {
      report.problems.push_back("the final uninstallation of " + Utf8(terminal.name) + " did not complete");
      Append(report.problems, LostFiles(terminal));
    }
  }
  return report;
}
