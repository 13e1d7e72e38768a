// The descriptor window's work without the window: the two builders from the click to the file, and the
// upload of the web-app descriptor to master-sim.
#include <gtest/gtest.h>

#include "app/app_form.h"
#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/text_file.h"
#include "support/fake_guid.h"
#include "support/scripted_file_dialogs.h"
#include "support/temp_dir.h"

using namespace zav;
using namespace zav::test;

namespace {

// Records what the form code shows instead of drawing it. setTrace replaces the trace text,
// appendTrace adds to it, and the connection line stays visible until hideConnectionLine.
struct FakeView : AppFormView {
  std::string title() const override { return titleText; }
  bool saveControlCopy() const override { return controlCopy; }
  std::string trace() const override { return traceText; }
  void setTrace(std::string_view t) override { traceText = std::string(t); }
  void appendTrace(std::string_view t) override { traceText += t; }
  void traceToEnd() override {}
  void showTrace() override { ++traceShown; }
  void setUploadVisible(bool on) override { uploadVisible = on; }
  void showConnectionLine(std::string_view t) override {
    connectionLine = std::string(t);
    connectionVisible = true;
  }
  void hideConnectionLine() override { connectionVisible = false; }

  std::string titleText = "Haus", traceText, connectionLine;
  bool controlCopy = false, uploadVisible = false, connectionVisible = false;
  int traceShown = 0;
};

struct Rig {
  // Members are built in declaration order, so store exists before withStore reads its path for
  // master, and m exists before env binds *m.
  explicit Rig(mastersim::Options o = {}) : master(withStore(o)), s(master.port()), m(makeModel()) {
    NewProject(*m);
    m->inputs.installationTitle = "Haus";
  }
  mastersim::Options withStore(mastersim::Options o) {
    o.storeDir = store.path();
    return o;
  }
  TempDir store, dir;
  SimRunner master;
  SimSession s;
  std::unique_ptr<Model> m;
  ScriptedFileDialogs dialogs;
  CountingGuids guids;
  // Both start as "previous", so a test can tell whether a build replaced them.
  TextBuffer xmlText{"previous"};
  std::string filePath = "previous";
  FakeView view;
  AppFormEnv env{*m, s.fakes.services, dialogs, guids, xmlText, filePath, dir.path(), dir.file("WebAppDescriptorname"),
                 view};
};

}  // namespace

// The web-app build writes the XML text plus a final CR LF to the fixed file without asking and
// shows the upload button.
TEST(AppForm, WebAppBuildWritesTheFixedFileAndShowsTheUpload) {
  Rig r;
  EXPECT_EQ(BuildWebAppCommand(r.env), DescriptorBuildOutcome::Written);
  EXPECT_EQ(r.filePath, r.dir.file("WebAppDescriptorname"));
  EXPECT_EQ(readFileBytes(r.filePath), r.xmlText + "\r\n");
  EXPECT_TRUE(r.view.uploadVisible);
  // rfind at position 0 checks that the trace starts with the given text.
  EXPECT_EQ(r.view.traceText.rfind("Web-App wird erstellt\r\n\r\nVorbereiten ", 0), 0u);
  EXPECT_TRUE(r.dialogs.proposed.empty());

  // A control copy goes to the file chosen; a name without extension gets ".xml".
  r.view.controlCopy = true;
  r.dialogs.saveAnswers.push_back(r.dir.file("Kontrolle"));
  EXPECT_EQ(BuildWebAppCommand(r.env), DescriptorBuildOutcome::Written);
  EXPECT_EQ(r.dialogs.proposed.back(), "WebAppDescriptorname");
  EXPECT_EQ(r.filePath, r.dir.file("Kontrolle.xml"));
  EXPECT_EQ(readFileBytes(r.filePath), r.xmlText + "\r\n");
}

// Without a title, neither build touches the XML text. The box is expected once per build.
TEST(AppForm, BuildsStopWithoutTitleAndOnACancelledDialog) {
  Rig r;
  r.view.titleText = "";
  r.s.fakes.ui.expectBox("Bitte einen Titel in das Textfeld eingeben");
  EXPECT_EQ(BuildWebAppCommand(r.env), DescriptorBuildOutcome::NoTitle);
  r.s.fakes.ui.expectBox("Bitte einen Titel in das Textfeld eingeben");
  EXPECT_EQ(BuildAppCommand(r.env), DescriptorBuildOutcome::NoTitle);
  r.s.fakes.ui.verifyAllShown();
  EXPECT_EQ(r.xmlText, "previous");
  EXPECT_EQ(r.view.traceText, "Web-App wird erstellt\r\n\r\n");

  // Cancelled: the document is kept, no file, the file window closes, the upload stays hidden.
  r.view.titleText = "Haus";
  r.view.controlCopy = true;
  r.dialogs.saveAnswers.push_back(std::nullopt);
  EXPECT_EQ(BuildWebAppCommand(r.env), DescriptorBuildOutcome::Cancelled);
  EXPECT_EQ(r.xmlText.find("<webappDescriptor"), 60u);
  EXPECT_EQ(r.filePath, r.dir.file("WebAppDescriptorname"));
  EXPECT_FALSE(fileExists(r.filePath));
  EXPECT_FALSE(r.view.uploadVisible);
  r.dialogs.saveAnswers.push_back(std::nullopt);
  EXPECT_EQ(BuildAppCommand(r.env), DescriptorBuildOutcome::Cancelled);
  EXPECT_NE(r.xmlText.find("<zavappdescriptor"), std::string::npos);
  // Each cancelled dialog closes the file window once, hence two closes for two builds.
  EXPECT_EQ(r.s.fakes.ui.fileWindowCloses, 2);
  EXPECT_EQ(r.view.traceText.find("OK "), std::string::npos);
}

// A write into the missing folder "fehlt" still counts as Written. Only a box with ": Fehler " in
// its title and one beep report it, and the trace still ends in "OK ".
TEST(AppForm, AppBuildSavesTheChosenFileAndReportsOkEvenWhenItCannotBeWritten) {
  Rig r;
  r.dialogs.saveAnswers.push_back(r.dir.file("App.xml"));
  EXPECT_EQ(BuildAppCommand(r.env), DescriptorBuildOutcome::Written);
  EXPECT_EQ(r.dialogs.proposed.back(), "Descriptorname");
  EXPECT_EQ(readFileBytes(r.dir.file("App.xml")), r.xmlText + "\r\n");
  EXPECT_EQ(r.view.traceText, "\r\nWeb-App wird erstellt\r\n\r\nVorbereiten \r\nReihenfolge ermitteln \r\nOK ");
  EXPECT_FALSE(r.view.uploadVisible);

  r.dialogs.saveAnswers.push_back(r.dir.file("fehlt/App.xml"));
  r.s.fakes.ui.expectBox("Die Datei mit diesem Namen ist m\xF6glicherweise schreibgesch\xFCtzt.");
  EXPECT_EQ(BuildAppCommand(r.env), DescriptorBuildOutcome::Written);
  r.s.fakes.ui.verifyAllShown();
  EXPECT_NE(r.s.fakes.ui.shown.back().title.find(": Fehler "), std::string::npos);
  EXPECT_EQ(r.s.fakes.ui.beeps, 1);
  EXPECT_FALSE(fileExists(r.dir.file("fehlt/App.xml")));
  EXPECT_EQ(r.view.traceText.substr(r.view.traceText.size() - 3), "OK ");
}

// The first request is answered 401, and the second, after the login, posts the multipart body to
// the webapp page. The server stores the file under the uploaded name.
TEST(AppForm, UploadSendsTheDescriptorAfterTheLogin) {
  Rig r;
  ASSERT_EQ(BuildWebAppCommand(r.env), DescriptorBuildOutcome::Written);
  EXPECT_EQ(UploadWebAppCommand(r.env, r.s.session), UploadOutcome::Sent);
  const auto log = r.master.sim().requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].outcome, "401");
  EXPECT_EQ(log[1].path, "/maintenance/setup/descriptors/webapp.html");
  // Between boundary lines come the file part, named with ".XML" appended and holding the XML
  // text, then a submit field with "Send".
  EXPECT_EQ(log[1].body, "----kelvarochunk\r\nCONTENT-DISPOSITION: form-data; name=\"descriptors\"; "
                         "filename=\"WebAppDescriptorname.XML\"\r\nCONTENT-TYPE: text/xml\r\n\r\n" +
                             r.xmlText.str() + "\r\n----kelvarochunk\r\nCONTENT-DISPOSITION: form-data; "
                                         "name=\"submit\"\r\n\r\nSend\r\n");
  EXPECT_EQ(readFileBytes(r.store.file("webapp/WebAppDescriptorname.XML")), r.xmlText);
  // The connection line shows the host and port while connecting and is hidden once the upload
  // ends.
  EXPECT_EQ(r.view.connectionLine, "Verbindet mit 127.0.0.1:" + std::to_string(r.master.port()) + " ...");
  EXPECT_FALSE(r.view.connectionVisible);
  const std::string& t = r.view.traceText;
  EXPECT_EQ(t.rfind("XML-Datei bereit, sende zum Master\r\n\r\nXML-Datei gesendet, Antwort vom Master: \r\n\r\nHTTP/1.", 0),
            0u);
  EXPECT_EQ(t.substr(t.size() - 4), "OK\r\n");
  // The login never reaches the trace.
  EXPECT_EQ(t.find("mintcove"), std::string::npos);
}

// Only the text after the last slash or backslash is used, and quotes, CR and LF are dropped
// before ".XML" is added. For example, "/tmp/a\"b\r\nc.xml" becomes "abc.xml.XML".
TEST(AppForm, UploadFileNameIsTheLastPathComponentWithoutHeaderBreakers) {
  const std::string body = WebAppUploadBody("D:\\Projekte\\Haus.xml", "X");
  EXPECT_NE(body.find("filename=\"Haus.xml.XML\"\r\n"), std::string::npos);
  EXPECT_NE(WebAppUploadBody("/tmp/a\"b\r\nc.xml", "X").find("filename=\"abc.xml.XML\"\r\n"), std::string::npos);
}

// Three failures: a wrong password, a server answering 500, and a port with no listener. Each puts
// its reason into the trace, and the 500 case never reaches the "XML-Datei gesendet" line.
TEST(AppForm, UploadFailuresReachTheTrace) {
  {
    Rig r;
    r.s.prompt.password = "falsch";
    r.s.fakes.ui.expectBox("Benutzername oder Passwort ist falsch");
    EXPECT_EQ(UploadWebAppCommand(r.env, r.s.session), UploadOutcome::WrongLogin);
    r.s.fakes.ui.verifyAllShown();
    EXPECT_EQ(r.view.traceText,
              "XML-Datei bereit, sende zum Master\r\n\r\nBenutzername oder Passwort ist falsch\r\n\r\n");
  }
  {
    mastersim::Options o;
    o.fault = mastersim::Fault::Http500;
    Rig r(o);
    EXPECT_EQ(UploadWebAppCommand(r.env, r.s.session), UploadOutcome::Failed);
    EXPECT_NE(r.view.traceText.find("Fehler: HTTP/1.1 500"), std::string::npos);
    EXPECT_EQ(r.view.traceText.find("XML-Datei gesendet"), std::string::npos);
  }
  {
    Rig r;
    r.s.link.port = 1;  // nobody listens
    r.s.fakes.ui.allowAnyBox();
    EXPECT_EQ(UploadWebAppCommand(r.env, r.s.session), UploadOutcome::Failed);
    EXPECT_NE(r.view.traceText.find("\r\n\r\nFehler: "), std::string::npos);
    EXPECT_FALSE(r.view.connectionVisible);
  }
}
