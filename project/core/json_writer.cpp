// Writes JSON text token by token.
#include "project/core/json_writer.h"

#include <stdexcept>

#include "analysis/core/unicode_text.h"

namespace boravin {

// Each value passes through here before its first byte. After a key it returns at once, so a
// pending line break waits for the next value or key.
void JsonWriter::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!firstInLevel_.empty()) {
    if (!firstInLevel_.back()) out_ += ',';
    firstInLevel_.back() = false;
  }
  if (lineBreakPending_) {
    out_ += '\n';
    lineBreakPending_ = false;
  }
}

void JsonWriter::Open(char bracket) {
  Separate();
  out_ += bracket;
  // Pushed only after Separate, which must mark the value in the enclosing level, not in this one.
  firstInLevel_.push_back(true);
}

void JsonWriter::Close(char bracket) {
  // Needs a matching Open: popping an empty vector is undefined.
  firstInLevel_.pop_back();
  out_ += bracket;
}

void JsonWriter::Key(std::string_view name) {
  String(name);
  out_ += ':';
  // Set after String, whose own Separate would otherwise use it up and let a comma follow the
  // colon.
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  // Checked before Separate, so a throw leaves the output and flags unchanged.
  if (!IsValidUtf8(text)) throw std::invalid_argument("a text is not valid UTF-8");
  Separate();
  static constexpr char kHex[] = "0123456789abcdef";
  out_.reserve(out_.size() + text.size() + 2);
  out_ += '"';
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out_ += "\\u00";
          out_ += kHex[byte >> 4];
          out_ += kHex[byte & 0xF];
        } else {
          out_ += ch;
        }
    }
  }
  out_ += '"';
}

void JsonWriter::Integer(int64_t value) {
  Separate();
  out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  Separate();
  out_ += "null";
}

}  // namespace boravin
