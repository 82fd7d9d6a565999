// A DLL planted in the installer's folder under a system DLL's name must not load once the start
// guard ran. Wine loads its own build of most system DLLs whatever lies in the program's folder
// (version.dll and uxtheme.dll among them), but a planted dwmapi.dll it does load: the unguarded
// row shows that this test can catch a missing guard.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "launched_program.h"
#include "temp_folder.h"

namespace {

void Copy(const std::wstring& from, const std::wstring& to) {
  ASSERT_TRUE(CopyFileW(from.c_str(), to.c_str(), TRUE)) << from << " -> " << to << ": " << GetLastError();
}

struct GuardCase {
  bool guarded;
  bool plantedLoads;
};

class DllGuardTest : public testing::TestWithParam<GuardCase> {};

TEST_P(DllGuardTest, PlantedDllLoadsOnlyWithoutTheGuard) {
  const GuardCase& row = GetParam();
  const TempFolder downloads;
  Copy(ExecutableFolder() + L"\\guard_probe.exe", downloads / L"guard_probe.exe");
  Copy(ExecutableFolder() + L"\\planted_library.dll", downloads / L"dwmapi.dll");

  windriver::LaunchedProgram probe(downloads / L"guard_probe.exe", downloads.Path(),
                                   row.guarded ? L"dwmapi.dll --guarded" : L"dwmapi.dll");
  const std::optional<DWORD> exitCode = probe.WaitForExit();
  ASSERT_TRUE(exitCode.has_value()) << "the probe did not end";
  // Guarded or not, a dwmapi.dll loads: the system's one or the planted one.
  EXPECT_EQ(*exitCode, 0u);
  EXPECT_EQ(FileExists(downloads / L"dwmapi.dll.loaded"), row.plantedLoads);
}

INSTANTIATE_TEST_SUITE_P(StartGuard, DllGuardTest,
                         testing::Values(GuardCase{false, true}, GuardCase{true, false}),
                         [](const testing::TestParamInfo<GuardCase>& info) {
                           return std::string(info.param.guarded ? "Guarded" : "Unguarded");
                         });

}  // namespace
