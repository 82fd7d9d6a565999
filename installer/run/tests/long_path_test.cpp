// Terminals installed deep in nested folders: their chart profiles lie past the 260 characters
// that Windows' calls without the "\\?\" form can reach. Wine takes such paths in every wide call,
// so there this guards against 8-bit calls, fixed-size buffers and cut paths.

#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "core/expert_block.h"
#include "file_checks.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "temp_folder.h"
#include "terminals/chart_listing.h"
#include "terminals/queue_folder_text.h"
#include "terminals/terminal_resolution.h"

namespace installer {
namespace {

constexpr std::size_t kDepth = 300;

std::string WithBlock(std::string profile, const Lines& block) {
  profile.insert(profile.rfind("</chart>"), "\r\n" + JoinLines(block));
  return profile;
}

TEST(LongPaths, ListRemoveAndAppendInTerminalsThreeHundredCharactersDeep) {
  TempFolder temp;
  std::wstring deep;
  for (int level = 1; (temp / deep).size() < kDepth; ++level) {
    deep += L"nested folder of the broker's setup " + std::to_wstring(level) + L"\\";
  }
  const std::wstring provider = temp / (deep + L"Provider MT4");
  const std::wstring processor = temp / (deep + L"Processor MT4");
  const auto chart = [](const std::wstring& root, const std::wstring& name) {
    return root + L"\\Profiles\\Default\\" + name;
  };
  for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
    temp.WriteFile(deep + L"setup\\Files\\" + file, Ansi(file));
  }
  temp.MakeFolder(deep + L"Provider MT4\\Experts\\Libraries");
  temp.MakeFolder(deep + L"Processor MT4\\Experts\\Libraries");
  temp.WriteFile(deep + L"Provider MT4\\Profiles\\Default\\chart01.chr",
                 RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
  temp.WriteFile(deep + L"Provider MT4\\Profiles\\Default\\chart02.chr", RealisticProfile("GBPUSD", 2));
  temp.WriteFile(deep + L"Processor MT4\\Profiles\\Default\\chart01.chr",
                 RealisticProfile("USDJPY", 2, OldExpertBlock("Quorbin")));
  ASSERT_GT(chart(provider, L"chart01.chr").size(), kDepth);

  ASSERT_TRUE(ResolveTerminal(provider).has_value());
  std::set<std::wstring> listed;
  ListCharts(TerminalAt(provider), [&](const ChartChoice& choice) { listed.insert(choice.entry); });
  EXPECT_EQ(listed, (std::set<std::wstring>{L"EURUSD (chart01)", L"GBPUSD (chart02)"}));

  InstallationInputs inputs;
  inputs.providerRoot = provider;
  inputs.processorRoot = processor;
  inputs.providerChartFile = L"chart02.chr";
  inputs.processorChartFile = L"chart01.chr";
  ASSERT_EQ(InstallationMessage(inputs, temp / (deep + L"setup")), L"");

  EXPECT_EQ(ReadFileBytes(provider + L"\\experts\\Vantrel.ex4"), "Vantrel.ex4");
  EXPECT_EQ(ReadFileBytes(processor + L"\\experts\\Libraries\\Quorbin.dll"), "Quorbin.dll");
  // Too deep for the library's plain calls as written: the blocks name it by its short path.
  ASSERT_GT((processor + L"\\Experts\\Files").size(), kLongestQueueFolderText);
  const std::string queue = Ansi(SystemShortPath(processor).value() + L"\\Experts\\Files");
  EXPECT_LE(queue.size(), kLongestQueueFolderText);
  const std::wstring queueFolder = processor + L"\\Experts\\Files";
  temp.MakeFolder(queueFolder.substr(temp.Path().size() + 1));
  EXPECT_TRUE(FolderExists(queue));
  EXPECT_EQ(ReadFileBytes(chart(provider, L"chart01.chr")), RealisticProfile("EURUSD", 2));
  EXPECT_EQ(ReadFileBytes(chart(provider, L"chart02.chr")),
            WithBlock(RealisticProfile("GBPUSD", 2), WithOldFlags(ProviderExpertBlock(queue))));
  EXPECT_EQ(ReadFileBytes(chart(processor, L"chart01.chr")),
            WithBlock(RealisticProfile("USDJPY", 2), WithOldFlags(ProcessorExpertBlock(queue))));

  // Each rewrite went through a temporary file beside its profile; none is left.
  EXPECT_EQ(CountEntries(provider + L"\\Profiles\\Default"), 2);
  EXPECT_EQ(CountEntries(processor + L"\\Profiles\\Default"), 1);
}

}  // namespace
}  // namespace installer
