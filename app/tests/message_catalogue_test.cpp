// Reading compiled catalogues of both byte orders, and refusing damaged ones without reading past them.
#include "app/core/message_catalogue.h"

#include <gtest/gtest.h>

#include "base/tests/temporary_folder.h"

namespace boravin {
namespace {

// Runs MessageCatalogue over compiled sample files: first the lookups in a good file of each byte
// order, then copies damaged in memory, which must throw CatalogueError. Bytes loads a sample
// whole, the tests cut it or overwrite one field with Patch32, and ExpectRefused parses the
// result.
const std::filesystem::path kCatalogues = BORAVIN_TEST_CATALOGUES;

std::string Bytes(const char* name) { return TemporaryFolder::Read(kCatalogues / name); }

class ByteOrderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ByteOrderTest, TranslatesPlainAndPluralMessagesOnly) {
  const MessageCatalogue catalogue = MessageCatalogue::ReadFile(kCatalogues / GetParam());
  EXPECT_EQ(catalogue.Translate("Warning"), "Avertissement");
  EXPECT_EQ(catalogue.Translate("Found {} words"), "{} mots trouvés");
  EXPECT_EQ(catalogue.Translate("one file"), "un fichier");
  // A message with a context is not the plain one, fuzzy and empty ones are not compiled in,
  // and the header entry is no translation of the empty text.
  EXPECT_EQ(catalogue.Translate("About"), "About");
  EXPECT_EQ(catalogue.Translate("Confirm quit"), "Confirm quit");
  EXPECT_EQ(catalogue.Translate("Untranslated"), "Untranslated");
  EXPECT_EQ(catalogue.Translate(""), "");
  // Counts what was stored, so an entry kept by mistake shows even if no lookup above asks for it.
  EXPECT_EQ(catalogue.messages().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, ByteOrderTest, ::testing::Values("sample-le.mo", "sample-be.mo"));

void ExpectRefused(const std::string& bytes) { EXPECT_THROW(MessageCatalogue::Parse(bytes), CatalogueError); }

// Writes the lowest byte first, so it suits only the little-endian sample: 0x12345678 is stored as
// 78 56 34 12. The caller keeps offset + 3 inside the string.
void Patch32(std::string& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

TEST(MessageCatalogueTest, EveryTruncationIsRefused) {
  for (const char* name : {"sample-le.mo", "sample-be.mo"}) {
    const std::string whole = Bytes(name);
    // Stops one byte short of the whole file, which is valid; length 0 gives the empty input.
    for (size_t length = 0; length < whole.size(); ++length) {
      SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(length));
      ExpectRefused(whole.substr(0, length));
    }
  }
}

TEST(MessageCatalogueTest, DamagedHeadersAndTablesAreRefused) {
  const std::string whole = Bytes("sample-le.mo");
  const size_t originals = 0x1c;  // where msgfmt puts the first table
  struct Case {
    const char* what;
    size_t offset;
    uint32_t value;
  };
  // Some values aim at overflow: the count 0x20000000 times the 8 bytes of a table entry is 2^32,
  // which is 0 in 32-bit arithmetic, so a bounds check that multiplies in 32 bits would let it
  // pass.
  const Case cases[] = {
      {"magic", 0, 0x12345678},
      {"revision", 4, 2u << 16},
      {"count", 8, 0x20000000},
      {"original table", 12, static_cast<uint32_t>(whole.size()) - 4},
      {"translation table", 16, 0xfffffff0},
      {"hash table", 20, 0x40000000},
      {"string offset", originals + 4, static_cast<uint32_t>(whole.size())},
      {"string length", originals, 0xffffffff},
      {"string length and offset overflow", originals + 4, 0xfffffff0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = whole;
    Patch32(bytes, c.offset, c.value);
    ExpectRefused(bytes);
  }

  std::string unterminated = whole;
  unterminated.back() = 'x';  // the last string's terminating NUL
  ExpectRefused(unterminated);
}

TEST(MessageCatalogueTest, ACatalogueInAnotherCharsetIsRefused) {
  EXPECT_THROW(MessageCatalogue::ReadFile(kCatalogues / "latin1.mo"), CatalogueError);
}

TEST(MessageCatalogueTest, AFileThatCannotBeReadIsAnError) {
  TemporaryFolder folder;
  EXPECT_THROW(MessageCatalogue::ReadFile(folder.path() / "missing.mo"), CatalogueError);
  // A folder exists, so a check for existence alone would not catch this case.
  EXPECT_THROW(MessageCatalogue::ReadFile(folder.path()), CatalogueError);
}

}  // namespace
}  // namespace boravin
