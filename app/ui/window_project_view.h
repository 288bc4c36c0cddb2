// The main window as the File menu's commands see it.
#pragma once

#include <gtkmm/notebook.h>

#include "app/ui/boravin_window.h"
#include "project/ui/project_view.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

// Adapts the main window to the ProjectView interface, so that project commands need not know the
// window class. Calls are forwarded to the window, which holds the state, while the adapter itself
// keeps only references. The window and the builder's notebook must therefore outlive it.
class WindowProjectView : public ProjectView {
 public:
  WindowProjectView(BoravinWindow& window, GtkBuilder& builder);

  WordAnalysis& Analysis() override { return window_.Analysis(); }
  // The state comes by value and is moved on, so no further copy is made here.
  void ReplaceAnalysis(WordAnalysis state) override { window_.ReplaceAnalysis(std::move(state)); }
  Gtk::Window& Window() override { return window_.Window(); }
  VernacularRenderer& Renderer() override { return window_.Renderer(); }

  void ApplyNewFont() override { window_.ApplyNewFont(); }
  void UpdateAffixList() override { window_.UpdateAffixList(); }
  // Passes on the path option in force at the moment of the call.
  void UpdateFileList() override { window_.UpdateFileList(window_.ShowFullPath()); }
  void UpdateWordList() override { window_.UpdateWordList(); }
  void ShowSummaryStatusBar() override { window_.ShowSummaryStatusBar(); }
  void SetApplyingProjectOptions(bool applying) override { window_.applyingProjectOptions = applying; }
  void ShowWordDiscoveryPage() override;

  // The teaching-order rows are rebuilt, then measured anew once drawn, as after a calculation.
  void UpdateTeachingOrderList() override;
  void ClearTeachingOrderList() override { window_.TeachingOrder().Clear(); }
  void UpdateFilterCancelButton() override { window_.UpdateFilterCancelButton(); }
  void SaveLessonText() override { window_.SaveLessonText(); }

 private:
  BoravinWindow& window_;
  Gtk::Notebook& mainNB_;
};

}  // namespace boravin
