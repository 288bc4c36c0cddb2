// Every object of the UI definition that the code looks up, with the GTK class it must have.
#pragma once

#include "toolkit/ui/ui_object.h"

namespace boravin::ui {

// Pairs the id of each looked-up object with the GType name it must have, and gathers the
// constants in kLookedUp at the end. Code passes a constant to GtkBuilder::Widget or Object, and
// GtkBuilder::Checked compares both strings with the list's entries before it finds the object and
// tests its class. A new constant therefore works only once it is in kLookedUp too; without that
// the look-up throws UiLookupError. The order of the list carries no meaning, since the search may
// run through all of it. The constants are plain string pointers and build nothing themselves.
inline constexpr UiObject kMainWindow{"mainWindow", "GtkWindow"};
inline constexpr UiObject kMainNB{"mainNB", "GtkNotebook"};
// A GtkStatusbar keeps a stack of messages under context ids, so its text is pushed and popped
// rather than set as a label's is.
inline constexpr UiObject kStatusbar{"statusbar", "GtkStatusbar"};
inline constexpr UiObject kAffixList{"affixList", "GtkLabel"};
// GtkRadioButton derives from GtkCheckButton, so the wrapper also casts to Gtk::CheckButton. The
// class name here must still read the same as the entry in the list, because that comparison is by
// text.
inline constexpr UiObject kAffixesExcludedRadioButton{"affixesExcludedRadioButton", "GtkRadioButton"};
inline constexpr UiObject kCountWordEachTimeRadioButton{"countWordEachTimeRadioButton", "GtkRadioButton"};
inline constexpr UiObject kShowFullPathCheckButton{"showFullPathCheckButton", "GtkCheckButton"};
// A model is not a widget, so it goes through GtkBuilder::Object. The RefPtr returned there takes
// a reference of its own and keeps the store alive while it is held.
inline constexpr UiObject kFileListStore{"fileListStore", "GtkListStore"};
inline constexpr UiObject kFilterTextEntry{"filterTextEntry", "GtkEntry"};
inline constexpr UiObject kWordListTreeView{"wordListTreeView", "GtkTreeView"};
// Cell renderers and tree view columns are not widgets either and also go through
// GtkBuilder::Object. Finding them by id spares the code from depending on a column's position in
// its view.
inline constexpr UiObject kWordListWordCellRenderer{"wordListWordCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kWordListWordColumn{"wordListWordColumn", "GtkTreeViewColumn"};
inline constexpr UiObject kFileListTreeView{"fileListTreeView", "GtkTreeView"};
inline constexpr UiObject kTeachingOrderListStore{"teachingOrderListStore", "GtkListStore"};
inline constexpr UiObject kTeachingOrderTreeView{"teachingOrderTreeView", "GtkTreeView"};
// A GtkDrawingArea paints no content of its own; what it shows comes from a handler of its draw
// signal.
inline constexpr UiObject kCoverageChart{"coverageChart", "GtkDrawingArea"};
inline constexpr UiObject kTeachingOrderLetterColumn{"teachingOrderLetterColumn", "GtkTreeViewColumn"};
inline constexpr UiObject kTeachingOrderLetterCellRenderer{"teachingOrderLetterCellRenderer", "GtkCellRendererText"};
// The pixbuf renderer shows an icon. It and GtkCellRendererText are siblings under
// GtkCellRenderer, so neither passes the class test in place of the other.
inline constexpr UiObject kTeachingOrderWarningCellRenderer{"teachingOrderWarningCellRenderer",
                                                            "GtkCellRendererPixbuf"};
inline constexpr UiObject kLessonWarningsStatusbar{"lessonWarningsStatusbar", "GtkStatusbar"};
inline constexpr UiObject kTeachingOrderExamplesColumn{"teachingOrderExamplesColumn", "GtkTreeViewColumn"};
inline constexpr UiObject kTeachingOrderExamplesCellRenderer{"teachingOrderExamplesCellRenderer",
                                                             "GtkCellRendererText"};
inline constexpr UiObject kRemoveSightWordsButton{"removeSightWordsButton", "GtkButton"};
inline constexpr UiObject kFilterButton{"filterButton", "GtkButton"};
inline constexpr UiObject kFilterCancelButton{"filterCancelButton", "GtkButton"};
inline constexpr UiObject kFilterCancelImage{"filterCancelImage", "GtkImage"};
// Narrower than the GtkEntry of the other filter fields: a plain GtkEntry under this id would be
// refused, while a GtkSearchEntry under theirs would pass. The subclass adds the search-changed
// signal, which comes after a short delay in typing.
inline constexpr UiObject kTeachingOrderTextFilter{"teachingOrderTextFilter", "GtkSearchEntry"};
inline constexpr UiObject kLessonTextsTreeView{"lessonTextsTreeView", "GtkTreeView"};
inline constexpr UiObject kLessonTextsTextView{"lessonTextsTextView", "GtkTextView"};
// The buffer is an object apart from the view that displays it: the view is fetched with
// GtkBuilder::Widget, the buffer with GtkBuilder::Object.
inline constexpr UiObject kLessonTextsTextBuffer{"lessonTextsTextBuffer", "GtkTextBuffer"};
inline constexpr UiObject kLessonTextsLetterColumn{"lessonTextsLetterColumn", "GtkTreeViewColumn"};
inline constexpr UiObject kLessonTextsLetterCellRenderer{"lessonTextsLetterCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kLessonTextsFilterTextEntry{"lessonTextsFilterTextEntry", "GtkEntry"};
// SimpleMessage hands this and the next two constants to an IconTextDialog on first use. That
// object keeps the dialog in a unique_ptr, so no other code may take ownership of the same dialog.
inline constexpr UiObject kSimpleMessageDialog{"simpleMessageDialog", "GtkDialog"};
inline constexpr UiObject kSimpleMessageImage{"simpleMessageImage", "GtkImage"};
// IconTextDialog switches markup off on this label before setting the text, so a message holding
// "<" or "&" appears literally, whatever the UI definition says about markup.
inline constexpr UiObject kSimpleMessageLabel{"simpleMessageLabel", "GtkLabel"};
// SimpleYNQuestion compares the dialog's response with 1, so the Yes button must carry that number
// in the UI definition. Closing the window gives GTK's delete-event response, -4, which counts as
// no.
inline constexpr UiObject kSimpleYNQuestionDialog{"simpleYNQuestionDialog", "GtkDialog"};
inline constexpr UiObject kSimpleYNQuestionImage{"simpleYNQuestionImage", "GtkImage"};
inline constexpr UiObject kSimpleYNQuestionLabel{"simpleYNQuestionLabel", "GtkLabel"};
// The options of the Word Discovery page, the word-break dialog and the affix dialog.
inline constexpr UiObject kAffixesSeparateWordsRadioButton{"affixesSeparateWordsRadioButton", "GtkRadioButton"};
inline constexpr UiObject kCountWordOnlyOnceRadioButton{"countWordOnlyOnceRadioButton", "GtkRadioButton"};
inline constexpr UiObject kSeparateDiacriticsCheckButton{"separateDiacriticsCheckButton", "GtkCheckButton"};
inline constexpr UiObject kWordBreaksDialog{"wordBreaksDialog", "GtkDialog"};
// The six constants from here are three pairs, one of each for the word breaks and one for the
// word forms. Both halves of a pair have the same class, so swapping them passes the checks and
// shows up only as data in the wrong list.
inline constexpr UiObject kWordBreakListStore{"wordBreakListStore", "GtkListStore"};
inline constexpr UiObject kWordFormListStore{"wordFormListStore", "GtkListStore"};
inline constexpr UiObject kWordBreakTreeView{"wordBreakTreeView", "GtkTreeView"};
inline constexpr UiObject kWordFormTreeView{"wordFormTreeView", "GtkTreeView"};
inline constexpr UiObject kWordBreakCellRenderer{"wordBreakCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kWordFormCellRenderer{"wordFormCellRenderer", "GtkCellRendererText"};
// This dialog and its text view have the two classes that the ListEntryDialog constructor asks
// for, as do the two digraph constants below. Such a dialog reports success on response 1, so its
// OK button must carry that number.
inline constexpr UiObject kAffixesDialog{"affixesDialog", "GtkDialog"};
inline constexpr UiObject kAffixesDialogTextView{"affixesDialogTextView", "GtkTextView"};
inline constexpr UiObject kDigraphsDialog{"digraphsDialog", "GtkDialog"};
inline constexpr UiObject kDigraphsDialogTextView{"digraphsDialogTextView", "GtkTextView"};
// A GtkMenu is the drop-down itself, not the item that opens it. A GtkMenuItem under this id would
// fail the class test.
inline constexpr UiObject kConfigureMenu{"configureMenu", "GtkMenu"};
// When radio items share a group, choosing one emits toggled on the item going off as well as on
// the one going on, so a handler has to ask which is active.
inline constexpr UiObject kEnglishInterfaceMenuItem{"englishInterfaceMenuItem", "GtkRadioMenuItem"};
inline constexpr UiObject kFrenchInterfaceMenuItem{"frenchInterfaceMenuItem", "GtkRadioMenuItem"};

inline constexpr UiObject kWordEditDialog{"wordEditDialog", "GtkDialog"};
inline constexpr UiObject kWordEditDialogLabel{"wordEditDialogLabel", "GtkLabel"};
inline constexpr UiObject kExcludeWordCheckButton{"excludeWordCheckButton", "GtkCheckButton"};
inline constexpr UiObject kDivideWordTextView{"divideWordTextView", "GtkTextView"};
inline constexpr UiObject kDivideWordTextBuffer{"divideWordTextBuffer", "GtkTextBuffer"};
inline constexpr UiObject kWordConcordanceLabel{"wordConcordanceLabel", "GtkLabel"};
// The id alone does not tell which view shows this store, as its name would suit both
// kWordConcordanceTreeView and kConcordanceTreeView.
inline constexpr UiObject kConcordanceListStore{"concordanceListStore", "GtkListStore"};
// The renderers' ids say "wordConcord" where the label and the view say "wordConcordance". A
// misspelt id here would still match the list, which copies the constant, and would fail only at
// the next step, as missing from the UI definition.
inline constexpr UiObject kWordConcordPreCellRenderer{"wordConcordPreCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kWordConcordWordCellRenderer{"wordConcordWordCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kWordConcordPostCellRenderer{"wordConcordPostCellRenderer", "GtkCellRendererText"};
// Despite its name, a GtkScrolledWindow is a scrolling container inside a window and does not
// derive from GtkWindow.
inline constexpr UiObject kWordEditScrolledWindow{"wordEditScrolledWindow", "GtkScrolledWindow"};
inline constexpr UiObject kWordConcordanceTreeView{"wordConcordanceTreeView", "GtkTreeView"};
inline constexpr UiObject kWordConcordWordColumn{"wordConcordWordColumn", "GtkTreeViewColumn"};
// GtkMenuBar and GtkMenu share the base GtkMenuShell, but neither can stand in for the other in
// the class test.
inline constexpr UiObject kMainMenuBar{"mainMenuBar", "GtkMenuBar"};
inline constexpr UiObject kConfigureSFMDialog{"configureSFMDialog", "GtkDialog"};
inline constexpr UiObject kConfigureSFMTextView{"configureSFMTextView", "GtkTextView"};
inline constexpr UiObject kConfigureSFMTextBuffer{"configureSFMTextBuffer", "GtkTextBuffer"};
// The four choices are separate buttons of one class, so the chosen one is found by asking them
// which is active, and exchanging two ids would pass the checks.
inline constexpr UiObject kConfigureSFMRemoveButton{"configureSFMRemoveButton", "GtkRadioButton"};
inline constexpr UiObject kConfigureSFMKeepButton{"configureSFMKeepButton", "GtkRadioButton"};
inline constexpr UiObject kConfigureSFMIgnoreButton{"configureSFMIgnoreButton", "GtkRadioButton"};
inline constexpr UiObject kConfigureSFMProcessButton{"configureSFMProcessButton", "GtkRadioButton"};
// Among the four choices, Ignore and Process have an entry constant of matching name; Remove and
// Keep have none.
inline constexpr UiObject kConfigureSFMIgnoreEntry{"configureSFMIgnoreEntry", "GtkEntry"};
inline constexpr UiObject kConfigureSFMProcessEntry{"configureSFMProcessEntry", "GtkEntry"};
// The File menu's items whose state the project commands set.
inline constexpr UiObject kSaveProjectMenuItem{"saveProjectMenuItem", "GtkMenuItem"};
inline constexpr UiObject kOpenRecentMenuItem{"openRecentMenuItem", "GtkMenuItem"};

// The Teaching Order page, its menu items and its dialogs.
inline constexpr UiObject kSaveTeachingOrderMenuItem{"saveTeachingOrderMenuItem", "GtkMenuItem"};
inline constexpr UiObject kMoveLessonUpMenuItem{"moveLessonUpMenuItem", "GtkMenuItem"};
inline constexpr UiObject kMoveLessonDownMenuItem{"moveLessonDownMenuItem", "GtkMenuItem"};
inline constexpr UiObject kSightWordsDialog{"sightWordsDialog", "GtkDialog"};
inline constexpr UiObject kSightWordsDialogTextView{"sightWordsDialogTextView", "GtkTextView"};
inline constexpr UiObject kSightWordsSuggestButton{"sightWordsSuggestButton", "GtkButton"};
inline constexpr UiObject kSightWordsSuggestionsLabel{"sightWordsSuggestionsLabel", "GtkLabel"};
// A GtkFlowBox wraps each widget added to it in a GtkFlowBoxChild, unless it is one already, so
// code that walks its children meets the wrappers first.
inline constexpr UiObject kSightWordsSuggestionsFlowBox{"sightWordsSuggestionsFlowBox", "GtkFlowBox"};
inline constexpr UiObject kFilterDialog{"filterDialog", "GtkDialog"};
// A GtkStack shows one child at a time, but its other children exist all the same, so objects on a
// page out of sight can be looked up and changed.
inline constexpr UiObject kFilterPOSStack{"filterPOSStack", "GtkStack"};
// The ids are compared with regard to case: this one begins with "pos", while the stack's has
// "POS" inside it.
inline constexpr UiObject kPosTreeView{"posTreeView", "GtkTreeView"};
// Six boxes pair syllable or word with initial, medial or final, and two more follow for vowels
// and consonants together. Check buttons keep independent states, so none or several can be on at
// once, unlike radio buttons in a group.
inline constexpr UiObject kChkSyllableInitial{"chkSyllableInitial", "GtkCheckButton"};
inline constexpr UiObject kChkSyllableMedial{"chkSyllableMedial", "GtkCheckButton"};
inline constexpr UiObject kChkSyllableFinal{"chkSyllableFinal", "GtkCheckButton"};
inline constexpr UiObject kChkWordInitial{"chkWordInitial", "GtkCheckButton"};
inline constexpr UiObject kChkWordMedial{"chkWordMedial", "GtkCheckButton"};
inline constexpr UiObject kChkWordFinal{"chkWordFinal", "GtkCheckButton"};
inline constexpr UiObject kChkSyllableVowelsTogether{"chkSyllableVowelsTogether", "GtkCheckButton"};
inline constexpr UiObject kChkSyllableConsonantsTogether{"chkSyllableConsonantsTogether", "GtkCheckButton"};
inline constexpr UiObject kDefineVowelsDialog{"defineVowelsDialog", "GtkDialog"};
// The vowel and consonant constants come in pairs of one class, for the store, the view and the
// renderer. The checks cannot notice an exchange within a pair.
inline constexpr UiObject kVowelListStore{"vowelListStore", "GtkListStore"};
inline constexpr UiObject kConsonantListStore{"consonantListStore", "GtkListStore"};
inline constexpr UiObject kVowelTreeView{"vowelTreeView", "GtkTreeView"};
inline constexpr UiObject kConsonantTreeView{"consonantTreeView", "GtkTreeView"};
inline constexpr UiObject kVowelCellRenderer{"vowelCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kConsonantCellRenderer{"consonantCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kConcordanceDialog{"concordanceDialog", "GtkDialog"};
inline constexpr UiObject kConcordanceDialogLabel{"concordanceDialogLabel", "GtkLabel"};
inline constexpr UiObject kConcordanceScrolledWindow{"concordanceScrolledWindow", "GtkScrolledWindow"};
inline constexpr UiObject kConcordanceTreeView{"concordanceTreeView", "GtkTreeView"};
// These three ids end in "CellRendererText", where the other text renderers' ids end in
// "CellRenderer". The ending has to be kept, because the look-up goes by the whole id.
inline constexpr UiObject kConcordancePreCellRendererText{"concordancePreCellRendererText", "GtkCellRendererText"};
inline constexpr UiObject kConcordanceWordCellRendererText{"concordanceWordCellRendererText", "GtkCellRendererText"};
inline constexpr UiObject kConcordancePostCellRendererText{"concordancePostCellRendererText", "GtkCellRendererText"};
// The Lesson Texts page's status line, the Edit menu's undo and redo, and the primer draft's printing.
inline constexpr UiObject kLessonTextsStatusLabel{"lessonTextsStatusLabel", "GtkLabel"};
inline constexpr UiObject kUndoMenuItem{"undoMenuItem", "GtkMenuItem"};
inline constexpr UiObject kRedoMenuItem{"redoMenuItem", "GtkMenuItem"};
inline constexpr UiObject kPrintLessonsMenuItem{"printLessonsMenuItem", "GtkMenuItem"};
inline constexpr UiObject kExportLessonsPdfMenuItem{"exportLessonsPdfMenuItem", "GtkMenuItem"};
inline constexpr UiObject kSfmFileLabel{"sfmFileLabel", "GtkLabel"};
inline constexpr UiObject kSfmUseForBatchCheckButton{"sfmUseForBatchCheckButton", "GtkCheckButton"};
// The text check's info bar on the Word Discovery page and its findings window.
inline constexpr UiObject kTextCheckInfoBar{"textCheckInfoBar", "GtkInfoBar"};
inline constexpr UiObject kTextCheckInfoLabel{"textCheckInfoLabel", "GtkLabel"};
inline constexpr UiObject kTextCheckShowButton{"textCheckShowButton", "GtkButton"};
inline constexpr UiObject kTextFindingsDialog{"textFindingsDialog", "GtkDialog"};
inline constexpr UiObject kTextFindingsTreeView{"textFindingsTreeView", "GtkTreeView"};
// A tree store's rows can have child rows, so a path may have several steps: "2:0" is the first
// child of the third top-level row. GtkTreeStore and GtkListStore both serve as tree models, but
// neither derives from the other, so the class test tells them apart.
inline constexpr UiObject kTextFindingsTreeStore{"textFindingsTreeStore", "GtkTreeStore"};
inline constexpr UiObject kTextFindingsCellRenderer{"textFindingsCellRenderer", "GtkCellRendererText"};
inline constexpr UiObject kTextFindingsColumn{"textFindingsColumn", "GtkTreeViewColumn"};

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
    kWordListWordColumn,
    kFileListTreeView,
    kTeachingOrderListStore,
    kTeachingOrderTreeView,
    kCoverageChart,
    kTeachingOrderLetterColumn,
    kTeachingOrderLetterCellRenderer,
    kTeachingOrderWarningCellRenderer,
    kLessonWarningsStatusbar,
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
    kAffixesSeparateWordsRadioButton,
    kCountWordOnlyOnceRadioButton,
    kSeparateDiacriticsCheckButton,
    kWordBreaksDialog,
    kWordBreakListStore,
    kWordFormListStore,
    kWordBreakTreeView,
    kWordFormTreeView,
    kWordBreakCellRenderer,
    kWordFormCellRenderer,
    kAffixesDialog,
    kAffixesDialogTextView,
    kDigraphsDialog,
    kDigraphsDialogTextView,
    kConfigureMenu,
    kEnglishInterfaceMenuItem,
    kFrenchInterfaceMenuItem,
    kWordEditDialog,
    kWordEditDialogLabel,
    kExcludeWordCheckButton,
    kDivideWordTextView,
    kDivideWordTextBuffer,
    kWordConcordanceLabel,
    kConcordanceListStore,
    kWordConcordPreCellRenderer,
    kWordConcordWordCellRenderer,
    kWordConcordPostCellRenderer,
    kWordEditScrolledWindow,
    kWordConcordanceTreeView,
    kWordConcordWordColumn,
    kMainMenuBar,
    kConfigureSFMDialog,
    kConfigureSFMTextView,
    kConfigureSFMTextBuffer,
    kConfigureSFMRemoveButton,
    kConfigureSFMKeepButton,
    kConfigureSFMIgnoreButton,
    kConfigureSFMProcessButton,
    kConfigureSFMIgnoreEntry,
    kConfigureSFMProcessEntry,
    kSaveTeachingOrderMenuItem,
    kMoveLessonUpMenuItem,
    kMoveLessonDownMenuItem,
    kSightWordsDialog,
    kSightWordsDialogTextView,
    kSightWordsSuggestButton,
    kSightWordsSuggestionsLabel,
    kSightWordsSuggestionsFlowBox,
    kFilterDialog,
    kFilterPOSStack,
    kPosTreeView,
    kChkSyllableInitial,
    kChkSyllableMedial,
    kChkSyllableFinal,
    kChkWordInitial,
    kChkWordMedial,
    kChkWordFinal,
    kChkSyllableVowelsTogether,
    kChkSyllableConsonantsTogether,
    kDefineVowelsDialog,
    kVowelListStore,
    kConsonantListStore,
    kVowelTreeView,
    kConsonantTreeView,
    kVowelCellRenderer,
    kConsonantCellRenderer,
    kConcordanceDialog,
    kConcordanceDialogLabel,
    kConcordanceScrolledWindow,
    kConcordanceTreeView,
    kConcordancePreCellRendererText,
    kConcordanceWordCellRendererText,
    kConcordancePostCellRendererText,
    kSaveProjectMenuItem,
    kOpenRecentMenuItem,
    kLessonTextsStatusLabel,
    kUndoMenuItem,
    kRedoMenuItem,
    kPrintLessonsMenuItem,
    kExportLessonsPdfMenuItem,
    kSfmFileLabel,
    kSfmUseForBatchCheckButton,
    kTextCheckInfoBar,
    kTextCheckInfoLabel,
    kTextCheckShowButton,
    kTextFindingsDialog,
    kTextFindingsTreeView,
    kTextFindingsTreeStore,
    kTextFindingsCellRenderer,
    kTextFindingsColumn,
};

}  // namespace boravin::ui
