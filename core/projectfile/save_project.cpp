#include "projectfile/save_project.h"

#include <array>
#include <optional>

#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "projectfile/file_support.h"
#include "projectfile/project_writer.h"

namespace zav {

namespace {

constexpr std::string_view kApp = "ZAVlink";
constexpr std::string_view kSection = "Startup";
constexpr std::string_view kEmptyPlace = "---";

std::string recentKey(int k) { return "last_file_" + std::to_string(k); }

std::string readPlace(SettingsStore& st, int k) { return st.read(kApp, kSection, recentKey(k), kEmptyPlace); }
void writePlace(SettingsStore& st, int k, std::string_view v) { st.write(kApp, kSection, recentKey(k), v); }

// Places k-1 .. 0 move one place back and place 0 takes the name (the old value of place k drops out).
void moveToFront(SettingsStore& st, int k, std::string_view name) {
  for (int i = k; i > 0; --i) writePlace(st, i, readPlace(st, i - 1));
  writePlace(st, 0, name);
}

bool refusedInFileName(unsigned char c) {
  if (c < 32 || c >= 128) return true;  // also every umlaut and accented letter
  switch (c) {
    case '&': case '<': case '>': case '\'': case '/': case '*': case '?': case '+': case ',': case ';':
      return true;
    default:
      return false;
  }
}

}  // namespace

void UpdateRecentFiles(std::string_view name, SettingsStore& st) {
  for (int k = 1; k <= 3; ++k)
    if (readPlace(st, k) == name) moveToFront(st, k, name);
  if (readPlace(st, 0) == name) return;
  moveToFront(st, 3, name);
}

void UpdateRecentFiles(const Model& m, SettingsStore& st) {
  UpdateRecentFiles(m.project.path + m.project.extension, st);
}

std::string CheckFileNameChars(std::string_view path, UiServices& ui) {
  if (path.empty()) return {};
  const auto sep = path.find_last_of("/\\");
  const std::string_view name = sep == std::string_view::npos ? path : path.substr(sep + 1);
  for (char c : name) {
    if (!refusedInFileName(static_cast<unsigned char>(c))) continue;
    ui.message(ansi("Bitte keine Umlaute und Sonderzeichen im Dateinamen verwenden (") + c + ")", MsgButtons::Ok,
               MsgIcon::Information, "Information");
    return "error";
  }
  return "ok";
}

bool SaveProject(Model& m, Services& s) {
  ProjectGlobals& p = m.project;
  if (p.path == "Namenlos") {
    s.ui.beep();
    s.ui.message(ansi("Der Speicherort ist unvollständig. Speichern Sie diese Datei bitte mit 'Projekt speichern "
                      "unter...'."),
                 MsgButtons::Ok, MsgIcon::Information, ansi("Unvollständige Dateiinformation"));
    p.saveFailed = 1;
    return false;
  }
  // The text is built before the file is touched: a failing build leaves the old file as it was.
  if (!generate_SetupFile_2(m, s)) {
    p.saveFailed = 1;
    return false;
  }
  // The file holds the text and one more CR LF, so it ends with an empty line. The CR LF is put on the text
  // only for the write, which spares a copy of the whole text.
  const std::string fileName = SystemFileName(p.path + p.extension);
  std::optional<FileError> err;
  {
    struct EndingLine {
      TextBuffer& text;
      explicit EndingLine(TextBuffer& t) : text(t) { text.append("\r\n"); }
      ~EndingLine() { text.truncate(text.size() - 2); }
    } ending(p.setupFileText);
    err = writeFileAtomic(fileName, p.setupFileText);
  }
  if (err) {
    StandardErrorBox(s.ui, *err,
                     err->description + ansi(". Die Datei mit diesem Namen ist möglicherweise schreibgeschützt. "
                                             "Speichern Sie sie mit 'Projekt speichern unter...' mit einem "
                                             "anderen Namen oder in einen anderen Ordner."));
    p.path = "Namenlos";
    p.extension = ".zavnet";
    p.saveFailed = 1;
    return false;
  }
  UpdateRecentFiles(m, s.settings);
  p.hasFile = 1;
  p.modified = 0;
  return true;
}

}  // namespace zav
