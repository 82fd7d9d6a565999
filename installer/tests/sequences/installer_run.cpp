/*
 * Runs the scene's installer with an optional fault handed over in environment variables, which a
 * child process inherits, and turns the outcome into a RunEnd and a one-line text.
 */
#include "installer_run.h"

#include "program_run.h"
#include "win32/wide_text.h"

namespace {

constexpr DWORD kKilledCode = 9;  // what faulty_file_calls ends a killed run with

}  // namespace

RunEnd RunInstaller(const Scene& scene, const std::wstring& arguments, const std::string& fault) {
  SetEnvironmentVariableW(L"TESSALINE_FAULT_SCOPE", scene.FaultScope().c_str());
  SetEnvironmentVariableA("TESSALINE_FAULT", fault.empty() ? nullptr : fault.c_str());
  const SilentRun run = RunWithoutWindows(scene.Installer(), scene.Root(), arguments + L" /log=" + Quoted(scene.Log()),
                                          scene.Root() + L"\\logs\\standard-error.txt");
  // Cleared after the run, so that no later child process inherits this fault.
  SetEnvironmentVariableA("TESSALINE_FAULT", nullptr);
  RunEnd end{run.exitCode, false, run.windowAppeared, run.standardError};
  // Both signs are needed: a "kill 60" run that ends with another exit code is judged as an
  // ordinary end.
  end.killed = fault.rfind("kill", 0) == 0 && run.exitCode == kKilledCode;
  return end;
}

std::string Ending(const RunEnd& end) {
  if (!end.exitCode) return "did not end";
  if (end.killed) return "killed";
  std::string text = end.standardError;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return "exit " + std::to_string(*end.exitCode) + (text.empty() ? "" : ": " + text);
}
