// The transfer window and the restart countdown, offscreen, against master-sim on 127.0.0.1.
#include "master/init_flash.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/master_test_support.h"
#include "master/progress_form.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell/haupt.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"
#include "platform/text_file.h"
#include "text.h"

using namespace zav;
using namespace zav::test;

namespace {

void clickButton(QWidget* w, const char* name) { child<QPushButton>(w, name)->click(); }

// Waits on the countdown once it shows until it is done, then closes it with its button.
void closeCountdownWhenDone(QString* firstText, bool* closedEarly) {
  whenModal([firstText, closedEarly](QWidget* w) {
    auto* form = qobject_cast<ui::Progress_Form*>(w);
    ASSERT_NE(form, nullptr);
    *firstText = form->label1()->text();
    form->reject();  // refused while counting
    *closedEarly = !form->isVisible();
    auto* poll = new QTimer(form);
    QObject::connect(poll, &QTimer::timeout, form, [form, poll] {
      if (!form->closeButton()->isEnabled()) return;
      poll->stop();
      form->closeButton()->click();
    });
    poll->start(5);
  });
}

// A program run whose master is master-sim and whose login window is answered by the test.
struct TransferRun {
  explicit TransferRun(mastersim::Options o = {}) : master(storing(o)), run(store) {
    run.ctx.masterLink = s.link;
    run.ctx.setLoginPrompt(s.prompt);
    Model& m = run.ctx.model();
    m.project.path = dir.file("Haus");
    m.project.hasFile = 1;
  }
  mastersim::Options storing(mastersim::Options o) {
    o.storeDir = storeDir.path();
    return o;
  }
  TempDir storeDir, dir;
  SimRunner master;
  SimSession s{master.port()};
  MemorySettingsStore store;
  ProgramRun run;
};

}  // namespace

TEST(ProgressForm, CountsDownTheWaitAndOnlyThenLetsItselfBeClosed) {
  FakeUi ui;
  auto m = makeModel();
  NewProject(*m);
  std::int16_t count = 0;
  ui::Progress_Form form(count, *m, ui, 0);
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(form.label1()->text(), QStringLiteral("Neustart Master 3 Sekunden ..."));
  EXPECT_FALSE(form.closeButton()->isEnabled());
  EXPECT_TRUE(form.label2()->isHidden());
  EXPECT_EQ(form.progressBar()->maximum(), 3);
  for (int i = 0; i < 3; ++i) form.tick();
  EXPECT_EQ(form.label1()->text(), QStringLiteral("Neustart Master 0 Sekunden ..."));
  EXPECT_EQ(form.progressBar()->value(), 3);
  EXPECT_FALSE(form.done());
  form.tick();  // the fourth tick
  EXPECT_EQ(form.label1()->text(), QStringLiteral("Fertig!"));
  EXPECT_TRUE(form.closeButton()->isEnabled());
  EXPECT_EQ(ui.busyOn, 1);
  EXPECT_EQ(ui.busyOff, 1);
  // The close button, enabled at last, takes the focus: Enter closes the window.
  EXPECT_EQ(QApplication::focusWidget(), form.closeButton());
  QWidget* focus = QApplication::focusWidget();
  pressKey(focus != nullptr ? focus : &form, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);

  m->actions.clocks.regSwitch.set(3, 7, 0, 14);
  std::int16_t afterReset = 270;
  ui::Progress_Form second(afterReset, *m, ui, 0);
  EXPECT_EQ(afterReset, 30);
  EXPECT_FALSE(second.label2()->isHidden());
}

TEST(InitFlash, SendsTheConfigurationWithCountdownSetsTheClockAndFetchesAndExports) {
  TransferRun t;
  ASSERT_TRUE(t.run.ctx.hasWindow("Init_flash"));
  ui::Init_flash w(t.run.ctx);
  w.countdownTickMs = 5;
  w.show();
  EXPECT_EQ(child<QLabel>(&w, "Label3")->text(), QStringLiteral("Ziel: 127.0.0.1:%1").arg(t.master.port()));

  QString firstText;
  bool closedEarly = true;
  closeCountdownWhenDone(&firstText, &closedEarly);
  clickButton(&w, "Command14");
  EXPECT_TRUE(normalPointer());
  EXPECT_EQ(firstText, QStringLiteral("Neustart Master 3 Sekunden ..."));
  EXPECT_FALSE(closedEarly);
  const auto log = t.master.sim().requests();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2].path, "/maintenance/setuprestore.html");
  EXPECT_EQ(log[3].path, "/maintenance/setup/descriptors.html");
  EXPECT_NE(log[3].body.find(t.run.ctx.transfer.buffers.xmlText), std::string::npos);
  EXPECT_NE(log[3].body.find("controlDescriptor"), std::string::npos);
  const std::string trace = w.traceText();
  EXPECT_EQ(trace.substr(trace.size() - 6), "\r\nOK\r\n");
  EXPECT_TRUE(child<QWidget>(&w, "Frame1")->isEnabled());
  EXPECT_TRUE(child<QWidget>(&w, "Frame4")->isHidden());
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar1")->value(), 100);

  // The master's clock.
  auto* time = child<QLineEdit>(&w, "Akt_Zeit");
  time->setText(QStringLiteral("07.30"));
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(time, &out);
  EXPECT_EQ(time->text(), QStringLiteral("07.30.00"));
  EXPECT_EQ(t.run.ctx.clockTimeText, "07:30:00");
  // The success box shows with the normal pointer and without the connection notice.
  t.run.fake.expectBox(ansi("Datum und Zeit wurden geändert"), MsgResult::Ok, [&] {
    EXPECT_TRUE(child<QWidget>(&w, "TextVerbind")->isHidden());
    EXPECT_TRUE(normalPointer());
  });
  clickButton(&w, "Command_uhrRichten");
  EXPECT_TRUE(normalPointer());
  EXPECT_EQ(t.master.sim().requests().back().action, "setDateTime");
  EXPECT_NE(t.run.ctx.transfer.requestBody.find("<u:time format=\"hour:minute:second\">07:30:00</u:time>"),
            std::string::npos);

  // The copy the transfer left in the master: listed, linked, downloaded and saved.
  clickButton(&w, "Command1");
  const std::string link = "http://127.0.0.1:" + std::to_string(t.master.port()) +
                           "/maintenance/setuprestore/Haus.zavnet?action=download";
  EXPECT_EQ(t.run.ctx.services().clipboard.text(), link);
  t.run.dialogs.saveAnswers.push_back(t.dir.file("Haus_RESTORED"));
  clickButton(&w, "Command17");
  EXPECT_TRUE(normalPointer());
  EXPECT_EQ(readFileBytes(t.dir.file("Haus_RESTORED.zavnet")), t.run.ctx.model().project.setupFileText + "\r\n");

  // The export of the document sent.
  const std::string document = t.run.ctx.transfer.buffers.xmlText.str();
  t.run.dialogs.saveAnswers.push_back(t.dir.file("MASTER-XML"));
  clickButton(&w, "Command6");
  EXPECT_EQ(readFileBytes(t.dir.file("MASTER-XML.xml")), document + "\r\n");
}

TEST(InitFlash, AFailedUploadStartsNoCountdown) {
  // The project copy is refused: the document is not sent and no countdown shows.
  mastersim::Options failing;
  failing.fault = mastersim::Fault::Http500;
  failing.faultPath = "/maintenance/setuprestore.html";
  TransferRun t(failing);
  ui::Init_flash w(t.run.ctx);
  w.show();
  t.run.fake.expectBox("Fehler: HTTP/1.1 500 Internal Server Error");
  clickButton(&w, "Command14");
  EXPECT_TRUE(normalPointer());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(t.master.sim().requests().back().path, "/maintenance/setuprestore.html");
  EXPECT_NE(w.traceText().find("Setup-Datei zum Master senden ...\r\nFehler: HTTP/1.1 500 Internal Server Error\r\n"),
            std::string::npos);
  EXPECT_TRUE(child<QWidget>(&w, "Frame1")->isEnabled());
}

// Closing the window while the master has not answered yet does nothing: the transfer goes on to its end in
// sight, countdown included, and the clock request shows its answer; afterwards the window closes as it does
// when nothing waits. The closing sends nothing.
TEST(InitFlash, StaysOpenWhileTheMasterHasNotAnswered) {
  TransferRun t;
  AwaitHookTcp tcp;
  t.run.ctx.setTcpClient(tcp);
  ui::Init_flash w(t.run.ctx);
  w.countdownTickMs = 5;
  w.show();
  EXPECT_TRUE(w.close());  // nothing waits
  EXPECT_FALSE(w.isVisible());
  w.show();

  int tries = 0;
  bool keptOpen = true;
  std::function<void()> tryClosing = [&] {
    ++tries;
    keptOpen = staysOpenOnClosing(w) && keptOpen;
    tcp.whileWaiting = tryClosing;  // at every wait of the exchange
  };
  tcp.whileWaiting = tryClosing;
  QString firstText;
  bool closedEarly = true;
  closeCountdownWhenDone(&firstText, &closedEarly);
  clickButton(&w, "Command14");
  EXPECT_GE(tries, 4);
  EXPECT_TRUE(keptOpen);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(firstText, QStringLiteral("Neustart Master 3 Sekunden ..."));
  EXPECT_EQ(t.master.sim().requests().size(), 4u);
  const std::string trace = w.traceText();
  EXPECT_EQ(trace.substr(trace.size() - 6), "\r\nOK\r\n");

  tries = 0;
  t.run.fake.expectBox(ansi("Datum und Zeit wurden geändert"));
  clickButton(&w, "Command_uhrRichten");
  tcp.whileWaiting = nullptr;
  EXPECT_GE(tries, 1);
  EXPECT_TRUE(keptOpen);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(t.master.sim().requests().size(), 5u);

  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(normalPointer());
}

TEST(InitFlash, ClockPanelChecksTheTimeAndFollowsTheSynchronisation) {
  MemorySettingsStore store;
  ProgramRun run(store);
  run.ctx.model().functions.clockSyncMode = 2;
  ui::Init_flash w(run.ctx);
  w.show();
  auto* time = child<QLineEdit>(&w, "Akt_Zeit");
  EXPECT_FALSE(time->isEnabled());  // the time server sets the clock
  EXPECT_FALSE(child<QPushButton>(&w, "Command_uhrRichten")->isEnabled());
  EXPECT_EQ(run.ctx.model().project.modified, 0);  // the opening shows the option, it changes nothing
  child<QRadioButton>(&w, "Option1_2")->click();
  EXPECT_EQ(run.ctx.model().project.modified, 0);
  // Another option is a change of the project, which "Beenden" then asks about.
  child<QRadioButton>(&w, "Option1_0")->click();
  EXPECT_TRUE(time->isEnabled());
  EXPECT_EQ(run.ctx.model().functions.clockSyncMode, 0);
  EXPECT_EQ(run.ctx.model().project.modified, 1);

  const std::string before = run.ctx.clockTimeText;
  time->setText(QStringLiteral("24.00.00"));
  run.fake.expectBox("Eingabe in Stunden, Minuten und Sekunden im Format HH.MM.SS oder HH.MM");
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(time, &out);
  EXPECT_EQ(time->text(), QStringLiteral("00.00.00"));
  EXPECT_EQ(run.ctx.clockTimeText, before);

  // The picture reveals the debug frame and hides it again.
  auto* picture = child<QLabel>(&w, "Image2");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &press);
  EXPECT_EQ(w.height(), 679);
  QApplication::sendEvent(picture, &press);
  EXPECT_EQ(w.height(), 559);
}

// A generator button of the debug frame runs its list alone, without header.
TEST(InitFlash, GeneratorButtonWritesItsListAlone) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Init_flash w(run.ctx);
  w.show();
  clickButton(&w, "Command8");
  const std::string doc = run.ctx.transfer.buffers.xmlText.str();
  EXPECT_EQ(doc.rfind("<!-- ++++", 0), 0u);
  EXPECT_NE(doc.find("<moduleList class=\"masterOutModule\">"), std::string::npos);
  EXPECT_EQ(doc.find("<?xml"), std::string::npos);
  EXPECT_EQ(child<QPushButton>(&w, "Command25")->text(), QStringLiteral("Motor G2"));
}

// "Projekt speichern unter ..." names the main window after the new file, also when the input editor opened
// the transfer window.
TEST(InitFlash, SaveAsRenamesTheMainWindowThroughTheInputEditor) {
  MemorySettingsStore store;
  ProgramRun run(store);
  TempDir dir;
  ui::Haupt haupt(run.ctx);
  QWidget editor(&haupt);  // stands for the input editor between the two
  ui::Init_flash w(run.ctx, &editor);
  run.dialogs.saveAnswers.push_back(dir.file("Neu.zavnet"));
  clickButton(&w, "Command16");
  EXPECT_TRUE(fileExists(dir.file("Neu.zavnet")));
  EXPECT_EQ(haupt.windowTitle(), ui::qs("<<KELVARO Setup Lumera 11.104>>  -  Hauptmenu  -  " + dir.file("Neu") + ".zavnet"));
  EXPECT_EQ(run.ctx.model().project.modified, 0);
}

// "XML komplett generieren" ends with the bar at 100 only when its button got the focus for the run; a second
// click without a new focus ends at 91, as a run by the transfer does. "XML-Speicher löschen" keeps the
// document and the lists that every generation rebuilds.
TEST(InitFlash, CompleteGenerationFollowsTheButtonFocusAndClearKeepsTheDocument) {
  MemorySettingsStore store;
  ProgramRun run(store);
  ui::Init_flash w(run.ctx);
  w.show();
  auto* generate = child<QPushButton>(&w, "Command13");
  auto* bar = child<QProgressBar>(&w, "ProgressBar1");
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(generate, &in);
  generate->click();
  EXPECT_EQ(bar->value(), 100);
  EXPECT_FALSE(run.ctx.transfer.generateFocused);
  const DescriptorBuffers& b = run.ctx.transfer.buffers;
  const std::string document = b.xmlText.str();
  EXPECT_EQ(document.rfind("\xEF\xBB\xBF<?xml", 0), 0u);
  const QString trace = child<QPlainTextEdit>(&w, "Text1")->toPlainText();
  EXPECT_TRUE(trace.startsWith(QStringLiteral("Daten generieren --->"))) << trace.toStdString();
  EXPECT_TRUE(trace.trimmed().endsWith(QStringLiteral("Header generieren ---> ok"))) << trace.toStdString();

  generate->click();
  EXPECT_EQ(bar->value(), 91);
  EXPECT_EQ(b.xmlText, document);

  clickButton(&w, "Command12");
  EXPECT_EQ(b.xmlText, document);
  // The list texts of the generators run alone: the clear empties those a complete generation may leave unbuilt.
  for (const char* generator : {"Command7", "Command10", "Command24", "Command25"}) clickButton(&w, generator);
  clickButton(&w, "Command12");
  EXPECT_TRUE(b.list(DescriptorList::In).empty());
  EXPECT_TRUE(b.list(DescriptorList::Timer).empty());
  EXPECT_FALSE(b.list(DescriptorList::Blind).empty());
  EXPECT_FALSE(b.list(DescriptorList::Logic).empty());
}

// Enter and Esc in a text box click no button: typing a time and Enter sends nothing to the master, and the
// window stays open.
TEST(InitFlash, EnterAndEscInTheTextBoxesSendNothingAndKeepTheWindow) {
  TransferRun t;
  ui::Init_flash w(t.run.ctx);
  w.countdownTickMs = 5;
  w.show();
  // Should a button be clicked after all, whatever window it opens is closed again.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&w] {
    if (QWidget* m = QApplication::activeModalWidget(); m && m != &w) m->close();
  });
  guard.start(20);
  child<QLineEdit>(&w, "Akt_Zeit")->setText(QStringLiteral("07.30"));
  std::vector<QWidget*> boxes;
  for (QWidget* box : w.findChildren<QWidget*>())
    if (qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) boxes.push_back(box);
  ASSERT_GE(boxes.size(), 5u);
  for (QWidget* box : boxes) {
    box->setFocus();
    for (int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) pressKey(box, k);
    EXPECT_TRUE(w.isVisible()) << box->objectName().toStdString();
  }
  EXPECT_TRUE(t.master.sim().requests().empty());
  EXPECT_TRUE(t.run.ctx.transfer.requestBody.empty());
}

// Every way a transfer ends leaves the normal pointer, however often the work turned the busy pointer on: the
// login cancelled, a silent master (with the clock and the copies after it), and the refusals before anything
// is sent. (The transfer that is sent and the refused upload are above.)
TEST(InitFlash, ThePointerIsNormalAfterEveryEndOfTheWork) {
  struct Case {
    const char* name;
    mastersim::Fault fault;
    std::function<void(TransferRun&)> prepare;
    const char* box;  // the box of the end; null: a message about the missing answer
  };
  const Case cases[] = {
      {"login cancelled", mastersim::Fault::None, [](TransferRun& t) { t.s.prompt.cancel = true; },
       "Benutzername oder Passwort ist falsch"},
      {"silent master", mastersim::Fault::Silent,
       [](TransferRun& t) {
         t.run.ctx.masterLink.limits.awaitMs = 50;
         t.run.ctx.masterLink.limits.deadlineMs = 150;
       },
       nullptr},
      {"no file yet", mastersim::Fault::None, [](TransferRun& t) { t.run.ctx.model().project.hasFile = 0; },
       "bitte zuerst speichern"},
      {"no weather station", mastersim::Fault::None,
       [](TransferRun& t) {
         t.run.ctx.model().functions.weatherStationType = 2;
         t.run.ctx.model().functions.clockSyncMode = 1;
       },
       "keine Wetterstation definiert"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mastersim::Options o;
    o.fault = c.fault;
    TransferRun t(o);
    c.prepare(t);
    if (c.box)
      t.run.fake.expectBox(c.box);
    else
      t.run.fake.allowAnyBox();
    ui::Init_flash w(t.run.ctx);
    w.show();
    clickButton(&w, "Command14");
    EXPECT_TRUE(normalPointer());
    EXPECT_TRUE(child<QWidget>(&w, "Frame1")->isEnabled());
    if (c.fault != mastersim::Fault::Silent) continue;
    for (const char* button : {"Command_uhrRichten", "Command1", "Command17"}) {
      const std::size_t boxes = t.run.fake.shown.size();
      clickButton(&w, button);
      EXPECT_GT(t.run.fake.shown.size(), boxes) << button;
      EXPECT_TRUE(normalPointer()) << button;
    }
  }
}

// Tab never reaches the debug buttons while their frame lies below the window's edge: Space there would run
// a generator the user cannot see.
TEST(InitFlash, TabPassesOverTheHiddenDebugFrame) {
  TransferRun t;
  ui::Init_flash w(t.run.ctx);
  w.show();
  QWidget* debug = child<QWidget>(&w, "Frame2");
  child<QWidget>(&w, "Command2")->setFocus();
  for (int i = 0; i < 60; ++i) {
    pressKey(w.focusWidget(), Qt::Key_Tab);
    ASSERT_FALSE(debug->isAncestorOf(w.focusWidget())) << w.focusWidget()->objectName().toStdString();
  }
}
