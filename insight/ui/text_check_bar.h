// The info bar on the Word Discovery page that tells, after texts were added, how many kinds of
// possible problems the text check found, and opens the findings.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/infobar.h>
#include <gtkmm/label.h>

#include <functional>
#include <vector>

#include "analysis/core/word_analysis.h"
#include "insight/core/text_check.h"
#include "insight/ui/text_findings_dialog.h"
#include "toolkit/ui/on_first_use.h"
#include "toolkit/ui/after_next_paint.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class TextCheckBar {
 public:
  static constexpr int kShowResponse = 1;

  TextCheckBar(GtkBuilder& builder, OnFirstUse<TextFindingsDialog>& findingsDialog,
               std::function<const WordAnalysis&()> analysis);

  // Checks the loaded texts once the window has drawn what the load changed: on a whole Bible the
  // check takes about as long as the load. The bar then shows what it found, or hides.
  void CheckAfterNextPaint();
  bool CheckPending() const { return checkAfterPaint_.Pending(); }
  // The texts were replaced: the bar and its findings go, and a check still waiting is dropped.
  void Clear();
  // The bar and an open findings window in the interface language of the moment.
  void Retranslate();

  const std::vector<TextFinding>& Findings() const { return findings_; }
  Gtk::InfoBar& Bar() { return bar_; }

 private:
  void Check();
  void OnResponse(int response);
  // The number of kinds found, on the bar.
  void TellFindings();
  // The close button is the toolkit's own, with an icon only: it gets a name a screen reader reads,
  // in the language of the moment.
  void NameCloseButton();
  bool FindingsShown();
  void HideFindings();

  Gtk::InfoBar& bar_;
  Gtk::Label& label_;
  Gtk::Button& showButton_;
  // Built when the user first asks to see the findings.
  OnFirstUse<TextFindingsDialog>& findingsDialog_;
  std::function<const WordAnalysis&()> analysis_;
  std::vector<TextFinding> findings_;
  AfterNextPaint checkAfterPaint_;
};

}  // namespace boravin
