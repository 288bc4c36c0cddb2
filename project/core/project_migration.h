// Brings a state read from a project file of any accepted data-model version to the current one.
#pragma once

#include <string>

namespace boravin {

class MessageSink;
class WordAnalysis;

// Version 1: the texts are checked for mixed encodings again (the one-time warning may appear)
// and converted to NFD. Versions 2 and 3: a state with mixed encodings shows the reminder.
// Versions 1 and 2: the part-of-speech, filter, syllable and vowel fields go back to their
// defaults. Every version: the text filter is emptied. An older file marks the state changed.
void MigrateProject(int version, WordAnalysis& state, MessageSink& messages);

// The reminder shown on opening a project whose texts mix composed and decomposed characters.
std::string ProjectEncodingReminderText();

}  // namespace boravin
