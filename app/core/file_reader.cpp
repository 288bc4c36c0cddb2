// Reading a whole file into memory.
#include "app/core/file_reader.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace boravin {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

std::optional<std::string> ReadWholeFileOrNothing(const std::filesystem::path& path) {
  try {
    return ReadFileBytes(path);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace boravin
