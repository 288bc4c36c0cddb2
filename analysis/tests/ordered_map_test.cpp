// OrderedMap: insertion order, look-up through growth and erasure, and maps that share its keys.
#include "analysis/core/ordered_map.h"

#include <gtest/gtest.h>

#include <string_view>

#include "analysis/core/lesson_key.h"

namespace boravin {
namespace {

// Appended rather than "k" + std::to_string(n): GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on a literal + a temporary string.
std::string Key(int n) { return std::string("k").append(std::to_string(n)); }

TEST(OrderedMapTest, KeepsFirstInsertionOrderAndFindsEveryKeyThroughGrowth) {
  OrderedMap<std::string, int> map;
  for (int i = 0; i < 1000; ++i) map.try_emplace(Key(i * 7919 % 1000), i);
  EXPECT_FALSE(map.try_emplace("k0", -1).second);
  map.insert_or_assign("k7919", 5);  // not there yet: goes to the end
  map.insert_or_assign("k0", 42);    // there: keeps its place
  ASSERT_EQ(map.size(), 1001u);
  EXPECT_EQ(map.at_index(0), (std::pair<std::string, int>("k0", 42)));
  EXPECT_EQ(map.at_index(1000).first, "k7919");
  for (int i = 0; i < 1000; ++i) {
    const int* value = map.find(std::string_view(Key(i * 7919 % 1000)));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, i == 0 ? 42 : i);
  }
  EXPECT_FALSE(map.contains(std::string_view("k1000")));
}

TEST(OrderedMapTest, EraseKeepsTheOrderAndLookUpsOfTheRest) {
  OrderedMap<std::string, int> map;
  for (const char* key : {"a", "b", "c", "d"}) map.try_emplace(key, 1);
  EXPECT_TRUE(map.erase("b"));
  EXPECT_FALSE(map.erase("b"));
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at_index(1).first, "c");
  EXPECT_TRUE(map.contains(std::string_view("d")) && !map.contains(std::string_view("b")));
  map.try_emplace("b", 2);
  EXPECT_EQ(map.at_index(3).first, "b");
  EXPECT_THROW(map.at("z"), std::out_of_range);
}

TEST(OrderedMapTest, MappedValuesShareKeysOrderAndLookUp) {
  OrderedMap<std::string, int> counts;
  for (const char* key : {"ba", "ab", "a"}) counts.try_emplace(key, static_cast<int>(std::string_view(key).size()));
  const auto doubled = counts.MapValues([](const auto& entry) { return std::to_string(entry.second * 2); });
  ASSERT_EQ(doubled.size(), 3u);
  EXPECT_EQ(doubled.at_index(2).first, "a");
  EXPECT_EQ(doubled.at("ab"), "4");
  EXPECT_EQ(*doubled.find(std::string_view("a")), "2");
}

// Maps that share an index or their entries each change their own: the other keeps what it held.
TEST(OrderedMapTest, AChangeToOneOfTwoMapsOfTheSameKeysLeavesTheOther) {
  OrderedMap<std::string, int> counts{{"ba", 1}, {"ab", 2}};
  auto mapped = counts.MapValues([](const auto& entry) { return entry.second; });
  OrderedMap<std::string, int> copy = counts;
  OrderedMap<std::string, int> shared = counts.SharedCopy();
  *shared.find(std::string_view("ab")) = 7;  // a value written through the shared one stays there
  for (int i = 0; i < 40; ++i) mapped.try_emplace("new" + std::to_string(i), i);  // through growth
  counts.try_emplace("zz", 9);
  copy.erase("ba");
  EXPECT_TRUE(counts.contains(std::string_view("zz")) && !counts.contains(std::string_view("new3")));
  EXPECT_EQ(counts.at("ab"), 2);
  EXPECT_TRUE(mapped.contains(std::string_view("new39")) && !mapped.contains(std::string_view("zz")));
  EXPECT_EQ(mapped.at("ba"), 1);
  EXPECT_FALSE(copy.contains(std::string_view("ba")) || copy.contains(std::string_view("zz")));
  EXPECT_EQ(copy.at("ab"), 2);
  EXPECT_EQ(shared.at("ab"), 7);
  EXPECT_TRUE(shared.contains(std::string_view("ba")) && !shared.contains(std::string_view("zz")));
  EXPECT_EQ(shared.size(), 2u);
}

TEST(OrderedMapTest, LessonKeysOfBothKindsAreDistinct) {
  OrderedMap<LessonKey, std::string> texts;
  texts.insert_or_assign(LessonKey(1), "sight");
  texts.insert_or_assign(LessonKey("1"), "letter");
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts.at(LessonKey(1)), "sight");
  EXPECT_EQ(texts.at(LessonKey("1")), "letter");
}

}  // namespace
}  // namespace boravin
