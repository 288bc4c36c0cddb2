// The two text exports of the File menu: the chooser, the text, and where the next chooser opens.
#pragma once

#include <string>

#include "base/core/user_messages.h"
#include "project/core/project_location.h"
#include "project/ui/project_view.h"

namespace boravin {

class ExportCommands {
 public:
  ExportCommands(ProjectView& view, ProjectLocation& location, MessageSink& messages)
      : view_(view), location_(location), messages_(messages) {}

  void SaveTeachingOrder();
  void SaveWordList();

 private:
  // The chooser for an export; the chosen path, or empty when the user cancelled.
  std::string ChooseExportFile(const std::string& title, const std::string& suggestedName);
  void Export(const std::string& path, const std::string& text);

  ProjectView& view_;
  ProjectLocation& location_;
  MessageSink& messages_;
};

}  // namespace boravin
