// Running a piece of a test as a user who is not root, for the checks that root's permissions
// would pass: as root, in a child process with a user and groups that have no account (none is
// needed to hold files); as anyone else, in the test's own process.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace testing_support {

constexpr uid_t unprivilegedUser = 64990;
constexpr gid_t unprivilegedGroup = 64990;
constexpr gid_t secondGroup = 64991;  // the unprivileged user belongs to it as well

inline bool runningAsRoot() { return geteuid() == 0; }

// Gives the unprivileged user a folder (and what it holds) as its owner would have it.
inline void handToUnprivileged(const std::filesystem::path& path) {
  if (!runningAsRoot()) return;
  [[maybe_unused]] int ignored = chown(path.c_str(), unprivilegedUser, unprivilegedGroup);
  if (!std::filesystem::is_directory(path)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
    ignored = lchown(entry.path().c_str(), unprivilegedUser, unprivilegedGroup);
}

// The body's result (0 to 255), or -1 when the child could not become the unprivileged user or
// did not end normally.
inline int runUnprivileged(const std::function<int()>& body) {
  if (!runningAsRoot()) return body();
  const pid_t child = fork();
  if (child == 0) {
    const gid_t groups[] = {unprivilegedGroup, secondGroup};
    const bool dropped = setgroups(2, groups) == 0 && setgid(unprivilegedGroup) == 0 && setuid(unprivilegedUser) == 0;
    _exit(dropped ? body() & 0xFF : 255);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

}  // namespace testing_support
