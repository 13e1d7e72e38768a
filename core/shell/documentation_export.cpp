/*
 * Builds the project documentation as one string by appending CR LF-ended lines, section by
 * section: banner, timers, switch outputs, dimmer outputs, the clock and sequencer part, the notes
 * and an end marker. Small helpers turn stored state codes into words; unknown switch or
 * dimmer-mode codes give an empty column. The print-to-file command builds the text first, then
 * asks for a file name, appends one more line end and writes the file atomically.
 */
#include "shell/documentation_export.h"

#include "model/model.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "platform/ui_services.h"
#include "platform/services.h"
#include "projectfile/file_support.h"
#include "shell/main_window_texts.h"

namespace zav {

namespace {

constexpr const char* kEol = "\r\n";

// Called without text, it writes an empty line.
void docLine(std::string& out, std::string_view text = {}) { out.append(text).append(kEol); }

const char* switchRestartWord(std::int16_t v) {
  switch (v) {
    case 0: return "aus";
    case 1: return "EIN";
    case 2: return "Zustand wie vorher";
    default: return "";
  }
}

const char* dimmerModeWord(std::int16_t v) {
  switch (v) {
    case 0: return "anschnitt";
    case 1: return "ABSCHNITT";
    default: return "";
  }
}

// The codes differ from the switch outputs: here 1 means "as before", and any value above 1 is a
// level, e.g. 75 gives "75 %".
std::string dimmerRestartWord(std::int16_t v) {
  if (v == 0) return "aus";
  if (v == 1) return "Zustand wie vorher";
  return std::to_string(v) + " %";
}

// The switching clocks and the sequencer lines, built as a part of their own.
std::string clockPart(const FunctionsData& f) {
  std::string out;
  docLine(out, ansi("SCHALTUHR AUF RELAISAUSGÄNGE WIRKEND"));
  docLine(out, "Schaltuhr-Nr.\tWochentag-Nr. (Mo=0)\tSchalt-Nr.\tBezeichnung\tSchaltzeit\tAusgangs-Nr.\t"
            "Ausgangsbezeichnung\tFunktion");
  // 2 clocks × 8 days × 16 entries give 256 rows at index 128p + 16d + r; p=1, d=2, r=3 reads
  // entry 163. The day is shown from 0, the clock and entry from 1.
  for (int p = 0; p < 2; ++p)
    for (int d = 0; d < 8; ++d)
      for (int r = 0; r < 16; ++r) {
        const auto e = static_cast<std::size_t>(128 * p + 16 * d + r);
        docLine(out, std::to_string(p + 1) + '\t' + std::to_string(d) + '\t' + std::to_string(r + 1) + '\t' +
                      f.clockEntryText[e] + '\t' + f.clockEntryTimeText[e]);
      }
  docLine(out);
  docLine(out);
  docLine(out, "SCHALTUHR-SEQUENZER");
  docLine(out, ansi("Seq.-Nr.\tAb Datum\tSchaltuhr-Nr.\tMo-So\tTäglich"));
  // Sequencer lines are numbered from 0.
  for (std::size_t n = 0; n < static_cast<std::size_t>(kLegacySequenceLines); ++n)
    docLine(out, std::to_string(n) + '\t' + f.sequencerDateText[n] + '\t' + std::to_string(f.legacySequenceClock[n]) +
                  '\t' + std::to_string(f.legacySequenceWeekClock[n]) + '\t' +
                  std::to_string(f.legacySequenceDayClock[n]));
  // Four empty lines close the part, and the notes heading follows directly.
  docLine(out);
  docLine(out);
  docLine(out);
  docLine(out);
  return out;
}

}  // namespace

std::string BuildDocumentationText(const Model& m) {
  const auto& a = m.actuators;
  std::string out;
  // Reserves room up front so that the many appends rarely reallocate.
  out.reserve(64 * 1024);
  docLine(out);
  docLine(out);
  docLine(out, "DOKUMENTATION PROJEKT " + m.project.path);
  // The underline is the path length plus 23 characters, e.g. 33 '=' for a 10-character path.
  docLine(out, std::string(m.project.path.size() + 23, '='));
  docLine(out, kProgramBanner);
  docLine(out);
  docLine(out);
  docLine(out, "TIMER");
  for (std::size_t n = 0; n < static_cast<std::size_t>(kTimers); ++n)
    docLine(out, "Timer " + std::to_string(n) + ":" + m.functions.timerName[n]);
  docLine(out);
  docLine(out);
  docLine(out, "RELAISAUSGAENGE KELVARO Switch/Motor");
  docLine(out, "Ausgangs-Nr.\tAusgangsbezeichnung\tBei Neustart");
  for (std::size_t s = 0; s < ActuatorsData::kSwitchOutputs; ++s)
    docLine(out, "Ausgang O" + std::to_string(s / 8) + "-" + std::to_string(s % 8) + '\t' + a.switchOutputText[s] +
                  '\t' + switchRestartWord(a.switchRestartState[s]));
  docLine(out);
  docLine(out);
  docLine(out, "DIMMERAUSGAENGE KELVARO Dim");
  docLine(out, ansi("Ausgangs-Nr.\tAusgangsbezeichnung\tAn- / Abschnitt\tIntensität bei Neustart"));
  for (std::size_t d = 0; d < ActuatorsData::kDimmerChannels; ++d)
    docLine(out, "Ausgang D" + std::to_string(d / 4) + "-" + std::to_string(d % 4) + '\t' + a.dimmerOutputText[d] +
                  '\t' + dimmerModeWord(a.dimmerOperatingMode[d]) + '\t' + dimmerRestartWord(a.dimmerRestartState[d]));
  docLine(out);
  docLine(out);
  out += clockPart(m.functions);
  docLine(out, "NOTIZEN");
  // The notes go out as one docLine, so any line breaks inside them stay as stored.
  docLine(out, m.project.notes);
  docLine(out);
  docLine(out, "ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ENDE *** ");
  return out;
}

namespace {

// The dialog's default extension: a name without one gets ".txt".
std::string withDefaultExtension(std::string name) {
  // Only the part after the last slash or backslash is checked, so "C:\a.b\plan" still gets ".txt"
  // while "plan.v2" keeps its name.
  const auto slash = name.find_last_of("/\\");
  const std::string_view base = slash == std::string::npos ? std::string_view(name)
                                                           : std::string_view(name).substr(slash + 1);
  if (base.find('.') == std::string_view::npos) name += ".txt";
  return name;
}

}  // namespace

FileWindowAfter PrintToFileCommand(FileCommandEnv& env, std::string& documentationPath) {
  UiServices& ui = env.s.ui;
  // The busy state covers only the text building, not the dialog.
  ui.setBusy(true);
  const std::string text = BuildDocumentationText(env.m);
  ui.setBusy(false);
  // The project path is proposed as the file name; on cancel it stays in `documentationPath`.
  documentationPath = env.m.project.path;
  const auto chosen = env.dialogs.saveAs(env.standardDir, "Setup (*.txt)|*.txt", documentationPath);
  if (!chosen) return FileWindowAfter::Close;
  documentationPath = withDefaultExtension(*chosen);
  std::string fileText;
  fileText.reserve(text.size() + 2);
  // The file gets one more CR LF than BuildDocumentationText returns.
  fileText.append(text).append(kEol);
  if (auto err = writeFileAtomic(SystemFileName(documentationPath), fileText)) {
    StandardErrorBox(ui, *err,
                     err->description + ansi(". Die Datei mit diesem Namen ist möglicherweise schreibgeschützt. "
                                             "Speichern Sie anschliessend die Datei mit 'Speichern unter' unter "
                                             "einem anderen Namen oder in einen anderen Ordner."));
    // The window stays open so that another name or folder can be chosen.
    return FileWindowAfter::StayOpen;
  }
  ui.beep();
  ui.message(ansi("Die TXT-Datei kann nun in Excel oder Word geöffnet werden. Die Daten sind getrennt durch "
                  "Tabulatoren: dies müssen Sie beim Öffnen eventuell angeben."),
             MsgButtons::Ok, MsgIcon::Information, "Information");
  return FileWindowAfter::Close;
}

}  // namespace zav
