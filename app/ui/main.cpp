// The entry of the Boravin program.
#include <glibmm/exception.h>

#include <exception>
#include <iostream>
#include <string>

#include "app/core/information_text.h"
#include "app/ui/boravin.h"
#include "toolkit/ui/logger.h"

// Prints the information text and returns 0 when the arguments ask for one, before any program
// object exists; otherwise runs the program and returns its result, turning standard and Glib
// exceptions into a logged error and exit code 1.
int main(int argc, char** argv) {
  if (const auto text = boravin::InformationText(std::vector<std::string>(argv + 1, argv + argc))) {
    std::cout << *text;
    return 0;
  }
  try {
    boravin::Boravin program;
    return program.Run(argc, argv);
  } catch (const std::exception& error) {
    boravin::Logger::Error(std::string("start-up failed: ") + error.what());
    return 1;
  } catch (const Glib::Exception& error) {
    boravin::Logger::Error("start-up failed: " + error.what().raw());
    return 1;
  }
}
