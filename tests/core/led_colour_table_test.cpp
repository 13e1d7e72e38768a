// The colour table of the key LEDs: changing a customer colour in every RGB key, replacing one colour number
// by another, and what the window writes back when it closes.
#include "inputs/led_colour_table.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/fake_ui.h"

using namespace zav;
using namespace zav::test;

namespace {

constexpr std::int32_t kGreen = 0x00FF00;

struct ColourTable : ::testing::Test {
  ColourTable() : m(makeModel()) {
    NewProject(*m);
    // Slot 17 (combination 1, position 1) is an RGB push-button, slot 40 a generation-1 button with blue LEDs.
    m->inputs.slotButtonGeneration[17] = 1;
    m->inputs.slotButtonGeneration[40] = 0;
    st = OpenColourTable(*m);
  }
  // Fails the test if any box queued with `expectBox` was never shown, so every expected dialog
  // must really appear.
  ~ColourTable() override { fake.verifyAllShown(); }
  // Eight keys per slot, e.g. key(17, 7) = 17 * 8 + 7 = 143.
  std::size_t key(int slot, int k) const { return static_cast<std::size_t>(slot * 8 + k); }
  std::unique_ptr<Model> m;
  FakeUi fake;
  ColourTableSession st;
};

}  // namespace

TEST_F(ColourTable, OpensWithTheTableAndShowsItsValues) {
  EXPECT_EQ(st.working, m->inputs.ledPresetColour);
  EXPECT_EQ(ColourValueLabel(st.working[0]), "204   0   0");
  EXPECT_EQ(ColourValueLabel(st.working[4]), "255   220   0");
  EXPECT_EQ(ColourCountText({3, 1}), ansi("Es wurden 3 \"Ein-\" und 1 \"Aus-Zustände\" ersetzt."));
}

TEST_F(ColourTable, SystemColoursCannotBeChanged) {
  fake.expectBox(ansi("Diese Farbe kann nicht geändert werden"));
  EXPECT_FALSE(ColourFieldChangeable(fake, 5));
  EXPECT_TRUE(ColourFieldChangeable(fake, 6));
  EXPECT_FALSE(ColourFieldChangeable(fake, 12));
}

TEST_F(ColourTable, ChangingCustomerColourSevenUpdatesTheRgbKeysThatUseIt) {
  // Three on-states and one off-state of the RGB slot use field 6; they give the counts 3 and 1 in
  // the second box.
  for (int k : {0, 2, 5}) m->inputs.keyColourNumberOn[key(17, k)] = 6;
  m->inputs.keyColourNumberOff[key(17, 7)] = 6;
  m->inputs.keyColourNumberOn[key(40, 0)] = 6;  // no RGB LEDs: keeps its value
  const std::int32_t before = m->inputs.keyColourValueOn[key(40, 0)];

  fake.expectBox(ansi("Alle Tasten-LEDs mit der Farbe \"7\" aktualisieren? Dieser Vorgang kann nicht rückgängig "
                      "gemacht werden!"),
                 MsgResult::Yes);
  fake.expectBox(ansi("Es wurden 3 \"Ein-\" und 1 \"Aus-Zustände\" ersetzt."));
  EXPECT_TRUE(ChangeCustomerColour(*m, fake, st, 6, kGreen));
  EXPECT_EQ(fake.shown[0].title, "Aktualisieren");
  // The confirmation uses the title "Aktualisieren" and has button 1 as its default.
  EXPECT_EQ(fake.shown[0].defaultButton, 1);
  EXPECT_EQ(st.working[6], kGreen);
  EXPECT_TRUE(st.changed);
  for (int k : {0, 2, 5}) EXPECT_EQ(m->inputs.keyColourValueOn[key(17, k)], kGreen);
  EXPECT_EQ(m->inputs.keyColourValueOff[key(17, 7)], kGreen);
  EXPECT_NE(m->inputs.keyColourValueOn[key(17, 1)], kGreen);
  EXPECT_EQ(m->inputs.keyColourValueOn[key(40, 0)], before);
  EXPECT_EQ(m->inputs.ledPresetColour[6], 0xFF0000);  // the table itself waits for the close

  // The same colour again asks nothing.
  EXPECT_FALSE(ChangeCustomerColour(*m, fake, st, 6, kGreen));

  // Reset first, so that the 1 afterwards comes from the close alone.
  m->project.modified = 0;
  CloseColourTable(*m, st);
  EXPECT_EQ(m->inputs.ledPresetColour[6], kGreen);
  EXPECT_EQ(m->project.modified, 1);
}

TEST_F(ColourTable, AnsweringNoKeepsTheColourAndEndsAPendingReplacement) {
  StartColourReplace(st);
  fake.expectBox("aktualisieren?", MsgResult::No);
  EXPECT_FALSE(ChangeCustomerColour(*m, fake, st, 8, kGreen));
  EXPECT_EQ(st.replaceState, 0);
  EXPECT_FALSE(st.changed);
  m->project.modified = 0;
  CloseColourTable(*m, st);  // opened and closed without a change
  EXPECT_EQ(m->project.modified, 0);
}

TEST_F(ColourTable, ReplacingThreeByTwelveRewritesNumbersAndValuesInBothStates) {
  // Cleared so that only the three keys set below use colour number 2.
  m->inputs.keyColourNumberOn.fill(0);
  m->inputs.keyColourNumberOff.fill(0);
  m->inputs.keyColourNumberOn[key(17, 1)] = 2;
  m->inputs.keyColourNumberOff[key(17, 4)] = 2;
  m->inputs.keyColourNumberOn[key(40, 1)] = 2;
  // Colour 12 changed in this window and not yet stored already counts.
  fake.expectBox("aktualisieren?", MsgResult::Yes);
  fake.expectBox("Es wurden 0");
  // No key uses field 11, so the count is 0. Still, the replacement further down copies this
  // working value (kGreen) into the keys, although the table itself is not yet stored.
  ChangeCustomerColour(*m, fake, st, 11, kGreen);
  m->project.modified = 0;

  StartColourReplace(st);
  // The first pick after `StartColourReplace` chooses the source number and leaves `replaceState`
  // non-zero until the second pick.
  PickColourNumber(*m, fake, st, 2);
  EXPECT_EQ(st.replaceState, 12);
  fake.expectBox(ansi("Alle Tasten-LEDs mit der Farbe \"3\" durch die Farbe \"12\" ersetzen? Dieser Vorgang kann "
                      "nicht rückgängig gemacht werden!"),
                 MsgResult::Yes);
  fake.expectBox(ansi("Es wurden 1 \"Ein-\" und 1 \"Aus-Zustände\" ersetzt."));
  // Both states of slot 17 change. Key(40, 1) keeps number 2 because slot 40 has no RGB LEDs.
  PickColourNumber(*m, fake, st, 11);
  EXPECT_EQ(st.replaceState, 0);
  EXPECT_EQ(m->inputs.keyColourNumberOn[key(17, 1)], 11);
  EXPECT_EQ(m->inputs.keyColourValueOn[key(17, 1)], kGreen);
  // The off-state of a key whose on-state was replaced stays as it was: only entries equal to 2
  // change.
  EXPECT_EQ(m->inputs.keyColourNumberOff[key(17, 1)], 0);
  EXPECT_EQ(m->inputs.keyColourNumberOff[key(17, 4)], 11);
  EXPECT_EQ(m->inputs.keyColourValueOff[key(17, 4)], kGreen);
  EXPECT_EQ(m->inputs.keyColourNumberOn[key(40, 1)], 2);
  // The rewritten keys mark the project, so that they are not lost unasked.
  EXPECT_EQ(m->project.modified, 1);
}

TEST_F(ColourTable, ReplacementRefusesTheSameNumberAndIgnoresPicksWhileIdle) {
  PickColourNumber(*m, fake, st, 3);  // idle: nothing
  EXPECT_EQ(st.replaceState, 0);
  StartColourReplace(st);
  PickColourNumber(*m, fake, st, 3);
  fake.expectBox("Bitte nicht die gleiche Nummer als Ersatzfarbe");
  // Picking the source number again as its own replacement shows a refusal and ends the
  // replacement.
  PickColourNumber(*m, fake, st, 3);
  EXPECT_EQ(st.replaceState, 0);

  StartColourReplace(st);
  PickColourNumber(*m, fake, st, 0);
  // Cancel ends the replacement just as No does: no key changes and the project stays unmarked.
  fake.expectBox("ersetzen?", MsgResult::Cancel);
  m->project.modified = 0;
  PickColourNumber(*m, fake, st, 1);
  EXPECT_EQ(st.replaceState, 0);
  EXPECT_EQ(m->project.modified, 0);
}
