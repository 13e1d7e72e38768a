// The transfer window's work without the window: sending the configuration to master-sim, the master's
// clock, the project copies kept in the master, the export and the restart wait.
#include <gtest/gtest.h>

#include <optional>

#include "master/master_clock.h"
#include "master/project_copies.h"
#include "master/transfer.h"
#include "master_test_support.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "shell/file_commands.h"
#include "support/full_model.h"
#include "support/scripted_file_dialogs.h"
#include "support/temp_dir.h"

using namespace zav;
using namespace zav::test;

namespace {

// The transfer window as the transfer drives it, remembering what it was told.
struct FakeWindow : TransferWindow {
  void append(std::string_view t) override { trace += t; }
  void setTrace(std::string_view t) override { trace = std::string(t); }
  void setProgress(int v) override { progress = v; }
  void hideCalendar() override { ++calendarHides; }
  void showWaitNotice(std::string_view connection) override { connectionText = std::string(connection); }
  void hideConnectionLabel() override {}
  void hideWaitNotice() override {}
  // Counts each disable, so tests can check that the frames were switched off once and on again by
  // the end.
  void setFramesEnabled(bool on) override {
    framesEnabled = on;
    if (!on) ++disables;
  }
  // Defaults to false, so the upload replies stay out of the trace.
  bool showMasterReplies() const override { return replies; }
  // Records the module count it was given, then writes RestartWaitSeconds back through the
  // reference; a caller reading moduleCount afterwards gets seconds.
  void runRestartCountdown(std::int16_t& moduleCount) override {
    countdownModules = moduleCount;
    moduleCount = RestartWaitSeconds(moduleCount);
  }
  void focusAfterTransfer() override { ++focusAfter; }

  std::string trace, connectionText;
  int progress = -1, calendarHides = 0, disables = 0, focusAfter = 0;
  bool framesEnabled = true, replies = false;
  // Stays empty unless a countdown ran; tests use this to tell a completed transfer from one that
  // stopped.
  std::optional<std::int16_t> countdownModules;
};

// Points the options at the rig's own store folder; o is taken by value so fault settings pass
// through unchanged.
mastersim::Options storingIn(const TempDir& store, mastersim::Options o = {}) {
  o.storeDir = store.path();
  return o;
}

// A saved project "Haus" and master-sim keeping its uploads in a folder of its own.
struct TransferRig {
  // Members start in declaration order: store before master, which needs its folder; master before
  // s, which needs its port; model before env and copies, which bind *model. The body marks the
  // project as saved as "Haus.zavnet", although no such file is written.
  explicit TransferRig(mastersim::Options o = {}) : master(storingIn(store, o)), s(master.port()), model(makeModel()) {
    NewProject(*model);
    model->project.path = dir.file("Haus");
    model->project.extension = ".zavnet";
    model->project.hasFile = 1;
  }
  // The simulated master's log of requests, in the order they arrived.
  std::vector<mastersim::LoggedRequest> requests() { return master.sim().requests(); }

  TempDir store, dir;
  SimRunner master;
  SimSession s;
  std::unique_ptr<Model> model;
  DescriptorBuffers buffers;
  std::string body;
  FakeWindow window;
  bool generateFocused = false;
  TransferEnv env{*model, s.session, buffers, body, window, generateFocused};
  ScriptedFileDialogs dialogs;
  std::string exportPath;
  CopiesEnv copies{*model, s.session, window, dialogs, dir.path(), exportPath};
};

// Builds the expected multipart body: a fixed boundary, uppercase part headers, the file part,
// then a trailing "submit" part.
std::string upload(const std::string& field, const std::string& file, const std::string& type,
                   const std::string& content) {
  return "----kelvarochunk\r\nCONTENT-DISPOSITION: form-data; name=\"" + field + "\"; filename=\"" + file +
         "\"\r\nCONTENT-TYPE: " + type + "\r\n\r\n" + content +
         "\r\n----kelvarochunk\r\nCONTENT-DISPOSITION: form-data; name=\"submit\"\r\n\r\nSend\r\n";
}

}  // namespace

TEST(ConfigurationTransfer, SendsProjectTextThenDocumentAfterTheLoginAndShowsTheCountdown) {
  TransferRig r;
  r.model->project.modified = 1;  // unsaved changes: advice, and the model in memory is sent
  // Registers the box the transfer must show; verifyAllShown then checks that it appeared.
  r.s.fakes.ui.expectBox("Tipp: Projektdaten jeweils vor dem Senden speichern!");
  ASSERT_EQ(SendConfiguration(r.env), TransferOutcome::Sent);
  r.s.fakes.ui.verifyAllShown();
  EXPECT_EQ(r.s.fakes.ui.beeps, 1);

  const auto log = r.requests();
  // Four requests: a state probe answered 401, the same probe with authorization, then the setup
  // upload and the descriptor upload in that order.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].action, "getDeviceStateList");
  EXPECT_EQ(log[0].outcome, "401");
  EXPECT_TRUE(log[1].hadAuthorization);
  EXPECT_EQ(log[2].path, "/maintenance/setuprestore.html");
  EXPECT_EQ(log[3].path, "/maintenance/setup/descriptors.html");
  EXPECT_TRUE(log[2].hadAuthorization && log[3].hadAuthorization);

  // The project text ends with its own CR LF, so an empty line stands before the second delimiter.
  const std::string text = r.model->project.setupFileText.str();
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(log[2].body, upload("setuprestore", "Haus.zavnet", "text/plain", text));
  EXPECT_EQ(log[3].body, upload("descriptors", "Haus.XML", "text/xml", r.buffers.xmlText.str()));
  // The document begins with the UTF-8 byte order mark, followed by the XML declaration.
  EXPECT_EQ(r.buffers.xmlText.rfind("\xEF\xBB\xBF<?xml", 0), 0u);
  // The simulated master stores the setup upload under setuprestore, byte for byte.
  EXPECT_EQ(readFileBytes(r.store.file("setuprestore/Haus.zavnet")), text);
  // The uploads go out in pieces from where their texts are kept: neither the window's request body nor the
  // request text holds a copy of the document.
  EXPECT_EQ(r.body.find("----kelvarochunk"), std::string::npos);
  EXPECT_TRUE(r.s.link.httpRequestText.starts_with("POST http://127.0.0.1:"));
  EXPECT_TRUE(r.s.link.httpRequestText.ends_with("\r\n\r\n"));
  EXPECT_EQ(r.s.link.httpRequestText.find("----kelvarochunk"), std::string::npos);

  EXPECT_TRUE(r.window.countdownModules.has_value());
  EXPECT_EQ(r.window.progress, 100);
  EXPECT_TRUE(r.window.framesEnabled);
  EXPECT_EQ(r.window.disables, 1);
  EXPECT_EQ(r.window.focusAfter, 1);
  // The wait notice names the host and port being connected to.
  EXPECT_EQ(r.window.connectionText, "Verbindet mit 127.0.0.1:" + std::to_string(r.master.port()) + " ...");
  EXPECT_NE(r.window.trace.find("Setup-Datei gesendet\r\nXML-Datei zum Master senden ...XML-Datei gesendet\r\n"),
            std::string::npos);
  EXPECT_EQ(r.window.trace.substr(r.window.trace.size() - 6), "\r\nOK\r\n");
  // Only with "Antwort vom Master anzeigen" do the upload replies reach the trace.
  EXPECT_EQ(r.window.trace.find("Antwort vom Master: "), std::string::npos);
  // The project file on disk was not written by the transfer.
  EXPECT_FALSE(fileExists(r.model->project.path + ".zavnet"));
}

TEST(ConfigurationTransfer, AnUploadAnsweredWithAnErrorStatusIsReportedAndStopsTheTransfer) {
  // Each upload path is made to fail in turn with HTTP 500.
  for (const std::string failing : {"/maintenance/setuprestore.html", "/maintenance/setup/descriptors.html"}) {
    SCOPED_TRACE(failing);
    mastersim::Options o;
    o.fault = mastersim::Fault::Http500;
    o.faultPath = failing;
    TransferRig r(o);
    r.s.fakes.ui.expectBox("Fehler: HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(SendConfiguration(r.env), TransferOutcome::Ended);
    r.s.fakes.ui.verifyAllShown();

    const auto log = r.requests();
    EXPECT_EQ(log.back().path, failing);  // nothing follows the failed upload
    // A failing setup upload leaves three requests (probe, login, setup); a failing descriptor
    // upload leaves four.
    EXPECT_EQ(log.size(), failing == "/maintenance/setuprestore.html" ? 3u : 4u);
    // No countdown ran, but the frames are enabled again and the focus is still moved after the
    // transfer.
    EXPECT_FALSE(r.window.countdownModules.has_value());
    EXPECT_NE(r.window.trace.find("Fehler: HTTP/1.1 500 Internal Server Error\r\n"), std::string::npos);
    EXPECT_TRUE(r.window.framesEnabled);
    EXPECT_EQ(r.window.focusAfter, 1);
  }
}

TEST(ConfigurationTransfer, ChecksRefuseBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    std::int16_t stationType, syncMode, hasFile;
    const char* path;
    const char* box;
    int calendarHides;
  };
  // calendarHides shows where each check runs: the weather-station check comes before the calendar
  // is hidden (0), the other two after it (1).
  const Case cases[] = {
      {"radio clock without station", 2, 1, 0, "Haus", "keine Wetterstation definiert", 0},
      {"never saved", 0, 1, 0, "Haus", "bitte zuerst speichern!", 1},
      {"umlaut in the name", 2, 2, 1, "H\xE4us", "Bitte keine Umlaute", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransferRig r;
    r.model->functions.weatherStationType = c.stationType;
    r.model->functions.clockSyncMode = c.syncMode;
    r.model->project.hasFile = c.hasFile;
    r.model->project.path = r.dir.file(c.path);
    r.s.fakes.ui.expectBox(c.box);
    EXPECT_EQ(SendConfiguration(r.env), TransferOutcome::Refused);
    r.s.fakes.ui.verifyAllShown();
    // Refused checks send nothing and never disable the frames.
    EXPECT_TRUE(r.requests().empty());
    EXPECT_EQ(r.window.calendarHides, c.calendarHides);
    EXPECT_EQ(r.window.disables, 0);
  }
}

// A transfer started from a window event while a complete generation is still building its lists would send
// an unfinished document: the click is dropped before anything is disabled or connected.
TEST(ConfigurationTransfer, NotStartedWhileAGenerationRuns) {
  TransferRig r;
  // While generating is set, the unfinished document text must come back untouched.
  r.buffers.generating = true;
  r.buffers.xmlText = "<!-- unfinished -->";
  EXPECT_EQ(SendConfiguration(r.env), TransferOutcome::Refused);
  EXPECT_TRUE(r.requests().empty());
  EXPECT_EQ(r.window.disables, 0);
  EXPECT_EQ(r.buffers.xmlText, "<!-- unfinished -->");
}

TEST(ConfigurationTransfer, RefusedLoginEndsAfterTheProbe) {
  TransferRig r;
  r.s.prompt.password = "falsch";
  r.s.fakes.ui.expectBox("Benutzername oder Passwort ist falsch");
  EXPECT_EQ(SendConfiguration(r.env), TransferOutcome::Ended);
  r.s.fakes.ui.verifyAllShown();
  // Two requests: the probe and the refused login; no upload follows.
  EXPECT_EQ(r.requests().size(), 2u);
  EXPECT_TRUE(r.window.framesEnabled);
}

TEST(UploadBody, FileNameIsTheLastPathPartAndCannotBreakThePartHeader) {
  const std::pair<const char*, const char*> names[] = {
      {"C:\\Anlagen\\Haus", "Haus"}, {"/home/anna/Haus", "Haus"}, {"Haus", "Haus"}, {"a/b\\c", "c"}};
  // The name is taken after the last separator of either kind, then the extension is appended.
  for (auto [path, name] : names) EXPECT_EQ(UploadFileName(path, ".XML"), std::string(name) + ".XML") << path;
  // The quote, CR and LF are removed from the file name, so the part header stays on one line; the
  // content type is passed as a whole header line.
  EXPECT_EQ(BuildMultipartUpload("descriptors", "Ha\"u\r\ns.XML", "CONTENT-TYPE: text/xml", "<x/>"),
            upload("descriptors", "Haus.XML", "text/xml", "<x/>"));
}

TEST(RestartCountdown, WaitGrowsWithTheModulesAndBlindCommandsAnnounceAReferenceRun) {
  // The wait is 3 + modules / 10 for these pairs, for example 123 / 10 = 12 and 12 + 3 = 15; a
  // negative count gives 3.
  const std::pair<std::int16_t, std::int16_t> waits[] = {{0, 3}, {9, 3}, {10, 4}, {19, 4}, {123, 15}, {270, 30}, {-40, 3}};
  for (auto [modules, wait] : waits) EXPECT_EQ(RestartWaitSeconds(modules), wait) << modules;

  auto m = makeModel();
  NewProject(*m);
  EXPECT_FALSE(ReferenceRunPossible(*m));
  // A key link with code 13 and a weather link with code 14 leave the answer false; a
  // function-module link with code 14 makes it true.
  m->actions.keys.regSwitch.set(1023, 511, 0, 13);
  m->actions.weather.regSwitch.set(0, 0, 0, 14);  // weather links are not looked at
  EXPECT_FALSE(ReferenceRunPossible(*m));
  m->actions.functionModules.regSwitch.set(447, 3, 0, 14);
  EXPECT_TRUE(ReferenceRunPossible(*m));
}

TEST(MasterClock, TimeFieldCheck) {
  struct Case {
    const char* typed;
    const char* field;
    const char* clock;
    const char* error;
  };
  // Two parts get ":00"/".00" added ("07.30" becomes "07.30.00"); a rejected input resets the
  // field to 00.00.00 and leaves the clock time empty; an empty input is accepted and stays empty;
  // a non-digit hour is reported as "hour too large".
  const Case cases[] = {
      {"07.30", "07.30.00", "07:30:00", ""},     {"23.59.59", "23.59.59", "23:59:59", ""},
      {"", "", "", ""},                           {"7.30", "00.00.00", "", "HH.MM.SS"},
      {"07:30", "00.00.00", "", "HH.MM.SS"},      {"07.30.0", "00.00.00", "", "HH.MM.SS"},
      {"24.00.00", "00.00.00", "", "Stunde zu gross"}, {"2x.00.00", "00.00.00", "", "Stunde zu gross"},
      {"23.60.00", "00.00.00", "", "Minute zu gross"}, {"23.59.60", "00.00.00", "", "Sekunde zu gross"},
      {"-1.00.00", "00.00.00", "", "Stunde zu gross"},   {"00.-1.00", "00.00.00", "", "Minute zu gross"},
  };
  for (const Case& c : cases) {
    const TimeFieldCheck r = CheckTimeField(c.typed);
    EXPECT_EQ(r.fieldText, c.field) << c.typed;
    EXPECT_EQ(r.clockTime, c.clock) << c.typed;
    EXPECT_EQ(r.errorWord, c.error) << c.typed;
    // An input is accepted exactly when it has no error word.
    EXPECT_EQ(r.accepted, std::string(c.error).empty()) << c.typed;
  }
  EXPECT_EQ(TimeFieldText("14:05:09"), "14.05.09");
  // The master's weekday numbers differ from the calendar's: calendar day 1 gives 6 and day 2
  // gives 0.
  EXPECT_EQ(WeekdayOfCalendarDay(1).text, "Sonntag");
  EXPECT_EQ(WeekdayOfCalendarDay(1).number, 6);
  EXPECT_EQ(WeekdayOfCalendarDay(2).number, 0);
  EXPECT_EQ(WeekdayOfCalendarDay(7).text, "Samstag");
}

TEST(MasterClock, DateAndTimeAreSetOnlyWhenTheMasterTookThem) {
  {
    TransferRig r;
    r.s.fakes.ui.expectBox(ansi("Datum und Zeit wurden geändert"));
    EXPECT_EQ(SetMasterDateTime(r.s.session, "24.12.2026", "18:30:00", r.body, r.window), ClockSetOutcome::Changed);
    r.s.fakes.ui.verifyAllShown();
    EXPECT_EQ(r.requests().back().action, "setDateTime");
    // r.body holds exactly the body that was sent.
    EXPECT_EQ(r.requests().back().body, r.body);
    EXPECT_NE(r.body.find("<u:date format=\"day.month.year\">24.12.2026</u:date>\r\n"
                          "<u:time format=\"hour:minute:second\">18:30:00</u:time>\r\n"
                          "<u:dayOfWeek>0</u:dayOfWeek>\r\n<u:isDaylightSavingTime>no</u:isDaylightSavingTime>\r\n"
                          "<u:isLeapYear>no</u:isLeapYear>\r\n</u:setDateTime>\r\n"),
              std::string::npos);
    // The trace starts with the sent body, a blank line, then the master's reply.
    EXPECT_EQ(r.window.trace.rfind(r.body + "\r\n\r\nHTTP/1.1 200", 0), 0u);
  }
  // The master refuses while a weather station is active; a master that takes the request and answers
  // nothing, by silence or by closing, gets the window's own message. One message each, and no other.
  struct Refusal {
    mastersim::Options options;
    const char* message;
  };
  // Three option sets, one per kind of refusal.
  mastersim::Options weather, silent, closing;
  weather.weatherStation = true;
  silent.fault = mastersim::Fault::Silent;
  closing.fault = mastersim::Fault::CloseAtOnce;
  for (const Refusal& c : {Refusal{weather, "Im Master ist noch eine Wetterstation aktiv"},
                           Refusal{silent, "Keine Antwort erhalten"}, Refusal{closing, "Keine Antwort erhalten"}}) {
    TransferRig r(c.options);
    r.s.fakes.ui.expectBox(c.message);
    EXPECT_EQ(SetMasterDateTime(r.s.session, "24.12.2026", "18:30:00", r.body, r.window),
              ClockSetOutcome::NotChanged);
    r.s.fakes.ui.verifyAllShown();
    // Exactly one box is shown, titled "Information", and every busy-on is matched by a busy-off.
    EXPECT_EQ(r.s.fakes.ui.shown.size(), 1u) << c.message;
    EXPECT_EQ(r.s.fakes.ui.shown.at(0).title, "Information");
    EXPECT_EQ(r.s.fakes.ui.busyOn, r.s.fakes.ui.busyOff);
  }
  {
    // The master cannot be reached: the link says so, and nothing claims that the clock was changed.
    FakeServices fakes;
    // A session built by hand around a scripted TCP whose connect returns -28, so no request
    // reaches any server.
    MasterLink link;
    MasterLoginState login;
    ScriptedTcp tcp;
    tcp.connectResult = -28;
    ScriptedLogin prompt;
    MasterSession session{link, login, tcp, fakes.services, prompt};
    link.httpReply = "HTTP/1.1 200 OK\r\n\r\n";  // an earlier reply is never judged again
    FakeWindow window;
    std::string body;
    fakes.ui.expectBox("KELVARO Master ist nicht eingeschaltet");
    EXPECT_EQ(SetMasterDateTime(session, "24.12.2026", "18:30:00", body, window), ClockSetOutcome::NotChanged);
    fakes.ui.verifyAllShown();
  }
}

TEST(ProjectCopies, ListReplyDownloadReplyAndLocalNames) {
  // The setuprestore prefix is matched regardless of case, and the first name in the list is
  // returned.
  EXPECT_EQ(FindStoredCopyName("<pre>\r\nSETUPRESTORE\\Haus.zavnet\r\nsetuprestore\\Alt.zavnet\r\n"), "Haus.zavnet");
  EXPECT_EQ(FindStoredCopyName("<pre>\r\n</pre>\r\n"), std::nullopt);
  // A name with no line end after it is not taken.
  EXPECT_EQ(FindStoredCopyName("setuprestore\\Haus.zavnet"), std::nullopt);  // the name never ends

  MasterLink link;
  link.hostName = "master.local";
  link.port = 5001;
  // The request path percent-encodes the space and the ampersand; the link built for the clipboard
  // keeps them as they are.
  EXPECT_EQ(StoredCopyPath("Haus & Hof.zavnet"), "/maintenance/setuprestore/Haus%20%26%20Hof.zavnet?action=download");
  EXPECT_EQ(StoredCopyPath(""), "/maintenance/setuprestore/?action=download");
  EXPECT_EQ(StoredCopyLink(link, "Haus & Hof.zavnet"),
            "http://master.local:5001/maintenance/setuprestore/Haus & Hof.zavnet?action=download");

  struct Download {
    const char* reply;
    std::optional<std::size_t> announced;
    const char* content;
  };
  const Download downloads[] = {
      {"HTTP/1.1 200 OK\r\ncontent-length: 4\r\n\r\nabcdef", 4, "abcd"},   // longer: cut to the length
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 9\r\n\r\nabcdef", 9, "abcdef"},  // shorter: fails the check
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH: x\r\n\r\nabc", std::nullopt, "abc"},
      {"HTTP/1.1 200 OK\r\n\r\nabc", std::nullopt, "abc"},
  };
  for (const Download& d : downloads) {
    const DownloadReply r = SplitDownloadReply(d.reply);
    EXPECT_EQ(r.announced, d.announced) << d.reply;
    EXPECT_EQ(r.content, d.content) << d.reply;
  }

  const std::pair<const char*, const char*> names[] = {
      {"Haus.zavnet", "Haus_RESTORED"}, {"Haus.zav", "H_RESTORED"}, {"Haus", ""}};
  for (auto [name, local] : names) EXPECT_EQ(RestoredFileName(name), local) << name;
  // Whatever the stored name holds, the local name has no path separators, no colons and no "..".
  for (const char* hostile : {"../../etc/passwd.zavnet", "a\\..\\b.zavnet", "x/...zavnet", "C:evil.zavnet"}) {
    const std::string local = RestoredFileName(hostile);
    EXPECT_EQ(local.find_first_of("/\\:"), std::string::npos) << hostile;
    EXPECT_EQ(local.find(".."), std::string::npos) << hostile;
  }
}

TEST(ProjectCopies, ListingPutsTheLinkOnTheClipboardAndFetchingSavesTheCopy) {
  TransferRig r;
  const std::string copy = "<<KELVARO Setup Lumera 11.104>>\r\nHaus & Hof\r\n----- End Of File -----\r\n";
  writeFileBytes(r.store.file("setuprestore/Haus & Hof.zavnet"), copy);

  // Listing returns the first stored name and puts the unencoded download link on the clipboard.
  EXPECT_EQ(ListStoredCopies(r.copies), "Haus & Hof.zavnet");
  const std::string link = "http://127.0.0.1:" + std::to_string(r.master.port()) +
                           "/maintenance/setuprestore/Haus & Hof.zavnet?action=download";
  EXPECT_EQ(r.s.fakes.clipboard.text(), link);
  EXPECT_NE(r.window.trace.find(ansi("Haus & Hof.zavnet\r\n\r\nLink für Download über Browser:\r\n") + link + "\r\n"),
            std::string::npos);

  // Scripted save answers are used in order, and proposed records each name the dialog suggested.
  r.dialogs.saveAnswers.push_back(r.dir.file("Kopie"));
  EXPECT_TRUE(FetchStoredCopy(r.copies));
  EXPECT_EQ(r.dialogs.proposed.back(), "Haus & Hof_RESTORED");
  // The trace shows the download's head down to the CR that begins the empty line.
  EXPECT_EQ(r.window.trace.substr(r.window.trace.size() - 5), "\r\n\r\r\n");
  // ".zavnet" is added to the chosen path, and the saved file gets one more CR LF than the stored
  // copy.
  EXPECT_EQ(r.exportPath, r.dir.file("Kopie.zavnet"));
  EXPECT_EQ(readFileBytes(r.dir.file("Kopie.zavnet")), copy + "\r\n");
  EXPECT_EQ(r.requests().back().path, "/maintenance/setuprestore/Haus%20%26%20Hof.zavnet?action=download");

  // A cancelled dialog saves nothing and closes the file window.
  r.dialogs.saveAnswers.push_back(std::nullopt);
  EXPECT_FALSE(FetchStoredCopy(r.copies));
  EXPECT_EQ(r.s.fakes.ui.fileWindowCloses, 1);
}

TEST(ProjectCopies, NothingIsSavedWithoutAnEntryOrWithAWrongLength) {
  {
    // With no stored copy there are only two requests, and no save dialog opens.
    TransferRig r;  // the master keeps no copy
    EXPECT_FALSE(FetchStoredCopy(r.copies));
    EXPECT_EQ(r.requests().size(), 2u);  // the login and the list, no download
    EXPECT_NE(r.window.trace.find("Keine Setup-Datei im Master gefunden"), std::string::npos);
    EXPECT_TRUE(r.dialogs.proposed.empty());
  }
  // A master whose download is shorter than it announces, that announces no length, or more than one (even
  // the same twice): the length box, nothing saved.
  const std::pair<const char*, const char*> downloads[] = {
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 40\r\n\r\nabc", "Solll\xE4nge=40\r\nIstl\xE4nge=3\r\n"},
      {"HTTP/1.1 200 OK\r\n\r\nabc", "Solll\xE4nge=\r\nIstl\xE4nge=3\r\n"},
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 3\r\nCONTENT-LENGTH: 40\r\n\r\nabc", "Solll\xE4nge=3, 40\r\nIstl\xE4nge=3\r\n"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nCONTENT-LENGTH: 3\r\n\r\nabc", "Solll\xE4nge=3, 3\r\nIstl\xE4nge=3\r\n"},
  };
  // Each case builds a session whose scripted TCP hands out three pieces in turn: a list reply
  // naming one copy, an empty piece, then the download under test.
  for (auto [download, box] : downloads) {
    FakeServices fakes;
    MasterLink link;
    MasterLoginState login;
    ScriptedTcp tcp;
    tcp.pieces = {"HTTP/1.1 200 OK\r\n\r\nsetuprestore\\Haus.zavnet\r\n", "", download};
    ScriptedLogin prompt;
    MasterSession session{link, login, tcp, fakes.services, prompt};
    auto m = makeModel();
    FakeWindow window;
    ScriptedFileDialogs dialogs;
    std::string exportPath;
    CopiesEnv env{*m, session, window, dialogs, "", exportPath};
    // The box shows every announced length, joined by ", ", and then the actual length.
    fakes.ui.expectBox(box);
    EXPECT_FALSE(FetchStoredCopy(env));
    fakes.ui.verifyAllShown();
    EXPECT_TRUE(dialogs.proposed.empty());
    // A rejected download also leaves the model's setup text empty.
    EXPECT_TRUE(m->project.setupFileText.empty());
  }
  {
    mastersim::Options o;
    o.fault = mastersim::Fault::Http500;
    // The fault hits the list request, so no download is attempted.
    o.faultPath = "/maintenance/setuprestore/";
    TransferRig r(o);
    writeFileBytes(r.store.file("setuprestore/Haus.zavnet"), "x");
    EXPECT_FALSE(FetchStoredCopy(r.copies));
    EXPECT_NE(r.window.trace.find("Fehler: HTTP/1.1 500 Internal Server Error\r\n"), std::string::npos);
    EXPECT_TRUE(r.dialogs.proposed.empty());
  }
}

TEST(DocumentExport, WritesTheDocumentWithOneMoreLineEnd) {
  TransferRig r;
  // Three answers for three exports: a path without extension, a cancel, then a path in a folder
  // that does not exist.
  r.dialogs.saveAnswers = {r.dir.file("MASTER-XML"), std::nullopt, r.dir.file("fehlt/MASTER-XML.xml")};
  // ".xml" is added to the chosen name.
  EXPECT_TRUE(ExportDocument(r.copies, r.buffers));  // before any document: only a line end
  EXPECT_EQ(r.dialogs.proposed.at(0), "MASTER-XML");
  EXPECT_EQ(readFileBytes(r.dir.file("MASTER-XML.xml")), "\r\n");

  r.buffers.xmlText = "<a/>\r\n";
  EXPECT_FALSE(ExportDocument(r.copies, r.buffers));  // cancelled
  EXPECT_EQ(r.s.fakes.ui.fileWindowCloses, 1);

  r.s.fakes.ui.expectBox(ansi("möglicherweise schreibgeschützt"));
  EXPECT_FALSE(ExportDocument(r.copies, r.buffers));  // missing folder
  r.s.fakes.ui.verifyAllShown();
  // exportPath is set even though writing failed.
  EXPECT_EQ(r.exportPath, r.dir.file("fehlt/MASTER-XML.xml"));
}

// A document as large as the given limit is given back at the end of its transfer, with a copy of the model it
// was built from: the export writes the document that was sent, also after the model has changed, until another
// document or list takes its place. A smaller one stays as it is.
TEST(DocumentExport, ADocumentGivenBackAfterItsTransferIsBuiltAgain) {
  TransferRig r;
  test::FillEveryHardwareTable(*r.model);
  bool focused = false;
  RecordingProgress progress;
  ASSERT_TRUE(GenerateControlDescriptor(*r.model, r.buffers, r.window, progress, focused));
  const std::string sent = r.buffers.xmlText.str();
  // A limit one larger than the document keeps the text, so there is nothing to rebuild and
  // RebuildGivenBackDocument returns false.
  GiveBackAfterTransfer(*r.model, r.buffers, sent.size() + 1);
  EXPECT_EQ(r.buffers.xmlText, sent);
  EXPECT_FALSE(RebuildGivenBackDocument(r.buffers));

  // At a limit equal to its size the document is given back and its buffer freed; the export below
  // rebuilds it from the model copy, so the change made on the model does not show up.
  GiveBackAfterTransfer(*r.model, r.buffers, sent.size());
  EXPECT_TRUE(r.buffers.xmlText.empty());
  EXPECT_EQ(r.buffers.xmlText.capacity(), 0u);
  r.model->actuators.switchOutputText[0] = "anders";
  r.dialogs.saveAnswers = {r.dir.file("MASTER-XML"), r.dir.file("Out")};
  EXPECT_TRUE(ExportDocument(r.copies, r.buffers));
  EXPECT_EQ(readFileBytes(r.dir.file("MASTER-XML.xml")), sent + "\r\n");

  // A list built alone takes its place.
  TextDescriptorTrace trace;
  // Generator 1 builds the Out list alone, and the next export writes that list instead.
  ASSERT_TRUE(RunSingleGenerator(*r.model, r.buffers, trace, 1));
  EXPECT_TRUE(ExportDocument(r.copies, r.buffers));
  EXPECT_EQ(readFileBytes(r.dir.file("Out.xml")), r.buffers.list(DescriptorList::Out) + "\r\n");
}

TEST(TransferSave, ProjectModifiedIsClearedOnlyAfterACompletedSave) {
  TransferRig r;
  r.model->project.modified = 1;
  // Saving fails because the folder is missing, and the modified flag stays set.
  r.model->project.path = r.dir.file("fehlt/Haus");  // the folder does not exist
  r.s.fakes.ui.expectBox(ansi("möglicherweise schreibgeschützt"));
  EXPECT_FALSE(TransferSaveProject(*r.model, r.s.fakes.services, DefaultProjectFiles()));
  r.s.fakes.ui.verifyAllShown();
  EXPECT_EQ(r.model->project.modified, 1);

  r.model->project.path = r.dir.file("Haus");
  // A completed save clears the modified flag and writes Haus.zavnet.
  EXPECT_TRUE(TransferSaveProject(*r.model, r.s.fakes.services, DefaultProjectFiles()));
  EXPECT_EQ(r.model->project.modified, 0);
  EXPECT_TRUE(fileExists(r.dir.file("Haus.zavnet")));
}
