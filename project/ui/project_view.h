// What the File menu's commands need of the main window: its state, its lists and its pages.
#pragma once

#include <gtkmm/window.h>

#include "analysis/core/word_analysis.h"
#include "toolkit/ui/vernacular_renderer.h"

namespace boravin {

class ProjectView {
 public:
  virtual ~ProjectView() = default;

  virtual WordAnalysis& Analysis() = 0;
  // New and Open put a whole new state in place of the open one.
  virtual void ReplaceAnalysis(WordAnalysis state) = 0;
  virtual Gtk::Window& Window() = 0;
  virtual VernacularRenderer& Renderer() = 0;

  // The Word Discovery page.
  virtual void ApplyNewFont() = 0;
  virtual void UpdateAffixList() = 0;
  virtual void UpdateFileList() = 0;
  virtual void UpdateWordList() = 0;
  virtual void ShowSummaryStatusBar() = 0;
  // While a project's options are put on their controls, the diacritics check box only records the
  // user's default: the loaded character lists stay as the file holds them.
  virtual void SetApplyingProjectOptions(bool applying) = 0;
  // Notebook page 0, without the warning about a recalculated teaching order.
  virtual void ShowWordDiscoveryPage() = 0;

  // The Teaching Order page: its rows from the state, with the row-height fix queued after them.
  virtual void UpdateTeachingOrderList() = 0;
  // No teaching-order rows, until the next rebuild.
  virtual void ClearTeachingOrderList() = 0;
  // The filter buttons of the Teaching Order page, from the state's filters.
  virtual void UpdateFilterCancelButton() = 0;
  // The Lesson Texts page: stores the editor's text under the selected lesson before a save.
  virtual void SaveLessonText() = 0;
};

}  // namespace boravin
