// The SFM dialog between the SFM check's presets and its reading of the answer.
#include "analysis/ui/configure_sfm_dialog.h"

#include <gtkmm/stylecontext.h>
#include <gtkmm/textview.h>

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
      processEntry_(builder.Widget<Gtk::Entry>(ui::kConfigureSFMProcessEntry)) {
  // The preview shows the text in the vernacular font.
  builder.Widget<Gtk::TextView>(ui::kConfigureSFMTextView).get_style_context()->add_class("vernacular");
  // The controls start as the UI definition shows them.
  ReadControls();
}

void ConfigureSFMDialog::Run(const std::string& preview) {
  ShowControls(preview);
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

void ConfigureSFMDialog::ReadControls() {
  controls.removeMarkers = removeButton_.get_active();
  controls.ignoreActive = ignoreButton_.get_active();
  controls.ignoreEntry = ignoreEntry_.get_text();
  controls.processEntry = processEntry_.get_text();
}

}  // namespace boravin
