#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "handles.h"
#include "quorbin_library.h"
#include "temp_folder.h"

namespace {

// Two pages of fresh memory, the second one never readable, so text can end at the edge.
class TwoPages {
 public:
  TwoPages() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    page_size_ = system.dwPageSize;
    base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_size_, MEM_RESERVE, PAGE_NOACCESS));
    if (base_ == nullptr) throw std::runtime_error("VirtualAlloc failed");
  }
  ~TwoPages() { VirtualFree(base_, 0, MEM_RELEASE); }
  TwoPages(const TwoPages&) = delete;
  TwoPages& operator=(const TwoPages&) = delete;

  // Commits the first page with the given protection; the second stays reserved only.
  char* First(DWORD protection) const {
    if (VirtualAlloc(base_, page_size_, MEM_COMMIT, PAGE_READWRITE) == nullptr) throw std::runtime_error("commit");
    std::memset(base_, 'a', page_size_);
    if (protection != PAGE_READWRITE) {
      DWORD old = 0;
      if (!VirtualProtect(base_, page_size_, protection, &old)) throw std::runtime_error("protect");
    }
    return base_;
  }
  char* Base() const { return base_; }
  char* SecondPage() const { return base_ + page_size_; }
  DWORD PageSize() const { return page_size_; }

 private:
  char* base_;
  DWORD page_size_;
};

struct BadTextCase {
  const char* label;
  DWORD protection;  // of the first page; 0: reserved, never committed
  DWORD tail;        // the text starts this many bytes before the page's end; 0: at its start
};

const BadTextCase kBadTexts[] = {
    {"no-access page", PAGE_NOACCESS, 0},
    {"guard page", PAGE_READWRITE | PAGE_GUARD, 0},
    {"reserved, never committed", 0, 0},
    {"text without an end running into a reserved page", PAGE_READWRITE, 0},
    {"last bytes of a read-only page, without an end", PAGE_READONLY, 3},
};

TEST(BadFolderText, GivesErrorAndNoCurrentTaskWithoutTouchingIt) {
  for (const BadTextCase& c : kBadTexts) {
    SCOPED_TRACE(c.label);
    const TwoPages pages;
    const char* text = c.protection != 0 ? pages.First(c.protection) : pages.Base();
    if (c.tail != 0) text += pages.PageSize() - c.tail;

    EXPECT_EQ(Quorbin().ProcessTasks(text), 2);
    EXPECT_EQ(Quorbin().TaskExists(text), 0);

    // A guard page that was read would have lost its guard.
    MEMORY_BASIC_INFORMATION region;
    ASSERT_NE(VirtualQuery(pages.Base(), &region, sizeof region), 0u);
    if (c.protection != 0) {
      EXPECT_EQ(region.Protect, c.protection);
    }
  }
}

TEST(BadFolderText, TextEndingAtTheLastReadableByteWorks) {
  TempFolder queue;
  queue.WriteFile("task1.dat", "1");
  const TwoPages pages;
  char* page = pages.First(PAGE_READWRITE);
  const std::string& path = queue.AnsiPath();
  char* text = page + pages.PageSize() - (path.size() + 1);
  std::memcpy(text, path.c_str(), path.size() + 1);

  EXPECT_EQ(Quorbin().TaskExists(text), 0);
  EXPECT_EQ(Quorbin().ProcessTasks(text), 0);
  EXPECT_EQ(Quorbin().TaskExists(text), 1);
  EXPECT_EQ(ReadFileBytes(queue / "CurrentTask.dat"), "1");
}

// The current folder for one scope.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder) {
    char old[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, old);
    old_.assign(old, length < MAX_PATH ? length : 0);
    if (!SetCurrentDirectoryA(folder.c_str())) throw std::runtime_error("cannot enter " + folder);
  }
  ~CurrentFolder() { SetCurrentDirectoryA(old_.c_str()); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::string old_;
};

bool AnyEntry(const char* pattern) { return FindSearch(pattern).Current() != nullptr; }

// An empty text names the root of the current drive, a real root that a test must not change:
// the call runs only where that root holds no task, so it can rename nothing. It tells an empty
// text from an unreadable one (0, not 2) and that nothing breaks.
TEST(EmptyFolderText, IsTheCurrentDriveRootAndNotAnError) {
  const TempFolder folder;
  const CurrentFolder inside(folder.AnsiPath());
  if (AnyEntry("\\task*.dat") || AnyEntry("\\CurrentTask.dat")) {
    GTEST_SKIP() << "the root of the current drive holds tasks; it is not the test's to change";
  }
  for (const char* text : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(text == nullptr ? "null" : "empty");
    EXPECT_EQ(Quorbin().TaskExists(text), 0);
    EXPECT_EQ(Quorbin().ProcessTasks(text), 0);
    EXPECT_FALSE(AnyEntry("\\CurrentTask.dat"));
  }
}

}  // namespace
