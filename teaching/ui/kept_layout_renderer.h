// A text cell that draws a layout made once for its text, instead of laying the text out anew at
// every paint.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <pangomm/layout.h>

#include <memory>
#include <string>

namespace boravin {

// One markup text laid out as a text cell of the widget lays it out, with the size the cell takes,
// and the markup's own attributes as the parser gave them (the layout holds the text).
struct LaidOutText {
  Glib::RefPtr<Pango::Layout> layout;
  int width = 0;
  int height = 0;
  std::shared_ptr<PangoAttrList> attributes;
};

class KeptLayoutRenderer : public Gtk::CellRendererText {
 public:
  KeptLayoutRenderer();

  // The markup as a text cell of `widget` lays it out with this renderer's font and padding, on one
  // line: what the cell draws, and its size. Nothing for markup that does not parse.
  LaidOutText LayOut(Gtk::Widget& widget, const std::string& markup) const;

  // The cell's text from now on, drawn from `laidOut` (made by LayOut for the same markup) at its
  // size. The text is set through here only.
  void Show(const std::string& markup, const LaidOutText& laidOut);

 protected:
  void render_vfunc(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& widget,
                    const Gdk::Rectangle& background_area, const Gdk::Rectangle& cell_area,
                    Gtk::CellRendererState flags) override;

 private:
  Glib::RefPtr<Pango::Layout> shown_;
};

}  // namespace boravin
