// Loading the UI definition and the checked look-up of its objects.
#include "app/ui/gtk_builder.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cstring>

#include "app/ui/ui_objects.h"

namespace boravin {

Glib::RefPtr<GtkBuilder> GtkBuilder::Load(const std::string& fileName, const std::string& domain) {
  return Glib::RefPtr<GtkBuilder>(new GtkBuilder(fileName, domain));
}

GtkBuilder::GtkBuilder(const std::string& fileName, const std::string& domain) {
  set_translation_domain(domain);
  add_from_file(fileName);
  // The same file again as plain XML; no network and no entity expansion, it is our own file.
  xml_.reset(xmlReadFile(fileName.c_str(), nullptr, XML_PARSE_NONET));
  if (!xml_) throw std::runtime_error("cannot parse " + fileName + " as XML");
  // The translation pass over XmlRoot() belongs here once the interface languages exist.
}

GObject* GtkBuilder::Checked(const UiObject& object) {
  const bool listed = std::any_of(std::begin(ui::kLookedUp), std::end(ui::kLookedUp), [&](const UiObject& known) {
    return std::strcmp(known.id, object.id) == 0 && std::strcmp(known.className, object.className) == 0;
  });
  if (!listed) throw UiLookupError(Describe(object) + " is looked up but missing from the list of UI objects");
  GObject* found = gtk_builder_get_object(gobj(), object.id);
  if (found == nullptr) throw UiLookupError(Describe(object) + " is missing from the UI definition");
  const GType expected = g_type_from_name(object.className);
  if (expected == 0 || !g_type_is_a(G_OBJECT_TYPE(found), expected)) {
    throw UiLookupError(Describe(object) + " is a " + G_OBJECT_TYPE_NAME(found) + " in the UI definition");
  }
  return found;
}

std::string GtkBuilder::Describe(const UiObject& object) {
  return std::string("UI object '") + object.id + "' (" + object.className + ")";
}

}  // namespace boravin
