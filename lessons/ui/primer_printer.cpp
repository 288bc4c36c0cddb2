// Lays out each lesson with Pango at the page's width, cuts it into pages at line boundaries and
// draws the lines of each page.
#include "lessons/ui/primer_printer.h"

#include <glib.h>
#include <glibmm/error.h>
#include <glibmm/markup.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "base/core/file_reader.h"
#include "base/core/file_writer.h"
#include "base/core/translation.h"

namespace boravin {

namespace {

// Turns lessons into pages for the toolkit's print operation, which either prints them or makes a
// PDF. Each lesson becomes one Pango layout built from markup. Paginate runs when printing begins
// and fills the layouts and the page table; DrawPage then reads both for each page asked for. The
// handlers reach them through the printer, which must therefore outlive the run.
std::string LessonMarkup(const PrimerLesson& lesson) {
  std::string markup =
      "<span size=\"x-large\" weight=\"bold\">" + Glib::Markup::escape_text(lesson.heading).raw() + "</span>\n";
  if (!lesson.words.empty()) markup += "<i>" + Glib::Markup::escape_text(lesson.words).raw() + "</i>\n";
  // The newline in front leaves one empty line before the text, with or without a words line.
  // Escaping keeps a "<" or "&" in a lesson from being parsed as markup.
  markup += "\n" + Glib::Markup::escape_text(lesson.text).raw();
  return markup;
}

// A folder of its own for the toolkit's PDF, removed with what it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    GError* error = nullptr;
    gchar* made = g_dir_make_tmp("boravin-pdf-XXXXXX", &error);
    // The exception takes over the GError and frees it; ExportPdf turns it into the reason shown.
    if (made == nullptr) throw Glib::Error(error);
    path_ = made;
    g_free(made);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

}  // namespace

PrimerPrinter::PrimerPrinter(std::vector<PrimerLesson> lessons, Pango::FontDescription font, bool rightToLeft)
    : lessons_(std::move(lessons)), font_(std::move(font)), rightToLeft_(rightToLeft) {}

Glib::RefPtr<Gtk::PrintOperation> PrimerPrinter::MakeOperation() {
  auto operation = Gtk::PrintOperation::create();
  operation->set_job_name(Tr("Lessons"));
  operation->set_embed_page_setup(true);
  // A plain pointer, because a counted reference held by the operation's own handler would keep
  // the operation alive forever.
  Gtk::PrintOperation* self = operation.operator->();
  operation->signal_begin_print().connect([this, self](const Glib::RefPtr<Gtk::PrintContext>& context) {
    Paginate(context);
    self->set_n_pages(PageCount());
  });
  operation->signal_draw_page().connect(
      [this](const Glib::RefPtr<Gtk::PrintContext>& context, int page) { DrawPage(context, page); });
  return operation;
}

void PrimerPrinter::Paginate(const Glib::RefPtr<Gtk::PrintContext>& context) {
  layouts_.clear();
  pages_.clear();
  const double height = context->get_height();
  for (size_t i = 0; i < lessons_.size(); ++i) {
    Glib::RefPtr<Pango::Layout> layout = context->create_pango_layout();
    if (rightToLeft_) {
      layout->get_context()->set_base_dir(Pango::DIRECTION_RTL);
      layout->context_changed();
    }
    layout->set_font_description(font_);
    // Pango counts in 1/1024 of the context's unit: a width of 500 is set as 512000.
    layout->set_width(static_cast<int>(context->get_width() * Pango::SCALE));
    layout->set_wrap(Pango::WRAP_WORD_CHAR);
    layout->set_markup(LessonMarkup(lessons_[i]));

    // Each lesson starts a page; its lines fill pages until they end.
    Page page{i, 0, 0};
    double pageTop = 0;
    Pango::LayoutIter line = layout->get_iter();
    int index = 0;
    do {
      Pango::Rectangle ink, logical;
      line.get_line_extents(ink, logical);
      const double bottom = static_cast<double>(logical.get_y() + logical.get_height()) / Pango::SCALE;
      // With a height of 700 and lines of 300, the bottoms are 300, 600 and 900: the third line
      // closes a page of two and starts the next with pageTop 600. The lineCount test gives a line
      // taller than the page a page to itself, with no empty page before it.
      if (page.lineCount > 0 && bottom - pageTop > height) {
        pages_.push_back(page);
        page = Page{i, index, 0};
        pageTop = static_cast<double>(logical.get_y()) / Pango::SCALE;
      }
      ++page.lineCount;
      ++index;
    } while (line.next_line());
    pages_.push_back(page);
    // One layout per lesson, in lesson order, since DrawPage finds it by the page's lesson index.
    layouts_.push_back(std::move(layout));
  }
}

void PrimerPrinter::DrawPage(const Glib::RefPtr<Gtk::PrintContext>& context, int pageNumber) {
  const Page& page = pages_.at(static_cast<size_t>(pageNumber));
  const Glib::RefPtr<Pango::Layout>& layout = layouts_.at(page.lesson);
  Cairo::RefPtr<Cairo::Context> cairo = context->get_cairo_context();
  cairo->set_source_rgb(0, 0, 0);
  Pango::LayoutIter line = layout->get_iter();
  // The iterator only moves line by line, so it walks from the layout's start to the page's first
  // line.
  for (int i = 0; i < page.firstLine; ++i) line.next_line();
  double pageTop = 0;
  for (int i = 0; i < page.lineCount; ++i) {
    Pango::Rectangle ink, logical;
    line.get_line_extents(ink, logical);
    if (i == 0) pageTop = static_cast<double>(logical.get_y()) / Pango::SCALE;
    // Cairo draws a line from its baseline, and layout positions run on across pages: a baseline
    // at 615 on a page that starts at 600 is drawn at 15.
    cairo->move_to(static_cast<double>(logical.get_x()) / Pango::SCALE,
                   static_cast<double>(line.get_baseline()) / Pango::SCALE - pageTop);
    line.get_line()->show_in_cairo_context(cairo);
    line.next_line();
  }
}

bool PrimerPrinter::Print(Gtk::Window& parent, std::string& reason) {
  try {
    // A dialog the user cancels throws nothing, so it counts as success and brings no message.
    MakeOperation()->run(Gtk::PRINT_OPERATION_ACTION_PRINT_DIALOG, parent);
    return true;
  } catch (const Glib::Error& error) {
    reason = error.what();
    return false;
  }
}

bool PrimerPrinter::ExportPdf(Gtk::Window& parent, const std::string& path, std::string& reason) {
  try {
    // The toolkit writes the file in place; written beside it first, a failure leaves the old one.
    TemporaryFolder folder;
    const std::string pdf = folder.File("lessons.pdf");
    auto operation = MakeOperation();
    operation->set_export_filename(pdf);
    if (operation->run(Gtk::PRINT_OPERATION_ACTION_EXPORT, parent) == Gtk::PRINT_OPERATION_RESULT_ERROR) {
      reason = Tr("the PDF could not be made");
      return false;
    }
    const std::optional<std::string> bytes = ReadFileBytes(pdf, &reason);
    // If reading back failed, nothing is written and the file at the path stays as it was.
    return bytes && WriteFileAtomically(path, *bytes, &reason);
  } catch (const Glib::Error& error) {
    reason = error.what();
    return false;
  }
}

}  // namespace boravin
