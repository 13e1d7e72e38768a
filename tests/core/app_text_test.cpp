// The helpers the two descriptors share: name splitting, feedback labels and attributes, GUID texts and the
// tree order of the combinations.
#include <gtest/gtest.h>

#include <set>

#include "app/app_text.h"
#include "app/descriptor_keys.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "platform/guid.h"

using namespace zav;

// TitlePart keeps what precedes the first "--" and SubtitlePart what follows it. A name without
// "--", or one starting with it ("--Gang"), stays whole as the title with an empty subtitle. Later
// dashes stay in the subtitle: "A---B" gives "A" and "-B", "A--B--C" gives "A" and "B--C".
TEST(AppText, TitleAndSubtitleSplitAtTheFirstDoubleDash) {
  struct Case {
    const char* name;
    const char* title;
    const char* subtitle;
  };
  // "K\xFC" "che" is split into two literals so the hex escape ends after FC; the name is a
  // single-byte string holding one umlaut byte.
  const Case cases[] = {{"Erdgeschoss--Wohnen", "Erdgeschoss", "Wohnen"},
                        {"K\xFC" "che", "K\xFC" "che", ""},
                        {"--Gang", "--Gang", ""},
                        {"A--B--C", "A", "B--C"},
                        {"A---B", "A", "-B"},
                        {"A--", "A", ""},
                        {"", "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(TitlePart(c.name), c.title) << c.name;
    EXPECT_EQ(SubtitlePart(c.name), c.subtitle) << c.name;
  }
}

TEST(AppText, FeedbackLabelsAndAttributesByRange) {
  struct Case {
    int code;
    const char* label;
    const char* attributes;
  };
  // The cases trace the ranges. Codes below 512 are switch outputs, eight per module: 13 gives
  // 13/8 = 1 and 13%8 = 5, so "o01-5". From 512 on come dimmers, four per module: 639 - 512 = 127
  // gives d31-3. 640 and 641 label "-" with no attributes. 834 to 1345 are inputs with two
  // channels and no label: 1345 - 834 = 511 gives index 255, channel 1. 642, 1346 and -1 give
  // nothing.
  const Case cases[] = {
      {13, "o01-5",
       R"(moduleClass="masterOutModule" moduleIndex="1" channelClass="masterOutModuleChannel" channelIndex="5" direction="rx")"},
      {43, "o05-3",
       R"(moduleClass="masterOutModule" moduleIndex="5" channelClass="masterOutModuleChannel" channelIndex="3" direction="rx")"},
      {511, "o63-7",
       R"(moduleClass="masterOutModule" moduleIndex="63" channelClass="masterOutModuleChannel" channelIndex="7" direction="rx")"},
      {512, "d00-0",
       R"(moduleClass="masterDimModule" moduleIndex="0" channelClass="masterDimModuleChannel" channelIndex="0" direction="rx")"},
      {639, "d31-3",
       R"(moduleClass="masterDimModule" moduleIndex="31" channelClass="masterDimModuleChannel" channelIndex="3" direction="rx")"},
      {640, "-", ""},
      {641, "-", ""},
      {642, "", ""},
      {834, "",
       R"(moduleClass="masterInModule" moduleIndex="0" channelClass="masterOutModuleChannel" channelIndex="0" direction="rx")"},
      {1345, "",
       R"(moduleClass="masterInModule" moduleIndex="255" channelClass="masterOutModuleChannel" channelIndex="1" direction="rx")"},
      {1346, "", ""},
      {-1, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(FeedbackObjectLabel(c.code), c.label) << c.code;
    EXPECT_EQ(FeedbackAssignmentAttributes(c.code), c.attributes) << c.code;
  }
}

TEST(AppText, GuidTextKeepsMemoryOrderInUpperCaseGroups) {
  GuidBytes b{};
  // Byte i holds i*17, so the text must read 00, 11, … FF in memory order, with no byte swapping
  // within a group.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 17);
  EXPECT_EQ(GuidText(b), "00112233-4455-6677-8899-AABBCCDDEEFF");
  EXPECT_EQ(GuidText(GuidBytes{}), "00000000-0000-0000-0000-000000000000");

  RandomGuidSource random;
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const GuidBytes g = random.newGuid();
    EXPECT_EQ(g[7] >> 4, 4);  // version 4, little-endian third field
    // The top two bits of byte 8 must be 10, the RFC 4122 variant; fifty distinct texts show the
    // source does not repeat.
    EXPECT_EQ(g[8] & 0xC0, 0x80);
    seen.insert(GuidText(g));
  }
  EXPECT_EQ(seen.size(), 50u);
}

TEST(AppText, TreeOrderSortsPlacedCombinationsAndDropsMalformedKeys) {
  auto m = makeModel();
  NewProject(*m);
  auto place = [&](int c, const char* area, const char* key) {
    m->inputs.combinationArea[static_cast<std::size_t>(c)] = area;
    m->inputs.combinationTreeKey[static_cast<std::size_t>(c)] = key;
  };
  // Kept entries have an area and a key a<n>b<n>c<n> of plain decimals, ordered by number: a1b2
  // comes before a1b10. Equal keys keep index order (2, 3), and the area-B entry comes last.
  // Combinations 4 to 8 are dropped: a leading zero, no c part, no area, an empty key, a
  // non-digit.
  place(0, "B", "a2b1c1");
  place(1, "A", "a1b10c1");
  place(2, "A", "a1b2c1");
  place(3, "A", "a1b2c1");  // same key: index order
  place(4, "A", "a01b1c1");  // not a plain decimal
  place(5, "A", "a1b1");
  place(6, "", "a1b1c1");    // no area: not placed
  place(7, "A", "");
  place(8, "A", "a1b1cx");
  place(9, "A", "a1b1c3");
  std::string trace;
  DescriptorProgress progress;
  // The progress callback collects every appended piece, so the exact trace text can be compared.
  progress.append = [&](std::string_view t) { trace += t; };
  EXPECT_EQ(CombinationTreeOrder(*m, progress), (std::vector<int>{9, 2, 3, 1, 0}));
  EXPECT_EQ(trace, "Vorbereiten xxxxxxxx\r\nReihenfolge ermitteln xx");
}

TEST(AppText, KeyEnumerationFollowsSlotsAndSkipsUnsoundAddresses) {
  auto m = makeModel();
  NewProject(*m);
  InputsData& in = m->inputs;
  // Each slot owns eight key texts, four per address. Slot 0 covers addresses 11 and 12, and a
  // key's event is address*4 + key. keyText[5] is address 12, key 1, giving 12*4 + 1 = 49.
  in.slotAddress[0] = "11";
  in.slotAddressCount[0] = "2";
  in.keyText[0] = "K0";
  in.keyText[5] = "K5";
  in.keyText[3] = "";  // no text: no key
  in.slotAddress[1] = "255";
  in.slotAddressCount[1] = "2";  // beyond the last address
  in.keyText[8] = "X";
  const auto keys = CombinationKeys(*m, 0);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].event, 44);
  EXPECT_EQ(keys[1].event, 49);
  EXPECT_EQ(keys[1].module, 12);
  EXPECT_EQ(keys[1].channel, 1);
}
