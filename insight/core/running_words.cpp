// Counting the running words: each piece is lower-cased once, when first met as written.
#include "insight/core/running_words.h"

#include "analysis/core/unicode_text.h"

namespace boravin {

namespace {

// Collects the word elements of one line (the even ones) into the word counter.
template <typename OnWord>
struct WordSink {
  std::string_view line;
  OnWord& onWord;
  size_t start = 0;
  bool isWord = true;

  void Byte(unsigned char) {}
  void End(size_t offset) {
    if (isWord && offset > start) onWord(line.substr(start, offset - start));
    isWord = !isWord;
    start = offset;
  }
};

}  // namespace

RunningWords::RunningWords(const std::vector<std::vector<std::string>>& fileLines, const BreakClass& breaks) {
  const auto onWord = [this](std::string_view piece) {
    ++counts_[IdOfPiece(piece)];
    ++total_;
  };
  for (const std::vector<std::string>& lines : fileLines) {
    for (const std::string_view line : lines) {
      WordSink<decltype(onWord) const> sink{line, onWord};
      ScanElements(line, breaks, sink);
    }
  }
}

uint32_t RunningWords::IdOfPiece(std::string_view piece) {
  return asWritten_.FindOrInsert(piece, [this](std::string_view unknown) {
    const std::string lower = ToLowerFull(unknown);
    const PieceKey key = KeyOf(lower);
    if (const uint32_t* id = lowerCased_.Find(lower, key)) return *id;
    const auto id = static_cast<uint32_t>(words_.size());
    lowerCased_.Insert(lower, key, id);
    words_.push_back(lower);
    counts_.push_back(0);
    return id;
  });
}

std::optional<size_t> RunningWords::Find(std::string_view lowerCased) const {
  if (const uint32_t* id = lowerCased_.Find(lowerCased)) return *id;
  return std::nullopt;
}

}  // namespace boravin
