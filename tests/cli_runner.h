// Runs the built boravin-cli as a child process and collects what it printed.
#pragma once

#include <string>
#include <vector>

namespace boravin::testing {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& args);

}  // namespace boravin::testing
