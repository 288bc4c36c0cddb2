// A compiled GNU gettext message catalogue (MO file), read into memory for the translation function.
#pragma once

#include <cstddef>
#include <filesystem>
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
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };

 public:
  // English text -> singular translation.
  using Messages = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

  // Reads either byte order; every offset and length is checked against the data, so a truncated or
  // damaged file is refused with CatalogueError instead of being read past its end. Messages with
  // a context are left out (nothing here asks for one), as is the header entry.
  static MessageCatalogue Parse(std::string_view bytes);
  static MessageCatalogue ReadFile(const std::filesystem::path& path);

  // The singular translation of the English text, or nothing when the catalogue has none.
  std::optional<std::string_view> Find(std::string_view english) const;

  // The translation, or the English text itself when there is none.
  std::string Translate(std::string_view english) const;

  const Messages& messages() const { return messages_; }

 private:
  Messages messages_;
};

}  // namespace boravin
