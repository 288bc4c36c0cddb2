// Runs the built boravin-cli as a child process.
#include "tests/cli_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace boravin::testing {

namespace {

// The child is started with fork and execv, without a shell, so its arguments need no quoting. Its
// output goes to temporary files, which hold any amount without blocking the child, and is read
// and deleted after the child has ended.
std::string ReadAndRemove(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::remove(path.c_str());
  return s.str();
}

// mkstemp replaces the six X characters in place, so path holds the real name afterwards. The
// caller owns the returned descriptor.
int TemporaryFile(std::string& path) {
  path = "/tmp/boravin-cli-test-XXXXXX";
  return mkstemp(path.data());
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args) {
  std::string outPath, errPath;
  const int out = TemporaryFile(outPath);
  const int err = TemporaryFile(errPath);
  std::vector<char*> argv;
  std::string program = BORAVIN_CLI_PATH;
  argv.push_back(program.data());
  // execv wants pointers to writable characters, so the arguments are copied. The copies must stay
  // unchanged while argv points into them.
  std::vector<std::string> copies(args);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  CliResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit leaves without running the parent's exit handlers or
    // flushing its copied buffers.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(out);
  close(err);
  // A child killed by a signal gets 128 plus the signal number, so signal 11 gives 139.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadAndRemove(outPath);
  result.err = ReadAndRemove(errPath);
  return result;
}

std::vector<std::string> ExportedWords(std::string_view exported) {
  if (exported.starts_with("\xEF\xBB\xBF")) exported.remove_prefix(3);
  std::vector<std::string> words;
  while (!exported.empty()) {
    const size_t end = exported.find('\n');
    const std::string_view line = exported.substr(0, end);
    words.emplace_back(line.substr(0, line.find('\t')));
    if (end == std::string_view::npos) break;
    exported.remove_prefix(end + 1);
  }
  return words;
}

}  // namespace boravin::testing
