// Encodes and decodes project files as JSON, by the kinds of the state's fields.
#include "project/core/project_codec.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "project/core/json_reader.h"
#include "project/core/json_writer.h"
#include "project/core/project_fields.h"
#include "project/core/project_file_error.h"
#include "project/core/unknown_project_type.h"

namespace boravin {

namespace {

// Every overload is declared before the templates that use them on their elements.
void Put(JsonWriter& w, const std::string& value);
void Put(JsonWriter& w, int value);
void Put(JsonWriter& w, int64_t value);
void Put(JsonWriter& w, bool value);
void Put(JsonWriter& w, const LessonKey& key);
void Put(JsonWriter& w, const WordRecord& record);
void Put(JsonWriter& w, const std::set<std::string>& set);
void Put(JsonWriter& w, const GraphemeList& graphemes);
template <typename T>
void Put(JsonWriter& w, const std::vector<T>& sequence);
template <typename T, size_t N>
void Put(JsonWriter& w, const std::array<T, N>& sequence);
template <typename K, typename V>
void Put(JsonWriter& w, const OrderedMap<K, V>& map);
template <typename T>
void Put(JsonWriter& w, const std::optional<T>& value);

void Put(JsonWriter& w, const std::string& value) { w.String(value); }
void Put(JsonWriter& w, int value) { w.Integer(value); }
void Put(JsonWriter& w, int64_t value) { w.Integer(value); }
void Put(JsonWriter& w, bool value) { w.Bool(value); }

void Put(JsonWriter& w, const LessonKey& key) {
  if (const int* number = std::get_if<int>(&key)) {
    w.Integer(*number);
  } else {
    w.String(std::get<std::string>(key));
  }
}

void Put(JsonWriter& w, const WordRecord& record) {
  w.BeginArray();
  w.Integer(record.count);
  w.Bool(record.manual);
  w.Bool(record.exclude);
  w.String(record.affixForm);
  w.String(record.markupForm);
  w.EndArray();
}

void Put(JsonWriter& w, const std::set<std::string>& set) {
  w.BeginArray();
  for (const std::string& value : set) w.String(value);
  w.EndArray();
}

// A sequence of strings, as the graphemes were kept before they were packed.
void Put(JsonWriter& w, const GraphemeList& graphemes) {
  w.BeginArray();
  for (std::string_view grapheme : graphemes) w.String(grapheme);
  w.EndArray();
}

template <typename T>
void Put(JsonWriter& w, const std::vector<T>& sequence) {
  w.BeginArray();
  for (const T& value : sequence) Put(w, value);
  w.EndArray();
}

template <typename T, size_t N>
void Put(JsonWriter& w, const std::array<T, N>& sequence) {
  w.BeginArray();
  for (const T& value : sequence) Put(w, value);
  w.EndArray();
}

// A map is a sequence of [key, value] pairs in the map's order, so every reader keeps the order
// and the kinds of the keys.
template <typename K, typename V>
void Put(JsonWriter& w, const OrderedMap<K, V>& map) {
  w.BeginArray();
  for (const auto& [key, value] : map) {
    w.BeginArray();
    Put(w, key);
    Put(w, value);
    w.EndArray();
  }
  w.EndArray();
}

template <typename T>
void Put(JsonWriter& w, const std::optional<T>& value) {
  if (value) {
    Put(w, *value);
  } else {
    w.Null();
  }
}

template <typename T>
bool IsAbsent(const T&) {
  return false;
}
template <typename T>
bool IsAbsent(const std::optional<T>& value) {
  return !value;
}

void Get(JsonReader& r, std::string& out);
void Get(JsonReader& r, int& out);
void Get(JsonReader& r, int64_t& out);
void Get(JsonReader& r, bool& out);
void Get(JsonReader& r, LessonKey& out);
void Get(JsonReader& r, WordRecord& out);
void Get(JsonReader& r, std::set<std::string>& out);
void Get(JsonReader& r, GraphemeList& out);
template <typename T>
void Get(JsonReader& r, std::vector<T>& out);
template <typename T, size_t N>
void Get(JsonReader& r, std::array<T, N>& out);
template <typename K, typename V>
void Get(JsonReader& r, OrderedMap<K, V>& out);
template <typename T>
void Get(JsonReader& r, std::optional<T>& out);

void Get(JsonReader& r, std::string& out) { out = r.ReadString(); }

void Get(JsonReader& r, int& out) {
  const int64_t value = r.ReadInteger();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw JsonReader::Error("an integer is out of range: " + std::to_string(value));
  out = static_cast<int>(value);
}

// Counts are the only 64-bit integers of a state, and never negative.
void Get(JsonReader& r, int64_t& out) {
  out = r.ReadInteger();
  if (out < 0) throw JsonReader::Error("a count is negative: " + std::to_string(out));
}

void Get(JsonReader& r, bool& out) { out = r.ReadBool(); }

void Get(JsonReader& r, LessonKey& out) {
  if (r.Peek() == JsonReader::Kind::kString) {
    out = r.ReadString();
    return;
  }
  if (r.Peek() != JsonReader::Kind::kNumber) r.Fail("a lesson key (a string or an integer)");
  int number = 0;
  Get(r, number);
  // Sight-word lessons are numbered from 1.
  if (number < 1) throw JsonReader::Error("a lesson number is below 1: " + std::to_string(number));
  out = number;
}

// A form left out is checked as a string all the same.
void GetForm(JsonReader& r, std::string& out, bool kept) {
  r.RequireElement();
  if (kept) {
    Get(r, out);
  } else {
    thread_local std::string scratch;
    r.ReadStringView(scratch);
  }
}

void GetRecord(JsonReader& r, WordRecord& out, bool automaticFormsKept) {
  r.BeginArray();
  r.RequireElement();
  Get(r, out.count);
  r.RequireElement();
  Get(r, out.manual);
  r.RequireElement();
  Get(r, out.exclude);
  const bool formsKept = automaticFormsKept || out.manual || out.exclude;
  GetForm(r, out.affixForm, formsKept);
  GetForm(r, out.markupForm, formsKept);
  r.RequireArrayEnd();
}

void Get(JsonReader& r, WordRecord& out) { GetRecord(r, out, true); }

// A record of a word table whose automatic forms are marked again after reading.
struct RemarkedRecord {
  WordRecord record;
};
void Get(JsonReader& r, RemarkedRecord& out) { GetRecord(r, out.record, false); }

void Get(JsonReader& r, std::set<std::string>& out) {
  out.clear();
  r.BeginArray();
  while (r.NextElement())
    if (!out.insert(r.ReadString()).second) r.Fail("no repeated value in a set");
}

// The elements are read into a list kept for the next sequence of their kind, then moved into a
// vector of exactly their number: a vector grown as they come would allocate and move several times
// for each of the many short sequences (the graphemes of every word). No kind of sequence holds
// sequences of its own kind, so a list is never in use twice at once.
template <typename T>
void Get(JsonReader& r, std::vector<T>& out) {
  thread_local std::vector<T> elements;
  elements.clear();
  r.BeginArray();
  while (r.NextElement()) Get(r, elements.emplace_back());
  out.assign(std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
  // A long list (the lines of a text) is let go, so that it does not outlive the reading.
  constexpr size_t kKeptCapacity = 4096;
  if (elements.capacity() > kKeptCapacity) {
    std::vector<T>().swap(elements);
  } else {
    elements.clear();
  }
}

template <typename T, size_t N>
void Get(JsonReader& r, std::array<T, N>& out) {
  r.BeginArray();
  for (T& value : out) {
    r.RequireElement();
    Get(r, value);
  }
  r.RequireArrayEnd();
}

void Get(JsonReader& r, GraphemeList& out) {
  std::vector<std::string> graphemes;
  Get(r, graphemes);
  out = GraphemeList(graphemes);
}

template <typename V>
V& ValueOf(V& value) {
  return value;
}
WordRecord& ValueOf(RemarkedRecord& value) { return value.record; }

// Each value is read as ReadAs: V itself, or a wrapper of V that reads it another way.
template <typename ReadAs, typename K, typename V>
void GetMapAs(JsonReader& r, OrderedMap<K, V>& out) {
  out.clear();
  r.BeginArray();
  while (r.NextElement()) {
    r.BeginArray();
    r.RequireElement();
    K key{};
    Get(r, key);
    r.RequireElement();
    ReadAs value{};
    Get(r, value);
    r.RequireArrayEnd();
    if (!out.try_emplace(std::move(key), std::move(ValueOf(value))).second) r.Fail("no repeated key in a map");
  }
}

template <typename K, typename V>
void Get(JsonReader& r, OrderedMap<K, V>& out) {
  GetMapAs<V>(r, out);
}

template <typename T>
void Get(JsonReader& r, std::optional<T>& out) {
  if (r.Peek() == JsonReader::Kind::kNull) {
    r.ReadNull();
    out.reset();
    return;
  }
  T value{};
  Get(r, value);
  out = std::move(value);
}

// A field the calculation adds is either there with its value or left out: null is no value of it.
void RefuseNullForAdded(JsonReader& r) {
  if (r.Peek() == JsonReader::Kind::kNull) r.Fail("a value, not null, for a field of the calculation");
}

template <typename T>
void GetAdded(JsonReader& r, std::optional<T>& out) {
  RefuseNullForAdded(r);
  Get(r, out.emplace());
}

template <typename T>
void GetAdded(JsonReader& r, T& out) {
  Get(r, out);
}

// A value of T's kind that is checked as it is read and not built: the parts of a state that a
// run does not read. Each check is the one Get makes, at the same place, so a damaged file fails
// with the same message either way.
template <typename T>
struct Dropped {};
template <typename T>
struct Dropped<std::vector<T>> {
  size_t size = 0;
};

// Small values are read as they are, and let go.
template <typename T>
void Get(JsonReader& r, Dropped<T>&) {
  T value{};
  Get(r, value);
}

template <typename T>
void Get(JsonReader& r, Dropped<std::vector<T>>& out) {
  Dropped<T> element;
  r.BeginArray();
  while (r.NextElement()) {
    Get(r, element);
    ++out.size;
  }
}

void Get(JsonReader& r, Dropped<std::vector<std::string>>& out) { out.size += r.SkipStrings(); }

void Get(JsonReader& r, Dropped<GraphemeList>&) {
  Dropped<std::vector<std::string>> graphemes;
  Get(r, graphemes);
}

// Checks that the keys of a map are distinct without building them. The tables of the calculation
// mostly have the keys of the word table in its order: while they do, each key is compared with
// the word at its place alone. From the first that differs on, keys are hashed as views of the file
// or of the words; only a key that holds an escape is decoded and kept.
class DistinctKeys {
 public:
  explicit DistinctKeys(const OrderedMap<std::string, WordRecord>* words) : words_(words) {}

  // False when the key came before. A decoded key is a view of scratch, which is taken over.
  bool Insert(std::string_view key, std::string& scratch) {
    if (following_) {
      if (words_ && count_ < words_->size() && key == words_->at_index(count_).first) {
        ++count_;
        return true;
      }
      following_ = false;
      for (size_t i = 0; i < count_; ++i) seen_.try_emplace(std::string_view(words_->at_index(i).first));
    }
    if (key.data() == scratch.data()) key = unescaped_.emplace_back(std::move(scratch));
    return seen_.try_emplace(key).second;
  }

 private:
  const OrderedMap<std::string, WordRecord>* words_;
  bool following_ = true;
  size_t count_ = 0;
  OrderedMap<std::string_view, bool, StringHash> seen_;
  std::deque<std::string> unescaped_;
};

template <typename V>
struct Dropped<OrderedMap<std::string, V>> {
  const OrderedMap<std::string, WordRecord>* words = nullptr;  // the keys the map most likely has
};

template <typename V>
void Get(JsonReader& r, Dropped<OrderedMap<std::string, V>>& out) {
  DistinctKeys keys(out.words);
  std::string scratch;
  Dropped<V> value;
  r.BeginArray();
  while (r.NextElement()) {
    r.BeginArray();
    r.RequireElement();
    const std::string_view key = r.ReadStringView(scratch);
    r.RequireElement();
    Get(r, value);
    r.RequireArrayEnd();
    if (!keys.Insert(key, scratch)) r.Fail("no repeated key in a map");
  }
}

// The texts keep their number, each without lines.
template <typename T>
void DropField(JsonReader& r, std::vector<T>& field, const WordAnalysis&) {
  Dropped<std::vector<T>> dropped;
  Get(r, dropped);
  field.assign(dropped.size, T{});
}

// A table of the calculation stays absent.
template <typename T>
void DropField(JsonReader& r, std::optional<T>& field, const WordAnalysis& state) {
  RefuseNullForAdded(r);
  Dropped<T> dropped;
  if constexpr (requires { dropped.words; }) dropped.words = &state.words;
  Get(r, dropped);
  field.reset();
}

// Every other kind is small and read whole.
template <typename T>
void DropField(JsonReader& r, T& field, const WordAnalysis&) {
  Get(r, field);
}

bool IsDropped(std::string_view name, const ProjectParts& kept) {
  static constexpr std::string_view kCalculationTables[] = {"wordsAsGraphemes", "morphemesAsGraphemes",
                                                            "analysisWords",    "analysisMorphemes",
                                                            "graphemeUse",      "graphemeExampleWords"};
  if (name == "fileLines") return !kept.lines;
  return !kept.calculationTables &&
         std::find(std::begin(kCalculationTables), std::end(kCalculationTables), name) != std::end(kCalculationTables);
}

// Values that other operations index by: a file must not make them point nowhere.
void CheckConsistency(const WordAnalysis& state) {
  if (state.fileNames.size() != state.fileLines.size())
    throw JsonReader::Error("the stored texts and their file names differ in number");
  for (const auto& [cluster, value] : state.chars)
    if (value != 1) throw JsonReader::Error("a character is listed with " + std::to_string(value) + ", not 1");
  if (!state.teachingOrder) return;
  const size_t lessons = state.sightWords ? state.sightWords->size() : 0;
  for (const LessonKey& entry : *state.teachingOrder) {
    const int* number = std::get_if<int>(&entry);
    if (number && (*number < 1 || static_cast<size_t>(*number) > lessons))
      throw JsonReader::Error("the teaching order names sight-word lesson " + std::to_string(*number) +
                              ", which does not exist");
  }
}

void GetState(JsonReader& r, WordAnalysis& state, const ProjectParts& kept) {
  std::unordered_map<std::string_view, std::function<void(JsonReader&)>> fields;
  size_t addedFields = 0;
  VisitProjectFields(state, [&](std::string_view name, auto& field, FieldPresence presence) {
    if (presence == FieldPresence::kAdded) ++addedFields;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, decltype(state.words)>) {
      if (name == "words" && !kept.automaticForms) {
        fields.emplace(name, [&field](JsonReader& reader) { GetMapAs<RemarkedRecord>(reader, field); });
        return;
      }
    }
    if (IsDropped(name, kept)) {
      fields.emplace(name, [&field, &state](JsonReader& reader) { DropField(reader, field, state); });
    } else if (presence == FieldPresence::kAdded) {
      fields.emplace(name, [&field](JsonReader& reader) { GetAdded(reader, field); });
    } else {
      fields.emplace(name, [&field](JsonReader& reader) { Get(reader, field); });
    }
  });
  size_t addedSeen = 0;
  std::unordered_set<std::string> seen;
  std::string name;
  r.BeginObject();
  while (r.NextMember(name)) {
    const auto field = fields.find(name);
    if (field == fields.end()) r.Fail("a field of the analysis state, not \"" + name + "\"");
    if (!seen.insert(name).second) r.Fail("each field once, not \"" + name + "\" again");
    field->second(r);
  }
  VisitProjectFields(state, [&](std::string_view added, auto&, FieldPresence presence) {
    if (presence == FieldPresence::kAdded && seen.contains(std::string(added))) ++addedSeen;
  });
  // The calculation makes all its fields at once: some without the others is no calculation.
  if (addedSeen != 0 && addedSeen != addedFields)
    throw JsonReader::Error("the fields of the teaching-order calculation are all there or none");
  CheckConsistency(state);
}

void GetOptions(JsonReader& r, ProjectOptions& options) {
  r.BeginArray();
  r.RequireElement();
  options.fontName = r.ReadString();
  r.RequireElement();
  options.affixesExcluded = r.ReadBool();
  r.RequireElement();
  options.countEachWord = r.ReadBool();
  r.RequireArrayEnd();
}

// Value 1 decides whether the file is a project at all, before anything else is read. A file cut
// short before it is a damaged file; anything there that is no plain integer (a "+3", a byte-order
// mark) is no project.
int ReadVersion(JsonReader& r) {
  try {
    if (r.Peek() != JsonReader::Kind::kArray) throw UnknownProjectType();
    r.BeginArray();
    if (!r.NextElement() || r.Peek() != JsonReader::Kind::kNumber) throw UnknownProjectType();
  } catch (const JsonReader::Error& e) {
    if (!r.AtEnd()) throw UnknownProjectType();
    throw ProjectFileError(Tr("Error reading project: ") + e.what());
  }
  int64_t version = 0;
  try {
    version = r.ReadInteger();
  } catch (const JsonReader::Error&) {
    throw UnknownProjectType();
  }
  if (version < 1 || version > kDataModelVersion) throw UnknownProjectType();
  return static_cast<int>(version);
}

}  // namespace

std::string EncodeProject(const WordAnalysis& state, const ProjectOptions& options) {
  try {
    JsonWriter w;
    w.BeginArray();
    w.Integer(kDataModelVersion);
    w.LineBreak();
    w.BeginObject();
    VisitProjectFields(state, [&](std::string_view name, const auto& field, FieldPresence presence) {
      if (presence == FieldPresence::kAdded && IsAbsent(field)) return;
      w.LineBreak();
      w.Key(name);
      if (name == "selectedGrapheme") {
        w.Null();
      } else if (name == "dataChanged") {
        w.Bool(false);
      } else {
        Put(w, field);
      }
    });
    w.EndObject();
    w.LineBreak();
    w.BeginArray();
    w.String(options.fontName);
    w.Bool(options.affixesExcluded);
    w.Bool(options.countEachWord);
    w.EndArray();
    w.EndArray();
    return w.TakeText() + "\n";
  } catch (const std::invalid_argument& e) {
    throw ProjectFileError(Tr("Error writing project: ") + e.what());
  }
}

ProjectContents DecodeProject(std::string_view bytes, ProjectParts kept) {
  JsonReader r(bytes);
  ProjectContents contents;
  contents.version = ReadVersion(r);
  // Opening a version 1 file checks the encoding of its lines again.
  if (contents.version == 1) kept.lines = true;
  try {
    r.RequireElement();
    GetState(r, contents.state, kept);
    r.RequireElement();
    GetOptions(r, contents.options);
    r.RequireArrayEnd();
    r.ExpectEnd();
  } catch (const JsonReader::Error& e) {
    throw ProjectFileError(Tr("Error reading project: ") + e.what());
  }
  return contents;
}

}  // namespace boravin
