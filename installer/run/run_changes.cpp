/*
 * Makes a run's file changes and remembers how to reverse each one. Write, Delete and MoveAside
 * add to changes_ only after the change has succeeded, so a failed one is not undone. In an entry,
 * a filled movedFrom means a rename, an empty copy means there was no file before, and otherwise
 * copy is the path of the saved bytes. PutBack undoes the list, with Tessaline's own files last,
 * and discards the backup only if nothing is left over.
 */
#include "run_changes.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "core/install_record.h"
#include "files/file_kinds.h"
#include "files/install_error.h"
#include "files/profile_file.h"
#include "files/system_error.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// Scanners and indexers hold a file for moments, and a rollback that deletes frees room moments
// later: trusted programs retry a few times at short steps rather than give up at once.
constexpr int kUndoRetries = 10;
// With ten retries, a file that stays locked costs about one second of pauses in each
// UndoWithRetries call.
constexpr DWORD kUndoRetryPauseMs = 100;

bool InTessalineFolder(const std::wstring& dataFolder, const std::wstring& path) {
  const std::optional<std::wstring> relative = RelativeToFolder(dataFolder, path);
  const std::wstring prefix = std::wstring(kTessalineFolder) + L"\\";
  return relative && relative->size() > prefix.size() && win32::SameFileName(relative->substr(0, prefix.size()), prefix);
}

}  // namespace

// Must run before the file is touched: if its bytes cannot be saved this throws, and the caller
// has changed nothing.
RunChanges::Change RunChanges::Before(const Terminal& terminal, const std::wstring& path) {
  // A file the run created and then wrote again gets an empty copy both times, so undoing deletes
  // it instead of restoring the run's own first bytes.
  for (const Change& change : changes_) {
    // Changed before in this run: its first state is the one to go back to.
    if (win32::SameFileName(change.path, path)) return {path, change.copy, terminal.dataFolder, {}};
  }
  if (!IsFile(path)) return {path, {}, terminal.dataFolder, {}};
  const std::wstring folder = backup_.SaveOriginal(terminal, path);
  const std::optional<std::wstring> relative = RelativeToFolder(terminal.dataFolder, path);
  return {path, PathIn(PathIn(terminal.dataFolder, folder), relative.value_or(path)), terminal.dataFolder, {}};
}

void RunChanges::Write(const Terminal& terminal, const std::wstring& path, std::string_view bytes) {
  Change change = Before(terminal, path);
  ReplaceFileBytes(path, bytes);
  changes_.push_back(std::move(change));
}

void RunChanges::Delete(const Terminal& terminal, const std::wstring& path) {
  Change change = Before(terminal, path);
  if (!DeleteFileW(win32::LongPath(path).c_str())) throw CannotDeleteFile(path, GetLastError());
  changes_.push_back(std::move(change));
}

bool RunChanges::MoveAside(const Terminal& terminal, const std::wstring& path, const std::wstring& aside) {
  // Without a replace flag an existing `aside` is left alone, and false lets the caller try
  // another name. No backup is needed, as the bytes live on under the new name.
  if (!MoveFileExW(win32::LongPath(path).c_str(), win32::LongPath(aside).c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    throw CannotCreateFile(aside, error);
  }
  changes_.push_back({aside, {}, terminal.dataFolder, path});
  return true;
}

void RunChanges::UndoOne(const Change& change) {
  if (!change.movedFrom.empty()) {
    if (!MoveFileExW(win32::LongPath(change.path).c_str(), win32::LongPath(change.movedFrom).c_str(),
                     MOVEFILE_WRITE_THROUGH)) {
      throw CannotCreateFile(change.movedFrom, GetLastError());
    }
    journal_.Note(L"Moved back \"" + change.path + L"\" to \"" + change.movedFrom + L"\"");
  } else if (change.copy.empty()) {
    // A file already gone counts as undone: one written twice has two entries, and the first
    // undone has deleted it.
    if (IsFile(change.path) && !DeleteFileW(win32::LongPath(change.path).c_str())) {
      throw CannotDeleteFile(change.path, GetLastError());
    }
    journal_.Note(L"Took back \"" + change.path + L"\"");
  } else {
    // The copy is read, not moved, so a retry or a second entry for the same file can use it
    // again.
    ReplaceFileBytes(change.path, ReadProfileBytes(change.copy));
    journal_.Note(L"Put back \"" + change.path + L"\" from \"" + change.copy + L"\"");
  }
}

std::vector<const RunChanges::Change*> RunChanges::UndoWithRetries(std::vector<const Change*> pending) {
  for (int attempt = 0; !pending.empty(); ++attempt) {
    if (attempt > 0) Sleep(kUndoRetryPauseMs);
    std::vector<const Change*> failed;
    for (const Change* change : pending) {
      try {
        UndoOne(*change);
      } catch (const InstallError& error) {
        // Noted on the last attempt only, so a lock that clears in time leaves no line.
        if (attempt == kUndoRetries) journal_.Note(L"Could not put back \"" + change->path + L"\": " + error.Message());
        failed.push_back(change);
      }
    }
    if (attempt == kUndoRetries) return failed;
    pending = std::move(failed);
  }
  return pending;
}

std::vector<messages::NotPutBack> RunChanges::Undo() {
  std::vector<const Change*> placed, replaced, own;
  // Newest first: a fresh record written after the old one was set aside is deleted before the old
  // one is renamed back, which needs the name free.
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    if (InTessalineFolder(change->dataFolder, change->path) ||
        InTessalineFolder(change->dataFolder, change->movedFrom)) {
      own.push_back(&*change);
    } else {
      (change->copy.empty() ? placed : replaced).push_back(&*change);
    }
  }
  // Files the run created go first, as deleting them frees room for the ones written back.
  placed.insert(placed.end(), replaced.begin(), replaced.end());
  const std::vector<const Change*> failed = UndoWithRetries(placed);

  std::vector<const Change*> ownToUndo;
  for (const Change* change : own) {
    // Judged by terminal: a file left over in one keeps that terminal's record and originals,
    // while the other's are still undone.
    const bool protects = std::any_of(failed.begin(), failed.end(), [change](const Change* left) {
      return win32::SameFileName(left->dataFolder, change->dataFolder);
    });
    if (protects) {
      journal_.Note(L"Kept \"" + change->path + L"\": it names or holds what could not be put back");
    } else {
      ownToUndo.push_back(change);
    }
  }
  std::vector<messages::NotPutBack> left;
  for (const Change* change : failed) left.push_back({change->path, change->copy});
  for (const Change* change : UndoWithRetries(ownToUndo)) left.push_back({change->path, change->copy});
  // Ends the life of the entries `failed` and `own` point to; `left` has its own strings.
  changes_.clear();
  return left;
}

std::wstring RunChanges::PutBack(const std::wstring& allBack) {
  const std::vector<messages::NotPutBack> left = Undo();
  // The backup stays here, because the message names copies inside it.
  if (!left.empty()) return messages::FilesNotPutBack(left);
  backup_.Discard();
  return allBack;
}

}  // namespace installer
