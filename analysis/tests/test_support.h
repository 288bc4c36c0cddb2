// Fixtures shared by the core tests: temporary files, a recording message sink, a scripted SFM dialog.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/core/sfm_text.h"
#include "base/core/user_messages.h"
#include "analysis/core/word_analysis.h"

namespace boravin::testing {

// A folder of its own per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "boravin-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string file = (path_ / name).string();
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

struct Message {
  std::string title, icon, text;
};

class RecordingMessages : public MessageSink {
 public:
  void ShowMessage(const std::string& title, const std::string& icon, const std::string& text) override {
    shown.push_back({title, icon, text});
  }
  std::vector<Message> shown;
};

// Answers every SFM dialog with the given function; records what it was shown.
class ScriptedSfmDialog : public SfmDialog {
 public:
  void Run(const std::string& preview) override {
    previews.push_back(preview);
    shownControls.push_back(controls);
    if (answer) answer(controls);
  }
  std::function<void(SfmDialogControls&)> answer;
  std::vector<std::string> previews;
  std::vector<SfmDialogControls> shownControls;
};

// Loads texts into a state, failing the test when one cannot be read.
class LoadedState {
 public:
  void Add(const std::string& bytes) {
    // Appended rather than "t" + std::to_string(n): GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on a literal + a temporary string.
    const std::string name = std::string("t").append(std::to_string(files++)).append(".txt");
    ASSERT_TRUE(state.AddWordsFromFile(dir.Write(name, bytes), dialog, messages));
  }
  std::vector<std::string> WordsInOrder() const {
    std::vector<std::string> out;
    for (const auto& entry : state.words) out.push_back(entry.first);
    return out;
  }
  int64_t Count(const std::string& word) const {
    const WordRecord* r = state.words.find(word);
    return r ? r->count : 0;
  }

  TempDir dir;
  WordAnalysis state;
  ScriptedSfmDialog dialog;
  RecordingMessages messages;
  int files = 0;
};

}  // namespace boravin::testing
