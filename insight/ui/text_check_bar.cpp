// Running the text check after a load, and the info bar's two answers: Show and close.
#include "insight/ui/text_check_bar.h"

#include "base/core/translation.h"
#include "insight/core/text_finding_texts.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

TextCheckBar::TextCheckBar(GtkBuilder& builder, OnFirstUse<TextFindingsDialog>& findingsDialog,
                           std::function<const WordAnalysis&()> analysis)
    : bar_(builder.Widget<Gtk::InfoBar>(ui::kTextCheckInfoBar)),
      label_(builder.Widget<Gtk::Label>(ui::kTextCheckInfoLabel)),
      showButton_(builder.Widget<Gtk::Button>(ui::kTextCheckShowButton)),
      findingsDialog_(findingsDialog),
      analysis_(std::move(analysis)) {
  bar_.signal_response().connect(sigc::mem_fun(*this, &TextCheckBar::OnResponse));
}

void TextCheckBar::CheckAfterNextPaint() {
  // The bar itself is not drawn while hidden: the window's frame is the one to wait for.
  checkAfterPaint_.Queue(*bar_.get_toplevel(), [this] { Check(); });
}

void TextCheckBar::Check() {
  checkAfterPaint_.Cancel();
  findings_ = CheckTexts(analysis_());
  if (findings_.empty()) {
    bar_.hide();
    HideFindings();
    return;
  }
  TellFindings();
  bar_.show();
  // A findings window left open follows the new check.
  if (FindingsShown()) findingsDialog_->Fill(findings_);
}

void TextCheckBar::Retranslate() {
  if (bar_.get_visible()) TellFindings();
  if (FindingsShown()) findingsDialog_->Fill(findings_);
}

void TextCheckBar::TellFindings() {
  label_.set_text(TextCheckSummary(KindsFound(findings_)));
  NameCloseButton();
}

void TextCheckBar::Clear() {
  checkAfterPaint_.Cancel();
  findings_.clear();
  bar_.hide();
  HideFindings();
}

bool TextCheckBar::FindingsShown() { return findingsDialog_.Made() && findingsDialog_->Dialog().get_visible(); }

void TextCheckBar::HideFindings() {
  if (findingsDialog_.Made()) findingsDialog_->Hide();
}

void TextCheckBar::OnResponse(int response) {
  if (response == kShowResponse) {
    findingsDialog_->Show(findings_);
  } else if (response == GTK_RESPONSE_CLOSE) {
    bar_.hide();
  }
}

void TextCheckBar::NameCloseButton() {
  // Besides Show, the bar's one button is the toolkit's close button.
  std::function<void(Gtk::Widget&)> visit = [&](Gtk::Widget& widget) {
    if (auto* button = dynamic_cast<Gtk::Button*>(&widget); button != nullptr && button != &showButton_) {
      button->get_accessible()->set_name(Tr("Close"));
    }
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
      for (Gtk::Widget* child : container->get_children()) visit(*child);
  };
  visit(bar_);
}

}  // namespace boravin
