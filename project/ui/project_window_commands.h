// New, Open, Save and Save As in the window: their questions, choosers and messages, and the
// title that names the project and shows unsaved work.
#pragma once

#include <glibmm/main.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/textbuffer.h>

#include <functional>
#include <string>

#include "base/core/user_messages.h"
#include "project/core/project_location.h"
#include "project/core/project_options.h"
#include "project/ui/project_view.h"
#include "toolkit/ui/gtk_builder.h"
#include "toolkit/ui/simple_yn_question.h"

namespace boravin {

class ProjectWindowCommands {
 public:
  ProjectWindowCommands(GtkBuilder& builder, ProjectView& view, MessageSink& messages, SimpleYNQuestion& question,
                        std::string defaultFolder);
  ~ProjectWindowCommands();
  ProjectWindowCommands(const ProjectWindowCommands&) = delete;
  ProjectWindowCommands& operator=(const ProjectWindowCommands&) = delete;

  void NewProject();
  // Asks first when there is unsaved work, then offers the project chooser.
  void OpenProject();
  // Asks first when there is unsaved work, then loads the file (Open Recent).
  void OpenProjectFile(const std::string& path);
  void SaveProject();
  void SaveProjectAs();
  // Reads the file and, when the whole of it is a project, shows it in place of the open one;
  // otherwise the message, with nothing changed. True when it was loaded.
  bool LoadProject(const std::string& path);
  // Loads a recovery copy as unsaved work without a name, so that Save never writes into the
  // recovery folder. True when it was loaded.
  bool LoadRecoveredWork(const std::string& path);

  // The display options a project stores, as their controls stand.
  ProjectOptions CurrentOptions() const;
  ProjectLocation& Location() { return location_; }
  // "NAME — Boravin", with "*" in front while the work is unsaved.
  std::string Title() const;
  // Called after a save, a New and an Open: the unsaved work these replaced needs no recovery.
  void OnWorkSafe(std::function<void()> workSafe) { workSafe_ = std::move(workSafe); }

 private:
  enum class LoadKind { kProject, kRecoveredWork };
  bool Load(const std::string& path, LoadKind kind);
  // True when there is no unsaved work or the user lets it go.
  bool MayDiscardUnsavedWork(const std::string& question);
  void ApplyOptions(const ProjectOptions& options);
  void RememberRecent(const std::string& path);
  void RefreshTitle();

  GtkBuilder& builder_;
  ProjectView& view_;
  MessageSink& messages_;
  SimpleYNQuestion& question_;
  ProjectLocation location_;
  std::function<void()> workSafe_;
  Gtk::MenuItem& saveProjectMenuItem_;
  Gtk::MenuItem& saveTeachingOrderMenuItem_;
  Gtk::CheckButton& separateDiacriticsCheckButton_;
  Gtk::RadioButton& affixesExcluded_;
  Gtk::RadioButton& affixesSeparateWords_;
  Gtk::RadioButton& countEachWord_;
  Gtk::RadioButton& countOnlyOnce_;
  Gtk::Entry& filterTextEntry_;
  Glib::RefPtr<Gtk::TextBuffer> lessonTextsTextBuffer_;
  // Every change flag is a plain field set all over the program: the title follows it by a look
  // four times a second, which costs nothing when the title already fits.
  sigc::connection titleWatch_;
};

}  // namespace boravin
