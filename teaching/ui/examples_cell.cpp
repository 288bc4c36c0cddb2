// The examples cell: the first words of a row's markup, at a fixed size laid out once per text.
#include "teaching/ui/examples_cell.h"

#include <pango/pango.h>

#include <algorithm>
#include <memory>

#include "teaching/core/teaching_order_rows.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

namespace {

// Far more texts than a teaching order has rows, so that filters and moves find theirs again; the
// texts are forgotten beyond it.
constexpr size_t kKeptTexts = 4096;
constexpr std::string_view kGap = "  ";

// True when every run of the layout's one line goes left to right.
bool LeftToRight(PangoLayout* layout) {
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  if (line == nullptr) return true;
  for (GSList* run = line->runs; run != nullptr; run = run->next) {
    if (static_cast<PangoGlyphItem*>(run->data)->item->analysis.level % 2 != 0) return false;
  }
  return true;
}

}  // namespace

ExamplesCell::ExamplesCell(GtkBuilder& builder, int markupColumn)
    : view_(builder.Widget<Gtk::TreeView>(ui::kTeachingOrderTreeView)),
      column_(builder.Object<Gtk::TreeViewColumn>(ui::kTeachingOrderExamplesColumn)),
      renderer_(builder.Object<Gtk::CellRendererText>(ui::kTeachingOrderExamplesCellRenderer)),
      markupColumn_(markupColumn) {
  column_->clear_attributes(*renderer_.get());
  column_->set_cell_data_func(*renderer_.get(), sigc::mem_fun(*this, &ExamplesCell::CellData));
  connections_ = {
      // A new theme or text scale lays every text out anew.
      view_.signal_style_updated().connect([this] { texts_.clear(); }),
      view_.signal_draw().connect(
          [this](const Cairo::RefPtr<Cairo::Context>&) {
            drawing_ = true;
            return false;
          },
          false),
      view_.signal_draw().connect(
          [this](const Cairo::RefPtr<Cairo::Context>&) {
            drawing_ = false;
            return false;
          },
          true),
  };
}

ExamplesCell::~ExamplesCell() {
  for (sigc::connection& connection : connections_) connection.disconnect();
}

void ExamplesCell::CellData(Gtk::CellRenderer*, const Gtk::TreeModel::iterator& row) {
  Glib::ustring markup;
  row->get_value(markupColumn_, markup);
  std::string shown = ShownExamples(markup.raw(), kShownExampleBytes);

  const Pango::FontDescription font = renderer_->property_font_desc().get_value();
  if (!measuredFont_.gobj() || !(font == measuredFont_) || texts_.size() > kKeptTexts) {
    texts_.clear();
    measuredFont_ = font;
  }
  auto known = texts_.find(shown);
  if (known == texts_.end()) known = texts_.emplace(shown, Layout(shown)).first;
  const LaidOutText& text = known->second;
  renderer_->set_fixed_size(text.size.width, text.size.height);
  renderer_->property_markup() = drawing_ ? DrawnPart(shown, text) : shown;
}

ExamplesCell::LaidOutText ExamplesCell::Layout(const std::string& markup) const {
  // As the renderer lays its text out: the markup's attributes over the renderer's font, in a layout
  // of the view.
  PangoAttrList* attributes = nullptr;
  char* plain = nullptr;
  LaidOutText text;
  if (!pango_parse_markup(markup.c_str(), -1, 0, &attributes, &plain, nullptr, nullptr)) return text;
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
  text.size = {xpad * 2 + PANGO_PIXELS_CEIL(logical.width), ypad * 2 + height};

  if (!LeftToRight(layout.get()) || view_.get_direction() == Gtk::TEXT_DIR_RTL) return text;
  // Gaps are the same in the markup and in its text: words, with their tags, hold no white space.
  // A gap's first space is a cluster of its own: one walk over the clusters finds every gap.
  const std::string_view shownText(plain);
  size_t inMarkup = markup.find(kGap);
  size_t inText = shownText.find(kGap);
  const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> cluster(pango_layout_get_iter(layout.get()),
                                                                                     &pango_layout_iter_free);
  do {
    if (inText == std::string_view::npos || inMarkup == std::string::npos) break;
    if (static_cast<size_t>(pango_layout_iter_get_index(cluster.get())) != inText) continue;
    PangoRectangle extents;
    pango_layout_iter_get_cluster_extents(cluster.get(), nullptr, &extents);
    text.gapOffsets.push_back(inMarkup);
    text.gapPixels.push_back(PANGO_PIXELS_FLOOR(extents.x));
    inMarkup = markup.find(kGap, inMarkup + kGap.size());
    inText = shownText.find(kGap, inText + kGap.size());
  } while (pango_layout_iter_next_cluster(cluster.get()));
  return text;
}

std::string ExamplesCell::DrawnPart(const std::string& shown, const LaidOutText& text) const {
  const Glib::RefPtr<Gtk::Adjustment> scrolled = view_.get_hadjustment();
  const double visibleEnd = scrolled->get_value() + scrolled->get_page_size() - column_->get_x_offset();
  const auto pastEdge = std::find_if(text.gapPixels.begin(), text.gapPixels.end(),
                                     [visibleEnd](int pixel) { return pixel > visibleEnd; });
  if (pastEdge == text.gapPixels.end()) return shown;
  return shown.substr(0, text.gapOffsets[static_cast<size_t>(pastEdge - text.gapPixels.begin())]);
}

}  // namespace boravin
