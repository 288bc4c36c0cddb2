// A parsed LIFT file, kept while the user chooses the writing system of its headwords.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string_view>

namespace boravin {

class LiftDocument {
 public:
  // Parses XML without network, DTD loading or entity substitution; no external entity is ever
  // read. Throws LexiconReadError when the bytes are not well-formed XML.
  static LiftDocument Parse(std::string_view bytes);

  const xmlNode* Root() const { return xmlDocGetRootElement(doc_.get()); }

 private:
  struct Deleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
  };
  explicit LiftDocument(xmlDoc* doc) : doc_(doc) {}

  std::unique_ptr<xmlDoc, Deleter> doc_;
};

}  // namespace boravin
