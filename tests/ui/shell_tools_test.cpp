// The shell's tool windows: help, module pictures, touch-panel reference, special functions and options.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "core/master_test_support.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "shell/datei.h"
#include "shell/eingabehilfe.h"
#include "shell/fotos.h"
#include "shell/haupt.h"
#include "shell/hilfefenster.h"
#include "shell/module_pages.h"
#include "shell/module_pictures.h"
#include "shell/setup.h"
#include "shell/touchpanel_referenz.h"
#include "shell_fixture.h"
#include "twips.h"
#include "ui/control_places.h"
#include "ui/text_fits.h"
#include "support/fake_platform.h"

using namespace zav;
using namespace zav::test;

namespace {

// Which of the eleven text boxes is not hidden.
int visibleHelpBox(QWidget& w) {
  // Starts at -1 so a window with every box hidden returns -1. When two boxes show, the failure is
  // recorded but the later index still wins: boxes 2 and 5 both visible give 5.
  int shown = -1;
  // The bound is inclusive, so the indices run from Text1_0 to Text1_10, which are the eleven
  // boxes. child() adds a failure for each name it cannot find.
  for (int i = 0; i <= 10; ++i)
    if (!child<QPlainTextEdit>(&w, QStringLiteral("Text1_%1").arg(i).toLatin1().constData())->isHidden()) {
      EXPECT_EQ(shown, -1) << "two boxes shown";
      shown = i;
    }
  return shown;
}

}  // namespace

TEST(ToolWindows, HelpShowsTheTopicOfItsOpener) {
  MemorySettingsStore store;
  ProgramRun run(store);
  {
    // The braces end this window's life before the main window opens its own help window. That
    // leaves only one window for whenModal to find.
    ui::Hilfefenster w(run.ctx);  // a new project leaves the topic at 0
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Hilfe"));
    // ASSERT stops the test here, because the text check below only means something when box 0 is
    // the one shown.
    ASSERT_EQ(visibleHelpBox(w), 0);
    EXPECT_EQ(child<QPlainTextEdit>(&w, "Text1_0")->toPlainText(), QStringLiteral("Hilfe nicht verfügbar"));
  }
  // The main window's menu item "KELVARO Air" opens topic 7.
  ui::Haupt haupt(run.ctx);
  // The modal callback fills these by reference. They stay -1 and empty when no modal window ever
  // showed.
  int shown = -1;
  QString first;
  // Armed before the menu item is triggered. The callback records the shown box and the first line
  // of topic 7, then clicks Command1 to close the window. If it did not, whenModal would close the
  // window after three seconds and record a failure.
  whenModal([&](QWidget* w) {
    shown = visibleHelpBox(*w);
    // section with index 0 keeps the text up to the first line break, so only the heading line is
    // compared.
    first = child<QPlainTextEdit>(w, "Text1_7")->toPlainText().section(QLatin1Char('\n'), 0, 0);
    child<QPushButton>(w, "Command1")->click();
  });
  QAction* air = haupt.findChild<QAction*>(QStringLiteral("mnu_Help_5"));
  // Guards against a missing or disabled action before it is triggered.
  ASSERT_TRUE(air && air->isEnabled());
  air->trigger();
  EXPECT_EQ(shown, 7);
  EXPECT_EQ(first, QStringLiteral("Hilfe zu den Funkempfängern \"KELVARO Air Receiver\""));
  // The topic must also be written to the project model, not only shown.
  EXPECT_EQ(run.ctx.model().project.helpTopic, 7);
}

TEST(ToolWindows, PictureViewerOpensOnTheCallersPage) {
  MemorySettingsStore store;
  ProgramRun run(store);
  // A reference, so each assignment below changes what the next Fotos window reads when it is
  // built.
  auto& page = run.ctx.model().project.picturePage;
  // True when the stacked widget shows its KeineAnsicht label instead of a picture.
  auto noView = [](QWidget& w) {
    return child<QStackedWidget>(&w, "Ansicht")->currentWidget() == child<QLabel>(&w, "KeineAnsicht");
  };
  {
    // Page 1 makes row 4 current, so the rows are not in page order. Each row's page is carried in
    // its UserRole data, as the check after the arrow key reads it.
    page = 1;
    ui::Fotos w(run.ctx);
    auto* list = child<QListWidget>(&w, "List1");
    EXPECT_EQ(list->count(), 17);
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_EQ(w.shownPage(), 1);
    // Row 7 shows page 8 although it stands between the rows of pages 2 and 3.
    emit list->itemClicked(list->item(6));
    EXPECT_EQ(w.shownPage(), 8);
    // An arrow key shows the picture of the row it marks, as a click does.
    w.show();
    // The window is shown first so the list can take the focus. processEvents lets the key's row
    // change reach the viewer before the checks.
    list->setFocus();
    pressKey(list, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(list->currentRow(), 3);
    // The expected page is read from row 3's own data rather than written as a number.
    EXPECT_EQ(w.shownPage(), list->item(3)->data(Qt::UserRole).toInt());
  }
  {
    // A page of -1 gives an empty list and no picture.
    page = -1;
    ui::Fotos w(run.ctx);
    EXPECT_EQ(child<QListWidget>(&w, "List1")->count(), 0);
    EXPECT_TRUE(noView(w));
  }
  {
    // Page 17 marks no row and shows no picture. Clicking the last row, index 16, then shows page
    // 0.
    page = 17;
    ui::Fotos w(run.ctx);
    auto* list = child<QListWidget>(&w, "List1");
    EXPECT_EQ(list->count(), 17);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(noView(w));
    emit list->itemClicked(list->item(16));
    EXPECT_EQ(w.shownPage(), 0);
  }
}

TEST(ToolWindows, TouchpanelReferenceShowsBothTexts) {
  MemorySettingsStore store;
  ProgramRun run(store);
  // Gives switch output 0 a text so the second box has a line for output o00-0.
  run.ctx.model().actuators.switchOutputText[0] = "Licht";
  ui::Touchpanel_Referenz w(run.ctx);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Touchpanel Adressen-Referenz"));
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text1")->toPlainText().startsWith(
      QStringLiteral("================================\nTASTEN UND EINGAENGE\n")));
  EXPECT_TRUE(child<QPlainTextEdit>(&w, "Text2")->toPlainText().contains(QStringLiteral("o00-0: Licht ---> GR640\n")));
}

// The push-button pictures of the manual clock selection show each key's label whole beside its key, the labels
// of two clocks on two lines.
TEST(ToolWindows, PictureViewerShowsTheClockSelectionKeyLabelsWhole) {
  // Covers variants 0, 1 and 2.
  for (int variant = 0; variant < 3; ++variant) {
    const std::vector<std::string> labels = ClockSelectionKeyLabels(variant);
    // One label room is asked for each label. The ASSERT makes the counts match before rooms[k] is
    // indexed.
    const std::vector<QRect> rooms = ui::LabelledButtonLabelRooms(static_cast<int>(labels.size()), ui::kLabelledButtonSize);
    ASSERT_EQ(rooms.size(), labels.size());
    for (std::size_t k = 0; k < labels.size(); ++k) {
      std::string detail;
      // Each room must lie inside the button rectangle placed at the origin.
      EXPECT_TRUE(QRect(QPoint(0, 0), ui::kLabelledButtonSize).contains(rooms[k])) << labels[k];
      // CaptionFits puts its reason into detail when the label does not fit in the default font.
      EXPECT_TRUE(CaptionFits(QFont(), rooms[k], ui::kKeyLabelFlags, ui::qs(labels[k]), detail)) << detail;
    }
  }
}

// Both texts show their rules and dash lines whole, without scrolling sideways; a line longer than its box (a
// combination's long names) is reached by the box's scroll bar.
TEST(ToolWindows, TouchpanelReferenceShowsItsLinesWholeAndScrollsToLongOnes) {
  MemorySettingsStore store;
  ProgramRun run(store);
  Model& m = run.ctx.model();
  m.inputs.combinationUsed[0] = 1;
  m.inputs.combinationTreeKey[0] = "a1b1c1";
  m.inputs.combinationArea[0] = "Erdgeschoss";
  m.inputs.combinationRoom[0] = "Wohnen";
  m.inputs.combinationName[0] = ansi("Bei der Tür");
  m.inputs.slotDeviceType[0] = 72;  // an eight-input module: the marker lines
  m.inputs.slotAddress[0] = "255";
  for (int k = 0; k < 8; ++k) m.inputs.keyText[k] = "Eingang " + std::to_string(k);
  // Labels every seventh of the 512 switch outputs (0, 7, …, 511: 74 of them) and every third
  // dimmer (0, 3, …, 126: 43 of them).
  for (int s = 0; s < 512; s += 7) m.actuators.switchOutputText[s] = "Licht " + std::to_string(s);
  for (int d = 0; d < 128; d += 3) m.actuators.dimmerOutputText[d] = "Dimmer " + std::to_string(d);
  {
    ui::Touchpanel_Referenz w(run.ctx);
    // Shown and processed so the boxes have their real widths before ShowsWhole measures them.
    w.show();
    QApplication::processEvents();
    for (const char* name : {"Text1", "Text2"}) {
      std::string detail;
      EXPECT_TRUE(ShowsWhole(child<QPlainTextEdit>(&w, name), detail)) << name << ": " << detail;
    }
  }
  // A long area name makes the combination's line wider than its box.
  m.inputs.combinationArea[0] = ansi("Erdgeschoss Einliegerwohnung mit Wintergarten und überdachtem Sitzplatz");
  ui::Touchpanel_Referenz w(run.ctx);
  w.show();
  QApplication::processEvents();
  auto* left = child<QPlainTextEdit>(&w, "Text1");
  // Index 3 is the fourth line, where the combination's line begins. The ASSERT makes sure the
  // right line was taken.
  const QString line = left->toPlainText().section(QLatin1Char('\n'), 3, 3);
  ASSERT_TRUE(line.startsWith(QStringLiteral("Erdgeschoss Einliegerwohnung")));
  const int need = QFontMetrics(left->document()->defaultFont()).horizontalAdvance(line);
  // The scroll range plus the visible width must cover the line. For example, a line of 900 px in
  // a viewport of 400 px needs a maximum of at least 500.
  EXPECT_GE(left->horizontalScrollBar()->maximum() + left->viewport()->width(), need);
}

TEST(ToolWindows, SpecialFunctionsUnlockWithTheCodeAndResetTheAppProperties) {
  MemorySettingsStore store;
  ProgramRun run(store);
  auto& records = run.ctx.model().inputs.appKeyPropertyRecord;
  // Record 1023 is filled with "7" so that Cancel can be seen to keep it and Yes to replace it
  // with the defaults.
  records[1023].fill("7");
  ui::Eingabehilfe w(run.ctx);
  auto* entry = child<QPlainTextEdit>(&w, "Text5");
  auto* tabs = child<QTabBar>(&w, "TabStrip1");
  // The tab strip stays hidden until the code is accepted.
  EXPECT_TRUE(tabs->isHidden());

  entry->setPlainText(QStringLiteral("60\n93"));  // a pasted line break in the middle
  // A wrong entry shows the bold retry label and empties the entry.
  EXPECT_EQ(child<QLabel>(&w, "Label6")->text(), QStringLiteral("Falsch, erneut versuchen:"));
  EXPECT_TRUE(child<QLabel>(&w, "Label6")->font().bold());
  EXPECT_TRUE(entry->toPlainText().isEmpty());

  entry->setPlainText(QStringLiteral("6093\n"));  // Enter accepts at once
  // Once accepted, the tabs show at index 1, whose page is FrameDiverse.
  EXPECT_FALSE(tabs->isHidden());
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_FALSE(child<QWidget>(&w, "FrameDiverse")->isHidden());
  EXPECT_TRUE(child<QWidget>(&w, "FrameBO")->isHidden());
  EXPECT_TRUE(child<QWidget>(&w, "FramePasswort")->isHidden());

  // Queued before the click. FakeUi answers Cancel, and ProgramRun's destructor checks that every
  // queued box was shown.
  run.fake.expectBox(ansi("Alle Eigenschaften für KELVARO App löschen"), MsgResult::Cancel);
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(records[1023][0], "7");
  run.fake.expectBox(ansi("Alle Eigenschaften für KELVARO App löschen"), MsgResult::Yes);
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(records[1023], DefaultAppKeyProperties());
  EXPECT_EQ(child<QProgressBar>(&w, "ProgressBar1")->value(), 60);
  EXPECT_TRUE(child<QPushButton>(&w, "Command7")->isEnabled());

  // The arrow keys change the page as a click on its tab does.
  QTest::keyClick(tabs, Qt::Key_Left);
  // Left from index 1 goes to the FrameBO page.
  EXPECT_FALSE(child<QWidget>(&w, "FrameBO")->isHidden());
  EXPECT_TRUE(child<QWidget>(&w, "FrameDiverse")->isHidden());
  QTest::keyClick(tabs, Qt::Key_Right);
  EXPECT_TRUE(child<QWidget>(&w, "FrameBO")->isHidden());
  EXPECT_FALSE(child<QWidget>(&w, "FrameDiverse")->isHidden());
}

struct OptionsWindow : ::testing::Test {
  OptionsWindow() {
    NetworkAdapter a;
    a.macAddress = "00:11:22:33:44:55";
    a.defaultGateways = std::vector<std::string>{"192.168.1.1"};
    a.ipAddresses = {"192.168.1.20"};
    a.subnetMasks = {"255.255.255.0"};
    adapters.adapters = {a};
    run.ctx.setNetworkAdapters(adapters);
    run.ctx.setDesktop(desktop);
    run.ctx.setTcpClient(tcp);
    run.ctx.masterLink.hostName = "192.168.1.50";
    run.ctx.masterLink.ipAddress = "192.168.1.50";
    run.ctx.masterLink.port = 5001;
  }
  // Declaration order matters: store is built before run, which refers to it. The adapters,
  // desktop and tcp are handed to the context only in the constructor body, after every member
  // exists.
  MemorySettingsStore store;
  ProgramRun run{store};
  ScriptedAdapters adapters;
  RecordingDesktop desktop;
  ScriptedTcp tcp;
};

TEST_F(OptionsWindow, LoadsThePcDataAndTheSettings) {
  // Type 3 must show as Option1_3 checked.
  run.ctx.model().functions.weatherStationType = 3;
  ui::Setup w(run.ctx);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("IP-Adresse und Wetterstation"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text5_0")->text(), QStringLiteral("192.168.1.20"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text5_2")->text(), QStringLiteral("192.168.1.1"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text2")->text(), QStringLiteral("192.168.1.50"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text3")->text(), QStringLiteral("5001"));
  EXPECT_TRUE(child<QRadioButton>(&w, "Option1_3")->isChecked());
  EXPECT_TRUE(child<QCheckBox>(&w, "Check1")->isChecked());

  // The details show below the PC's controls, which stay where they are.
  w.show();
  // Taken after show so the geometry is final. MovedControls returns an empty string when nothing
  // moved.
  const Places opening = ControlPlaces(&w);
  auto* list = child<QListWidget>(&w, "List1");
  EXPECT_TRUE(list->isHidden());
  child<QCheckBox>(&w, "Check2")->click();
  EXPECT_FALSE(list->isHidden());
  EXPECT_EQ(MovedControls(opening, ControlPlaces(&w)), "");
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("PC-NAME:\tWERKSTATT"));
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(desktop.adapterReports, 1);

  // With no adapter present, Command6 reloads: Text5_0 shows "Kein WMI" while Text5_1 keeps the
  // mask.
  adapters.present = false;
  child<QPushButton>(&w, "Command6")->click();
  EXPECT_EQ(child<QLineEdit>(&w, "Text5_0")->text(), QStringLiteral("Kein WMI"));
  EXPECT_EQ(child<QLineEdit>(&w, "Text5_1")->text(), QStringLiteral("255.255.255.0"));

  // "Ändern" expands the folder frame over the drive and folder lists (11010 twips high, collapsed 6600); the other
  // controls, OK and "Abbrechen" among them, stay where they are.
  EXPECT_FALSE(w.folderFrameExpanded());
  // ui::px turns twips into pixels: 11640 by 6600 twips while the folder frame is collapsed.
  EXPECT_EQ(w.size(), QSize(ui::px(11640), ui::px(6600)));
  // Taken while collapsed. Frame_Ordner is erased from it below because it is the control that
  // grows.
  Places expanded = ControlPlaces(&w);
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_TRUE(w.folderFrameExpanded());
  EXPECT_EQ(w.size(), QSize(ui::px(11640), ui::px(11010)));
  EXPECT_EQ(child<QWidget>(&w, "Frame_Ordner")->height(), ui::px(5295));
  expanded.erase("Frame_Ordner");
  EXPECT_EQ(MovedControls(expanded, ControlPlaces(&w)), "");
  // A second click collapses the frame back to 6600 twips.
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_EQ(w.size(), QSize(ui::px(11640), ui::px(6600)));
}

TEST_F(OptionsWindow, CheckMarksTheWrongFieldAndOkTakesTheValues) {
  ui::Setup w(run.ctx);
  auto* address = child<QLineEdit>(&w, "Text2");
  auto* port = child<QLineEdit>(&w, "Text3");
  // The first check, Command3, only marks the port: it turns red while the address stays unmarked.
  address->setText(QStringLiteral("999.1.1.1"));
  port->setText(QStringLiteral("81"));
  // Queued before the click that raises the box.
  run.fake.expectBox("Port: Der Wert");
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_EQ(port->property("mark").toString(), QStringLiteral("#ffc0c0"));
  EXPECT_EQ(address->property("mark").toString(), QString());

  port->setText(QStringLiteral("8080"));
  address->setText(QStringLiteral("master.local"));
  run.fake.expectBox("IP Adresse enth");
  child<QPushButton>(&w, "Command3")->click();
  // The host name is marked green, and Label4 shows the address 192.168.1.10.
  EXPECT_EQ(address->property("mark").toString(), QStringLiteral("#c0ffc0"));
  EXPECT_EQ(child<QLabel>(&w, "Label4")->text(), QStringLiteral("IP Adresse = 192.168.1.10"));

  // Option1_2 must become weather station type 2. Unticking Check1 must store ipSave as "nein",
  // and the project must be marked modified.
  child<QRadioButton>(&w, "Option1_2")->click();
  child<QCheckBox>(&w, "Check1")->click();
  child<QPushButton>(&w, "OK")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  const auto& link = run.ctx.masterLink;
  EXPECT_EQ(link.hostName, "master.local");
  EXPECT_EQ(link.ipAddress, "192.168.1.10");
  EXPECT_EQ(link.port, 8080);
  EXPECT_EQ(run.ctx.model().functions.weatherStationType, 2);
  EXPECT_EQ(run.ctx.settings().ipSave, "nein");
  EXPECT_EQ(run.ctx.model().project.modified, 1);
}

TEST_F(OptionsWindow, CancelAfterAChangeAsksAndRestores) {
  ui::Setup w(run.ctx);
  child<QLineEdit>(&w, "Text2")->setText(QStringLiteral("192.168.1.60"));
  // The check alone already writes the address into masterLink. Cancel, answered Yes, must bring
  // back the fixture's 192.168.1.50.
  child<QPushButton>(&w, "Command3")->click();
  EXPECT_EQ(run.ctx.masterLink.ipAddress, "192.168.1.60");
  run.fake.expectBox("Wollen Sie wirklich abbrechen?", MsgResult::Yes);
  child<QPushButton>(&w, "Command4")->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(run.ctx.masterLink.ipAddress, "192.168.1.50");
}

TEST(ToolWindows, PrintFromTheFileWindowClosesItWhenTheDialogIsCancelled) {
  MemorySettingsStore store;
  ProgramRun run(store);
  // A nullopt answer stands for a save dialog the user cancelled. The window must still end
  // accepted after proposing the name "Namenlos".
  run.dialogs.saveAnswers.push_back(std::nullopt);
  ui::Datei w(run.ctx);
  auto* print = child<QPushButton>(&w, "Drucken");
  ASSERT_TRUE(print->isEnabled());
  print->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(run.dialogs.proposed, std::vector<std::string>{"Namenlos"});
}
