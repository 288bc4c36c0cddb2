// The examples cell: the first words of a row's markup, at a fixed size laid out once per text.
#include "teaching/ui/examples_cell.h"

#include <pango/pango.h>

#include <memory>

#include "teaching/core/teaching_order_rows.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// Far more texts than a teaching order has rows, so that filters and moves find theirs again; the
// sizes are forgotten beyond it.
constexpr size_t kKeptSizes = 4096;

}  // namespace

ExamplesCell::ExamplesCell(GtkBuilder& builder, int markupColumn)
    : view_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      renderer_(builder.Object<Gtk::CellRendererText>(ui::kTeachingOrderExamplesCellRenderer)),
      markupColumn_(markupColumn) {
  Glib::RefPtr<Gtk::TreeViewColumn> column = builder.Object<Gtk::TreeViewColumn>(ui::kTeachingOrderExamplesColumn);
  column->clear_attributes(*renderer_.get());
  column->set_cell_data_func(*renderer_.get(), sigc::mem_fun(*this, &ExamplesCell::CellData));
  // A new theme or text scale sizes every text anew.
  view_.signal_style_updated().connect([this] { sizes_.clear(); });
}

void ExamplesCell::CellData(Gtk::CellRenderer*, const Gtk::TreeModel::iterator& row) {
  Glib::ustring markup;
  row->get_value(markupColumn_, markup);
  std::string shown = ShownExamples(markup.raw(), kShownExampleBytes);

  const Pango::FontDescription font = renderer_->property_font_desc().get_value();
  if (!measuredFont_.gobj() || !(font == measuredFont_) || sizes_.size() > kKeptSizes) {
    sizes_.clear();
    measuredFont_ = font;
  }
  auto known = sizes_.find(shown);
  if (known == sizes_.end()) known = sizes_.emplace(shown, Measure(shown)).first;
  renderer_->set_fixed_size(known->second.width, known->second.height);
  renderer_->property_markup() = shown;
}

ExamplesCell::Size ExamplesCell::Measure(const std::string& markup) const {
  // As the renderer lays its text out: the markup's attributes over the renderer's font, in a layout
  // of the view, on one line.
  PangoAttrList* attributes = nullptr;
  char* plain = nullptr;
  if (!pango_parse_markup(markup.c_str(), -1, 0, &attributes, &plain, nullptr, nullptr)) return {};
  const std::unique_ptr<char, decltype(&g_free)> ownedPlain(plain, &g_free);
  PangoAttribute* font = pango_attr_font_desc_new(renderer_->property_font_desc().get_value().gobj());
  font->start_index = PANGO_ATTR_INDEX_FROM_TEXT_BEGINNING;
  font->end_index = PANGO_ATTR_INDEX_TO_TEXT_END;
  pango_attr_list_insert_before(attributes, font);
  const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(
      gtk_widget_create_pango_layout(GTK_WIDGET(view_.gobj()), plain), &g_object_unref);
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);

  int xpad = 0;
  int ypad = 0;
  renderer_->get_padding(xpad, ypad);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  int height = 0;
  pango_layout_get_pixel_size(layout.get(), nullptr, &height);
  return {xpad * 2 + PANGO_PIXELS_CEIL(logical.width), ypad * 2 + height};
}

}  // namespace boravin
