#include "core/root_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace installer {
namespace {

TEST(CheckRoots, FirstFailingCheckDecides) {
  const struct {
    const char* provider;
    const char* processor;
    std::optional<RootField> focus;
    const char* message;
  } cases[] = {
      {"", "", RootField::Provider, "Select signal provider's folder"},
      {"", "C:\\b", RootField::Provider, "Select signal provider's folder"},
      {"C:\\a", "", RootField::Processor, "Select signal processor's folder"},
      {"C:\\a", "C:\\a", RootField::None,
       "Select different folders for\r\nsignal provider and signal processor"},
      {"C:\\a", "C:\\A", std::nullopt, ""},  // exact comparison
      {"C:\\a", "C:\\b", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto problem = CheckRoots(c.provider, c.processor);
    ASSERT_EQ(problem.has_value(), c.focus.has_value()) << c.provider << " / " << c.processor;
    if (!problem) continue;
    EXPECT_EQ(problem->focus, *c.focus);
    EXPECT_EQ(problem->message, c.message);
  }
}

TEST(CheckTerminalsClosed, ProviderFirstAndTheFolderAsChosen) {
  const struct {
    std::vector<std::string> running;
    std::optional<RootField> focus;
    const char* message;
  } cases[] = {
      {{}, std::nullopt, ""},
      {{"D:\\other"}, std::nullopt, ""},
      {{"Q:\\"}, RootField::Processor, "Close the Meta Trader 4 terminal running in \"Q:\\\""},
      {{"P:\\mt 4"}, RootField::Provider, "Close the Meta Trader 4 terminal running in \"P:\\mt 4\""},
      {{"Q:\\", "P:\\mt 4"}, RootField::Provider, "Close the Meta Trader 4 terminal running in \"P:\\mt 4\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> asked;
    const auto problem = CheckTerminalsClosed("P:\\mt 4", "Q:\\", [&](const std::string& folder) {
      asked.push_back(folder);
      return std::find(c.running.begin(), c.running.end(), folder) != c.running.end();
    });
    ASSERT_EQ(problem.has_value(), c.focus.has_value()) << c.message;
    EXPECT_EQ(asked.front(), "P:\\mt 4");
    if (!problem) {
      EXPECT_EQ(asked, (std::vector<std::string>{"P:\\mt 4", "Q:\\"}));
      continue;
    }
    EXPECT_EQ(problem->focus, *c.focus);
    EXPECT_EQ(problem->message, c.message);
  }
}

}  // namespace
}  // namespace installer
