#include "shell/file_commands.h"

#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "shell/file_attributes.h"
#include "shell/main_window_texts.h"
#include "shell/startup_settings.h"

namespace zav {

namespace {

constexpr const char* kSaveFilter = "Setup 11.104 (*.zavnet)|*.zavnet";
constexpr const char* kOpenFilter = "Setup (*.zav*)|*.zav*|Alles (*.*)|*.*";

enum class Unsaved { Proceed, Cancelled };

// Asked before Open (with Cancel) and New (Yes and No only). "No" lets the command go on without clearing
// the unsaved-changes flag: the flag is cleared only once the model is really replaced or saved.
Unsaved AskAboutUnsavedData(FileCommandEnv& env, bool withCancel) {
  auto& p = env.m.project;
  while (p.modified == 1) {
    env.s.ui.beep();
    const MsgResult r = env.s.ui.message(
        ansi("Es existieren möglicherweise ungespeicherte Projektdaten!\r\n\r\n\r\n"
             "Möchten Sie das aktuelle Projekt noch speichern?\r\n\r\n"),
        withCancel ? MsgButtons::YesNoCancel : MsgButtons::YesNo, MsgIcon::Question, "Noch speichern?");
    if (r == MsgResult::Yes) {
      SaveAsCommand(env);  // asks again unless the project was saved
      continue;
    }
    if (r == MsgResult::Cancel && withCancel) return Unsaved::Cancelled;
    return Unsaved::Proceed;
  }
  return Unsaved::Proceed;
}

}  // namespace

SaveAsOutcome SaveAsCommand(FileCommandEnv& env) {
  auto& p = env.m.project;
  const auto chosen = env.dialogs.saveAs(env.standardDir, kSaveFilter, p.path);
  if (!chosen) return SaveAsOutcome::Cancelled;
  p.path = *chosen;
  // Only the exact lower-case extensions are recognised; any other name keeps the previous extension.
  if (p.path.ends_with(".zav")) {
    p.extension = ".zav";
    p.path.resize(p.path.size() - 4);
  } else if (p.path.ends_with(".zavnet")) {
    p.extension = ".zavnet";
    p.path.resize(p.path.size() - 7);
  }
  if (env.files.checkFileNameChars(p.path, env.s.ui) == "error") return SaveAsOutcome::NameRefused;
  env.s.ui.setBusy(true);
  const bool saved = env.files.save(env.m, env.s);
  env.s.ui.setBusy(false);
  // A failed save leaves the project untitled and its changes unsaved.
  if (saved) p.modified = 0;
  p.readOnly = 0;
  return saved ? SaveAsOutcome::Saved : SaveAsOutcome::Failed;
}

FileWindowAfter SaveCommand(FileCommandEnv& env) {
  auto& p = env.m.project;
  if (p.readOnly == 1) {
    env.s.ui.message(ansi("Diese Datei ist schreibgeschützt. Bitte speichern Sie sie unter anderem Namen mit "
                          "'Projekt speichern unter...'."),
                     MsgButtons::Ok, MsgIcon::Exclamation, "Achtung");
    return FileWindowAfter::StayOpen;
  }
  p.saveFailed = 0;
  if (env.files.checkFileNameChars(p.path, env.s.ui) == "error") return FileWindowAfter::StayOpen;
  env.s.ui.setBusy(true);
  const bool saved = env.files.save(env.m, env.s);
  if (p.saveFailed == 1) {
    // Still untitled: the writer has said so; the project gets its name now.
    const SaveAsOutcome o = SaveAsCommand(env);
    env.s.ui.setBusy(false);
    return o == SaveAsOutcome::NameRefused ? FileWindowAfter::StayOpen : FileWindowAfter::Close;
  }
  if (saved) p.modified = 0;
  env.s.ui.setBusy(false);
  return FileWindowAfter::Close;
}

FileWindowAfter OpenCommand(FileCommandEnv& env) {
  auto& p = env.m.project;
  p.previousPath = p.path;
  if (AskAboutUnsavedData(env, true) == Unsaved::Cancelled) return FileWindowAfter::StayOpen;
  const FileDialogs::OpenChoice choice = env.dialogs.open(env.standardDir, kOpenFilter);
  p.path = choice.fileName;
  if (!choice.fileName.empty()) {
    const bool readOnly = (env.files.fileAttributes(choice.fileName) & kFileAttributeReadOnly) != 0;
    p.readOnly = (readOnly || choice.readOnlyTicked) ? 1 : 0;
  }
  p.loadFromMainWindow = 1;
  const bool loaded = env.files.load(env.m, env.s);
  // A file that could not be read leaves a new untitled project, which is not read-only.
  if (!loaded && !choice.fileName.empty()) p.readOnly = 0;
  return FileWindowAfter::Close;
}

FileWindowAfter NewCommand(FileCommandEnv& env) {
  auto& p = env.m.project;
  p.fileVersionText = "11.104";
  AskAboutUnsavedData(env, false);
  const MsgResult r =
      env.s.ui.message(ansi("Neues Projekt erstellen (Setzt alle Eingaben und Daten auf Standardwerte zurück)?"),
                       MsgButtons::YesNoCancel, MsgIcon::Critical, "Information", 1);
  if (r == MsgResult::Yes) {
    NewProject(env.m);
    p.path = "Namenlos";
    p.extension = ".zavnet";
    SaveAsCommand(env);
    p.modified = 0;  // the model has been replaced
  }
  return FileWindowAfter::Close;
}

bool NewFunctionsUsable(const Model& m, UiServices& ui) {
  const std::string& v = m.project.fileVersionText;
  if (v == "800" || v == "900" || v == "910" || v == "911") {
    ui.message(std::string("Wenn Sie die neuen Funktionen von ") + kProgramBanner +
                   ansi(" nutzen möchten, wählen Sie 'Speichern unter' und den neusten Dateityp. Achtung: Das "
                        "Betriebssystem des Masters muss auf die Version 9.2 aufgerüstet werden."),
               MsgButtons::Ok, MsgIcon::Information, "Information");
    return false;
  }
  return true;
}

bool OpenRecentFile(Model& m, Services& s, ProjectFiles& files, int index) {
  const std::string name = ReadRecentFile(s.settings, index);
  if (name == kEmptyRecentFile) return false;
  auto& p = m.project;
  p.path = name;
  p.readOnly = (files.fileAttributes(name) & kFileAttributeReadOnly) != 0 ? 1 : 0;
  p.loadFromMainWindow = 0;
  // A recent file that is gone or unreadable leaves a new untitled project, which is not read-only.
  if (!files.load(m, s)) p.readOnly = 0;
  return true;
}

void ContinueWithoutFile(Model& m) {
  NewProject(m);
  m.project.path = "Namenlos";
  m.project.extension = ".zavnet";
  m.project.hasFile = 0;
}

bool ConfirmExit(Model& m, UiServices& ui) {
  while (m.project.modified == 1) {
    ui.beep();
    const MsgResult r = ui.message(
        ansi("Es existieren ungespeicherte Projektdaten! Speichern?\r\n\r\nMit 'Ja' gelangen Sie zurück ins "
             "Hauptmenu und können die Datei wie gewohnt speichern.\r\n\r\n"),
        MsgButtons::YesNoCancel, MsgIcon::Question, "Setup-Datei", 0);
    if (r != MsgResult::No) return false;
    const MsgResult sure = ui.message(ansi("Wirklich nicht speichern? Mit 'Ja' gelangen Sie zurück ins Hauptmenu "
                                           "und können die Datei wie gewohnt speichern."),
                                      MsgButtons::YesNo, MsgIcon::Critical, "Setup-Datei");
    if (sure == MsgResult::Yes) return false;
    m.project.modified = 0;
  }
  return true;
}

}  // namespace zav
