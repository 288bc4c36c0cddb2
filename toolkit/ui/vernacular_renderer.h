// The vernacular font: its Pango description for list cells, the "vernacular" CSS class for entries
// and text views, the program's global CSS, and the font chooser.
#pragma once

#include <gtkmm/cellrenderer.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/treemodel.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>

#include <string>

namespace boravin {

class VernacularRenderer {
 public:
  // Installs the global CSS and the (empty) vernacular provider on the default screen, then the
  // default font.
  VernacularRenderer();

  void SetFont(const std::string& name);
  // Asks for a font; true, with the font set, exactly when the user chose one.
  bool SelectFont(Gtk::Window& parent);

  const std::string& DefaultFontName() const { return defaultFontName_; }
  const std::string& FontName() const { return fontName_; }
  const Pango::FontDescription& VernFontDesc() const { return vernFontDesc_; }
  // The rule last loaded into the vernacular provider.
  const std::string& VernacularRule() const { return vernacularRule_; }

  // The font of a Letter cell: the sight-word marker in a fixed symbol font, else the vernacular.
  void LetterCellData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& row) const;

 private:
  std::string defaultFontName_;
  std::string fontName_;
  Pango::FontDescription vernFontDesc_;
  std::string vernacularRule_;
  Glib::RefPtr<Gtk::CssProvider> globalStyleProvider_;
  Glib::RefPtr<Gtk::CssProvider> vernacularStyleProvider_;
};

}  // namespace boravin
