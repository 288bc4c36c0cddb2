// The program's fixed names and numbers: translation domain, logger name, version, debug switch.
#pragma once

#include "base/core/program_version.h"

namespace boravin {

inline constexpr const char* kAppName = "Boravin";
inline constexpr const char* kProgYear = "2026";
inline constexpr int kDataModelVersion = 3;
inline constexpr bool kDebug = false;

inline constexpr const char* kUiDefinitionFile = "Boravin.glade";
inline constexpr const char* kProjectExtension = ".bvdata";

}  // namespace boravin
