// A file written for one test and removed after it.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace boravin::testing {

class TempFile {
 public:
  // The name ends in suffix, which decides how Add Lexicon reads the file.
  TempFile(std::string_view bytes, std::string_view suffix) {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("boravin-lexicon-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + std::string(suffix)))
                .string();
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace boravin::testing
