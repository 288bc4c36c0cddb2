// The File menu's project commands, from the user's answer to the refreshed window.
#include "project/ui/project_window_commands.h"

#include <giomm/file.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/recentmanager.h>

#include <filesystem>
#include <optional>

#include "base/core/translation.h"
#include "project/core/project_commands.h"
#include "project/core/project_file_error.h"
#include "toolkit/ui/logger.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// The longest the title normally lags behind a change flag set elsewhere; the commands here call
// RefreshTitle themselves and don't wait for it.
constexpr unsigned kTitleWatchMilliseconds = 250;

void AddProjectFilter(Gtk::FileChooser& chooser) {
  auto filter = Gtk::FileFilter::create();
  filter->set_name(Tr("Boravin project files"));
  filter->add_pattern(ProjectFilePattern());
  chooser.add_filter(filter);
}

// Restores a flag of the window when the scope ends, also when an error leaves it.
class ApplyingProjectOptions {
 public:
  // The destructor sets the flag to false rather than to its earlier value, so two of these must
  // not be nested: the inner one would end the outer one's effect.
  explicit ApplyingProjectOptions(ProjectView& view) : view_(view) { view_.SetApplyingProjectOptions(true); }
  ~ApplyingProjectOptions() { view_.SetApplyingProjectOptions(false); }
  // A copy would clear the flag when it died, while the first object's scope was still running.
  ApplyingProjectOptions(const ApplyingProjectOptions&) = delete;
  ApplyingProjectOptions& operator=(const ApplyingProjectOptions&) = delete;

 private:
  ProjectView& view_;
};

}  // namespace

// The builder, view, message sink and question are kept as references, not owned, so they must
// outlive this object. The widgets are looked up once here and used by reference from then on.
ProjectWindowCommands::ProjectWindowCommands(GtkBuilder& builder, ProjectView& view, MessageSink& messages,
                                             SimpleYNQuestion& question, std::string defaultFolder)
    : builder_(builder),
      view_(view),
      messages_(messages),
      question_(question),
      location_(std::move(defaultFolder)),
      saveProjectMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kSaveProjectMenuItem)),
      saveTeachingOrderMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kSaveTeachingOrderMenuItem)),
      separateDiacriticsCheckButton_(builder.Widget<Gtk::CheckButton>(ui::kSeparateDiacriticsCheckButton)),
      affixesExcluded_(builder.Widget<Gtk::RadioButton>(ui::kAffixesExcludedRadioButton)),
      affixesSeparateWords_(builder.Widget<Gtk::RadioButton>(ui::kAffixesSeparateWordsRadioButton)),
      countEachWord_(builder.Widget<Gtk::RadioButton>(ui::kCountWordEachTimeRadioButton)),
      countOnlyOnce_(builder.Widget<Gtk::RadioButton>(ui::kCountWordOnlyOnceRadioButton)),
      filterTextEntry_(builder.Widget<Gtk::Entry>(ui::kFilterTextEntry)),
      lessonTextsTextBuffer_(builder.Object<Gtk::TextBuffer>(ui::kLessonTextsTextBuffer)) {
  // Returning true keeps the timer going. The lambda holds this, so the connection is kept for the
  // destructor.
  titleWatch_ = Glib::signal_timeout().connect(
      [this] {
        RefreshTitle();
        return true;
      },
      kTitleWatchMilliseconds);
  RefreshTitle();
}

// Without the disconnect the next tick would call RefreshTitle on a destroyed object.
ProjectWindowCommands::~ProjectWindowCommands() { titleWatch_.disconnect(); }

ProjectOptions ProjectWindowCommands::CurrentOptions() const {
  // One button of each pair is enough: when it is not active, the other choice holds.
  return {view_.Renderer().FontName(), affixesExcluded_.get_active(), countEachWord_.get_active()};
}

std::string ProjectWindowCommands::Title() const {
  return (view_.Analysis().dataChanged ? "*" : "") + location_.WindowTitle();
}

void ProjectWindowCommands::RefreshTitle() {
  const std::string title = Title();
  // Compared first because the timer comes here several times a second, mostly with nothing to
  // change.
  if (view_.Window().get_title() != title) view_.Window().set_title(title);
}

bool ProjectWindowCommands::MayDiscardUnsavedWork(const std::string& questionText) {
  // The question is put only when dataChanged is set; otherwise the short circuit answers true
  // without a dialog.
  return !view_.Analysis().dataChanged || question_.Run(Tr("Confirm clear data"), kIconWarning, questionText);
}

void ProjectWindowCommands::NewProject() {
  if (!MayDiscardUnsavedWork(Tr("There is unsaved data. Start a new project anyway?"))) return;
  // The qualifier is needed: inside the class, plain NewProject means this method. The new state
  // replaces the old one before any refresh below, since those read the state through the view.
  view_.ReplaceAnalysis(boravin::NewProject(separateDiacriticsCheckButton_.get_active(), location_));
  view_.UpdateAffixList();
  view_.UpdateFilterCancelButton();
  // Both items stay off until there is something for them: a name from Save As or Open, and a
  // teaching order.
  saveProjectMenuItem_.set_sensitive(false);
  saveTeachingOrderMenuItem_.set_sensitive(false);
  view_.UpdateFileList();
  filterTextEntry_.set_text("");
  view_.UpdateWordList();
  lessonTextsTextBuffer_->set_text("");
  view_.ClearTeachingOrderList();
  view_.ShowSummaryStatusBar();
  // The renderer must have the default font before ApplyNewFont puts it on the page.
  view_.Renderer().SetFont(view_.Renderer().DefaultFontName());
  view_.ApplyNewFont();
  view_.ShowWordDiscoveryPage();
  // Cleared after the refresh, so that a handler set off by the steps above can't leave an empty
  // project marked as unsaved.
  view_.Analysis().dataChanged = false;
  RefreshTitle();
  // Empty until OnWorkSafe is called, and calling an empty std::function throws.
  if (workSafe_) workSafe_();
}

void ProjectWindowCommands::OpenProject() {
  if (!MayDiscardUnsavedWork(Tr("There is unsaved data. Open a project anyway?"))) return;
  Gtk::FileChooserDialog chooser(view_.Window(), Tr("Choose project to open..."), Gtk::FILE_CHOOSER_ACTION_OPEN);
  Gtk::Button* open = chooser.add_button(Tr("_Open"), Gtk::RESPONSE_OK);
  chooser.add_button(Tr("_Cancel"), Gtk::RESPONSE_CANCEL);
  chooser.set_position(Gtk::WIN_POS_CENTER_ALWAYS);
  // The chooser makes its Open button the default when it maps: Cancel becomes it afterwards.
  chooser.signal_map().connect([&chooser] { chooser.set_default_response(Gtk::RESPONSE_CANCEL); }, true);
  // A typed name is looked up before the chooser answers, and then it answers with its default
  // button: once Open is pressed, that answer must be Open, not Cancel.
  open->signal_clicked().connect([&chooser] { chooser.set_default_response(Gtk::RESPONSE_OK); });
  chooser.set_current_folder(location_.ChooserFolder());
  AddProjectFilter(chooser);
  // Agreeing to the question has discarded nothing yet: a cancel here leaves the open work as it
  // was.
  if (chooser.run() != Gtk::RESPONSE_OK) return;
  const std::string path = chooser.get_filename();
  chooser.hide();
  if (!path.empty()) LoadProject(path);
}

void ProjectWindowCommands::OpenProjectFile(const std::string& path) {
  if (MayDiscardUnsavedWork(Tr("There is unsaved data. Open a project anyway?"))) LoadProject(path);
}

void ProjectWindowCommands::SaveProject() {
  // Checked before anything is stored or written, so a refused name leaves the state and the file
  // alone.
  if (!IsValidProjectName(location_.ProjectName())) {
    messages_.ShowMessage(Tr("Error"), kIconError, Tr("Invalid file name."));
    return;
  }
  // Must come before the write, which takes the lessons from the state and not from the editor.
  view_.SaveLessonText();
  try {
    // A failure throws past the next two lines, so the file isn't added to the recent list and the
    // work is not reported as safe.
    boravin::SaveProject(view_.Analysis(), CurrentOptions(), location_);
    RememberRecent(location_.ProjectPath());
    if (workSafe_) workSafe_();
  } catch (const ProjectFileError& error) {
    // The earlier file is intact and the work still counts as unsaved.
    error.ShowTo(messages_);
  }
  RefreshTitle();
}

void ProjectWindowCommands::SaveProjectAs() {
  Gtk::FileChooserDialog chooser(view_.Window(), Tr("Save project as..."), Gtk::FILE_CHOOSER_ACTION_SAVE);
  chooser.add_button(Tr("_Save"), Gtk::RESPONSE_OK);
  chooser.add_button(Tr("_Cancel"), Gtk::RESPONSE_CANCEL);
  chooser.set_current_folder(location_.ChooserFolder());
  chooser.set_current_name(Tr("project.bvdata"));
  chooser.set_do_overwrite_confirmation(true);
  chooser.set_default_response(Gtk::RESPONSE_OK);
  AddProjectFilter(chooser);
  // Each continue runs the same chooser again, so its folder is kept; only a cancel or an accepted
  // name ends the loop.
  while (chooser.run() == Gtk::RESPONSE_OK) {
    const std::string path = chooser.get_filename();
    if (path.empty()) continue;
    if (std::optional<std::string> offered = RefusedSaveAsName(path)) {
      messages_.ShowMessage(Tr("Error"), kIconError, SaveAsExtensionText());
      // The chooser wants a bare name here: "/data/story.bvdata" is put in as "story.bvdata".
      // Going round again, instead of saving at once, lets the overwrite question be asked for the
      // offered name.
      chooser.set_current_name(std::filesystem::path(*offered).filename().string());
      continue;
    }
    chooser.hide();
    // Comes before SaveProject, which takes its target from location_. The name therefore stays
    // even when the write fails, and Save can try it again.
    location_.Remember(path);
    RefreshTitle();
    saveProjectMenuItem_.set_sensitive(true);
    SaveProject();
    return;
  }
}

bool ProjectWindowCommands::LoadProject(const std::string& path) { return Load(path, LoadKind::kProject); }

bool ProjectWindowCommands::LoadRecoveredWork(const std::string& path) { return Load(path, LoadKind::kRecoveredWork); }

// Works in two halves. Reading the file may fail and touches only local values; after that the
// state is replaced, the options are applied and the lists are refilled. The kind decides whether
// the work has a name, counts as unsaved and goes on the recent list.
bool ProjectWindowCommands::Load(const std::string& path, LoadKind kind) {
  Logger::Debug("Opening: " + path);
  // A failed load leaves the folders and the name as they were.
  ProjectLocation read = location_;
  // Optional so that it can be filled inside the try and still be used after it.
  std::optional<LoadedProject> loaded;
  try {
    loaded.emplace(boravin::LoadProject(path, read, messages_));
  } catch (const ProjectFileError& error) {
    error.ShowTo(messages_);
    return false;
  }
  view_.ReplaceAnalysis(std::move(loaded->state));
  // Taken after ReplaceAnalysis, so that it refers to the loaded state and not to the one just
  // replaced.
  WordAnalysis& state = view_.Analysis();

  // Applying the options runs control handlers that may set these flags. They are kept here and
  // put back afterwards, so a project loaded with dataChanged false doesn't show "*" at once.
  const bool teachingOrderChanged = state.teachingOrderChanged;
  const bool dataChanged = state.dataChanged;
  view_.ClearTeachingOrderList();
  ApplyOptions(loaded->options);
  state.teachingOrderChanged = teachingOrderChanged;
  state.dataChanged = dataChanged;

  if (kind == LoadKind::kProject) {
    location_ = read;
  } else {
    // The location that was read is dropped here, so the choosers don't move to the recovery
    // copy's folder. The flag is set after the restore above, which would otherwise overwrite it.
    location_.ForgetName();
    state.dataChanged = true;
  }
  RefreshTitle();

  {
    // The inner scope ends the flag right after the check box is set, so the user's later clicks
    // have their full effect.
    ApplyingProjectOptions applying(view_);
    separateDiacriticsCheckButton_.set_active(state.separateCombDiacritics);
  }
  view_.UpdateFileList();
  // The word list was filled from the loaded state when the font was applied, and nothing since has
  // changed a word: a second fill of a whole Bible's words would double the time Open takes.
  view_.UpdateTeachingOrderList();
  view_.UpdateAffixList();
  view_.UpdateFilterCancelButton();
  view_.ShowSummaryStatusBar();

  // Recovered work has no name to save under, so Save waits for Save As.
  saveProjectMenuItem_.set_sensitive(kind == LoadKind::kProject);
  saveTeachingOrderMenuItem_.set_sensitive(state.teachingOrder.has_value());
  view_.ShowWordDiscoveryPage();
  // Recovered work is left out: it is still unsaved, so its recovery must not be given up.
  if (kind == LoadKind::kProject) {
    RememberRecent(path);
    if (workSafe_) workSafe_();
  }
  return true;
}

// Only the chosen button of each pair is activated, as a radio group turns the other off. Load
// calls this after the state is replaced, because the handlers and the font refresh work on the
// open state.
void ProjectWindowCommands::ApplyOptions(const ProjectOptions& options) {
  view_.Renderer().SetFont(options.fontName);
  view_.ApplyNewFont();
  // Activating the controls runs their handlers, which make the project's choices the user's
  // defaults in the preferences.
  (options.affixesExcluded ? affixesExcluded_ : affixesSeparateWords_).set_active(true);
  (options.countEachWord ? countEachWord_ : countOnlyOnce_).set_active(true);
}

void ProjectWindowCommands::RememberRecent(const std::string& path) {
  try {
    // The recent list holds URIs, not paths, so the path is converted; a space in it becomes
    // "%20".
    Gtk::RecentManager::get_default()->add_item(Gio::File::create_for_path(path)->get_uri());
  } catch (const Glib::Error& error) {
    // Only logged, since the save or load has already succeeded. Let through, the error would pass
    // SaveProject's catch, which takes only ProjectFileError, and skip the call that reports the
    // work as safe.
    Logger::Warning("the recent projects list was not updated: " + error.what().raw());
  }
}

}  // namespace boravin
