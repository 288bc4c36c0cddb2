// One interface language: its code, menu title, font, direction and message catalogue.
#pragma once

#include <memory>
#include <string>

#include "app/core/message_catalogue.h"

namespace boravin {

struct TranslationLanguage {
  std::string code;       // names the catalogue; the value stored in the configuration key lang
  std::string title;      // label of the language's menu item
  std::string font;       // Pango font name; empty for the platform's default interface font
  std::string direction;  // exactly "RTL" for right to left; anything else is left to right
  std::shared_ptr<const MessageCatalogue> engine;  // empty when no catalogue was found

  bool IsRightToLeft() const { return direction == "RTL"; }

  // The font the whole interface takes when the language is activated.
  std::string InterfaceFont(bool isWindows) const;
};

}  // namespace boravin
