// boravin-cli: Boravin's analysis without a window, for scripts, tests and benchmarks.
#include <clocale>
#include <iostream>

#include "cli/cli_arguments.h"
#include "cli/cli_session.h"

// Parses the arguments, answers --help or --version without creating a Session, and otherwise runs
// one and turns exceptions into exit statuses. UsageError and Failure derive from std::exception,
// so their handlers must precede the general one, which would report them as internal errors.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  using namespace boravin::cli;
  try {
    const Request request = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (request.help || request.version) {
      std::cout << (request.help ? UsageText() : VersionText());
      return 0;
    }
    Session session(request);
    session.Run();
    return 0;
  } catch (const UsageError& e) {
    std::cerr << "boravin-cli: " << e.what() << "\n\n" << UsageText();
    return 2;
  } catch (const Failure& e) {
    std::cerr << "boravin-cli: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "boravin-cli: internal error: " << e.what() << '\n';
    return 1;
  }
}
