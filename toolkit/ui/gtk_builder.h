// The program's UI builder: loads the UI definition with the translation domain, keeps its XML tree
// for the translation pass, and looks objects up by identifier, failing loudly on a wrong one.
#pragma once

#include <gtkmm/builder.h>

#include <stdexcept>
#include <string>

#include "toolkit/core/ui_definition.h"
#include "toolkit/ui/ui_object.h"

namespace boravin {

// A UI object that is missing, of the wrong class, or looked up without being listed.
class UiLookupError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class GtkBuilder : public Gtk::Builder {
 public:
  // Loads the file (relative to the working directory) under the domain and runs the first
  // translation pass; throws when it cannot.
  static Glib::RefPtr<GtkBuilder> Load(const std::string& fileName, const std::string& domain);

  // A widget of the UI definition. Top-level windows are owned by whoever takes them.
  template <class T>
  T& Widget(const UiObject& object) {
    T* widget = dynamic_cast<T*>(Glib::wrap_auto(Checked(object), false));
    if (widget == nullptr) throw UiLookupError(Describe(object) + " is not of the class the code expects");
    return *widget;
  }

  // A non-widget object of the UI definition: a model, a buffer, a column, a renderer.
  template <class T>
  Glib::RefPtr<T> Object(const UiObject& object) {
    auto result = Glib::RefPtr<T>::cast_dynamic(Glib::wrap(Checked(object), true));
    if (!result) throw UiLookupError(Describe(object) + " is not of the class the code expects");
    return result;
  }

  // The UI definition as parsed XML, kept for the translation pass.
  const UiElement& XmlRoot() const { return definition_.root(); }

  // Sets every translatable property below the element to the current translation of its English
  // source text, through the toolkit's generic property setting. An object without such a settable
  // text property is logged and keeps its value.
  void recursive_xml_translate(const UiElement& element);

  // Gives every widget that a label names (its mnemonic widget) that label's text as its accessible
  // name: not every screen reader follows the label relation. Runs after each translation pass.
  void NameLabelledWidgets();

 private:
  GtkBuilder(const std::string& fileName, const std::string& domain);
  // The object, after checking that it is listed, present and of its declared GType.
  GObject* Checked(const UiObject& object);
  static std::string Describe(const UiObject& object);

  UiDefinition definition_;
};

}  // namespace boravin
