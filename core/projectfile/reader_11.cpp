#include "projectfile/reader_11.h"

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "projectfile/file_support.h"
#include "projectfile/load_project.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"

namespace zav {

namespace {

constexpr int kEndOfFileSection = 106;

void readSection(const SectionInfo& s, Model& m, SetupReader& r) {
  switch (s.owner) {
    case SectionOwner::Frame: ReadFrameSection(s.number, m, r); break;
    case SectionOwner::ActionTables: ReadActionTablesSection(s.number, m, r); break;
    case SectionOwner::Inputs: ReadInputsSection(s.number, m, r); break;
    case SectionOwner::Actuators: ReadActuatorsSection(s.number, m, r); break;
    case SectionOwner::Functions: ReadFunctionsSection(s.number, m, r); break;
  }
}

}  // namespace

void LogSkippedValues(const SetupReader& r, MessageLog& log) {
  std::string notice = ansi("Datei öffnen: ") + std::to_string(r.skipped()) +
                       ansi(" Werte konnten nicht gelesen werden und wurden übergangen; der erste Fehler liegt im "
                            "Abschnitt \"") +
                       TextForMessage(r.firstFailingHeading()) + "\".";
  if (r.ended()) notice += ansi(" Datei unvollständig.");
  log.append(notice);
}

// The reader steps its progress 55 times, at the ends of sections or groups of sections, where the writer steps
// but once: the link sections step before the first section of each source ("Tasten", "Timer", ... "Template"),
// which is where the writer steps after the section before it, so the writer's step after the last link section
// has none here. The section before the first source steps no more of its own: its end is the first source's
// step. A section with a step inside (the combinations, the clock parameters, the sequencer and the radio
// parameters) has it from its domain's reader, after its first line, as the writer has. The last step follows
// the 100 lines of "----- Erweiterungen -----".
void ReadProjectSections(Model& m, SetupReader& r) {
  const std::vector<SectionInfo>& sections = ProjectSections();
  const auto isLink = [&](std::size_t i) {
    return i < sections.size() && sections[i].owner == SectionOwner::ActionTables;
  };
  // A source's sections follow one another; the writer steps after the last of each.
  const auto firstOfSource = [&](std::size_t i) {
    return isLink(i) && (i == 0 || !isLink(i - 1) || sections[i - 1].writerSteps > 0);
  };
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const SectionInfo& s = sections[i];
    if (s.number == kEndOfFileSection) break;  // the end mark is not read
    if (firstOfSource(i)) r.progressStep();
    r.heading();
    readSection(s, m, r);
    if (!isLink(i) && !firstOfSource(i + 1) && s.writerSteps > 0) r.progressStep();
  }
}

bool open_11_00(Model& m, Services& s, LineReader& lines) {
  ProjectGlobals& p = m.project;
  const int n = ToInt16(p.fileVersionNumber).value_or(0);
  ReadMode mode = ReadMode::Stopping;
  if (n >= 11000 && n <= 11101) {
    if (!AskBackupBeforeConversion(m, s)) return false;
    mode = ReadMode::Skipping;
  }

  if (n > kCurrentFileVersion) {  // refused before the progress bar shows, so that none is left standing
    ShowFileTooNew(m, s, p.fileVersionNumber);
    return false;
  }
  ProgressBar& bar = StartOpeningProgress(m, s, 57);

  SetupReader r(lines, mode, n, &bar);
  r.setLog(&s.log);
  try {
    ReadProjectSections(m, r);
  } catch (const std::exception&) {
    // Stopping mode, or a section reader that could not go on: the project keeps what was read so far but
    // becomes untitled, so that saving cannot overwrite the good file with a half-read model.
    s.ui.message(ansi("Fehler beim Öffnen \"open_11_00\": ") + TextForMessage(r.currentHeading()));
    p.path = "Namenlos";
    p.extension = ".zavnet";
    return false;
  }
  if (r.skipped() > 0) LogSkippedValues(r, s.log);

  if (p.loadFromMainWindow == 0) {
    ProgressBar& greeting = s.ui.progress(ProgressTarget::GreetingWindow);
    greeting.setValue(greeting.maximum());
  }
  s.ui.progress(ProgressTarget::MainWindow).setVisible(false);
  p.fileVersionText = "11.104";
  UpdateRecentFiles(m, s.settings);
  p.modified = 0;
  return true;
}

}  // namespace zav
