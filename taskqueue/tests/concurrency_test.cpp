#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "hammer.h"
#include "handles.h"
#include "process_start.h"
#include "quorbin_library.h"
#include "temp_folder.h"
#include "win32/wide_text.h"

namespace {

constexpr int kTasks = 2000;
constexpr int kThreadsPerProcess = 2;
// A bound, not a timing check: under qemu-i386 on a busy machine the 32-bit run took nearly 6 minutes.
constexpr DWORD kDeadlineMs = 480000;

bool PastDeadline(DWORD start, DWORD deadline_ms) { return GetTickCount() - start > deadline_ms; }

std::string TaskName(int id) {
  char name[32];
  std::snprintf(name, sizeof name, "task%05d.dat", id);
  return name;
}

// Content of a task just moved aside. A promoting rename in another thread can still hold the
// file by its handle for a moment, so the file is opened with every sharing mode, and again
// after a sharing violation, as a consumer on Windows must do anyway for scanners and indexers.
std::string ReadTakenTask(const std::string& path) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
      if (GetLastError() != ERROR_SHARING_VIOLATION) break;
      Sleep(10);
      continue;
    }
    char bytes[32];
    DWORD got = 0;
    if (!ReadFile(file.Get(), bytes, sizeof bytes, &got, nullptr)) break;
    return std::string(bytes, got);
  }
  return "unreadable";
}

// Two processes with two threads each promote while this thread takes every current task by
// moving it aside, as a careful consumer does. The file system alone arbitrates: every task
// must come out exactly once, none lost to a rename that replaced a current task.
TEST(Concurrency, EveryTaskIsTakenExactlyOnce) {
  TempFolder queue;
  TempFolder taken;
  for (int id = 0; id < kTasks; ++id) queue.WriteFile(TaskName(id), std::to_string(id));

  const std::string stop_name = "tessaline-quorbin-stop-" + std::to_string(GetCurrentProcessId());
  const UniqueHandle stop(CreateEventA(nullptr, TRUE, FALSE, stop_name.c_str()));
  ASSERT_NE(stop.Get(), nullptr);

  wchar_t exe[MAX_PATH];
  ASSERT_NE(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
  std::wstring command = L"\"" + std::wstring(exe) + L"\" --hammer \"" + win32::WideFromAnsi(queue.AnsiPath()) +
                         L"\" " + win32::WideFromAnsi(stop_name) + L" " + std::to_wstring(kThreadsPerProcess);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(StartProcess(exe, command.data(), FALSE, 0, nullptr, &startup, &started));
  const UniqueHandle child(started.hProcess);
  const UniqueHandle child_thread(started.hThread);

  int bad_results = 0;
  std::thread local([&] { bad_results = HammerProcessTasks(queue.AnsiPath(), stop.Get(), kThreadsPerProcess, kDeadlineMs); });

  std::vector<int> times_taken(kTasks, 0);
  int count = 0;
  const std::string current = queue / "CurrentTask.dat";
  const DWORD start = GetTickCount();
  while (count < kTasks && !PastDeadline(start, kDeadlineMs)) {
    const std::string aside = taken / std::to_string(count);
    if (!MoveFileA(current.c_str(), aside.c_str())) {
      Sleep(1);
      continue;
    }
    ++count;
    const std::string content = ReadTakenTask(aside);
    const bool digits = !content.empty() && content.find_first_not_of("0123456789") == std::string::npos;
    const int id = digits ? std::atoi(content.c_str()) : -1;
    if (id >= 0 && id < kTasks) {
      ++times_taken[id];
    } else {
      ADD_FAILURE() << "task " << count << " holds " << content;
    }
  }

  SetEvent(stop.Get());
  local.join();
  ASSERT_EQ(WaitForSingleObject(child.Get(), 60000), WAIT_OBJECT_0);
  DWORD child_code = 1;
  GetExitCodeProcess(child.Get(), &child_code);

  EXPECT_EQ(bad_results, 0);
  EXPECT_EQ(child_code, 0u) << "the second process saw results other than 0 and 1";
  EXPECT_EQ(count, kTasks);
  for (int id = 0; id < kTasks; ++id) EXPECT_EQ(times_taken[id], 1) << TaskName(id);
  EXPECT_EQ(CountMatches(queue / "*"), 2) << "only . and .. should be left";
}

}  // namespace

int HammerProcessTasks(const std::string& folder, HANDLE stop, int threads, DWORD deadline_ms) {
  std::vector<int> bad(threads, 0);
  std::vector<std::thread> callers;
  const DWORD start = GetTickCount();
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&, t] {
      while (WaitForSingleObject(stop, 0) == WAIT_TIMEOUT && !PastDeadline(start, deadline_ms)) {
        const int result = Quorbin().ProcessTasks(folder.c_str());
        if (result != 0 && result != 1) ++bad[t];
        if (result == 1) Sleep(1);  // wait for the consumer without crowding it out
      }
    });
  }
  int total = 0;
  for (int t = 0; t < threads; ++t) {
    callers[t].join();
    total += bad[t];
  }
  return total;
}

int HammerMain(int argc, char** argv) {
  if (argc != 5) return 3;
  const UniqueHandle stop(OpenEventA(SYNCHRONIZE, FALSE, argv[3]));
  if (stop.Get() == nullptr) return 4;
  return HammerProcessTasks(argv[2], stop.Get(), std::atoi(argv[4]), kDeadlineMs) == 0 ? 0 : 1;
}
