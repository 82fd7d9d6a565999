#include "core/root_check.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace installer
