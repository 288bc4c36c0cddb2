// The signal handlers of the UI definition, bound by name through one explicit table.
#pragma once

#include <glib-object.h>

#include <string>
#include <vector>

namespace boravin {

class BoravinWindow;
class GtkBuilder;
class SimpleMessage;
class SimpleYNQuestion;

class Handler {
 public:
  // One handler name of the UI definition and the C callback that runs its method.
  struct Binding {
    const char* name;
    GCallback callback;
  };
  static const std::vector<Binding>& Table();

  Handler(SimpleMessage& message, SimpleYNQuestion& question) : message_(message), question_(question) {}

  // Binds every signal of the UI definition to this object; throws naming any unknown handler.
  void BindSignals(GtkBuilder& builder);
  // The main window exists from start-up step 11 on; no signal of it can come before.
  void AttachWindow(BoravinWindow& window) { window_ = &window; }

  // Stops the main loop, after asking when there is unsaved data.
  void quit_confirmation_dialog();

  void on_quitMenuItem_activate() { quit_confirmation_dialog(); }
  // The close button never destroys the window; the window ends with the process.
  bool on_mainWindow_delete_event();
  void on_selectFontMenuItem_activate();
  void on_showFullPathCheckButton_toggled();
  void on_filterTextEntry_changed();
  void on_addTextsButton_clicked();
  void on_addLexiconButton_clicked();

 private:
  BoravinWindow& Window();

  SimpleMessage& message_;
  SimpleYNQuestion& question_;
  BoravinWindow* window_ = nullptr;
};

}  // namespace boravin
