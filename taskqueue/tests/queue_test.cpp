/*
 * Runs the library's two calls against real temporary folders and judges them by their return
 * values and by the files left behind. Most tests compare a listing taken or worked out beforehand
 * with the one after the call, so a wrong rename, a lost file or an extra one shows up alike. One
 * table of folder contents drives the promotion test and also a check that its expected winners
 * agree with CompareStringA. The fixture tests cover the states around a promotion: a current task
 * in place, a folder holding that name, and a queue folder that is missing or has a non-ASCII
 * name.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <stdexcept>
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
    // Windows lists these two in ordinary folders. Kept, they would make the listing of an emptied
    // queue non-empty.
    if (name == "." || name == "..") continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      entries.insert(name + "\\");
    } else {
      // A task1.dat holding its own name reads task1.dat=task1.dat, and after its promotion
      // CurrentTask.dat=task1.dat.
      entries.insert(name + "=" + ReadFileBytes(folder + "\\" + name));
    }
  }
  return entries;
}

// A file created by its UTF-16 name, as any Unicode program writes one, removed at the end if
// still there: the 8-bit calls of TempFolder cannot name it.
class WideNamedFile {
 public:
  WideNamedFile(const std::string& folder, const std::wstring& name, const std::string& bytes)
      : path_(Widen(folder) + L"\\" + name) {
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create a file by its UTF-16 name");
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // Closed before the result is checked, so that a throw leaks no handle. The file was opened
    // without sharing, so the library could not rename it while this handle was open.
    CloseHandle(file);
    if (!ok || written != bytes.size()) throw std::runtime_error("cannot write a file by its UTF-16 name");
  }
  ~WideNamedFile() { DeleteFileW(path_.c_str()); }
  WideNamedFile(const WideNamedFile&) = delete;
  WideNamedFile& operator=(const WideNamedFile&) = delete;

  bool Exists() const { return GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }

 private:
  static std::wstring Widen(const std::string& text) {
    // Room for one UTF-16 unit per byte, then cut to the count the conversion returns: in a
    // double-byte code page two bytes can give one unit. Empty text makes the conversion return 0
    // and stays empty.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
  }

  std::wstring path_;
};

// googletest builds a new fixture object for each test, so no test sees tasks left by another.
class QueueTest : public testing::Test {
 protected:
  void AddTasks(const std::vector<std::string>& names) const {
    for (const std::string& name : names) queue_.WriteFile(name, name);
  }
  std::set<std::string> Entries() const { return Listing(queue_.AnsiPath()); }
  const char* Folder() const { return queue_.AnsiPath().c_str(); }

  TempFolder queue_;
};

// One row of the promotion table: what the folder holds before the call and which file must become
// the current task. The name in taken must be spelled exactly as in files, because the expected
// listing drops that entry by its text.
struct PromotionCase {
  const char* label;
  std::vector<std::string> files;
  std::vector<std::string> folders;
  const char* taken;  // nullptr: nothing is promoted
};

// In the first row the fifth character decides: 1 sorts before 2, so Task10.dat goes ahead of
// task2.dat although its number is larger. The literal "task\xE9" "1.dat" is split because a hex
// escape takes in every hex digit that follows, and the 1 would become part of it.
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
    // Code page 1252: \xE9 is e acute. Not byte order: an accent counts only between equal letters.
    {"an accented letter before the letters after it", {"taske2.dat", "taskf.dat", "task\xE9" "1.dat"}, {},
     "task\xE9" "1.dat"},
    {"a plain letter before its accented form", {"task\xE9.dat", "taskf.dat", "taske.dat"}, {}, "taske.dat"},
};

// Rows naming bytes above 127 are written for code page 1252.
bool RunsInThisCodePage(const PromotionCase& c) {
  for (const std::string& name : c.files) {
    for (const char byte : name) {
      // Where char is signed, 0xE9 is negative and would not pass the test against 127 without the
      // cast.
      if (static_cast<unsigned char>(byte) > 127 && GetACP() != 1252) return false;
    }
  }
  return true;
}

// States the name rule separately from the library, so that the order check compares the winner
// only with names that compete with it: task0.dat~ has the prefix but not the ending. With at
// least 8 characters the two parts cannot overlap, and taskdat, with 7, is out by length.
bool LooksLikeTask(const std::string& name) {
  return name.size() >= 8 && _strnicmp(name.c_str(), "task", 4) == 0 &&
         _stricmp(name.c_str() + name.size() - 4, ".dat") == 0;
}

TEST(Promotion, TakesTheFirstWaitingTaskOnly) {
  for (const PromotionCase& c : kPromotionCases) {
    SCOPED_TRACE(c.label);
    if (!RunsInThisCodePage(c)) continue;
    TempFolder queue;
    for (const std::string& name : c.files) queue.WriteFile(name, name);
    for (const std::string& name : c.folders) queue.MakeFolder(name);
    // Listed before the call, then edited to what a single rename should give: for task1.dat the
    // entry task1.dat=task1.dat goes and CurrentTask.dat=task1.dat comes. In rows that promote
    // nothing it stays as it is, so the call must change nothing.
    std::set<std::string> expected = Listing(queue.AnsiPath());
    if (c.taken != nullptr) {
      expected.erase(std::string(c.taken) + "=" + c.taken);
      expected.insert(std::string(kCurrent) + "=" + c.taken);
    }

    // Every row expects 0, whether or not a task was promoted. The listing and TaskExists below
    // tell the two apart.
    EXPECT_EQ(Quorbin().ProcessTasks(queue.AnsiPath().c_str()), 0);

    EXPECT_EQ(Listing(queue.AnsiPath()), expected);
    EXPECT_EQ(Quorbin().TaskExists(queue.AnsiPath().c_str()), c.taken != nullptr ? 1 : 0);
  }
}

// The table's order is the one the library has always promised: CompareStringA's, in the user's
// locale, case ignored.
TEST(Promotion, TableOrderIsCompareStringAOrder) {
  for (const PromotionCase& c : kPromotionCases) {
    if (c.taken == nullptr || !RunsInThisCodePage(c)) continue;
    for (const std::string& other : c.files) {
      // The winner would compare as equal to itself, not as less. Only the winner is held against
      // the others; the order among those is not checked.
      if (other == c.taken || !LooksLikeTask(other)) continue;
      EXPECT_EQ(CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, c.taken, -1, other.c_str(), -1), CSTR_LESS_THAN)
          << c.taken << " before " << other;
    }
  }
}

// The alias case above proves something only where the wildcard really matches those names.
TEST(Promotion, WildcardMatchesTheAliasNamesThatAreRejected) {
  for (const char* name : {"task1.dat~", "task1.data"}) {
    TempFolder queue;
    queue.WriteFile(name, name);
    const FindSearch search(queue / "task*.dat");
    // The skip returns from the whole test, so the first name without a match ends it.
    if (!search.Current()) GTEST_SKIP() << "this volume keeps no 8.3 names";
    const WIN32_FIND_DATAA& entry = *search.Current();
    EXPECT_STREQ(entry.cFileName, name);
    // Neither long name ends in .dat, so a match needs a short name.
    EXPECT_STRNE(entry.cAlternateFileName, "") << name;
  }
}

struct WideNameCase {
  const char* label;
  const wchar_t* name;
};

// Names the ANSI code page cannot hold. An 8-bit listing shows '?' or a look-alike letter in
// their place, which names no file; sorting first, they blocked every task behind them for good.
const WideNameCase kNamesOutsideTheCodePage[] = {
    {"Cyrillic Zhe, listed as '?' in code page 1252", L"task0000\x0416.dat"},
    {"A with macron, listed as a plain 'A' in code page 1252", L"task0000\x0100.dat"},
};

TEST(Promotion, NameOutsideTheCodePageIsPromotedAndBlocksNothing) {
  for (const WideNameCase& c : kNamesOutsideTheCodePage) {
    SCOPED_TRACE(c.label);
    TempFolder queue;
    // The two names agree up to the eighth character, where 0 sorts before 1, so this one must be
    // promoted first.
    const WideNamedFile first(queue.AnsiPath(), c.name, "first");
    queue.WriteFile("task0001.dat", "task0001.dat");
    const char* folder = queue.AnsiPath().c_str();
    ASSERT_TRUE(first.Exists());

    EXPECT_EQ(Quorbin().ProcessTasks(folder), 0);
    EXPECT_EQ(Quorbin().TaskExists(folder), 1);
    // The 8-bit listing below could not read the file back under its old name, so the test stops
    // here if the rename did not happen.
    ASSERT_FALSE(first.Exists());
    EXPECT_EQ(Listing(folder), (std::set<std::string>{std::string(kCurrent) + "=first", "task0001.dat=task0001.dat"}));

    // Moving the current task out plays the consumer and frees the name. The next call must then
    // reach the task that was waiting behind.
    const TempFolder taken;
    ASSERT_TRUE(MoveFileA((queue / kCurrent).c_str(), (taken / "first").c_str()));
    EXPECT_EQ(Quorbin().ProcessTasks(folder), 0);
    EXPECT_EQ(Listing(folder), (std::set<std::string>{std::string(kCurrent) + "=task0001.dat"}));
  }
}

TEST_F(QueueTest, CurrentTaskBlocksEveryPromotionUntilRemoved) {
  AddTasks({"task3.dat", "task1.dat", "task2.dat"});
  std::vector<std::string> taken;
  // Each round promotes one task, makes two refused calls and removes the current task. The files
  // were added as 3, 1, 2, so taking them as 1, 2, 3 shows that creation order does not count.
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(Quorbin().ProcessTasks(Folder()), 0);
    ASSERT_EQ(Quorbin().TaskExists(Folder()), 1);
    // Taken after the promotion, so the refused calls must leave both the current task and the
    // waiting ones as they are.
    const std::set<std::string> before = Entries();
    EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 1);
    EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 1);
    EXPECT_EQ(Entries(), before);
    taken.push_back(ReadFileBytes(queue_ / kCurrent));
    ASSERT_TRUE(DeleteFileA((queue_ / kCurrent).c_str()));
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"task1.dat", "task2.dat", "task3.dat"}));
  EXPECT_EQ(Quorbin().TaskExists(Folder()), 0);
  // An emptied queue gives 0 like a promotion does, and no CurrentTask.dat may appear.
  EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 0);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(QueueTest, CurrentTaskAloneGivesOneOnEveryCall) {
  queue_.WriteFile(kCurrent, "work");
  // Nothing is waiting here, yet the answer is 1: it reports the current task, not a task held up
  // behind it.
  for (int call = 0; call < 3; ++call) EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 1);
  EXPECT_EQ(Quorbin().TaskExists(Folder()), 1);
  EXPECT_EQ(Entries(), (std::set<std::string>{std::string(kCurrent) + "=work"}));
}

TEST_F(QueueTest, FolderNamedCurrentTaskIsNoCurrentTaskAndBlocksNothingAway) {
  queue_.MakeFolder(kCurrent);
  // Listing shows a folder by name only, so this file is what lets the last check see that the
  // contents survived.
  queue_.WriteFile(std::string(kCurrent) + "\\inside.txt", "kept");
  AddTasks({"task1.dat"});
  const std::set<std::string> before = Entries();
  // The failed rename leaves task1.dat waiting, so the second call meets the same state and must
  // answer the same.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(Quorbin().TaskExists(Folder()), 0);
    EXPECT_EQ(Quorbin().ProcessTasks(Folder()), 0);  // the rename fails: the name is taken
  }
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(ReadFileBytes(queue_ / kCurrent + "\\inside.txt"), "kept");
}

// The folder text is in the ANSI code page; in 1252 the byte 0x80 is the euro sign, which neither
// a byte-wise widening nor UTF-8 gives.
TEST_F(QueueTest, FolderNamedInTheAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the folder name is written for code page 1252";
  queue_.WriteFile("prix \x80\\task1.dat", "1");
  const std::string folder = queue_ / "prix \x80";

  EXPECT_EQ(Quorbin().TaskExists(folder.c_str()), 0);
  EXPECT_EQ(Quorbin().ProcessTasks(folder.c_str()), 0);
  // A folder that was not found would also give the two zeros above, as the missing-folder test
  // shows. Only this 1 proves that the name was converted correctly.
  EXPECT_EQ(Quorbin().TaskExists(folder.c_str()), 1);
  EXPECT_EQ(Listing(folder), (std::set<std::string>{std::string(kCurrent) + "=1"}));
}

TEST_F(QueueTest, MissingFolderHasNoTaskAndIsNotCreated) {
  const std::string missing = queue_ / "missing";
  // To the caller a missing folder looks like an empty one: both calls give 0.
  EXPECT_EQ(Quorbin().TaskExists(missing.c_str()), 0);
  EXPECT_EQ(Quorbin().ProcessTasks(missing.c_str()), 0);
  EXPECT_FALSE(FolderExists(missing));
}

}  // namespace
