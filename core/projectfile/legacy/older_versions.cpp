/*
 * Imports project files of program versions 5 to 9.20 into the model. Each public importer first
 * asks whether to save a copy of the old file under an older extension, and returns false without
 * reading anything when that is refused or fails. It then reads the notes line and hands a
 * skipping SetupReader to its version's layout reader. importShort bundles those steps for
 * versions 5 to 7.100, which share a one-paragraph question and show no progress bar. The 8.00 to
 * 9.20 importer builds its own question and drives a progress bar. Every importer ends in finish,
 * which runs the shared conversions and stamps the project as version 11.104.
 */
#include "projectfile/legacy/older_versions.h"

#include <string>

#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "projectfile/legacy/older_conversions.h"
#include "projectfile/legacy/older_layouts.h"
#include "projectfile/file_support.h"
#include "projectfile/load_project.h"
#include "projectfile/notes_line.h"
#include "projectfile/project_writer.h"
#include "projectfile/reader_11.h"
#include "projectfile/save_project.h"
#include "projectfile/setup_reader.h"

namespace zav {

namespace {

// The progress count of a whole 8.00 to 9.20 file reaches 200, or 1224 with the app parameters.
constexpr double kGreetingProgressMaximum = 1050;
constexpr double kMainProgressMaximum = 1250;

// The question of versions 5 to 7.100: one paragraph, Yes or No, Yes the default.
MessageBoxRequest shortQuestion(const std::string& versionPiece, const std::string& extension,
                                const std::string& title) {
  MessageBoxRequest q;
  // The prompt joins the version piece, the current file banner and the backup extension; only the
  // fixed sentences pass through ansi.
  q.prompt = "Diese Datei wurde mit KELVARO Setup " + versionPiece + " erstellt und wird jetzt auf Version " +
             kFileBanner + " konvertiert." +
             ansi(" Wählen Sie 'Speichern unter' und geben Sie der Datei einen neuen Namen.") +
             ansi(" Achtung: Die Datei kann nur für den neuen KELVARO Razaza 3 verwendet werden.") +
             ansi(" Wenn Sie 'Ja' wählen, wird sie vorher unter dem gleichem Namen mit der Erweiterung ") +
             extension + " gespeichert (empfohlen)?";
  q.buttons = MsgButtons::YesNo;
  q.icon = MsgIcon::Question;
  q.defaultButton = 0;
  q.title = title;
  return q;
}

// The notes are cleared first, so a file that ends before its notes line leaves them empty. The
// line is taken straight from the LineReader, before any SetupReader exists.
void readNotes(ProjectGlobals& p, LineReader& lines) {
  p.notes.clear();
  std::string_view notes;
  if (lines.next(notes)) p.notes = DecodeNotesLine(notes);
}

// The end of every import: the notice of the values passed over, the recent files, the conversions in their
// order, and the version of the converted project.
void finish(Model& m, Services& s, const SetupReader& r, bool convertKeyDimmers) {
  ProjectGlobals& p = m.project;
  // The notice is written only when at least one value was passed over, so an import with no
  // skipped values adds nothing to the log.
  if (r.skipped() > 0) LogSkippedValues(r, s.log);
  UpdateRecentFiles(m, s.settings);
  // Key dimmer cells are converted for every short import, but of the 8.00 to 9.20 family only for
  // version "800".
  if (convertKeyDimmers) ConvertLegacyKeyDimmerCells(m);
  MigrateLegacyClockAndWeatherSettings(m);
  AssignCombinationTreeKeys(m);
  // The version text is overwritten only here, at the end; ImportSetup8to9File still reads the old
  // text for its layout and its dimmer decision before it calls finish.
  p.fileVersionText = "11.104";
  p.modified = 0;
}

// Runs the steps shared by versions 5 to 7.100: backup question, notes, layout, finish. `layout`
// gets the reader and does all of the reading and converting that depends on the version. It
// returns before finish, so finish's conversions see what it built.
template <typename Layout>
bool importShort(Model& m, Services& s, LineReader& lines, const MessageBoxRequest& q, const char* extension,
                 Layout&& layout) {
  if (!AskBackupCopy(m, s, q, extension)) return false;
  readNotes(m.project, lines);
  // Version 0 and no progress bar. Skipping mode keeps later values in step when one value cannot
  // be converted.
  SetupReader r(lines, ReadMode::Skipping, 0);
  r.setLog(&s.log);
  layout(r);
  finish(m, s, r, true);
  return true;
}

}  // namespace

bool ImportSetup8to9File(Model& m, Services& s, LineReader& lines) {
  ProjectGlobals& p = m.project;
  const std::string note = ansi("ACHTUNG: Die konvertierte Datei kann nur für den KELVARO Razaza 3 verwendet werden.");
  if (!AskBackupCopy(m, s, ConversionBackupQuestion(m, note), ".zavxxx")) return false;
  readNotes(p, lines);
  // A load started from the main window (loadFromMainWindow 1) gets the larger maximum; any other
  // value gets the greeting maximum.
  ProgressBar& bar =
      StartOpeningProgress(m, s, p.loadFromMainWindow == 1 ? kMainProgressMaximum : kGreetingProgressMaximum);
  SetupReader r(lines, ReadMode::Skipping, 0, &bar);
  r.setLog(&s.log);
  ReadSetup8to9Layout(m, r, p.fileVersionText);
  // Hides the main window's progress bar once all lines are read, before the conversions run.
  s.ui.progress(ProgressTarget::MainWindow).setVisible(false);
  // This comparison must come before finish replaces fileVersionText with "11.104".
  finish(m, s, r, p.fileVersionText == "800");
  return true;
}

// Versions 7.100 and 7.001 share one layout and differ only in how the switch codes of the link
// rows are read.
bool ImportSetup7100File(Model& m, Services& s, LineReader& lines) {
  return importShort(m, s, lines, shortQuestion("7.100", ".71x", "Datei mit alter Version sichern?"), ".71x",
                     [&](SetupReader& r) { ReadSetup7Layout(m, r, OldSwitchCodes::Numbers); });
}

bool ImportSetup7001File(Model& m, Services& s, LineReader& lines) {
  return importShort(m, s, lines, shortQuestion("7.001", ".70x", "Datei mit alter Version sichern?"), ".70x",
                     [&](SetupReader& r) { ReadSetup7Layout(m, r, OldSwitchCodes::Version6); });
}

bool ImportSetup6File(Model& m, Services& s, LineReader& lines) {
  return importShort(m, s, lines, shortQuestion("6", ".6av", "Datei mit alter Version sichern?"), ".6av",
                     [&](SetupReader& r) { ReadSetup6Layout(m, r); });
}

bool ImportSetup5File(Model& m, Services& s, LineReader& lines) {
  // The staircase links become timers before the common conversions, which work on the flags it sets.
  return importShort(m, s, lines, shortQuestion("5.xxx", ".5av", ansi("Datei mit älterer Verion sichern?")),
                     ".5av", [&](SetupReader& r) {
                       ReadSetup5Layout(m, r);
                       ConvertSetup5Links(m);
                     });
}

}  // namespace zav
