// The teaching order: the graphemes of every word, the elimination from the end, example words.
#pragma once

#include <vector>

#include "analysis/core/lesson_key.h"

namespace boravin {

class WordAnalysis;

// True once a calculation (or a loaded project) has given the state a teaching order; an empty
// order is still an order.
bool HasTeachingOrder(const WordAnalysis& state);

// Finds the graphemes of every word and morph, counts them, and proposes the teaching order with
// its example words. Discards the sight-word lessons and their texts. excludeAffixes leaves
// prefixes and suffixes out of the counts; countWords counts every occurrence of a word (token
// mode) rather than each word once. Clears teachingOrderChanged when there was at least one word.
void CalculateTeachingOrder(WordAnalysis& state, bool excludeAffixes, bool countWords);

// Makes `entries` the teaching order and rebuilds the example words of its graphemes for it,
// without a new elimination.
void StoreTeachingOrderBuildExampleWordsLists(WordAnalysis& state, const std::vector<LessonKey>& entries);

// After the list's rows were reordered: rowOrigins[i] is the index of the entry that row i stood
// for before, so every row keeps its entry whatever its display text. False, with nothing
// changed, when rowOrigins is not a permutation of the entries.
bool TeachingOrderModified(WordAnalysis& state, const std::vector<size_t>& rowOrigins);

}  // namespace boravin
