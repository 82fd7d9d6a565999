#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "handles.h"
#include "quorbin_library.h"
#include "temp_folder.h"

namespace {

constexpr char kCurrent[] = "CurrentTask.dat";

// Every entry of a folder: "name=content" for files, "name\" for folders. Each task file holds
// its own name, so a listing also shows which file went where.
std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> entries;
  for (FindSearch search(folder + "\\*"); search.Current(); search.Next()) {
    const WIN32_FIND_DATAA& entry = *search.Current();
    const std::string name = entry.cFileName;
    if (name == "." || name == "..") continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      entries.insert(name + "\\");
    } else {
      entries.insert(name + "=" + ReadFileBytes(folder + "\\" + name));
    }
  }
  return entries;
}

class QueueTest : public testing::Test {
 protected:
  void AddTasks(const std::vector<std::string>& names) const {
    for (const std::string& name : names) queue_.WriteFile(name, name);
  }
  std::set<std::string> Entries() const { return Listing(queue_.Path()); }
  const char* Folder() const { return queue_.Path().c_str(); }

  TempFolder queue_;
};

struct PromotionCase {
  const char* label;
  std::vector<std::string> files;
  std::vector<std::string> folders;
  const char* taken;  // nullptr: nothing is promoted
};

const PromotionCase kPromotionCases[] = {
    {"numbers are read as text", {"task2.dat", "Task10.dat"}, {}, "Task10.dat"},
    {"a shorter name that is a prefix comes first", {"task10.dat", "task1.dat"}, {}, "task1.dat"},
    {"case is ignored", {"TASKb.dat", "taska.dat"}, {}, "taska.dat"},
    {"a hyphen is nearly ignored", {"task-3.dat", "task2.dat"}, {}, "task2.dat"},
    {"the shortest task name", {"task.dat", "mytask0.dat", "task0.txt", "tas0.dat"}, {}, "task.dat"},
    {"other names only", {"mytask0.dat", "task0.txt", "taskdat", "tas.dat"}, {}, nullptr},
    {"an empty folder", {}, {}, nullptr},
    {"a folder named like a task is skipped", {"task2.dat"}, {"task1.dat"}, "task2.dat"},
    {"folders only", {}, {"task1.dat", "task2.dat"}, nullptr},
    {"names that match only through their short alias", {"task1.dat~", "task1.data"}, {}, nullptr},
    {"a short-alias match beside a task", {"task0.data", "task0.dat~", "task1.dat"}, {}, "task1.dat"},
};

TEST(Promotion, TakesTheFirstWaitingTaskOnly) {
  for (const PromotionCase& c : kPromotionCases) {
    SCOPED_TRACE(c.label);
    TempFolder queue;
    for (const std::string& name : c.files) queue.WriteFile(name, name);
    for (const std::string& name : c.folders) queue.MakeFolder(name);
    std::set<std::string> expected = Listing(queue.Path());
    if (c.taken != nullptr) {
      expected.erase(std::string(c.taken) + "=" + c.taken);
      expected.insert(std::string(kCurrent) + "=" + c.taken);
    }

    EXPECT_EQ(Quorbin().ProcessTasks(queue.Path().c_str()), 0);

    EXPECT_EQ(Listing(queue.Path()), expected);
    EXPECT_EQ(Quorbin().TaskExists(queue.Path().c_str()), c.taken != nullptr ? 1 : 0);
  }
}

// The alias case above proves something only where the wildcard really matches those names.
TEST(Promotion, WildcardMatchesTheAliasNamesThatAreRejected) {
  for (const char* name : {"task1.dat~", "task1.data"}) {
    TempFolder queue;
    queue.WriteFile(name, name);
    const FindSearch search(queue / "task*.dat");
    if (!search.Current()) GTEST_SKIP() << "this volume keeps no 8.3 names";
    const WIN32_FIND_DATAA& entry = *search.Current();
    EXPECT_STREQ(entry.cFileName, name);
    EXPECT_STRNE(entry.cAlternateFileName, "") << name;
  }
}

TEST_F(QueueTest, CurrentTaskBlocksEveryPromotionUntilRemoved) {
  AddTasks({"task3.dat", "task1.dat", "task2.dat"});
  std::vector<std::string> taken;
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(Quorbin().ProcessTasks(Folder()), 0);
    ASSERT_EQ(Quorbin().TaskExists(Folder()), 1);
    const std::set<std::string> before = Entries();
    EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 1);
    EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 1);
    EXPECT_EQ(Entries(), before);
    taken.push_back(ReadFileBytes(queue_ / kCurrent));
    ASSERT_TRUE(DeleteFileA((queue_ / kCurrent).c_str()));
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"task1.dat", "task2.dat", "task3.dat"}));
  EXPECT_EQ(Quorbin().TaskExists(Folder()), 0);
  EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 0);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(QueueTest, CurrentTaskAloneGivesOneOnEveryCall) {
  queue_.WriteFile(kCurrent, "work");
  for (int call = 0; call < 3; ++call) EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 1);
  EXPECT_EQ(Quorbin().TaskExists(Folder()), 1);
  EXPECT_EQ(Entries(), (std::set<std::string>{std::string(kCurrent) + "=work"}));
}

TEST_F(QueueTest, FolderNamedCurrentTaskIsNoCurrentTaskAndBlocksNothingAway) {
  queue_.MakeFolder(kCurrent);
  queue_.WriteFile(std::string(kCurrent) + "\\inside.txt", "kept");
  AddTasks({"task1.dat"});
  const std::set<std::string> before = Entries();
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(Quorbin().TaskExists(Folder()), 0);
    EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 0);  // the rename fails: the name is taken
  }
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(ReadFileBytes(queue_ / kCurrent + "\\inside.txt"), "kept");
}

TEST_F(QueueTest, MissingFolderHasNoTaskAndIsNotCreated) {
  const std::string missing = queue_ / "missing";
  EXPECT_EQ(Quorbin().TaskExists(missing.c_str()), 0);
  EXPECT_EQ(Quorbin().ProcessTasks(missing.c_str()), 0);
  EXPECT_FALSE(FolderExists(missing));
}

}  // namespace
