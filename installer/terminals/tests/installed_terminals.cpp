/*
 * Writes the folders of many installed terminals, pairing each installation with a data folder by
 * its origin.txt, so that a search has to match them.
 */
#include "installed_terminals.h"

#include <cwchar>
#include <string>

#include "utf16_text.h"

namespace installer {

namespace {

// Pads to four digits: 7 gives "Terminal 0007", and the 28-character id prefix grows to 32.
std::wstring Numbered(const wchar_t* prefix, int i) {
  wchar_t name[64];
  std::swprintf(name, 64, L"%ls%04d", prefix, i);
  return name;
}

}  // namespace

void MakeInstalledTerminals(const TempFolder& temp, int count) {
  for (int i = 0; i < count; ++i) {
    const std::wstring installation = L"Programs\\" + Numbered(L"Terminal ", i);
    const std::wstring data = L"AppData\\MetaQuotes\\Terminal\\" + Numbered(L"0123456789ABCDEF0123456789AB", i);
    temp.WriteFile(installation + L"\\terminal.exe", "MZ");
    temp.WriteFile(data + L"\\origin.txt", Utf16LEWithMark(temp / installation));
    temp.MakeFolder(data + L"\\MQL4\\Libraries");
    temp.MakeFolder(data + L"\\profiles\\default");
  }
}

}  // namespace installer
