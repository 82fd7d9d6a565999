// An installation and an uninstallation on copies of the demo terminals give back every chart's
// bytes: the charts without blocks of ours as they were, those with an old block without it.

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "root_installation.h"
#include "run/installation.h"
#include "run/terminal_uninstall.h"
#include "temp_folder.h"
#include "win32/find_enumeration.h"

namespace installer {
namespace {

using Charts = std::map<std::wstring, std::string>;

// Copies a folder with everything below it.
void CopyTree(const std::wstring& from, const std::wstring& to) {
  CreateDirectoryW(to.c_str(), nullptr);
  for (win32::FindEnumeration entries(from + L"\\*"); entries.Current(); entries.Next()) {
    const std::wstring name = entries.Current()->cFileName;
    if (entries.IsFolder()) {
      CopyTree(from + L"\\" + name, to + L"\\" + name);
    } else {
      ASSERT_TRUE(CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), TRUE)) << name.c_str();
    }
  }
}

// Every chart of the default profile, by file name.
Charts ChartsOf(const Terminal& terminal) {
  Charts charts;
  const std::wstring folder = terminal.ProfileFolder(kDefaultProfile);
  for (win32::FindEnumeration entries(folder + L"\\*.chr"); entries.Current(); entries.Next()) {
    charts[entries.Current()->cFileName] = ReadFileBytes(folder + L"\\" + entries.Current()->cFileName);
  }
  return charts;
}

// The chart as the terminal writes it without the old block of ours: the block goes with the
// empty line before it.
std::string WithoutOldBlock(std::string chart) {
  const std::size_t block = chart.find("<expert>\r\nname=");
  const std::size_t ours = chart.find("Copyright=Tessaline", block);
  if (block == std::string::npos || ours == std::string::npos) return chart;
  const std::string end = "</expert>\r\n";
  return chart.erase(block - 2, chart.find(end, block) + end.size() - (block - 2));
}

TEST(DemoCharts, InstallThenUninstallGivesBackTheirBytes) {
  TempFolder temp;
  const std::wstring demo = ExecutableFolder() + L"\\demo";
  CopyTree(demo + L"\\Provider terminal", temp / L"Provider");
  CopyTree(demo + L"\\Processor data folder", temp / L"Processor");
  for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
    temp.WriteFile(L"setup\\Files\\" + std::wstring(file), "package file");
  }
  const Terminal provider = TerminalAt(temp / L"Provider");
  const Terminal processor = TerminalAt(temp / L"Processor");
  Charts expected;
  for (const Terminal* terminal : {&provider, &processor}) {
    for (const auto& [name, bytes] : ChartsOf(*terminal)) {
      expected[terminal->chosenFolder + L"\\" + name] = WithoutOldBlock(bytes);
    }
  }
  ASSERT_EQ(expected.size(), 8u);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    RunNotes quiet;
    InstallIntoTerminals(provider, ChartChoice{L"EURUSD,H1", L"chart01.chr"}, processor,
                         ChartChoice{L"GBPUSD,H1", L"chart02.chr"}, temp / L"setup", quiet);
    ASSERT_NE(ChartsOf(provider)[L"chart01.chr"], expected[provider.chosenFolder + L"\\chart01.chr"]);
    UninstallFromTerminal(provider, quiet);
    UninstallFromTerminal(processor, quiet);
    Charts after;
    for (const Terminal* terminal : {&provider, &processor}) {
      for (const auto& [name, bytes] : ChartsOf(*terminal)) after[terminal->chosenFolder + L"\\" + name] = bytes;
    }
    EXPECT_EQ(after, expected);
  }
}

}  // namespace
}  // namespace installer
