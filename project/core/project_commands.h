// New, Open and Save of the File menu, without their widgets: paths and values in, results out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/core/word_analysis.h"
#include "project/core/project_codec.h"
#include "project/core/project_location.h"
#include "project/core/project_options.h"

namespace boravin {

class MessageSink;

// A project read from its file and migrated, ready to replace the open one.
struct LoadedProject {
  WordAnalysis state;
  ProjectOptions options;
  int version = 0;
};

// The whole file's bytes; throws ProjectFileError "Error reading project: " with the file's name
// and the system's reason.
std::string ReadProjectFile(const std::string& path);

// Reads, decodes and migrates a project; on success the location names it. The caller then
// replaces its state by the result and applies the options, restoring both change flags of the
// result afterwards. Throws ProjectFileError (UnknownProjectType among them) with nothing changed.
// A caller that never reads some large parts of the state may leave them unbuilt (the window
// keeps everything).
LoadedProject LoadProject(const std::string& path, ProjectLocation& location, MessageSink& messages,
                          ProjectParts kept = ProjectParts::All());

// Writes the bytes of a project to its file; throws ProjectFileError "Error writing project: "
// with the file's name and the system's reason.
void WriteProjectFile(const std::string& path, std::string_view bytes);

// "*.bvdata" in any letter case, as every file chooser of the program matches its patterns.
std::string ProjectFilePattern();

// "Invalid file name." unless the name is at least one character followed by ".bvdata".
bool IsValidProjectName(std::string_view name);

// Save: writes the state and the options to the location's path through a temporary file.
// The caller has stored the editor's text into lessonTexts first. dataChanged is cleared; a
// failed write leaves the earlier file in place and dataChanged set. Throws ProjectFileError.
void SaveProject(WordAnalysis& state, const ProjectOptions& options, const ProjectLocation& location);

// The Save As chooser's answer: the name to offer again (the chosen one with ".bvdata" appended)
// when the chosen name does not end with ".bvdata", else nothing.
std::optional<std::string> RefusedSaveAsName(const std::string& chosenPath);
// The text shown when RefusedSaveAsName refuses a name.
std::string SaveAsExtensionText();

// Save As with an accepted name: the location names the chosen file (even when writing then
// fails), then SaveProject runs.
void SaveProjectAs(WordAnalysis& state, const ProjectOptions& options, ProjectLocation& location,
                   const std::string& chosenPath);

// A new project: a fresh state with the diacritic option of its check box, and no project name.
// The caller clears dataChanged after resetting the font.
WordAnalysis NewProject(bool separateDiacritics, ProjectLocation& location);

}  // namespace boravin
