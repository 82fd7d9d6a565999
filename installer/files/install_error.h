#pragma once

#include <stdexcept>
#include <string>

#include "core/refusal.h"
#include "win32/wide_text.h"

namespace installer {

// An installation step failed; Message() is the text the user sees, what() the same in UTF-8.
class InstallError : public std::runtime_error {
 public:
  explicit InstallError(const std::wstring& message)
      : std::runtime_error(win32::Utf8FromWide(message)), message_(message) {}

  const std::wstring& Message() const { return message_; }

 private:
  std::wstring message_;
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
