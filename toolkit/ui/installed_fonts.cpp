// Looks a family up among the families of Pango's default font map.
#include "toolkit/ui/installed_fonts.h"

#include <glib.h>
#include <pango/pangocairo.h>

#include <string>

namespace boravin {

bool FontFamilyInstalled(std::string_view family) {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
  const std::string wanted(family);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) {
    found = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), wanted.c_str()) == 0;
  }
  g_free(families);
  return found;
}

}  // namespace boravin
