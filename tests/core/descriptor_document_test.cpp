/*
 * Runs the four module-list generators on a model with every hardware table filled, then checks
 * the wrapped control descriptor with libxml2. The document must parse without any reported
 * message and have the expected root element and namespace. It must contain exactly four
 * moduleList elements and come out byte for byte the same on a second run. parse() gathers libxml2
 * messages into a string through a process-wide structured error handler, installed only for the
 * length of one read.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "descriptor/document.h"
#include "descriptor/hardware_lists.h"
#include "model/model.h"
#include "support/full_model.h"

using namespace zav;

namespace {

struct ParseResult {
  bool ok = false;
  std::string errors;
  std::string rootName, rootNamespace;
  int moduleLists = 0;
};

// Messages are appended without a separator. A null message is recorded as "?" so that it still
// makes the result fail.
void collectError(void* ctx, xmlErrorPtr error) {
  auto* out = static_cast<std::string*>(ctx);
  *out += error->message ? error->message : "?";
}

// Walks the sibling chain and recurses into each node's children, so matching elements at any
// depth are counted.
int countElements(xmlNode* node, const char* name) {
  int n = 0;
  for (xmlNode* c = node; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST name) == 0) ++n;
    n += countElements(c->children, name);
  }
  return n;
}

ParseResult parse(const std::string& doc) {
  ParseResult r;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  // The handler is global, so it is set just before the read and cleared afterwards. This keeps
  // later libxml2 calls from writing into this local string. XML_PARSE_NONET stops any network
  // fetch during the read.
  xmlSetStructuredErrorFunc(&r.errors, collectError);
  xmlDocPtr d = xmlCtxtReadMemory(ctxt, doc.data(), static_cast<int>(doc.size()), "descriptor.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_HUGE);
  if (d) {
    xmlNode* root = xmlDocGetRootElement(d);
    // Any reported message, even a warning, makes the result fail, as do a badly formed document
    // and a missing root.
    r.ok = r.errors.empty() && ctxt->wellFormed && root;
    if (root) {
      r.rootName = reinterpret_cast<const char*>(root->name);
      if (root->ns) r.rootNamespace = reinterpret_cast<const char*>(root->ns->href);
      r.moduleLists = countElements(root->children, "moduleList");
    }
    xmlFreeDoc(d);
  }
  xmlFreeParserCtxt(ctxt);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return r;
}

std::string generate(const Model& m, std::int16_t& count) {
  DescriptorBuffers b;
  NullDescriptorTrace trace;
  // All four generators append to the same buffers and module count, and WrapControlDescriptor
  // joins the lists into one document.
  GenerateInModuleList(m, b, trace);
  GenerateOutModuleList(m, b, trace);
  GenerateDimModuleList(m, b, trace);
  GenerateBlindModuleList(m, b, trace);
  count = b.moduleCount;
  return WrapControlDescriptor(b);
}

}  // namespace

// Every hardware table filled, every text full of characters that need encoding: the lists form a document
// that a real XML parser reads, and generating it again gives the same bytes.
TEST(DescriptorDocument, FullModelParsesAndIsReproducible) {
  auto m = makeModel();
  test::FillEveryHardwareTable(*m);
  std::int16_t count1 = 0, count2 = 0;
  const std::string doc = generate(*m, count1);
  const ParseResult r = parse(doc);
  EXPECT_TRUE(r.ok) << r.errors;
  EXPECT_EQ(r.rootName, "controlDescriptor");
  EXPECT_EQ(r.rootNamespace, "urn:kelvaro-ch:controlDescriptor-1-0");
  EXPECT_EQ(r.moduleLists, 4);
  // Cutting the last six bytes breaks the closing tag, which shows that parse() does report a
  // broken document.
  EXPECT_FALSE(parse(doc.substr(0, doc.size() - 6)).ok) << "the check itself must see a broken document";
  EXPECT_EQ(doc, generate(*m, count2));
  EXPECT_EQ(count1, count2);
  EXPECT_GT(count1, 256);
  for (const char* part : {"masterInModule\" index=\"255\"", "masterOutModule\" index=\"63\"",
                           "masterDimModule\" index=\"31\"", "masterBlindModule\" index=\"",
                           "<physicalOutputChannelList>", "channelClass=\"masterBlindModule\"", "<signal ",
                           "<dim channelIndex", "masterUpnpModule", "&lt;K\xC3\xBC" "che&gt; &amp; &quot;"})
    EXPECT_NE(doc.find(part), std::string::npos) << part;
  // Bytes of 128 and above pass because c is unsigned. Only control bytes other than CR and LF
  // fail, so tabs are not allowed either.
  for (unsigned char c : doc) ASSERT_TRUE(c >= 32 || c == '\r' || c == '\n') << int(c);
}
