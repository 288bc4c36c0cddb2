// The program with its main window and the whole Bible loaded, for the benchmarks of the window.
#pragma once

#include <memory>

#include "app/ui/boravin.h"

namespace boravin::bench {

// Starts the toolkit in the program folder, builds the interface and the main window and loads the
// whole Bible into its analysis; null without a display or without the corpus.
std::unique_ptr<Boravin> StartProgramWithBible();

// The program of StartProgramWithBible with its word list filled and drawn, made once for the whole
// run; null as StartProgramWithBible is.
Boravin* ProgramWithBibleWordList();

// Runs pending events so that idle work and redraws are done.
void CatchUp();

}  // namespace boravin::bench
