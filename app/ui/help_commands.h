// The Help menu: the local help pages, feedback, the assistant and About.
#pragma once

#include <gtkmm/window.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/core/help_links.h"
#include "base/core/user_messages.h"

namespace boravin {

class ConfigFile;

class HelpCommands {
 public:
  // Hands an address to the desktop; newTab asks the browser for a new tab where it has tabs.
  using UriOpener = std::function<void(const std::string& uri, bool newTab)>;

  HelpCommands(std::filesystem::path programFolder, Gtk::Window& parent, MessageSink& messages);

  // Tests see what would be opened instead of starting a browser.
  void SetUriOpener(UriOpener opener) { open_ = std::move(opener); }

  // The page of the saved interface language (config may be null before it is read).
  void ShowHelp(const ConfigFile* config);
  void SendFeedback(const ConfigFile* config) { OpenLink(config, kFeedbackLink); }
  void AskAssistant(const ConfigFile* config) { OpenLink(config, kAssistantLink); }
  void ShowAbout();

 private:
  // The configured address, or the link's section of the local help page.
  void OpenLink(const ConfigFile* config, const HelpLink& link);
  // The help page's address (with "#section" when given), or empty after the warning that it is
  // missing.
  std::string HelpPageUri(const ConfigFile* config, std::string_view section);

  std::filesystem::path programFolder_;
  Gtk::Window& parent_;
  MessageSink& messages_;
  UriOpener open_;
};

}  // namespace boravin
