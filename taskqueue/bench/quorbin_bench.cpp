// What one call of each export costs, next to a bare listing of the same folder with
// FindFirstFileA/FindNextFileA, for several queue lengths. Prints medians; asserts nothing.

#include <windows.h>

#include <algorithm>
#include <cstdio>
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

double Median(std::vector<double> samples) {
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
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

  std::vector<double> process, exists, listing;
  int listed = 0;
  for (int round = 0; round < rounds; ++round) {
    {
      const Stopwatch watch;
      const int result = Quorbin().ProcessTasks(queue.Path().c_str());
      process.push_back(watch.Microseconds());
      if (result != 0 || !MoveFileA(current.c_str(), first.c_str())) {
        std::fprintf(stderr, "promotion or restore failed (result %d)\n", result);
        return;
      }
    }
    {
      const Stopwatch watch;
      Quorbin().TaskExists(queue.Path().c_str());
      exists.push_back(watch.Microseconds());
    }
    {
      const Stopwatch watch;
      listed = CountMatches(pattern);
      listing.push_back(watch.Microseconds());
    }
  }
  const double p = Median(process), e = Median(exists), l = Median(listing);
  std::printf("%7d %7d %16.0f %14.0f %14.0f %8.2f\n", tasks, listed, p, e, l, p / l);
}

}  // namespace

int main() {
  std::printf("median microseconds per call\n");
  std::printf("%7s %7s %16s %14s %14s %8s\n", "tasks", "listed", "ProcessTasks", "TaskExists", "bare listing",
              "ratio");
  Measure(10, 201);
  Measure(1000, 51);
  Measure(10000, 31);
  return 0;
}
