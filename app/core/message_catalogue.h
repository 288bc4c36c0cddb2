// A compiled GNU gettext message catalogue (MO file), read into memory for the translation function.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace boravin {

// A catalogue file that cannot be read or is not a sound MO file.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MessageCatalogue {
 public:
  // English text -> singular translation, both viewing the catalogue's own bytes.
  using Messages = std::unordered_map<std::string_view, std::string_view>;

  // Reads either byte order; every offset and length is checked against the data, so a truncated or
  // damaged file is refused with CatalogueError instead of being read past its end. Messages with
  // a context are left out (nothing here asks for one), as is the header entry.
  static MessageCatalogue Parse(std::string bytes);
  static MessageCatalogue ReadFile(const std::filesystem::path& path);

  // The singular translation of the English text, or nothing when the catalogue has none.
  std::optional<std::string_view> Find(std::string_view english) const;

  // The translation, or the English text itself when there is none.
  std::string Translate(std::string_view english) const;

  const Messages& messages() const { return messages_; }

 private:
  // The texts stay in the file's bytes, so memory never grows beyond the file however its
  // entries overlap; the bytes live on the heap and do not move with the catalogue.
  std::unique_ptr<const std::string> bytes_;
  Messages messages_;
};

}  // namespace boravin
