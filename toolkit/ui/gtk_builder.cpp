// Loading the UI definition and the checked look-up of its objects.
#include "toolkit/ui/gtk_builder.h"

#include <algorithm>
#include <cstring>

#include "base/core/translation.h"
#include "toolkit/ui/logger.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

// Builds the UI definition piece by piece. The constructor parses the whole file and divides it
// into parts, but no object of it exists until Find meets an id whose part is unbuilt or BuildAll
// is called. Build then adds the part with the parts it needs, records them in built_, translates
// them and names labelled widgets. Checked stands in front of Find for the header's typed look-ups
// and turns a mismatch into UiLookupError.
Glib::RefPtr<GtkBuilder> GtkBuilder::Load(const std::string& fileName, const std::string& domain) {
  return Glib::RefPtr<GtkBuilder>(new GtkBuilder(fileName, domain));
}

// The initialisers rely on the members' declaration order: parts_ reads the root of definition_,
// and built_ takes one flag per part.
GtkBuilder::GtkBuilder(const std::string& fileName, const std::string& domain)
    : definition_(UiDefinition::ReadFile(fileName)), parts_(definition_.root()), built_(parts_.size(), false) {
  set_translation_domain(domain);
}

GObject* GtkBuilder::Find(const std::string& id) {
  if (GObject* found = gtk_builder_get_object(gobj(), id.c_str())) return found;
  const std::optional<size_t> part = parts_.PartOf(id);
  // A built part that still lacks the id ends here too; adding it again would make GTK report
  // duplicate ids.
  if (!part || built_[*part]) return nullptr;
  Build(*part);
  return gtk_builder_get_object(gobj(), id.c_str());
}

void GtkBuilder::BuildAll() {
  for (size_t part = 0; part < parts_.size(); ++part) {
    // Tested anew on each turn, because an earlier part may have pulled this one in as something
    // it needs.
    if (!built_[part]) Build(part);
  }
}

void GtkBuilder::ConnectSignalsAsBuilt(std::function<void()> connectPending) {
  connectPending_ = std::move(connectPending);
  connectPending_();
}

void GtkBuilder::Build(size_t part) {
  const std::vector<size_t> parts = parts_.WithUnbuiltNeeds(part, built_);
  const std::string xml = parts_.Definition(parts);
  GError* error = nullptr;
  if (gtk_builder_add_from_string(gobj(), xml.data(), xml.size(), &error) == 0) {
    // Copied before g_clear_error frees the message.
    const std::string reason = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    // Thrown before built_ changes, so the parts still count as unbuilt.
    throw UiDefinitionError("the UI definition's object '" + *parts_.Element(part).Attribute("id") +
                            "' cannot be built: " + reason);
  }
  // Marked before the translation pass, whose NotBuiltYet test would otherwise skip the objects
  // just added.
  for (const size_t built : parts) built_[built] = true;
  // Whatever the toolkit translated through the system's locale gives way to the program's language.
  for (const size_t built : parts) recursive_xml_translate(parts_.Element(built));
  // Follows the translation, because the accessible names copy the labels' current text.
  NameLabelledWidgets();
  if (connectPending_) connectPending_();
}

bool GtkBuilder::NotBuiltYet(const std::string& id) const {
  const std::optional<size_t> part = parts_.PartOf(id);
  // An id in no part gives false, so the translation pass goes on to look it up and can log it.
  return part && !built_[*part];
}

void GtkBuilder::NameLabelledWidgets() {
  GSList* objects = gtk_builder_get_objects(gobj());
  for (GSList* item = objects; item != nullptr; item = item->next) {
    if (!GTK_IS_LABEL(item->data)) continue;
    GtkLabel* label = GTK_LABEL(item->data);
    GtkWidget* named = gtk_label_get_mnemonic_widget(label);
    // A check or radio button's own label names the button already.
    if (named == nullptr || GTK_IS_BUTTON(named)) continue;
    atk_object_set_name(gtk_widget_get_accessible(named), gtk_label_get_text(label));
  }
  // Only the list cells are the caller's to free; the objects stay with the builder.
  g_slist_free(objects);
}

void GtkBuilder::recursive_xml_translate(const UiElement& element) {
  for (const TranslatableProperty& property : UiDefinition::TranslatableProperties(element)) {
    if (NotBuiltYet(property.objectId)) continue;
    const std::string text = Tr(property.sourceText);
    GObject* object = gtk_builder_get_object(gobj(), property.objectId.c_str());
    GParamSpec* spec =
        object == nullptr ? nullptr : g_object_class_find_property(G_OBJECT_GET_CLASS(object), property.name.c_str());
    // A construct-only property cannot be set on a finished object, and the exact string type is
    // what makes the gchar* read below valid.
    const bool settable = spec != nullptr && (spec->flags & G_PARAM_WRITABLE) != 0 &&
                          (spec->flags & G_PARAM_CONSTRUCT_ONLY) == 0 && spec->value_type == G_TYPE_STRING;
    if (!settable) {
      Logger::Warning("could not translate: " + text);
      continue;
    }
    // Setting a text re-lays its widget out; one that already reads so (English, as built) is left.
    gchar* current = nullptr;
    g_object_get(object, spec->name, &current, nullptr);
    const bool same = current != nullptr && text == current;
    g_free(current);
    if (!same) g_object_set(object, spec->name, text.c_str(), nullptr);
  }
}

GObject* GtkBuilder::Checked(const UiObject& object) {
  const bool listed = std::any_of(std::begin(ui::kLookedUp), std::end(ui::kLookedUp), [&](const UiObject& known) {
    return std::strcmp(known.id, object.id) == 0 && std::strcmp(known.className, object.className) == 0;
  });
  if (!listed) throw UiLookupError(Describe(object) + " is looked up but missing from the list of UI objects");
  GObject* found = Find(object.id);
  if (found == nullptr) throw UiLookupError(Describe(object) + " is missing from the UI definition");
  const GType expected = g_type_from_name(object.className);
  // A subclass passes: a GtkSearchEntry satisfies "GtkEntry". A name with no registered type gives
  // 0 and is refused.
  if (expected == 0 || !g_type_is_a(G_OBJECT_TYPE(found), expected)) {
    throw UiLookupError(Describe(object) + " is a " + G_OBJECT_TYPE_NAME(found) + " in the UI definition");
  }
  return found;
}

std::string GtkBuilder::Describe(const UiObject& object) {
  return std::string("UI object '") + object.id + "' (" + object.className + ")";
}

}  // namespace boravin
