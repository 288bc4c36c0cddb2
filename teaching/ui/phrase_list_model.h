// A read-only list of concordance lines (before, phrase, after) for a tree view, read from the
// concordance text in place, so that the tens of thousands of phrases of a late lesson show at once
// instead of being copied into a store row by row.
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace boravin {

// A new model (one reference, the caller's) over the lines of `concordance`: lines joined by line
// feeds, each of three tab-separated fields; a line without two tabs is left out.
GtkTreeModel* NewPhraseListModel(std::string concordance);

}  // namespace boravin
