// Adding a lexicon to the analysis: choosing the reader, asking the questions, storing the lexemes.
#pragma once

#include <string>
#include <vector>

#include "lexicon_import/core/lexicon_entry.h"

namespace boravin {

class LexiconQuestions;
class MessageSink;
class WordAnalysis;

// Adds the lexemes as one more text (one line each) and their parts of speech to words_with_pos
// and pos_tags; runs the encoding check and word discovery.
void AddLexiconData(WordAnalysis& state, const std::string& fileName, const std::vector<LexiconEntry>& records,
                    MessageSink& messages);

// The whole command after the file chooser: LIFT when the lower-cased name ends in ".lift", else
// an SFM dictionary. True when the lexicon was added (dataChanged is then set, and the caller
// shows the file row, the word list and the status bar); otherwise a message has said why and
// the analysis is unchanged. Exceptions thrown by the questions pass through, also unchanged.
bool AddLexiconFromFile(WordAnalysis& state, const std::string& fileName, LexiconQuestions& questions,
                        MessageSink& messages);

}  // namespace boravin
