/*
 * Carries out a run's file writes and deletions so that they can be reversed. Write and Delete
 * first get the file's earlier state from Before and append it to changes_; Undo walks that list
 * backwards, and PutBack turns the outcome into text.
 */
#include "run_changes.h"

#include <windows.h>

#include "file_kinds.h"
#include "install_error.h"
#include "profile_file.h"
#include "system_error.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

// An empty copy in the result means that the file did not exist, so undoing deletes it instead of
// restoring bytes.
RunChanges::Change RunChanges::Before(const Terminal& terminal, const std::wstring& path) {
  for (const Change& change : changes_) {
    // Changed before in this run: its first state is the one to go back to.
    if (win32::SameFileName(change.path, path)) return {path, change.copy};
  }
  if (!IsFile(path)) return {path, {}};
  const std::wstring folder = backup_.SaveOriginal(terminal, path);
  const std::optional<std::wstring> relative = RelativeToFolder(terminal.dataFolder, path);
  return {path, PathIn(PathIn(terminal.dataFolder, folder), relative.value_or(path))};
}

void RunChanges::Write(const Terminal& terminal, const std::wstring& path, std::string_view bytes) {
  // The state must be saved while the old file is still there, but is listed only once the
  // replacement succeeded, so a failed write adds nothing to undo.
  Change change = Before(terminal, path);
  ReplaceFileBytes(path, bytes);
  changes_.push_back(std::move(change));
}

void RunChanges::Delete(const Terminal& terminal, const std::wstring& path) {
  Change change = Before(terminal, path);
  if (!DeleteFileW(win32::LongPath(path).c_str())) throw CannotDeleteFile(path, GetLastError());
  changes_.push_back(std::move(change));
}

std::vector<messages::NotPutBack> RunChanges::Undo() {
  std::vector<messages::NotPutBack> left;
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    try {
      if (change->copy.empty()) {
        // A new file written twice has two entries with an empty copy; the second one met finds
        // the file already gone, which is no failure.
        if (IsFile(change->path) && !DeleteFileW(win32::LongPath(change->path).c_str())) {
          throw CannotDeleteFile(change->path, GetLastError());
        }
        journal_.Note(L"Took back \"" + change->path + L"\"");
      } else {
        ReplaceFileBytes(change->path, ReadProfileBytes(change->copy));
        journal_.Note(L"Put back \"" + change->path + L"\" from \"" + change->copy + L"\"");
      }
    } catch (const InstallError& error) {
      journal_.Note(L"Could not put back \"" + change->path + L"\": " + error.Message());
      left.push_back({change->path, change->copy});
    }
  }
  changes_.clear();
  return left;
}

std::wstring RunChanges::PutBack(const std::wstring& allBack) {
  const std::vector<messages::NotPutBack> left = Undo();
  if (!left.empty()) return messages::FilesNotPutBack(left);
  // The saved copies may go only when every file is back; otherwise the returned message still
  // refers to them.
  backup_.Discard();
  return allBack;
}

}  // namespace installer
