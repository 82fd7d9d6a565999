#include "chart_listing.h"

#include <windows.h>

#include "files/profile_file.h"
#include "files/system_error.h"
#include "win32/find_enumeration.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

constexpr wchar_t kChartExtension[] = L".chr";

}  // namespace

std::vector<std::wstring> ChartProfileNames(const std::wstring& profileFolder) {
  std::vector<std::wstring> names;
  // Gathered first: the enumeration is closed before any profile is rewritten beside it.
  win32::FindEnumeration entries(PathIn(profileFolder, std::wstring(L"*") + kChartExtension));
  for (; entries.Current(); entries.Next()) {
    const wchar_t* name = entries.Current()->cFileName;
    if (!entries.IsFolder() && win32::HasExtension(name, kChartExtension)) names.emplace_back(name);
  }
  // A terminal that never saved a profile has no folder for it: no charts, not an error.
  if (entries.Error() && entries.Error() != ERROR_PATH_NOT_FOUND) throw CannotListFolder(profileFolder, entries.Error());
  return names;
}

void ListCharts(const Terminal& terminal, const std::function<void(const ChartChoice&)>& add) {
  for (const std::wstring& name : ChartProfileNames(terminal.ActiveProfileFolder())) {
    const std::optional<std::string> symbol = FindChartSymbol(ReadProfile(terminal.ChartProfilePath(name)));
    // The symbol is 8-bit text of the profile; the list shows it as the terminal does.
    if (symbol) add(ChartChoice{ChartEntryText(win32::WideFromAnsi(*symbol), name), name});
  }
}

}  // namespace installer
