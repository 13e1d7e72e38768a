/*
 * Sends the project's configuration to the master. SendConfiguration runs the local checks and
 * then a SOAP probe that also performs the login. It then builds the descriptor document and the
 * setup text and posts both as multipart uploads through upload(), which builds a MultipartUpload
 * body, posts it in pieces and lets JudgeUploadReply judge the reply. After the probe, every path
 * leaves through endTransfer, which makes the window usable again and disconnects.
 * TransferSaveProject serves the window's save button and does not touch the connection.
 */
#include "master/transfer.h"

#include "descriptor/complete_generation.h"
#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "projectfile/file_support.h"
#include "projectfile/project_writer.h"
#include "projectfile/save_project.h"
#include "shell/file_commands.h"

namespace zav {

namespace {

// CRLF, the line end that multipart headers need; it is also used for the lines appended to the
// trace.
constexpr std::string_view kLineEnd = "\r\n";

// Drops every double quote, CR and LF, so a file name can neither close the quoted filename
// parameter nor start a new header line; for example a"b, CR, LF, c becomes abc. Every other byte
// is kept in order.
std::string withoutHeaderBreakers(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '"' && c != '\r' && c != '\n') out += c;
  return out;
}

// Either signal counts as a failure: a nonzero failure counter, or any message the link left
// behind.
bool commFailed(const MasterLink& link) { return link.commFailed != 0 || !link.commMessage.empty(); }

// Busy is cleared before the modal box, so the box is not shown under a busy state.
void wrongLogin(MasterSession& s) {
  s.services.ui.setBusy(false);
  s.services.ui.message(WrongLoginText(), MsgButtons::Ok, MsgIcon::Information, "Information");
}

// The end of every path after the probe: the window usable again and the connection closed.
void endTransfer(TransferEnv& env) {
  env.window.hideConnectionLabel();
  env.window.hideWaitNotice();
  env.session.services.ui.setBusy(false);
  env.window.setFramesEnabled(true);
  // The connection is closed only after the window is restored, and pending events are processed
  // before the focus moves, so the re-enabled frames are drawn first.
  DisconnectMaster(env.session);
  env.session.services.ui.processEvents();
  env.window.focusAfterTransfer();
}

// One upload; true when the master took it (2xx).
bool upload(TransferEnv& env, std::string_view path, std::string_view field, std::string_view suffix,
            std::string_view contentType, std::string_view content, int progressBefore, std::string_view sending,
            int progressAfter, std::string_view sent) {
  const auto& p = env.m.project;
  // The uploaded name is the name part of the project path plus the suffix. The body only views
  // `content`, which lives in the model or the buffers and so outlives the request.
  const MultipartUpload body(field, UploadFileName(p.path, suffix), contentType, content);
  env.window.setProgress(progressBefore);
  env.window.append(sending);
  // The body goes as its three pieces, so the content is never copied. env.requestBody is left as
  // the probe built it.
  MasterRequest(env.session, path, body.pieces(), "post", "");
  // JudgeUploadReply has already reported a refusal, so the caller only has to stop;
  // SendConfiguration's && chain skips the second upload.
  if (!JudgeUploadReply(env.session, env.window)) return false;
  env.session.services.ui.setBusy(true);
  env.session.services.ui.processEvents();
  env.window.setProgress(progressAfter);
  env.window.append(std::string(sent) + "\r\n");
  // The raw HTTP reply is echoed into the trace only when the window's option asks for it.
  if (env.window.showMasterReplies())
    env.window.append("\r\nAntwort vom Master: \r\n" + env.session.link.httpReply + "\r\n");
  return true;
}

}  // namespace

// The head is the delimiter line, the disposition with the field and the cleaned file name, then
// the caller's complete content-type header line (for example "CONTENT-TYPE: text/xml"), then an
// empty line that ends the part's headers. The content itself is only viewed.
MultipartUpload::MultipartUpload(std::string_view field, std::string_view fileName, std::string_view contentType,
                                 std::string_view content)
    : content_(content) {
  head_ += kMultipartDelimiter;
  head_ += kLineEnd;
  head_ += "CONTENT-DISPOSITION: form-data; name=\"";
  head_ += field;
  head_ += "\"; filename=\"";
  head_ += withoutHeaderBreakers(fileName);
  head_ += "\"\r\n";
  head_ += contentType;
  head_ += "\r\n\r\n";
}

std::string_view MultipartUpload::tail() {
  // Built once for all uploads: the CRLF that ends the content, then a second form field named
  // submit with the value Send.
  static const std::string text = std::string(kLineEnd) + std::string(kMultipartDelimiter) +
                                  "\r\nCONTENT-DISPOSITION: form-data; name=\"submit\"\r\n\r\nSend\r\n";
  return text;
}

std::string MultipartUpload::text() const {
  std::string body;
  // The reserve is the exact final size, so appending the three pieces never reallocates.
  body.reserve(head_.size() + content_.size() + tail().size());
  for (std::string_view piece : pieces()) body += piece;
  return body;
}

std::string BuildMultipartUpload(std::string_view field, std::string_view fileName, std::string_view contentType,
                                 std::string_view content) {
  return MultipartUpload(field, fileName, contentType, content).text();
}

// Both separators are accepted. A path with neither separator is used whole, and an empty path
// yields only the suffix. For example, "dir\x.zav" with ".XML" gives "x.zav.XML".
std::string UploadFileName(std::string_view projectPath, std::string_view suffix) {
  const std::size_t sep = projectPath.find_last_of("/\\");
  const std::string_view name = sep == std::string_view::npos ? projectPath : projectPath.substr(sep + 1);
  return std::string(name) + std::string(suffix);
}

std::int16_t RestartWaitSeconds(std::int16_t moduleCount) {
  // Integer division truncates: 25 modules give 2 + 3 = 5 seconds, 9 give 3. Negative counts give
  // less than 3 (for example -40 gives -1), and the line below lifts those to 3.
  const int wait = moduleCount / 10 + 3;
  return static_cast<std::int16_t>(wait < 3 ? 3 : wait);
}

bool ReferenceRunPossible(const Model& m) {
  const ActionTables& a = m.actions;
  // Only table A, plane 0 (the action code) is scanned, for six sets; the weather set is not among
  // them. A blank event's const row is the shared zero row, so unfilled tables cost no page reads.
  // The scan stops at the first code of 14 or more.
  for (const ActionTableSet* set : {&a.keys, &a.clocks, &a.timers, &a.cameras, &a.logic, &a.functionModules}) {
    const LinkTable& t = set->regSwitch;
    for (int e = 0; e < t.events(); ++e)
      for (std::int16_t code : t.row(e, 0))
        if (code >= 14) return true;
  }
  return false;
}

bool JudgeUploadReply(MasterSession& s, TransferWindow& window) {
  const MasterLink& link = s.link;
  // The order matters. The "inkompatibel" marker text stands in the reply slot and is checked
  // first. A 401 comes before the general non-2xx test so that a wrong login gets its own box.
  if (link.httpReply == "inkompatibel") return false;
  if (commFailed(link)) return false;  // the link has shown its box
  if (GetHttpStatus(link.httpReply) == "401") {
    window.append(kLineEnd);
    wrongLogin(s);
    return false;
  }
  if (!ReplyIsSuccess(link.httpReply)) {
    const std::string status = ReplyStatusLine(link.httpReply);
    // An empty status line means no reply line came, and that gets its own text instead of a
    // status.
    const std::string text =
        "Fehler: " + (status.empty() ? std::string("keine Antwort vom Master") : TextForMessage(status));
    window.append("\r\n" + text + "\r\n");
    s.services.ui.setBusy(false);
    s.services.ui.message(text, MsgButtons::Ok, MsgIcon::Exclamation, "Fehler");
    return false;
  }
  return true;
}

TransferOutcome SendConfiguration(TransferEnv& env) {
  Model& m = env.m;
  UiServices& ui = env.session.services.ui;
  MasterLink& link = env.session.link;

  // A click that reaches here while a complete generation pumps window events would send a document the
  // generation is still building: it is dropped.
  if (env.buffers.generating) return TransferOutcome::Refused;

  // The checks: a refusal ends here, before anything is disabled or connected.
  if (m.functions.weatherStationType == 2 && m.functions.clockSyncMode == 1) {
    // Every refusal up to the busy state returns before anything is disabled, so no cleanup is
    // needed.
    ui.message("In den Optionen ist keine Wetterstation definiert, bitte die Synchronisationsart der Uhr anpassen",
               MsgButtons::Ok, MsgIcon::Information, "Information");
    return TransferOutcome::Refused;
  }
  env.window.hideCalendar();
  if (m.project.hasFile == 0) {
    ui.message(ansi("Senden zum Master nicht möglich, bitte zuerst speichern!"), MsgButtons::Ok,
               MsgIcon::Exclamation, "Achtung");
    return TransferOutcome::Refused;
  }
  // A modified project is only warned about, not refused: the texts sent below are generated from
  // the model in memory.
  if (m.project.modified == 1) {
    ui.message("Tipp: Projektdaten jeweils vor dem Senden speichern!", MsgButtons::Ok, MsgIcon::Information,
               "Information");
    ui.beep();
  }
  if (CheckFileNameChars(m.project.path, ui) == "error") return TransferOutcome::Refused;

  // From here on, every exit must go through endTransfer to undo the busy state, the notices and
  // the connection.
  ui.setBusy(true);
  env.window.showWaitNotice(ConnectionNotice(link));

  // The probe: the first request performs the login and the version check.
  link.soapAction = "getDeviceStateList";
  // The probe body is kept in the window's request body; the later uploads do not replace it.
  env.requestBody = BuildEmptyActionSoap(link.soapAction);
  MasterRequest(env.session, "/control", env.requestBody, "soap", link.soapAction);
  if (link.httpReply == "inkompatibel" || commFailed(link)) {
    endTransfer(env);
    return TransferOutcome::Ended;
  }
  if (GetHttpStatus(link.httpReply) == "401") {
    wrongLogin(env.session);
    endTransfer(env);
    return TransferOutcome::Ended;
  }
  // The trace is replaced by the probe's reply before the generation appends to it.
  env.window.setTrace(link.httpReply + "\r\n\r\n");

  env.window.hideConnectionLabel();
  // The frames stay disabled through generation and upload; endTransfer enables them again.
  env.window.setFramesEnabled(false);
  ui.setBusy(true);

  // The window serves the generation as both its trace and its progress bar.
  if (!GenerateControlDescriptor(m, env.buffers, env.window, env.window, env.generateFocused)) {
    endTransfer(env);
    return TransferOutcome::Ended;
  }
  ui.setBusy(true);

  env.window.setProgress(90);
  env.window.append("Setup-File generieren --->");
  ui.processEvents();
  if (!generate_SetupFile_2(m, env.session.services)) {
    // The writer has shown its message; a half-built text is never sent.
    env.window.append(kLineEnd);
    // The descriptor buffers are given back on this failure path too, not only after the uploads.
    GiveBackAfterTransfer(m, env.buffers);
    endTransfer(env);
    return TransferOutcome::Ended;
  }
  env.window.setProgress(92);
  env.window.append(" ok");
  ui.processEvents();
  env.window.append(kLineEnd);

  ui.setBusy(true);
  env.window.setProgress(94);
  env.window.append("TCP initialisieren, " + link.hostName + ":" + Dec(link.port) + "\r\n");
  ui.processEvents();

  // The && makes the XML upload happen only after the setup text was accepted. Progress runs 96 to
  // 98 for the setup file and 99 to 100 for the XML. The setup file's name ends in the project's
  // extension and the XML's in ".XML".
  const bool sent =
      upload(env, "/maintenance/setuprestore.html", "setuprestore", m.project.extension, "CONTENT-TYPE: text/plain",
             m.project.setupFileText, 96, "Setup-Datei zum Master senden ...", 98, "Setup-Datei gesendet") &&
      upload(env, "/maintenance/setup/descriptors.html", "descriptors", ".XML", "CONTENT-TYPE: text/xml",
             env.buffers.xmlText, 99, "XML-Datei zum Master senden ...", 100, "XML-Datei gesendet");
  if (sent) {
    // The countdown only runs when both uploads were accepted.
    env.window.runRestartCountdown(env.buffers.moduleCount);
    env.window.append("\r\nOK\r\n");
  }
  // The document was built for this transfer: a large one is given back now.
  GiveBackAfterTransfer(m, env.buffers);
  endTransfer(env);
  return sent ? TransferOutcome::Sent : TransferOutcome::Ended;
}

bool TransferSaveProject(Model& m, Services& s, ProjectFiles& files) {
  auto& p = m.project;
  // A read-only project is refused before anything is reset or checked.
  if (p.readOnly == 1) {
    s.ui.message(ansi("Diese Datei ist schreibgeschützt. Bitte speichern Sie sie unter anderem Namen mit "
                      "'Projekt speichern unter...'."),
                 MsgButtons::Ok, MsgIcon::Exclamation, "Achtung");
    return false;
  }
  // The failure flag is reset before every attempt, so it reflects only this save.
  p.saveFailed = 0;
  if (files.checkFileNameChars(p.path, s.ui) == "error") return false;
  s.ui.setBusy(true);
  const bool saved = files.save(m, s);
  // Modified is cleared only on success, and busy is cleared in both cases.
  if (saved) p.modified = 0;
  s.ui.setBusy(false);
  return saved;
}

}  // namespace zav
