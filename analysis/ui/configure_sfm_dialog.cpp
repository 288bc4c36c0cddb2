// The SFM dialog between the SFM check's presets and its reading of the answer.
#include "analysis/ui/configure_sfm_dialog.h"

#include <gtkmm/stylecontext.h>
#include <gtkmm/textview.h>

#include "analysis/core/word_list_rows.h"
#include "base/core/translation.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

ConfigureSFMDialog::ConfigureSFMDialog(GtkBuilder& builder)
    : dialog_(&builder.Widget<Gtk::Dialog>(ui::kConfigureSFMDialog)),
      textBuffer_(builder.Object<Gtk::TextBuffer>(ui::kConfigureSFMTextBuffer)),
      removeButton_(builder.Widget<Gtk::RadioButton>(ui::kConfigureSFMRemoveButton)),
      keepButton_(builder.Widget<Gtk::RadioButton>(ui::kConfigureSFMKeepButton)),
      ignoreButton_(builder.Widget<Gtk::RadioButton>(ui::kConfigureSFMIgnoreButton)),
      processButton_(builder.Widget<Gtk::RadioButton>(ui::kConfigureSFMProcessButton)),
      ignoreEntry_(builder.Widget<Gtk::Entry>(ui::kConfigureSFMIgnoreEntry)),
      processEntry_(builder.Widget<Gtk::Entry>(ui::kConfigureSFMProcessEntry)),
      fileLabel_(builder.Widget<Gtk::Label>(ui::kSfmFileLabel)),
      useForBatchCheckButton_(builder.Widget<Gtk::CheckButton>(ui::kSfmUseForBatchCheckButton)) {
  // The preview shows the text in the vernacular font.
  builder.Widget<Gtk::TextView>(ui::kConfigureSFMTextView).get_style_context()->add_class("vernacular");
  // The controls start as the UI definition shows them.
  ReadControls();
}

void ConfigureSFMDialog::Run(const std::string& preview) {
  ShowControls(preview);
  ShowPlace();
  dialog_->run();
  dialog_->hide();
  ReadControls();
}

void ConfigureSFMDialog::ShowControls(const std::string& preview) {
  textBuffer_->set_text(preview);
  // A radio button cannot be switched off directly; its group partner is switched on instead.
  (controls.removeMarkers ? removeButton_ : keepButton_).set_active(true);
  (controls.ignoreActive ? ignoreButton_ : processButton_).set_active(true);
  ignoreEntry_.set_text(controls.ignoreEntry);
  processEntry_.set_text(controls.processEntry);
}

void ConfigureSFMDialog::ShowPlace() {
  const std::string name = FileDisplayName(place.fileName, false);
  fileLabel_.set_text(place.total > 1 ? TrFormat("File {} of {}: {}", {std::to_string(place.number),
                                                                         std::to_string(place.total), name})
                                      : name);
  // Off at every question: the user chooses each time to spare the remaining files the question.
  useForBatchCheckButton_.set_active(answerRestOfBatch);
  useForBatchCheckButton_.set_visible(place.number < place.total);
}

void ConfigureSFMDialog::ReadControls() {
  answerRestOfBatch = useForBatchCheckButton_.get_visible() && useForBatchCheckButton_.get_active();
  controls.removeMarkers = removeButton_.get_active();
  controls.ignoreActive = ignoreButton_.get_active();
  controls.ignoreEntry = ignoreEntry_.get_text();
  controls.processEntry = processEntry_.get_text();
}

}  // namespace boravin
