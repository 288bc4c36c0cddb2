// The fast calculation against the literal reference on many generated word tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/core/word_analysis.h"
#include "teaching/core/teaching_order.h"
#include "teaching/tests/reference_teaching_order.h"
#include "teaching/tests/word_table.h"

namespace boravin {
namespace {

using testing_support::DescribeCalculation;

// Tables over few letters, so that roots, affixes without their hyphen, digraphs and graphemes
// shared between words meet often; with marks, joiners, skipped code points and hyphens.
class TableGenerator {
 public:
  explicit TableGenerator(uint32_t seed) : random_(seed) {}

  WordAnalysis Next() {
    WordAnalysis state;
    state.separateCombDiacritics = Chance(0.3);
    for (size_t d = Pick(4); d > 0; --d) {
      std::string digraph = Letter() + Letter();
      if (Chance(0.3)) digraph += Letter();
      if (std::find(state.digraphs.begin(), state.digraphs.end(), digraph) == state.digraphs.end())
        state.digraphs.push_back(digraph);
    }
    for (size_t n = 1 + Pick(14); n > 0; --n) {
      std::vector<std::string> pieces;
      for (size_t k = 1 + Pick(4); k > 0; --k) pieces.push_back(Letter());
      std::string word;
      for (const std::string& piece : pieces) word += piece;
      const bool exclude = Chance(0.15);
      testing_support::AddWord(state, word, 1 + static_cast<int>(Pick(5)), exclude ? word : AffixForm(pieces), exclude);
    }
    return state;
  }

 private:
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  std::string Letter() {
    static const std::vector<std::string> letters = {"a",      "a",      "e",      "n",      "g", "k",      "t",
                                                     "\u0301", "\u200D", "\u200B", "\u2060", "-", "\u064E", "\u25CC"};
    return letters[Pick(letters.size())];
  }

  // Mostly the word itself; else cut into a prefix, roots and a suffix, sometimes with empty
  // morphs, as automatic marking and divisions by hand produce them.
  std::string AffixForm(const std::vector<std::string>& pieces) {
    std::string form;
    if (pieces.size() < 2 || Chance(0.4)) {
      for (const std::string& piece : pieces) form += piece;
      return form;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
      const bool cut = i > 0 && Chance(0.6);
      if (cut) form += Chance(0.1) ? "  " : " ";
      if (cut && i + 1 == pieces.size() && Chance(0.6)) form += "-";
      form += pieces[i];
      if (i == 0 && Chance(0.5)) form += "-";
    }
    if (Chance(0.05)) form += " ";
    return form;
  }

  std::mt19937 random_;
};

std::vector<LessonKey> Shuffled(std::vector<LessonKey> order, std::mt19937& random) {
  std::shuffle(order.begin(), order.end(), random);
  order.emplace_back(std::in_place_type<int>, 1);  // a sight-word lesson takes its place only
  std::rotate(order.begin() + static_cast<std::ptrdiff_t>(order.size() / 2), order.end() - 1, order.end());
  return order;
}

TEST(TeachingOrderEquivalenceTest, FastCalculationGivesTheReferenceResultOnGeneratedTables) {
  TableGenerator generator(3141);
  std::mt19937 random(2718);
  for (int table = 0; table < 600; ++table) {
    const WordAnalysis words = generator.Next();
    for (bool excludeAffixes : {true, false}) {
      for (bool countWords : {true, false}) {
        WordAnalysis fast = words;
        WordAnalysis reference = words;
        fast.teachingOrderChanged = reference.teachingOrderChanged = true;
        CalculateTeachingOrder(fast, excludeAffixes, countWords);
        ReferenceCalculateTeachingOrder(reference, excludeAffixes, countWords);
        ASSERT_EQ(DescribeCalculation(fast), DescribeCalculation(reference))
            << "table " << table << " excludeAffixes " << excludeAffixes << " countWords " << countWords;

        const std::vector<LessonKey> order = Shuffled(*fast.teachingOrder, random);
        StoreTeachingOrderBuildExampleWordsLists(fast, order);
        ReferenceStoreTeachingOrderBuildExampleWordsLists(reference, order);
        ASSERT_EQ(DescribeCalculation(fast), DescribeCalculation(reference)) << "rebuild of table " << table;
      }
    }
  }
}

// Every word is its own form, but one of them (as a project file may hold it) has a space in it:
// its form is two morphs, so the morph tables cannot simply be the word tables.
TEST(TeachingOrderEquivalenceTest, AWordHoldingASpaceIsSeveralMorphsEvenAsItsOwnForm) {
  WordAnalysis words;
  testing_support::AddWord(words, "ab cd", 2, "ab cd", false);
  testing_support::AddWord(words, "cab", 1, "cab", false);
  for (bool excludeAffixes : {true, false}) {
    for (bool countWords : {true, false}) {
      WordAnalysis fast = words;
      WordAnalysis reference = words;
      CalculateTeachingOrder(fast, excludeAffixes, countWords);
      ReferenceCalculateTeachingOrder(reference, excludeAffixes, countWords);
      EXPECT_EQ(DescribeCalculation(fast), DescribeCalculation(reference)) << excludeAffixes << countWords;
    }
  }
}

}  // namespace
}  // namespace boravin
