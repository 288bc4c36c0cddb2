// The program's UI builder: reads the UI definition with the translation domain, keeps its XML tree
// for the translation pass, builds each of its top-level objects when one of its objects is first
// looked up, and looks objects up by identifier, failing loudly on a wrong one.
#pragma once

#include <gtkmm/builder.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/core/ui_definition.h"
#include "toolkit/core/ui_parts.h"
#include "toolkit/ui/ui_object.h"

namespace boravin {

// A UI object that is missing, of the wrong class, or looked up without being listed.
class UiLookupError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class GtkBuilder : public Gtk::Builder {
 public:
  // Reads the file (relative to the working directory) for the domain; throws when it cannot. Nothing
  // is built yet: each top-level object is built, given the translation pass in the current language
  // and its signals connected, when the first of its objects is looked up.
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

  // The object of the UI definition with this id, built first when it is not yet; nothing when the
  // definition holds no such object. Unchecked: for code that walks the definition's objects.
  GObject* Find(const std::string& id);
  // Builds every top-level object not built yet, for whatever must see all of them.
  void BuildAll();
  // Connects the signals of every object built so far through `connectPending` (the toolkit's
  // connection of its pending signals), and calls it again after each later build.
  void ConnectSignalsAsBuilt(std::function<void()> connectPending);

  // The UI definition as parsed XML, kept for the translation pass.
  const UiElement& XmlRoot() const { return definition_.root(); }

  // Sets every translatable property below the element to the current translation of its English
  // source text, through the toolkit's generic property setting. An object without such a settable
  // text property is logged and keeps its value; one not built yet gets its texts when it is built.
  void recursive_xml_translate(const UiElement& element);

  // Gives every widget that a label names (its mnemonic widget) that label's text as its accessible
  // name: not every screen reader follows the label relation. Runs after each translation pass.
  void NameLabelledWidgets();

 private:
  GtkBuilder(const std::string& fileName, const std::string& domain);
  // The object, after checking that it is listed, present and of its declared GType.
  GObject* Checked(const UiObject& object);
  static std::string Describe(const UiObject& object);
  // Builds the part with the parts it needs that are not built yet, in one go, then gives them the
  // translation pass, names their labelled widgets and connects their signals.
  void Build(size_t part);
  // True for an object of a part that is not built yet.
  bool NotBuiltYet(const std::string& id) const;

  UiDefinition definition_;
  UiParts parts_;
  std::vector<bool> built_;
  std::function<void()> connectPending_;
};

}  // namespace boravin
