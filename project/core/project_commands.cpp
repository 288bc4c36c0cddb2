// New, Open and Save of projects.
#include "project/core/project_commands.h"

#include <cctype>
#include <optional>

#include "base/core/display_path.h"
#include "base/core/user_messages.h"
#include "base/core/file_reader.h"
#include "base/core/file_writer.h"
#include "base/core/translation.h"
#include "project/core/project_codec.h"
#include "project/core/project_file_error.h"
#include "project/core/project_migration.h"

namespace boravin {

namespace {

// Turns project commands into file work: loading passes the bytes through decoding and then
// migration, and saving passes the state through encoding and then an atomic write. The location
// supplies the path to save to and is updated by loading, Save As and New. The state's dataChanged
// flag is kept in step with the file on disk along the way.
constexpr std::string_view kExtension = ".bvdata";

// The file named as a person reads it, then the system's reason.
std::string FileReason(const std::string& path, const std::string& reason) { return DisplayPath(path) + ": " + reason; }

}  // namespace

std::string ReadProjectFile(const std::string& path) {
  std::string reason;
  std::optional<std::string> bytes = ReadFileBytes(path, &reason);
  if (!bytes) throw ProjectFileError(Tr("Error reading project: ") + FileReason(path, reason));
  return std::move(*bytes);
}

// The location is remembered last, so an exception from reading, decoding or migrating leaves it
// on the earlier project.
LoadedProject LoadProject(const std::string& path, ProjectLocation& location, MessageSink& messages,
                          ProjectParts kept) {
  ProjectContents contents = DecodeProject(ReadProjectFile(path), kept);
  LoadedProject loaded{std::move(contents.state), std::move(contents.options), contents.version};
  // Cleared before migration, not after it: MigrateProject sets the flag again for versions 1 and
  // 2, and that must reach the caller.
  loaded.state.dataChanged = false;
  MigrateProject(loaded.version, loaded.state, messages);
  location.Remember(path);
  return loaded;
}

void WriteProjectFile(const std::string& path, std::string_view bytes) {
  std::string reason;
  if (!WriteFileAtomically(path, bytes, &reason))
    throw ProjectFileError(Tr("Error writing project: ") + FileReason(path, reason));
}

std::string ProjectFilePattern() {
  std::string pattern = "*";
  for (char ch : kExtension) {
    // Letters become two-case sets and the dot is copied, giving "*.[bB][vV][dD][aA][tT][aA]". The
    // casts are needed because the character functions are undefined for negative char values.
    if (std::isalpha(static_cast<unsigned char>(ch))) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      pattern += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      pattern += ']';
    } else {
      pattern += ch;
    }
  }
  return pattern;
}

// The comparison is case-sensitive: "a.bvdata" passes, while ".bvdata" alone and "a.BVDATA" do
// not.
bool IsValidProjectName(std::string_view name) { return name.size() > kExtension.size() && name.ends_with(kExtension); }

void SaveProject(WordAnalysis& state, const ProjectOptions& options, const ProjectLocation& location) {
  // Checked before dataChanged is touched, so a refused name leaves the flag as it was.
  if (!IsValidProjectName(location.ProjectName())) throw ProjectFileError(Tr("Invalid file name."));
  state.dataChanged = false;
  try {
    WriteProjectFile(location.ProjectPath(), EncodeProject(state, options));
  } catch (const ProjectFileError&) {
    // The work is not on disk: Quit, New and Open must still ask.
    state.dataChanged = true;
    throw;
  }
}

// Nothing is stripped from the chosen name: "story.txt" is offered again as "story.txt.bvdata".
std::optional<std::string> RefusedSaveAsName(const std::string& chosenPath) {
  if (chosenPath.ends_with(kExtension)) return std::nullopt;
  return chosenPath + std::string(kExtension);
}

std::string SaveAsExtensionText() { return Tr("You must use a file name extension of .bvdata for your project."); }

void SaveProjectAs(WordAnalysis& state, const ProjectOptions& options, ProjectLocation& location,
                   const std::string& chosenPath) {
  location.Remember(chosenPath);
  SaveProject(state, options, location);
}

WordAnalysis NewProject(bool separateDiacritics, ProjectLocation& location) {
  WordAnalysis state;
  state.separateCombDiacritics = separateDiacritics;
  location.ForgetName();
  return state;
}

}  // namespace boravin
