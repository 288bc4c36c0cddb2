// Every object of the UI definition that the code looks up, with the GTK class it must have.
#pragma once

#include "app/ui/ui_object.h"

namespace boravin::ui {

// Pairs ids of objects in the UI definition with the GTK type name expected of each, and gathers
// the pairs in kLookedUp. The type names are GTK's C names, such as "GtkWindow" for what the code
// handles as Gtk::Window. Code passes these constants to the builder instead of raw strings. A new
// constant has to be added to kLookedUp as well, since nothing ties the two together at compile
// time.
inline constexpr UiObject kMainWindow{"mainWindow", "GtkWindow"};
// Page 0 of this notebook is shown as the Word Discovery page, so the order of its pages in the UI
// definition matters to the code.
inline constexpr UiObject kMainNB{"mainNB", "GtkNotebook"};
inline constexpr UiObject kStatusbar{"statusbar", "GtkStatusbar"};
// A label in spite of its name, so it holds one text and has no rows or model.
inline constexpr UiObject kAffixList{"affixList", "GtkLabel"};
inline constexpr UiObject kAffixesExcludedRadioButton{"affixesExcludedRadioButton", "GtkRadioButton"};
inline constexpr UiObject kCountWordEachTimeRadioButton{"countWordEachTimeRadioButton", "GtkRadioButton"};
inline constexpr UiObject kShowFullPathCheckButton{"showFullPathCheckButton", "GtkCheckButton"};
// A list store is a data model, not a widget, and so cannot be looked up as one.
inline constexpr UiObject kFileListStore{"fileListStore", "GtkListStore"};
// A plain entry emits changed at every edit, in contrast to the search entry below.
inline constexpr UiObject kFilterTextEntry{"filterTextEntry", "GtkEntry"};
inline constexpr UiObject kWordListTreeView{"wordListTreeView", "GtkTreeView"};
// A cell renderer draws all rows of its column, so a property set on it, such as the font, holds
// for the whole column unless a row overrides it.
inline constexpr UiObject kWordListWordCellRenderer{"wordListWordCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kTeachingOrderListStore{"teachingOrderListStore", "GtkListStore"};
inline constexpr UiObject kTeachingOrderTreeView{"teachingOrderTreeView", "GtkTreeView"};
inline constexpr UiObject kTeachingOrderLetterColumn{"teachingOrderLetterColumn", "GtkTreeViewColumn"};
inline constexpr UiObject kTeachingOrderLetterCellRenderer{"teachingOrderLetterCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kTeachingOrderExamplesColumn{"teachingOrderExamplesColumn", "GtkTreeViewColumn"};
inline constexpr UiObject kTeachingOrderExamplesCellRenderer{"teachingOrderExamplesCellRenderer",
                                                             "GtkCellRendererText"};
inline constexpr UiObject kRemoveSightWordsButton{"removeSightWordsButton", "GtkButton"};
inline constexpr UiObject kFilterButton{"filterButton", "GtkButton"};
inline constexpr UiObject kFilterCancelButton{"filterCancelButton", "GtkButton"};
inline constexpr UiObject kFilterCancelImage{"filterCancelImage", "GtkImage"};
// GtkSearchEntry is a GtkEntry that adds the search-changed signal, emitted after a short pause in
// typing, so a filter need not run at each key.
inline constexpr UiObject kTeachingOrderTextFilter{"teachingOrderTextFilter", "GtkSearchEntry"};
inline constexpr UiObject kLessonTextsTreeView{"lessonTextsTreeView", "GtkTreeView"};
inline constexpr UiObject kLessonTextsTextView{"lessonTextsTextView", "GtkTextView"};
// The buffer holds the text and emits changed for edits made by code as well as by the user; a
// text view displays it.
inline constexpr UiObject kLessonTextsTextBuffer{"lessonTextsTextBuffer", "GtkTextBuffer"};
inline constexpr UiObject kLessonTextsLetterColumn{"lessonTextsLetterColumn", "GtkTreeViewColumn"};
inline constexpr UiObject kLessonTextsLetterCellRenderer{"lessonTextsLetterCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kLessonTextsFilterTextEntry{"lessonTextsFilterTextEntry", "GtkEntry"};
inline constexpr UiObject kSimpleMessageDialog{"simpleMessageDialog", "GtkDialog"};
inline constexpr UiObject kSimpleMessageImage{"simpleMessageImage", "GtkImage"};
inline constexpr UiObject kSimpleMessageLabel{"simpleMessageLabel", "GtkLabel"};
inline constexpr UiObject kSimpleYNQuestionDialog{"simpleYNQuestionDialog", "GtkDialog"};
inline constexpr UiObject kSimpleYNQuestionImage{"simpleYNQuestionImage", "GtkImage"};
inline constexpr UiObject kSimpleYNQuestionLabel{"simpleYNQuestionLabel", "GtkLabel"};

// The checked lookup refuses any object missing here, so this list is what the contract test checks.
inline constexpr UiObject kLookedUp[] = {
    kMainWindow,
    kMainNB,
    kStatusbar,
    kAffixList,
    kAffixesExcludedRadioButton,
    kCountWordEachTimeRadioButton,
    kShowFullPathCheckButton,
    kFileListStore,
    kFilterTextEntry,
    kWordListTreeView,
    kWordListWordCellRenderer,
    kTeachingOrderListStore,
    kTeachingOrderTreeView,
    kTeachingOrderLetterColumn,
    kTeachingOrderLetterCellRenderer,
    kTeachingOrderExamplesColumn,
    kTeachingOrderExamplesCellRenderer,
    kRemoveSightWordsButton,
    kFilterButton,
    kFilterCancelButton,
    kFilterCancelImage,
    kTeachingOrderTextFilter,
    kLessonTextsTreeView,
    kLessonTextsTextView,
    kLessonTextsTextBuffer,
    kLessonTextsLetterColumn,
    kLessonTextsLetterCellRenderer,
    kLessonTextsFilterTextEntry,
    kSimpleMessageDialog,
    kSimpleMessageImage,
    kSimpleMessageLabel,
    kSimpleYNQuestionDialog,
    kSimpleYNQuestionImage,
    kSimpleYNQuestionLabel,
};

}  // namespace boravin::ui
