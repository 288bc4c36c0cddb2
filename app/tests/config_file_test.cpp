// The preferences file: its place on each platform, a first start, and what survives each write.
#include "app/core/config_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>

#include "app/core/startup_options.h"
#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

// Checks where the preferences file lives, what opening and writing do to it, and how its stored
// values become start-up choices. The location tests mostly pass in made-up environments, so both
// platform branches run on one system. The file tests work in a temporary folder: they write a
// starting file or leave it out, act on a ConfigFile and compare the file's exact text afterwards.
// The text below is what a first start writes, and also what a file without the section gains at
// its end.
constexpr std::string_view kNewFile =
    "[Option]\n"
    "lang = en_US\n"
    "digraphautosearch = 1\n"
    "excludeaffixes = 1\n"
    "countallwords = 1\n"
    "separatecombdia = 0\n"
    "\n";

TEST(ConfigLocationTest, FollowsThePlatformBranch) {
  const PlatformEnvironment linux_user{false, "/home/ana", "/somewhere/else"};
  EXPECT_EQ(ConfigFilePath(linux_user), std::filesystem::path("/home/ana/.config/Boravin/Boravin.ini"));
  EXPECT_EQ(DefaultDocumentFolder(linux_user), std::filesystem::path("/home/ana"));

  const PlatformEnvironment windows_user{true, "C:\\Users\\ana", "C:\\Users\\ana\\AppData\\Roaming"};
  // The parts are joined with the path operator because the separator it inserts depends on the
  // system that runs the test.
  EXPECT_EQ(ConfigFilePath(windows_user),
            std::filesystem::path("C:\\Users\\ana\\AppData\\Roaming") / "Quorvel" / "Boravin" / "Boravin.ini");
  EXPECT_EQ(DefaultDocumentFolder(windows_user), std::filesystem::path("C:\\Users\\ana") / "Documents");

  // Without APPDATA on Windows, or with an empty home elsewhere, there is no folder to build the
  // path from, so the call throws instead of giving a relative path.
  EXPECT_THROW(ConfigFilePath(PlatformEnvironment{true, "C:\\Users\\ana", std::nullopt}), ConfigError);
  EXPECT_THROW(ConfigFilePath(PlatformEnvironment{false, "", std::nullopt}), ConfigError);
}

// Restores a variable of the process environment when the test ends.
class ScopedVariable {
 public:
  explicit ScopedVariable(const char* name) : name_(name) {
    // The value is copied because a later setenv may overwrite the memory getenv points to. A
    // variable that was not set leaves saved_ empty, so the destructor removes it again instead of
    // setting it to an empty string.
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~ScopedVariable() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(ConfigLocationTest, ReadsTheFoldersFromTheProcess) {
  // Both guards must exist before the first setenv, or they would save the test's own values.
  const ScopedVariable home("HOME"), app_data("APPDATA");
  setenv("HOME", "/home/test-user", 1);
  setenv("APPDATA", "/roaming", 1);
  PlatformEnvironment environment = PlatformEnvironment::Current();
  EXPECT_FALSE(environment.isWindows);
  EXPECT_EQ(environment.home, "/home/test-user");
  EXPECT_EQ(environment.appData, "/roaming");

  // Without HOME the user's home folder still comes from the system, never from another variable.
  unsetenv("HOME");
  unsetenv("APPDATA");
  environment = PlatformEnvironment::Current();
  // The folder depends on the account that runs the test, so only its presence can be checked.
  EXPECT_FALSE(environment.home.empty());
  EXPECT_EQ(environment.appData, std::nullopt);
}

class ConfigFileTest : public ::testing::Test {
 protected:
  std::filesystem::path ConfigPath() const { return folder_.path() / ".config" / "Boravin" / "Boravin.ini"; }
  // Writes the text as the existing preferences file and then opens it, so a text that cannot be
  // parsed throws from here.
  ConfigFile OpenWith(std::string_view text) const {
    folder_.Write(ConfigPath(), text);
    return ConfigFile::Open(ConfigPath());
  }

  TemporaryFolder folder_;
};

TEST_F(ConfigFileTest, FirstStartCreatesTheFoldersAndTheDefaultSection) {
  ConfigFile config = ConfigFile::Open(ConfigPath());
  EXPECT_TRUE(std::filesystem::is_directory(ConfigPath().parent_path()));
  // Opening makes the folders only; the file appears when EnsureOptionSection writes the defaults.
  EXPECT_FALSE(std::filesystem::exists(ConfigPath()));

  ASSERT_TRUE(config.EnsureOptionSection());
  EXPECT_EQ(TemporaryFolder::Read(ConfigPath()), kNewFile);
  const StartupOptions options = StartupOptions::From(config);
  EXPECT_EQ(options.languageToActivate, std::nullopt);
  EXPECT_FALSE(options.activateSeparateAffixes || options.activateCountOnlyOnce || options.activateSeparateDiacritics);
}

TEST_F(ConfigFileTest, OptionsNotInTheirStoredFormCountAsTheOtherChoice) {
  struct Case {
    const char* line;
    bool separate_affixes, count_once, separate_diacritics;
  };
  // Each line sets one key and the others count as their defaults, so at most one flag is true in
  // a case. An empty countallwords is not "1" and so chooses counting once.
  const Case cases[] = {
      {"excludeaffixes = 0", true, false, false},   {"excludeaffixes = yes", true, false, false},
      {"countallwords = yes", false, true, false},  {"countallwords = 0", false, true, false},
      {"separatecombdia = 1", false, false, true},  {"separatecombdia = no", false, false, true},
      {"SeparateCombDia = 0", false, false, false}, {"countallwords =", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const StartupOptions options = StartupOptions::From(OpenWith("[Option]\n" + std::string(c.line) + "\n"));
    EXPECT_EQ(options.activateSeparateAffixes, c.separate_affixes);
    EXPECT_EQ(options.activateCountOnlyOnce, c.count_once);
    EXPECT_EQ(options.activateSeparateDiacritics, c.separate_diacritics);
  }
}

TEST_F(ConfigFileTest, HandlerWritesTheProperFormOverAnOddValue) {
  ConfigFile config = OpenWith("[Option]\ncountallwords = yes\n");
  ASSERT_TRUE(StartupOptions::From(config).activateCountOnlyOnce);
  // The choice stays the same, but the odd "yes" is replaced by the proper "0".
  ASSERT_TRUE(config.SetOptionFlag(kCountAllWordsKey, false));
  EXPECT_EQ(TemporaryFolder::Read(ConfigPath()), "[Option]\ncountallwords = 0\n\n");
}

TEST_F(ConfigFileTest, MissingKeysActAsDefaultsAndAreNotAdded) {
  const std::string text = "[Option]\nlang = fr_FR\n";
  // This text has no blank line after its section, while a written file does, so finding it
  // unchanged shows that nothing was written.
  ConfigFile config = OpenWith(text);
  ASSERT_TRUE(config.EnsureOptionSection());
  EXPECT_EQ(TemporaryFolder::Read(ConfigPath()), text);  // not rewritten
  EXPECT_EQ(config.Option(kCountAllWordsKey), "1");
  EXPECT_EQ(config.Option(kSeparateCombDiaKey), "0");
  EXPECT_EQ(StartupOptions::From(config).languageToActivate, "fr_FR");

  ASSERT_TRUE(config.SetOption(kLangKey, "en_US"));
  EXPECT_EQ(TemporaryFolder::Read(ConfigPath()), "[Option]\nlang = en_US\n\n");
}

TEST_F(ConfigFileTest, UnknownSectionsAndKeysSurviveEveryWrite) {
  ConfigFile config = OpenWith("# mine\n[Window]\nWidth = 800\n[Option]\nlang = en_US\nTheme = dark\n");
  ASSERT_TRUE(config.SetOptionFlag(kExcludeAffixesKey, false));
  ASSERT_TRUE(config.SetOptionFlag(kSeparateCombDiaKey, true));
  // Changed keys that were missing join the end of their section, and the other sections, keys and
  // capitals stay. The comment line is not carried over.
  EXPECT_EQ(
      TemporaryFolder::Read(ConfigPath()),
      "[Window]\nWidth = 800\n\n[Option]\nlang = en_US\nTheme = dark\nexcludeaffixes = 0\nseparatecombdia = 1\n\n");
}

TEST_F(ConfigFileTest, AFileWithoutTheOptionSectionGainsIt) {
  ConfigFile config = OpenWith("[Window]\nWidth = 800\n");
  ASSERT_TRUE(config.EnsureOptionSection());
  EXPECT_EQ(TemporaryFolder::Read(ConfigPath()), "[Window]\nWidth = 800\n\n" + std::string(kNewFile));
}

TEST_F(ConfigFileTest, AFileThatIsNotIniIsRefusedAndLeftAlone) {
  const std::string text = "[Option]\nthis is not a key line\n[Mine]\nkeep = me\n";
  folder_.Write(ConfigPath(), text);
  // Refusing the file at opening means that no later write can replace the contents it failed to
  // read.
  EXPECT_THROW(ConfigFile::Open(ConfigPath()), ConfigError);
  EXPECT_EQ(TemporaryFolder::Read(ConfigPath()), text);
}

TEST_F(ConfigFileTest, AFolderThatCannotBeMadeIsAnError) {
  // A plain file named .config stands where a folder is needed, so the folders below it cannot be
  // made.
  folder_.Write(".config", "a file where the folder should be");
  EXPECT_THROW(ConfigFile::Open(ConfigPath()), ConfigError);
}

TEST_F(ConfigFileTest, AFailedWriteIsReportedAndKeepsTheValueInMemory) {
  ConfigFile config = ConfigFile::Open(ConfigPath());
  // The folder is replaced only after a successful opening, so the failure comes from the write.
  // It is reported as false and not thrown, and the new value stays readable.
  std::filesystem::remove_all(ConfigPath().parent_path());
  folder_.Write(ConfigPath().parent_path(), "the folder became a file");
  EXPECT_FALSE(config.SetOption(kLangKey, "fr_FR"));
  EXPECT_EQ(config.Option(kLangKey), "fr_FR");
}

TEST(UnsavedConfigTest, HoldsTheDefaultsAndNeverWrites) {
  ConfigFile config = ConfigFile::Unsaved();
  EXPECT_TRUE(config.KeptInMemoryOnly());
  EXPECT_TRUE(config.document().HasSection(kOptionSection));
  // False here means only that nothing was saved: the next line reads back the changed value.
  EXPECT_FALSE(config.SetOptionFlag(kCountAllWordsKey, false));
  EXPECT_EQ(config.Option(kCountAllWordsKey), "0");
  EXPECT_EQ(config.Option(kLangKey), "en_US");
}

}  // namespace
}  // namespace boravin
