// The entry of the Boravin program.
#include <glibmm/exception.h>

#include <exception>
#include <string>

#include "app/ui/boravin.h"
#include "toolkit/ui/logger.h"

int main(int argc, char** argv) {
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
