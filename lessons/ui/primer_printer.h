// Prints the primer draft, one lesson per page (a long text goes on over further pages), through
// the toolkit's print dialog or straight into a PDF file.
#pragma once

#include <gtkmm/printoperation.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>
#include <pangomm/layout.h>

#include <string>
#include <vector>

#include "lessons/core/primer_draft.h"

namespace boravin {

class PrimerPrinter {
 public:
  // The vernacular font prints every page; a right-to-left interface prints right to left, and so
  // does a paragraph in a right-to-left script.
  PrimerPrinter(std::vector<PrimerLesson> lessons, Pango::FontDescription font, bool rightToLeft);

  // The standard print dialog, with its preview; false when printing failed (reason filled).
  bool Print(Gtk::Window& parent, std::string& reason);
  // Writes the draft as a PDF file at `path`, replacing it only once the whole file is written.
  bool ExportPdf(Gtk::Window& parent, const std::string& path, std::string& reason);

  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    size_t lesson;
    int firstLine;
    int lineCount;
  };
  Glib::RefPtr<Gtk::PrintOperation> MakeOperation();
  void Paginate(const Glib::RefPtr<Gtk::PrintContext>& context);
  void DrawPage(const Glib::RefPtr<Gtk::PrintContext>& context, int pageNumber);

  std::vector<PrimerLesson> lessons_;
  Pango::FontDescription font_;
  bool rightToLeft_;
  std::vector<Glib::RefPtr<Pango::Layout>> layouts_;  // one per lesson, at the page's width
  std::vector<Page> pages_;
};

}  // namespace boravin
