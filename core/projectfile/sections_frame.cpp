// The sections of the project file that hold the project globals: the notes, the general values, the
// reserved extension lines and the end mark.
#include "model/model.h"
#include "projectfile/notes_line.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"

namespace zav {

namespace {

constexpr int kNotes = 1;
constexpr int kGeneral = 2;
constexpr int kExtensions = 105;
constexpr int kExtensionLines = 100;

// A flag of the older clock set-up: 1 only for the exact line "1".
void readFlag(SetupReader& r, std::int16_t& target) {
  std::string_view s;
  if (r.line(s)) target = (s == "1") ? 1 : 0;
}

// A value whose empty line stands for its default.
template <typename T>
void readOrDefault(SetupReader& r, T& target, T defaultValue) {
  std::string_view s;
  if (!r.line(s)) return;
  if (s.empty()) {
    target = defaultValue;
    return;
  }
  if constexpr (sizeof(T) == 2) {
    r.toInt16(s, target);
  } else {
    r.toInt32(s, target);
  }
}

}  // namespace

void WriteFrameSection(int number, const Model& m, SetupWriter& w) {
  const ProjectGlobals& p = m.project;
  switch (number) {
    case kNotes:
      w.line(EncodeNotesLine(p.notes));
      break;
    case kGeneral:
      w.textLine(p.id);
      w.numberLine(p.legacyCatchUpSwitch);
      w.numberLine(p.legacyCatchUpDimmer);
      w.numberLine(p.legacyCatchUpTimer);
      w.numberLine(p.legacyManualSelectionFlag);
      w.numberLine(p.legacyMidnightFlag);
      w.numberLine(p.legacyRestartFlag);
      w.numberLine(p.blindRunTime);
      w.numberLine(p.blindTiltUpTime);
      w.numberLine(p.blindTiltDownTime);
      w.numberLine(p.blindTiltPause);
      w.numberLine(p.blindMaxTilts);
      break;
    case kExtensions:
      for (int i = 0; i < kExtensionLines; ++i) w.numberLine(i);
      break;
    default:  // the end mark has no data lines
      break;
  }
}

void ReadFrameSection(int number, Model& m, SetupReader& r) {
  ProjectGlobals& p = m.project;
  switch (number) {
    case kNotes: {
      std::string_view s;
      if (r.line(s)) p.notes = DecodeNotesLine(s);
      break;
    }
    case kGeneral:
      r.text(p.id);
      r.int16(p.legacyCatchUpSwitch);
      r.int16(p.legacyCatchUpDimmer);
      r.int16(p.legacyCatchUpTimer);
      readFlag(r, p.legacyManualSelectionFlag);
      readFlag(r, p.legacyMidnightFlag);
      readFlag(r, p.legacyRestartFlag);
      readOrDefault<std::int32_t>(r, p.blindRunTime, 120);
      readOrDefault<std::int16_t>(r, p.blindTiltUpTime, 110);
      readOrDefault<std::int16_t>(r, p.blindTiltDownTime, 110);
      readOrDefault<std::int16_t>(r, p.blindTiltPause, 300);
      readOrDefault<std::int16_t>(r, p.blindMaxTilts, 6);
      break;
    case kExtensions:
      r.skipLines(kExtensionLines);
      break;
    default:  // the end mark is not read
      break;
  }
}

}  // namespace zav
