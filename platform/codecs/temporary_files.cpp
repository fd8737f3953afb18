// A fixed table of recorded names and the signal handler that removes them. The handler may run on
// any of the process's threads while the saving thread changes the table, so each entry carries a
// generation: a name copied while its entry changed is not used.
#include "platform/codecs/temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cstring>

namespace platform {
namespace {

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

struct RecordedName {
  std::atomic<unsigned> generation{0};  // odd while the name is being written or cleared
  std::atomic<bool> used{false};
  char name[PATH_MAX] = {};
};

constexpr int tableSize = 32;
RecordedName recorded[tableSize];

// Async-signal-safe: atomics on lock-free types, a byte copy, unlink, sigaction, raise.
void removeRecordedAndEnd(int signal) {
  for (RecordedName& entry : recorded) {
    const unsigned before = entry.generation.load(std::memory_order_acquire);
    if (before % 2 != 0 || !entry.used.load(std::memory_order_acquire)) continue;
    char name[PATH_MAX];
    std::memcpy(name, entry.name, sizeof name);
    std::atomic_thread_fence(std::memory_order_acquire);
    if (entry.generation.load(std::memory_order_relaxed) == before) unlink(name);
  }
  // SA_RESETHAND put the default action back and SA_NODEFER lets it act at once.
  raise(signal);
}

// Only a signal that would end the process anyway is caught: one the user's shell ignores (nohup,
// a background job's SIGINT) stays ignored, and a handler someone else installed stays theirs.
void catchEndingSignals() {
  static bool caught = false;
  if (caught) return;
  caught = true;
  struct sigaction handler {};
  handler.sa_handler = removeRecordedAndEnd;
  handler.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&handler.sa_mask);
  for (int signal : endingSignals) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL && !(previous.sa_flags & SA_SIGINFO))
      sigaction(signal, &handler, nullptr);
  }
}

void writeEntry(RecordedName& entry, const std::string& name, bool used) {
  entry.generation.fetch_add(1, std::memory_order_acq_rel);
  entry.used.store(used, std::memory_order_release);
  std::memset(entry.name, 0, sizeof entry.name);
  name.copy(entry.name, sizeof entry.name - 1);
  entry.generation.fetch_add(1, std::memory_order_release);
}

}  // namespace

void rememberTemporaryFile(const std::string& name) {
  static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
  catchEndingSignals();
  for (RecordedName& entry : recorded)
    if (!entry.used.load(std::memory_order_relaxed)) return writeEntry(entry, name, true);
  assert(false && "more temporary files pending than any save makes");
}

void forgetTemporaryFile(const std::string& name) {
  for (RecordedName& entry : recorded)
    if (entry.used.load(std::memory_order_relaxed) && name == entry.name) return writeEntry(entry, "", false);
}

}  // namespace platform
