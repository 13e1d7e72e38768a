/*
 * Builds the text of an older-version project file as a run of named blocks of CRLF-ended lines.
 * text() resets the shared line counter and block map, writes the header and notes, then picks a
 * layout by the version string. Each layout calls Writer::block in file order. Every block records
 * the line where it starts and uses a test's line for an index where one is set, otherwise its
 * default. From version 6 on, the linked sets decide both the flag values and which per-event link
 * blocks appear, in ascending order of each set.
 */
#include "support/older_version_file.h"

#include <functional>
#include <string>

#include "model/inputs.h"
#include "projectfile/project_writer.h"

namespace zav::test {

namespace {

using Default = std::function<std::string(int)>;

// Appends blocks to one text and keeps the file's mutable firstLine and lineCount in step with it,
// through a reference to the file.
class Writer {
 public:
  explicit Writer(const OlderVersionFile& f) : f_(f) {}

  void block(const std::string& name, int count, const Default& fallback) {
    f_.firstLine[name] = f_.lineCount + 1;
    // Lines a test sets at an index at or beyond count are never written.
    const auto set = f_.lines.find(name);
    for (int i = 0; i < count; ++i) {
      std::string line = fallback(i);
      if (set != f_.lines.end()) {
        const auto at = set->second.find(i);
        if (at != set->second.end()) line = at->second;
      }
      text_ += line;
      text_ += "\r\n";
      ++f_.lineCount;
    }
  }
  void block(const std::string& name, int count, const std::string& fallback) {
    // The lambda holds fallback by reference, which works because block calls it before returning.
    block(name, count, [&](int) { return fallback; });
  }
  std::string take() { return std::move(text_); }

 private:
  const OlderVersionFile& f_;
  std::string text_;
};

Default flags(const std::set<int>& linked) {
  // The lambda refers to the set, so it is valid only while that set lives; here it is a member of
  // the file, which outlives each block call.
  return [&linked](int i) { return linked.count(i) ? std::string("1") : std::string("0"); };
}

// The rows of versions 6 to 9.20 from the input descriptions to the blind timing.
void linkLayout(const OlderVersionFile& f, Writer& w, bool clockParameters, bool version6) {
  w.block("input texts", 256, "");
  w.block("key texts", 1024, "");
  if (clockParameters) {
    w.block("clock modes", 1024, "0");
    w.block("clock times texts", 1280, "");
    w.block("every year", 6, "0");
  }
  w.block("key flags", 1024, flags(f.linkedKeys));
  w.block("clock flags", 256, flags(f.linkedClockEntries));
  w.block("step flags", 64, flags(f.linkedOldSteps));
  w.block("switch names", 512, "");
  w.block("dimmer names", 128, "");
  w.block("clock entry texts", 256, "");
  w.block("clock times", 256, "");
  w.block("dates", 6, "");
  // One link block per linked key event, in ascending event order; all switch blocks come before
  // all dimmer blocks, then the timer blocks.
  for (int e : f.linkedKeys) w.block("key switch " + std::to_string(e), 512, "0");
  for (int e : f.linkedKeys) w.block("key dimmer " + std::to_string(e), 512, "0");
  for (int e : f.linkedKeys) w.block("key timer " + std::to_string(e), 16, "0");
  for (int k : f.linkedClockEntries) w.block("clock timer " + std::to_string(k), 16, "0");
  w.block("timer names", 16, "");
  w.block("durations", 48, "");
  for (int i : f.linkedOldSteps) w.block("step switch " + std::to_string(i), 512, "0");
  for (int i : f.linkedOldSteps) w.block("step dimmer " + std::to_string(i), 512, "0");
  w.block("restart", 512, "0");
  // Version 6 names these positions; later versions write the same count of "0" lines under
  // another name.
  w.block(version6 ? "switch values" : "not used 1", 512, "0");
  w.block("led", 1024, "");
  w.block(version6 ? "staircase" : "not used 2", 24, "0");
  w.block("dimmer modes", 128, "0");
  w.block("thermo", 256, "0");
  for (int k : f.linkedClockEntries) w.block("clock switch " + std::to_string(k), 512, "0");
  for (int k : f.linkedClockEntries) w.block("clock dimmer " + std::to_string(k), 512, "0");
  w.block("sequence clock", 6, "0");
  w.block("sequence week", 6, "0");
  w.block("sequence day", 6, "0");
  w.block("dimmer restart", 128, "0");
  w.block("button types", 256, "0");
  w.block("flags", 3, "0");
  w.block("blind", 5, "");
}

void layout8to9(const OlderVersionFile& f, Writer& w) {
  const std::string& v = f.version;
  w.block("id", 1, "ID");
  w.block("catch up", 3, "1");
  w.block("weather", 8 * 29, [](int i) { return i % 29 < 16 && i % 29 != 8 ? std::string() : std::string("0"); });
  w.block("areas", 256,
          [&f](int c) { return f.usedCombinations.count(c) ? "Bereich " + std::to_string(c) : std::string(); });
  // Each used combination gets 307 lines: three header lines, then 48 lines from 3 to 50 repeating
  // "80", "", "", then 256 lines from 51 alternating "" and "640".
  for (int c : f.usedCombinations)
    w.block("combination " + std::to_string(c), 307, [](int i) -> std::string {
      if (i == 0) return "1";
      if (i == 1) return "Raum";
      if (i == 2) return "0";
      if (i < 51) return (i - 3) % 3 == 0 ? "80" : "";
      return (i - 51) % 2 == 0 ? "" : "640";
    });
  w.block("not used 0", 1601, "0");
  linkLayout(f, w, true, false);
  // 8.00 writes no radio blocks, 9.00 writes radio but no app blocks, and the other versions that
  // reach here write both.
  if (v != "800") {
    for (int c : f.usedCombinations)
      w.block("radio " + std::to_string(c), 128, [](int i) { return i % 8 < 3 ? std::string() : std::string(i % 8 == 3 ? "255" : "0"); });
    w.block("receivers", 48, [](int i) { return i % 3 == 2 ? std::string() : std::string("0"); });
  }
  if (v != "800" && v != "900") {
    w.block("app", 10, "");
    // A single line holding the default key property fields of every input event, each field ended
    // by a CR, so the records stay on one file line.
    w.block("app properties", 1, [](int) {
      std::string line;
      for (int e = 0; e < kInputEvents; ++e)
        for (const std::string& field : DefaultAppKeyProperties()) line += field + "\r";
      return line;
    });
  }
  w.block("general", 100, "X");
  if (v == "911" || v == "920")
    for (int c : f.usedCombinations) w.block("inversion " + std::to_string(c), 128, "0");
  if (v == "920") {
    for (int c : f.usedCombinations)
      w.block("brightness " + std::to_string(c), 544, [](int i) {
        if (i >= 512) return std::string("250");
        return std::string(i % 4 == 0 ? "15" : "0");
      });
    w.block("clock selection", 4, [](int i) { return std::string(i == 0 ? "0" : "-1"); });
  }
}

// Version 5.00 has no per-event link blocks: the key and clock switch and dimmer blocks are fixed
// at 256 × 128 lines each, whatever the linked sets hold.
void layout5(Writer& w) {
  w.block("input texts", 64, "");
  w.block("key texts", 256, "");
  w.block("switch names", 128, "");
  w.block("dimmer names", 32, "");
  w.block("clock entry texts", 256, "");
  w.block("clock times", 256, "");
  w.block("dates", 6, "");
  w.block("key switch", 256 * 128, "0");
  w.block("key dimmer", 256 * 128, "0");
  w.block("restart", 128, "0");
  w.block("switch values", 128, "0");
  w.block("led", 256, "");
  w.block("staircase", 24, [](int i) { return std::string(i % 3 == 0 ? "1" : "0"); });
  w.block("dimmer modes", 32, "0");
  w.block("thermo", 64, "0");
  w.block("clock switch", 256 * 128, "0");
  w.block("clock dimmer", 256 * 128, "0");
  w.block("sequence clock", 6, "0");
  w.block("sequence week", 6, "0");
  w.block("sequence day", 6, "0");
  w.block("dimmer restart", 32, "0");
  w.block("button types", 64, "0");
  w.block("flags", 3, "0");
  w.block("blind", 5, "");
}

}  // namespace

std::string OlderVersionFile::text() const {
  // Reset first, so firstLine and lineCount describe only the text of this call.
  firstLine.clear();
  lineCount = 0;
  Writer w(*this);
  w.block("header", 6, [this](int i) -> std::string {
    switch (i) {
      case 0: return kFileBanner;
      case 1: return version;
      case 2: return marker;
      default: return "";
    }
  });
  w.block("notes", 1, notes);
  // Any other version string, including one not listed in the header, gets the 8.00 to 9.20
  // layout.
  if (version == "500") layout5(w);
  else if (version == "600") linkLayout(*this, w, false, true);
  else if (version == "710" || version == "700") linkLayout(*this, w, true, false);
  else layout8to9(*this, w);
  return w.take();
}

}  // namespace zav::test
