// The handler table, the trampolines that guard each handler, and the handlers themselves.
#include "app/ui/handler.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "app/core/translation.h"
#include "app/ui/boravin_window.h"
#include "app/ui/gtk_builder.h"
#include "app/ui/logger.h"
#include "app/ui/simple_message.h"
#include "app/ui/simple_yn_question.h"
#include "app/ui/vernacular_renderer.h"

namespace boravin {

namespace {

// An error that a handler does not catch ends that handler only: it is logged, the loop goes on.
// No exception may cross into GTK's C code.
template <class Call>
void Guarded(Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    Logger::Error(std::string("signal handler failed: ") + error.what());
  } catch (...) {
    Logger::Error("signal handler failed with an unknown error");
  }
}

// For signals whose handler takes the emitting object only: activate, clicked, toggled, changed.
template <void (Handler::*Method)()>
void PlainSignal(gpointer /*emitter*/, gpointer handler) {
  Guarded([&] { (static_cast<Handler*>(handler)->*Method)(); });
}

// For events: the handler's result says whether the event is consumed; a failed one consumes it.
template <bool (Handler::*Method)()>
gboolean EventSignal(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer handler) {
  bool consumed = true;
  Guarded([&] { consumed = (static_cast<Handler*>(handler)->*Method)(); });
  return consumed ? TRUE : FALSE;
}

struct BindingContext {
  Handler* handler;
  std::vector<std::string> unknown;
};

void ConnectOne(::GtkBuilder* /*builder*/, GObject* object, const gchar* signalName, const gchar* handlerName,
                GObject* /*connectObject*/, GConnectFlags flags, gpointer data) {
  auto* context = static_cast<BindingContext*>(data);
  const auto& table = Handler::Table();
  auto found = std::find_if(table.begin(), table.end(), [&](const Handler::Binding& binding) {
    return std::strcmp(binding.name, handlerName) == 0;
  });
  if (found == table.end()) {
    context->unknown.emplace_back(handlerName);
    return;
  }
  g_signal_connect_data(object, signalName, found->callback, context->handler, nullptr, flags);
}

}  // namespace

const std::vector<Handler::Binding>& Handler::Table() {
  static const std::vector<Binding> table = {
      {"on_mainWindow_delete_event", G_CALLBACK((&EventSignal<&Handler::on_mainWindow_delete_event>))},
      {"on_quitMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_quitMenuItem_activate>))},
      {"on_selectFontMenuItem_activate", G_CALLBACK((&PlainSignal<&Handler::on_selectFontMenuItem_activate>))},
      {"on_showFullPathCheckButton_toggled", G_CALLBACK((&PlainSignal<&Handler::on_showFullPathCheckButton_toggled>))},
      {"on_filterTextEntry_changed", G_CALLBACK((&PlainSignal<&Handler::on_filterTextEntry_changed>))},
      {"on_addTextsButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_addTextsButton_clicked>))},
      {"on_addLexiconButton_clicked", G_CALLBACK((&PlainSignal<&Handler::on_addLexiconButton_clicked>))},
  };
  return table;
}

void Handler::BindSignals(GtkBuilder& builder) {
  BindingContext context{this, {}};
  gtk_builder_connect_signals_full(builder.gobj(), &ConnectOne, &context);
  if (!context.unknown.empty()) {
    std::string names;
    for (const std::string& name : context.unknown) names += " " + name;
    throw std::logic_error("the UI definition names handlers that do not exist:" + names);
  }
}

BoravinWindow& Handler::Window() {
  if (window_ == nullptr) throw std::logic_error("a window handler ran before the main window existed");
  return *window_;
}

void Handler::quit_confirmation_dialog() {
  if (Window().Analysis().dataChanged &&
      !question_.Run(Tr("Confirm quit"), "dialog-warning", Tr("There is unsaved data. Quit anyway?"))) {
    return;
  }
  gtk_main_quit();
}

bool Handler::on_mainWindow_delete_event() {
  quit_confirmation_dialog();
  return true;
}

void Handler::on_selectFontMenuItem_activate() {
  if (Window().Renderer().SelectFont(Window().Window())) Window().ApplyNewFont();
}

void Handler::on_showFullPathCheckButton_toggled() { Window().UpdateFileList(Window().ShowFullPath()); }

void Handler::on_filterTextEntry_changed() { Window().RefilterWordList(); }

void Handler::on_addTextsButton_clicked() { Window().AddTexts(message_); }

void Handler::on_addLexiconButton_clicked() { Window().AddLexicon(message_); }

}  // namespace boravin
