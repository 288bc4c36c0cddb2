// The rows of the word list that the view shows: a flat tree model presenting chosen rows of the
// store, in a given order, with no bookkeeping per row.
#pragma once

#include <gtk/gtk.h>

#include <vector>

namespace boravin {

// A GtkTreeModel whose row i is the store row rows[i]; its columns and values are the store's. It
// is made anew whenever the shown rows change, so it never changes after it is made: a view given a
// new one asks only for the rows it draws, where GTK's filter model would keep a node per row of
// the store and test every row through its iterators. The store's iterators must stay valid (a list
// store's do while their rows exist); the model holds a reference to the store.
GtkTreeModel* NewShownWordRows(GtkTreeModel* store, std::vector<GtkTreeIter> rows);

// The store row behind an iterator of a model made by NewShownWordRows.
const GtkTreeIter& ShownWordRowInStore(GtkTreeModel* shown, const GtkTreeIter& row);

}  // namespace boravin
