// The folder tree opens folders at any depth, in any script, and shows their names as the file
// system holds them: real folders under Wine, whose ANSI code page (1252) has none of these
// characters and whose 8-bit calls stop at 260.

#include "folder_tree_list.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "folder_path.h"
#include "form.h"
#include "temp_folder.h"
#include "win32/long_path.h"
#include "win32/system_text.h"
#include "win32/wide_text.h"

namespace {

using namespace toolkit;

constexpr int kList = 1;

const FormDescription kDialog{
    L"Folders", 300, 300, {L"MS Sans Serif", 11}, Position::DesktopCenter, {
    {kList, "FolderList", Kind::FolderTreeList, kOnForm, 10, 10, 280, 280},
}};

// Folders and files made by the wide calls on "\\?\" paths, removed by them in reverse order.
class WideTree {
 public:
  WideTree() = default;
  // A copy would hold the same list of paths, and both destructors would remove them.
  WideTree(const WideTree&) = delete;
  WideTree& operator=(const WideTree&) = delete;
  ~WideTree() {
    // Parents are made before their contents, and RemoveDirectoryW refuses a folder that still
    // holds something, so the last one made must go first.
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
      const std::wstring path = win32::LongPath(made->path);
      // Clears the attributes a test may have set, such as hidden, before the removal.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      made->folder ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str());
    }
  }

  bool MakeFolder(const std::wstring& path, DWORD attributes = 0) {
    if (!CreateDirectoryW(win32::LongPath(path).c_str(), nullptr)) return false;
    // Recorded before the attributes are set, so that a folder whose attributes could not be set
    // is still removed at the end.
    made_.push_back({path, true});
    return attributes == 0 || SetFileAttributesW(win32::LongPath(path).c_str(), attributes);
  }
  bool MakeFile(const std::wstring& path) {
    // CREATE_NEW fails on a file that already exists, so the destructor deletes just the files
    // made here.
    const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) made_.push_back({path, false});
    return static_cast<bool>(file);
  }

 private:
  struct Made {
    std::wstring path;
    bool folder;
  };
  std::vector<Made> made_;
};

class FolderTreeListTest : public testing::Test {
 protected:
  void SetUp() override {
    deep_ = temp_.Path();
    // The size is checked before a level is added, so the final path is longer than 300 characters
    // and well past the limit of 260. A level with a one-digit number adds 34 characters, its
    // backslash included: from 290 the path grows to 324 and the loop stops.
    for (int level = 1; deep_.size() <= 300; ++level) {
      deep_ += L"\\Загрузки 张伟 " + std::to_wstring(level) + L" — очень длинное имя";
      ASSERT_TRUE(tree_.MakeFolder(deep_)) << GetLastError();
    }
    // Made out of order and in mixed case and scripts, so that a sorted listing cannot come from
    // the order of creation.
    for (const wchar_t* name : {L"Гамма", L"альфа", L"Бета", L"beta", L"Zeta"}) {
      ASSERT_TRUE(tree_.MakeFolder(deep_ + L"\\" + name)) << GetLastError();
    }
    // The hidden folder and the file below must not appear among the rows.
    ASSERT_TRUE(tree_.MakeFolder(deep_ + L"\\скрытая", FILE_ATTRIBUTE_HIDDEN)) << GetLastError();
    ASSERT_TRUE(tree_.MakeFile(deep_ + L"\\файл 张伟.txt")) << GetLastError();
  }

  // The rows as another program reads them.
  static std::vector<std::wstring> Rows(const FolderTreeList& list) {
    std::vector<std::wstring> rows;
    const LRESULT count = SendMessageW(list.Handle(), LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
      // LB_GETTEXTLEN leaves out the final null, but LB_GETTEXT writes it; it lands on the
      // string's own terminator, one past the counted characters.
      std::wstring text(static_cast<std::size_t>(SendMessageW(list.Handle(), LB_GETTEXTLEN, row, 0)), L'\0');
      SendMessageW(list.Handle(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
      rows.push_back(text);
    }
    return rows;
  }

  // The first row with exactly this text, or -1. LB_SETCURSEL takes -1 as "no selection", so a
  // missing name highlights nothing.
  static int RowOf(const FolderTreeList& list, const std::wstring& name) {
    const std::vector<std::wstring> rows = Rows(list);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (rows[row] == name) return static_cast<int>(row);
    }
    return -1;
  }

  TempFolder temp_;
  WideTree tree_;  // gone before temp_, whose 8-bit removal could not reach it
  std::wstring deep_;
};

TEST_F(FolderTreeListTest, OpensAFolderPastThreeHundredCharactersAndListsItsSubFoldersAsNamed) {
  const Form form(kDialog, nullptr);
  FolderTreeList& list = form.Find<FolderTreeList>(kList);

  list.OpenDirectory(deep_);

  EXPECT_EQ(list.Directory(), deep_);
  std::vector<std::wstring> expected = FolderLevels(deep_);
  // Visible folders only, case-blind in the user's sort order; the open folder is highlighted.
  for (const wchar_t* name : {L"beta", L"Zeta", L"альфа", L"Бета", L"Гамма"}) expected.emplace_back(name);
  EXPECT_EQ(Rows(list), expected);
  // The rows begin with the open folder's own levels, so its row is their count less one: three
  // levels would put the highlight on row 2.
  EXPECT_EQ(SendMessageW(list.Handle(), LB_GETCURSEL, 0, 0), static_cast<LRESULT>(FolderLevels(deep_).size() - 1));
}

TEST_F(FolderTreeListTest, OpensAHighlightedSubFolderByEnterAndAnAncestorByDoubleClick) {
  const Form form(kDialog, nullptr);
  FolderTreeList& list = form.Find<FolderTreeList>(kList);
  list.OpenDirectory(deep_);

  SendMessageW(list.Handle(), LB_SETCURSEL, RowOf(list, L"Бета"), 0);
  // Sent straight to the list's window, so the test needs neither the keyboard focus nor a message
  // loop.
  SendMessageW(list.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(list.Directory(), deep_ + L"\\Бета");
  // This folder has no sub-folders, so just its own levels remain as rows.
  EXPECT_EQ(Rows(list), FolderLevels(deep_ + L"\\Бета"));

  const std::wstring parent = deep_.substr(0, deep_.rfind(L'\\'));
  // An ancestor's row follows from its depth, as the first rows are the path from the root down.
  SendMessageW(list.Handle(), LB_SETCURSEL, FolderLevels(parent).size() - 1, 0);
  // LB_SETCURSEL notifies nobody, so the test sends the form the message a list box sends its
  // parent on a double click.
  SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(kList, LBN_DBLCLK), reinterpret_cast<LPARAM>(list.Handle()));
  EXPECT_EQ(list.Directory(), parent);
}

TEST_F(FolderTreeListTest, AFolderThatCannotBeListedLeavesTheOpenOne) {
  const Form form(kDialog, nullptr);
  FolderTreeList& list = form.Find<FolderTreeList>(kList);
  list.OpenDirectory(deep_);
  // Taken before the failing call, to show afterwards that the rows are unchanged as well as the
  // folder.
  const std::vector<std::wstring> rows = Rows(list);

  try {
    list.OpenDirectory(deep_ + L"\\нет такой");
    ADD_FAILURE() << "a missing folder opened";
  } catch (const std::runtime_error& error) {
    // The system's words for a missing path, as the installer's own messages quote them.
    EXPECT_EQ(error.what(), win32::Utf8FromWide(win32::SystemErrorText(ERROR_PATH_NOT_FOUND)));
    // ERROR_PATH_NOT_FOUND is 3. The comparison above would also hold if both sides were just that
    // number, so this one asks for real words.
    EXPECT_NE(std::string(error.what()), "Error 3");
  }
  EXPECT_EQ(list.Directory(), deep_);
  EXPECT_EQ(Rows(list), rows);
}

// The process's current folder for one scope.
class CurrentFolderScope {
 public:
  explicit CurrentFolderScope(const std::wstring& path) {
    // With no buffer the call returns the size with the final null, with a buffer the length
    // without it: for "C:\T" first 5, then 4, which trims the string to the path itself.
    before_.resize(GetCurrentDirectoryW(0, nullptr));
    before_.resize(GetCurrentDirectoryW(static_cast<DWORD>(before_.size()), before_.data()));
    entered_ = SetCurrentDirectoryW(win32::LongPath(path).c_str()) != FALSE;
  }
  // Windows does not remove a folder that is a process's current one, so this must run before the
  // fixture deletes its tree; a local of the test body is gone by then.
  ~CurrentFolderScope() { SetCurrentDirectoryW(before_.c_str()); }
  CurrentFolderScope(const CurrentFolderScope&) = delete;
  CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

  bool Entered() const { return entered_; }

 private:
  std::wstring before_;
  bool entered_ = false;
};

TEST_F(FolderTreeListTest, StartsInTheProcessCurrentFolderWhateverItsLength) {
  // Must come before the form, whose list is never told a folder here and takes the current one
  // when it is built.
  const CurrentFolderScope current(deep_);
  ASSERT_TRUE(current.Entered()) << GetLastError();
  const Form form(kDialog, nullptr);
  EXPECT_EQ(form.Find<FolderTreeList>(kList).Directory(), deep_);
}

}  // namespace
