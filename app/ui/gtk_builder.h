// The program's UI builder: loads the UI definition with the translation domain, keeps its XML tree
// for the translation pass, and looks objects up by identifier, failing loudly on a wrong one.
#pragma once

#include <gtkmm/builder.h>
#include <libxml/tree.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/ui/ui_object.h"

namespace boravin {

// A UI object that is missing, of the wrong class, or looked up without being listed.
class UiLookupError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class GtkBuilder : public Gtk::Builder {
 public:
  // Loads the file (relative to the working directory) under the domain; throws when it cannot.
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
  xmlNode* XmlRoot() const { return xmlDocGetRootElement(xml_.get()); }

 private:
  GtkBuilder(const std::string& fileName, const std::string& domain);
  // The object, after checking that it is listed, present and of its declared GType.
  GObject* Checked(const UiObject& object);
  static std::string Describe(const UiObject& object);

  struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
  };
  std::unique_ptr<xmlDoc, XmlDocFree> xml_;
};

}  // namespace boravin
