// The lists the user types into the digraph and sight-word dialogs, as the dialogs read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boravin {

// The typed text stripped at both ends, lower-cased (full mapping), in NFD and split at runs of
// white space; an empty text gives an empty list.
std::vector<std::string> SplitTypedList(std::string_view typed);

// True when some entry occurs more than once.
bool HasRepeatedEntry(const std::vector<std::string>& entries);

}  // namespace boravin
