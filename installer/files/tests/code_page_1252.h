#pragma once
// Tests whose expected 8-bit texts are written for code page 1252, the ANSI code page Wine takes
// under LC_ALL=C.UTF-8 or en_US.UTF-8 (and Windows in Western Europe and the Americas).

#include <gtest/gtest.h>
#include <windows.h>

class CodePage1252Test : public testing::Test {
 protected:
  void SetUp() override {
    if (GetACP() != 1252) {
      GTEST_SKIP() << "written for ANSI code page 1252, this system's is " << GetACP()
                   << " (under Wine set LC_ALL=C.UTF-8)";
    }
  }
};
