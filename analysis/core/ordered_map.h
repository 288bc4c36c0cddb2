// A map that keeps its entries in order of first insertion, with hashed look-up.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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
    return index_.find(key) != index_.end();
  }

  template <typename K>
  Value* find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  template <typename K>
  const Value* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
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
    auto [it, inserted] = index_.try_emplace(key, entries_.size());
    if (inserted) entries_.emplace_back(key, std::move(value));
    return {&entries_[it->second].second, inserted};
  }

  // An existing key keeps its place; a new one goes to the end.
  Value& operator[](const Key& key) { return *try_emplace(key).first; }

  void insert_or_assign(const Key& key, Value value) { *try_emplace(key).first = std::move(value); }

  bool erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  void clear() {
    entries_.clear();
    index_.clear();
  }
  void reserve(size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<Key, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace boravin
