// Fuzzes reading a project file: decoding, the checks of kinds and sizes, and the migrations. A
// file that is accepted must be JSON, and must come back unchanged when written and read again; a
// read that builds less refuses and accepts the same files.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/core/user_messages.h"
#include "project/core/project_codec.h"
#include "project/core/project_file_error.h"
#include "project/core/project_migration.h"
#include "analysis/core/word_analysis.h"

namespace {

// A read that leaves the lines and the calculation's tables unbuilt: it must refuse exactly what the
// whole read refuses, with the same message, and keep everything else alike.
void CheckLeanReadAgrees(std::string_view bytes, const boravin::ProjectContents* whole, const std::string& refusal) {
  boravin::ProjectContents lean;
  try {
    lean = boravin::DecodeProject(bytes, boravin::ProjectParts{false, false});
  } catch (const boravin::ProjectFileError& e) {
    if (whole || e.what() != refusal) std::abort();
    return;
  }
  if (!whole) std::abort();
  if (lean.version != whole->version || lean.state.fileLines.size() != whole->state.fileLines.size() ||
      lean.state.words != whole->state.words || lean.state.teachingOrder != whole->state.teachingOrder ||
      lean.state.graphemeUse.has_value() || lean.options != whole->options)
    std::abort();
}

// A read that leaves the forms of automatically marked words unbuilt refuses and accepts alike;
// marked again, its words are those of the whole read marked again.
void CheckReadForRemarkingAgrees(std::string_view bytes, const boravin::ProjectContents* whole,
                                 const std::string& refusal) {
  boravin::ProjectContents lean;
  try {
    lean = boravin::DecodeProject(bytes, boravin::ProjectParts{true, true, false});
  } catch (const boravin::ProjectFileError& e) {
    if (whole || e.what() != refusal) std::abort();
    return;
  }
  if (!whole) std::abort();
  boravin::WordAnalysis remarked = whole->state;
  remarked.ProcessAffixes();
  lean.state.ProcessAffixes();
  if (lean.state.words != remarked.words) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  boravin::ProjectContents contents;
  try {
    contents = boravin::DecodeProject(bytes);
  } catch (const boravin::ProjectFileError& e) {
    CheckLeanReadAgrees(bytes, nullptr, e.what());
    CheckReadForRemarkingAgrees(bytes, nullptr, e.what());
    return 0;
  }
  CheckLeanReadAgrees(bytes, &contents, "");
  CheckReadForRemarkingAgrees(bytes, &contents, "");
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
