// A fresh temporary folder for tests that write files, removed at the end; as root it can become a
// small tmpfs (to fill up) or a read-only mount (root ignores permission bits).
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/vantrel-test-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() {
    if (mounted_) umount(path_.c_str());
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // A tmpfs of that size over the folder; false when not root or the mount fails.
  bool mountTmpfs(const char* size) {
    std::string options = std::string("size=") + size;
    mounted_ = geteuid() == 0 && mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    return mounted_;
  }

  // As root a read-only tmpfs holding what prepare() put there; else the permission bits.
  template <typename Prepare>
  bool makeReadOnly(Prepare prepare) {
    if (geteuid() != 0) {
      prepare();
      std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      return true;
    }
    if (!mountTmpfs("64k")) return false;
    prepare();
    return mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

  // Fills the mounted tmpfs to the last byte with a file of that name.
  void fillUp(const std::string& name) const {
    std::FILE* filler = std::fopen((path_ / name).c_str(), "wb");
    if (!filler) return;
    std::vector<char> block(4096, 0x55);
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {}
    std::fclose(filler);
  }

  std::vector<std::string> names() const { return namesIn(path_); }

  // The names in any folder, sorted.
  static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
