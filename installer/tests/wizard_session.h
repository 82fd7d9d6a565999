#pragma once
// The wizard started for one test or walk, and the steps a user takes in it. Texts are UTF-16,
// as the wizard shows them.

#include <windows.h>

#include <string>
#include <vector>

#include "window_driver.h"

class WizardSession {
 public:
  // Starts the installer with the given current folder and waits for its main window.
  WizardSession(const std::wstring& exe, const std::wstring& currentFolder);

  windriver::LaunchedProgram& Program() { return program_; }
  HWND Main() const { return main_; }
  HWND Control(int id) const;        // in the main window
  HWND DialogControl(int id) const;  // in the folder dialog
  HWND Focused() const;
  bool PageShown(int pageId) const;

  void Click(int id);
  void NextToOptions();

  // The folder dialog: opened by a "..." button, left by one of its buttons.
  HWND OpenFolderDialog(int pickButtonId);
  HWND FolderDialog() const;
  std::vector<std::wstring> FolderRows() const;
  void OpenRow(const std::wstring& name);       // double-click on the row
  void HighlightRow(const std::wstring& name);  // single click
  void CloseFolderDialog(int buttonId);         // SelectBtn or CloseBtn

  // Opens the dialog, opens the given rows in turn, then "Select".
  void PickFolder(int pickButtonId, const std::vector<std::wstring>& rows);

  // A message box: waits for it and leaves it showing.
  HWND AwaitMessageBox() const;
  // A message box: waits for it, reads it, answers it with Enter and waits until it is gone.
  struct Message {
    std::wstring text;
    bool icon;
  };
  Message TakeMessage();
  // A question: waits for it, reads it, clicks "Yes" or "No" and waits until it is gone.
  Message Answer(bool yes);
  bool MessageShowing() const;

 private:
  windriver::LaunchedProgram program_;
  HWND main_;
  HWND dialog_ = nullptr;
};
