// The File menu's Print Lessons… and Export Lessons as PDF…: sensitive while a teaching order
// exists, they print the primer draft or write it to a PDF file the user names.
#pragma once

#include <gtkmm/liststore.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>

#include <functional>
#include <string>

#include "analysis/core/word_analysis.h"
#include "base/core/user_messages.h"
#include "lessons/ui/primer_printer.h"
#include "toolkit/ui/gtk_builder.h"

namespace boravin {

class PrimerPrintCommands {
 public:
  struct Look {
    std::function<Pango::FontDescription()> font;  // the vernacular font
    std::function<bool()> rightToLeft;             // the interface's direction
  };
  PrimerPrintCommands(GtkBuilder& builder, Gtk::Window& parent, std::function<WordAnalysis&()> analysis, Look look);

  // Follows the Teaching Order list: nothing is printed for a project without a teaching order.
  void UpdateSensitivity();
  void Print(MessageSink& messages);
  // Asks for the file, then writes it.
  void ExportPdf(MessageSink& messages);
  // Writes the draft to `path`; a failure is told through the messages. The number of pages, or
  // 0 after a failure.
  int ExportPdfTo(const std::string& path, MessageSink& messages);

 private:
  bool HasTeachingOrder() { return analysis_().teachingOrder && !analysis_().teachingOrder->empty(); }
  PrimerPrinter MakePrinter();

  Gtk::Window& parent_;
  std::function<WordAnalysis&()> analysis_;
  Look look_;
  Gtk::MenuItem& printMenuItem_;
  Gtk::MenuItem& exportMenuItem_;
  Glib::RefPtr<Gtk::ListStore> teachingOrderListStore_;
};

}  // namespace boravin
