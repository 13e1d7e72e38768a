// Writes the seed corpora of the project-file fuzz targets and of the link lines target and their dictionaries
// into the folder given (fuzz/ of the source tree): make_fuzz_seeds <fuzz folder>. One corpus per file
// generation: every generation's new project, a filled project, the filled project with its long lines cut short
// (the readers that pass failing values over then reach every section, or many blocks, with a small file) and
// files that end inside a block. The link lines are the codec's own, of every table shape.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "fuzz_entries.h"
#include "model/functions.h"
#include "model/model.h"
#include "model/new_project.h"
#include "projectfile/link_matrix_codec.h"
#include "projectfile/project_writer.h"
#include "projectfile/sections.h"
#include "support/link_line_text.h"
#include "support/older_version_file.h"
#include "support/previous_generation_file.h"
#include "support/random_model.h"

using namespace zav;
namespace fs = std::filesystem;

namespace {

// The previous generation is fuzzed with inputs of up to 32 KiB (fuzz/run.sh); its short seeds end before.
constexpr std::size_t kPreviousSeedBytes = 32700;

class Corpus {
 public:
  explicit Corpus(fs::path dir) : dir_(std::move(dir)) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void add(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

 private:
  fs::path dir_;
};

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The text with header lines 2 and 4 replaced.
std::string withVersion(const std::string& text, const std::string& line2, const std::string& line4) {
  std::vector<std::string> lines = splitLines(text);
  lines[1] = line2;
  lines[3] = line4;
  return joinLines(lines);
}

// Every value list line cut after its first `values` values (a link line after as many source groups).
std::string linesCutShort(const std::string& text, int values) {
  std::vector<std::string> lines = splitLines(text);
  for (std::string& l : lines) {
    std::size_t at = 0;
    for (int n = 0; n < values && at != std::string::npos; ++n) {
      at = l.find('\r', at);
      if (at != std::string::npos) ++at;
    }
    if (at != std::string::npos && at < l.size()) l.resize(at);
  }
  return joinLines(lines);
}

// Whether a line is a link matrix line: it starts with a source's number and its ">".
bool isLinkLine(const std::string& line) {
  const std::size_t digits = line.find_first_not_of("0123456789");
  return digits != 0 && digits != std::string::npos && line[digits] == '>';
}

// A current file as small as it can be and still reach every section in the readers that pass failing values
// over: every heading line empty (no reader looks at its text), every value list cut after `values` values (a
// link line after as many source groups) and every other long line (the thermostat matrices) cut to a few
// characters.
std::string compactCurrent(const std::string& text, int values) {
  std::vector<std::string> lines = splitLines(linesCutShort(text, values));
  for (std::string& l : lines) {
    for (const SectionInfo& s : ProjectSections())
      if (l == s.heading) l.clear();
    if (l.size() > 256 && !isLinkLine(l)) l = l.substr(0, 32) + (l.back() == '\r' ? "\r" : "");
  }
  return joinLines(lines);
}

// The text up to the middle of line `line` (counted from 1).
std::string cutInLine(const std::string& text, int line) {
  std::size_t at = 0;
  for (int n = 1; n < line; ++n) at = text.find("\r\n", at) + 2;
  const std::size_t end = text.find("\r\n", at);
  return text.substr(0, at + (end - at) / 2);
}

// The text up to the middle of the line that holds byte `at`.
std::string cutAt(const std::string& text, std::size_t at) {
  if (at >= text.size()) return text;
  return cutInLine(text, static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1);
}

// The line number of a heading of the current format (counted from 1).
int headingLine(const std::string& text, int section) {
  const std::vector<std::string> lines = splitLines(text);
  const std::string& heading = ProjectSections()[static_cast<std::size_t>(section - 1)].heading;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == heading) return static_cast<int>(i) + 1;
  return 1;
}

std::string projectText(const Model& m) {
  TextBuffer text;
  BuildSetupText(m, text);
  return text + "\r\n";
}

std::unique_ptr<Model> newProject() {
  auto m = makeModel();
  NewProject(*m);
  m->project.id = "0123456789ABCDEF";
  return m;
}

// An installation of middling size: a few combinations with devices, named keys and outputs, links in every
// table, and random values in the actuator and function tables.
std::unique_ptr<Model> filledProject() {
  auto m = newProject();
  test::RandomFill r(7, 0, 8);
  test::FillProjectGlobals(*m, r);
  test::FillActionTables(*m, r, 3);
  test::FillActuators(*m, r);
  test::FillFunctions(*m, r);
  InputsData& in = m->inputs;
  const char* areas[] = {"EG", "EG", "OG", "OG", "Garten"};
  const char* rooms[] = {"Flur", "K\xFC" "che", "Bad", "Zimmer 1", "Terrasse"};
  const std::int16_t types[] = {1, 2, 12, 36, 70, 90};
  for (int c = 0; c < 5; ++c) {
    const auto ci = static_cast<std::size_t>(c);
    in.combinationUsed[ci] = 1;
    in.combinationArea[ci] = areas[c];
    in.combinationRoom[ci] = rooms[c];
    in.combinationName[ci] = "Kombination " + std::to_string(c);
    for (int p = 0; p < 3; ++p) {
      const auto s = static_cast<std::size_t>(c * 16 + p);
      in.slotDeviceType[s] = types[(c + p) % 6];
      in.slotAddress[s] = std::to_string(c * 8 + p * 2);
      in.slotAddressCount[s] = "2";
      for (int k = 0; k < 8; ++k) in.keyText[static_cast<std::size_t>(c * 128 + p * 8 + k)] = "Taste " + std::to_string(k);
    }
  }
  in.slotRadioId[0] = "0A0B0C0D";
  in.installationTitle = "Haus M\xFCller";
  return m;
}

// A value of one to four digits: `digits` of them, or (0) one to four chosen by the generator.
std::int16_t shortValue(std::mt19937& random, int digits) {
  static constexpr int kLowest[] = {0, 10, 100, 1000}, kHighest[] = {9, 99, 999, 9999};
  const auto d = static_cast<std::size_t>(digits > 0 ? digits - 1 : static_cast<int>(random() % 4));
  const auto values = static_cast<unsigned>(kHighest[d] - kLowest[d] + 1);
  return static_cast<std::int16_t>(kLowest[d] + static_cast<int>(random() % values));
}

// Links from event `e` to target groups first..last of `width` targets: short values in every plane, the first
// target's plane 0 above 0 so that the encoders write the group.
void linkGroups(LinkTable& t, int e, int width, int first, int last, std::mt19937& random, int digits) {
  for (int g = first; g <= last; ++g)
    for (int p = 0; p < t.planes(); ++p)
      for (int k = 0; k < width; ++k) {
        const std::int16_t v = shortValue(random, digits);
        t.set(e, g * width + k, p, p == 0 && k == 0 ? std::max<std::int16_t>(v, 1) : v);
      }
}

// The filled project with short values in its link tables (one to four digits, as most real links hold), and
// the first key's links to many targets of every kind of table of the keys, so that those lines run over many
// blocks of 64 bytes before their other source groups.
std::unique_ptr<Model> shortLinksProject(const Model& filled) {
  auto m = std::make_unique<Model>(filled);
  std::mt19937 random(11);
  for (EventSource source : kEventSources)
    for (LinkTarget target : kLinkTargets) {
      LinkTable& t = m->actions.of(source).table(target);
      if (!t.present()) continue;
      for (int e = 0; e < t.events(); ++e) {
        if (t.blank(e)) continue;
        for (int p = 0; p < t.planes(); ++p)
          for (std::int16_t& v : t.row(e, p))
            if (v > 0) v = std::max<std::int16_t>(shortValue(random, 0), 1);
      }
    }
  ActionTableSet& keys = m->actions.of(EventSource::Keys);
  linkGroups(keys.regSwitch, 0, ActionTableSet::kSwitchWidth, 1, 6, random, 0);
  linkGroups(keys.dezSwitch, 0, ActionTableSet::kDezWidth, 1, 16, random, 0);
  linkGroups(keys.dimmer, 0, ActionTableSet::kDimmerWidth, 1, 6, random, 0);
  linkGroups(keys.timer, 0, 1, 1, 40, random, 0);
  return m;
}

// A libFuzzer dictionary entry: printable ASCII as it stands, everything else as \xNN.
std::string dictEntry(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "\"";
}

void writeDictionary(const fs::path& path, const std::string& what, const std::vector<std::string>& words) {
  std::ofstream dict(path, std::ios::binary);
  dict << "# " << what << " (written by make_fuzz_seeds).\n";
  int n = 0;
  for (const std::string& w : words) dict << "w" << ++n << "=" << dictEntry(w) << "\n";
}

// What every reader meets: line ends, value ends, the link line marks, numbers at their limits.
const std::vector<std::string> kCommonWords = {"\r\n", "\r", ">", "#", "-", "0", "1", "-1", "255", "256", "1023",
                                               "1024", "32767", "-32768", "32768", "2147483647", "-2147483648",
                                               " 5 ", "2.5", "X", "ETB"};

std::vector<std::string> withCommon(std::vector<std::string> words) {
  words.insert(words.end(), kCommonWords.begin(), kCommonWords.end());
  return words;
}

void currentGeneration(const fs::path& dir, const Model& fresh, const Model& filled) {
  const Corpus c(dir / "corpus" / "open_current");
  const std::string newText = projectText(fresh);
  const std::string text = projectText(filled);
  c.add("new_project_11104", newText);
  c.add("filled_11104", text);
  c.add("filled_11101", withVersion(text, "11.101", "11101"));
  c.add("compact_11101", compactCurrent(withVersion(text, "11.101", "11101"), 3));
  c.add("compact_11000", compactCurrent(withVersion(text, "11.000", "11000"), 3));
  c.add("compact_new_project_11101", compactCurrent(withVersion(newText, "11.101", "11101"), 3));
  c.add("compact_short_links_11104", compactCurrent(projectText(*shortLinksProject(filled)), 3));
  c.add("short_lines_11104", linesCutShort(text, 6));
  for (int section : {6, 10, 25, 43})
    c.add("cut_in_section_" + std::to_string(section), cutInLine(text, headingLine(text, section) + 1));
  c.add("too_new_11105", withVersion(newText, "11.105", "11105").substr(0, 400));
  c.add("empty", "");

  std::vector<std::string> words = {kFileBanner, "11.104", "11104", "11103", "11102", "11101", "11000", "11105",
                                    "nicht warten", "nicht wiederholen", "Flag Wetterfunktion ", "00m00s.000",
                                    "@01#", "&", "---", "Zweck..."};
  for (const SectionInfo& s : ProjectSections()) words.push_back(s.heading + "\r\n");
  writeDictionary(dir / "dict" / "open_current.dict", "The headings, header lines and values of current project files",
                  withCommon(words));
}

void previousGeneration(const fs::path& dir, const Model& fresh, const Model& filledCurrent) {
  const Corpus c(dir / "corpus" / "open_previous");
  // That generation kept the weather thresholds as numbers: the weather functions of the filled project keep
  // their defaults rather than random texts.
  Model filled = filledCurrent;
  SetWeatherLogicDefaults(filled, 0, kWeatherFunctions - 1);
  // On both sides of the changes of the wind scale (10202) and of the motor line (10520).
  for (int version : {10532, 10519, 10201, 10000}) {
    test::PreviousGenerationLayout layout;
    layout.version = version;
    const std::string v = std::to_string(version);
    const std::string text = test::WritePreviousGenerationFile(filled, layout);
    if (version == 10532) c.add("new_project_" + v, test::WritePreviousGenerationFile(fresh, layout));
    if (version == 10201) c.add("filled_" + v, text);
    // The fuzzing keeps the first 32 KiB of an input: these reach as far into the blocks as that allows.
    c.add("short_lines_" + v, cutAt(linesCutShort(text, 3), kPreviousSeedBytes));
  }
  test::PreviousGenerationLayout gaps;
  gaps.emptyGeneralLines = {3, 4, 9, 20};
  gaps.emptyColourLine = gaps.emptyThermostatLine = gaps.emptyLowerThresholdLine = true;
  c.add("short_lines_gaps_10532",
        cutAt(linesCutShort(test::WritePreviousGenerationFile(filled, gaps), 3), kPreviousSeedBytes));
  writeDictionary(dir / "dict" / "open_previous.dict", "Header lines and values of previous-generation project files",
                  withCommon({"10.532", "10532", "10520", "10519", "10202", "10201", "10000", "11.104"}));
}

// A file of an older program version with something in every kind of block.
test::OlderVersionFile olderFile(const std::string& version) {
  test::OlderVersionFile f;
  f.version = version;
  f.notes = "Notiz\xFD\xFAzweite Zeile";
  f.usedCombinations = {0, 1};
  f.linkedKeys = {8, 9};
  f.linkedClockEntries = {1};
  f.linkedOldSteps = {3};
  f.set("combination 0", 3, "75");
  f.set("combination 0", 4, "2");
  f.set("combination 0", 5, "1");
  f.set("combination 0", 51, "Licht");
  f.set("key switch 9", 0, version == "600" || version == "700" ? "3" : "13");
  f.set("key switch 8", 5, "2");
  f.set("key dimmer 8", 1, "17");
  f.set("key timer 8", 2, "1");
  f.set("key switch", 0, "6");
  f.set("key switch", 130, "12");
  f.set("clock switch 1", 4, "1");
  f.set("durations", 0, "01.02.03");
  f.set("staircase", 0, "20");
  f.set("input texts", 0, "@meMelder Flur");
  f.set("input texts", 7, "@prPr\xE4senz");
  f.set("input texts", 9, "Taster K\xFC" "che");
  f.set("input texts", 12, "@zaZeit");
  f.set("key texts", 36, "Licht");
  f.set("button types", 9, "12");
  f.set("switch names", 3, "Lampe");
  f.set("timer names", 0, "Treppe");
  return f;
}

void olderVersions(const fs::path& dir, const std::string& target, std::initializer_list<const char*> versions,
                   const std::vector<std::string>& words) {
  const Corpus c(dir / "corpus" / target);
  for (const char* version : versions) {
    test::OlderVersionFile empty;
    empty.version = version;
    const std::string text = olderFile(version).text();
    c.add(std::string("new_project_") + version, empty.text());
    c.add(std::string("filled_") + version, text);
    c.add(std::string("cut_") + version, cutInLine(text, static_cast<int>(splitLines(text).size()) / 5));
  }
  writeDictionary(dir / "dict" / (target + ".dict"), "Header lines and values of project files of older versions",
                  withCommon(words));
}

// The link lines target (fuzz_entries.h): for every table shape, long link lines of short numbers (values of one
// digit, of four, of one to four, source groups of many target groups) that run over dozens of blocks of 64 bytes,
// followed by a further line as in a file; the same at the end of the text, with damage in the middle, and with
// the five-digit values of the filled projects; and short lines whose last number ends the text on a block
// boundary. The first byte chooses the shape and the settings of the runs read on their own, which vary from seed
// to seed.
void linkLines(const fs::path& dir) {
  const Corpus c(dir / "corpus" / "link_lines");
  // Under the fuzzer's largest input (fuzz/run.sh), with room for the line after.
  constexpr std::size_t kLineBytes = 3600;
  std::mt19937 random(12);
  int runs = 0;  // the runs' settings, one after the other
  for (int shape = 0; shape < 4; ++shape) {
    const fuzz::LinkLinesShape& sh = fuzz::kLinkLinesShapes[shape];
    const int groups = sh.targets / sh.width;
    // A line of sources with `perSource` target groups each, values of `digits` digits (0: one to four, 5: the
    // filled projects' values up to 32767), up to the last whole source group within kLineBytes.
    auto line = [&](int digits, int perSource) {
      LinkTable t(EventCount(EventSource::Keys), sh.targets, sh.planes);
      for (int e = static_cast<int>(random() % 8); e < t.events(); e += 1 + static_cast<int>(random() % 40))
        for (int n = 0; n < perSource; ++n) {
          const int g = static_cast<int>(random() % static_cast<unsigned>(groups));
          linkGroups(t, e, sh.width, g, g, random, std::min(digits, 4));
          if (digits == 5)
            for (int p = 0; p < t.planes(); ++p)
              for (int k = 0; k < sh.width; ++k)
                t.set(e, g * sh.width + k, p, static_cast<std::int16_t>(1 + random() % 32767));
        }
      TextBuffer text;
      switch (shape) {
        case 0:
        case 1: AppendLinkMatrix3(text, t.events() - 1, groups - 1, t, sh.width); break;
        case 2: AppendLinkMatrix4(text, t.events() - 1, groups - 1, t); break;
        default: AppendLinkMatrix2(text, t.events() - 1, groups - 1, t); break;
      }
      return std::string(text.substr(0, text.rfind('\r', kLineBytes) + 1));
    };
    auto add = [&](const std::string& name, const std::string& text) {
      c.add(std::string(sh.name) + "_" + name, std::string(1, fuzz::LinkLinesHead(shape, runs++ % 16)) + text);
    };
    const std::string after = "\r\n" + line(0, 1).substr(0, 200) + "\r\n";
    const int many = shape == 3 ? 12 : 3;  // target groups of a source
    add("one_digit", line(1, many) + after);
    add("four_digits", line(4, many) + after);
    add("one_to_four_digits", line(0, many) + after);
    add("one_to_four_digits_one_group", line(0, 1) + after);
    add("at_the_end", line(0, many));
    add("five_digits", line(5, many) + after);
    std::string damaged = line(0, many);
    for (const auto& [at, put] : {std::pair<std::size_t, const char*>{700, "12345-"}, {1500, "x"}, {2300, "--"}})
      if (at < damaged.size()) damaged.insert(at, put);
    add("damaged", damaged + after);
  }
  // Lines whose source group runs to the very end of the text, with no CR after it: its target groups end where a
  // block of 64 bytes read from right after its ">" ends (the first block of either way, the wide way's second 59
  // bytes on, the shuffled way's second 64 bytes on), so that a reader that looks for the CR past the end of the
  // run shows.
  for (int shape = 0; shape < 4; ++shape) {
    const fuzz::LinkLinesShape& sh = fuzz::kLinkLinesShapes[shape];
    for (const std::size_t bytes : {64, 123, 128})
      c.add(std::string(sh.name) + "_to_the_end_" + std::to_string(bytes),
            std::string(1, fuzz::LinkLinesHead(shape, 15)) + "1023>" +
                test::TargetGroupsOfLength(sh.width * sh.planes, sh.targets / sh.width, bytes));
  }
  writeDictionary(dir / "dict" / "link_lines.dict", "The marks and numbers of link matrix lines",
                  {"\r\n", "\r", "\r\r\n", ">", "#", "-", "-\r", "0-", "7-", "42-", "512-", "9999-", "10000-",
                   "32767-", "32768-", "1023>", "1024>", "31#", "32#", "63#", "64#", "255#", "256#", "0-0-0-0-"});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds <fuzz folder>\n";
    return 2;
  }
  const fs::path dir = argv[1];
  fs::create_directories(dir / "dict");
  const auto fresh = newProject();
  const auto filled = filledProject();
  currentGeneration(dir, *fresh, *filled);
  previousGeneration(dir, *fresh, *filled);
  olderVersions(dir, "open_older", {"920", "911", "910", "900", "800", "710", "700"},
                {"920", "911", "910", "900", "800", "710", "700", "01.02.03", "Bereich ", "640", "80"});
  olderVersions(dir, "open_legacy", {"600", "500"},
                {"600", "500", "@me", "@pr", "@za", "@dr", "@di", "@wa", "01.02.03", "\xFD", "\xFA"});
  linkLines(dir);
  return 0;
}
