// Help, feedback, the assistant and About.
#include "app/ui/help_commands.h"

#include <glibmm/convert.h>
#include <gtk/gtk.h>

#include <optional>

#include "app/core/about_text.h"
#include "app/core/config_file.h"
#include "app/core/help_page.h"
#include "base/core/translation.h"
#include "toolkit/ui/logger.h"

namespace boravin {

// Finds the address behind the help, feedback and assistant commands and hands it to the open_
// callback, which by default asks the desktop to show it and logs a failure. Feedback and
// assistant links go through OpenLink, which falls back to a section of the local help page.
// HelpPageUri warns the user about a missing page and returns an empty address, which both of its
// callers take as a sign to open nothing.
HelpCommands::HelpCommands(std::filesystem::path programFolder, Gtk::Window& parent, MessageSink& messages)
    : programFolder_(std::move(programFolder)), parent_(parent), messages_(messages) {
  open_ = [this](const std::string& uri, bool /*newTab*/) {
    // The desktop's default handler decides about windows and tabs; failures are not shown.
    GError* error = nullptr;
    if (!gtk_show_uri_on_window(parent_.gobj(), uri.c_str(), GDK_CURRENT_TIME, &error)) {
      Logger::Warning("could not open " + uri + ": " + (error != nullptr ? error->message : "unknown error"));
      g_clear_error(&error);
    }
  };
}

std::string HelpCommands::HelpPageUri(const ConfigFile* config, std::string_view section) {
  const std::string code = config != nullptr ? config->Option(kLangKey) : "en_US";
  const std::optional<std::filesystem::path> page = FindHelpPage(programFolder_, code);
  if (!page) {
    messages_.ShowMessage(Tr("Warning"), kIconWarning, Tr("The help file was not found."));
    return {};
  }
  // filename_to_uri throws on a relative path, so the page's path is made absolute first; a
  // section such as "intro" is then added as "#intro".
  std::string uri = Glib::filename_to_uri(std::filesystem::absolute(*page).string());
  if (!section.empty()) uri += "#" + std::string(section);
  return uri;
}

void HelpCommands::ShowHelp(const ConfigFile* config) {
  const std::string uri = HelpPageUri(config, {});
  if (!uri.empty()) open_(uri, false);
}

void HelpCommands::OpenLink(const ConfigFile* config, const HelpLink& link) {
  // A null configuration and an address that is not configured both end as nullopt and so lead to
  // the local page.
  std::optional<std::string> address = config != nullptr ? ConfiguredAddress(*config, link) : std::nullopt;
  if (!address) address = HelpPageUri(config, link.defaultSection);
  if (!address->empty()) open_(*address, true);
}

void HelpCommands::ShowAbout() { messages_.ShowMessage(Tr("About"), kIconInformation, AboutText()); }

}  // namespace boravin
