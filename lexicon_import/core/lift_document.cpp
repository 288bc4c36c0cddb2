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

struct ContextDeleter {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// Names the parser's complaint, so the user can find the fault in the file.
std::string NotWellFormedText(xmlParserCtxt* context) {
  const xmlError* error = xmlCtxtGetLastError(context);
  if (!error || !error->message) return Tr("Error. The lexicon file is not well-formed XML.");
  std::string message = error->message;
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return TrFormat("Error. The lexicon file is not well-formed XML (line {}: {}).",
                  {std::to_string(error->line), message});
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
  xmlDoc* doc =
      xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, kOptions);
  if (!doc || !context->wellFormed || !xmlDocGetRootElement(doc)) {
    if (doc) xmlFreeDoc(doc);
    throw LexiconReadError(NotWellFormedText(context.get()));
  }
  return LiftDocument(doc);
}

}  // namespace boravin
