// The rows of the word list that the view shows: a flat tree model presenting chosen rows of a vector
// of word rows, in a given order, with no bookkeeping per row.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace boravin {

// One row of the word list, and the model columns that present its fields.
struct WordListRow {
  static constexpr int kMarkupColumn = 0;  // a string
  static constexpr int kCountColumn = 1;   // a 64-bit integer
  static constexpr int kWordColumn = 2;    // a string: the key into words

  std::string markup;
  int64_t count = 0;
  std::string word;
};

// A GtkTreeModel whose row i presents rows[shown[i]]. It is made anew whenever the shown rows change,
// so its row count never changes after it is made: a view given a new one asks only for the rows it
// draws, and no signal is sent per row. The fields of a row may change in place; whoever changes them
// tells the model with gtk_tree_model_row_changed. The model shares both vectors, so it stays readable
// for as long as anything holds it.
GtkTreeModel* NewShownWordRows(std::shared_ptr<const std::vector<WordListRow>> rows,
                               std::shared_ptr<const std::vector<size_t>> shown);

}  // namespace boravin
