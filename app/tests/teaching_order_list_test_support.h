// Test support only: fills the Teaching Order list store from the core's rows, as the Teaching
// Order page's own fill does once it exists, so that tests of the Lesson Texts page have lessons.
#pragma once

#include <gtkmm/liststore.h>

#include "analysis/core/word_analysis.h"

namespace boravin::testing {

void FillTeachingOrderListForTest(Gtk::ListStore& store, const WordAnalysis& state);

}  // namespace boravin::testing
