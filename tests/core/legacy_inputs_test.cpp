// The legacy input mask's logic: which inputs count as linked, what deleting an
// input clears and keeps, and finding and deleting the multi-sender.
#include <gtest/gtest.h>

#include "legacy/legacy_inputs.h"
#include "model/model.h"
#include "model/new_project.h"

using namespace zav;

namespace {

// Builds one fresh project per rig; `keys()` reaches the key action tables that the cases link
// into.
struct LegacyRig {
  LegacyRig() : m(makeModel()) { NewProject(*m); }
  ActionTableSet &keys() { return m->actions.keys; }
  std::unique_ptr<Model> m;
};

} // namespace

TEST(LegacyInputs, OnlySwitchPlaneZeroDimmerAndTimerLinksMark) {
  struct Case {
    const char *what;
    void (*link)(ActionTableSet &, int e);
    bool marks;
  };
  // Each case links the same event through a different table. Only switch plane 0, dimmer, and
  // timer links mark the row, the group, and the key.
  const Case cases[] = {
      {"switch plane 0",
       [](ActionTableSet &s, int e) { s.regSwitch.set(e, 511, 0, 1); }, true},
      {"switch planes 1 and 2",
       [](ActionTableSet &s, int e) {
         // The comma operator runs both calls; with planes 1 and 2 set but plane 0 left at zero,
         // the input does not count as linked.
         s.regSwitch.set(e, 3, 1, 5), s.regSwitch.set(e, 3, 2, 5);
       },
       false},
      {"dimmer plane 3",
       [](ActionTableSet &s, int e) { s.dimmer.set(e, 127, 3, 2); }, true},
      {"timer", [](ActionTableSet &s, int e) { s.timer.set(e, 63, 0, 1); },
       true},
      {"function module",
       [](ActionTableSet &s, int e) { s.functionModule.set(e, 0, 0, 1); },
       false},
      {"decentral output",
       [](ActionTableSet &s, int e) { s.dezSwitch.set(e, 0, 0, 1); }, false},
  };
  for (const Case &c : cases) {
    LegacyRig rig;
    const int e = LegacyEvent(2, 5, 3);
    c.link(rig.keys(), e);
    // A stale flag elsewhere in group 2 must be recomputed to 0, which shows that marking rebuilds
    // the group's flags rather than only adding to them.
    rig.m->inputs.keyEventLinkedFlag[LegacyEvent(2, 0, 0)] =
        1; // stale flag of the group: recomputed
    const LinkedMarks marks = MarkLinkedInputs(*rig.m, 2, 5);
    EXPECT_EQ(marks.rows[5], c.marks) << c.what;
    EXPECT_EQ(marks.group, c.marks) << c.what;
    EXPECT_EQ(marks.currentKeys[3], c.marks) << c.what;
    EXPECT_EQ(rig.m->inputs.keyEventLinkedFlag[static_cast<std::size_t>(e)],
              c.marks ? 1 : 0)
        << c.what;
    EXPECT_EQ(rig.m->inputs.keyEventLinkedFlag[LegacyEvent(2, 0, 0)], 0)
        << c.what;
    // With row 4 current, key 3 is not marked, because the link belongs to row 5.
    EXPECT_FALSE(MarkLinkedInputs(*rig.m, 2, 4).currentKeys[3]) << c.what;
  }
}

TEST(LegacyInputs, DeletingAnInputClearsItsOwnTextsAndLinksOnly) {
  LegacyRig rig;
  Model &m = *rig.m;
  // Four events per input: e is key 1 of address a.
  const int a = LegacyAddress(1, 2), e = a * 4 + 1;
  m.inputs.legacyInputText[a] = "Flur";
  m.inputs.legacyKeyText[e] = "Licht";
  m.inputs.inputButtonType[a] = 12;
  m.inputs.inputThermoFlag[a] = 1;
  m.inputs.eventLedSource[e] = 7;
  rig.keys().regSwitch.set(e, 9, 0, 1);
  rig.keys().regSwitch.set(e, 9, 2, 4);
  rig.keys().dimmer.set(e, 5, 2, 3);
  rig.keys().timer.set(e, 1, 0, 1);
  rig.keys().functionModule.set(e, 1, 0, 1);
  rig.keys().timer.set(e + 4, 1, 0, 1); // the next input

  // Clears the texts, the LED sources of all four keys, switch plane 0, and the dimmer and timer
  // links. It keeps switch plane 2, function-module links, the next input's links, the button
  // type, and the thermo flag.
  DeleteKeyFunctions(m, a);
  EXPECT_EQ(m.inputs.legacyInputText[a], "");
  EXPECT_EQ(m.inputs.legacyKeyText[e], "");
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(m.inputs.eventLedSource[static_cast<std::size_t>(a * 4 + k)],
              kLedAlwaysOff);
  EXPECT_EQ(rig.keys().regSwitch.get(e, 9, 0), 0);
  EXPECT_EQ(rig.keys().dimmer.get(e, 5, 2), 0);
  EXPECT_EQ(rig.keys().timer.get(e, 1, 0), 0);
  EXPECT_EQ(rig.keys().regSwitch.get(e, 9, 2), 4);
  EXPECT_EQ(rig.keys().functionModule.get(e, 1, 0), 1);
  EXPECT_EQ(rig.keys().timer.get(e + 4, 1, 0), 1);
  EXPECT_EQ(m.inputs.inputButtonType[a], 12);
  EXPECT_EQ(m.inputs.inputThermoFlag[a], 1);
}

TEST(LegacyInputs, MultiSenderIsTheHighestType70AndDeletesWithinTheInputs) {
  LegacyRig rig;
  Model &m = *rig.m;
  EXPECT_FALSE(FindMultiSender(m));
  m.inputs.inputButtonType[20] = 70;
  m.inputs.inputButtonType[253] = 70;
  m.inputs.legacyInputText[21] = "IR";
  // With two inputs of type 70, the higher address wins.
  EXPECT_EQ(FindMultiSender(m), 253);

  // Sets six consecutive inputs from the given address back to type 2 and leaves their texts in
  // place.
  DeleteMultiSender(m, 20);
  for (int a = 20; a < 26; ++a)
    EXPECT_EQ(m.inputs.inputButtonType[static_cast<std::size_t>(a)], 2);
  EXPECT_EQ(m.inputs.legacyInputText[21], "IR");
  // From 253 onward, the six-input range is cut short at the last input.
  DeleteMultiSender(m, 253); // only 253..255 exist
  EXPECT_EQ(m.inputs.inputButtonType[255], 2);
}
