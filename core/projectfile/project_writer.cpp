/*
 * Builds the project text in a fixed order: a header of the banner, the version text, "ETB", the
 * version number and two empty lines, then each section's heading followed by the lines its owning
 * domain writes. generate_SetupFile_2 wraps this with the main window's progress bar and turns a
 * failure into a message. Any exception other than ProjectWriteError is rethrown as one that names
 * the heading being written.
 */
#include "projectfile/project_writer.h"

#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "projectfile/sections.h"
#include "projectfile/setup_writer.h"

namespace zav {

namespace {

void writeSection(const SectionInfo& s, const Model& m, SetupWriter& w) {
  switch (s.owner) {
    case SectionOwner::Frame: WriteFrameSection(s.number, m, w); break;
    case SectionOwner::ActionTables: WriteActionTablesSection(s.number, m, w); break;
    case SectionOwner::Inputs: WriteInputsSection(s.number, m, w); break;
    case SectionOwner::Actuators: WriteActuatorsSection(s.number, m, w); break;
    case SectionOwner::Functions: WriteFunctionsSection(s.number, m, w); break;
  }
}

}  // namespace

void BuildSetupText(const Model& m, TextBuffer& out, ProgressBar* progress) {
  out.clear();
  SetupWriter w(out, progress);
  std::string heading;  // the heading being written, for the error message
  try {
    w.line(kFileBanner);
    w.textLine(m.project.fileVersionText);
    w.line("ETB");
    w.numberLine(kCurrentFileVersion);
    w.line("");
    w.line("");
    for (const SectionInfo& s : ProjectSections()) {
      // Set before the heading line is written, so a failure there or in the section names it; a
      // failure in the header names none.
      heading = s.heading;
      w.line(s.heading);
      writeSection(s, m, w);
      if (s.writerSteps > 0) w.progressStep();
    }
  } catch (const ProjectWriteError&) {
    // Passed on unchanged, so the heading that an inner writer named is kept.
    throw;
  } catch (const std::exception&) {
    throw ProjectWriteError(heading);
  }
}

bool generate_SetupFile_2(Model& m, Services& s) {
  ProgressBar& bar = s.ui.progress(ProgressTarget::MainWindow);
  bar.setMinimum(0);
  bar.setMaximum(57);
  bar.setValue(0);
  bar.setVisible(true);
  s.ui.closeFileWindow();
  s.ui.processEvents();

  TextBuffer& text = m.project.setupFileText;
  try {
    BuildSetupText(m, text, &bar);
  } catch (const ProjectWriteError& e) {
    s.ui.message(ansi("Fehler beim Generieren der Daten für die Speicherung \"generate_SetupFile_2\": ") + e.what());
    return false;
  }
  // Shown full before it is hidden, whatever number of steps the writer took.
  bar.setValue(bar.maximum());
  bar.setVisible(false);
  return true;
}

}  // namespace zav
