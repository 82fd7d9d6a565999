#pragma once

#include <stdexcept>
#include <string>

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

}  // namespace installer
