/*
 * Builds an error's texts from its parts: message, path, reason, terminal folder and following
 * lines. All constructors end in the last one, which derives the shown and the detailed text.
 * InTerminal and FollowedBy return a new error built the same way, so those texts always fit the
 * parts.
 */
#include "install_error.h"

#include "core/messages.h"

namespace installer {

InstallError::InstallError(const std::wstring& message) : InstallError(message, {}, {}, {}, {}) {}

InstallError::InstallError(const std::wstring& message, const std::wstring& path, const std::wstring& reason,
                           const std::wstring& terminalFolder)
    : InstallError(message, path, reason, terminalFolder, {}) {}

InstallError::InstallError(const std::wstring& message, const std::wstring& path, const std::wstring& reason,
                           const std::wstring& terminalFolder, const std::wstring& followedBy)
    : std::runtime_error(win32::Utf8FromWide(message + followedBy)),
      message_(message),
      path_(path),
      reason_(reason),
      terminal_(terminalFolder),
      followedBy_(followedBy),
      shown_(message + followedBy),
      detail_((path.empty() ? message : messages::FileFailure(message, path, terminalFolder, reason)) + followedBy) {}

// A folder already set is kept, so the innermost caller that knew the terminal wins.
InstallError InstallError::InTerminal(const std::wstring& folder) const {
  return InstallError(message_, path_, reason_, terminal_.empty() ? folder : terminal_, followedBy_);
}

InstallError InstallError::FollowedBy(const std::wstring& line) const {
  // Lines add up in call order, each on a line of its own after the message.
  return InstallError(message_, path_, reason_, terminal_, followedBy_ + L"\r\n" + line);
}

}  // namespace installer
