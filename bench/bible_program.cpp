// The program with its main window and the whole Bible loaded, for the benchmarks of the window.
#include "bench/bible_program.h"

#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <filesystem>

#include "bench/corpus_files.h"

namespace boravin::bench {

std::unique_ptr<Boravin> StartProgramWithBible() {
  if (!gtk_init_check(nullptr, nullptr) || WholeBible().empty()) return nullptr;
  static Gtk::Main toolkit;
  std::filesystem::current_path(BORAVIN_PROGRAM_DIR);
  auto program = std::make_unique<Boravin>();
  program->BuildInterface();
  program->BuildMainWindow();
  LoadTexts(program->Window().Analysis(), WholeBible());
  return program;
}

Boravin* ProgramWithBibleWordList() {
  static std::unique_ptr<Boravin> program = []() -> std::unique_ptr<Boravin> {
    auto loaded = StartProgramWithBible();
    if (!loaded) return nullptr;
    loaded->Window().UpdateWordList();
    CatchUp();
    return loaded;
  }();
  return program.get();
}

void CatchUp() {
  while (gtk_events_pending()) gtk_main_iteration();
}

}  // namespace boravin::bench
