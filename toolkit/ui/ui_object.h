// The identifier and GTK class of one object of the UI definition that the code looks up.
#pragma once

#include <string_view>

namespace boravin {

struct UiObject {
  const char* id;
  const char* className;  // the GType name the UI definition must give it (or a subclass)
};

}  // namespace boravin
