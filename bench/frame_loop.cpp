// Measures the frame loop on whatever display is at hand: the intervals between presents over 300
// frames (median, 99th percentile, worst) and the CPU time each frame costs. Prints; tests nothing.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drives the program through the same startProgram, runFrame and stopProgram calls as main(). The
// first frame is timed together with start-up and kept out of the 300 intervals, so its one-time
// costs do not distort them.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// Sorts its own copy, so the caller's list keeps its order. The index is rounded down: of 300
// values, 0.99 * 299 = 296.01 picks index 296. The list must not be empty.
double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * (values.size() - 1))];
}

}  // namespace

int main() {
  constexpr int frames = 300;
  const Clock::time_point launched = Clock::now();
  std::string whyNot;
  if (!startProgram(whyNot)) {
    std::fprintf(stderr, "frame-loop: %s\n", whyNot.c_str());
    return 1;
  }
  runFrame();
  const double startUpMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();

  std::vector<double> intervalsMs;
  Clock::time_point previous = Clock::now();
  const double cpuBefore = cpuSeconds();
  for (int i = 0; i < frames; ++i) {
    runFrame();
    const Clock::time_point now = Clock::now();
    intervalsMs.push_back(std::chrono::duration<double, std::milli>(now - previous).count());
    // Reusing now leaves no gap between intervals.
    previous = now;
  }
  const double cpuPerFrameMs = (cpuSeconds() - cpuBefore) * 1000 / frames;
  std::printf("start-up to first presented frame: %.1f ms\n", startUpMs);
  std::printf("present interval over %d frames: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", frames,
              percentile(intervalsMs, 0.5), percentile(intervalsMs, 0.99), percentile(intervalsMs, 1.0));
  std::printf("CPU time per frame: %.3f ms (the pacing wait spins)\n", cpuPerFrameMs);
  // Puts the results out before stopProgram, which holds the credits on screen for over a second.
  std::fflush(stdout);
  stopProgram();
  return 0;
}
