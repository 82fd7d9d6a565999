// Quorbin.dll called the way the terminal calls it, which only a 32-bit process can do: the
// terminal, a 32-bit program, loads the library from its Libraries folder with LoadLibrary, looks
// the exports up by their undecorated names and calls them as stdcall functions, which take their
// own arguments off the stack. A C++ call through a function pointer would hide a wrong
// convention (the caller's frame puts the stack pointer back on return); here each call is made
// by hand and the stack pointer checked, as the terminal relies on it.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "win32/long_path.h"

namespace {

struct TerminalCall {
  int result;
  std::uint32_t poppedBytes;  // of the arguments, by the callee
};

// Pushes the arguments right to left, calls, and leaves cleaning up to the callee as the stdcall
// convention does. The stack pointer is put back afterwards whatever the callee did.
TerminalCall CallAsTheTerminal(FARPROC function, const std::vector<std::uint32_t>& arguments) {
  const std::uint32_t* const first = arguments.data();
  const std::uint32_t count = static_cast<std::uint32_t>(arguments.size());
  int result = 0;
  std::uint32_t leftBytes = 0;
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "movl %[count], %%ecx\n"
      "1:\n\t"
      "jecxz 2f\n\t"
      "pushl -4(%[first],%%ecx,4)\n\t"
      "decl %%ecx\n\t"
      "jmp 1b\n"
      "2:\n\t"
      "call *%[function]\n\t"
      "movl %%esi, %%edx\n\t"
      "subl %%esp, %%edx\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(result), "=d"(leftBytes)
      : [function] "b"(function), [first] "D"(first), [count] "r"(count)
      : "ecx", "esi", "memory", "cc");
  return {result, 4 * count - leftBytes};
}

std::uint32_t Pointer(const std::string& text) { return reinterpret_cast<std::uintptr_t>(text.c_str()); }

struct CallCase {
  const char* name;
  const char* exportName;
  bool current;  // CurrentTask.dat is there before the call
  bool reservedArgument;
  int result;
  bool currentAfter;
};

// The library as a terminal holds it: copied into MQL4\Libraries and loaded from there.
class TerminalCalls : public testing::TestWithParam<CallCase> {
 protected:
  void SetUp() override {
    const std::wstring library = terminal / L"MQL4\\Libraries\\Quorbin.dll";
    terminal.MakeFolder(L"MQL4\\Libraries");
    ASSERT_TRUE(CopyFileW(L"" QUORBIN_DLL, win32::LongPath(library).c_str(), FALSE)) << QUORBIN_DLL;
    module_ = LoadLibraryW(library.c_str());
    ASSERT_NE(module_, nullptr) << GetLastError();
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }

  TempFolder terminal;
  TempFolder queue;
  HMODULE module_ = nullptr;
};

TEST_P(TerminalCalls, ExportTakesItsArgumentsOffTheStack) {
  const CallCase& row = GetParam();
  queue.WriteFile(std::string("task0001.dat"), "waiting");
  if (row.current) queue.WriteFile(std::string("CurrentTask.dat"), "current");
  const FARPROC function = GetProcAddress(module_, row.exportName);
  ASSERT_NE(function, nullptr) << row.exportName << " is not exported by that name";

  const std::string folder = queue.AnsiPath();
  std::vector<std::uint32_t> arguments{Pointer(folder)};
  if (row.reservedArgument) arguments.push_back(0x5EED);
  const TerminalCall call = CallAsTheTerminal(function, arguments);

  EXPECT_EQ(call.poppedBytes, 4 * arguments.size()) << "not stdcall: the terminal's stack would drift";
  EXPECT_EQ(call.result, row.result);
  EXPECT_EQ(FileExists(queue / std::string("CurrentTask.dat")), row.currentAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Quorbin, TerminalCalls,
    testing::Values(CallCase{"TaskExistsWithACurrentTask", "TaskExists", true, false, 1, true},
                    CallCase{"TaskExistsWithoutOne", "TaskExists", false, false, 0, false},
                    CallCase{"ProcessTasksPromoting", "ProcessTasks", false, true, 0, true},
                    CallCase{"ProcessTasksBlocked", "ProcessTasks", true, true, 1, true}),
    [](const testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

// The measure itself tells the conventions apart: a cdecl export leaves its argument behind.
TEST(TerminalCallMeasure, SeesACdeclExportPopNothing) {
  const HMODULE sample = LoadLibraryW(L"" CDECL_SAMPLE_DLL);
  ASSERT_NE(sample, nullptr) << CDECL_SAMPLE_DLL;
  const std::string folder = "C:\\";
  const TerminalCall call = CallAsTheTerminal(GetProcAddress(sample, "TaskExists"), {Pointer(folder)});
  FreeLibrary(sample);
  EXPECT_EQ(call.result, 1);
  EXPECT_EQ(call.poppedBytes, 0u);
}

}  // namespace
