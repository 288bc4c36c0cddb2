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
  // A new theme, text scale or direction lays every text out anew.
  view_.signal_style_updated().connect([this] { laidOut_.clear(); });
  view_.signal_direction_changed().connect([this](Gtk::TextDirection) { laidOut_.clear(); });
}

void ExamplesCell::CellData(Gtk::CellRenderer*, const Gtk::TreeModel::iterator& row) {
  Glib::ustring markup;
  row->get_value(markupColumn_, markup);
  std::string shown = ShownExamples(markup.raw(), kShownExampleBytes);

  const Pango::FontDescription font = renderer_->property_font_desc().get_value();
  if (!laidOutFont_.gobj() || !(font == laidOutFont_) || laidOut_.size() > kKeptLayouts) {
    laidOut_.clear();
    laidOutFont_ = font;
  }
  auto known = laidOut_.find(shown);
  if (known == laidOut_.end()) known = laidOut_.emplace(shown, renderer_->LayOut(view_, shown)).first;
  renderer_->Show(shown, known->second);
}

}  // namespace boravin
