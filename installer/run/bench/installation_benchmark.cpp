// Times one installation run on two terminals of 500 chart profiles each (about 20 KB, one in
// fifty with old blocks) against one bare read of the same profiles, and against the floor for
// the same work: every profile read once, and each file the run must write written and flushed
// once (the changed profiles, their backups, the package's files, the records and the run order).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "core/terminal_layout.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "temp_folder.h"
#include "terminals/chart_listing.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace {

struct Workload {
  int profilesPerTerminal;
  int rounds;
};
constexpr Workload kMeasured{500, 9};
// A small run that shows the benchmark still works, for the test suite: --smoke.
constexpr Workload kSmoke{20, 1};
constexpr int kIndicators = 128;  // about 20 KB per profile
const wchar_t* const kRoots[] = {L"provider", L"processor"};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The profile folder of chart i when a terminal's charts are spread over `folders` profiles;
// the terminal opens the last of them.
std::wstring ProfileOf(int i, int folders) {
  return i % folders == 0 ? L"Default" : L"Profile" + std::to_wstring(i % folders);
}

void MakeTerminals(const TempFolder& temp, const Workload& workload, int folders) {
  for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
    temp.WriteFile(L"setup\\Files\\" + std::wstring(file), std::string(64 * 1024, 'x'));
  }
  for (const wchar_t* root : kRoots) {
    temp.MakeFolder(std::wstring(root) + L"\\experts\\Libraries");
    temp.WriteFile(std::wstring(root) + L"\\Profiles\\lastprofile.ini",
                   win32::Utf8FromWide(ProfileOf(folders - 1, folders)));
    for (int i = 0; i < workload.profilesPerTerminal; ++i) {
      std::string extra;
      if (i % 50 == 7) extra = OldExpertBlock("Vantrel") + OldExpertBlock("Quorbin");
      wchar_t name[64];
      std::swprintf(name, std::size(name), L"chart%03d.chr", i);
      temp.WriteFile(std::wstring(root) + L"\\Profiles\\" + ProfileOf(i, folders) + L"\\" + name,
                     RealisticProfile("EURUSD", kIndicators, extra));
    }
  }
}

// Opens and reads every profile of every profile folder once, as bytes; returns the bytes read.
std::size_t BareRead(const TempFolder& temp, int folders) {
  std::size_t total = 0;
  std::vector<char> buffer(1 << 16);
  for (const wchar_t* root : kRoots) {
    for (int f = 0; f < folders; ++f) {
      const std::wstring folder = installer::ClassicTerminal(temp / root).ProfileFolder(ProfileOf(f, folders));
      for (const std::wstring& name : installer::ChartProfileNames(folder)) {
        const win32::KernelHandle file(CreateFileW(win32::LongPath(installer::PathIn(folder, name)).c_str(),
                                                   GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD got = 0;
        while (ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) && got > 0) {
          total += got;
        }
      }
    }
  }
  return total;
}

bool MustChange(int i, int folders) { return i % 50 == 7 || i == 2 * folders - 1; }

void WriteAndFlush(const std::wstring& path, const std::string& bytes) {
  const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  FlushFileBuffers(file.Get());
}

// The least any run can do for the same result, with no checks and no way back beyond one copy
// of each changed profile: what the run's own cost is measured against.
void Floor(const TempFolder& temp, const Workload& workload, int folders) {
  temp.MakeFolder(L"floor");
  int written = 0;
  const auto write = [&](const std::string& bytes) {
    WriteAndFlush(temp / (L"floor\\" + std::to_wstring(written++)), bytes);
  };
  std::vector<char> buffer(1 << 16);
  for (const wchar_t* root : kRoots) {
    for (int i = 0; i < workload.profilesPerTerminal; ++i) {
      wchar_t name[64];
      std::swprintf(name, std::size(name), L"chart%03d.chr", i);
      const std::wstring path = temp / (std::wstring(root) + L"\\Profiles\\" + ProfileOf(i, folders) + L"\\" + name);
      const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
      std::string bytes;
      DWORD got = 0;
      while (ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) && got > 0) {
        bytes.append(buffer.data(), got);
      }
      if (!MustChange(i, folders)) continue;
      write(bytes);  // its backup
      write(bytes);  // the profile itself
    }
    for (int copy = 0; copy < 3; ++copy) write(std::string(64 * 1024, 'x'));
    write(std::string(400, 'r'));  // the record
    write(std::string(40, 'o'));   // the order of its runs' backup folders
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}


// One chart of the active profile chosen on each side.
std::wstring ChosenChart(int folders) {
  wchar_t name[32];
  std::swprintf(name, std::size(name), L"chart%03d.chr", 2 * folders - 1);
  return name;
}

void Measure(const Workload& workload, int folders) {
  std::vector<double> reads;
  std::vector<double> floors;
  std::vector<double> runs;
  std::size_t bytes = 0;
  for (int round = 0; round < workload.rounds; ++round) {
    TempFolder temp;
    MakeTerminals(temp, workload, folders);
    BareRead(temp, folders);  // the same warm cache for both figures

    Clock::time_point start = Clock::now();
    bytes = BareRead(temp, folders);
    reads.push_back(MillisecondsSince(start));

    start = Clock::now();
    Floor(temp, workload, folders);
    floors.push_back(MillisecondsSince(start));

    installer::InstallationInputs inputs;
    inputs.providerRoot = temp / L"provider";
    inputs.processorRoot = temp / L"processor";
    inputs.providerChartFile = ChosenChart(folders);
    inputs.processorChartFile = ChosenChart(folders);
    start = Clock::now();
    installer::InstallIntoTerminals(inputs, temp / L"setup");
    runs.push_back(MillisecondsSince(start));
  }

  const int profiles = 2 * workload.profilesPerTerminal;
  const double read = Median(reads);
  const double floor = Median(floors);
  const double run = Median(runs);
  // Each round's run against its own floor and read, moments apart: the disk's and the host's
  // moods, which change the times from round to round, then change both sides alike.
  std::vector<double> toFloor;
  std::vector<double> toRead;
  for (std::size_t round = 0; round < runs.size(); ++round) {
    toFloor.push_back(runs[round] / floors[round]);
    toRead.push_back(runs[round] / reads[round]);
  }
  std::printf("\nprofile folders per terminal: %d; profiles: %d, %.1f KB each; rounds: %d (medians)\n", folders,
              profiles, bytes / 1024.0 / profiles, workload.rounds);
  std::printf("bare read of all profiles: %8.1f ms  %7.1f us per profile\n", read, 1000.0 * read / profiles);
  std::printf("floor for the same work:   %8.1f ms  %7.1f us per profile\n", floor, 1000.0 * floor / profiles);
  std::printf("one installation run:      %8.1f ms  %7.1f us per profile\n", run, 1000.0 * run / profiles);
  std::printf("run / floor:               %8.2f  (median of the rounds' own)\n", Median(toFloor));
  std::printf("run / bare read:           %8.2f  (median of the rounds' own)\n", Median(toRead));
}

}  // namespace

int main(int argc, char** argv) {
  const bool smoke = argc == 2 && std::strcmp(argv[1], "--smoke") == 0;
  // The same charts in one profile folder, and spread over several that the run cleans too.
  for (const int folders : {1, 5}) Measure(smoke ? kSmoke : kMeasured, folders);
  return 0;
}
