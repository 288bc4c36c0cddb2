// A small modal dialog, made in code, that asks the user to pick one item of a drop-down list.
#pragma once

#include <gtkmm/window.h>

#include <optional>
#include <string>
#include <vector>

namespace boravin {

class ChooseFromListDialog {
 public:
  // Title, label, the line under it (the file asked about; empty for none) and the items are shown
  // as given (already translated); the first item is preselected.
  ChooseFromListDialog(std::string title, std::string label, std::string detail, std::vector<std::string> items)
      : title_(std::move(title)), label_(std::move(label)), detail_(std::move(detail)), items_(std::move(items)) {}

  // The index of the item chosen with OK; absent on Cancel, on closing the dialog, or when there
  // was no item to choose. The dialog is destroyed before this returns.
  std::optional<size_t> Run(Gtk::Window& parent) const;

 private:
  std::string title_;
  std::string label_;
  std::string detail_;
  std::vector<std::string> items_;
};

}  // namespace boravin
