// The graphemes of one word or morph in one small value: their text run together and where each
// one ends, instead of a string per grapheme.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class GraphemeList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return list_->Text().substr(start_, list_->EndOf(index_, start_) - start_); }
    const_iterator& operator++() {
      start_ = list_->EndOf(index_, start_);
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    friend class GraphemeList;
    const_iterator(const GraphemeList* list, size_t index) : list_(list), index_(index) {}

    const GraphemeList* list_ = nullptr;
    size_t index_ = 0;
    size_t start_ = 0;  // byte where grapheme index_ begins
  };
  using iterator = const_iterator;
  using value_type = std::string_view;

  GraphemeList() = default;
  GraphemeList(std::initializer_list<std::string_view> graphemes);
  // Lists of strings convert implicitly, so tables of strings fill a map of lists.
  GraphemeList(const std::vector<std::string_view>& graphemes);
  GraphemeList(const std::vector<std::string>& graphemes);

  size_t size() const;
  bool empty() const { return size() == 0; }
  std::string_view operator[](size_t i) const;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // The graphemes run together: the word itself unless it held characters no grapheme takes.
  std::string_view Text() const { return std::string_view(bytes_).substr(0, TextSize()); }
  bool Contains(std::string_view grapheme) const;

  // Every list has one form, so equal forms are equal lists.
  bool operator==(const GraphemeList&) const = default;
  friend bool operator==(const GraphemeList& list, const std::vector<std::string>& strings);

 private:
  // Up to kMaxShortText bytes of text with no empty grapheme: bit i of ends_ marks a grapheme that
  // ends after byte i. Otherwise ends_ is kLong plus the text's length, and each grapheme's end
  // follows the text in bytes_ as four bytes.
  static constexpr size_t kMaxShortText = 63;
  static constexpr uint64_t kLong = uint64_t{1} << 63;

  template <typename String>
  void Assign(const String* graphemes, size_t count);
  bool IsLong() const { return (ends_ & kLong) != 0; }
  size_t TextSize() const { return IsLong() ? static_cast<size_t>(ends_ & ~kLong) : bytes_.size(); }
  uint32_t LongEnd(size_t i) const;
  // Where grapheme i, which begins at byte start, ends.
  size_t EndOf(size_t i, size_t start) const;

  std::string bytes_;
  uint64_t ends_ = 0;
};

}  // namespace boravin
