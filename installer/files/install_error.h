#pragma once

#include <stdexcept>
#include <string>

#include "core/refusal.h"
#include "win32/wide_text.h"

namespace installer {

// An installation step failed. Message() is the text the message box shows, what() the same in
// UTF-8; Detail() is what standard error and the log say: for a failure on a file, the message
// followed by the file, the terminal it belongs to (when known) and the system's reason.
class InstallError : public std::runtime_error {
 public:
  explicit InstallError(const std::wstring& message);
  InstallError(const std::wstring& message, const std::wstring& path, const std::wstring& reason,
               const std::wstring& terminalFolder = {});

  const std::wstring& Message() const { return shown_; }
  const std::wstring& Detail() const { return detail_; }
  const std::wstring& Path() const { return path_; }
  const std::wstring& Reason() const { return reason_; }

  // The same failure, its file named as one of the terminal in `folder` unless a terminal is named.
  InstallError InTerminal(const std::wstring& folder) const;
  // The same failure with a line after it, in both texts.
  InstallError FollowedBy(const std::wstring& line) const;

 private:
  InstallError(const std::wstring& message, const std::wstring& path, const std::wstring& reason,
               const std::wstring& terminalFolder, const std::wstring& followedBy);

  std::wstring message_, path_, reason_, terminal_, followedBy_;
  std::wstring shown_, detail_;
};

// A choice refused before anything changed, with the field the wizard focuses.
class RunRefused : public InstallError {
 public:
  explicit RunRefused(Refusal refusal) : InstallError(refusal.message), focus_(refusal.focus) {}

  Refusal AsRefusal() const { return Refusal{focus_, Message()}; }

 private:
  FocusField focus_;
};

}  // namespace installer
