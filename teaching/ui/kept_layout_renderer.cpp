// Laying a text out the way GtkCellRendererText does, once, and drawing that layout where it would.
#include "teaching/ui/kept_layout_renderer.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>

namespace boravin {

KeptLayoutRenderer::KeptLayoutRenderer() : Glib::ObjectBase(typeid(KeptLayoutRenderer)) {}

LaidOutText KeptLayoutRenderer::LayOut(Gtk::Widget& widget, const std::string& markup) const {
  PangoAttrList* attributes = nullptr;
  char* plain = nullptr;
  if (!pango_parse_markup(markup.c_str(), -1, 0, &attributes, &plain, nullptr, nullptr)) return {};
  const std::unique_ptr<char, decltype(&g_free)> ownedPlain(plain, &g_free);
  // One line at its natural width: no wrap width and no ellipsis.
  LaidOutText laidOut{Glib::wrap(gtk_widget_create_pango_layout(widget.gobj(), plain)), 0, 0,
                      std::shared_ptr<PangoAttrList>(attributes, &pango_attr_list_unref)};
  // The renderer's font goes after the markup's own attributes, as the text renderer puts it.
  PangoAttrList* drawn = pango_attr_list_copy(attributes);
  PangoAttribute* font = pango_attr_font_desc_new(property_font_desc().get_value().gobj());
  font->start_index = PANGO_ATTR_INDEX_FROM_TEXT_BEGINNING;
  font->end_index = PANGO_ATTR_INDEX_TO_TEXT_END;
  pango_attr_list_insert(drawn, font);
  pango_layout_set_attributes(laidOut.layout->gobj(), drawn);
  pango_attr_list_unref(drawn);
  laidOut.layout->set_alignment(widget.get_direction() == Gtk::TEXT_DIR_RTL ? Pango::ALIGN_RIGHT : Pango::ALIGN_LEFT);

  int xpad = 0;
  int ypad = 0;
  get_padding(xpad, ypad);
  PangoRectangle logical;
  pango_layout_get_extents(laidOut.layout->gobj(), nullptr, &logical);
  int height = 0;
  pango_layout_get_pixel_size(laidOut.layout->gobj(), nullptr, &height);
  laidOut.width = xpad * 2 + PANGO_PIXELS_CEIL(logical.width);
  laidOut.height = ypad * 2 + height;
  return laidOut;
}

void KeptLayoutRenderer::Show(const std::string& markup, const LaidOutText& laidOut) {
  set_fixed_size(laidOut.width, laidOut.height);
  shown_ = laidOut.layout;
  // The text itself stays the renderer's too: accessible cells and measurements read it. Setting
  // the parsed text and attributes is what setting the markup does, without parsing it at each paint.
  if (!shown_) {
    property_markup() = markup;
    return;
  }
  g_object_set(gobj(), "text", pango_layout_get_text(shown_->gobj()), "attributes", laidOut.attributes.get(), nullptr);
}

void KeptLayoutRenderer::render_vfunc(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& widget,
                                      const Gdk::Rectangle& background_area, const Gdk::Rectangle& cell_area,
                                      Gtk::CellRendererState flags) {
  if (!shown_) return Gtk::CellRendererText::render_vfunc(cr, widget, background_area, cell_area, flags);
  // Placed as the text renderer places its text: aligned in the cell, inside the padding, clipped
  // to the cell. The colours are the style's for the row's state, set by the view at each paint.
  int xpad = 0;
  int ypad = 0;
  get_padding(xpad, ypad);
  float xalign = 0;
  float yalign = 0;
  get_alignment(xalign, yalign);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(shown_->gobj(), nullptr, &logical);
  const int width = std::min(logical.width, cell_area.get_width() - 2 * xpad);
  const int height = std::min(logical.height, cell_area.get_height() - 2 * ypad);
  const float xshare = widget.get_direction() == Gtk::TEXT_DIR_RTL ? 1.0f - xalign : xalign;
  const int x = static_cast<int>(xshare * static_cast<float>(cell_area.get_width() - (width + 2 * xpad))) - logical.x;
  const int y = std::max(0, static_cast<int>(yalign * static_cast<float>(cell_area.get_height() - (height + 2 * ypad))));

  cr->save();
  cr->rectangle(cell_area.get_x(), cell_area.get_y(), cell_area.get_width(), cell_area.get_height());
  cr->clip();
  gtk_render_layout(widget.get_style_context()->gobj(), cr->cobj(), cell_area.get_x() + x + xpad,
                    cell_area.get_y() + y + ypad, shown_->gobj());
  cr->restore();
}

}  // namespace boravin
