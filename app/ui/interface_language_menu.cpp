// Completing the interface-language menu at start-up and re-activating the saved language.
#include "app/ui/interface_language_menu.h"

#include "toolkit/ui/ui_objects.h"

namespace boravin {

// Joins the language set, the Configure menu and the signal handler, so that a language's index in
// the set also locates its menu item. Complete must run before ApplySavedLanguage, because it
// connects the items and appends those of the listed languages. ApplySavedLanguage then only
// activates an item and leaves the switch itself to the handler.
InterfaceLanguageMenu::InterfaceLanguageMenu(GtkBuilder& builder, TranslationSet& languages, Handler& handler)
    : configureMenu_(builder.Widget<Gtk::Menu>(ui::kConfigureMenu)),
      englishItem_(builder.Widget<Gtk::RadioMenuItem>(ui::kEnglishInterfaceMenuItem)),
      frenchItem_(builder.Widget<Gtk::RadioMenuItem>(ui::kFrenchInterfaceMenuItem)),
      languages_(languages),
      handler_(handler) {}

void InterfaceLanguageMenu::Complete(const std::vector<LanguageListing>& listed) {
  // The two built-in entries come first in the set, English then French.
  const std::vector<TranslationLanguage>& builtIn = languages_.translation_languages();
  handler_.ConnectInterfaceMenuItem(englishItem_, builtIn.at(0).code, 0);
  handler_.ConnectInterfaceMenuItem(frenchItem_, builtIn.at(1).code, 1);
  // Taken before the set grows, so the loop visits only the added languages; with just the two
  // built-in entries it is 2.
  const size_t first = languages_.translation_languages().size();
  languages_.AddLanguages(listed);
  Gtk::RadioMenuItem::Group group = englishItem_.get_group();
  for (size_t index = first; index < languages_.translation_languages().size(); ++index) {
    const TranslationLanguage& language = languages_.translation_languages()[index];
    auto* item = Gtk::manage(new Gtk::RadioMenuItem(group, language.title));
    handler_.ConnectInterfaceMenuItem(*item, language.code, index);
    configureMenu_.append(*item);
    item->show();
  }
}

void InterfaceLanguageMenu::ApplySavedLanguage(const ConfigFile& config) {
  const std::string saved = config.Option(kLangKey);
  if (saved == languages_.translation_languages().at(0).code) return;
  const std::optional<size_t> index = languages_.IndexOf(saved);
  if (!index) return;
  const std::vector<Gtk::Widget*> children = configureMenu_.get_children();
  // French, at index 1, is child 3. A wrong position would activate some other item, so a menu
  // that is too short or a child that is no menu item throws.
  const size_t child = *index + kItemsBeforeLanguages;
  if (child >= children.size()) throw std::logic_error("the Configure menu lacks the item of language " + saved);
  auto* item = dynamic_cast<Gtk::MenuItem*>(children[child]);
  if (item == nullptr) throw std::logic_error("child " + std::to_string(child) + " of the Configure menu is no item");
  item->activate();
}

}  // namespace boravin
