// The keys of the selected legacy input: hits on the pictures (strips,
// terminals, the multi-sender's zones and overlapping squares) and the LED
// list.
#include <gtest/gtest.h>

#include "legacy/button_layouts.h"
#include "legacy/key_functions.h"
#include "model/model.h"
#include "model/new_project.h"

using namespace zav;

TEST(LegacyKeyFunctions, PictureHits) {
  auto m = makeModel();
  NewProject(*m);
  struct Case {
    int picture, x, y;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {2, 0, 0, {}},       // no mouse move yet
      {2, 1100, 800, {}},  // the strip between the keys
      {2, 1141, 436, {2}}, // inclusive corner
      {2, 1094, 1814, {1}},
      {18, 500, 500, {1}},
      {8, 1185 + 74, 525 - 74, {0}},
      {8, 1185 + 75, 525, {}},
      {9, 500, 500, {}},
      {44, 1126, 211, {3}},
      {60, 500, 500, {}},
  };
  for (const Case &c : cases) {
    const PictureHit hit = HitTestPicture(*m, 0, 0, c.picture, c.x, c.y);
    EXPECT_EQ(hit.keys, c.keys) << c.picture << " " << c.x << "," << c.y;
    EXPECT_FALSE(hit.focusRow);
  }
}

TEST(LegacyKeyFunctions, MultiSenderZonesMoveToTheirRowFirst) {
  auto m = makeModel();
  NewProject(*m);
  for (int k = 0; k < 6; ++k)
    m->inputs.inputButtonType[static_cast<std::size_t>(16 + 3 + k)] =
        static_cast<std::int16_t>(70 + k);
  // Current input of type 70 (row 3), a click into the zone of type 72 moves to
  // row 5 and opens nothing.
  PictureHit hit = HitTestPicture(*m, 1, 3, 7, 750, 870);
  EXPECT_EQ(hit.focusRow, 5);
  EXPECT_TRUE(hit.keys.empty());
  hit = HitTestPicture(*m, 1, 5, 7, 750, 870);
  EXPECT_EQ(hit.keys, std::vector<int>{0});
  // Overlapping squares of type 71: keys 0 and 1 in that order.
  hit = HitTestPicture(*m, 1, 4, 7, 300, 950);
  EXPECT_EQ(hit.keys, (std::vector<int>{0, 1}));
  // Type 75 has no key 3; a zone whose type is nowhere in the group tests the
  // current input.
  m->inputs.inputButtonType[16 + 8] = 2;
  EXPECT_EQ(HitTestPicture(*m, 1, 3, 7, 870, 1785).keys, std::vector<int>{2});
}

TEST(LegacyKeyFunctions, LedEntriesAreIndexedByFeedbackCode) {
  auto m = makeModel();
  NewProject(*m);
  m->actuators.switchOutputText[63 * 8 + 7] = "Licht";
  const auto entries = LegacyLedEntries(*m);
  ASSERT_EQ(entries.size(), 642u);
  EXPECT_EQ(entries[0], "O0-0: ");
  EXPECT_EQ(entries[511], "O63-7: Licht");
  EXPECT_EQ(entries[512], "D0-0: ");
  EXPECT_EQ(entries[639], "D31-3: ");
  EXPECT_EQ(entries[640], "LED dauernd aus");
  EXPECT_EQ(entries[641], "LED dauernd ein");
}

TEST(LegacyKeyFunctions, EveryKeyRegionLiesOnItsPictureAndHitsItsKey) {
  auto m = makeModel();
  NewProject(*m);
  for (int k = 0; k < 6; ++k)
    m->inputs.inputButtonType[static_cast<std::size_t>(k)] =
        static_cast<std::int16_t>(70 + k);
  for (int picture = 0; picture <= 50; ++picture) {
    const TwipSize size = PictureSize(picture);
    const auto regions = PictureKeyRegions(picture);
    EXPECT_EQ(regions.empty(), picture == 9) << picture;
    for (const KeyRegion &r : regions) {
      EXPECT_TRUE(r.x1 >= 0 && r.x2 < size.width && r.y1 >= 0 &&
                  r.y2 < size.height)
          << picture << " key " << r.key;
      // The row of the zone's address is current, so the click opens keys.
      const int row = r.zone ? r.zone - 70 : 0;
      const auto keys =
          HitTestPicture(*m, 0, row, picture, (r.x1 + r.x2) / 2, r.y1).keys;
      EXPECT_NE(std::find(keys.begin(), keys.end(), r.key), keys.end())
          << picture << " key " << r.key;
    }
  }
  // Every key the layout names on a picture of a type has a region there.
  EXPECT_EQ(PictureKeyRegions(8).size(), 4u);
  EXPECT_EQ(PictureKeyRegions(7).size(), 23u);  // six zones, type 75 without key 3
}
