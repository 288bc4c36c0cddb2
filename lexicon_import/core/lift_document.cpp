// Parsing LIFT files with libxml2 in its safe form.
#include "lexicon_import/core/lift_document.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <string>

#include "base/core/translation.h"
#include "lexicon_import/core/lexicon_read_error.h"

namespace boravin {

namespace {

// Refuses every external resource: the DTD, external entities, XInclude. Only the bytes the
// caller read are ever parsed.
xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// Installs the refusing loader for the time of one parse, so that no other code that uses
// libxml2 sees a changed process setting afterwards.
class ExternalEntityGuard {
 public:
  ExternalEntityGuard() : previous_(xmlGetExternalEntityLoader()) { xmlSetExternalEntityLoader(RefuseExternalEntity); }
  ~ExternalEntityGuard() { xmlSetExternalEntityLoader(previous_); }
  ExternalEntityGuard(const ExternalEntityGuard&) = delete;
  ExternalEntityGuard& operator=(const ExternalEntityGuard&) = delete;

 private:
  xmlExternalEntityLoader previous_;
};

// Keeps the first error of one parse, which names the rule the file broke (later ones only follow
// from it), and lets libxml2 print nothing of its own on standard error meanwhile.
class FirstErrorGuard {
 public:
  FirstErrorGuard()
      : previousStructured_(xmlStructuredError),
        previousStructuredData_(xmlStructuredErrorContext),
        previousGeneric_(xmlGenericError),
        previousGenericData_(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(this, &FirstErrorGuard::Keep);
    xmlSetGenericErrorFunc(nullptr, &FirstErrorGuard::Ignore);
  }
  ~FirstErrorGuard() {
    xmlSetStructuredErrorFunc(previousStructuredData_, previousStructured_);
    xmlSetGenericErrorFunc(previousGenericData_, previousGeneric_);
  }
  FirstErrorGuard(const FirstErrorGuard&) = delete;
  FirstErrorGuard& operator=(const FirstErrorGuard&) = delete;

  bool seen() const { return seen_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  static void Keep(void* self, xmlErrorPtr error) {
    auto& guard = *static_cast<FirstErrorGuard*>(self);
    if (guard.seen_ || !error || error->level < XML_ERR_ERROR || !error->message) return;
    guard.seen_ = true;
    guard.line_ = error->line;
    guard.message_ = error->message;
  }
  static void Ignore(void*, const char*, ...) {}

  xmlStructuredErrorFunc previousStructured_;
  void* previousStructuredData_;
  xmlGenericErrorFunc previousGeneric_;
  void* previousGenericData_;
  bool seen_ = false;
  int line_ = 0;
  std::string message_;
};

struct ContextDeleter {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// Names the parser's first complaint, on one line, so the user can find the fault in the file.
std::string NotWellFormedText(const FirstErrorGuard& errors) {
  if (!errors.seen()) return Tr("Error. The lexicon file is not well-formed XML.");
  std::string message;
  for (char c : errors.message()) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c != ' ' || (!message.empty() && message.back() != ' ')) message += c;
  }
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return TrFormat("Error. The lexicon file is not well-formed XML (line {}: {}).",
                  {std::to_string(errors.line()), message});
}

}  // namespace

LiftDocument LiftDocument::Parse(std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) throw LexiconReadError(Tr("Error. File could not be read."));
  xmlInitParser();
  std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
  if (!context) throw LexiconReadError(Tr("Error. File could not be read."));
  // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR or XML_PARSE_XINCLUDE: entity
  // references stay references and nothing outside the file is loaded.
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const ExternalEntityGuard guard;
  const FirstErrorGuard errors;
  xmlDoc* doc =
      xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, kOptions);
  if (!doc || !context->wellFormed || !xmlDocGetRootElement(doc)) {
    if (doc) xmlFreeDoc(doc);
    throw LexiconReadError(NotWellFormedText(errors));
  }
  return LiftDocument(doc);
}

}  // namespace boravin
