#include "model/action_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/model.h"
#include "model/new_project.h"

using namespace zav;

namespace {
bool allZero(const LinkTable& t) {
  return std::all_of(t.cells().begin(), t.cells().end(), [](std::int16_t v) { return v == 0; });
}
}  // namespace

TEST(ActionTables, ExtentsOfTheSevenSets) {
  auto m = makeModel();
  int present = 0;
  for (EventSource s : kEventSources) {
    const ActionTableSet& set = m->actions.of(s);
    EXPECT_EQ(set.source, s);
    for (LinkTarget t : kLinkTargets) {
      const LinkTable& table = set.table(t);
      EXPECT_EQ(table.present(), HasLinkTable(s, t));
      if (!table.present()) continue;
      ++present;
      EXPECT_EQ(table.events(), EventCount(s));
    }
  }
  EXPECT_EQ(present, 52);
  const ActionTables& a = m->actions;
  EXPECT_EQ(a.keys.regSwitch.targets(), 512);
  EXPECT_EQ(a.keys.regSwitch.planes(), 3);
  EXPECT_EQ(a.functionModules.dezSwitch.targets(), 512);
  EXPECT_EQ(a.timers.dimmer.targets(), 128);
  EXPECT_EQ(a.timers.dimmer.planes(), 4);
  EXPECT_EQ(a.weather.timer.targets(), 64);
  EXPECT_EQ(a.logic.functionModule.targets(), 64);
  EXPECT_EQ(a.cameras.audioVolume.targets(), 32);
  EXPECT_EQ(a.keys.clockSelection.targets(), 4);
  EXPECT_EQ(a.functionModules.events, 448);
  EXPECT_EQ(EventSourceFromKind("template"), EventSource::FunctionModules);
  EXPECT_EQ(EventSourceFromKind("thermo"), std::nullopt);
}

TEST(ActionTables, AccessOutsideATableIsRefused) {
  LinkTable t(4, 8, 3);
  EXPECT_TRUE(t.set(3, 7, 2, 9));
  EXPECT_EQ(t.get(3, 7, 2), 9);
  for (auto [e, k, p] : {std::array{-1, 0, 0}, {4, 0, 0}, {0, -1, 0}, {0, 8, 0}, {0, 0, -1}, {0, 0, 3}}) {
    EXPECT_FALSE(t.set(e, k, p, 1)) << e << "," << k << "," << p;
    EXPECT_EQ(t.get(e, k, p), 0);
  }
  EXPECT_EQ(std::count(t.cells().begin(), t.cells().end(), 1), 0);
  EXPECT_TRUE(t.row(4, 0).empty());
  EXPECT_TRUE(t.row(0, 3).empty());
  EXPECT_EQ(t.row(3, 2).size(), 8u);
  LinkTable absent;  // timers acting on timers and the like
  EXPECT_FALSE(absent.set(0, 0, 0, 1));
  EXPECT_EQ(absent.get(0, 0), 0);
  absent.clearEvents(0, 10);
  EXPECT_FALSE(absent.copyEvent(0, 1));
}

TEST(ActionTables, ClearAndCopyEventColumns) {
  auto m = makeModel();
  ActionTableSet& logic = m->actions.logic;
  for (LinkTable* t : logic.tables())
    for (int e = 0; e < t->events(); ++e) t->set(e, t->targets() - 1, t->planes() - 1, static_cast<std::int16_t>(e + 1));
  ClearActionEvents(*m, EventSource::Logic, 6, 7);  // logic module 3
  for (LinkTable* t : logic.tables()) {
    const int k = t->targets() - 1, p = t->planes() - 1;
    EXPECT_EQ(t->get(5, k, p), 6);
    EXPECT_EQ(t->get(6, k, p), 0);
    EXPECT_EQ(t->get(7, k, p), 0);
    EXPECT_EQ(t->get(8, k, p), 9);
  }
  ClearActionEvents(*m, EventSource::Logic, 60, 1000);  // limited to the source
  EXPECT_EQ(logic.regSwitch.get(59, 511, 2), 60);
  EXPECT_EQ(logic.regSwitch.get(63, 511, 2), 0);

  EXPECT_TRUE(logic.copyEvent(5, 6));
  EXPECT_EQ(logic.dimmer.get(6, 127, 3), 6);
  EXPECT_FALSE(logic.copyEvent(5, 64));
}

// A copy onto a table that holds the same cells is left out (model/change_stamp.h), and a copy back onto a
// table written since copies the events written; every way of writing to either side makes the next copy
// give the same cells again, from a filled table and from an untouched one.
TEST(ActionTables, LinkTableCopiesAgainAfterEitherSideChanged) {
  const struct {
    const char* change;
    void (*apply)(LinkTable&);
  } changes[] = {
      {"set", [](LinkTable& t) { t.set(3, 5, 1, 7); }},
      {"row", [](LinkTable& t) { t.row(2, 0)[4] = 9; }},
      {"clear", [](LinkTable& t) { t.clear(); }},
      {"clearEvents", [](LinkTable& t) { t.clearEvents(1, 2); }},
      {"copyEvent", [](LinkTable& t) { t.copyEvent(0, 3); }},
      {"first and last event", [](LinkTable& t) {
         t.set(0, 0, 0, 5);
         t.row(3, 1)[5] = 6;
       }},
      {"move out", [](LinkTable& t) { LinkTable taken = std::move(t); }},
      {"move in", [](LinkTable& t) { t = LinkTable(4, 6, 2); }},
  };
  LinkTable filled(4, 6, 2);
  for (int e = 0; e < 4; ++e) filled.set(e, e + 1, e % 2, static_cast<std::int16_t>(e + 1));
  for (const LinkTable* base : std::initializer_list<const LinkTable*>{&filled, nullptr}) {
    for (const auto& c : changes) {
      for (bool changeSource : {true, false}) {
        LinkTable source = base != nullptr ? *base : LinkTable(4, 6, 2);
        LinkTable copy = source;
        copy = source;  // nothing to do
        c.apply(changeSource ? source : copy);
        copy = source;
        EXPECT_EQ(copy.events(), source.events());
        EXPECT_TRUE(std::ranges::equal(copy.cells(), source.cells()))
            << c.change << (changeSource ? " source" : " copy") << (base != nullptr ? "" : ", untouched");
        // Written again after the copy, and copied back once more.
        copy.set(1, 2, 1, 8);
        copy = source;
        EXPECT_TRUE(std::ranges::equal(copy.cells(), source.cells())) << c.change << " again";
      }
    }
  }
}

TEST(ActionTables, ClearLinkMatrix3ClearsTheNamedOutputs) {
  for (auto [width, highestGroup] : {std::pair{2, 255}, {8, 63}}) {
    LinkTable t(10, 512, 3);
    for (int e = 0; e < 10; ++e)
      for (int k = 0; k < 512; ++k)
        for (int p = 0; p < 3; ++p) t.set(e, k, p, 1);
    ClearLinkMatrix3(8, highestGroup, t, width);
    EXPECT_EQ(std::count(t.cells().begin(), t.cells().end(), 1), 512 * 3);  // only event 9 stays
    EXPECT_EQ(t.get(9, 511, 2), 1);
  }
  LinkTable t(2, 512, 3);
  t.set(0, 7, 1, 1);
  t.set(0, 8, 1, 1);
  ClearLinkMatrix3(1, 0, t, 8);  // module 0 only
  EXPECT_EQ(t.get(0, 7, 1), 0);
  EXPECT_EQ(t.get(0, 8, 1), 1);
}

TEST(ActionTables, NewProjectClearsEveryTable) {
  auto m = makeModel();
  for (EventSource s : kEventSources)
    for (LinkTable* t : m->actions.of(s).tables())
      if (t->present()) {
        t->set(0, 0, 0, 5);
        t->set(t->events() - 1, t->targets() - 1, t->planes() - 1, 5);
      }
  NewProject(*m);
  // Tables C..H of cameras, logic and function modules are cleared through those records' default routines.
  for (EventSource s : kEventSources)
    for (LinkTarget target : kLinkTargets)
      EXPECT_TRUE(allZero(m->actions.of(s).table(target))) << static_cast<int>(s) << "/" << static_cast<int>(target);
}

TEST(ActionTables, CellsWrittenThroughARowAreCopiedMovedAndCleared) {
  LinkTable t(3, 4, 2);
  EXPECT_TRUE(t.untouched());
  EXPECT_TRUE(LinkTable(t).untouched());
  auto r = t.row(1, 1);  // a span handed out for writing
  r[2] = 7;
  EXPECT_FALSE(t.untouched());
  LinkTable copy(t);
  EXPECT_EQ(copy.get(1, 2, 1), 7);
  LinkTable assigned(1, 1, 1);
  assigned = t;
  EXPECT_EQ(assigned.events(), 3);
  EXPECT_EQ(assigned.get(1, 2, 1), 7);
  LinkTable moved(std::move(copy));
  EXPECT_EQ(moved.get(1, 2, 1), 7);
  EXPECT_FALSE(copy.present());  // NOLINT(bugprone-use-after-move): a moved-from table is absent
  EXPECT_EQ(copy.get(1, 2, 1), 0);
  EXPECT_FALSE(copy.set(1, 2, 1, 1));
  t.clear();
  EXPECT_TRUE(allZero(t));
  r[0] = 3;  // the span stays valid; a later clear still sees the table as written
  t.clearEvents(1, 1);
  EXPECT_TRUE(allZero(t));
}

TEST(ActionTables, EventsNeverWrittenAreBlankAndReadAsZerosWithoutTheirCells) {
  LinkTable t(4, 8, 2);
  t.set(2, 1, 1, 5);
  const LinkTable& c = t;
  for (int e : {-1, 0, 1, 3, 4}) EXPECT_TRUE(c.blank(e)) << e;
  EXPECT_FALSE(c.blank(2));
  EXPECT_EQ(c.row(1, 0).size(), 8u);
  EXPECT_TRUE(std::ranges::all_of(c.row(1, 0), [](std::int16_t v) { return v == 0; }));
  EXPECT_EQ(c.row(2, 1)[1], 5);
  EXPECT_EQ(c.get(2, 1, 1), 5);

  // A copy takes the record along; an event taken from a table where it is blank is blank and 0 again.
  LinkTable copy(t);
  EXPECT_FALSE(copy.blank(2));
  EXPECT_TRUE(copy.blank(1));
  copy = LinkTable(4, 8, 2);
  EXPECT_TRUE(copy.blank(2));
  EXPECT_TRUE(allZero(copy));

  // Cleared events stay open to writing (a span handed out before is still seen); copying a blank event
  // clears the target.
  t.clearEvents(0, 3);
  EXPECT_FALSE(t.blank(2));
  EXPECT_TRUE(allZero(t));
  t.set(2, 0, 0, 4);
  t.copyEvent(1, 2);
  EXPECT_TRUE(allZero(t));
}
