// A hash table from pieces of text to a small value, made for looking up every word of a whole
// Bible: the slots are small and hold short pieces themselves, so that the look-ups stay in the
// cache and most need no second read.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace boravin {

namespace piece_table_detail {

inline uint64_t Load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

inline uint32_t Load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Equality of two short byte ranges of the same length, by word-sized reads.
inline bool SameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    for (size_t i = 0; i + 8 <= n; i += 8)
      if (Load64(a + i) != Load64(b + i)) return false;
    return Load64(a + n - 8) == Load64(b + n - 8);
  }
  if (n >= 4) return Load32(a) == Load32(b) && Load32(a + n - 4) == Load32(b + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace piece_table_detail

// A piece's hash and its last (or only) one to eight bytes, the first of them lowest, packed into
// a word with zeros above: together with its length, the packed word of a piece of up to eight
// bytes tells it apart from every other.
struct PieceKey {
  uint64_t hash;
  uint64_t packed;
};

// The packing reads bytes in the machine's order: the desktops this runs on are little-endian.
static_assert(std::endian::native == std::endian::little);

namespace piece_table_detail {

inline constexpr uint64_t kSeed = 0x9E3779B97F4A7C15ull;

// The last step of every hash, over the last bytes and the size; a piece of up to eight bytes has
// only this step, so its hash follows from its size and packed bytes.
inline uint64_t FinishHash(uint64_t h, size_t size, uint64_t packed) {
  h = (h ^ size ^ packed) * 0x94D049BB133111EBull;
  return h ^ (h >> 29);
}

}  // namespace piece_table_detail

[[gnu::always_inline]] inline PieceKey KeyOf(std::string_view piece) {
  using piece_table_detail::Load32;
  using piece_table_detail::Load64;
  const char* p = piece.data();
  size_t n = piece.size();
  uint64_t h = piece_table_detail::kSeed;
  for (; n > 8; p += 8, n -= 8) {
    h = (h ^ Load64(p)) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  // Overlapping reads cover every remaining byte without a loop over them; where they overlap
  // they bring the same bytes to the same places.
  uint64_t packed = 0;
  if (n >= 4)
    packed = uint64_t{Load32(p + n - 4)} << (8 * (n - 4)) | Load32(p);
  else if (n > 0)
    packed = uint64_t{static_cast<uint8_t>(p[n - 1])} << (8 * (n - 1)) |
             uint64_t{static_cast<uint8_t>(p[n / 2])} << (8 * (n / 2)) | static_cast<uint8_t>(p[0]);
  return {piece_table_detail::FinishHash(h, piece.size(), packed), packed};
}

// KeyOf of the piece of `text` at byte `begin` of `size` bytes. A short piece inside a longer text
// is read with one load that runs past its start or its end within the text, and a mask or a
// shift: no branch on its length, which changes from word to word unpredictably.
[[gnu::always_inline]] inline PieceKey KeyOfWithin(std::string_view text, size_t begin, size_t size) {
  using piece_table_detail::Load64;
  const char* p = text.data() + begin;
  uint64_t packed = 0;
  if (size == 0 || size > 8) return KeyOf(std::string_view(p, size));
  if (text.size() - begin >= 8)
    packed = Load64(p) & (~uint64_t{0} >> (8 * (8 - size)));
  else if (begin + size >= 8)
    packed = Load64(p + size - 8) >> (8 * (8 - size));
  else
    return KeyOf(std::string_view(p, size));
  return {piece_table_detail::FinishHash(piece_table_detail::kSeed, size, packed), packed};
}

// Open addressing with linear probing; pieces are copied in, so the table owns what it holds.
// A slot is 16 bytes whatever the value: a piece of up to eight bytes is told apart by its size
// and packed bytes alone, so its slot keeps the value where a longer piece's slot keeps its hash;
// a longer piece keeps its value in the arena, in front of its bytes.
template <typename Value>
class PieceTable {
  static_assert(sizeof(Value) <= sizeof(uint32_t) && std::is_trivially_copyable_v<Value>);
  static constexpr size_t kInline = 8;

 public:
  explicit PieceTable(size_t expected = 0) {
    size_t slots = 1024;
    while (2 * slots < 3 * expected) slots *= 2;
    slots_.resize(slots);
  }

  std::optional<Value> Find(std::string_view piece) const { return Find(piece, KeyOf(piece)); }

  [[gnu::always_inline]] std::optional<Value> Find(std::string_view piece, const PieceKey& key) const {
    const size_t mask = slots_.size() - 1;
    const auto hash = static_cast<uint32_t>(key.hash);
    const auto meta = static_cast<uint32_t>(piece.size() << 1 | 1);
    if (piece.size() <= kInline) {
      for (size_t s = hash & mask; slots_[s].Used(); s = (s + 1) & mask)
        if (slots_[s].meta == meta && slots_[s].bytes == key.packed) return Unpack(slots_[s].tag);
      return std::nullopt;
    }
    for (size_t s = hash & mask; slots_[s].Used(); s = (s + 1) & mask) {
      const Slot& slot = slots_[s];
      if (slot.meta != meta || slot.tag != hash) continue;
      const char* stored = arena_.data() + slot.bytes;
      if (piece_table_detail::SameBytes(stored + sizeof(uint32_t), piece.data(), piece.size()))
        return Unpack(piece_table_detail::Load32(stored));
    }
    return std::nullopt;
  }

  // The piece must not be in the table yet.
  void Insert(std::string_view piece, const PieceKey& key, Value value) {
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    Slot slot{Pack(value), static_cast<uint32_t>(piece.size() << 1 | 1), key.packed};
    if (piece.size() > kInline) {
      slot.tag = static_cast<uint32_t>(key.hash);
      slot.bytes = arena_.size();
      const uint32_t packed = Pack(value);
      arena_.append(reinterpret_cast<const char*>(&packed), sizeof packed);
      arena_.append(piece);
    }
    Place(slot);
    ++used_;
  }

  // The piece's value; a piece met for the first time gets `valueOfNew(piece)` and keeps it.
  template <typename MakeValue>
  Value FindOrInsert(std::string_view piece, MakeValue&& valueOfNew) {
    const PieceKey key = KeyOf(piece);
    if (const std::optional<Value> value = Find(piece, key)) return *value;
    const Value value = valueOfNew(piece);
    Insert(piece, key, value);
    return value;
  }

 private:
  struct Slot {
    uint32_t tag = 0;    // the value of a short piece; the hash's low bits for a long one
    uint32_t meta = 0;   // size << 1 | used
    uint64_t bytes = 0;  // the packed piece when it has up to eight bytes, else its place in the arena

    bool Used() const { return (meta & 1) != 0; }
    size_t Size() const { return meta >> 1; }
    // The hash's low bits, which place the slot; a short piece's hash follows from its slot.
    uint32_t Home() const {
      if (Size() > kInline) return tag;
      return static_cast<uint32_t>(piece_table_detail::FinishHash(piece_table_detail::kSeed, Size(), bytes));
    }
  };
  static uint32_t Pack(Value value) {
    uint32_t packed = 0;
    std::memcpy(&packed, &value, sizeof value);
    return packed;
  }
  static Value Unpack(uint32_t packed) {
    Value value;
    std::memcpy(&value, &packed, sizeof value);
    return value;
  }

  void Place(const Slot& slot) {
    const size_t mask = slots_.size() - 1;
    size_t s = slot.Home() & mask;
    while (slots_[s].Used()) s = (s + 1) & mask;
    slots_[s] = slot;
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.Used()) Place(slot);
  }

  std::vector<Slot> slots_;
  std::string arena_;  // each piece longer than a slot holds, after its value
  size_t used_ = 0;
};

}  // namespace boravin
