// The Filter dialog: the parts of speech to keep and the places of the lesson's grapheme in the
// syllable and in the word, with the two options of the syllable splitting.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/liststore.h>
#include <gtkmm/stack.h>
#include <gtkmm/treeview.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "teaching/core/example_word_filter.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class FilterDialog {
 public:
  explicit FilterDialog(GtkBuilder& builder);

  // Shows the known parts of speech and the filters in force, runs the dialog and hides it; true
  // when it ends with OK.
  bool Run(const std::set<std::string>& posTags, const std::optional<std::set<std::string>>& activePOS,
           const std::optional<PositionFilters>& positionFilters, std::pair<bool, bool> syllableOptions);

  // Absent when every part of speech is checked (or none is known), else the checked ones.
  std::optional<std::set<std::string>> GetSelectedPOS() const;
  // Absent when all six place boxes are checked.
  std::optional<PositionFilters> GetPositionFilters() const;
  // Vowels together, consonants together.
  std::pair<bool, bool> GetSyllableOptions() const;

  void SelectAllPOS() { CheckEveryPOS(true); }
  void SelectNonePOS() { CheckEveryPOS(false); }
  // A click on a row's check box flips that row.
  void on_pos_toggled(const Glib::ustring& path);

 private:
  using Group = std::array<Gtk::CheckButton*, 3>;
  // The only checked box of a group cannot be unchecked; otherwise every box can change.
  static void _enforce_position_min(const Group& group);
  void CheckEveryPOS(bool checked);

  std::unique_ptr<Gtk::Dialog> dialog_;
  Gtk::Stack& filterPOSStack_;
  Gtk::TreeView& posTreeView_;
  Glib::RefPtr<Gtk::ListStore> posListStore_;
  Group syllableGroup_;
  Group wordGroup_;
  Gtk::CheckButton& vowelsTogether_;
  Gtk::CheckButton& consonantsTogether_;
};

}  // namespace boravin
