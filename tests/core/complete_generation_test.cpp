#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "descriptor/complete_generation.h"
#include "descriptor/document.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "support/full_model.h"
#include "support/large_installation.h"
#include "support/random_model.h"

using namespace zav;

namespace {

// The class attributes of the root's moduleList children, in document order; empty when the text does not
// parse as XML.
std::vector<std::string> ParsedListClasses(const std::string& doc, bool* parsed) {
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> tree(
      xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "descriptor.xml", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  *parsed = tree != nullptr;
  std::vector<std::string> classes;
  if (!tree) return classes;
  const xmlNode* root = xmlDocGetRootElement(tree.get());
  EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "controlDescriptor");
  for (const xmlNode* n = root->children; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    xmlChar* c = xmlGetProp(n, reinterpret_cast<const xmlChar*>("class"));
    classes.emplace_back(c ? reinterpret_cast<const char*>(c) : "");
    xmlFree(c);
  }
  return classes;
}

struct GenerationRun {
  std::string doc;
  std::string trace;
  int progress;
  std::int16_t modules;
};

GenerationRun Generate(const Model& m, DescriptorBuffers& b, bool focused) {
  TextDescriptorTrace trace;
  RecordingProgress progress;
  EXPECT_TRUE(GenerateControlDescriptor(m, b, trace, progress, focused));
  EXPECT_FALSE(focused);
  return {b.xmlText.str(), trace.text(), progress.value(), b.moduleCount};
}

}  // namespace

TEST(CompleteGeneration, FrameOrderTraceAndProgress) {
  auto m = makeModel();
  m->actuators.switchModuleTechnology[3] = "00Schaltaktor 8fach";
  m->actuators.switchOutputText[3 * 8 + 1] = ansi("Küche");
  m->functions.weatherStationType = 0;

  DescriptorBuffers b;
  b.list(DescriptorList::Logic) = "<stale/>";  // kept by the clear, replaced by its generator
  const GenerationRun first = Generate(*m, b, true);
  EXPECT_EQ(first.progress, 100);
  EXPECT_EQ(first.modules, 1);
  EXPECT_EQ(first.doc.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                            "<controlDescriptor xmlns=\"urn:kelvaro-ch:controlDescriptor-1-0\">\r\n",
                            0),
            0u);
  EXPECT_TRUE(first.doc.ends_with("</controlDescriptor>\r\n"));
  EXPECT_EQ(first.doc.find("<stale/>"), std::string::npos);

  bool parsed = false;
  const std::vector<std::string> expected = {
      "masterInModule",      "masterOutModule",         "masterDimModule", "masterTimerModule",
      "masterTimeSwitchModule", "masterWeatherModule",  "masterLogicModule", "masterUpnpModule",
      "masterRoomClimateModule", "masterAirModule",     "masterCgiModule", "masterTemplateModule",
      "masterBlindModule"};
  EXPECT_EQ(ParsedListClasses(first.doc, &parsed), expected);
  EXPECT_TRUE(parsed);

  EXPECT_EQ(first.trace,
            "Daten generieren --->\r\nEingangsbaugruppen generieren \r\nSwitch generieren x\r\n"
            "Dimmer generieren \r\nTimer generieren \r\nSchaltuhren generieren \r\n"
            "Wetterfunktionen generieren \r\nUPnP generieren \r\nThermostaten generieren \r\n"
            "Air generieren \r\nKameras generieren \r\nLogikmodule generieren \r\n"
            "Funktionsmodule generieren \r\nMotorbaugruppen G2 generieren \r\nHeader generieren ---> ok\r\n");

  // Run by the transfer (the button never had the focus): the bar stays at 91; same model, same bytes.
  const GenerationRun second = Generate(*m, b, false);
  EXPECT_EQ(second.progress, 91);
  EXPECT_EQ(second.doc, first.doc);
  EXPECT_EQ(second.modules, first.modules);

  // Without a weather station the weather lists vanish, also those of the run before.
  m->functions.weatherStationType = 2;
  const GenerationRun third = Generate(*m, b, false);
  std::vector<std::string> withoutWeather = expected;
  withoutWeather.erase(withoutWeather.begin() + 5);
  EXPECT_EQ(ParsedListClasses(third.doc, &parsed), withoutWeather);
}

TEST(CompleteGeneration, RefusedWhileRunningAndClearKeepsTheDocument) {
  auto m = makeModel();
  DescriptorBuffers b;
  b.generating = true;
  b.xmlText = "last";
  TextDescriptorTrace trace;
  RecordingProgress progress;
  bool focused = true;
  EXPECT_FALSE(GenerateControlDescriptor(*m, b, trace, progress, focused));
  EXPECT_TRUE(focused);
  EXPECT_EQ(b.xmlText, "last");
  EXPECT_EQ(progress.value(), -1);

  // "XML-Speicher löschen" while the generation pumps events would empty the text it is building.
  b.list(DescriptorList::Out) = "out";
  b.list(DescriptorList::Blind) = "blind";
  b.workText = "building";
  EXPECT_FALSE(ClearDescriptorMemory(b));
  EXPECT_EQ(b.workText, "building");
  EXPECT_EQ(b.list(DescriptorList::Out), "out");

  b.generating = false;
  EXPECT_TRUE(ClearDescriptorMemory(b));
  EXPECT_EQ(b.workText, "");
  EXPECT_EQ(b.xmlText, "last");
  EXPECT_EQ(b.list(DescriptorList::Out), "");
  EXPECT_EQ(b.list(DescriptorList::Blind), "blind");
}

// Every table filled (random functions and clocks, hardware with texts that need encoding): the whole
// document parses with a real XML parser, and a second run gives the same bytes and the same module count.
TEST(CompleteGeneration, FilledModelParsesAndIsReproducible) {
  auto m = makeModel();
  test::FillEveryHardwareTable(*m);
  test::RandomFill fill(11, 0, 24);
  test::FillFunctions(*m, fill);
  test::FillActionTables(*m, fill, 40);
  auto& f = m->functions;
  f.weatherStationType = 0;
  for (int i = 0; i < kClockEntries; i += 3) {
    const auto e = static_cast<std::size_t>(i);
    f.clockEntryText[e] = ansi("Eintrag <Küche> & \"Bad\" ") + std::to_string(i);
    f.clockEntryTimeText[e] = "06.30.00";
    f.clockEntryActive[e] = "1";
    f.clockAstroMode[e] = static_cast<std::int16_t>(i / 3 % 6);
    f.clockOffsetKind[e] = static_cast<std::int16_t>(i % 3);
    f.clockEarlyLimitAction[e] = f.clockLateLimitAction[e] = static_cast<std::int16_t>(i % 2);
  }
  for (int w = 0; w < kWeatherFunctions; ++w) {
    const auto wi = static_cast<std::size_t>(w);
    f.weatherEnabledText[wi] = w % 5 ? "1" : "0";
    f.weatherSunEastMode[wi] = f.weatherWindMode[wi] = f.weatherRainMode[wi] = static_cast<std::int16_t>(w % 3);
    f.weatherWindUpper[wi] = std::to_string(w);
    f.weatherWindLower[wi] = "3";
  }

  DescriptorBuffers b;
  const GenerationRun first = Generate(*m, b, true);
  bool parsed = false;
  EXPECT_EQ(ParsedListClasses(first.doc, &parsed).size(), 14u);
  EXPECT_TRUE(parsed);
  for (const char* part : {"<timeEvent affect=\"system\"", "time=\"sundown\"", "masterLogicModule\" index=\"31\"",
                           "<input index=\"9\" threshold=\"", "Eintrag &lt;K\xC3\xBC" "che&gt; &amp; &quot;Bad&quot;"})
    EXPECT_NE(first.doc.find(part), std::string::npos) << part;
  DescriptorBuffers other;
  const GenerationRun second = Generate(*m, other, false);
  EXPECT_EQ(second.doc, first.doc);
  EXPECT_EQ(second.modules, first.modules);
  EXPECT_GT(first.modules, 256);
}

// "Out" after a complete generation: only the masterOutModule list (banner included) is left in the document,
// as it stood in the whole document, the other list texts keep theirs (the complete generation built its lists
// straight into the document), and the module count goes on from where it stood.
TEST(CompleteGeneration, SingleRunLeavesItsListAlone) {
  auto m = makeModel();
  test::FillEveryHardwareTable(*m);
  DescriptorBuffers b;
  const GenerationRun whole = Generate(*m, b, false);
  for (const TextBuffer& list : b.lists) EXPECT_TRUE(list.empty());

  TextDescriptorTrace trace;
  ASSERT_TRUE(RunSingleGenerator(*m, b, trace, 1));
  EXPECT_EQ(b.xmlText, b.list(DescriptorList::Out));
  EXPECT_EQ(b.xmlText.rfind("<!-- ++++", 0), 0u);
  EXPECT_NE(b.xmlText.find("<moduleList class=\"masterOutModule\">"), std::string::npos);
  EXPECT_TRUE(b.xmlText.ends_with("</moduleList>\r\n"));
  EXPECT_NE(whole.doc.find(b.xmlText.view()), std::string::npos);
  EXPECT_TRUE(b.list(DescriptorList::In).empty());
  EXPECT_GT(b.moduleCount, whole.modules);

  b.generating = true;
  EXPECT_FALSE(RunSingleGenerator(*m, b, trace, 1));
  b.generating = false;
  EXPECT_FALSE(RunSingleGenerator(*m, b, trace, 13));
  EXPECT_FALSE(RunSingleGenerator(*m, b, trace, -1));
}

// The large installation of the benchmarks is one an installer could make: every list has modules and no
// value of it is left out of the document.
TEST(CompleteGeneration, LargeInstallationFillsEveryListWithoutNotices) {
  const auto m = test::MakeLargeInstallation();
  DescriptorBuffers b;
  const GenerationRun run = Generate(*m, b, false);
  EXPECT_EQ(run.trace.find("ausgelassen"), std::string::npos) << run.trace;
  for (std::size_t l = 0; l < kDescriptorListCount; ++l) {
    const std::string_view name = ModuleClassName(static_cast<DescriptorList>(l));
    EXPECT_NE(run.doc.find("<module class=\"" + std::string(name) + "\""), std::string::npos) << name;
  }
  bool parsed = false;
  EXPECT_EQ(ParsedListClasses(run.doc, &parsed).size(), 14u);  // the weather list brings its logic list
  EXPECT_TRUE(parsed);
  EXPECT_GT(run.modules, 300);
}
