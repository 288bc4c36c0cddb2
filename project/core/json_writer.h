// Writes JSON text token by token, with the commas and escapes JSON needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace boravin {

class JsonWriter {
 public:
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  // The name of the next member of the open object.
  void Key(std::string_view name);
  // Throws std::invalid_argument when the text is not valid UTF-8: JSON cannot carry it.
  void String(std::string_view text);
  void Integer(int64_t value);
  void Bool(bool value);
  void Null();
  // A line feed before the next value (after its comma), to keep large files readable.
  void LineBreak() { lineBreakPending_ = true; }

  const std::string& Text() const { return out_; }
  std::string TakeText() { return std::move(out_); }

 private:
  void Separate();
  void Open(char bracket);
  void Close(char bracket);

  std::string out_;
  std::vector<bool> firstInLevel_;  // per open array or object: no value written yet
  bool afterKey_ = false;
  bool lineBreakPending_ = false;
};

}  // namespace boravin
