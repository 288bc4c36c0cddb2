// Parsing the command line of boravin-cli: "--opt value" and "--opt=value" alike.
#include "cli/cli_arguments.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "base/core/program_version.h"

namespace boravin::cli {

namespace {

// A lesson number is an ASCII decimal integer, optionally negative; huge ones saturate, which
// keeps them out of range.
int64_t ParseLessonNumber(const std::string& option, const std::string& text) {
  // Index of the first digit, so the sign is skipped by the check and the loop alike: 1 for "-12",
  // 0 for "12".
  const size_t digits = text.starts_with('-') ? 1 : 0;
  // std::all_of is true on an empty range, so the size test is what rejects "" and a lone "-". A
  // leading "+", spaces and decimal points fail the digit test. Whether the lesson exists is not
  // checked here, so "-3" parses.
  if (text.size() == digits ||
      !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                   [](char c) { return c >= '0' && c <= '9'; }))
    throw UsageError(option + ": the lesson number must be a whole number, not \"" + text + "\"");
  int64_t value = 0;
  for (size_t i = digits; i < text.size(); ++i) {
    // Tested before multiplying, because signed overflow is undefined. The limit is
    // 922337203685477579: with any digit added, ten times that still fits, and a larger value
    // saturates at once.
    if (value > (std::numeric_limits<int64_t>::max() - 9) / 10) {
      value = std::numeric_limits<int64_t>::max();
      break;
    }
    value = value * 10 + (text[i] - '0');
  }
  // Negating cannot overflow, even after saturation, since the minimum of int64_t lies one further
  // from zero than its maximum.
  return digits ? -value : value;
}

// A count is an ASCII decimal integer of 0 or more; huge ones saturate.
uint64_t ParseCount(const std::string& option, const std::string& text) {
  // The empty test is needed for the same reason as in ParseLessonNumber. No sign is accepted, so
  // "-1" is an error rather than a wrapped huge count.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw UsageError(option + ": the count must be a whole number of 0 or more, not \"" + text + "\"");
  uint64_t value = 0;
  for (const char c : text) {
    if (value > (std::numeric_limits<uint64_t>::max() - 9) / 10) return std::numeric_limits<uint64_t>::max();
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

// Looks at whether the field is set, not at its content: "--affixes=" stores an empty string and
// still makes a second --affixes an error.
void SetOnce(std::optional<std::string>& field, const std::string& option, const std::string& value) {
  if (field) throw UsageError(option + " is given more than once");
  field = value;
}

// One option's entry in the table. ParseArguments collects exactly the stated number of values
// before calling apply, which is why the lambdas index v[0] and v[1] without checking the size.
struct OptionRule {
  int values;  // 0, 1 or 2
  std::function<void(Request&, const std::string& option, const std::vector<std::string>& values)> apply;
};

// kAsShown doubles as "no answer given yet", so the first of the three options wins and any later
// one throws, including the same option repeated. The list stays empty for --sfm-keep-markers,
// which takes no value.
void SetSfmAnswer(Request& r, const std::string& option, Request::SfmAnswer answer, std::string list = {}) {
  if (r.sfmAnswer != Request::SfmAnswer::kAsShown)
    throw UsageError(option + ": --sfm-keep-markers, --sfm-ignore and --sfm-only exclude each other");
  r.sfmAnswer = answer;
  r.sfmList = std::move(list);
}

// The table is built on the first call and lives until the program ends, so iterators into it stay
// valid. Its sorted order has no effect on the result: inputs and outputs keep the order of the
// command line.
const std::map<std::string, OptionRule, std::less<>>& Options() {
  using V = std::vector<std::string>;
  static const std::map<std::string, OptionRule, std::less<>> options{
      {"--help", {0, [](Request& r, const std::string&, const V&) { r.help = true; }}},
      {"--version", {0, [](Request& r, const std::string&, const V&) { r.version = true; }}},
      {"--lexicon", {1, [](Request& r, const std::string&, const V& v) {
                       // Lexicons go into the same vector as the plain texts, which preserves
                       // their order relative to each other. The option may be repeated.
                       r.inputs.push_back({Input::Kind::kLexicon, v[0]});
                     }}},
      {"--writing-system", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.writingSystem, o, v[0]); }}},
      {"--lexeme-marker", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.lexemeMarker, o, v[0]); }}},
      {"--pos-marker", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.posMarker, o, v[0]); }}},
      {"--project", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.project, o, v[0]); }}},
      {"--save", {1, [](Request& r, const std::string& o, const V& v) {
                    // SetOnce comes first so that a repeated --save throws before a second output
                    // is queued. The path is also added to the outputs to give the save its place
                    // among them.
                    SetOnce(r.save, o, v[0]);
                    r.outputs.push_back({Output::Kind::kSave, v[0], 0});
                  }}},
      {"--sfm-keep-markers", {0, [](Request& r, const std::string& o, const V&) {
                                SetSfmAnswer(r, o, Request::SfmAnswer::kKeepMarkers);
                              }}},
      {"--sfm-ignore", {1, [](Request& r, const std::string& o, const V& v) {
                          SetSfmAnswer(r, o, Request::SfmAnswer::kIgnore, v[0]);
                        }}},
      {"--sfm-only", {1, [](Request& r, const std::string& o, const V& v) {
                        SetSfmAnswer(r, o, Request::SfmAnswer::kOnly, v[0]);
                      }}},
      {"--separate-diacritics", {0, [](Request& r, const std::string&, const V&) { r.separateDiacritics = true; }}},
      {"--word-breaking", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.wordBreaking, o, v[0]); }}},
      {"--word-forming", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.wordForming, o, v[0]); }}},
      {"--affixes", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.affixes, o, v[0]); }}},
      {"--digraphs", {1, [](Request& r, const std::string& o, const V& v) { SetOnce(r.digraphs, o, v[0]); }}},
      {"--count-each-word-once", {0, [](Request& r, const std::string&, const V&) { r.countEachWordOnce = true; }}},
      {"--affixes-as-words", {0, [](Request& r, const std::string&, const V&) { r.affixesAsWords = true; }}},
      {"--teaching-order", {1, [](Request& r, const std::string&, const V& v) {
                              r.outputs.push_back({Output::Kind::kTeachingOrder, v[0], 0});
                            }}},
      {"--word-list", {1, [](Request& r, const std::string&, const V& v) {
                         r.outputs.push_back({Output::Kind::kWordList, v[0], 0});
                       }}},
      {"--phrases", {1, [](Request& r, const std::string& o, const V& v) {
                       r.outputs.push_back({Output::Kind::kPhrases, "", ParseLessonNumber(o, v[0])});
                     }}},
      {"--mark", {2, [](Request& r, const std::string& o, const V& v) {
                    // The command line has the lesson before the file, while Output takes the path
                    // first: "--mark 5 out.txt" becomes path "out.txt" and number 5.
                    r.outputs.push_back({Output::Kind::kMark, v[1], ParseLessonNumber(o, v[0])});
                  }}},
      {"--coverage", {1, [](Request& r, const std::string&, const V& v) {
                        r.outputs.push_back({Output::Kind::kCoverage, v[0], 0});
                      }}},
      {"--suggest-sight-words", {2, [](Request& r, const std::string& o, const V& v) {
                                   // "--suggest-sight-words 3 10" gives lesson 3 and count 10.
                                   // There is no file value, so the path is left empty.
                                   r.outputs.push_back({Output::Kind::kSuggestSightWords, "",
                                                        ParseLessonNumber(o, v[0]), ParseCount(o, v[1])});
                                 }}},
      {"--lesson-warnings", {1, [](Request& r, const std::string&, const V& v) {
                               r.outputs.push_back({Output::Kind::kLessonWarnings, v[0], 0});
                             }}},
      {"--check-texts", {1, [](Request& r, const std::string&, const V& v) {
                           r.outputs.push_back({Output::Kind::kCheckTexts, v[0], 0});
                         }}},
  };
  return options;
}

}  // namespace

// Walks the arguments once from left to right and throws UsageError at the first fault. The
// program's own name must not be among them, as it would be taken for a text file. Apart from
// repeats and the SFM answers, combinations of options are not checked here.
Request ParseArguments(const std::vector<std::string>& args) {
  Request request;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only a double dash marks an option, so "-" and "-x" are text files. After a bare "--"
    // everything is a text file, even "--help" or another "--".
    if (optionsEnded || !arg.starts_with("--")) {
      request.inputs.push_back({Input::Kind::kText, arg});
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Only the first "=" splits, so "--digraphs=a=b" has the value "a=b". Without one, find
    // returns npos and substr yields the whole argument.
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const auto option = Options().find(name);
    if (option == Options().end()) throw UsageError("unknown option " + name);
    std::vector<std::string> values;
    if (equals != std::string::npos) {
      if (option->second.values == 0) throw UsageError(name + " takes no value");
      values.push_back(arg.substr(equals + 1));
    }
    // Takes the values still lacking from the following arguments, advancing the outer loop's
    // index so they are not read again as texts. With "--mark=5 out.txt", "5" is already there and
    // one more is taken. Values are accepted even when they begin with a dash, which lets
    // "--phrases -1" reach the number parser.
    while (static_cast<int>(values.size()) < option->second.values) {
      if (++i >= args.size()) throw UsageError(name + " needs " + std::to_string(option->second.values) + " value(s)");
      values.push_back(args[i]);
    }
    option->second.apply(request, name, values);
  }
  return request;
}

// Written by hand and not derived from Options(), so an option added to or changed in the table
// has to be changed here too.
std::string UsageText() {
  return "Usage: boravin-cli [OPTIONS] [TEXT...]\n"
         "  --help  --version         this text, or the version; nothing else is done\n"
         "Inputs, read in the order given:\n"
         "  TEXT                      a text file, plain or SFM\n"
         "  --lexicon FILE            a LIFT lexicon (.lift) or an SFM dictionary\n"
         "  --writing-system WS       --lexeme-marker M   --pos-marker M\n"
         "  --project FILE.bvdata     start from a saved project;  --save FILE.bvdata\n"
         "SFM texts: --sfm-keep-markers | --sfm-ignore \"LIST\" | --sfm-only \"LIST\"\n"
         "Settings:\n"
         "  --separate-diacritics  --word-breaking \"CLUSTERS\"  --word-forming \"CLUSTERS\"\n"
         "  --affixes \"LIST\"  --digraphs \"LIST\"  --count-each-word-once  --affixes-as-words\n"
         "Outputs, in the order given (\"-\" is standard output):\n"
         "  --teaching-order FILE  --word-list FILE  --phrases N  --mark N FILE\n"
         "  --coverage FILE  --suggest-sight-words N K  --lesson-warnings FILE  --check-texts FILE\n";
}

std::string VersionText() { return std::string("boravin-cli ") + kProgVersion + "\n"; }

}  // namespace boravin::cli
