// The interface-language items of the Configure menu: the two built-in ones and one per listed language.
#pragma once

#include <gtkmm/menu.h>
#include <gtkmm/radiomenuitem.h>

#include <vector>

#include "app/core/config_file.h"
#include "app/core/language_list.h"
#include "app/core/translation_set.h"
#include "toolkit/ui/gtk_builder.h"
#include "app/ui/handler.h"

namespace boravin {

// The item of the language at index i of the translation set is child i + 2 of the menu, since the
// font item and a separator come first.
class InterfaceLanguageMenu {
 public:
  InterfaceLanguageMenu(GtkBuilder& builder, TranslationSet& languages, Handler& handler);

  // Connects the built-in items, then appends each listed language to the set and its radio item,
  // labelled with its untranslated title, to the end of the menu.
  void Complete(const std::vector<LanguageListing>& listed);

  // Activates the item of the first language with the saved code, unless that is English or no
  // language has it; the handler then switches the interface as if the user had chosen it.
  void ApplySavedLanguage(const ConfigFile& config);

 private:
  static constexpr size_t kItemsBeforeLanguages = 2;

  Gtk::Menu& configureMenu_;
  Gtk::RadioMenuItem& englishItem_;
  Gtk::RadioMenuItem& frenchItem_;
  TranslationSet& languages_;
  Handler& handler_;
};

}  // namespace boravin
