// Runs the built boravin-cli as a child process and collects what it printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boravin::testing {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& args);

// The words of a word-list export, without the byte-order mark and the counts.
std::vector<std::string> ExportedWords(std::string_view exported);

}  // namespace boravin::testing
