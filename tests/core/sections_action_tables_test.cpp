/*
 * Writes and reads the project file's link sections. They are the sections that ProjectSections
 * marks as owned by the action tables, each made of a heading line and one data line. The helpers
 * do what the file frame does: the writer emits each heading and then calls the section writer,
 * and the reader consumes a heading and then calls the section reader, in the same section order.
 * The tests check the section count and the reserved lines, the round trip of every table, what a
 * broken data line does in stopping and skipping mode, and that each heading maps to the table it
 * names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"
#include "support/random_model.h"
#include "support/new_project_model.h"

using namespace zav;

namespace {

std::vector<const SectionInfo*> linkSections() {
  std::vector<const SectionInfo*> out;
  // The ProjectSections order is kept. The tests rely on the numbers running from 46 to 104
  // without gaps, so a data line sits at 2 * (number - 46) + 1.
  for (const SectionInfo& s : ProjectSections())
    if (s.owner == SectionOwner::ActionTables) out.push_back(&s);
  return out;
}

// The link sections as the frame writes them: heading, then the data line.
std::string writeLinkSections(const Model& m) {
  TextBuffer text;
  SetupWriter w(text);
  for (const SectionInfo* s : linkSections()) {
    w.line(s->heading);
    WriteActionTablesSection(s->number, m, w);
  }
  return text.str();
}

// The link sections as the frame reads them: heading, then the section's reader.
int readLinkSections(std::string text, Model& m, ReadMode mode = ReadMode::Stopping) {
  LineReader lines(std::move(text));
  // Stopping mode throws ProjectReadError on a bad section. Skipping mode goes on and counts it.
  SetupReader r(lines, mode, 11104);
  for (const SectionInfo* s : linkSections()) {
    r.heading();
    ReadActionTablesSection(s->number, m, r);
  }
  // The number of sections that were skipped. It is 0 in stopping mode unless an error is thrown.
  return r.skipped();
}

std::vector<std::string> splitLines(const std::string& text) {
  // LineReader splits the lines, so they are cut the same way the reader cuts them.
  LineReader r(text);
  std::vector<std::string> out;
  std::string_view l;
  while (r.next(l)) out.emplace_back(l);
  return out;
}

}  // namespace

TEST(LinkSections, NewProjectWritesEmptyLinesAndReservedLines) {
  auto m = test::NewProjectModel();
  const auto sections = linkSections();
  ASSERT_EQ(sections.size(), 59u);
  EXPECT_EQ(sections.front()->number, 46);
  EXPECT_EQ(sections.back()->number, 104);
  const auto l = splitLines(writeLinkSections(*m));
  // Two lines per section: the heading and the data line.
  ASSERT_EQ(l.size(), 2 * sections.size());
  int reserved = 0;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(l[2 * i], sections[i]->heading);
    // The seven push-button dimmer sections are written as "Reserviert". All other sections are
    // empty in a new project.
    const bool isReserved = sections[i]->heading.find("Dimmer-Matrix (DEZ)") != std::string::npos;
    EXPECT_EQ(l[2 * i + 1], isReserved ? "Reserviert" : "") << sections[i]->heading;
    reserved += isReserved;
  }
  EXPECT_EQ(reserved, 7);
}

TEST(LinkSections, EveryTableRoundTripsThroughWriteAndRead) {
  auto m = test::NewProjectModel();
  test::RandomFill fill(20240611, 0, 0);
  // Random values go into the tables. A fixed seed keeps any failure repeatable.
  test::FillActionTables(*m, fill, 200);

  auto back = test::NewProjectModel();
  readLinkSections(writeLinkSections(*m), *back);
  for (EventSource s : kEventSources)
    for (LinkTarget target : kLinkTargets) {
      const LinkTable& a = m->actions.of(s).table(target);
      const LinkTable& b = back->actions.of(s).table(target);
      // Every table of every source must read back cell for cell. The message names the source and
      // target numbers.
      EXPECT_TRUE(std::equal(a.cells().begin(), a.cells().end(), b.cells().begin(), b.cells().end()))
          << static_cast<int>(s) << "/" << static_cast<int>(target);
    }
}

TEST(LinkSections, BrokenLineIsAReadErrorOfItsSection) {
  auto lines = splitLines(writeLinkSections(*test::NewProjectModel()));
  // Section 50 (keys on timers) gets a source group without its CR, after one good group.
  const std::size_t keysOnTimers = 2 * (50 - 46) + 1;
  lines[keysOnTimers] = "3>1#5-\r4>2#6-";
  // The reserved section 49 holds something that would not decode: it is dropped.
  lines[2 * (49 - 46) + 1] = "1>x#";
  // Section 51 comes after the broken section and shows whether reading went on.
  lines[2 * (51 - 46) + 1] = "2>3#1-\r";  // keys on function modules, after the broken section
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";

  auto stopped = test::NewProjectModel();
  try {
    readLinkSections(text, *stopped);
    FAIL() << "no read error";
  } catch (const ProjectReadError& e) {
    // The error text is the broken section's heading.
    EXPECT_STREQ(e.what(), "----- Tasten ---> Timer-Matrix -----");
  }
  // Both groups are stored before the error is raised. Section 51 is never read.
  EXPECT_EQ(stopped->actions.keys.timer.get(3, 1), 5);
  EXPECT_EQ(stopped->actions.keys.timer.get(4, 2), 6);
  EXPECT_EQ(stopped->actions.keys.functionModule.get(2, 3), 0);

  auto skipped = test::NewProjectModel();
  // In skipping mode the broken section counts as the one skipped section. The bad reserved
  // section is not counted.
  EXPECT_EQ(readLinkSections(text, *skipped, ReadMode::Skipping), 1);
  EXPECT_EQ(skipped->actions.keys.functionModule.get(2, 3), 1);  // reading went on
}

TEST(LinkSections, EachSectionHoldsTheTableItsHeadingNames) {
  // Headings start with "----- " and then one of these words. "Logic " and "Template " name the
  // logic and function module sources.
  const std::pair<const char*, EventSource> sources[] = {
      {"Tasten ", EventSource::Keys},    {"Timer ", EventSource::Timers},  {"Schaltuhren ", EventSource::Clocks},
      {"WebCam ", EventSource::Cameras}, {"Wetter ", EventSource::Weather}, {"Logic ", EventSource::Logic},
      {"Template ", EventSource::FunctionModules}};
  // A heading that matches no target, such as the push-button dimmer matrix, is reserved.
  const std::pair<const char*, LinkTarget> targets[] = {
      {"> Switch-Matrix (REG)", LinkTarget::RegSwitch}, {"> Switch-Matrix (DEZ)", LinkTarget::DezSwitch},
      {"> Dimmer-Matrix (REG)", LinkTarget::Dimmer},    {"> Timer-Matrix", LinkTarget::Timer},
      {"> Template-Matrix", LinkTarget::FunctionModule}, {"> UPnP-Matrix", LinkTarget::Audio},
      {"> UPnP-Volume", LinkTarget::AudioVolume},       {"> MSA-Matrix", LinkTarget::ClockSelection}};
  auto m = test::NewProjectModel();
  const auto sections = linkSections();
  // Section i gets event i of its table set, so each data line tells which table it came from.
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const std::string& h = sections[i]->heading;
    std::optional<EventSource> source;
    std::optional<LinkTarget> target;
    for (auto [word, s] : sources)
      if (h.rfind(std::string("----- ") + word, 0) == 0) source = s;
    for (auto [word, t] : targets)
      if (h.find(word) != std::string::npos) target = t;
    ASSERT_TRUE(source) << h;
    if (!target) {
      expected.push_back("Reserviert");
      continue;
    }
    // Each table gets event i, target 0 and value 1, so its line starts with "i>0#1-". set returns
    // false if the cell is out of range.
    ASSERT_TRUE(m->actions.of(*source).table(*target).set(static_cast<int>(i), 0, 0, 1)) << h;
    expected.push_back(std::to_string(i) + ">0#1-");
  }
  const auto l = splitLines(writeLinkSections(*m));
  for (std::size_t i = 0; i < sections.size(); ++i)
    EXPECT_EQ(l[2 * i + 1].substr(0, expected[i].size()), expected[i]) << sections[i]->heading;
}
