// Answers a list's tooltip queries with the markup of the row under the pointer or the cursor.
#include "toolkit/ui/row_tooltip.h"

#include <glibmm/markup.h>

#include <utility>

namespace boravin {

RowTooltip::RowTooltip(Gtk::TreeView& view, MarkupForRow markupForRow)
    : view_(view), markupForRow_(std::move(markupForRow)) {
  view_.set_has_tooltip(true);
  // Before the default handler, which shows the view's own tooltip text when this one declines.
  view_.signal_query_tooltip().connect(sigc::mem_fun(*this, &RowTooltip::OnQueryTooltip), false);
}

bool RowTooltip::OnQueryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
  Gtk::TreeModel::Path path;
  if (!view_.get_tooltip_context_path(x, y, keyboard, path)) return false;
  std::string markup = markupForRow_(path);
  if (markup.empty()) return false;
  // The view's own hint stays readable under the row's text.
  if (const Glib::ustring hint = view_.get_tooltip_text(); !hint.empty()) {
    markup += "\n<small>" + Glib::Markup::escape_text(hint).raw() + "</small>";
  }
  tooltip->set_markup(markup);
  view_.set_tooltip_row(tooltip, path);
  return true;
}

}  // namespace boravin
