// The compact grapheme list.
#include "analysis/core/grapheme_list.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace boravin {


// Packs the graphemes into one string and records where each ends, in bits for short lists or in
// four-byte offsets after the text for long ones. Assign picks the form, and the readers branch on
// it through IsLong. Both forms give the same views, which point into bytes_ and so last only as
// long as the list is unchanged.
template <typename String>
void GraphemeList::Assign(const String* graphemes, size_t count) {
  size_t textSize = 0;
  bool anyEmpty = false;
  for (size_t i = 0; i < count; ++i) {
    textSize += graphemes[i].size();
    anyEmpty = anyEmpty || graphemes[i].empty();
  }
  // An empty grapheme has no last byte to mark with a bit, so it forces the long form.
  const bool isLong = anyEmpty || textSize > kMaxShortText;
  // Ends are stored in 32 bits; the throw comes before the list is touched.
  if (isLong && (textSize > std::numeric_limits<uint32_t>::max() || count > std::numeric_limits<uint32_t>::max()))
    throw std::length_error("a grapheme list is too long");
  bytes_.clear();
  bytes_.reserve(textSize + (isLong ? 4 * count : 0));
  ends_ = isLong ? kLong | textSize : 0;
  for (size_t i = 0; i < count; ++i) {
    bytes_.append(graphemes[i].data(), graphemes[i].size());
    // "sh", "i", "p" sets bits 1, 2 and 3, so ends_ is 14.
    if (!isLong) ends_ |= uint64_t{1} << (bytes_.size() - 1);
  }
  if (!isLong) return;
  uint32_t end = 0;
  for (size_t i = 0; i < count; ++i) {
    end += static_cast<uint32_t>(graphemes[i].size());
    char stored[4];
    std::memcpy(stored, &end, 4);
    bytes_.append(stored, 4);
  }
}

GraphemeList::GraphemeList(std::initializer_list<std::string_view> graphemes) {
  Assign(graphemes.begin(), graphemes.size());
}
GraphemeList::GraphemeList(const std::vector<std::string_view>& graphemes) {
  Assign(graphemes.data(), graphemes.size());
}
GraphemeList::GraphemeList(const std::vector<std::string>& graphemes) { Assign(graphemes.data(), graphemes.size()); }

size_t GraphemeList::size() const {
  return IsLong() ? (bytes_.size() - TextSize()) / 4 : static_cast<size_t>(std::popcount(ends_));
}

uint32_t GraphemeList::LongEnd(size_t i) const {
  uint32_t end;
  // The offsets follow text of any length and may be unaligned, hence memcpy.
  std::memcpy(&end, bytes_.data() + TextSize() + 4 * i, 4);
  return end;
}

size_t GraphemeList::EndOf(size_t i, size_t start) const {
  if (IsLong()) return LongEnd(i);
  return start + static_cast<size_t>(std::countr_zero(ends_ >> start)) + 1;
}

std::string_view GraphemeList::operator[](size_t i) const {
  if (IsLong()) {
    const size_t start = i == 0 ? 0 : LongEnd(i - 1);
    return Text().substr(start, LongEnd(i) - start);
  }
  uint64_t ends = ends_;
  // Each step clears the lowest set bit, so i must be below size(). For i = 1, 14 becomes 12; the
  // dropped bit 1 gives start 2, and the lowest bit left, 2, gives length 1: "i".
  for (size_t k = 0; k < i; ++k) ends &= ends - 1;  // drops the ends of the graphemes before i
  const uint64_t before = ends_ & ~ends;
  const size_t start = before == 0 ? 0 : static_cast<size_t>(std::bit_width(before));
  return Text().substr(start, static_cast<size_t>(std::countr_zero(ends)) + 1 - start);
}

bool GraphemeList::Contains(std::string_view grapheme) const {
  for (std::string_view g : *this)
    if (g == grapheme) return true;
  return false;
}

bool operator==(const GraphemeList& list, const std::vector<std::string>& strings) {
  // Equal sizes keep the index into strings in range below.
  if (list.size() != strings.size()) return false;
  size_t i = 0;
  for (std::string_view g : list)
    if (g != strings[i++]) return false;
  return true;
}

}  // namespace boravin
