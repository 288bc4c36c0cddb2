// A map that keeps its entries in order of first insertion, with hashed look-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/core/piece_table.h"

namespace boravin {

// A fast hash for short strings such as words: eight bytes at a time.
struct StringHash {
  size_t operator()(std::string_view s) const {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      uint64_t chunk;
      std::memcpy(&chunk, s.data() + i, 8);
      h = (h ^ chunk) * 0xBF58476D1CE4E5B9ull;
      h ^= h >> 31;
    }
    // The last up to seven bytes, read with fixed-size loads (overlapping where needed).
    const char* p = s.data() + i;
    const size_t rest = s.size() - i;
    uint64_t tail = 0;
    if (rest >= 4) {
      uint32_t first, last;
      std::memcpy(&first, p, 4);
      std::memcpy(&last, p + rest - 4, 4);
      tail = (static_cast<uint64_t>(first) << 32) | last;
    } else if (rest > 0) {
      tail = (static_cast<uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
             (static_cast<uint64_t>(static_cast<unsigned char>(p[rest / 2])) << 8) |
             static_cast<unsigned char>(p[rest - 1]);
    }
    h = (h ^ tail) * 0x94D049BB133111EBull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

template <typename Key>
struct OrderedMapHash {
  using type = std::hash<Key>;
};
template <>
struct OrderedMapHash<std::string> {
  using type = StringHash;
};

// A slot of an ordered map's index: the entry's index plus one (0 is empty) with a tag of its
// hash above it. For a string key the tag's low byte is the key's size (up to 255) and `packed`
// holds its last eight bytes, so that a key of up to eight bytes is found without reading its
// entry: a look-up of a word among a whole Bible's then touches one slot, not the slot and a
// far-away entry. Maps of the same keys share one index whatever their values.
struct OrderedMapSlot {
  uint64_t meta = 0;
  uint64_t packed = 0;
};

template <typename Key, typename Value, typename Hash = typename OrderedMapHash<Key>::type>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) insert_or_assign(e.first, e.second);
  }
  // A copy is a map of its own: a pointer into one never sees a change of the other.
  OrderedMap(const OrderedMap& other)
      : entries_(other.entries_ ? std::make_shared<std::vector<Entry>>(*other.entries_) : nullptr),
        slots_(other.slots_) {}
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) *this = OrderedMap(other);
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  // A map equal to this one that holds no data of its own until one of the two changes: two
  // fields that are the same table (the morphs of words without affixes) are kept once. Pointers
  // taken into this map before the call must not be written through afterwards.
  OrderedMap SharedCopy() const {
    OrderedMap shared;
    shared.entries_ = entries_;
    shared.slots_ = slots_;
    return shared;
  }

  iterator begin() { return OwnEntries().begin(); }
  iterator end() { return OwnEntries().end(); }
  const_iterator begin() const { return Entries().begin(); }
  const_iterator end() const { return Entries().end(); }
  size_t size() const { return Entries().size(); }
  bool empty() const { return Entries().empty(); }
  const Entry& at_index(size_t i) const { return Entries()[i]; }
  Entry& at_index(size_t i) { return OwnEntries()[i]; }

  // Keys comparable with Key (a string_view for string keys) are looked up without a copy.
  template <typename K>
  bool contains(const K& key) const {
    return IndexOf(key) != kNone;
  }
  template <typename K>
  Value* find(const K& key) {
    const size_t i = IndexOf(key);
    return i == kNone ? nullptr : &OwnEntries()[i].second;
  }
  template <typename K>
  const Value* find(const K& key) const {
    const size_t i = IndexOf(key);
    return i == kNone ? nullptr : &Entries()[i].second;
  }
  // The position of the key in insertion order, or size() when it is missing.
  template <typename K>
  size_t index_of(const K& key) const {
    const size_t i = IndexOf(key);
    return i == kNone ? Entries().size() : i;
  }

  template <typename K>
  const Value& at(const K& key) const {
    const Value* v = find(key);
    if (!v) throw std::out_of_range("OrderedMap::at: no such key");
    return *v;
  }
  template <typename K>
  Value& at(const K& key) {
    Value* v = find(key);
    if (!v) throw std::out_of_range("OrderedMap::at: no such key");
    return *v;
  }

  // Inserts at the end when the key is new; an existing key keeps its place and value.
  std::pair<Value*, bool> try_emplace(const Key& key, Value value = Value()) { return Emplace(key, std::move(value)); }
  // The same, taking the key over instead of copying it (readers that build many keys).
  std::pair<Value*, bool> try_emplace(Key&& key, Value value = Value()) {
    return Emplace(std::move(key), std::move(value));
  }

  // An existing key keeps its place; a new one goes to the end.
  Value& operator[](const Key& key) { return *try_emplace(key).first; }

  void insert_or_assign(const Key& key, Value value) { *try_emplace(key).first = std::move(value); }

  // Removes the key; later entries move up one place.
  bool erase(const Key& key) {
    const size_t i = IndexOf(key);
    if (i == kNone) return false;
    std::vector<Entry>& entries = OwnEntries();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    Rebuild(SlotCount());
    return true;
  }

  void clear() {
    entries_.reset();
    slots_.reset();
  }
  void reserve(size_t n) {
    OwnEntries().reserve(n);
    if (Overfull(n, SlotCount())) Rebuild(Capacity(n));
  }

  bool operator==(const OrderedMap& other) const { return Entries() == other.Entries(); }

  // A map with the same keys in the same order, the value of each entry made by f(entry) in entry
  // order. The index is shared until one of the maps changes, so no key is hashed again and the
  // tables of one word list hold one index between them.
  template <typename F>
  auto MapValues(F&& f) const -> OrderedMap<Key, std::invoke_result_t<F&, const Entry&>, Hash> {
    OrderedMap<Key, std::invoke_result_t<F&, const Entry&>, Hash> mapped;
    mapped.OwnEntries().reserve(size());
    for (const Entry& entry : Entries()) mapped.OwnEntries().emplace_back(entry.first, f(entry));
    mapped.slots_ = slots_;
    return mapped;
  }

 private:
  template <typename, typename, typename>
  friend class OrderedMap;

  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr int kIndexBits = 32;
  // String keys of up to this many bytes are told apart by their slot alone.
  static constexpr size_t kInlineBytes = 8;
  static constexpr bool kStringKeys = std::is_same_v<Key, std::string>;

  using Slot = OrderedMapSlot;
  // What a key puts in its slot besides its index: the hash that places it, its tag and packing.
  struct KeySignature {
    size_t hash;
    uint64_t tag;
    uint64_t packed;
  };
  template <typename K>
  static KeySignature SignatureOf(const K& key) {
    if constexpr (kStringKeys) {
      const std::string_view text(key);
      const PieceKey pieceKey = KeyOf(text);
      const size_t h = Mix(static_cast<size_t>(pieceKey.hash));
      const uint64_t tag = ((static_cast<uint64_t>(h) >> kIndexBits) & ~uint64_t{0xFF}) | std::min<size_t>(text.size(), 0xFF);
      return {h, tag, pieceKey.packed};
    } else {
      const size_t h = Mix(Hash{}(key));
      return {h, static_cast<uint64_t>(h) >> kIndexBits, 0};
    }
  }
  template <typename K>
  static bool IsShortKey(const K& key) {
    if constexpr (kStringKeys) {
      return std::string_view(key).size() <= kInlineBytes;
    } else {
      return false;
    }
  }

  static size_t Mix(size_t h) {
    uint64_t x = h;
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return static_cast<size_t>(x);
  }
  // Up to three quarters of the slots are used: with linear probing a look-up still ends after a
  // step or two, and the index of a large word list stays small enough for the cache.
  static bool Overfull(size_t entries, size_t slots) { return 4 * entries > 3 * slots; }
  static size_t Capacity(size_t entries) {
    size_t capacity = 16;
    while (Overfull(entries, capacity)) capacity *= 2;
    return capacity;
  }

  template <typename K>
  std::pair<Value*, bool> Emplace(K&& key, Value value) {
    const KeySignature signature = SignatureOf(key);
    if (const size_t i = Probe(key, signature); i != kNone) return {&OwnEntries()[i].second, false};
    if (Overfull(size() + 1, SlotCount())) Grow();
    OwnEntries().emplace_back(std::forward<K>(key), std::move(value));
    Place(size() - 1, signature);
    return {&OwnEntries().back().second, true};
  }

  template <typename K>
  size_t IndexOf(const K& key) const {
    return SlotCount() == 0 ? kNone : Probe(key, SignatureOf(key));
  }

  template <typename K>
  size_t Probe(const K& key, const KeySignature& signature) const {
    if (SlotCount() == 0) return kNone;
    const std::vector<Slot>& slots = *slots_;
    const size_t mask = slots.size() - 1;
    const bool shortKey = IsShortKey(key);
    for (size_t pos = signature.hash & mask;; pos = (pos + 1) & mask) {
      const Slot& slot = slots[pos];
      if (slot.meta == 0) return kNone;
      if ((slot.meta >> kIndexBits) != signature.tag || slot.packed != signature.packed) continue;
      const size_t index = static_cast<size_t>(slot.meta & 0xFFFFFFFFull) - 1;
      if (shortKey || Entries()[index].first == key) return index;
    }
  }

  void Place(size_t index, const KeySignature& signature) {
    std::vector<Slot>& slots = OwnSlots();
    const size_t mask = slots.size() - 1;
    size_t pos = signature.hash & mask;
    while (slots[pos].meta != 0) pos = (pos + 1) & mask;
    slots[pos] = Slot{(signature.tag << kIndexBits) | (index + 1), signature.packed};
  }

  void Grow() { Rebuild(Capacity(size() + 1)); }

  void Rebuild(size_t capacity) {
    slots_ = std::make_shared<std::vector<Slot>>(std::max<size_t>(capacity, 16));
    for (size_t i = 0; i < size(); ++i) Place(i, SignatureOf(Entries()[i].first));
  }

  const std::vector<Entry>& Entries() const {
    static const std::vector<Entry> kNoEntries;
    return entries_ ? *entries_ : kNoEntries;
  }
  // The entries to change: a copy of their own first while another map shares them.
  std::vector<Entry>& OwnEntries() {
    if (!entries_) {
      entries_ = std::make_shared<std::vector<Entry>>();
    } else if (entries_.use_count() > 1) {
      entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    }
    return *entries_;
  }

  size_t SlotCount() const { return slots_ ? slots_->size() : 0; }
  // The index to change: a copy of its own first when another map shares it.
  std::vector<Slot>& OwnSlots() {
    if (slots_.use_count() > 1) slots_ = std::make_shared<std::vector<Slot>>(*slots_);
    return *slots_;
  }

  std::shared_ptr<std::vector<Entry>> entries_;  // shared only by SharedCopy, copied before a change
  std::shared_ptr<std::vector<Slot>> slots_;  // shared by maps of the same keys (MapValues)
};

}  // namespace boravin
