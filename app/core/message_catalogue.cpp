// Reading MO files: the header, the two string tables, and the charset of the header entry.
#include "app/core/message_catalogue.h"

#include <cstdint>

#include "base/core/file_reader.h"

namespace boravin {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;
constexpr size_t kHeaderSize = 28;

// Reads the file's 32-bit numbers in the byte order its magic number announces.
class WordReader {
 public:
  explicit WordReader(std::string_view bytes) : bytes_(bytes) {
    if (bytes.size() < kHeaderSize) throw CatalogueError("too short for a message catalogue");
    const uint32_t magic = Read(0);
    if (magic == kSwappedMagic) {
      big_endian_ = true;
    } else if (magic != kMagic) {
      throw CatalogueError("not a message catalogue");
    }
  }

  uint32_t Read(uint64_t offset) const {
    if (offset + 4 > bytes_.size()) throw CatalogueError("table beyond the end of the catalogue");
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<uint8_t>(bytes_[offset + (big_endian_ ? i : 3 - i)]);
      value = (value << 8) | byte;
    }
    return value;
  }

  // The string of a table entry (length, offset), which must end in a NUL inside the data.
  std::string_view String(uint64_t table, uint64_t index) const {
    const uint64_t length = Read(table + index * 8);
    const uint64_t offset = Read(table + index * 8 + 4);
    if (offset + length >= bytes_.size() || bytes_[offset + length] != '\0') {
      throw CatalogueError("string beyond the end of the catalogue");
    }
    return bytes_.substr(offset, length);
  }

 private:
  std::string_view bytes_;
  bool big_endian_ = false;
};

// A plural entry holds its forms separated by NULs; the singular comes first.
std::string_view Singular(std::string_view s) { return s.substr(0, s.find('\0')); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The texts are handed to the interface as UTF-8, so a catalogue in another charset is refused.
void CheckCharset(std::string_view header) {
  const std::string lower = Lower(header);
  const size_t at = lower.find("charset=");
  if (at == std::string::npos) return;
  const size_t start = at + 8;
  const size_t end = lower.find_first_of(" \t\r\n;", start);
  const std::string charset = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (charset != "utf-8" && charset != "utf8") throw CatalogueError("catalogue charset is not UTF-8: " + charset);
}

}  // namespace

MessageCatalogue MessageCatalogue::Parse(std::string owned) {
  MessageCatalogue catalogue;
  catalogue.bytes_ = std::make_unique<const std::string>(std::move(owned));
  const std::string_view bytes = *catalogue.bytes_;
  const WordReader reader(bytes);
  const uint32_t major_revision = reader.Read(4) >> 16;
  if (major_revision > 1) throw CatalogueError("unknown catalogue revision");
  const uint64_t count = reader.Read(8);
  const uint64_t originals = reader.Read(12);
  const uint64_t translations = reader.Read(16);
  const uint64_t hash_size = reader.Read(20);
  const uint64_t hash_offset = reader.Read(24);
  // The hash table is not used here, but a catalogue that claims one must hold it.
  if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size() ||
      (hash_size != 0 && hash_offset + hash_size * 4 > bytes.size())) {
    throw CatalogueError("table beyond the end of the catalogue");
  }

  for (uint64_t i = 0; i < count; ++i) {
    const std::string_view original = reader.String(originals, i);
    const std::string_view translation = Singular(reader.String(translations, i));
    if (original.empty()) {
      CheckCharset(translation);
      continue;
    }
    if (original.find('\x04') != std::string_view::npos || translation.empty()) continue;
    catalogue.messages_.try_emplace(Singular(original), translation);
  }
  return catalogue;
}

MessageCatalogue MessageCatalogue::ReadFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFileBytes(path.string());
  if (!bytes) throw CatalogueError("cannot read the catalogue " + path.string());
  try {
    return Parse(std::move(*bytes));
  } catch (const CatalogueError& error) {
    throw CatalogueError(path.string() + ": " + error.what());
  }
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view english) const {
  const auto it = messages_.find(english);
  if (it == messages_.end()) return std::nullopt;
  return it->second;
}

std::string MessageCatalogue::Translate(std::string_view english) const {
  return std::string(Find(english).value_or(english));
}

}  // namespace boravin
