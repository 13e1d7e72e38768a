#include "projectfile/load_project.h"

#include <array>

#include "model/conversions.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "projectfile/file_support.h"
#include "projectfile/legacy/older_versions.h"
#include "projectfile/legacy/previous_generation.h"
#include "projectfile/project_writer.h"
#include "projectfile/reader_11.h"

namespace zav {

namespace {

// The hourglass for the whole opening, whichever way it ends.
class BusyCursor {
 public:
  // The destructor clears the busy state on every return from LoadProject; copying is deleted so
  // it is cleared exactly once.
  explicit BusyCursor(UiServices& ui) : ui_(ui) { ui_.setBusy(true); }
  ~BusyCursor() { ui_.setBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  UiServices& ui_;
};

// Takes a known extension (exact, case-sensitive) off the path into ProjectExtension; an unknown one stays
// on the path and the extension held so far is kept.
void splitExtension(ProjectGlobals& p) {
  // Example: "a.zavnet" gives path "a" and extension ".zavnet"; ".zav" cannot match it because
  // ends_with needs the whole suffix. "a.ZAV" stays whole.
  for (std::string_view ext : {".zav", ".zavnet", ".zavxxx"}) {
    if (p.path.ends_with(ext)) {
      p.extension = std::string(ext);
      p.path.resize(p.path.size() - ext.size());
      return;
    }
  }
}

void makeUntitled(ProjectGlobals& p) {
  p.path = "Namenlos";
  p.extension = ".zavnet";
}

// TooNew also covers every file whose version fits no other reader, not only newer ones.
enum class Reader { Current, Previous, Import8to9, Import7100, Import7001, Import6, Import5, TooNew };

struct Dispatch {
  Reader reader;
  float weatherSpeedScale;
};

Dispatch chooseReader(int n, std::string_view line2) {
  if (n >= 11000) return {Reader::Current, 1.0f};
  if (n >= 10202 && n <= 10532) return {Reader::Previous, 1.0f};
  if (n >= 10000 && n <= 10201) return {Reader::Previous, 3.6f};
  for (std::string_view v : {"920", "911", "910", "900", "800"})
    if (line2 == v) return {Reader::Import8to9, 3.6f};
  if (line2 == "710") return {Reader::Import7100, 3.6f};
  if (line2 == "700") return {Reader::Import7001, 3.6f};
  if (line2 == "600") return {Reader::Import6, 3.6f};
  if (line2 == "500") return {Reader::Import5, 3.6f};
  return {Reader::TooNew, 1.0f};
}

// The header and the reader of the file's version, on the file's lines.
bool openLines(Model& m, Services& s, LineReader& lines) {
  ProjectGlobals& p = m.project;
  // Index 0 is unused, so each index equals its file line number.
  std::array<std::string, 7> header;  // lines 1..6; a line the file does not have stays empty
  for (int i = 1; i <= 6; ++i) {
    std::string_view l;
    if (lines.next(l)) header[static_cast<std::size_t>(i)] = std::string(l);
  }
  p.fileVersionText = header[2];
  p.fileFormatMarker = header[3];
  p.fileVersionNumber = header[4];

  // A line 4 that is not a 16-bit whole number counts as 0, so that line 2 decides.
  const std::string version = header[4].empty() ? std::string("0") : header[4];
  // The 0 is below every numeric range in chooseReader.
  const int n = ToInt16(version).value_or(0);
  const Dispatch d = chooseReader(n, header[2]);
  // Set before the reader runs, because OpenPreviousGeneration expects the scale already set.
  p.weatherSpeedScale = d.weatherSpeedScale;

  bool completed = false;
  switch (d.reader) {
    case Reader::Current: completed = open_11_00(m, s, lines); break;
    case Reader::Previous: completed = OpenPreviousGeneration(m, s, lines); break;
    case Reader::Import8to9: completed = ImportSetup8to9File(m, s, lines); break;
    case Reader::Import7100: completed = ImportSetup7100File(m, s, lines); break;
    case Reader::Import7001: completed = ImportSetup7001File(m, s, lines); break;
    case Reader::Import6: completed = ImportSetup6File(m, s, lines); break;
    case Reader::Import5: completed = ImportSetup5File(m, s, lines); break;
    // completed stays false, so hasFile is not set.
    case Reader::TooNew: ShowFileTooNew(m, s, version); break;
  }
  if (completed) p.hasFile = 1;
  return completed;
}

}  // namespace

// From the main window, the file window is closed first. processEvents lets the bar show at 0
// before the caller starts reading.
ProgressBar& StartOpeningProgress(Model& m, Services& s, double maximum) {
  const bool mainWindow = m.project.loadFromMainWindow == 1;
  if (mainWindow) s.ui.closeFileWindow();
  ProgressBar& bar = s.ui.progress(mainWindow ? ProgressTarget::MainWindow : ProgressTarget::GreetingWindow);
  bar.setMinimum(0);
  bar.setMaximum(maximum);
  bar.setValue(0);
  bar.setVisible(true);
  s.ui.processEvents();
  return bar;
}

void ShowFileTooNew(Model& m, Services& s, std::string_view version) {
  s.ui.beep();
  s.ui.message(ansi("Öffnen nicht möglich: diese Datei wurde evtl. mit einer neueren Version von <<KELVARO Setup "
                    "Lumera>> (") +
                   TextForMessage(version, 40) + ") erstellt und gespeichert.\r\n\r\n",
               MsgButtons::Ok, MsgIcon::Information, "Information");
  // The message shows the version text, but the project is reset to untitled with version text
  // "11.104".
  makeUntitled(m.project);
  m.project.fileVersionText = "11.104";
}

// Returns true when loading should go on. "Yes" copies the file to the backup extension, and only
// a failed copy stops it: that path sets only the path to "Namenlos" and keeps the extension. "No"
// goes on without a copy. Any other answer makes the project untitled and returns false.
bool AskBackupCopy(Model& m, Services& s, const MessageBoxRequest& question, std::string_view backupExtension) {
  ProjectGlobals& p = m.project;
  s.ui.beep();
  const MsgResult answer = s.ui.messageBox(question);
  if (answer == MsgResult::Yes) {
    // A file opened as its own backup (".zavxxx") is not copied onto itself.
    const std::string ext(backupExtension);
    if (auto err = copyFileReplacing(SystemFileName(p.path + p.extension), SystemFileName(p.path + ext))) {
      StandardErrorBox(s.ui, *err,
                       err->description + ". Es wurden keine Daten geladen.\r\n\r\n" +
                           ansi("Möglicherweise existiert die Sicherungsdatei ") + ext +
                           ansi(" bereits und ist schreibgeschützt. Heben Sie bitte den Schreibschutz auf oder "
                                "sichern Sie die Datei manuell."));
      p.path = "Namenlos";
      return false;
    }
    return true;
  }
  if (answer == MsgResult::No) return true;
  makeUntitled(p);
  return false;
}

MessageBoxRequest ConversionBackupQuestion(const Model& m, std::string_view note) {
  const ProjectGlobals& p = m.project;
  const std::string gap = "\r\n\r\n";
  MessageBoxRequest q;
  q.prompt = "Diese Datei wurde mit KELVARO Setup " + TextForMessage(p.fileVersionText, 40) +
             " erstellt und wird jetzt auf Version " + kFileBanner + " konvertiert." + gap +
             ansi("ACHTUNG: Die Firmware-Version des KELVARO Razaza 3 muss 1.6.0.0 oder höher sein.") + gap;
  // An optional note sits between the firmware warning and the save-as advice.
  if (!note.empty()) q.prompt += std::string(note) + gap;
  q.prompt += ansi("Wählen Sie nach dem Laden 'Speichern unter' und geben Sie der Datei einen neuen Namen.") + gap +
              ansi("'Ja': Empfohlen - es wird vor dem Laden eine Kopie mit der Erweiterung .zavxxx gespeichert.") +
              gap + "'Nein': Laden ohne eine Kopie zu erstellen." + gap;
  q.buttons = MsgButtons::YesNoCancel;
  q.icon = MsgIcon::Exclamation;
  q.defaultButton = 2;
  q.title = "Datei sichern mit Erweiterung .zavxxx?";
  return q;
}

bool AskBackupBeforeConversion(Model& m, Services& s) {
  return AskBackupCopy(m, s, ConversionBackupQuestion(m), ".zavxxx");
}

bool LoadProject(Model& m, Services& s) {
  BusyCursor busy(s.ui);
  ProjectGlobals& p = m.project;

  // A previous path is restored when there is one, otherwise the project becomes untitled; false
  // either way.
  if (p.path.empty()) {  // the file dialog was cancelled: the project stays as it is
    s.ui.beep();
    if (!p.previousPath.empty()) {
      p.path = p.previousPath;
    } else {
      makeUntitled(p);
    }
    return false;
  }

  splitExtension(p);
  {
    const TextStore::BuffersKept kept;  // the opening writes the texts again at once
    NewProject(m);
  }

  FileBytes bytes;
  // On a read error the project is left untitled after NewProject, so the model holds a new
  // project.
  if (auto err = readWholeFile(SystemFileName(p.path + p.extension), bytes)) {
    StandardErrorBox(s.ui, *err, err->description);
    makeUntitled(p);
    return false;
  }
  LineReader lines(std::move(bytes));
  return openLines(m, s, lines);
}

// Runs no busy cursor, path handling or NewProject, so the model keeps whatever it held before the
// text is read.
bool OpenProjectText(Model& m, Services& s, std::string text) {
  LineReader lines(std::move(text));
  return openLines(m, s, lines);
}

}  // namespace zav
