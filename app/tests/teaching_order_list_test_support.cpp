// Test support only: the four columns of every Teaching Order row, straight from the core.
#include "app/tests/teaching_order_list_test_support.h"

#include "teaching/core/teaching_order_rows.h"

namespace boravin::testing {

void FillTeachingOrderListForTest(Gtk::ListStore& store, const WordAnalysis& state) {
  store.clear();
  for (const TeachingOrderRow& row : BuildTeachingOrderRows(state)) {
    Gtk::TreeModel::Row added = *store.append();
    added.set_value(0, Glib::ustring(row.displayText));
    added.set_value(1, Glib::ustring(row.count));
    added.set_value(2, Glib::ustring(row.examples));
    added.set_value(3, row.lessonNumber);
  }
}

}  // namespace boravin::testing
