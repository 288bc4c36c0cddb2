// The text exports: the word list, and writing an export as UTF-8 with a byte-order mark.
#pragma once

#include <string>

namespace boravin {

class MessageSink;
class WordAnalysis;

// One line per word, "word<TAB>count" and, while affixes are defined, "<TAB>affix form"; the
// words by their records, greatest first, ties in order of discovery.
std::string GetWordListText(const WordAnalysis& state);

// The bytes of an export file: the text normalised as the input texts were (NFC when they were
// all composed), a byte-order mark in front, and the platform's line ends.
std::string ExportFileBytes(const std::string& text, bool containsNFC, bool containsNFD);

// The bytes of an export as above, after the encoding reminder when the input texts mixed composed
// and decomposed text: what every export, to a file or to standard output, writes.
std::string PrepareExportBytes(const std::string& text, bool containsNFC, bool containsNFD, MessageSink& messages);

// Writes an export (PrepareExportBytes), and shows the error message, with the system's reason on
// its second line, when the file cannot be written. True when the file was written.
bool WriteFile(const std::string& filename, const std::string& text, bool containsNFC, bool containsNFD,
               MessageSink& messages);

}  // namespace boravin
