/*
 * Drives the descriptor window. Each build command clears and shows the trace, builds the
 * descriptor into DescriptorXmlText while a paced progress feeds the trace box, asks for a file
 * where needed, and writes it. The upload command then posts that same text to the master and
 * turns the reply into one outcome. The upload reads DescriptorXmlText and DescriptorFilePath as
 * the last build left them, so a build must come first. The busy cursor is on around each blocking
 * stretch and off during the save dialog.
 */
#include "app/app_form.h"

#include <chrono>

#include "app/app_descriptor.h"
#include "app/app_text.h"
#include "app/webapp_descriptor.h"
#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "master/transfer.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "projectfile/file_support.h"
#include "shell/file_commands.h"

namespace zav {

namespace {

constexpr std::string_view kXmlFilter = "XML-Datei (*.xml)|*.xml";

// The progress of a builder in the trace box: the marks are added to the end of the box together and the
// window shows it anew at a pace the eye can follow (25 times a second). A builder writes a thousand marks in a
// few milliseconds; adding each one to the box and showing it would take a second.
class PacedProgress {
 public:
  // The builder only calls append and pump. Append just collects text; pump flushes it and lets
  // the window repaint at most once per kPace. shown_ starts at the clock's epoch, so the first
  // pump flushes at once.
  explicit PacedProgress(AppFormEnv& env) : env_(env) {
    progress.append = [this](std::string_view text) { pending_ += text; };
    progress.pump = [this] {
      const auto now = std::chrono::steady_clock::now();
      if (now - shown_ < kPace) return;
      shown_ = now;
      finish();
      env_.s.ui.processEvents();
    };
  }
  // The callbacks capture this, so a copy would keep writing into the original object's buffer.
  PacedProgress(const PacedProgress&) = delete;
  PacedProgress& operator=(const PacedProgress&) = delete;

  // Adds the marks not yet in the box.
  void finish() {
    // Text collected after the last paced flush reaches the box only here, so each builder calls
    // finish once the build returns.
    if (pending_.empty()) return;
    env_.view.appendTrace(pending_);
    pending_.clear();
  }

  DescriptorProgress progress;

 private:
  static constexpr std::chrono::milliseconds kPace{40};
  AppFormEnv& env_;
  std::string pending_;
  std::chrono::steady_clock::time_point shown_;
};

// The start of both builders: upload hidden, trace shown; false (after the box) without a title. With a title
// the busy cursor shows from here to the end of the build (the save dialog apart).
bool startBuild(AppFormEnv& env) {
  env.view.setUploadVisible(false);
  env.view.showTrace();
  env.view.setTrace("Web-App wird erstellt\r\n\r\n");
  // Both builders write the same opening line to the trace. Without a title nothing is built and
  // the busy cursor is never turned on.
  if (!env.view.title().empty()) {
    env.s.ui.setBusy(true);
    return true;
  }
  env.s.ui.message("Bitte einen Titel in das Textfeld eingeben", MsgButtons::Ok, MsgIcon::Information,
                   "Information");
  return false;
}

// The save dialog of a builder (without the busy cursor); nothing when the user cancelled. A name without an
// extension gets ".xml".
std::optional<std::string> chooseFile(AppFormEnv& env, const std::string& proposed) {
  // The cursor is off while the dialog is open and stays off on cancel; only a chosen name turns
  // it back on.
  env.s.ui.setBusy(false);
  auto chosen = env.dialogs.saveAs(env.standardDir, std::string(kXmlFilter), proposed);
  if (!chosen) return std::nullopt;
  env.s.ui.setBusy(true);
  const std::size_t sep = chosen->find_last_of("/\\");
  const std::size_t dot = chosen->find_last_of('.');
  // A dot before the last separator belongs to a folder, so "C:\a.b\name" gets ".xml" while
  // "C:\a\name.txt" stays as it is.
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) *chosen += ".xml";
  return chosen;
}

void writeDescriptor(AppFormEnv& env) {
  env.s.ui.setBusy(true);
  WriteAppFile(env.descriptorFilePath, env.descriptorXmlText, env.s.ui);
  env.s.ui.setBusy(false);
}

}  // namespace

DescriptorBuildOutcome BuildWebAppCommand(AppFormEnv& env) {
  if (!startBuild(env)) return DescriptorBuildOutcome::NoTitle;
  PacedProgress paced(env);
  env.descriptorXmlText = BuildWebAppDescriptor(env.m, env.guids, paced.progress);
  paced.finish();
  env.view.traceToEnd();
  // Without the control copy the descriptor goes to the fixed path and no dialog appears; the
  // checkbox only adds a dialog whose choice replaces that path.
  env.descriptorFilePath = env.fixedWebAppPath;
  if (env.view.saveControlCopy()) {
    auto chosen = chooseFile(env, "WebAppDescriptorname");
    // On cancel the built text stays in DescriptorXmlText, but the upload button stays hidden from
    // startBuild, so it is only offered after a write.
    if (!chosen) {
      env.s.ui.closeFileWindow();
      return DescriptorBuildOutcome::Cancelled;
    }
    env.descriptorFilePath = *chosen;
  }
  writeDescriptor(env);
  env.view.setUploadVisible(true);
  return DescriptorBuildOutcome::Written;
}

DescriptorBuildOutcome BuildAppCommand(AppFormEnv& env) {
  if (!startBuild(env)) return DescriptorBuildOutcome::NoTitle;
  PacedProgress paced(env);
  env.descriptorXmlText = BuildAppDescriptor(env.m, paced.progress);
  paced.finish();
  auto chosen = chooseFile(env, "Descriptorname");
  if (!chosen) {
    env.s.ui.closeFileWindow();
    return DescriptorBuildOutcome::Cancelled;
  }
  env.descriptorFilePath = *chosen;
  writeDescriptor(env);
  // The trace gets a leading CR LF and a closing "OK "; this builder never shows the upload
  // button.
  env.view.setTrace("\r\n" + env.view.trace() + "\r\nOK ");
  return DescriptorBuildOutcome::Written;
}

std::string WebAppUploadBody(std::string_view descriptorFilePath, std::string_view descriptorText) {
  return BuildMultipartUpload("descriptors", UploadFileName(descriptorFilePath, ".XML"), "CONTENT-TYPE: text/xml",
                              descriptorText);
}

UploadOutcome UploadWebAppCommand(AppFormEnv& env, MasterSession& session) {
  UiServices& ui = env.s.ui;
  const MasterLink& link = session.link;
  env.view.showTrace();
  env.view.setTrace("");
  const std::string body = WebAppUploadBody(env.descriptorFilePath, env.descriptorXmlText);
  ui.setBusy(true);
  env.view.showConnectionLine(ConnectionNotice(link));
  env.view.appendTrace("XML-Datei bereit, sende zum Master\r\n\r\n");
  env.view.traceToEnd();
  // The outcome is read afterwards from the link fields the request leaves behind: httpReply,
  // commFailed and commMessage.
  MasterRequest(session, kWebAppUploadPath, body, "post", "");

  UploadOutcome outcome = UploadOutcome::Sent;
  // The checks run in this order. An "inkompatibel" reply counts as Declined even with a comm
  // fault set, and a 401 is only looked at when the connection itself succeeded. Declined adds
  // nothing to the trace here.
  if (link.httpReply == "inkompatibel") {
    outcome = UploadOutcome::Declined;
  } else if (link.commFailed != 0 || !link.commMessage.empty()) {
    // The link has shown its own box.
    env.view.hideConnectionLine();
    ui.setBusy(false);
    env.view.appendTrace("Fehler: " + link.commMessage + "\r\n");
    outcome = UploadOutcome::Failed;
  } else if (GetHttpStatus(link.httpReply) == "401") {
    ui.setBusy(false);
    ui.message(WrongLoginText(), MsgButtons::Ok, MsgIcon::Information, "Information");
    env.view.appendTrace(WrongLoginText() + "\r\n\r\n");
    outcome = UploadOutcome::WrongLogin;
  } else if (!ReplyIsSuccess(link.httpReply)) {
    env.view.hideConnectionLine();
    ui.setBusy(false);
    const std::string status = ReplyStatusLine(link.httpReply);
    // An empty status line is reported as no answer from the master; the raw reply follows the
    // message either way.
    env.view.appendTrace("Fehler: " +
                         (status.empty() ? std::string("keine Antwort vom Master") : TextForMessage(status)) +
                         "\r\n\r\n" + link.httpReply);
    env.view.traceToEnd();
    outcome = UploadOutcome::Failed;
  } else {
    env.view.hideConnectionLine();
    ui.setBusy(false);
    env.view.appendTrace("XML-Datei gesendet, Antwort vom Master: \r\n\r\n" + link.httpReply + "OK\r\n");
    env.view.traceToEnd();
  }
  // Every branch ends here with the connection line hidden and the cursor off, including Declined,
  // which sets neither itself.
  env.view.hideConnectionLine();
  ui.setBusy(false);
  return outcome;
}

std::string AppPropertiesNote() {
  return ansi("Bitte beachten Sie:\r\n\r\nEine Benutzeroberfläche definieren Sie, indem Sie für jede Taste und jeden "
              "Eingang die App-Eigenschaften bearbeiten. Mit rechtem Mausklick auf eine Taste öffnen Sie die "
              "App-Eigenschaften und bearbeiten einzelne Tasten oder erzeugen eine komplette Konfiguration auf "
              "einmal.\r\n");
}

std::string AppFormHelpText(int index) {
  static const char* const ios[] = {
      "Hier wird automatisch die Datei erzeugt, die das Aussehen auf der Bedienoberfläche von iPhone und iPad "
      "bestimmt.",
      "Speichern Sie die Datei auf Ihrem Computer und laden Sie sie anschliessend über die Dateifreigabe in iTunes "
      "auf Ihr Gerät.",
      "1. Schließen Sie dazu Ihr Gerät an Ihren Computer an.",
      "2. Klicken Sie auf die Schaltfläche für Ihr Gerät und danach auf \"Dateifreigabe\".",
      "3. Wählen Sie unter \"Dateifreigabe\" in der Liste links die KELVARO App aus.",
      "4. Klicken Sie auf \"Datei hinzufügen ...\", wählen Sie die Datei aus, die Sie übertragen wollen, und klicken "
      "Sie auf \"Öffnen\".",
      "5. Schliessen und öffnen Sie die KELVARO App, damit die Konfiguration neu geladen wird, und prüfen Sie das "
      "Ergebnis."};
  static const char* const web[] = {
      "Hier wird automatisch die Datei erzeugt, die das Aussehen auf der Bedienoberfläche von Smartphones, Tablets "
      "und Browsern bestimmt.",
      "Wenn Sie die XML-Datei zur Kontrolle auf Ihrem Computer speichern möchten, aktivieren Sie das Häkchen.",
      "Sie können die XML-Datei mit dem Button \"Web-App zum Master hochladen\" nun sofort zum Master senden.",
      "Geben Sie zum Starten der Web-App die IP-Adresse und das Port des Masters in die Browserzeile, zum Beispiel: "
      "\"192.168.1.50:5001\".",
      "Wenn Sie die Adresse nicht kennen: im Display des Masters werden die Angaben auf der dritten Zeile "
      "periodisch angezeigt.",
      "Wenn Sie die Datei in einem XML-Editor (für Fortgeschrittene) kontrollieren oder nach Ihren Vorstellungen "
      "anpassen möchten, müssen Sie diese später über die Webseite des Masters hochladen (ZAVnet - "
      "Web-App-Konfiguration)."};
  std::string text;
  // Paragraphs are separated by one blank line (two CR LF); the first gets no separator because
  // text is still empty.
  auto join = [&](const auto& paragraphs) {
    for (const char* p : paragraphs) {
      if (!text.empty()) text += "\r\n\r\n";
      text += ansi(p);
    }
  };
  // Only index 0 gives the iOS text; any other index, not just 1, gives the web-app text.
  if (index == 0) join(ios);
  else join(web);
  return text;
}

std::string AppFormTargetLine(const MasterLink& link) { return "Ziel: " + link.hostName + ":" + Dec(link.port); }

}  // namespace zav
