// Saving, opening, migrating and refusing project files.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "analysis/core/sfm_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"
#include "project/core/exports.h"
#include "project/core/project_codec.h"
#include "project/core/project_commands.h"
#include "project/core/project_file_error.h"
#include "project/core/unknown_project_type.h"

namespace boravin {
namespace {

namespace fs = std::filesystem;

// Stands in for the message window. Each message is kept as "title: text" and the second argument
// is dropped, so tests can check the number, order and opening words of what a user would see.
class RecordedMessages : public MessageSink {
 public:
  void ShowMessage(const std::string& title, const std::string&, const std::string& text) override {
    shown.push_back(title + ": " + text);
  }
  std::vector<std::string> shown;
};

// Run returns at once and changes nothing, so files can be added without a window and with
// whatever settings the dialog already holds.
class AsShownSfmDialog : public SfmDialog {
 public:
  void Run(const std::string&) override {}
};

// A state in which every field holds something other than its default.
WordAnalysis FullState() {
  WordAnalysis s;
  s.fileNames = {"/texts/a.txt", "/texts/b.sfm"};
  // Texts pair with the file names by position, so there must be as many lists as names: two here,
  // the second for a file without lines. A file where the numbers differ is refused on reading.
  s.fileLines = {{"Nga la", "ka\u0301 bi"}, {}};
  // Just one of the two encoding flags is set, because both together make every load show the
  // reminder, and the round-trip test expects no message. Tests that want the reminder set the
  // other one themselves.
  s.containsNFC = true;
  s.containsNFD = false;
  s.userInformedEncodingError = true;
  s.chars["n"] = 1;
  s.chars["-"] = 1;
  s.wordBreakChars.push_back("-");
  s.wordFormChars = {"n", "a\u0301"};
  s.digraphs = {"ng", "ny"};
  s.affixes = {"ka-", "-bi"};
  // The words are deliberately not in alphabetical order: zebra must still come before apple after
  // loading, which a sorted container would not give.
  s.words.insert_or_assign("zebra", WordRecord{3, false, false, "zebra", "<b>zebra</b>"});
  s.words.insert_or_assign("apple", WordRecord{1, true, true, "ap ple", "<span foreground=\"gray\">apple</span>"});
  s.words.insert_or_assign("ka<bi", WordRecord{2, false, false, "ka- <bi", "x &amp; y"});
  s.pos_tags = {"noun", "verb"};
  s.words_with_pos.insert_or_assign("zebra", {"noun"});
  s.words_with_pos.insert_or_assign("apple", {"noun", "verb"});
  s.active_pos_filters = std::set<std::string>{"verb"};
  s.position_filters = std::array<bool, 6>{true, false, true, false, false, true};
  s.word_text_filter = "ap";
  s.syllable_vowels_together = true;
  s.syllable_consonants_together = true;
  s.user_defined_vowels = std::set<std::string>{"a", "e\u0301"};
  // The string "1" and the number 1 are different lesson keys. A file format that wrote both the
  // same way would merge these two entries or refuse them as repeated.
  s.lessonTexts.insert_or_assign(LessonKey{std::string("1")}, "grapheme one");
  s.lessonTexts.insert_or_assign(LessonKey{1}, "sight words");
  // A line break and quotation marks have to be escaped in JSON, so this text also tests that the
  // escapes are undone on reading.
  s.lessonTexts.insert_or_assign(LessonKey{std::string("ng")}, "line\nbreak \"quoted\"");
  // Set so that tests can show the difference between memory and file: saving leaves the selection
  // in the state but stores null.
  s.selectedGrapheme = LessonKey{1};
  s.separateCombDiacritics = true;
  s.sfmProcessSFMs = true;
  s.sfmIgnoreLines = "id|c";
  s.sfmProcessLines = "v";
  s.dataChanged = true;
  s.teachingOrderChanged = true;
  s.sfmOnlyLines = "v|p";
  // The calculation's tables are optional, and emplace() makes an empty one first; inserting
  // through -> into an absent one would be undefined behaviour.
  s.wordsAsGraphemes.emplace();
  s.wordsAsGraphemes->insert_or_assign("zebra", {"z", "e", "b", "r", "a"});
  s.morphemesAsGraphemes.emplace();
  s.morphemesAsGraphemes->insert_or_assign("ple", {"p", "l", "e"});
  s.analysisWords.emplace();
  s.analysisWords->insert_or_assign("zebra", 3);
  // A count of 0 is valid and must survive; the refusal cases turn this very entry into -1 to show
  // where the range ends.
  s.analysisWords->insert_or_assign("apple", 0);
  s.analysisMorphemes.emplace();
  s.analysisMorphemes->insert_or_assign("ple", 1);
  s.graphemeUse.emplace();
  s.graphemeUse->insert_or_assign("z", 3);
  s.graphemeUse->insert_or_assign("a", 4);
  // Numbers in the teaching order are sight-word lessons counted from 1, so 1 means {"the", "a"}
  // and 2 means {"of"} in the next line. A 3 here would name a lesson that doesn't exist, and the
  // file would be refused.
  s.teachingOrder = std::vector<LessonKey>{std::string("a"), 1, std::string("z"), 2};
  s.sightWords = std::vector<std::vector<std::string>>{{"the", "a"}, {"of"}};
  s.graphemeExampleWords.emplace();
  s.graphemeExampleWords->insert_or_assign("z", {"zebra"});
  // A grapheme may have no example words; its empty list has to come back as an entry, not vanish.
  s.graphemeExampleWords->insert_or_assign("a", {});
  return s;
}

// Field by field, so that a field the file format forgets is caught here.
void ExpectSameStoredState(const WordAnalysis& a, const WordAnalysis& b) {
  // Three fields are left out on purpose, since saving or opening changes them: word_text_filter,
  // selectedGrapheme and dataChanged. A new stored field needs a line here and a value in
  // FullState. EXPECT lets one run report all the fields that differ.
  EXPECT_EQ(a.fileNames, b.fileNames);
  EXPECT_EQ(a.fileLines, b.fileLines);
  EXPECT_EQ(a.containsNFC, b.containsNFC);
  EXPECT_EQ(a.containsNFD, b.containsNFD);
  EXPECT_EQ(a.userInformedEncodingError, b.userInformedEncodingError);
  EXPECT_EQ(a.chars, b.chars);
  EXPECT_EQ(a.wordBreakChars, b.wordBreakChars);
  EXPECT_EQ(a.wordFormChars, b.wordFormChars);
  EXPECT_EQ(a.digraphs, b.digraphs);
  EXPECT_EQ(a.affixes, b.affixes);
  EXPECT_EQ(a.words, b.words);
  EXPECT_EQ(a.pos_tags, b.pos_tags);
  EXPECT_EQ(a.words_with_pos, b.words_with_pos);
  EXPECT_EQ(a.active_pos_filters, b.active_pos_filters);
  EXPECT_EQ(a.position_filters, b.position_filters);
  EXPECT_EQ(a.syllable_vowels_together, b.syllable_vowels_together);
  EXPECT_EQ(a.syllable_consonants_together, b.syllable_consonants_together);
  EXPECT_EQ(a.user_defined_vowels, b.user_defined_vowels);
  EXPECT_EQ(a.lessonTexts, b.lessonTexts);
  EXPECT_EQ(a.separateCombDiacritics, b.separateCombDiacritics);
  EXPECT_EQ(a.sfmProcessSFMs, b.sfmProcessSFMs);
  EXPECT_EQ(a.sfmIgnoreLines, b.sfmIgnoreLines);
  EXPECT_EQ(a.sfmProcessLines, b.sfmProcessLines);
  EXPECT_EQ(a.teachingOrderChanged, b.teachingOrderChanged);
  EXPECT_EQ(a.sfmOnlyLines, b.sfmOnlyLines);
  EXPECT_EQ(a.wordsAsGraphemes, b.wordsAsGraphemes);
  EXPECT_EQ(a.morphemesAsGraphemes, b.morphemesAsGraphemes);
  EXPECT_EQ(a.analysisWords, b.analysisWords);
  EXPECT_EQ(a.analysisMorphemes, b.analysisMorphemes);
  EXPECT_EQ(a.graphemeUse, b.graphemeUse);
  EXPECT_EQ(a.teachingOrder, b.teachingOrder);
  EXPECT_EQ(a.sightWords, b.sightWords);
  EXPECT_EQ(a.graphemeExampleWords, b.graphemeExampleWords);
}

// The two switches differ, so a reader or writer that swapped them would be noticed.
const ProjectOptions kOptions{"Noto Sans 12", false, true};

// Replaces the first two bytes, "[3", so "[3,..." becomes "[2,..." for version 2. It relies on a
// one-digit version directly after the bracket. The rest keeps the layout of version 3, so the
// number alone decides which migration runs.
std::string WithVersion(int version, const std::string& bytes) {
  return "[" + std::to_string(version) + bytes.substr(2);
}


// Gives each test an empty folder of its own and a fresh message list; googletest builds a new
// fixture object per test, so no count or file carries over.
class ProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time apart, and the test's name
    // keeps the tests of one program apart. Without both, one TearDown could delete files another
    // test still uses.
    folder_ = fs::temp_directory_path() / ("boravin-project-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  // Runs after a failed ASSERT too, so a broken test leaves no folder behind.
  void TearDown() override { fs::remove_all(folder_); }

  // Builds the path without touching the disk, so it also serves for files and folders that are
  // meant to be missing.
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  std::string WriteBytes(const std::string& name, const std::string& bytes) const {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the path is returned. An existing file of that name is replaced, which lets the
    // refusal cases reuse one name.
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    return PathOf(name);
  }

  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  fs::path folder_;
  RecordedMessages messages_;
};

TEST_F(ProjectFileTest, SavedStateComesBackWithEveryFieldKindAndOrder) {
  WordAnalysis state = FullState();
  ProjectLocation saved("/home/user");
  // SaveProject takes its target from the location, so the path has to be remembered before the
  // call.
  saved.Remember(PathOf("full.bvdata"));
  SaveProject(state, kOptions, saved);
  // A successful save marks the work as saved in the caller's own state, which is why SaveProject
  // needs a state it can change.
  EXPECT_FALSE(state.dataChanged);
  ASSERT_TRUE(state.selectedGrapheme.has_value()) << "saving keeps the selected lesson in memory";

  ProjectLocation location("/home/user");
  const LoadedProject loaded = LoadProject(PathOf("full.bvdata"), location, messages_);
  // Compared with a newly built state, not with the one that was saved, so a change that saving
  // itself made to a stored field would show up.
  ExpectSameStoredState(loaded.state, FullState());
  EXPECT_EQ(loaded.options, kOptions);
  EXPECT_EQ(loaded.version, 3);
  EXPECT_FALSE(loaded.state.selectedGrapheme.has_value());
  EXPECT_FALSE(loaded.state.dataChanged);
  EXPECT_TRUE(loaded.state.word_text_filter.empty()) << "opening empties the text filter";
  // The filter is in the file after all: decoding returns "ap", and it is LoadProject that empties
  // it. The two functions therefore differ for the same bytes.
  EXPECT_EQ(DecodeProject(ReadBytes(PathOf("full.bvdata"))).state.word_text_filter, "ap");
  EXPECT_TRUE(messages_.shown.empty());

  // The string key "1" and the lesson number 1 stay two entries, in their order.
  ASSERT_EQ(loaded.state.lessonTexts.size(), 3u);
  EXPECT_EQ(loaded.state.lessonTexts.at_index(0).first, LessonKey{std::string("1")});
  EXPECT_EQ(loaded.state.lessonTexts.at_index(1).first, LessonKey{1});
  EXPECT_EQ(loaded.state.words.at_index(0).first, "zebra");
  // Loading moved the location away from /home/user: the folder, the default folder and the name
  // now follow the opened file.
  EXPECT_EQ(location.ProjectFolder(), folder_.string());
  EXPECT_EQ(location.DefaultFolder(), folder_.string());
  EXPECT_EQ(location.ProjectName(), "full.bvdata");
  EXPECT_EQ(location.WindowTitle(), "full.bvdata \u2014 Boravin");
}

TEST_F(ProjectFileTest, AbsentTeachingOrderStaysAbsentAndEmptyStaysEmpty) {
  WordAnalysis without;
  const std::string withoutBytes = EncodeProject(without, kOptions);
  // The closing quote belongs to the search: without it, the field teachingOrderChanged, which is
  // part of every file, would match as well.
  EXPECT_EQ(withoutBytes.find("teachingOrder\""), std::string::npos);
  EXPECT_FALSE(DecodeProject(withoutBytes).state.teachingOrder.has_value());

  // What a calculation over no words leaves: every field of it, all empty.
  WordAnalysis empty;
  // The eight calculation fields go together: a file that has some of them but lacks one is
  // refused. A test that needs one of them must therefore set all eight.
  empty.wordsAsGraphemes.emplace();
  empty.morphemesAsGraphemes.emplace();
  empty.analysisWords.emplace();
  empty.analysisMorphemes.emplace();
  empty.graphemeUse.emplace();
  empty.teachingOrder.emplace();
  empty.sightWords.emplace();
  empty.graphemeExampleWords.emplace();
  // Absent means that nothing was calculated, empty that a calculation found nothing. The round
  // trip must not turn one into the other.
  const std::optional<std::vector<LessonKey>> order = DecodeProject(EncodeProject(empty, kOptions)).state.teachingOrder;
  ASSERT_TRUE(order.has_value());
  EXPECT_TRUE(order->empty());
}

// The file is plain JSON that any tool can read: three values, maps as [key, value] pairs.
TEST_F(ProjectFileTest, FileIsJsonOfThreeValues) {
  // Parsed by an independent JSON library, so a mistake shared by the program's own writer and
  // reader can't hide here.
  const nlohmann::json file = nlohmann::json::parse(EncodeProject(FullState(), kOptions));
  ASSERT_TRUE(file.is_array());
  ASSERT_EQ(file.size(), 3u);
  EXPECT_EQ(file[0], 3);
  EXPECT_EQ(file[2], nlohmann::json::parse(R"(["Noto Sans 12", false, true])"));
  EXPECT_EQ(file[1]["lessonTexts"][1], nlohmann::json::parse(R"([1, "sight words"])"));
  // A word's record is stored by position, without field names: count, divided by hand, excluded,
  // divided form, markup. Changing the order of the fields would change the file format.
  EXPECT_EQ(file[1]["words"][1], nlohmann::json::parse(R"(["apple", [1, true, true, "ap ple",
                                                           "<span foreground=\"gray\">apple</span>"]])"));
  EXPECT_EQ(file[1]["teachingOrder"], nlohmann::json::parse(R"(["a", 1, "z", 2])"));
  // FullState has a selected lesson and dataChanged set to true, yet the file holds null and
  // false: neither is written as it stands in memory.
  EXPECT_TRUE(file[1]["selectedGrapheme"].is_null());
  EXPECT_EQ(file[1]["dataChanged"], false);
}

// Every refusal names its reason, and nothing of the open project changes.
TEST_F(ProjectFileTest, RefusesWhatIsNotAProject) {
  const std::string good = EncodeProject(FullState(), kOptions);
  const std::string kNotAProject = "This file does not contain valid project data.";
  const std::string kReadError = "Error reading project: ";
  // Changes the first place where the text occurs, which must match the encoded bytes exactly. If
  // it is not found, the check names it, and replace() then throws out_of_range and ends the test,
  // so no case runs on unchanged bytes.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at, from.size(), to);
  };
  // The file without one member; Boravin writes each on a line of its own.
  auto without = [&](const std::string& field) {
    // Cuts from the comma before the member up to the comma before the next one; searching from at
    // + 1 keeps it from finding its own start again. For the last member no next one would be
    // found, and everything to the end of the file would go.
    std::string bytes = good;
    const size_t at = bytes.find(",\n\"" + field + "\":");
    EXPECT_NE(at, std::string::npos) << field;
    return bytes.erase(at, bytes.find(",\n\"", at + 1) - at);
  };
  // The first value decides the kind of failure. If it is present but is not a version from 1 to
  // 3, the file is no project, whatever follows. An empty file, or any fault after a good version,
  // is a read error with its own reason. Messages are compared by their beginning, so the byte
  // position may follow.
  const struct {
    const char* what;
    std::string bytes;
    std::string message;  // a whole message, or the prefix of a read error
  } cases[] = {
      {"version 4", "[4," + good.substr(2), kNotAProject},
      {"version 0", "[0," + good.substr(2), kNotAProject},
      {"a string as version", "[\"3\"," + good.substr(2), kNotAProject},
      {"a fraction as version", "[3.0," + good.substr(2), kNotAProject},
      {"a record, not three values", "{\"version\":3}", kNotAProject},
      {"a version 4 file cut short", "[4,{\"fileNa", kNotAProject},
      {"empty file", "", kReadError + "the data ends too early"},
      {"not JSON", "Nga la ka bi\n", kNotAProject},
      {"a signed version", "[+3," + good.substr(2), kNotAProject},
      {"a byte-order mark", "\xEF\xBB\xBF" + good, kNotAProject},
      {"cut short", good.substr(0, good.size() / 2), kReadError + "the data ends too early"},
      {"cut before the options", good.substr(0, good.rfind('[')), kReadError + "the data ends too early"},
      {"boolean as integer", replaced("\"containsNFC\":true", "\"containsNFC\":1"), kReadError + "expected a boolean"},
      {"count as string", replaced("[3,false,false,\"zebra\"", "[\"3\",false,false,\"zebra\""),
       kReadError + "expected an integer"},
      {"record too short", replaced("[3,false,false,\"zebra\",\"<b>zebra</b>\"]", "[3,false,false,\"zebra\"]"),
       kReadError + "expected more values"},
      {"five position filters", replaced("[true,false,true,false,false,true]", "[true,false,true,false,false]"),
       kReadError + "expected more values"},
      {"lesson key of a third kind", replaced("[1,\"sight words\"]", "[true,\"sight words\"]"),
       kReadError + "expected a lesson key"},
      {"repeated map key", replaced("[\"apple\",[1,", "[\"zebra\",[1,"), kReadError + "expected no repeated key"},
      {"repeated set value", replaced("[\"noun\",\"verb\"]", "[\"noun\",\"noun\"]"),
       kReadError + "expected no repeated value"},
      {"unknown field", replaced("\"digraphs\"", "\"digraph\""), kReadError + "expected a field"},
      {"repeated field", replaced("\"digraphs\":[\"ng\",\"ny\"]", "\"affixes\":[]"),
       kReadError + "expected each field"},
      {"lesson number out of range", replaced("[1,\"sight words\"]", "[3000000000,\"sight words\"]"),
       kReadError + "an integer is out of range"},
      {"lesson number 0", replaced("[1,\"sight words\"]", "[0,\"sight words\"]"),
       kReadError + "a lesson number is below 1"},
      {"count beyond 64 bits", replaced("\"z\",3]", "\"z\",9223372036854775808]"),
       kReadError + "expected an integer within range"},
      {"negative count", replaced("\"z\",3]", "\"z\",-3]"), kReadError + "a count is negative"},
      {"character listed with 2", replaced("[\"n\",1]", "[\"n\",2]"), kReadError + "a character is listed with 2"},
      {"calculation field as null", replaced("\"teachingOrder\":[\"a\",1,\"z\",2]", "\"teachingOrder\":null"),
       kReadError + "expected a value, not null"},
      {"calculation field missing", without("graphemeUse"), kReadError + "the fields of the teaching-order calculation"},
      {"options as a record", replaced("[\"Noto Sans 12\",false,true]", "{}"), kReadError + "expected a sequence"},
      {"a fourth value", good.substr(0, good.rfind(']')) + ",1]", kReadError + "expected the end of the sequence"},
      {"trailing bytes", good + "x", kReadError + "expected the end of the data"},
      {"form feed after the array", good + "\f", kReadError + "expected the end of the data"},
      {"text missing for a file name",
       replaced("\"fileLines\":[[\"Nga la\",\"ka\u0301 bi\"],[]]", "\"fileLines\":[[\"Nga la\",\"ka\u0301 bi\"]]"),
       kReadError + "the stored texts and their file names differ"},
      {"sight-word lesson that does not exist", replaced("[\"a\",1,\"z\",2]", "[\"a\",1,\"z\",3]"),
       kReadError + "the teaching order names sight-word lesson 3"},
      {"invalid UTF-8", replaced("zebra", "z\xC3(bra"), kReadError + "expected a string of valid UTF-8"},
      // In the parts a run may leave unbuilt: the lines and the calculation's tables.
      {"a line with a bad escape", replaced("\"Nga la\"", "\"Nga\\x la\""), kReadError + "expected a valid escape"},
      {"a line as a number", replaced("\"Nga la\"", "7"), kReadError + "expected a string"},
      {"repeated key in a table", replaced("[\"a\",4]", "[\"z\",4]"), kReadError + "expected no repeated key"},
      {"repeated key written with an escape", replaced("[\"a\",4]", "[\"\\u007a\",4]"),
       kReadError + "expected no repeated key"},
      {"repeated word in a table of the words",
       replaced("[[\"zebra\",[\"z\",\"e\",\"b\",\"r\",\"a\"]]]",
                "[[\"zebra\",[\"z\"]],[\"apple\",[\"a\"]],[\"zebra\",[\"z\"]]]"),
       kReadError + "expected no repeated key"},
      {"a grapheme as a number", replaced("[\"z\",\"e\",\"b\"", "[\"z\",5,\"b\""), kReadError + "expected a string"},
      {"negative count in a table", replaced("[\"apple\",0]", "[\"apple\",-1]"), kReadError + "a count is negative"},
      {"a table as null", replaced("\"graphemeUse\":[", "\"graphemeUse\":null,\"x\":["),
       kReadError + "expected a value, not null"},
  };
  for (const auto& c : cases) {
    ProjectLocation location("/home/user");
    // The location already names an open project, so that a refused file has something it could
    // wrongly overwrite.
    location.Remember("/projects/open.bvdata");
    const std::string path = WriteBytes("bad.bvdata", c.bytes);
    std::string message;
    try {
      LoadProject(path, location, messages_);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ProjectFileError& e) {
      message = e.what();
      EXPECT_TRUE(message.starts_with(c.message)) << c.what << ": " << e.what();
      // The type must agree with the message: UnknownProjectType for a bad first value and for
      // nothing else, so callers can tell the two apart without comparing text.
      EXPECT_EQ(dynamic_cast<const UnknownProjectType*>(&e) != nullptr, c.message == kNotAProject) << c.what;
      RecordedMessages shown;
      // The error shows itself under the title "Error" with the same words that what() returns.
      e.ShowTo(shown);
      EXPECT_EQ(shown.shown, std::vector<std::string>{"Error: " + std::string(e.what())});
    }
    // A run that builds only what it reads refuses the file with the same words, at the same byte.
    for (const ProjectParts lean : {ProjectParts{false, true}, ProjectParts{true, false}, ProjectParts{false, false},
                                    ProjectParts{true, true, false}}) {
      // Parts that are not built are still checked in full. Here the whole message must be equal,
      // not just its beginning, so skipping has to stop at the same byte as reading.
      try {
        LoadProject(path, location, messages_, lean);
        ADD_FAILURE() << c.what << ": accepted when read lean";
      } catch (const ProjectFileError& e) {
        EXPECT_EQ(e.what(), message) << c.what;
      }
    }
    // Checked after the full read and the four lean ones: the location may change only once a file
    // has been accepted.
    EXPECT_EQ(location.ProjectPath(), "/projects/open.bvdata") << c.what;
    EXPECT_EQ(location.DefaultFolder(), "/projects") << c.what;
  }
  // LoadProject throws and shows nothing itself; showing the error is left to whoever catches it.
  EXPECT_TRUE(messages_.shown.empty());
}

// A run that reads neither the lines nor the calculation's tables gets everything else as the
// window does; the texts keep their number, the teaching order and its sight words stay.
TEST_F(ProjectFileTest, PartsLeftUnbuiltAreEmptyAndEverythingElseIsRead) {
  const std::string bytes = EncodeProject(FullState(), kOptions);
  const WordAnalysis whole = DecodeProject(bytes).state;
  WordAnalysis lean = DecodeProject(bytes, ProjectParts{false, false}).state;
  // The lines are left out but their number is not: two names still have two empty lists, so the
  // pairing by position holds.
  EXPECT_EQ(lean.fileLines, (std::vector<std::vector<std::string>>(2)));
  // Tables left out are absent, not empty, since an empty table would look like the result of a
  // calculation over no words.
  for (const auto* table : {&lean.wordsAsGraphemes, &lean.morphemesAsGraphemes}) EXPECT_FALSE(table->has_value());
  for (const auto* table : {&lean.analysisWords, &lean.analysisMorphemes, &lean.graphemeUse})
    EXPECT_FALSE(table->has_value());
  EXPECT_FALSE(lean.graphemeExampleWords.has_value());
  EXPECT_EQ(lean.teachingOrder, whole.teachingOrder);
  EXPECT_EQ(lean.sightWords, whole.sightWords);
  // Put back, the state is the whole one.
  lean.fileLines = whole.fileLines;
  // The parts left out are copied back one at a time, so the comparison that follows proves that
  // nothing else was lost.
  lean.wordsAsGraphemes = whole.wordsAsGraphemes;
  lean.morphemesAsGraphemes = whole.morphemesAsGraphemes;
  lean.analysisWords = whole.analysisWords;
  lean.analysisMorphemes = whole.analysisMorphemes;
  lean.graphemeUse = whole.graphemeUse;
  lean.graphemeExampleWords = whole.graphemeExampleWords;
  ExpectSameStoredState(lean, whole);

  // Each part alone.
  EXPECT_EQ(DecodeProject(bytes, ProjectParts{true, false}).state.fileLines, whole.fileLines);
  // The two switches are independent: the first covers the lines, the second the calculation's
  // tables.
  EXPECT_EQ(DecodeProject(bytes, ProjectParts{false, true}).state.graphemeUse, whole.graphemeUse);
  // Opening a version 1 file checks its lines again, so it always reads them.
  EXPECT_EQ(DecodeProject(WithVersion(1, bytes), ProjectParts{false, false}).state.fileLines, whole.fileLines);
}

// Forms left out are those that marking the affixes rebuilds: once marked again, the words are
// the window's. A word divided by hand or excluded keeps the forms the file has.
TEST_F(ProjectFileTest, FormsLeftUnbuiltAreThoseThatMarkingRebuilds) {
  WordAnalysis state = FullState();
  state.affixes = {"-ing"};
  // The stored forms are wrong on purpose. Marking the affixes must replace them, which shows that
  // the result comes from the word and the affix and not from the file.
  state.words.insert_or_assign("reading", WordRecord{4, false, false, "stale", "stale"});
  // This word and the next carry the two flags that protect stored forms: divided by hand, and
  // excluded. Marking would not rebuild their forms, so a lean read that dropped them would lose
  // data.
  state.words.insert_or_assign("divided", WordRecord{5, true, false, "di vided", "<b>di</b> vided"});
  state.words.insert_or_assign("left out", WordRecord{6, false, true, "left- out", "<b>left</b>"});
  const std::string bytes = EncodeProject(state, kOptions);
  WordAnalysis whole = DecodeProject(bytes).state;
  // The third switch covers the forms of the words. The tests that give two values still get the
  // forms, so it is on unless turned off.
  WordAnalysis lean = DecodeProject(bytes, ProjectParts{true, true, false}).state;
  // Fatal when it fails, because the loop uses one index for both lists.
  ASSERT_EQ(lean.words.size(), whole.words.size());
  for (size_t i = 0; i < lean.words.size(); ++i) {
    const auto& [word, record] = lean.words.at_index(i);
    const WordRecord& stored = whole.words.at_index(i).second;
    EXPECT_EQ(word, whole.words.at_index(i).first);
    EXPECT_EQ(record.count, stored.count) << word;
    const bool kept = stored.manual || stored.exclude;
    EXPECT_EQ(record.affixForm, kept ? stored.affixForm : "") << word;
    EXPECT_EQ(record.markupForm, kept ? stored.markupForm : "") << word;
  }
  // Both states need this step. The full one still holds "stale" for reading, the lean one an
  // empty form, and they become equal once the affixes are marked.
  whole.ProcessAffixes();
  lean.ProcessAffixes();
  EXPECT_EQ(lean.words, whole.words);
  EXPECT_EQ(lean.words.at("reading").affixForm, "read -ing");
}

TEST_F(ProjectFileTest, MissingFileIsRefusedWithTheSystemsReason) {
  ProjectLocation location("/home/user");
  try {
    LoadProject(PathOf("none.bvdata"), location, messages_);
    FAIL();
  } catch (const ProjectFileError& e) {
    // The message is built from the prefix, the path and the system's text for the error, so the
    // user learns which file failed and why.
    EXPECT_EQ(e.what(), "Error reading project: " + PathOf("none.bvdata") + ": " + std::strerror(ENOENT));
  }
  // The path that could not be opened was not remembered.
  EXPECT_EQ(location.ProjectName(), "");
}

TEST_F(ProjectFileTest, VersionTwoLosesThePartOfSpeechAndFilterDataAndCountsAsChanged) {
  WordAnalysis state = FullState();
  state.containsNFD = true;  // with containsNFC: the reminder is due
  // The bytes still contain the part-of-speech and filter fields with values from FullState, so
  // the empty fields below show that the migration drops them, not that they were missing.
  const std::string path = WriteBytes("v2.bvdata", WithVersion(2, EncodeProject(state, kOptions)));
  ProjectLocation location("/home/user");
  const LoadedProject loaded = LoadProject(path, location, messages_);
  EXPECT_TRUE(loaded.state.pos_tags.empty());
  EXPECT_TRUE(loaded.state.words_with_pos.empty());
  EXPECT_FALSE(loaded.state.active_pos_filters.has_value());
  EXPECT_FALSE(loaded.state.position_filters.has_value());
  EXPECT_FALSE(loaded.state.syllable_vowels_together);
  EXPECT_FALSE(loaded.state.syllable_consonants_together);
  EXPECT_FALSE(loaded.state.user_defined_vowels.has_value());
  // The file itself says false. Migrating makes the state differ from what is on disk, so it has
  // to count as unsaved.
  EXPECT_TRUE(loaded.state.dataChanged);
  EXPECT_EQ(loaded.state.words, state.words);
  EXPECT_EQ(loaded.state.teachingOrder, state.teachingOrder);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_TRUE(messages_.shown[0].starts_with("Encoding error: Warning: This is a reminder")) << messages_.shown[0];
}

TEST_F(ProjectFileTest, VersionThreeWithMixedEncodingRemindsOnEveryLoad) {
  WordAnalysis state;
  // The user has already been informed according to the third flag, which silences the one-time
  // warning but not the reminder.
  state.containsNFC = state.containsNFD = state.userInformedEncodingError = true;
  std::string bytes = EncodeProject(state, kOptions);
  // The text "dataChanged":false is 19 characters long with its quotes. The writer stores false
  // here, so a file with true has to be made by hand.
  bytes.replace(bytes.find("\"dataChanged\":false"), 19, "\"dataChanged\":true");  // as another tool may
  const std::string path = WriteBytes("mixed.bvdata", bytes);
  ProjectLocation location("/home/user");
  // The stored true is ignored: a project just opened from a version 3 file has no unsaved
  // changes.
  EXPECT_FALSE(LoadProject(path, location, messages_).state.dataChanged);
  LoadProject(path, location, messages_);
  EXPECT_EQ(messages_.shown.size(), 2u);
}

TEST_F(ProjectFileTest, VersionOneTextsAreCheckedAgainAndConvertedToNfd) {
  WordAnalysis state;
  state.fileNames = {"composed.txt", "decomposed.txt"};
  // One text has the composed letter and the other the decomposed one, so the check finds both
  // kinds and the warning about mixed input is due.
  state.fileLines = {{"caf\u00e9"}, {"cafe\u0301", "plain"}};
  state.userInformedEncodingError = true;  // cleared by the migration, so the warning comes again
  const std::string path = WriteBytes("v1.bvdata", WithVersion(1, EncodeProject(state, kOptions)));
  ProjectLocation location("/home/user");
  const LoadedProject loaded = LoadProject(path, location, messages_);
  // The first text is converted and the second, already decomposed, stays as it was.
  const std::vector<std::vector<std::string>> nfd{{"cafe\u0301"}, {"cafe\u0301", "plain"}};
  EXPECT_EQ(loaded.state.fileLines, nfd);
  // Nothing in this test sets the two encoding flags; they come from checking the lines again
  // while loading.
  EXPECT_TRUE(loaded.state.containsNFC);
  EXPECT_TRUE(loaded.state.containsNFD);
  EXPECT_TRUE(loaded.state.userInformedEncodingError);
  EXPECT_TRUE(loaded.state.dataChanged);
  ASSERT_EQ(messages_.shown.size(), 1u) << "the one-time warning, and no reminder";
  EXPECT_TRUE(messages_.shown[0].starts_with("Encoding error: Warning: Your input data")) << messages_.shown[0];
}

TEST_F(ProjectFileTest, SaveNeedsANameWithTheExtension) {
  // The four refusals: no name at all, an extension without a name before it, no extension, and
  // the extension in capitals, as saving compares its letter case.
  for (const char* name : {"", ".bvdata", "notes", "notes.BVDATA"}) {
    WordAnalysis state;
    state.dataChanged = true;
    ProjectLocation location(folder_.string());
    // An empty name stands for a project that was never named, so nothing is remembered for it.
    if (*name) location.Remember(PathOf(name));
    try {
      SaveProject(state, kOptions, location);
      ADD_FAILURE() << name;
    } catch (const ProjectFileError& e) {
      EXPECT_STREQ(e.what(), "Invalid file name.");
    }
    // A refused save must leave the work marked as unsaved, or it could be closed without a
    // question.
    EXPECT_TRUE(state.dataChanged);
  }
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(ProjectFileTest, SaveAsOffersTheNameWithTheExtension) {
  EXPECT_EQ(RefusedSaveAsName("/p/notes"), "/p/notes.bvdata");
  // The extension is added to the whole name and doesn't replace an ending in capitals, so the
  // name offered is always one that saving accepts. A name that is already good gives no value,
  // meaning that nothing is refused.
  EXPECT_EQ(RefusedSaveAsName("NOTES.BVDATA"), "NOTES.BVDATA.bvdata");
  EXPECT_EQ(RefusedSaveAsName("/p/notes.bvdata"), std::nullopt);
  EXPECT_EQ(SaveAsExtensionText(), "You must use a file name extension of .bvdata for your project.");
}

// The choosers list projects whatever the letter case of their ending, as every chooser does.
TEST_F(ProjectFileTest, TheChoosersPatternMatchesTheEndingInAnyCase) {
  // Each letter is listed in both cases because such patterns compare case exactly. Choosing is
  // therefore more lenient than saving, which insists on small letters.
  EXPECT_EQ(ProjectFilePattern(), "*.[bB][vV][dD][aA][tT][aA]");
}

// Writing stops after a few bytes; the earlier file must survive whole and the work stay unsaved.
TEST_F(ProjectFileTest, FailedWriteKeepsTheEarlierFileAndTheProjectUnsaved) {
  ProjectLocation location("/home/user");
  WordAnalysis state = FullState();
  // Writes the earlier file while there is no limit yet, and leaves its path in the location for
  // the later SaveProject.
  SaveProjectAs(state, kOptions, location, PathOf("kept.bvdata"));
  const std::string earlier = ReadBytes(PathOf("kept.bvdata"));

  state.lessonTexts.insert_or_assign(LessonKey{std::string("a")}, "a new text");
  state.dataChanged = true;
  rlimit original{};
  // Fatal when it fails: without the true limit there would be nothing correct to restore at the
  // end.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
  // Must come before the limit is lowered. SIGXFSZ ends the process by default; ignored, it makes
  // the write return EFBIG, the reason expected in the message below.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = original;
  // Far less than this project needs, so the write begins and then breaks off. Only the soft limit
  // is lowered, since an unprivileged process could not raise the hard one again.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool refused = false;
  try {
    SaveProject(state, kOptions, location);
  } catch (const ProjectFileError& e) {
    // Noted here and checked after the limit is restored, so that no other output of the test
    // program runs into the 64 bytes.
    refused = true;
    EXPECT_EQ(e.what(), "Error writing project: " + PathOf("kept.bvdata") + ": " + std::strerror(EFBIG));
  }
  ::setrlimit(RLIMIT_FSIZE, &original);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_TRUE(refused);
  EXPECT_TRUE(state.dataChanged);
  // Compared byte for byte: the earlier file may not be cut short or partly overwritten by the
  // failed save.
  EXPECT_EQ(ReadBytes(PathOf("kept.bvdata")), earlier);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(ProjectFileTest, SaveAsNamesTheNewFileEvenWhenWritingFails) {
  ProjectLocation location("/home/user");
  WordAnalysis state;
  const std::string path = PathOf("missing-folder/new.bvdata");
  // The folder doesn't exist and saving doesn't create it, so the failure comes from the system
  // and not from the name, which is valid.
  EXPECT_THROW(SaveProjectAs(state, kOptions, location, path), ProjectFileError);
  // The new name is taken before the write is tried, so a second attempt to save goes to the same
  // place. This differs from loading, where a failure leaves the location alone.
  EXPECT_EQ(location.ProjectPath(), path);
  EXPECT_EQ(location.DefaultFolder(), PathOf("missing-folder"));
  EXPECT_TRUE(state.dataChanged);
}

TEST_F(ProjectFileTest, NewProjectForgetsTheNameButKeepsTheFolders) {
  ProjectLocation location("/home/user");
  location.Remember("/projects/old.bvdata");
  // The first argument becomes the new state's separateCombDiacritics; the location is changed in
  // place.
  const WordAnalysis state = NewProject(true, location);
  EXPECT_TRUE(state.separateCombDiacritics);
  EXPECT_TRUE(state.words.empty());
  EXPECT_EQ(location.ProjectName(), "");
  EXPECT_EQ(location.WindowTitle(), "Boravin");
  // Both folders stay, so the next chooser can open where the last project was, although the
  // project's name is gone.
  EXPECT_EQ(location.ProjectFolder(), "/projects");
  EXPECT_EQ(location.DefaultFolder(), "/projects");

  // The second argument decides whether Documents is added to the home folder; a location that has
  // remembered nothing offers its start folder in the chooser.
  ProjectLocation fresh(ProjectLocation::StartFolder("/home/ama", false));
  EXPECT_EQ(fresh.ChooserFolder(), "/home/ama");
  EXPECT_EQ(ProjectLocation::StartFolder("/home/ama", true), "/home/ama/Documents");
}

// A project made from real texts gives the same word list after it is saved and opened again.
TEST_F(ProjectFileTest, CorpusProjectGivesTheSameExportAfterReopening) {
  const fs::path corpus = fs::path(BORAVIN_CORPUS_DIR) / "usfm" / "wolof-wol-kyg";
  // The texts may not be installed on every machine; skipping keeps that apart from a real
  // failure.
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  WordAnalysis state;
  AsShownSfmDialog dialog;
  for (const char* book : {"08RUTwolKYG.SFM", "57TITwolKYG.SFM"})
    ASSERT_TRUE(state.AddWordsFromFile((corpus / book).string(), dialog, messages_)) << book;
  // With affixes marked, the export has its third column and the records hold divided forms, so
  // the comparison covers more than words and counts.
  state.affixes = {"-am", "di-"};
  state.ProcessAffixes();

  ProjectLocation location("/home/user");
  SaveProjectAs(state, kOptions, location, PathOf("wolof.bvdata"));
  const LoadedProject loaded = LoadProject(PathOf("wolof.bvdata"), location, messages_);
  EXPECT_EQ(GetWordListText(loaded.state), GetWordListText(state));
  ExpectSameStoredState(loaded.state, state);
}

// Counts beyond 32 bits are what a text or a calculation may reach; the file must take them back.
TEST_F(ProjectFileTest, CountsBeyond32BitsComeBackAndWhiteSpaceMayFollow) {
  WordAnalysis state;
  // 3000000000 is above 2147483647, the largest signed 32-bit number, so a narrower integer
  // anywhere on the way would change it.
  state.words["ba"].count = 3000000000;
  state.wordsAsGraphemes.emplace();
  state.morphemesAsGraphemes.emplace();
  // This is 2^63 - 1, the largest signed 64-bit number; the refusal cases show that one more is
  // rejected. emplace() returns the new table, so the entry can be added in the same statement.
  state.analysisWords.emplace().insert_or_assign("ba", 9223372036854775807);
  state.analysisMorphemes.emplace();
  state.graphemeUse.emplace().insert_or_assign("b", 9000000000);
  // Empty, but needed: the calculation's fields are accepted only as a complete group.
  state.teachingOrder.emplace();
  state.sightWords.emplace();
  state.graphemeExampleWords.emplace();
  // Space, tab, carriage return and line feed are the white space JSON knows, and they may follow
  // the closing bracket. A form feed there is refused.
  const WordAnalysis back = DecodeProject(EncodeProject(state, kOptions) + " \t\r\n").state;
  EXPECT_EQ(back.words.at("ba").count, 3000000000);
  EXPECT_EQ(back.analysisWords->at("ba"), 9223372036854775807);
  EXPECT_EQ(back.graphemeUse->at("b"), 9000000000);
}

// Sequences are gathered before they are put in place: a file refused in the middle of one leaves
// nothing behind for the next file, and sequences of one kind inside another each get their own.
TEST_F(ProjectFileTest, AFileRefusedInsideASequenceLeavesNothingForTheNext) {
  WordAnalysis state;
  state.fileNames = {"a.txt", "b.txt"};
  state.fileLines = {{"one", "two"}, {"three"}};
  const std::string good = EncodeProject(state, kOptions);
  // Ends the data at "two" and puts a number in its place, giving ["one",7]]. The reader has
  // already gathered "one" when it meets the 7, which is no string.
  const std::string cut = good.substr(0, good.find("\"two\"")) + "7]]";
  EXPECT_THROW(DecodeProject(cut), ProjectFileError);
  const WordAnalysis back = DecodeProject(good).state;
  // Had "one" stayed behind from the refused file, it would turn up in these lists as an extra
  // line.
  EXPECT_EQ(back.fileLines, state.fileLines);
  EXPECT_EQ(back.fileNames, state.fileNames);
}

TEST_F(ProjectFileTest, ANameThatIsNoUtf8IsShownWithReplacementCharactersAndOpenedByItsBytes) {
  ProjectLocation location("/home/user");
  // The byte 0xE9 opens a sequence of three bytes in UTF-8, but a dot follows, so the name is not
  // valid text. Linux allows such file names.
  location.Remember("/p/caf\xE9.bvdata");
  // The one bad byte becomes one U+FFFD in the title, and the letters around it stay readable.
  EXPECT_EQ(location.WindowTitle(), "caf\uFFFD.bvdata \u2014 Boravin");
  EXPECT_EQ(location.ProjectPath(), "/p/caf\xE9.bvdata");  // the system still gets the bytes
}

}  // namespace
}  // namespace boravin
