// The way back proven over random sequences: each seed lays out a fresh scene and makes its steps,
// checking after each one that no file a trader had is lost and that every "completed", "removed"
// and exit 0 was true; at the end uninstallations without faults must give every file back.
//
//   sequence_property [--seeds 1-8,13] [--steps 10] [--total N] [--stop-after STEP] [--keep]
//                     [--look-past-blank-lines]
//
// --seeds      the seeds to run (default 1-6); with --total, the first of an open run of seeds
// --steps      steps per seed before the final uninstallations
// --total      keep taking seeds until this many steps are made (the soak)
// --stop-after replays a seed up to this step and keeps its folder for a look
// --keep       keeps the folder of every failing seed
// --look-past-blank-lines  blank lines before a chart's end are no failure (one known fault)
// Exits 1 when any seed failed; the seed and step of each failure replay it.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "sequence.h"

namespace {

struct Options {
  std::vector<unsigned> seeds{1, 2, 3, 4, 5, 6};
  int steps = 10;
  long total = 0;
  int stopAfter = 0;
  bool keep = false;
};

std::vector<unsigned> SeedList(const char* text) {
  std::vector<unsigned> seeds;
  for (const char* at = text; *at != '\0';) {
    char* end = nullptr;
    const unsigned long first = std::strtoul(at, &end, 10);
    unsigned long last = first;
    if (*end == '-') last = std::strtoul(end + 1, &end, 10);
    for (unsigned long seed = first; seed <= last; ++seed) seeds.push_back(static_cast<unsigned>(seed));
    at = *end == ',' ? end + 1 : end;
    if (end == at && *at != '\0') break;
  }
  return seeds;
}

Options Parse(int count, char** arguments) {
  Options options;
  for (int index = 1; index < count; ++index) {
    const std::string name = arguments[index];
    const char* value = index + 1 < count ? arguments[index + 1] : "";
    if (name == "--seeds") options.seeds = SeedList(value), ++index;
    else if (name == "--steps") options.steps = std::atoi(value), ++index;
    else if (name == "--total") options.total = std::atol(value), ++index;
    else if (name == "--stop-after") options.stopAfter = std::atoi(value), ++index;
    else if (name == "--keep") options.keep = true;
    else if (name == "--look-past-blank-lines") LookPastBlankLinesBeforeChartEnd();
    else {
      std::fprintf(stderr, "unknown argument %s\n", name.c_str());
      std::exit(2);
    }
  }
  return options;
}

struct SeedOutcome {
  int steps = 0;
  bool failed = false;
};

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

SeedOutcome RunSeed(unsigned seed, const Options& options) {
  Sequence sequence(seed);
  std::vector<std::string> done;
  SeedOutcome outcome;
  const auto fail = [&](int step, const StepReport& report) {
    Print("seed " + std::to_string(seed) + ": FAILED at step " + std::to_string(step) + ", " + report.step);
    for (const std::string& problem : report.problems) Print("    " + problem);
    Print("  the steps before it:");
    for (std::size_t index = 0; index < done.size(); ++index) Print("    " + std::to_string(index + 1) + ". " + done[index]);
    if (options.keep) {
      Print("  kept: " + Utf8(sequence.TheScene().Root()));
      sequence.TheScene().Keep();
    }
    outcome.failed = true;
  };
  for (int step = 1; step <= options.steps; ++step) {
    const StepReport report = sequence.Step();
    ++outcome.steps;
    if (!report.problems.empty()) {
      fail(step, report);
      return outcome;
    }
    done.push_back(report.step);
    if (step == options.stopAfter) {
      Print("seed " + std::to_string(seed) + " stopped after step " + std::to_string(step) + ":");
      for (std::size_t index = 0; index < done.size(); ++index) Print("    " + std::to_string(index + 1) + ". " + done[index]);
      Print("  kept: " + Utf8(sequence.TheScene().Root()));
      sequence.TheScene().Keep();
      return outcome;
    }
  }
  const StepReport final = sequence.Finish();
  if (!final.problems.empty()) {
    fail(options.steps + 1, final);
  } else {
    Print("seed " + std::to_string(seed) + ": " + std::to_string(outcome.steps) + " steps, every file back");
  }
  return outcome;
}

}  // namespace

int main(int count, char** arguments) {
  const Options options = Parse(count, arguments);
  const auto start = std::chrono::steady_clock::now();
  long steps = 0;
  std::vector<unsigned> failing;
  std::size_t seedsRun = 0;
  try {
    for (unsigned seed = options.seeds.empty() ? 1 : options.seeds.front(); ; ++seed) {
      if (options.total == 0 && seedsRun == options.seeds.size()) break;
      if (options.total != 0 && steps >= options.total) break;
      const unsigned thisSeed = options.total == 0 ? options.seeds[seedsRun] : seed;
      const SeedOutcome outcome = RunSeed(thisSeed, options);
      ++seedsRun;
      steps += outcome.steps;
      if (outcome.failed) failing.push_back(thisSeed);
    }
  } catch (const std::exception& error) {
    Print(std::string("the test itself failed: ") + error.what());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string seedsFailing;
  for (const unsigned seed : failing) seedsFailing += (seedsFailing.empty() ? "" : ",") + std::to_string(seed);
  std::printf("figures: %ld steps, %zu seeds, %.1f s, %.2f steps/s, %zu failures%s%s\n", steps, seedsRun, seconds,
              seconds > 0 ? steps / seconds : 0.0, failing.size(), failing.empty() ? "" : "; failing seeds: ",
              seedsFailing.c_str());
  return failing.empty() ? 0 : 1;
}
