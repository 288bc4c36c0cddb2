// Fuzzes opening a project and calculating its teaching order, once with the counts the file
// holds and once with counts at the limit the format allows: sums must never wrap, the order must
// hold each counted grapheme once, and the calculated project must open again.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "base/core/count_sum.h"
#include "base/core/user_messages.h"
#include "project/core/exports.h"
#include "project/core/project_codec.h"
#include "project/core/project_file_error.h"
#include "project/core/project_migration.h"
#include "teaching/core/teaching_order.h"
#include "teaching/core/teaching_order_text.h"

namespace {

void CalculateAndCheck(boravin::WordAnalysis& state, const boravin::ProjectOptions& options) {
  boravin::CalculateTeachingOrder(state, options.affixesExcluded, options.countEachWord);
  std::set<std::string> taught;
  for (const boravin::LessonKey& lesson : *state.teachingOrder) {
    const auto* grapheme = std::get_if<std::string>(&lesson);
    if (!grapheme || !taught.insert(*grapheme).second) std::abort();
    const int64_t* total = state.graphemeUse->find(*grapheme);
    if (!total || *total <= 0) std::abort();  // a lesson is taught for a grapheme that is used
  }
  for (const auto& [grapheme, total] : *state.graphemeUse)
    if (total < 0 || (total > 0 && !taught.contains(grapheme))) std::abort();
  (void)boravin::GetTeachingOrderText(state);
  (void)boravin::GetWordListText(state);
  // What was calculated is saved and opened again like any project.
  const std::string saved = boravin::EncodeProject(state, options);
  if (boravin::EncodeProject(boravin::DecodeProject(saved).state, options) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  boravin::ProjectContents contents;
  try {
    contents = boravin::DecodeProject(bytes);
  } catch (const boravin::ProjectFileError&) {
    return 0;
  }
  if (contents.state.words.size() > 2000) return 0;
  boravin::SilentMessages messages;
  boravin::MigrateProject(contents.version, contents.state, messages);
  contents.state.ProcessAffixes();  // as opening does

  boravin::WordAnalysis extreme = contents.state;
  CalculateAndCheck(contents.state, contents.options);
  size_t n = 0;
  for (auto& [word, record] : extreme.words) record.count = boravin::kMaxCount - static_cast<int64_t>(n++ % 3);
  CalculateAndCheck(extreme, contents.options);
  return 0;
}
