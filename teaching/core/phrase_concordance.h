// The phrases a learner can read at a lesson: runs of two or more readable words in the texts.
#pragma once

#include <cstddef>
#include <string>

namespace boravin {

class WordAnalysis;

// The concordance of lesson `lessonIndex` (0 is the first entry of the teaching order): one line
// per phrase, "before<TAB>phrase<TAB>after", longest phrases first, joined by line feeds without
// one after the last; empty when there is no phrase. The readable words are the example words
// and sight words of that lesson and every earlier one.
std::string GetPhrases(const WordAnalysis& state, size_t lessonIndex);

// The same lines, each followed by a line feed: what the command line prints.
std::string GetPhraseLines(const WordAnalysis& state, size_t lessonIndex);

}  // namespace boravin
