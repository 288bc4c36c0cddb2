// The examples cell: the first words of a row's markup, laid out once per text.
#include "teaching/ui/examples_cell.h"

#include <gtkmm/treeviewcolumn.h>

#include "teaching/core/teaching_order_rows.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// Far more texts than a teaching order has rows, so that filters and moves find theirs again; the
// layouts are let go beyond it.
constexpr size_t kKeptLayouts = 1024;

}  // namespace

ExamplesCell::ExamplesCell(GtkBuilder& builder, int markupColumn)
    : view_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      markupColumn_(markupColumn),
      renderer_(Gtk::manage(new KeptLayoutRenderer())) {
  Glib::RefPtr<Gtk::CellRendererText> defined =
      builder.Object<Gtk::CellRendererText>(ui::kTeachingOrderExamplesCellRenderer);
  // The window sets the vernacular font on the defined renderer; the drawing one follows it.
  for (const char* property : {"font-desc", "xpad", "ypad", "xalign", "yalign"})
    g_object_bind_property(defined->gobj(), property, renderer_->gobj(), property, G_BINDING_SYNC_CREATE);
  Glib::RefPtr<Gtk::TreeViewColumn> column = builder.Object<Gtk::TreeViewColumn>(ui::kTeachingOrderExamplesColumn);
  column->clear();
  column->pack_start(*renderer_, false);
  column->set_cell_data_func(*renderer_, sigc::mem_fun(*this, &ExamplesCell::CellData));
}

void ExamplesCell::CellData(Gtk::CellRenderer*, const Gtk::TreeModel::iterator& row) {
  Glib::ustring markup;
  row->get_value(markupColumn_, markup);
  std::string shown = ShownExamples(markup.raw(), kShownExampleBytes);

  // A new font, theme font, text scale, font rendering or direction lays every text out anew. A new
  // style that changes colours alone, as when the window goes behind a dialog, keeps the layouts.
  const Pango::FontDescription font = renderer_->property_font_desc().get_value();
  PangoContext* text = gtk_widget_get_pango_context(GTK_WIDGET(view_.gobj()));
  const TextContext context{pango_context_get_serial(text), pango_cairo_context_get_resolution(text)};
  if (!laidOutFont_.gobj() || !(font == laidOutFont_) || !(context == laidOutContext_) ||
      laidOut_.size() > kKeptLayouts) {
    laidOut_.clear();
    laidOutFont_ = font;
    laidOutContext_ = context;
  }
  auto known = laidOut_.find(shown);
  if (known == laidOut_.end()) known = laidOut_.emplace(shown, renderer_->LayOut(view_, shown)).first;
  renderer_->Show(shown, known->second);
}

}  // namespace boravin
