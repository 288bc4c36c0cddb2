// Runs the two print commands of the primer draft and keeps their menu items in step with the
// teaching order.
#include "lessons/ui/primer_print_commands.h"

#include <gtkmm/filechooserdialog.h>

#include <utility>

#include "base/core/translation.h"
#include "lessons/core/primer_draft.h"
#include "toolkit/ui/ui_objects.h"

namespace boravin {

// Runs printing and PDF export only while the analysis holds a non-empty teaching order. The
// constructor ties both menu items to row changes in the list store and sets them once for the
// state at start. Each command checks the order again and builds a new printer, so no draft is
// kept between runs. ExportPdf only gets a path from the user and hands it to ExportPdfTo, which
// does the writing and reports a failure.
PrimerPrintCommands::PrimerPrintCommands(GtkBuilder& builder, Gtk::Window& parent,
                                         std::function<WordAnalysis&()> analysis, Look look)
    : parent_(parent),
      analysis_(std::move(analysis)),
      look_(std::move(look)),
      printMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kPrintLessonsMenuItem)),
      exportMenuItem_(builder.Widget<Gtk::MenuItem>(ui::kExportLessonsPdfMenuItem)),
      teachingOrderListStore_(builder.Object<Gtk::ListStore>(ui::kTeachingOrderListStore)) {
  // The list is rebuilt whenever the teaching order changes, so its rows tell when to look.
  teachingOrderListStore_->signal_row_inserted().connect(
      [this](const Gtk::TreeModel::Path&, const Gtk::TreeModel::iterator&) { UpdateSensitivity(); });
  teachingOrderListStore_->signal_row_deleted().connect([this](const Gtk::TreeModel::Path&) { UpdateSensitivity(); });
  UpdateSensitivity();
}

void PrimerPrintCommands::UpdateSensitivity() {
  // The analysis decides, not the rows: an order that is present but empty also turns both items
  // off.
  const bool sensitive = HasTeachingOrder();
  printMenuItem_.set_sensitive(sensitive);
  exportMenuItem_.set_sensitive(sensitive);
}

PrimerPrinter PrimerPrintCommands::MakePrinter() {
  return PrimerPrinter(BuildPrimerDraft(analysis_()), look_.font(), look_.rightToLeft());
}

void PrimerPrintCommands::Print(MessageSink& messages) {
  if (!HasTeachingOrder()) return;
  PrimerPrinter printer = MakePrinter();
  std::string reason;
  if (!printer.Print(parent_, reason))
    messages.ShowMessage(Tr("Error"), kIconError, TrFormat("The lessons could not be printed:\n{}", {reason}));
}

void PrimerPrintCommands::ExportPdf(MessageSink& messages) {
  if (!HasTeachingOrder()) return;
  Gtk::FileChooserDialog chooser(parent_, Tr("Export Lessons as PDF"), Gtk::FILE_CHOOSER_ACTION_SAVE);
  chooser.add_button(Tr("_Cancel"), Gtk::RESPONSE_CANCEL);
  chooser.add_button(Tr("_Save"), Gtk::RESPONSE_OK);
  chooser.set_default_response(Gtk::RESPONSE_OK);
  // The question about replacing a file is put here, since ExportPdfTo asks nothing before
  // writing.
  chooser.set_do_overwrite_confirmation(true);
  chooser.set_current_name(Tr("Lessons") + ".pdf");
  auto filter = Gtk::FileFilter::create();
  filter->set_name(Tr("PDF files"));
  filter->add_pattern("*.[pP][dD][fF]");
  chooser.add_filter(filter);
  if (chooser.run() != Gtk::RESPONSE_OK) return;
  const std::string path = chooser.get_filename();
  // The dialog object lives until the function returns; hiding it keeps it from staying open
  // during the export or behind an error message.
  chooser.hide();
  ExportPdfTo(path, messages);
}

int PrimerPrintCommands::ExportPdfTo(const std::string& path, MessageSink& messages) {
  PrimerPrinter printer = MakePrinter();
  std::string reason;
  if (!printer.ExportPdf(parent_, path, reason)) {
    messages.ShowMessage(Tr("Error"), kIconError,
                         TrFormat("The lessons could not be written to {}:\n{}", {path, reason}));
    return 0;
  }
  // Pages are counted while the export runs, so the number is known only now.
  return printer.PageCount();
}

}  // namespace boravin
