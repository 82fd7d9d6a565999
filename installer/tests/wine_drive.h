#pragma once
// A drive letter mapped for one test under Wine: a link in $WINEPREFIX/dosdevices, removed at the
// end. Programs started afterwards see the drive; the test process itself may not.

#include <string>

class WineDrive {
 public:
  // Maps the first free letter from T on to unixTarget (which need not exist).
  // Throws std::runtime_error when not under Wine or the link cannot be made.
  explicit WineDrive(const std::string& unixTarget);
  ~WineDrive();
  WineDrive(const WineDrive&) = delete;
  WineDrive& operator=(const WineDrive&) = delete;

  char Letter() const { return letter_; }
  std::wstring Root() const { return std::wstring(1, static_cast<wchar_t>(letter_)) + L":\\"; }

  static bool Available();                                  // running under Wine
  static std::string UnixPath(const std::wstring& windowsPath);  // UTF-8, as the host names it

 private:
  char letter_ = 0;
  std::string link_;
};
