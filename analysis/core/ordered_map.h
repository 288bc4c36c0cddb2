// A map that keeps its entries in order of first insertion, with hashed look-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace boravin {

// String keys are looked up by string_view too, without building a string.
struct TransparentStringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <typename Key>
struct OrderedMapHash {
  using type = std::hash<Key>;
};
template <>
struct OrderedMapHash<std::string> {
  using type = TransparentStringHash;
};

// The index is an open-addressing table of entry numbers beside the entries themselves, so an
// insert allocates nothing of its own and a whole map is freed with a few blocks: the teaching
// order rebuilds several maps of every word at each calculation.
template <typename Key, typename Value, typename Hash = typename OrderedMapHash<Key>::type>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Entry& at_index(size_t i) const { return entries_[i]; }
  Entry& at_index(size_t i) { return entries_[i]; }

  template <typename K>
  bool contains(const K& key) const {
    return IndexOf(key, Hash{}(key)) != kNone;
  }

  template <typename K>
  Value* find(const K& key) {
    const size_t i = IndexOf(key, Hash{}(key));
    return i == kNone ? nullptr : &entries_[i].second;
  }
  template <typename K>
  const Value* find(const K& key) const {
    const size_t i = IndexOf(key, Hash{}(key));
    return i == kNone ? nullptr : &entries_[i].second;
  }

  const Value& at(const Key& key) const {
    const Value* v = find(key);
    if (!v) throw std::out_of_range("OrderedMap::at: no such key");
    return *v;
  }
  Value& at(const Key& key) {
    Value* v = find(key);
    if (!v) throw std::out_of_range("OrderedMap::at: no such key");
    return *v;
  }

  // Inserts at the end when the key is new; an existing key keeps its place and value.
  std::pair<Value*, bool> try_emplace(const Key& key, Value value = Value()) {
    const size_t hash = Hash{}(key);
    const size_t i = IndexOf(key, hash);
    if (i != kNone) return {&entries_[i].second, false};
    Grow(entries_.size() + 1);
    entries_.emplace_back(key, std::move(value));
    hashes_.push_back(hash);
    Place(entries_.size() - 1);
    return {&entries_.back().second, true};
  }

  // An existing key keeps its place; a new one goes to the end.
  Value& operator[](const Key& key) { return *try_emplace(key).first; }

  void insert_or_assign(const Key& key, Value value) {
    auto [v, inserted] = try_emplace(key);
    *v = std::move(value);
  }

  bool erase(const Key& key) {
    const size_t pos = IndexOf(key, Hash{}(key));
    if (pos == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    hashes_.erase(hashes_.begin() + static_cast<std::ptrdiff_t>(pos));
    Rehash(slots_.size());
    return true;
  }

  void clear() {
    entries_.clear();
    hashes_.clear();
    slots_.clear();
  }
  void reserve(size_t n) {
    entries_.reserve(n);
    hashes_.reserve(n);
    Grow(n);
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

  // A map with the same keys in the same order, the value of each entry made by f(entry) in entry
  // order. The index is copied, so no key is hashed or compared again.
  template <typename F>
  auto MapValues(F&& f) const -> OrderedMap<Key, std::invoke_result_t<F&, const Entry&>, Hash> {
    OrderedMap<Key, std::invoke_result_t<F&, const Entry&>, Hash> mapped;
    mapped.entries_.reserve(entries_.size());
    for (const Entry& entry : entries_) mapped.entries_.emplace_back(entry.first, f(entry));
    mapped.hashes_ = hashes_;
    mapped.slots_ = slots_;
    return mapped;
  }

 private:
  template <typename, typename, typename>
  friend class OrderedMap;

  static constexpr size_t kNone = static_cast<size_t>(-1);

  template <typename K>
  size_t IndexOf(const K& key, size_t hash) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t s = hash & mask;; s = (s + 1) & mask) {
      const uint32_t slot = slots_[s];
      if (slot == 0) return kNone;
      if (hashes_[slot - 1] == hash && entries_[slot - 1].first == key) return slot - 1;
    }
  }

  // Slot values are entry numbers plus one; 0 marks a free slot.
  void Place(size_t entry) {
    const size_t mask = slots_.size() - 1;
    size_t s = hashes_[entry] & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(entry + 1);
  }

  // Keeps the table at most half full.
  void Grow(size_t entries) {
    if (entries * 2 <= slots_.size()) return;
    size_t size = 16;
    while (size < entries * 2) size *= 2;
    Rehash(size);
  }

  void Rehash(size_t size) {
    slots_.assign(size, 0);
    for (size_t i = 0; i < entries_.size(); ++i) Place(i);
  }

  std::vector<Entry> entries_;
  std::vector<size_t> hashes_;  // of each entry's key
  std::vector<uint32_t> slots_;
};

}  // namespace boravin
