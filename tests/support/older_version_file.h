#pragma once
// Writes project files of program versions 5 to 9.20 line by line in their positional layouts, for the tests
// of the importers. Every block of a layout has a name; its lines get a neutral default (empty texts, "0" for
// numbers, "1" for the flags of the events, entries and steps named as linked) unless a test sets a line.
// Link rows are written for exactly the linked events, entries and steps, and the details of a combination
// for exactly the used ones, as the layouts lay them out.
#include <map>
#include <set>
#include <string>

namespace zav::test {

struct OlderVersionFile {
  std::string version = "920";  // header line 2: "800", "900", "910", "911", "920", "710", "700", "600", "500"
  std::string marker = "ABC";   // header line 3 ("ETB" keeps the key dimmer cells as they are)
  std::string notes;            // line 7 as written
  std::set<int> usedCombinations;  // 8.00 to 9.20: area "Bereich <c>"
  std::set<int> linkedKeys, linkedClockEntries, linkedOldSteps;  // versions 6 to 9.20

  // Lines set by a test: block name -> index within the block -> line.
  std::map<std::string, std::map<int, std::string>> lines;
  void set(const std::string& block, int index, const std::string& line) { lines[block][index] = line; }

  // Block names per event ("key switch 5", "clock dimmer 3", "step switch 7", "combination 2",
  // "radio 2" ...), each with the first file line (from 1) where it was written by the last text().
  mutable std::map<std::string, int> firstLine;
  mutable int lineCount = 0;

  std::string text() const;
};

}  // namespace zav::test
