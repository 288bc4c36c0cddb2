// Runs boravin-cli as a user would, and collects what it printed and its exit status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace boravin::testing {

// Runs the program through the shell, with standard output and standard error sent to two
// temporary files that are read back and deleted once the command ends. Arguments are quoted
// first, so the shell passes them on unchanged.
struct CliResult {
  // Stays -1 unless the command ended by exiting.
  int status = -1;
  std::string out;
  std::string err;
};

// Inside single quotes the shell treats no character specially but the closing quote, so a quote
// in the argument ends the string, adds an escaped quote and opens a new one: it's becomes
// 'it'\''s'.
inline std::string ShellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline CliResult RunCli(const std::vector<std::string>& args) {
  // Counts the runs within this process. With the process id it gives each run its own pair of
  // files.
  static int counter = 0;
  const std::filesystem::path base = std::filesystem::temp_directory_path() /
                                     ("boravin-cli-run-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::string command = ShellQuoted(BORAVIN_CLI);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " >" + ShellQuoted(base.string() + ".out") + " 2>" + ShellQuoted(base.string() + ".err");
  const int raw = std::system(command.c_str());
  CliResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = FileText(base.string() + ".out");
  result.err = FileText(base.string() + ".err");
  std::filesystem::remove(base.string() + ".out");
  std::filesystem::remove(base.string() + ".err");
  return result;
}

// The words of a word-list export, without the byte-order mark and counts.
inline std::vector<std::string> ExportedWords(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    words.push_back(line.substr(0, line.find('\t')));
    // A last line without a newline still counts as a word, while a text that ends in a newline
    // adds no empty word after it.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return words;
}

}  // namespace boravin::testing
