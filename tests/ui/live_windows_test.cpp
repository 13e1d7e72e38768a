// The live windows, offscreen, against master-sim on 127.0.0.1 with short timers.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "core/master_test_support.h"
#include "ui/wait_for.h"
#include "live/infofenster.h"
#include "live/master_info.h"
#include "live/live_frame.h"
#include "live/motor_test_window.h"
#include "live/output_test_window.h"
#include "live/upnp_fenster.h"
#include "master/progress_form.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell_fixture.h"
#include "text.h"
#include "ui/text_fits.h"

using namespace zav;
using namespace zav::test;

namespace {

// Test fixture that joins a simulated master, a session on its port, an in-memory settings store
// and a program run, then points the run's context at that session's link and login prompt.
// Members are built in declaration order, so master must come before s, which reads master.port(),
// and store before run, which is built on it. The live timers are shortened to 20, 20 and 10 ms so
// that blinking, periodic refresh and self-closing happen within a waitFor.
struct LiveRun {
  explicit LiveRun(mastersim::Options o = {}) : master(o), run(store) {
    run.ctx.masterLink = s.link;
    run.ctx.setLoginPrompt(s.prompt);
    run.ctx.live.blinkMs = 20;
    run.ctx.live.refreshMs = 20;
    run.ctx.live.selfCloseMs = 10;
  }
  mastersim::MasterSim& sim() { return master.sim(); }
  // Counts every request the simulated master has received so far; tests take a count before an
  // action and compare it after.
  std::size_t requestCount() { return sim().requests().size(); }
  SimRunner master;
  SimSession s{master.port()};
  MemorySettingsStore store;
  ProgramRun run;
};

// Reads the colour the live window stored on a widget as an integer; an unset property gives 0.
int liveColourOf(QWidget* w) { return w->property("colourValue").toInt(); }

}  // namespace

// Only checks that each window name is known to the context; no window is built.
TEST(LiveWindows, AllAreRegistered) {
  LiveRun r;
  for (const char* name : {"Ausgangssimulation_Switch", "Ausgangssimu_Single_Switch", "Ausgangssimulation_Dim",
                           "Ausgangssimulation_Motor", "Ausgangssimu_Single_Motor", "Infofenster", "UPnP_Fenster"})
    EXPECT_TRUE(r.run.ctx.hasWindow(name)) << name;
}

// The windows whose picture unfolds a lower part: it stays out of sight, not even peeping out below the
// window, until the picture is clicked, and then lies whole inside the window; a second click folds those
// that fold again.
TEST(LiveWindows, TheirPictureUncoversTheTraceThatTheFoldedWindowHides) {
  // One row per window: the widget clicked to unfold, the widgets of the lower part, and whether a
  // second click folds the window again.
  const struct {
    const char* window;
    const char* picture;
    std::vector<const char*> lowerPart;
    bool foldsAgain;
  } cases[] = {
      {"Ausgangssimulation_Switch", "Image12", {"Text5", "Command6"}, false},
      {"Ausgangssimu_Single_Switch", "Image12", {"Text5", "Command6"}, false},
      {"Ausgangssimulation_Dim", "Image12", {"Text5", "Command6"}, false},
      {"Ausgangssimulation_Motor", "Image12", {"Text5", "Command6"}, false},
      {"Ausgangssimu_Single_Motor", "Image12", {"Text5", "Command6"}, false},
      {"Infofenster", "Image2", {"Text1", "Command1", "Command3", "Command6"}, true},
      {"Wetterdisplay", "Image2", {"Text1"}, true},
  };
  LiveRun r;
  // A single run serves every window in the table, so the test-output range of 0 to 1 is set once,
  // before any window is made.
  r.run.ctx.model().project.dezTestFirstOutput = 0;
  r.run.ctx.model().project.dezTestLastOutput = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    std::unique_ptr<QDialog> w = r.run.ctx.makeWindow(c.window, nullptr);
    ASSERT_NE(w, nullptr);
    w->show();
    // The folded height is taken after show(), so both later comparisons use the height the window
    // has while on screen.
    const int folded = w->height();
    // Stops at the first hidden part and reports false; each visible part must also lie wholly
    // inside the window's rectangle, so a part that only peeps out below the edge fails.
    auto lowerPartShown = [&] {
      for (const char* name : c.lowerPart) {
        QWidget* part = child<QWidget>(w.get(), name);
        if (!part->isVisible()) return false;
        EXPECT_TRUE(w->rect().contains(part->geometry())) << name;
      }
      return true;
    };
    for (const char* name : c.lowerPart) EXPECT_FALSE(child<QWidget>(w.get(), name)->isVisible()) << name;
    QTest::mouseClick(child<QWidget>(w.get(), c.picture), Qt::LeftButton);
    EXPECT_GT(w->height(), folded);
    EXPECT_TRUE(lowerPartShown());
    // Windows that do not fold again are finished after the first click.
    if (!c.foldsAgain) continue;
    QTest::mouseClick(child<QWidget>(w.get(), c.picture), Qt::LeftButton);
    EXPECT_EQ(w->height(), folded);
    for (const char* name : c.lowerPart) EXPECT_FALSE(child<QWidget>(w.get(), name)->isVisible()) << name;
  }
}

// Module 7 with eight outputs per module puts output 3 at index 7 * 8 + 3 = 59, which is where its
// text "Licht" is stored.
TEST(SwitchTestWindow, ReadsSwitchesBlinksAndRestoresOnClosing) {
  LiveRun r;
  Model& m = r.run.ctx.model();
  m.project.currentSwitchModule = 7;
  m.actuators.switchModuleSite[7] = ansi("Küche");
  m.project.workingSwitchOutputText[7 * 8 + 3] = "Licht";
  ui::OutputTestWindow w(r.run.ctx, OutputTestKind::SwitchModule);
  EXPECT_EQ(child<QGroupBox>(&w, "Frame1")->title(), QStringLiteral("Baugruppe o07, Standort: Küche"));
  EXPECT_EQ(child<QLabel>(&w, "Label1_3")->text(), QStringLiteral("o07-3"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text1_3")->text(), QStringLiteral("Licht"));
  EXPECT_EQ(liveColourOf(child<QFrame>(&w, "Shape1_3")), kStateOffColour);
  EXPECT_FALSE(w.closesItself());

  // Switching output 3 on must reach the simulated master and turn its shape to the on colour.
  child<QPushButton>(&w, "Command16_3")->click();
  EXPECT_EQ(r.sim().channelAttributes("masterOutModule", 7, 3), "outState=\"on\"");
  EXPECT_EQ(liveColourOf(child<QFrame>(&w, "Shape1_3")), kStateOnColour);
  EXPECT_TRUE(child<QPushButton>(&w, "Command1")->isEnabled());

  // Blinking: the buttons stay disabled and "Stop blinken" shows until the blink is stopped.
  const std::size_t before = r.requestCount();
  // Choosing the blink option starts a timer, so two more requests must arrive within the wait;
  // Command4 then stops it.
  child<QRadioButton>(&w, "Option1_5")->click();
  EXPECT_FALSE(child<QPushButton>(&w, "Command1")->isEnabled());
  EXPECT_TRUE(waitFor([&] { return r.requestCount() >= before + 2; }));
  child<QPushButton>(&w, "Command4")->click();
  EXPECT_TRUE(child<QRadioButton>(&w, "Option1_8")->isChecked());
  EXPECT_TRUE(child<QPushButton>(&w, "Command1")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(&w, "Command4")->isHidden());

  // The window is shown first because the close button hides it, and the test checks that hiding,
  // the restored off state and the clear request in the trace.
  w.show();
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(r.sim().channelAttributes("masterOutModule", 7, 3), "outState=\"off\"");  // as read at opening
  EXPECT_NE(w.test().trace.find("perform=\"clear\""), std::string::npos);
  EXPECT_TRUE(normalPointer());
}

// With the range 0 to 0 only output 0 of push-button address 123 gets a row; row 1 stays hidden.
TEST(SwitchTestWindow, PushButtonShowsItsOutputsAndClosesItselfOnAnUnknownModule) {
  LiveRun r;
  Model& m = r.run.ctx.model();
  m.project.currentDezAddress = 123;
  m.project.dezTestFirstOutput = 0;
  m.project.dezTestLastOutput = 0;
  ui::OutputTestWindow w(r.run.ctx, OutputTestKind::PushButtonSwitch);
  EXPECT_EQ(child<QLabel>(&w, "Label1_0")->text(), QStringLiteral("i123-0"));
  EXPECT_TRUE(child<QLabel>(&w, "Label1_1")->isHidden());
  EXPECT_TRUE(child<QRadioButton>(&w, "Option1_1")->isHidden());
  EXPECT_FALSE(child<QRadioButton>(&w, "Option1_8")->isHidden());
  // Command1 must send a set for channel 0 as the last request body.
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_NE(r.sim().requests().back().body.find("<u:channel index=\"0\" class=\"masterOutModuleChannel\" "
                                                "perform=\"set\" />\r\n</u:physicalOutputChannelList>"),
            std::string::npos);

  // Once the simulated module is undefined, a new window expects the "unknown module" box, marks
  // itself as closing itself, and disappears after the 10 ms self-close timer once it is shown.
  r.sim().setModuleStatus("masterInModule", 123, "undefined");
  r.run.fake.expectBox("Diese Baugruppe ist im Master nicht bekannt");
  ui::OutputTestWindow second(r.run.ctx, OutputTestKind::PushButtonSwitch);
  EXPECT_TRUE(second.closesItself());
  second.show();
  EXPECT_TRUE(waitFor([&] { return !second.isVisible(); }));
}

// Dimmer module 5 labels output 2 as "d05-2".
TEST(DimmerTestWindow, ShowsLevelsAsTextAndBar) {
  LiveRun r;
  r.run.ctx.model().project.currentDimmerModule = 5;
  ui::OutputTestWindow w(r.run.ctx, OutputTestKind::DimmerModule);
  EXPECT_EQ(child<QLabel>(&w, "Label1_2")->text(), QStringLiteral("d05-2"));
  // The level text lies on its bar and stays readable there: light on the black bar of an output that is off.
  auto readable = [&w](int c) {
    // Text and bar of one output are found through their indexed names, for example "Label2_2" and
    // "Shape1_2" for output 2.
    QLabel* text = child<QLabel>(&w, ui::IndexedName("Label2", c).toLatin1().constData());
    QFrame* bar = child<QFrame>(&w, ui::IndexedName("Shape1", c).toLatin1().constData());
    const int ink = text->palette().color(QPalette::WindowText).lightness();
    // Readable means the text's lightness and the bar colour's lightness differ by more than 100.
    return std::abs(ink - ui::ColourOf(liveColourOf(bar), bar).lightness()) > 100;
  };
  EXPECT_EQ(child<QLabel>(&w, "Label2_2")->text(), QStringLiteral("0 %"));
  EXPECT_TRUE(readable(2));
  child<QPushButton>(&w, "Command16_2")->click();
  EXPECT_EQ(child<QLabel>(&w, "Label2_2")->text(), QStringLiteral("100 %"));
  EXPECT_TRUE(readable(2));
  // At 100 % the bar is 735 / 15 = 49 pixels wide.
  EXPECT_EQ(child<QFrame>(&w, "Shape1_2")->width(), 735 / 15);
  EXPECT_TRUE(child<QRadioButton>(&w, "Option1_4")->isChecked());
}

// Each motor row covers two outputs, so row 3 of module 12 is labelled "o12-6/7".
TEST(MotorTestWindow, DrivesMotorsRefreshesAndKeepsSlatButtonsOfDrivesWithoutSlats) {
  LiveRun r;
  Model& m = r.run.ctx.model();
  m.project.currentSwitchModule = 12;
  // Drive types are stored per output at module * 8 + output, here indices 97 and 98.
  m.actuators.regMotorParameters.driveType[12 * 8 + 1] = "02Rolladen";
  m.actuators.regMotorParameters.driveType[12 * 8 + 2] = "00Lamellenstore";
  ui::MotorTestWindow w(r.run.ctx, MotorTestKind::BlindModule);
  EXPECT_EQ(child<QLabel>(&w, "Label1_3")->text(), QStringLiteral("o12-6/7"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_2")->text(), QStringLiteral("Undefiniert"));
  child<QPushButton>(&w, "Command19_6")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text10_2")->text(), QStringLiteral("70 %"));
  child<QPushButton>(&w, "Command20_2")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text11_2")->text(), QStringLiteral("30 %"));
  EXPECT_FALSE(child<QPushButton>(&w, "Command20_1")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(&w, "Command20_5")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(&w, "Command19_1")->isEnabled());
  EXPECT_EQ(child<QLineEdit>(&w, "Text13_6")->text(), QStringLiteral("steht"));

  // Ticking the periodic box starts the refresh timer and disables the manual refresh button until
  // it is unticked.
  QCheckBox* periodic = child<QCheckBox>(&w, "Check1");
  EXPECT_EQ(periodic->text(), QStringLiteral("Periodisch aktualisieren alle 2 Sekunden"));
  const std::size_t before = r.requestCount();
  periodic->click();
  EXPECT_FALSE(child<QPushButton>(&w, "Command3")->isEnabled());
  // Two more requests prove that the refresh repeated on the 20 ms timer.
  EXPECT_TRUE(waitFor([&] { return r.requestCount() >= before + 2; }));
  periodic->click();
  EXPECT_TRUE(child<QPushButton>(&w, "Command3")->isEnabled());
  EXPECT_TRUE(normalPointer());
}

// With the range 1 to 1 only row 1 of address 5 is shown; it covers outputs 2 and 3, giving
// "i005-2/3".
TEST(MotorTestWindow, PushButtonShowsOnlyItsMotorOutput) {
  LiveRun r;
  Model& m = r.run.ctx.model();
  m.project.currentDezAddress = 5;
  m.project.dezTestFirstOutput = 1;
  m.project.dezTestLastOutput = 1;
  ui::MotorTestWindow w(r.run.ctx, MotorTestKind::PushButtonMotor);
  w.show();
  EXPECT_TRUE(child<QLabel>(&w, "Label1_0")->isHidden());
  EXPECT_EQ(child<QLabel>(&w, "Label1_1")->text(), QStringLiteral("i005-2/3"));
  // Command9 switches the window to a view where Text14_0 and Line0_4 are visible while Text13_0
  // and Line0_0 are not.
  child<QPushButton>(&w, "Command9")->click();
  EXPECT_TRUE(child<QLineEdit>(&w, "Text14_0")->isVisible());
  EXPECT_FALSE(child<QLineEdit>(&w, "Text13_0")->isVisible());
  EXPECT_TRUE(child<QFrame>(&w, "Line0_4")->isVisible());
  EXPECT_FALSE(child<QFrame>(&w, "Line0_0")->isVisible());
  // The halt for row 1 must be the last request, sent with -1 for both relative position and tilt.
  child<QPushButton>(&w, "Command18_1")->click();
  EXPECT_NE(r.sim().requests().back().body.find("<u:channel index=\"1\" class=\"masterBlindModuleChannel\" "
                                                "command=\"halt\" relativePosition=\"-1\" relativeTilt=\"-1\"  />"),
            std::string::npos);
}

// The master's date and time show whole in their box, on every weekday, in summer and winter, in leap years and
// others.
TEST(InfofensterWindow, TheMastersDateAndTimeShowWhole) {
  // Events are processed after showing so that the box has its final size before it is measured.
  LiveRun r;
  ui::Infofenster w(r.run.ctx);
  w.show();
  QApplication::processEvents();
  auto* box = child<QLineEdit>(&w, "Text3");
  // Seven weekdays times two summer flags times two leap flags give 28 replies, each with the same
  // date and time.
  for (char day = '1'; day <= '7'; ++day)
    for (const char* summer : {"yes", "no"})
      for (const char* leap : {"yes", "no"}) {
        const std::string reply = std::string("<u:date format=\"day.month.year\">28.02.2024</u:date>") +
                                  "<u:time format=\"hour:minute:second\">23:59:58</u:time><u:dayOfWeek>" + day +
                                  "</u:dayOfWeek><u:isDaylightSavingTime>" + summer +
                                  "</u:isDaylightSavingTime><u:isLeapYear>" + leap + "</u:isLeapYear>";
        box->setText(ui::qs(MasterDateTimeText(reply)));
        std::string detail;
        // ShowsWhole writes the reason for a failure into detail, and that reason is printed with
        // the failed check.
        EXPECT_TRUE(ShowsWhole(box, detail)) << detail;
      }
}

// The host name set here must appear in the interface box together with the simulator's port.
TEST(InfofensterWindow, ReadsTheMasterTogglesTheInterfaceAndResets) {
  LiveRun r;
  r.run.ctx.masterLink.hostName = "master.local";
  ui::Infofenster w(r.run.ctx);
  // A 1 ms countdown tick lets the restart countdown finish quickly.
  w.countdownTickMs = 1;
  EXPECT_EQ(child<QLineEdit>(&w, "Text2")->text(), QStringLiteral("---"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text7")->text(), QStringLiteral("11.104"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text5")->text(), QStringLiteral("<<KELVARO Setup Lumera 11.104>>  03.02.2022"));
  QLineEdit* iface = child<QLineEdit>(&w, "Text4");
  const QString shown = iface->text();
  EXPECT_EQ(shown, QStringLiteral("master.local : %1").arg(r.master.port()));
  // Each mouse release on the interface box toggles its text: the first gives "----", the second
  // brings back the host and port.
  for (int i = 0; i < 2; ++i) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(iface, &release);
    EXPECT_EQ(iface->text(), i == 0 ? QStringLiteral("----") : shown);
  }

  // A click on a service button that arrives while the master is read is dropped: one request at a time.
  QMetaObject::invokeMethod(child<QPushButton>(&w, "Command1"), &QPushButton::click, Qt::QueuedConnection);
  // The queued click on Command1 only runs once the event loop turns, which happens while
  // Command5's read is still waiting; no getDeviceStateList request may follow.
  const std::size_t before = r.requestCount();
  child<QPushButton>(&w, "Command5")->click();
  QApplication::processEvents();
  for (std::size_t i = before; i < r.requestCount(); ++i)
    EXPECT_NE(r.sim().requests()[i].action, "getDeviceStateList");
  EXPECT_TRUE(child<QLineEdit>(&w, "Text2")->text().startsWith(QStringLiteral("ZAVnet-Master/1.6.2.1")));
  EXPECT_TRUE(child<QLineEdit>(&w, "Text3")->text().contains(QStringLiteral(" Uhr, ")));
  EXPECT_TRUE(child<QPushButton>(&w, "Command2")->isEnabled());
  EXPECT_TRUE(normalPointer());

  // Answering No to the restart question must leave the simulator without a reset.
  r.run.fake.expectBox("Wollen Sie wirklich den KELVARO Master neu starten?", MsgResult::No);
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_EQ(r.sim().resets(), 0);
  EXPECT_EQ(r.sim().requests().back().action, "getDeviceStateList");

  r.run.fake.expectBox("Wollen Sie wirklich den KELVARO Master neu starten?", MsgResult::Yes);
  // The handler runs on the next modal dialog: it must be a countdown form with a maximum of 30,
  // its close button is wired to accept, and it is clicked only once the countdown reports that it
  // is done.
  whenModal([](QWidget* form) {
    auto* countdown = qobject_cast<ui::Progress_Form*>(form);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->progressBar()->maximum(), 30);
    QObject::connect(countdown->closeButton(), &QPushButton::clicked, countdown, &QDialog::accept);
    waitFor([countdown] { return countdown->done(); });
    countdown->closeButton()->click();
  });
  child<QPushButton>(&w, "Command3")->click();
  // After a confirmed restart the master counts one reset, the stored login user name is cleared,
  // and the log ends with "Neustart fertig".
  EXPECT_EQ(r.sim().resets(), 1);
  EXPECT_TRUE(r.run.ctx.model().login.userName.empty());
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text1")->toPlainText().endsWith(QStringLiteral("Neustart fertig")));
  EXPECT_TRUE(normalPointer());
}

TEST(UpnpWindow, ListsFoundDevicesAndLinksOneIntoASlot) {
  LiveRun r;
  Model& m = r.run.ctx.model();
  // The modified flag is cleared so that the check after opening shows that opening the window
  // alone set it.
  m.project.modified = 0;
  m.actuators.upnpSlotLocation[2] = "Bad";
  m.actuators.upnpSlotUuid[5] = "<b>uuid</b>";  // as the master sent it: shown as it stands
  ui::UPnP_Fenster w(r.run.ctx);
  const QString tip = child<QPushButton>(&w, "Command5_5")->toolTip();
  // The stored markup must appear escaped in the tooltip, so it shows as text and is not rendered.
  EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;uuid&lt;/b&gt;"))) << tip.toStdString();
  EXPECT_EQ(child<QPushButton>(&w, "Command5_4")->toolTip(), QStringLiteral("uuid:leer"));
  EXPECT_EQ(m.project.modified, 1);  // opening counts as an edit of the locations
  EXPECT_EQ(child<QLabel>(&w, "Label2_31")->text(), QStringLiteral("A31"));
  EXPECT_FALSE(child<QPushButton>(&w, "Command20")->icon().isNull());  // the help button shows its sign
  EXPECT_EQ(child<QLineEdit>(&w, "Text2_2")->text(), QStringLiteral("Bad"));

  // A second click on the query while it waits is dropped.
  QMetaObject::invokeMethod(child<QPushButton>(&w, "Command3"), &QPushButton::click, Qt::QueuedConnection);
  // The queued second click on the query lands while the first query waits and must add no request
  // of its own.
  const std::size_t before = r.requestCount();
  child<QPushButton>(&w, "Command3")->click();
  QApplication::processEvents();
  EXPECT_LE(r.requestCount(), before + 2);  // the query, and its login when the master asks for one
  const QString listing = child<QPlainTextEdit>(&w, "Text1")->toPlainText();
  EXPECT_TRUE(listing.contains(QStringLiteral("UPnP-Gerätenummer im Netzwerk: [1]")));
  EXPECT_TRUE(listing.contains(QStringLiteral("friendlyName        Kueche")));
  EXPECT_TRUE(normalPointer());

  // Slot 0 has no location text, so its button must raise the box about the text field and leave
  // the edit frame hidden.
  r.run.fake.expectBox("Das Textfeld");
  child<QPushButton>(&w, "Command5_0")->click();
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame2")->isHidden());

  // Opening slot 2 shows the edit frame and disables the other slot buttons, here Command5_3,
  // until editing ends.
  child<QPushButton>(&w, "Command5_2")->click();
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame2")->isHidden());
  EXPECT_FALSE(child<QPushButton>(&w, "Command5_3")->isEnabled());
  child<QLineEdit>(&w, "Text4")->setText(QStringLiteral("1"));
  // Moving the spinner stores the step into the slot straight away as its text, "7".
  child<QSpinBox>(&w, "UpDown1")->setValue(7);
  EXPECT_EQ(m.actuators.upnpSlotVolumeStep[2], "7");
  // Linking copies the uuid of found device 1, chosen in Text4, into slot 2, shows it in Text3 and
  // makes the slot button bold.
  child<QPushButton>(&w, "Command4")->click();
  EXPECT_EQ(m.actuators.upnpSlotUuid[2], m.actuators.upnpFoundUuid[1]);
  EXPECT_TRUE(child<QPushButton>(&w, "Command5_2")->font().bold());
  EXPECT_EQ(child<QLineEdit>(&w, "Text3")->text(), QString::fromStdString(m.actuators.upnpFoundUuid[1]));

  r.run.fake.expectBox(ansi("Wollen Sie die Verknüpfung wirklich löschen?"), MsgResult::Yes);
  // Deleting the link after a Yes clears only the uuid; the location "Bad" stays. Command6 then
  // ends editing, which enables Command5_3 again.
  child<QPushButton>(&w, "Command7")->click();
  EXPECT_TRUE(m.actuators.upnpSlotUuid[2].empty());
  EXPECT_EQ(m.actuators.upnpSlotLocation[2], "Bad");
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_TRUE(child<QPushButton>(&w, "Command5_3")->isEnabled());

  // "Edit" sets the spinner to the slot's stored step; moving it stores the step back as the spinner's text.
  m.project.modified = 0;
  // The location is set in both the model and the box, and the modified flag is cleared again
  // afterwards so that only the edit below can set it.
  m.actuators.upnpSlotLocation[3] = "Flur";
  child<QLineEdit>(&w, "Text2_3")->setText(QStringLiteral("Flur"));
  m.actuators.upnpSlotVolumeStep[3] = "03";
  m.project.modified = 0;
  // The stored step "03" loads into the spinner as 3, and writing it back stores "3", which marks
  // the project modified.
  child<QPushButton>(&w, "Command5_3")->click();
  EXPECT_EQ(child<QSpinBox>(&w, "UpDown1")->value(), 3);
  EXPECT_EQ(m.actuators.upnpSlotVolumeStep[3], "3");
  EXPECT_EQ(child<QLineEdit>(&w, "Text7")->text(), QStringLiteral("3"));
  EXPECT_EQ(m.project.modified, 1);
}


// Closing the information or the audio-device window while the master has not answered yet does nothing: the
// answer is shown in the window, and afterwards it closes as it does when nothing waits. The closing sends
// nothing.
TEST(LiveWindows, StayOpenWhileTheMasterHasNotAnswered) {
  // One row per window and button: the number of requests expected, the box that receives the
  // answer, and text that box must contain.
  const struct {
    const char* window;
    const char* button;
    std::size_t requests;  // of the master, the first refusal of the login included
    const char* box;
    const char* shown;
  } cases[] = {
      {"Infofenster", "Command5", 3, "Text2", "ZAVnet-Master/1.6.2.1"},  // the file list, then the date
      {"Infofenster", "Command1", 2, "Text1", "<u:deviceStateList>"},
      {"UPnP_Fenster", "Command3", 2, "Text1", "friendlyName        Kueche"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.button);
    LiveRun r;
    // AwaitHookTcp calls whileWaiting while a request is pending, so the close attempt happens
    // exactly while the master has not answered.
    AwaitHookTcp tcp;
    r.run.ctx.setTcpClient(tcp);
    const std::unique_ptr<QDialog> w = r.run.ctx.makeWindow(c.window, nullptr);
    ASSERT_NE(w, nullptr);
    w->show();
    // Closing while nothing waits must succeed, which shows that the later refusal comes from the
    // pending request.
    EXPECT_TRUE(w->close());  // nothing waits
    w->show();
    bool keptOpen = false;
    // staysOpenOnClosing tries to close the window and reports whether it stayed open; the result
    // is kept for the check after the click.
    tcp.whileWaiting = [&] { keptOpen = staysOpenOnClosing(*w); };
    child<QPushButton>(w.get(), c.button)->click();
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(w->isVisible());
    // The count depends on the window and button: three for Command5 of the information window,
    // two for the other rows.
    EXPECT_EQ(r.requestCount(), c.requests);
    QWidget* box = child<QWidget>(w.get(), c.box);
    // The answer box is either a line edit or a plain text edit; qobject_cast picks which text
    // accessor to use.
    const QString text = qobject_cast<QLineEdit*>(box) ? static_cast<QLineEdit*>(box)->text()
                                                       : static_cast<QPlainTextEdit*>(box)->toPlainText();
    EXPECT_TRUE(text.contains(QLatin1String(c.shown))) << text.toStdString();
    EXPECT_TRUE(normalPointer());
    // Once the answer has arrived, closing succeeds again and hides the window.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
  }
}
