/*
 * Checks the combination tree of the input editor. It covers parsing and searching tree keys of
 * the form a<area>b<room>c<combination>, building the ordered node list, layout and text helpers,
 * and the edits insert, delete, rename, drop and the combination dialog. Every test starts from a
 * fresh new-project model. setKeys fills records from 0 onward with keys and with texts derived
 * from those keys, so an assertion can tell which record moved and which text it carries. keysOf
 * reads the keys back in record order, so each expected list shows both the renumbering and that
 * records stay at their indexes.
 */
#include "inputs/tree.h"

#include <gtest/gtest.h>

#include "support/fake_ui.h"
#include "inputs/tree_edit.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/new_project_model.h"

using namespace zav;

namespace {

// Records 0.. get the keys in order, with area, room and name texts derived from the key ("A1", "A1R2", "c3").
void setKeys(Model& m, const std::vector<std::string>& keys) {
  // Records are written from index 0 with no gaps; records after the last key keep their
  // new-project values, which the search test uses to leave record 3 empty.
  int i = 0;
  for (const std::string& key : keys) {
    // For "a1b2c7" the numbers are area 1 and room 2, so the texts become "A1" and "A1R2"; the
    // name uses the record index, not the key.
    const auto k = TreeKeyNumbersOf(key);
    m.inputs.combinationUsed[i] = 1;
    m.inputs.combinationTreeKey[i] = key;
    m.inputs.combinationArea[i] = "A" + std::to_string(k.area);
    m.inputs.combinationRoom[i] = "A" + std::to_string(k.area) + "R" + std::to_string(k.room);
    m.inputs.combinationName[i] = "n" + std::to_string(i);
    ++i;
  }
}

std::vector<std::string> keysOf(const Model& m) {
  std::vector<std::string> out;
  // Walks records 0 up to UsedCombinationCount, so the result lists keys by record index, not by
  // tree order.
  for (int i = 0; i < UsedCombinationCount(m); ++i) out.push_back(m.inputs.combinationTreeKey[i]);
  return out;
}

std::vector<std::string> nodeKeys(const Model& m) {
  std::vector<std::string> out;
  // Includes the area and room header nodes, whose keys carry b0 or c0.
  for (const auto& n : BuildCombinationTree(m)) out.push_back(n.key);
  return out;
}

using Keys = std::vector<std::string>;

}  // namespace

TEST(TreeKeys, PartsNumbersAndSearches) {
  // Parts are the digit runs after each letter, of any length and in either letter case; a key
  // without a c part yields no room part either.
  EXPECT_EQ(TreeKeyAreaPart("a12b3c4"), "12");
  EXPECT_EQ(TreeKeyRoomPart("a1b1"), "");
  EXPECT_EQ(TreeKeyCombinationPart("a12b3c45"), "45");
  EXPECT_EQ(TreeKeyRoomPart("A1B22C3"), "22");
  // Adds the offsets part by part: a1+1, b2-1 and c3+10 give a2b1c13.
  EXPECT_EQ(OffsetTreeKey("a1b2c3", 1, -1, 10), "a2b1c13");
  int a = 5, r = 0, c = 0;
  // A zero room or combination number keeps that part of the key and hands the kept number back
  // through the reference, so r becomes 2.
  EXPECT_EQ(ReplaceTreeKeyParts("a1b2c3", a, r, c), "a5b2c3");
  EXPECT_EQ(r, 2);
  // The level is the deepest part whose number is not zero.
  EXPECT_EQ(TreeKeyLevel("a1b0c0"), TreeLevel::Area);
  EXPECT_EQ(TreeKeyLevel("a1b2c0"), TreeLevel::Room);
  EXPECT_EQ(TreeKeyLevel("a1b2c3"), TreeLevel::Combination);

  auto m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1", "a1b2c7", "a2b1c1"});
  m->inputs.combinationTreeKey[4] = "a1b2c1";  // after the gap at record 3: never found
  // Searches return the record index: the first record in room a1b2 is record 1, and the first in
  // area 2 is record 2.
  EXPECT_EQ(FindFirstCombinationInRoom(*m, "a1b2"), 1);
  EXPECT_EQ(FindFirstCombinationInArea(*m, "a2"), 2);
  EXPECT_EQ(FindCombinationByTreeKey(*m, "a1b2c1"), -1);
  EXPECT_EQ(FindCombinationByTreeKey(*m, "a2b1c1"), 2);
}

TEST(TreeBuild, NodesInNumberOrderWithTextsOfTheLowestRecord) {
  auto m = test::NewProjectModel();
  // Records are keyed out of tree order (a1b2c1 is record 0, a1b1c1 is record 2), yet the nodes
  // come out sorted by area, room and combination number.
  setKeys(*m, {"a1b2c1", "a1b1c2", "a1b1c1", "a2b1c1", "a1b3c1"});
  m->inputs.combinationArea[2] = "later";  // the area text comes from record 0
  m->inputs.combinationArea[3].clear();    // no area text: not shown, and area 2 then has no node
  m->inputs.slotDeviceType[4 * 16] = 107;
  const auto nodes = BuildCombinationTree(*m);
  // Area 2 gets no node at all, since its only record, 3, has lost its area text.
  EXPECT_EQ(nodeKeys(*m), (Keys{"a1b0c0", "a1b1c0", "a1b1c1", "a1b1c2", "a1b2c0", "a1b2c1", "a1b3c0", "a1b3c1"}));
  EXPECT_EQ(nodes[0].text, "A1");
  EXPECT_EQ(nodes[0].tag, "1::Bereich");
  EXPECT_EQ(nodes[1].text, "A1R1");
  // Node 2 is a1b1c1, which is record 2.
  EXPECT_EQ(nodes[2].tag, "2::Kombination");
  // The parent is the index of node a1b1c0 in the same list.
  EXPECT_EQ(nodes[2].parent, 1);
  // Node 7 is a1b3c1, record 4, whose slot 0 holds type 107; node 5 is record 0, which has the
  // new-project type in slot 0.
  EXPECT_EQ(nodes[7].icon, "cam1");
  EXPECT_EQ(nodes[5].icon, "leer");
}

TEST(TreeLayouts, VisiblePositionsAndSizeCheck) {
  EXPECT_EQ(LayoutName(16), ansi("Fernbedienungen, Wettersensor, KELVARO In usw."));
  EXPECT_TRUE(LayoutShowsPosition(16, 0));
  EXPECT_FALSE(LayoutShowsPosition(16, 1));
  // Offering and showing are separate answers: layout 16 hides position 1 but still offers
  // position 15.
  EXPECT_TRUE(LayoutOffersPosition(16, 15));
  EXPECT_TRUE(LayoutShowsPosition(15, 15));
  EXPECT_TRUE(LayoutShowsPosition(12, 6));
  // Layout 4 hides position 6, which the combination dialog test relies on when it refuses layout
  // 4.
  EXPECT_FALSE(LayoutShowsPosition(4, 6));
  EXPECT_FALSE(LayoutShowsPosition(8, 3));
  EXPECT_TRUE(LayoutShowsPosition(8, 14));
}

TEST(TreeTexts, SiteTextsAndGenerationList) {
  auto m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1"});
  m->inputs.combinationArea[0] = "Attika";
  m->inputs.combinationRoom[0] = "Bad";
  m->inputs.combinationName[0] = ansi("Bei Tür");
  // Slots 3 and 4 of combination 0 carry generation 3 and an address; only address 17 lies within
  // the actuator table.
  m->inputs.slotButtonGeneration[3] = 3;
  m->inputs.slotAddress[3] = "17";
  m->inputs.slotButtonGeneration[4] = 3;
  m->inputs.slotAddress[4] = "999";  // unsound: passed over
  SetActuatorLocationTexts(*m, 0);
  // The site text joins area, room and name with " // ".
  EXPECT_EQ(m->actuators.dezActuatorSite[17], ansi("Attika // Bad // Bei Tür"));

  // The entries depend on the generation asked for: 2 yields two entries, each a text with its
  // number, while 0 and 5 both yield four.
  const auto two = ButtonGenerationEntries(*m, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].first, "Taster-Generation G1 mit RGB-LED");
  EXPECT_EQ(two[1].second, 1);
  EXPECT_EQ(ButtonGenerationEntries(*m, 0).size(), 4u);
  EXPECT_EQ(ButtonGenerationEntries(*m, 5).size(), 4u);
}

TEST(TreeEdit, InsertAreaRoomAndCombinationRaiseTheRunOnly) {
  auto m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1", "a2b1c1", "a3b1c1"});
  // Areas 2 and 3 rise to 3 and 4. The new record is appended at index 3 with key a2b1c1 and the
  // default area and room texts, and the returned key is the new area's node.
  EXPECT_EQ(InsertArea(*m, "a2b0c0"), "a2b0c0");
  EXPECT_EQ(keysOf(*m), (Keys{"a1b1c1", "a3b1c1", "a4b1c1", "a2b1c1"}));
  EXPECT_EQ(m->inputs.combinationArea[3], "Neuer Bereich");
  EXPECT_EQ(m->inputs.combinationRoom[3], "Neuer Raum");

  // Rooms 1 and 3 (room 2 emptied), a new room on room 1: only the old room 1 moves.
  m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1", "a1b3c1"});
  EXPECT_EQ(InsertRoom(*m, "a1b1c0"), "a1b1c0");
  // Room 3 keeps its number because the run of consecutive rooms starting at room 1 ends at the
  // gap at room 2; the new record lands at index 2.
  EXPECT_EQ(keysOf(*m), (Keys{"a1b2c1", "a1b3c1", "a1b1c1"}));
  EXPECT_EQ(m->inputs.combinationArea[2], "A1");  // the area's text

  // A new combination on c3 of c1..c4 becomes c1 with the room's texts.
  m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1", "a1b1c2", "a1b1c3", "a1b1c4"});
  m->inputs.slotDeviceType[4 * 16] = 5;  // the new record is cleared
  // The new combination takes c1 of the room rather than the dropped-on c3, so all four old
  // combinations move up by one. Its slots are reset to 80, the new-project type.
  EXPECT_EQ(InsertCombination(*m, "a1b1c3"), "a1b1c1");
  EXPECT_EQ(keysOf(*m), (Keys{"a1b1c2", "a1b1c3", "a1b1c4", "a1b1c5", "a1b1c1"}));
  EXPECT_EQ(m->inputs.combinationRoom[4], "A1R1");
  EXPECT_EQ(m->inputs.slotDeviceType[4 * 16], 80);
}

TEST(TreeEdit, FullTableRefusesEveryInsert) {
  auto m = test::NewProjectModel();
  // Fills all 256 records in room a1b1, so no free record remains.
  for (int i = 0; i < 256; ++i) {
    m->inputs.combinationUsed[i] = 1;
    m->inputs.combinationTreeKey[i] = MakeTreeKey(1, 1, i + 1);
    m->inputs.combinationArea[i] = "A";
  }
  EXPECT_FALSE(InsertArea(*m, "a1b0c0"));
  EXPECT_FALSE(InsertRoom(*m, "a1b1c0"));
  EXPECT_FALSE(InsertCombination(*m, "a1b1c1"));
  // Refused inserts leave the keys as they were.
  EXPECT_EQ(m->inputs.combinationTreeKey[0], "a1b1c1");
  test::FakeServices fs;
  fs.ui.expectBox(ansi("alle 256 sind belegt"));
  // The check also shows a box saying that all 256 are taken, and it passes again once record 255
  // is freed.
  EXPECT_FALSE(RoomForNewCombination(*m, fs.ui));
  fs.ui.verifyAllShown();
  m->inputs.combinationUsed[255] = 0;
  m->inputs.combinationTreeKey[255].clear();
  EXPECT_TRUE(RoomForNewCombination(*m, fs.ui));
}

TEST(TreeEdit, DeleteCombinationChecksAskAndMoveTheLastRecord) {
  test::FakeServices fs;
  auto m = test::NewProjectModel();
  CreateFirstCombination(*m);
  // The only combination of a project can't be deleted.
  fs.ui.expectBox("Die letzte kann nicht");
  EXPECT_FALSE(DeleteCombination(*m, fs.ui, "a1b1c1"));

  setKeys(*m, {"a1b1c1", "a1b1c2", "a1b1c3", "a1b1c4", "a1b2c1"});
  // Slot 15 of record 1 holds a device, so the delete asks first for the devices to be removed;
  // type 80 counts as an empty slot.
  m->inputs.slotDeviceType[1 * 16 + 15] = 5;
  fs.ui.expectBox(ansi("Bitte löschen Sie vorher alle Apparate"));
  EXPECT_FALSE(DeleteCombination(*m, fs.ui, "a1b1c2"));
  m->inputs.slotDeviceType[1 * 16 + 15] = 80;
  // The confirmation box is shown with default button 1; answering No keeps everything.
  fs.ui.expectBox(ansi("endgültig gelöscht"), MsgResult::No);
  EXPECT_FALSE(DeleteCombination(*m, fs.ui, "a1b1c2"));
  EXPECT_EQ(fs.ui.shown.back().defaultButton, 1);

  m->inputs.slotDeviceType[4 * 16 + 2] = 33;  // travels with the last record, which takes index 1
  fs.ui.expectBox(ansi("endgültig gelöscht"), MsgResult::Yes);
  // After Yes, record 1 is refilled by moving the last used record, 4 (a1b2c1), into index 1
  // together with its slots. The rest of room a1b1 closes up, so c3 and c4 become c2 and c3, and
  // record 4 becomes the next free one.
  EXPECT_TRUE(DeleteCombination(*m, fs.ui, "a1b1c2"));
  EXPECT_EQ(keysOf(*m), (Keys{"a1b1c1", "a1b2c1", "a1b1c2", "a1b1c3"}));
  EXPECT_EQ(m->inputs.slotDeviceType[1 * 16 + 2], 33);
  EXPECT_EQ(m->inputs.combinationUsed[4], 0);
  EXPECT_EQ(NextFreeCombination(*m), 4);
  fs.ui.verifyAllShown();
}

TEST(TreeEdit, RenameStoresForAreaRoomOrCombinationAndRefusesEmpty) {
  test::FakeServices fs;
  auto m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1", "a1b2c1", "a2b1c1"});
  // An area rename writes the area text of every record in area 1 (records 0 and 1) and leaves
  // area 2 alone.
  ASSERT_TRUE(RenameTreeNode(*m, fs.ui, "a1b0c0", TreeLevel::Area, "Haus"));
  EXPECT_EQ(m->inputs.combinationArea[1], "Haus");
  EXPECT_EQ(m->inputs.combinationArea[2], "A2");
  // A room rename reaches only the records of that room, here record 1.
  ASSERT_TRUE(RenameTreeNode(*m, fs.ui, "a1b2c0", TreeLevel::Room, "Bad\tneu"));
  EXPECT_EQ(m->inputs.combinationRoom[1], "Bad neu");  // no control characters in the model
  EXPECT_EQ(m->inputs.combinationRoom[0], "A1R1");
  fs.ui.expectBox("Das Feld darf nicht leer sein");
  // An empty name is refused with a box, and the old name stays.
  EXPECT_FALSE(RenameTreeNode(*m, fs.ui, "a2b1c1", TreeLevel::Combination, ""));
  EXPECT_EQ(m->inputs.combinationName[2], "n2");
}

// One drop case: the keys of records 0 onward before the drop, the source and target node keys,
// and the expected keys afterwards by record index; the name becomes the test's suffix.
struct ReorderCase {
  const char* name;
  std::vector<std::string> before;
  const char* source;
  const char* target;
  Keys after;
};

class TreeReorder : public ::testing::TestWithParam<ReorderCase> {};

TEST_P(TreeReorder, RenumbersKeysAndKeepsRecords) {
  const auto& p = GetParam();
  auto m = test::NewProjectModel();
  setKeys(*m, p.before);
  const auto r = DropTreeNode(*m, p.source, p.target);
  // Every listed drop is accepted and reports a key to select.
  EXPECT_TRUE(r.selectKey.has_value());
  EXPECT_EQ(keysOf(*m), p.after);
}

// In c1OnC3, record 0 moves to c3 and the former c2 and c3 close up to c1 and c2, while c4 stays.
// room12ToArea11 checks multi-digit numbers: room 12 of area 1 dropped on room 2 of area 11
// becomes a11b2 and pushes the old room there to b3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeReorder,
    ::testing::Values(
        ReorderCase{"c1OnC3", {"a1b1c1", "a1b1c2", "a1b1c3", "a1b1c4"}, "a1b1c1", "a1b1c3",
                    {"a1b1c3", "a1b1c1", "a1b1c2", "a1b1c4"}},
        ReorderCase{"c4OnC1", {"a1b1c1", "a1b1c2", "a1b1c3", "a1b1c4"}, "a1b1c4", "a1b1c1",
                    {"a1b1c2", "a1b1c3", "a1b1c4", "a1b1c1"}},
        ReorderCase{"toOtherRoom", {"a1b1c1", "a1b1c2", "a1b1c3", "a1b2c1", "a1b2c2"}, "a1b1c2", "a1b2c1",
                    {"a1b1c1", "a1b2c1", "a1b1c2", "a1b2c2", "a1b2c3"}},
        ReorderCase{"room4OnRoom2", {"a1b1c1", "a1b2c1", "a1b3c1", "a1b4c1", "a1b4c2"}, "a1b4c0", "a1b2c0",
                    {"a1b1c1", "a1b3c1", "a1b4c1", "a1b2c1", "a1b2c2"}},
        ReorderCase{"area3OnArea1", {"a1b1c1", "a2b1c1", "a3b1c1", "a3b2c1"}, "a3b0c0", "a1b0c0",
                    {"a2b1c1", "a3b1c1", "a1b1c1", "a1b2c1"}},
        ReorderCase{"roomToArea", {"a1b1c1", "a1b2c1", "a1b2c2", "a1b3c1", "a2b1c1", "a2b2c1"}, "a1b2c0",
                    "a2b1c0", {"a1b1c1", "a2b1c1", "a2b1c2", "a1b2c1", "a2b2c1", "a2b3c1"}},
        ReorderCase{"room12ToArea11", {"a1b12c1", "a11b2c1"}, "a1b12c0", "a11b2c0", {"a11b2c1", "a11b3c1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeReorderMore, TextsFollowTheNewPlaceAndRefusals) {
  auto m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1", "a1b1c2", "a1b2c1", "a2b1c1", "a2b2c1"});
  // The moved combination takes the room text of its new room.
  DropTreeNode(*m, "a1b1c2", "a1b2c1");
  EXPECT_EQ(m->inputs.combinationRoom[1], "A1R2");
  // Dropping room a1b2 on a2b1 gives its records the text of area 2 but leaves their room text as
  // it was.
  DropTreeNode(*m, "a1b2c0", "a2b1c0");
  EXPECT_EQ(m->inputs.combinationArea[1], "A2");
  EXPECT_EQ(m->inputs.combinationRoom[1], "A1R2");  // a moved room keeps its name

  // A combination on a room, or a node on itself, moves nothing; a combination on itself is shown.
  const auto before = keysOf(*m);
  EXPECT_FALSE(IsTreeDropAllowed("a1b1c1", "a1b1c0"));
  EXPECT_FALSE(DropTreeNode(*m, "a1b1c1", "a1b1c0").selectKey);
  EXPECT_FALSE(DropTreeNode(*m, "a1b0c0", "a1b0c0").selectKey);
  // Dropping a combination on itself changes no key and reports that combination, record 0, for
  // selection.
  EXPECT_EQ(DropTreeNode(*m, "a1b1c1", "a1b1c1").selectCombination, 0);
  EXPECT_EQ(keysOf(*m), before);

  // A gap in a room's numbering is refused rather than half applied.
  setKeys(*m, {"a1b1c1", "a1b1c3"});
  // Clears a key left over from the earlier setKeys, so room a1b1 holds just c1 and c3.
  m->inputs.combinationTreeKey[2].clear();
  EXPECT_FALSE(MoveCombinationWithinRoom(*m, "a1b1c1", "a1b1c3"));
  EXPECT_EQ(keysOf(*m), (Keys{"a1b1c1", "a1b1c3"}));
}

TEST(CombinationDialog, NameAndLayoutChecks) {
  test::FakeServices fs;
  auto m = test::NewProjectModel();
  setKeys(*m, {"a1b1c1"});
  // Position 6 of combination 0 holds a device under layout 13.
  m->inputs.combinationLayout[0] = 13;
  m->inputs.slotDeviceType[6] = 5;
  fs.ui.expectBox("Eingabe erforderlich");
  EXPECT_EQ(StoreCombinationDialog(*m, fs.ui, 0, 12, ""), CombinationDialogResult::NameMissing);
  fs.ui.expectBox(ansi("Bitte zuerst Apparate löschen"));
  // Layout 4 hides position 6, so the dialog refuses and stores neither the layout nor the name.
  EXPECT_EQ(StoreCombinationDialog(*m, fs.ui, 0, 4, "neu"), CombinationDialogResult::TooSmall);
  EXPECT_EQ(m->inputs.combinationLayout[0], 13);
  EXPECT_EQ(m->inputs.combinationName[0], "n0");
  // Layouts 12 and 16 are both accepted with the device at position 6, and the last one stored is
  // the one kept.
  EXPECT_EQ(StoreCombinationDialog(*m, fs.ui, 0, 12, "neu"), CombinationDialogResult::Stored);
  EXPECT_EQ(StoreCombinationDialog(*m, fs.ui, 0, 16, "neu"), CombinationDialogResult::Stored);
  EXPECT_EQ(m->inputs.combinationLayout[0], 16);
  fs.ui.verifyAllShown();
}
