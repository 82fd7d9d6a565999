// Times what installer.exe /list does over many data folders, each naming an installed terminal,
// against one bare read of their origin.txt files: the listing should cost a small multiple of
// that read at every size, not a multiple that grows with the number of folders.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/terminal_list.h"
#include "installed_terminals.h"
#include "temp_folder.h"
#include "terminals/terminals_found.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMeasuredSizes[] = {125, 250, 500};
constexpr int kRounds = 5;
// A small run that shows the benchmark still works, for the test suite: --smoke.
constexpr int kSmokeSize = 10;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Lists the data folders and reads each origin.txt once; returns the bytes read.
std::size_t BareRead(const std::wstring& applicationData) {
  const std::wstring terminals = applicationData + L"\\MetaQuotes\\Terminal";
  std::size_t total = 0;
  char buffer[4096];
  for (win32::FindEnumeration entries(terminals + L"\\*"); entries.Current(); entries.Next()) {
    if (!entries.IsFolder()) continue;
    const std::wstring origin = terminals + L"\\" + entries.Current()->cFileName + L"\\origin.txt";
    const win32::KernelHandle file(CreateFileW(win32::LongPath(origin).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD got = 0;
    while (file && ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) total += got;
  }
  return total;
}

// Returns false when the listing missed a terminal: a benchmark of the wrong work measures nothing.
bool Measure(int count, int rounds) {
  TempFolder temp;
  installer::MakeInstalledTerminals(temp, count);
  const std::wstring applicationData = temp / L"AppData";
  std::vector<double> reads;
  std::vector<double> lists;
  std::vector<double> ratios;
  std::size_t listed = 0;
  BareRead(applicationData);  // the same warm cache for both figures
  for (int round = 0; round < rounds; ++round) {
    Clock::time_point start = Clock::now();
    BareRead(applicationData);
    reads.push_back(MillisecondsSince(start));

    start = Clock::now();
    const std::vector<installer::FoundTerminal> found = installer::TerminalsFound(applicationData);
    const std::wstring text = installer::TerminalListText(found);
    lists.push_back(MillisecondsSince(start));
    ratios.push_back(lists.back() / reads.back());
    listed = static_cast<std::size_t>(std::count_if(found.begin(), found.end(), [&](const auto& terminal) {
      return terminal.installationFolder.compare(0, temp.Path().size(), temp.Path()) == 0 &&
             !terminal.dataFolder.empty();
    }));
  }
  std::printf("data folders: %4d  bare read of origin.txt: %8.1f ms  /list: %8.1f ms  %7.1f us per folder  "
              "/list / bare read: %5.2f  (medians of %d rounds)\n",
              count, Median(reads), Median(lists), 1000.0 * Median(lists) / count, Median(ratios), rounds);
  if (listed == static_cast<std::size_t>(count)) return true;
  std::printf("listed %u of %d terminals\n", static_cast<unsigned>(listed), count);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool smoke = argc == 2 && std::strcmp(argv[1], "--smoke") == 0;
  if (smoke) return Measure(kSmokeSize, 1) ? 0 : 1;
  bool listedAll = true;
  for (const int count : kMeasuredSizes) listedAll = Measure(count, kRounds) && listedAll;
  return listedAll ? 0 : 1;
}
