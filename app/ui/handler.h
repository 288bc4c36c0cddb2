// The signal handlers of the UI definition, bound by name through one explicit table.
#pragma once

#include <glib-object.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Gtk {
class MenuItem;
}

namespace boravin {

class BoravinWindow;
class ConfigFile;
class GtkBuilder;
class SimpleYNQuestion;
class TranslationSet;

class Handler {
 public:
  // One handler name of the UI definition and the C callback that runs its method.
  struct Binding {
    const char* name;
    GCallback callback;
  };
  static const std::vector<Binding>& Table();

  explicit Handler(SimpleYNQuestion& question) : question_(question) {}

  // Binds every signal of the UI definition to this object; throws naming any unknown handler.
  void BindSignals(GtkBuilder& builder);
  // The main window exists from start-up step 11 on; no signal of it can come before.
  void AttachWindow(BoravinWindow& window) { window_ = &window; }
  void AttachConfig(ConfigFile& config) { config_ = &config; }
  // The interface languages and the builder whose texts they translate, from start-up step 8 on.
  void AttachInterfaceLanguages(const TranslationSet& languages, GtkBuilder& builder) {
    languages_ = &languages;
    builder_ = &builder;
  }

  // Connects the item's activate signal to on_interfaceMenuItem_activate with the language's code
  // and its index in the translation set.
  void ConnectInterfaceMenuItem(Gtk::MenuItem& item, std::string code, size_t index);
  // Switches the whole interface to the language: font, direction, translation function, the UI
  // definition's texts, the texts code has set, and the saved choice.
  void on_interfaceMenuItem_activate(Gtk::MenuItem& item, const std::string& code, size_t index);

  // Stops the main loop, after asking when there is unsaved data.
  void quit_confirmation_dialog();

  void on_quitMenuItem_activate() { quit_confirmation_dialog(); }
  // The close button never destroys the window; the window ends with the process.
  bool on_mainWindow_delete_event();
  void on_selectFontMenuItem_activate();
  void on_showFullPathCheckButton_toggled();
  void on_filterTextEntry_changed();

 private:
  BoravinWindow& Window();
  ConfigFile& Config();
  const TranslationSet& Languages();
  GtkBuilder& Builder();

  SimpleYNQuestion& question_;
  BoravinWindow* window_ = nullptr;
  ConfigFile* config_ = nullptr;
  const TranslationSet* languages_ = nullptr;
  GtkBuilder* builder_ = nullptr;
};

}  // namespace boravin
