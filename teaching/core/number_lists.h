// Many short lists of numbers kept in one array, for the per-word and per-morph tables.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace boravin {

// List i is items[starts[i] .. starts[i + 1]); a list is added by appending its items and then
// its end to starts.
struct NumberLists {
  std::vector<size_t> starts{0};
  std::vector<int> items;

  size_t size() const { return starts.size() - 1; }
  std::span<const int> Of(size_t i) const { return {items.data() + starts[i], starts[i + 1] - starts[i]}; }
  void EndList() { starts.push_back(items.size()); }
};

}  // namespace boravin
