// A scripted responder for modal dialogs and the toolkit start-up of the GUI tests.
#include "app/tests/gui_test_support.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/filechooser.h>
#include <gtkmm/main.h>
#include <gtkmm/treeview.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/temporary_folder.h"

namespace boravin::testing {

namespace {

// The log domains whose warnings and criticals count as faults.
constexpr const char* kToolkitLogDomains[] = {"Gtk", "Gdk", "GLib-GObject", "Pango", "GdkPixbuf", "Atk"};

// One list for the whole process, created on first use. It only grows, so each test remembers
// where its own part begins instead of clearing it.
std::vector<std::string>& ToolkitWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

// Keeps the message for the test's verdict, then passes it to GLib's default handler so that it is
// still printed. A message without a domain is stored with an empty one.
void RecordToolkitWarning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
  ToolkitWarnings().push_back(std::string(domain == nullptr ? "" : domain) + ": " + message);
  g_log_default_handler(domain, level, message, nullptr);
}

void WatchToolkitWarnings() {
  // The static initialiser runs once, so the handlers are registered a single time however many
  // tests are constructed.
  static const bool installed = [] {
    for (const char* domain : kToolkitLogDomains) {
      g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                        &RecordToolkitWarning, nullptr);
    }
    return true;
  }();
  (void)installed;
}

}  // namespace

ToolkitWarningsFailTest::ToolkitWarningsFailTest() {
  WatchToolkitWarnings();
  // A base class is constructed before the members of the classes derived from it, so warnings
  // raised while those are built count for this test too.
  warningsBefore_ = ToolkitWarnings().size();
}

// Runs after the derived members, the program object among them, are destroyed, which is why
// warnings from tearing down windows are still caught. With 2 warnings before the test and 3 now,
// only the one at index 2 is reported.
ToolkitWarningsFailTest::~ToolkitWarningsFailTest() {
  const std::vector<std::string>& warnings = ToolkitWarnings();
  for (size_t i = warningsBefore_; i < warnings.size(); ++i) ADD_FAILURE() << "toolkit warning: " << warnings[i];
}

void StartToolkitInProgramFolder() {
  static std::unique_ptr<Gtk::Main> toolkit;
  if (!toolkit) {
    std::filesystem::current_path(BORAVIN_PROGRAM_DIR);
    // The desktop's lists (recent files) of the user stay out of the tests: one folder for the
    // whole run, since GTK keeps the place it first found.
    static TemporaryFolder dataHome;
    // Must be set before the toolkit object below is made, or GTK could already have looked up the
    // user's own folder.
    setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
    toolkit = std::make_unique<Gtk::Main>();
  }
}

// Only registers a timeout and returns, so call it before the action that opens the dialog. The
// timeout then fires from whichever main loop is running, a modal dialog's own loop included.
void AnswerDialog(const std::string& title, std::function<void(Gtk::Dialog&)> answer) {
  // The lambda is not mutable and may be copied, so the count of tries lives behind a shared
  // pointer.
  auto waited = std::make_shared<int>(0);
  // A wait that outlives its test fails a later one: the message names the test that waited.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string waiter = test == nullptr ? "" : std::string(test->test_suite_name()) + "." + test->name();
  Glib::signal_timeout().connect(
      [title, answer, waited, waiter]() {
        for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
          auto* dialog = dynamic_cast<Gtk::Dialog*>(window);
          if (dialog != nullptr && dialog->get_visible() && dialog->get_title() == title) {
            answer(*dialog);
            // Returning false removes the timeout, so the answer is given once.
            return false;
          }
        }
        // At 20 ms a try, the 251st miss comes after about 5 s and ends the wait with a failure.
        if (++*waited > 250) {
          ADD_FAILURE() << "no dialog titled \"" << title << "\" appeared (awaited by " << waiter << ")";
          return false;
        }
        return true;
      },
      20);
}

// Needs at least one path. With several, only the first one's folder and their number are used, so
// all must lie in that folder.
void ChooseFiles(const std::string& title, std::vector<std::filesystem::path> paths) {
  AnswerDialog(title, [paths](Gtk::Dialog& dialog) {
    // Throws std::bad_cast when the dialog with this title is not a file chooser.
    auto& chooser = dynamic_cast<Gtk::FileChooser&>(dialog);
    if (paths.size() == 1) {
      chooser.select_filename(paths.front().string());
    } else {
      chooser.set_current_folder(paths.front().parent_path().string());
    }
    // The chooser reads its folder asynchronously; it accepts once the selection is there.
    const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (chooser.get_filenames().size() < paths.size() && g_get_monotonic_time() < deadline) {
      // Selecting all is refused until the folder's file list has its model.
      auto* files = FindChild<Gtk::TreeView>(dialog);
      // Waits until the list has at least as many rows as files expected, since selecting all in a
      // half-read folder would miss some.
      if (paths.size() > 1 && files != nullptr && files->get_model() &&
          files->get_model()->children().size() >= paths.size())
        chooser.select_all();
      // Does not block, so the deadline is checked again even when no event arrives; the sleep
      // keeps the loop from spinning.
      if (!gtk_main_iteration_do(FALSE)) g_usleep(1000);
    }
    // Also sent when the deadline passed with the selection incomplete, so the dialog closes in
    // either case.
    dialog.response(Gtk::RESPONSE_OK);
  });
}

bool MainLoopEndsWithin(unsigned milliseconds) {
  bool timedOut = false;
  auto guard = Glib::signal_timeout().connect(
      [&timedOut] {
        timedOut = true;
        gtk_main_quit();
        return false;
      },
      milliseconds);
  gtk_main();
  // The callback refers to a local variable, so it must not outlive this call. After a timeout it
  // has already removed itself by returning false.
  if (!timedOut) guard.disconnect();
  return !timedOut;
}

void Flush() {
  while (gtk_events_pending()) gtk_main_iteration();
}

bool RunMainLoopUntil(const std::function<bool()>& done, int seconds) {
  const gint64 limit = g_get_monotonic_time() + seconds * G_USEC_PER_SEC;
  // The condition is tested first, so one that already holds returns without running any event.
  while (!done() && g_get_monotonic_time() < limit) {
    gtk_main_iteration_do(FALSE);
    g_usleep(1000);
  }
  return done();
}

std::vector<int> AllocatedColumnWidths(GtkTreeView* view) {
  // GTK reports a width of 1 until a widget gets its first allocation. If the wait runs out, the
  // widths are read as they are.
  RunMainLoopUntil([view] { return gtk_widget_get_allocated_width(GTK_WIDGET(view)) > 1; });
  std::vector<int> widths;
  for (guint column = 0; column < gtk_tree_view_get_n_columns(view); ++column)
    widths.push_back(gtk_tree_view_column_get_width(gtk_tree_view_get_column(view, static_cast<int>(column))));
  return widths;
}

namespace {

void CollectAccessKeys(GtkWidget* widget, std::multimap<guint, std::string>& keys) {
  // Stops at a widget that is not mapped, so keys on a hidden notebook page do not clash with
  // those on the page shown.
  if (!gtk_widget_get_mapped(widget)) return;
  if (GTK_IS_LABEL(widget) && gtk_label_get_use_underline(GTK_LABEL(widget))) {
    const guint key = gtk_label_get_mnemonic_keyval(GTK_LABEL(widget));
    // A label may have underlines enabled and still no access key, which GTK reports as
    // VoidSymbol. Lowering the key makes "_Open" and "_options" share the letter o.
    if (key != GDK_KEY_VoidSymbol) keys.emplace(gdk_keyval_to_lower(key), gtk_label_get_label(GTK_LABEL(widget)));
  }
  if (!GTK_IS_CONTAINER(widget)) return;
  gtk_container_forall(
      GTK_CONTAINER(widget),
      [](GtkWidget* child, gpointer found) {
        CollectAccessKeys(child, *static_cast<std::multimap<guint, std::string>*>(found));
      },
      &keys);
}

}  // namespace

std::multimap<guint, std::string> ShownAccessKeys(GtkWidget* top) {
  std::multimap<guint, std::string> keys;
  CollectAccessKeys(top, keys);
  return keys;
}

std::string SharedAccessKeys(const std::multimap<guint, std::string>& keys) {
  std::string shared;
  // Jumps from one distinct key to the next. With "_Open" and "_Options" under o and "_Quit" under
  // q, the result is ' "_Open" "_Options";' and q is passed over.
  for (auto key = keys.begin(); key != keys.end(); key = keys.upper_bound(key->first)) {
    const auto [first, last] = keys.equal_range(key->first);
    if (std::distance(first, last) == 1) continue;
    for (auto same = first; same != last; ++same) shared += " \"" + same->second + "\"";
    shared += ";";
  }
  return shared;
}

void ProgramWindowTest::StartProgram() {
  StartToolkitInProgramFolder();
  program.BuildInterface();
  program.BuildMainWindow();
  program.ClearChangeFlags();
  Flush();
}

void ProgramWindowTest::StartProgramWithPreferences() {
  StartToolkitInProgramFolder();
  program.BuildInterface();
  program.BuildMainWindow();
  program.CompleteLanguageMenu();
  program.ApplyConfiguration();
  // Comes after the configuration is applied, so flags set by the start-up steps do not look like
  // a user's unsaved changes.
  program.ClearChangeFlags();
  Flush();
}

void ProgramWindowTest::LoadText(const std::string& line) {
  Analysis().fileNames = {"text.txt"};
  Analysis().fileLines = {{line}};
  Analysis().ReprocessTextsForChars();
  Analysis().ReprocessTextsForWords();
  program.Window().UpdateWordList();
  // Reset last, so that nothing the steps above set remains.
  Analysis().dataChanged = false;
  Analysis().teachingOrderChanged = false;
}

std::string ProgramWindowTest::StatusText() {
  GtkWidget* area = gtk_statusbar_get_message_area(Get<GtkStatusbar>("statusbar"));
  GList* children = gtk_container_get_children(GTK_CONTAINER(area));
  // Takes the first child of the message area, which must be a label. Only the list is freed, as
  // the widgets still belong to the area.
  std::string text = gtk_label_get_text(GTK_LABEL(children->data));
  g_list_free(children);
  return text;
}

std::string ProgramWindowTest::TextViewText(const char* textViewId) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(Get<GtkTextView>(textViewId));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  // FALSE leaves out text hidden by an invisible tag. The returned string is owned here, so it is
  // copied and freed.
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string result = text;
  g_free(text);
  return result;
}

}  // namespace boravin::testing
