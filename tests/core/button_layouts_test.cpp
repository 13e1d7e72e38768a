// The push-button picture layouts and the recording of a chosen type, with the
// multi-sender's refusals.
#include <gtest/gtest.h>

#include "legacy/button_layouts.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"

using namespace zav;

TEST(ButtonLayouts, LayoutsPlaceBoxesPicturesAndLines) {
  // Positions are in twips; a box that is not placed reports shown() false. Types 0 and 10 share a
  // caption but place key box 2 differently.
  const ButtonLayout *zero = ButtonLayoutOf(0);
  const ButtonLayout *ten = ButtonLayoutOf(10);
  ASSERT_TRUE(zero && ten);
  EXPECT_EQ(zero->caption, ten->caption);
  EXPECT_EQ(zero->keyBoxes[2], (TwipPlace{5280, 1080}));
  EXPECT_EQ(ten->keyBoxes[2], (TwipPlace{120, 1080}));
  EXPECT_FALSE(zero->keyBoxes[0].shown());
  EXPECT_EQ(ButtonLayoutOf(11)->keyBoxes[3], (TwipPlace{5280, 1080}));
  EXPECT_EQ(ButtonLayoutOf(1)->keyBoxes[3], (TwipPlace{5280, 2280}));

  // Type 9 has no picture (-1), shows function buttons, and shows all four key and LED boxes.
  const ButtonLayout *universal = ButtonLayoutOf(9);
  EXPECT_EQ(universal->picture, -1);
  EXPECT_TRUE(universal->functionButtons);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(universal->keyBoxes[i].shown() &&
                universal->ledBoxes[i].shown());

  EXPECT_TRUE(ButtonLayoutOf(8)->connectorLines);
  EXPECT_EQ(ButtonLayoutOf(16)->caption,
            ansi("Einfachtaster ohne LED, 90° gedreht"));
  EXPECT_FALSE(ButtonLayoutOf(44)->ledBoxes[3].shown());
  EXPECT_EQ(ButtonLayoutOf(26)->line70Ends[2], (TwipPlace{4200, 2350}));
  const ButtonLayout *sender = ButtonLayoutOf(75);
  EXPECT_TRUE(sender->multiSender);
  EXPECT_EQ(sender->picture, 7);
  EXPECT_FALSE(sender->keyBoxes[3].shown());
  // These types have no layout, so lookup gives nullptr.
  for (int type : {-1, 7, 51, 60, 69, 76})
    EXPECT_EQ(ButtonLayoutOf(type), nullptr) << type;
}

TEST(ButtonLayouts, ChosenTypesAreRecordedBelow51Only) {
  auto m = makeModel();
  NewProject(*m);
  MultiSenderState ms;
  // The input index is group*16 + row, so group 1, row 2 is input 18. Any type below 51 is
  // recorded, even -3, which has no layout; type 60 leaves the stored 72 in place.
  EXPECT_NE(ApplyButtonType(*m, 1, 2, 12, 5, ms).layout, nullptr);
  EXPECT_EQ(m->inputs.inputButtonType[18], 12);
  EXPECT_EQ(ApplyButtonType(*m, 1, 2, -3, 5, ms).layout, nullptr);
  EXPECT_EQ(m->inputs.inputButtonType[18], -3);
  m->inputs.inputButtonType[18] = 72;
  EXPECT_TRUE(ApplyButtonType(*m, 1, 2, 72, 5, ms).layout->multiSender);
  ApplyButtonType(*m, 1, 2, 60, 5, ms);
  EXPECT_EQ(m->inputs.inputButtonType[18], 72);
}

TEST(ButtonLayouts, MultiSenderTakesSixAddressesOrIsRefused) {
  auto m = makeModel();
  NewProject(*m);
  MultiSenderState ms;
  // Row 11 of group 3 would leave the group.
  ButtonTypeOutcome out = ApplyButtonType(*m, 3, 11, 7, 5, ms);
  EXPECT_FALSE(out.multiSenderPicture);
  EXPECT_TRUE(out.message.ends_with(
      ansi(" wählbare Adresse in dieser Gruppe ist somit die I58")));
  EXPECT_EQ(m->inputs.inputButtonType[59], 0);
  EXPECT_FALSE(ms.exists());

  // Row 10 of group 15 is the last place that fits.
  m->inputs.inputButtonType[253] = 12;
  // Group 15, row 10 is input 250. Inputs 250 to 255 get types 70 to 75, overwriting the 12 at
  // 253, and the state records base address 250 and row 10.
  out = ApplyButtonType(*m, 15, 10, 7, 5, ms);
  EXPECT_TRUE(out.multiSenderPicture && out.message.empty());
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(m->inputs.inputButtonType[static_cast<std::size_t>(250 + k)],
              70 + k);
  EXPECT_EQ(ms.baseAddress, 250);
  EXPECT_EQ(ms.row, 10);

  // A second one is refused and the input gets back its previous type.
  out = ApplyButtonType(*m, 2, 0, 7, 14, ms);
  EXPECT_EQ(out.message.rfind(
                "Es ist bereits ein Mehrfachsender ab I250 definiert.", 0),
            0u);
  EXPECT_EQ(m->inputs.inputButtonType[32], 14);
  EXPECT_EQ(ms.baseAddress, 250);
}

TEST(ButtonLayouts, ConnectorLinesStartAtTheBoxesAndEndAtTheKeys) {
  // Each line holds a flag, a key index, a start at its box and an end at its key; type 2 draws no
  // lines.
  const auto lines25 = ShownConnectorLines(*ButtonLayoutOf(25));
  EXPECT_EQ(lines25, (std::vector<ConnectorLine>{
                         {true, 1, {2520, 1680}, {2880, 1920}},
                         {true, 3, {5040, 1680}, {4560, 1920}}}));
  const auto lines8 = ShownConnectorLines(*ButtonLayoutOf(8));
  ASSERT_EQ(lines8.size(), 5u);
  EXPECT_EQ(lines8[2], (ConnectorLine{false, 2, {3600, 1320}, {3600, 1080}}));
  EXPECT_TRUE(ShownConnectorLines(*ButtonLayoutOf(2)).empty());
  const auto lines75 = ShownConnectorLines(*ButtonLayoutOf(75));
  ASSERT_EQ(lines75.size(), 3u);
  EXPECT_EQ(lines75[1], (ConnectorLine{true, 1, {2520, 1680}, {3840, 2160}}));
}

TEST(ButtonLayouts, PictureSizes) {
  // Sizes are in twips; numbers without a picture give a zero size.
  EXPECT_EQ(PictureSize(0), (TwipSize{2250, 2250}));
  EXPECT_EQ(PictureSize(6), (TwipSize{1245, 1875}));
  EXPECT_EQ(PictureSize(7), (TwipSize{1200, 3060}));
  EXPECT_EQ(PictureSize(8), (TwipSize{1935, 2955}));
  EXPECT_EQ(PictureSize(27), (TwipSize{1530, 2700}));
  EXPECT_EQ(PictureSize(30), (TwipSize{2250, 2070}));
  for (int none : {-1, 9, 51, 70})
    EXPECT_EQ(PictureSize(none), TwipSize{}) << none;
}
