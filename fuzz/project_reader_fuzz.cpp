// Fuzzes reading a project file: decoding, the checks of kinds and sizes, and the migrations. A
// file that is accepted must be JSON, and must come back unchanged when written and read again.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/core/user_messages.h"
#include "project/core/project_codec.h"
#include "project/core/project_file_error.h"
#include "project/core/project_migration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  boravin::ProjectContents contents;
  try {
    contents = boravin::DecodeProject(bytes);
  } catch (const boravin::ProjectFileError&) {
    return 0;
  }
  if (!nlohmann::json::accept(bytes)) std::abort();

  std::string written;
  try {
    written = boravin::EncodeProject(contents.state, contents.options);
  } catch (const boravin::ProjectFileError&) {
    std::abort();  // everything decoded is valid UTF-8, so it can be written again
  }
  const boravin::ProjectContents again = boravin::DecodeProject(written);
  if (boravin::EncodeProject(again.state, again.options) != written) std::abort();

  boravin::SilentMessages messages;
  boravin::MigrateProject(contents.version, contents.state, messages);
  return 0;
}
