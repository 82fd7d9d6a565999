/*
 * Checks the two tests made on the chosen folders: CheckRoots looks at the names themselves, and
 * CheckTerminalsClosed asks a callback whether a terminal runs in each folder. Both give either
 * nothing or one problem, made of the field to focus and the message to show. When several things
 * are wrong, the order of the checks decides which one is reported.
 */
#include "core/root_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace installer {
namespace {

TEST(CheckRoots, FirstFailingCheckDecides) {
  const struct {
    const wchar_t* provider;
    const wchar_t* processor;
    // RootField::None is still a problem, one that belongs to neither field, as when both folders
    // are equal. No value means that there is no problem.
    std::optional<RootField> focus;
    const wchar_t* message;
  } cases[] = {
      {L"", L"", RootField::Provider, L"Select signal provider's folder"},
      {L"", L"C:\\b", RootField::Provider, L"Select signal provider's folder"},
      {L"C:\\a", L"", RootField::Processor, L"Select signal processor's folder"},
      {L"C:\\a", L"C:\\a", RootField::None,
       L"Select different folders for\r\nsignal provider and signal processor"},
      {L"C:\\a", L"C:\\A", std::nullopt, L""},  // exact comparison
      {L"C:\\a", L"C:\\b", std::nullopt, L""},
  };
  for (const auto& c : cases) {
    const auto problem = CheckRoots(c.provider, c.processor);
    // Both sides must agree before going on: the lines below dereference problem and c.focus.
    ASSERT_EQ(problem.has_value(), c.focus.has_value()) ;
    if (!problem) continue;
    EXPECT_EQ(problem->focus, *c.focus);
    EXPECT_EQ(problem->message, c.message);
  }
}

// With both terminals running, the provider is reported although the list names the processor
// first. The message quotes the folder exactly as it was passed, trailing backslash included.
TEST(CheckTerminalsClosed, ProviderFirstAndTheFolderAsChosen) {
  const struct {
    std::vector<std::wstring> running;
    std::optional<RootField> focus;
    const wchar_t* message;
  } cases[] = {
      {{}, std::nullopt, L""},
      {{L"D:\\other"}, std::nullopt, L""},
      {{L"Q:\\"}, RootField::Processor, L"Close the Meta Trader 4 terminal running in \"Q:\\\""},
      {{L"P:\\mt 4"}, RootField::Provider, L"Close the Meta Trader 4 terminal running in \"P:\\mt 4\""},
      {{L"Q:\\", L"P:\\mt 4"}, RootField::Provider, L"Close the Meta Trader 4 terminal running in \"P:\\mt 4\""},
  };
  for (const auto& c : cases) {
    std::vector<std::wstring> asked;
    // Answers from the row's list and records each folder asked about, so the order of the
    // questions can be checked as well as the result.
    const auto problem = CheckTerminalsClosed(L"P:\\mt 4", L"Q:\\", [&](const std::wstring& folder) {
      asked.push_back(folder);
      return std::find(c.running.begin(), c.running.end(), folder) != c.running.end();
    });
    ASSERT_EQ(problem.has_value(), c.focus.has_value()) << testing::PrintToString(std::wstring(c.message));
    EXPECT_EQ(asked.front(), L"P:\\mt 4");
    if (!problem) {
      // Without a problem, each folder must have been asked about exactly once, provider first.
      // Leaving one out would pass a folder that was never checked.
      EXPECT_EQ(asked, (std::vector<std::wstring>{L"P:\\mt 4", L"Q:\\"}));
      continue;
    }
    EXPECT_EQ(problem->focus, *c.focus);
    EXPECT_EQ(problem->message, c.message);
  }
}

}  // namespace
}  // namespace installer
