// Applies the vernacular font through CSS and Pango descriptions.
#include "toolkit/ui/vernacular_renderer.h"

#include <gtkmm/fontchooserdialog.h>
#include <gtkmm/stylecontext.h>

#include "base/core/translation.h"
#include "toolkit/ui/installed_fonts.h"
#include "toolkit/ui/screen_fit.h"
#include "toolkit/ui/vernacular_css_rule.h"

namespace boravin {

namespace {

constexpr const char* kGlobalCss =
    "notebook tab { background-color: silver; border: 1px black; border-style: solid solid none solid; "
    "color: gray; }\n"
    "notebook tab:hover { color: #606060; }\n"
    "notebook tab:checked { background-color: white; color: black; }\n";

constexpr const char* kSightWordMarker = "\u2686\u2686";
constexpr const char* kSightWordMarkerFont = "DejaVu Sans 14";

}  // namespace

VernacularRenderer::VernacularRenderer() {
#ifdef _WIN32
  defaultFontName_ = std::string(kFallbackSerifFirst) + " 14";
#else
  // Debian ships no Ubuntu family; a missing one would fall back to a different family in lists
  // and in entries. Charis SIL is installed with the program.
  defaultFontName_ = FontFamilyInstalled("Ubuntu") ? "Ubuntu 14" : "Charis SIL 14";
#endif
  auto screen = Gdk::Screen::get_default();
  globalStyleProvider_ = Gtk::CssProvider::create();
  globalStyleProvider_->load_from_data(kGlobalCss);
  Gtk::StyleContext::add_provider_for_screen(screen, globalStyleProvider_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  vernacularStyleProvider_ = Gtk::CssProvider::create();
  Gtk::StyleContext::add_provider_for_screen(screen, vernacularStyleProvider_, GTK_STYLE_PROVIDER_PRIORITY_USER);
  SetFont(defaultFontName_);
}

void VernacularRenderer::SetFont(const std::string& name) {
  fontName_ = name;
  vernFontDesc_ = Pango::FontDescription(name);
  // Loading a rule restyles every widget on the screen, which only a new rule needs: opening a
  // project in the font already shown would otherwise redo the whole window's styles and sizes.
  if (auto rule = VernacularCssRule(name, vernFontDesc_.get_family().raw()); rule && *rule != vernacularRule_) {
    vernacularRule_ = *rule;
    vernacularStyleProvider_->load_from_data(vernacularRule_);
  }
}

bool VernacularRenderer::SelectFont(Gtk::Window& parent) {
  Gtk::FontChooserDialog chooser(Tr("Select the font for displaying vernacular text"), parent);
  chooser.set_font(fontName_);
  KeepOnSmallScreen(chooser);
  const bool chosen = chooser.run() == Gtk::RESPONSE_OK;
  if (chosen) SetFont(chooser.get_font());
  return chosen;
}

void VernacularRenderer::LetterCellData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row) const {
  Glib::ustring letter;
  row->get_value(0, letter);
  const Pango::FontDescription font =
      letter.raw() == kSightWordMarker ? Pango::FontDescription(kSightWordMarkerFont) : vernFontDesc_;
  cell->set_property("font-desc", font);
}

}  // namespace boravin
