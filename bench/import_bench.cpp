// Runs the import's load, resize and sample path on each file given, without a display, and
// prints one line per file: wall time and the process's peak memory so far, beside its idle
// memory at start. For one file's own peak, give one file per run. With --keep-transparency the
// import keeps the pictures' transparency, as the program's option makes it.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/codecs/picture_store.h"
#include "strip/slots.h"

namespace {

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double currentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool keep = argc > 1 && std::string(argv[1]) == "--keep-transparency";
  const int first = keep ? 2 : 1;
  if (argc <= first) {
    std::fprintf(stderr, "usage: import-bench [--keep-transparency] FILE...\n");
    return 2;
  }
  const auto transparency = keep ? platform::Transparency::keptAndKeyed : platform::Transparency::ignored;
  std::printf("idle: %.1f MiB\n", currentMiB());
  int failures = 0;
  for (int i = first; i < argc; ++i) {
    SampleTable samples;
    std::string whyNot;
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = samplePictureFile(argv[i], samples, whyNot, transparency);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %.3f s, peak %.1f MiB%s%s\n", argv[i], seconds, peakMiB(), loaded ? "" : ", not loaded: ",
                loaded ? "" : whyNot.c_str());
    failures += loaded ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}
