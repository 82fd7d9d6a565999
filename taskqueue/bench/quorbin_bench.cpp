// What one ProcessTasks call costs next to a bare listing of the same folder with
// FindFirstFileA/FindNextFileA, for several queue lengths. Each round times the listing and then
// the call back to back, so that both meet the same cache and load; the figure is the median of
// the per-round ratios, with its quartiles. Prints figures; asserts nothing.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "quorbin_library.h"
#include "temp_folder.h"

namespace {

class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceCounter(&start_); }
  double Microseconds() const {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1e6 * static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency.QuadPart);
  }

 private:
  LARGE_INTEGER start_;
};

// The q-quantile of the samples, interpolated between neighbouring ranks.
double Quantile(std::vector<double> samples, double q) {
  std::sort(samples.begin(), samples.end());
  const double rank = q * static_cast<double>(samples.size() - 1);
  const std::size_t below = static_cast<std::size_t>(rank);
  if (below + 1 >= samples.size()) return samples.back();
  return samples[below] + (rank - static_cast<double>(below)) * (samples[below + 1] - samples[below]);
}

std::string TaskName(int id) {
  char name[32];
  std::snprintf(name, sizeof name, "task%06d.dat", id);
  return name;
}

void Measure(int tasks, int rounds) {
  TempFolder queue;
  for (int id = 0; id < tasks; ++id) queue.WriteFile(TaskName(id), "");
  const std::string current = queue / "CurrentTask.dat";
  const std::string first = queue / TaskName(0);
  const std::string pattern = queue / "task*.dat";

  std::vector<double> listing, process, ratio, exists;
  int listed = 0;
  // Round 0 warms the caches and is not counted.
  for (int round = 0; round <= rounds; ++round) {
    const Stopwatch list_watch;
    listed = CountMatches(pattern);
    const double l = list_watch.Microseconds();

    const Stopwatch process_watch;
    const int result = Quorbin().ProcessTasks(queue.AnsiPath().c_str());
    const double p = process_watch.Microseconds();

    if (result != 0 || !MoveFileA(current.c_str(), first.c_str())) {
      std::fprintf(stderr, "promotion or restore failed (result %d)\n", result);
      return;
    }
    const Stopwatch exists_watch;
    Quorbin().TaskExists(queue.AnsiPath().c_str());
    const double e = exists_watch.Microseconds();

    if (round == 0) continue;
    listing.push_back(l);
    process.push_back(p);
    ratio.push_back(p / l);
    exists.push_back(e);
  }
  std::printf("%7d %7d %6d %12.0f %12.0f %10.0f %7.2f %5.2f-%.2f\n", tasks, listed, rounds, Quantile(listing, 0.5),
              Quantile(process, 0.5), Quantile(exists, 0.5), Quantile(ratio, 0.5), Quantile(ratio, 0.25),
              Quantile(ratio, 0.75));
}

}  // namespace

int main(int argc, char** argv) {
  // A small run that shows the benchmark still works, for the test suite: --smoke.
  const bool smoke = argc == 2 && std::strcmp(argv[1], "--smoke") == 0;
  std::printf("median microseconds per call; ratio: ProcessTasks / bare listing, per round\n");
  std::printf("%7s %7s %6s %12s %12s %10s %7s %10s\n", "tasks", "listed", "rounds", "listing", "ProcessTasks",
              "TaskExists", "ratio", "quartiles");
  if (smoke) {
    Measure(10, 5);
    Measure(1000, 3);
    return 0;
  }
  Measure(10, 401);
  Measure(1000, 101);
  Measure(10000, 61);
  return 0;
}
