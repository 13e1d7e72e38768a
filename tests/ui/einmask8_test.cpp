// The input editor Einmask8 and its address chooser, offscreen.
#include "inputs/einmask8.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "control_places.h"
#include "core/input_test_support.h"
#include "inputs/dialog_kombination.h"
#include "inputs/tree.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "shell_fixture.h"
#include "text_fits.h"

using namespace zav;
using namespace zav::test;

namespace {

void moveMouseOver(QWidget* w) {
  QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

void clickWidget(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }

// The mark of the selected slot: the red frame around its picture, as the window draws it.
bool slotMarked(QWidget& w, int position) {
  const QImage picture = child<QLabel>(&w, ("Image3_" + std::to_string(position)).c_str())->grab().toImage();
  return picture.pixelColor(0, picture.height() / 2) == QColor(0xdd, 0, 0);
}

// Combinations "K0".."K<count-1>" of room "Bad" in area "Haus" at the records 0..count-1.
void placeCombinations(Model& m, int count) {
  for (int i = 0; i < count; ++i) PlaceCombination(m, i, "Haus", "Bad", "K" + std::to_string(i));
}

// Where the window places its controls, beside the device view's own, which each device type places anew.
Places placesBesideTheDeviceView(ui::Einmask8& w) {
  Places places = ControlPlaces(&w);
  const QWidget* view = w.deviceView().frame1;
  for (auto it = places.begin(); it != places.end();) {
    const auto* c = w.findChild<QWidget*>(QString::fromStdString(it->first));
    it = c != nullptr && view->isAncestorOf(c) ? places.erase(it) : std::next(it);
  }
  return places;
}

struct Einmask8Run {
  Einmask8Run() : run(store) { NewProject(run.ctx.model()); }
  Model& m() { return run.ctx.model(); }
  MemorySettingsStore store;
  ProgramRun run;
};

}  // namespace

TEST(Einmask8Window, OpensOnAnEmptyProjectAndGuardsTheDataMenu) {
  Einmask8Run r;
  r.m().project.modified = 0;
  ui::Einmask8 w(r.run.ctx);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Eingänge"));
  EXPECT_TRUE(w.treeHasNode(QStringLiteral("a1b0c0")));
  EXPECT_TRUE(w.treeHasNode(QStringLiteral("a1b1c1")));
  EXPECT_EQ(r.m().inputs.combinationArea[0], "Neuer Bereich");
  EXPECT_EQ(r.m().project.modified, 1);
  auto* led = child<QComboBox>(&w, "Combo_LED_0");
  EXPECT_EQ(led->toolTip(), QStringLiteral("Tasten-LED mit einem Ausgang in dieser Liste verknüpfen"));
  EXPECT_EQ(led->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(child<QWidget>(&w, "TTxt_23")->nextInFocusChain(), child<QPushButton>(&w, "Command5"));

  w.timerTick();
  EXPECT_TRUE(w.dataMenu()->isEnabled());
  w.openCatalogue();
  w.timerTick();
  EXPECT_FALSE(w.dataMenu()->isEnabled());
  EXPECT_FALSE(child<QTreeWidget>(&w, "TreeView1")->isEnabled());
  w.closeCatalogue();
  w.timerTick();
  EXPECT_TRUE(w.dataMenu()->isEnabled());

  // "Details" only with Ctrl and Alt.
  w.showDetailsByModifiers(Qt::ControlModifier);
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame6")->isVisibleTo(&w));
  w.showDetailsByModifiers(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame6")->isVisibleTo(&w));
  w.showDetailsByModifiers(Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame6")->isVisibleTo(&w));
}

TEST(Einmask8Window, PlacesADeviceGivesItAnAddressAndClosesWithTheTablesRebuilt) {
  Einmask8Run r;
  ui::Einmask8 w(r.run.ctx);
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  EXPECT_EQ(r.m().project.currentCombination, 0);
  w.clickSlot(0);
  w.clickCatalogue(40);  // thermo display, four addresses
  EXPECT_EQ(r.m().inputs.slotDeviceType[0], 40);
  EXPECT_EQ(r.m().inputs.slotAddressCount[0], "4");

  // The chooser: 254 runs past the range, 12 is taken.
  whenModal([](QWidget* dialog) {
    auto* chooser = qobject_cast<ui::Dialog_Kombination*>(dialog);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Auswahl der Adressen für die Eingänge"));
    chooser->label1Click(254);
    chooser->label1Click(12);
  });
  r.run.fake.expectBox(ansi("Überschreitet Adressbereich"));
  child<QPushButton>(&w, "Command2")->click();
  EXPECT_EQ(r.m().inputs.slotAddress[0], "12");
  EXPECT_EQ(child<QLineEdit>(&w, "Text4")->text(), QStringLiteral("12...15"));

  // A copied device on the clipboard: closing asks; No keeps the window open.
  child<QPushButton>(&w, "Command12")->click();
  EXPECT_TRUE(w.clipboardFilled());
  r.run.fake.expectBox(ansi("Es ist ein Apparat in der Zwischenablage"), MsgResult::No);
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(w.result(), 0);
  EXPECT_TRUE(w.clipboardFilled());
  r.run.fake.expectBox(ansi("Es ist ein Apparat in der Zwischenablage"), MsgResult::Yes);
  child<QPushButton>(&w, "Command5")->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(r.m().inputs.inputThermoFlag[14], 1);  // the thermo display's flag at its address + 2
}

TEST(Einmask8Window, SlotDropsMoveDevicesAndTreeDropsReorder) {
  Einmask8Run r;
  Model& m = r.m();
  placeCombinations(m, 3);
  m.inputs.combinationLayout[1] = 15;
  m.inputs.slotDeviceType[16 + 2] = 5;
  m.inputs.slotAddress[16 + 2] = "7";
  m.inputs.slotAddressCount[16 + 2] = "1";
  ui::Einmask8 w(r.run.ctx);
  w.clickTreeNode(QStringLiteral("a1b1c2"));
  EXPECT_EQ(m.project.currentCombination, 1);
  w.dropSlotOnSlot(2, 5);
  EXPECT_EQ(m.inputs.slotAddress[16 + 5], "7");
  EXPECT_EQ(m.inputs.slotDeviceType[16 + 2], 80);

  w.dropTreeNode(QStringLiteral("a1b1c3"), QStringLiteral("a1b1c1"));
  EXPECT_EQ(m.inputs.combinationTreeKey[2], "a1b1c1");
  EXPECT_EQ(m.inputs.combinationTreeKey[0], "a1b1c2");
  EXPECT_EQ(w.currentNodeKey(), QStringLiteral("a1b1c1"));
  r.run.fake.allowAnyBox(MsgResult::Yes);
}

TEST(Einmask8Window, HoverMarksFollowTheMouseOverCatalogueAndLayoutPictures) {
  Einmask8Run r;
  ui::Einmask8 w(r.run.ctx);
  auto* favourites = child<QGroupBox>(&w, "Frame4");
  auto* mark = child<QFrame>(favourites, "Shape2");
  w.openCatalogue();
  auto* picture = child<QLabel>(&w, "Image4_5");
  moveMouseOver(picture);
  EXPECT_TRUE(mark->isVisibleTo(&w));
  EXPECT_EQ(mark->geometry(), picture->geometry());
  EXPECT_TRUE(child<QFrame>(&w, "Shape8")->isVisibleTo(child<QGroupBox>(&w, "Frame9")));
  moveMouseOver(favourites);
  EXPECT_FALSE(mark->isVisibleTo(&w));
  moveMouseOver(picture);
  // Another tab hides every mark.
  auto* tabs = child<QTabBar>(&w, "TabStrip1");
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
  EXPECT_FALSE(mark->isVisibleTo(favourites));
  w.closeCatalogue();

  // The layout dialog's mark, hidden again over the dialog's background.
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  child<QPushButton>(&w, "Command6")->click();
  auto* shape11 = child<QFrame>(&w, "Shape11");
  moveMouseOver(child<QLabel>(&w, "Image6_7"));
  EXPECT_TRUE(shape11->isVisibleTo(&w));
  moveMouseOver(child<QGroupBox>(&w, "Frame5"));
  EXPECT_FALSE(shape11->isVisibleTo(&w));

  // An empty name: the field is yellow while the box is shown, and white again after it.
  auto* name = child<QLineEdit>(&w, "Text41");
  name->clear();
  r.run.fake.expectBox("Eingabe erforderlich");
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(name->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  EXPECT_TRUE(child<QGroupBox>(&w, "Frame5")->isVisibleTo(&w));
  r.run.fake.allowAnyBox(MsgResult::Yes);
}

// Every change of the catalogue's tab shows the tab's page alone: by a click, the arrow keys and the wheel.
TEST(Einmask8Window, TheCataloguePageFollowsItsTabByKeysAndWheel) {
  Einmask8Run r;
  ui::Einmask8 w(r.run.ctx);
  w.openCatalogue();
  auto* tabs = child<QTabBar>(&w, "TabStrip1");
  const auto shownPages = [&w] {
    std::string pages;
    for (const char* name : {"Frame4", "Frame9", "Frame21", "Frame22"})
      if (child<QGroupBox>(&w, name)->isVisibleTo(&w)) pages += name;
    return pages;
  };
  EXPECT_EQ(shownPages(), "Frame4");
  QTest::keyClick(tabs, Qt::Key_Right);
  EXPECT_EQ(shownPages(), "Frame9");
  QTest::keyClick(tabs, Qt::Key_Right);
  EXPECT_EQ(shownPages(), "Frame21");
  QWheelEvent wheel(QPointF(4, 4), tabs->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(tabs, &wheel);
  EXPECT_EQ(shownPages(), "Frame22");
  QTest::keyClick(tabs, Qt::Key_Left);
  EXPECT_EQ(shownPages(), "Frame21");
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
  EXPECT_EQ(shownPages(), "Frame4");
}

// The frames of the selected slot and of the chosen layout mark their pictures alone: the pictures' tool tips keep
// their own look.
TEST(Einmask8Window, TheSlotMarkStaysOffTheToolTip) {
  Einmask8Run r;
  PlaceCombination(r.m(), 0, "Haus", "Bad", "K0");
  r.m().inputs.combinationLayout[0] = 15;
  r.m().inputs.slotDeviceType[0] = 2;
  ui::Einmask8 w(r.run.ctx);
  w.show();
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  w.clickSlot(0);
  ASSERT_TRUE(slotMarked(w, 0));
  // The picture's frame, then its tool tip as the mouse resting on it shows it.
  const auto tipTakesTheFrame = [&w](const char* name) {
    auto* picture = child<QLabel>(&w, name);
    const QColor frame = picture->grab().toImage().pixelColor(0, picture->height() / 2);
    QHelpEvent hint(QEvent::ToolTip, QPoint(4, 4), picture->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(picture, &hint);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
    EXPECT_NE(tip, nullptr) << name;
    const QImage shown = tip ? tip->grab().toImage() : QImage();
    const bool framed = tip && (shown.pixelColor(0, shown.height() / 2) == frame ||
                                shown.pixelColor(1, shown.height() / 2) == frame);
    QToolTip::hideText();
    return framed;
  };
  EXPECT_FALSE(tipTakesTheFrame("Image3_0"));
  child<QPushButton>(&w, "Command6")->click();  // the layout dialog, with layout 15 framed
  EXPECT_FALSE(tipTakesTheFrame("Image6_15"));
}

// The mark of the selected slot follows the device view: every drawing of the view shows it, also with the
// catalogue open ("Apparat auswählen", a placement, a drop, a slot click) or under the layout dialog; only the
// catalogue's opening by the slot menu and the layout dialog's opening hide it until the next drawing.
TEST(Einmask8Window, TheSlotMarkFollowsTheDeviceView) {
  Einmask8Run r;
  Model& m = r.m();
  PlaceCombination(m, 0, "Haus", "Bad", "K0");
  m.inputs.combinationLayout[0] = 15;
  m.inputs.slotDeviceType[5] = 1;  // a device beyond the smallest layout
  ui::Einmask8 w(r.run.ctx);
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  w.clickSlot(5);
  ASSERT_TRUE(slotMarked(w, 5));

  w.openCatalogue();  // the slot menu's "Apparate auswählen" alone
  EXPECT_FALSE(slotMarked(w, 5));
  w.clickCatalogue(3);
  EXPECT_TRUE(slotMarked(w, 5));
  child<QPushButton>(&w, "Command8_0")->click();
  child<QPushButton>(&w, "Command18")->click();  // "Apparat auswählen"
  EXPECT_TRUE(slotMarked(w, 5));
  w.dropCatalogueOnSlot(3, 6);
  EXPECT_TRUE(slotMarked(w, 6));
  EXPECT_FALSE(slotMarked(w, 5));
  w.clickSlot(5);
  EXPECT_TRUE(slotMarked(w, 5));
  child<QPushButton>(&w, "Command8_0")->click();
  EXPECT_TRUE(slotMarked(w, 5));

  // The layout dialog: "Abbrechen", "OK", and "OK" refused by the size check, which closes the dialog too.
  const auto openDialog = [&w] {
    child<QPushButton>(&w, "Command6")->click();  // "Ändern"
    EXPECT_TRUE(child<QGroupBox>(&w, "Frame5")->isVisibleTo(&w));
    EXPECT_FALSE(slotMarked(w, 5));
  };
  openDialog();
  w.clickSlot(4);  // a press under the dialog
  EXPECT_TRUE(slotMarked(w, 4));
  w.clickSlot(5);
  child<QPushButton>(&w, "Command14")->click();
  EXPECT_TRUE(slotMarked(w, 5));
  openDialog();
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_TRUE(slotMarked(w, 5));
  openDialog();
  clickWidget(child<QLabel>(&w, "Image6_0"));
  r.run.fake.expectBox(ansi("Bitte zuerst Apparate löschen."));
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame5")->isVisibleTo(&w));
  EXPECT_EQ(m.inputs.combinationLayout[0], 15);
  EXPECT_TRUE(slotMarked(w, 5));
}

// "OK" in the layout dialog brings back the frames the dialog stood in for without the window growing: it keeps
// the size it had with the dialog open, on the screen with its "Schliessen".
TEST(Einmask8Window, TheLayoutDialogsOkKeepsTheWindowsSize) {
  Einmask8Run r;
  PlaceCombination(r.m(), 0, "Haus", "Bad", "K0");
  r.m().inputs.combinationLayout[0] = 15;
  ui::Einmask8 w(r.run.ctx);
  w.show();
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  w.clickSlot(0);
  QApplication::processEvents();
  child<QPushButton>(&w, "Command6")->click();  // "Ändern"
  QApplication::processEvents();
  const QSize withDialog = w.size();
  child<QPushButton>(&w, "Command1")->click();  // "OK"
  QApplication::processEvents();
  EXPECT_FALSE(child<QGroupBox>(&w, "Frame5")->isVisibleTo(&w));
  EXPECT_LE(w.height(), withDialog.height());
}

// The window opens at the size of its design and places each region once: the layout dialog lies over the
// generation frame and the device view, which a slot pressed under it draws beneath it; neither the dialog, its
// "Abbrechen", the catalogue, a copied device nor a radio device moves a control or grows the window.
TEST(Einmask8Window, OpensAtItsSizeAndNoRegionMovesWhenPanelsShowOrHide) {
  Einmask8Run r;
  Model& m = r.m();
  PlaceCombination(m, 0, "Haus", "Bad", "K0");
  m.inputs.combinationLayout[0] = 15;
  place(m, 0, 0, 14, "12");
  place(m, 0, 1, 98, "13");  // a radio push-button, with its radio fields
  ui::Einmask8 w(r.run.ctx);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.size(), QSize(1499, 866));
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  w.clickSlot(0);
  QApplication::processEvents();
  const Places shown = ControlPlaces(&w);
  const Places shownBeside = placesBesideTheDeviceView(w);
  const auto inPlace = [&w](const char* state, const Places& before, const Places& now) {
    EXPECT_EQ(w.size(), QSize(1499, 866)) << state;
    EXPECT_EQ(MovedControls(before, now), "") << state;
  };
  const auto click = [&w](const char* button) {
    child<QPushButton>(&w, button)->click();
    QApplication::processEvents();
  };

  click("Command6");  // "Ändern": the layout dialog
  inPlace("layout dialog", shown, ControlPlaces(&w));
  const Places dialog = ControlPlaces(&w);
  w.clickSlot(0);
  QApplication::processEvents();
  inPlace("slot pressed under the layout dialog", dialog, ControlPlaces(&w));
  const QWidget* view = w.deviceView().frame1;
  const auto* frame5 = child<QGroupBox>(&w, "Frame5");
  ASSERT_TRUE(view->isVisibleTo(&w));
  for (const QPoint at : {view->rect().topLeft(), view->rect().center(), view->rect().bottomRight()}) {
    const QWidget* top = w.childAt(view->mapTo(&w, at));
    EXPECT_TRUE(top == frame5 || frame5->isAncestorOf(top)) << "the device view shows beside the dialog";
  }
  EXPECT_TRUE(frame5->autoFillBackground());
  click("Command14");  // "Abbrechen"
  inPlace("after the layout dialog's Abbrechen", shown, ControlPlaces(&w));

  click("Command18");  // "Apparat auswählen": the catalogue
  inPlace("catalogue", shown, ControlPlaces(&w));
  const Places catalogue = ControlPlaces(&w);
  click("Command8_0");
  click("Command12");  // "Kopieren": the clipboard picture shows
  ASSERT_TRUE(child<QLabel>(&w, "Image9")->isVisibleTo(&w));
  inPlace("a copied device", shown, ControlPlaces(&w));

  w.clickSlot(1);  // the radio device
  QApplication::processEvents();
  ASSERT_TRUE(child<QLineEdit>(&w, "Text8")->isVisibleTo(&w));
  inPlace("a radio device", shownBeside, placesBesideTheDeviceView(w));
  click("Command18");
  inPlace("the catalogue of a radio device", catalogue, ControlPlaces(&w));
  r.run.fake.allowAnyBox(MsgResult::Yes);
}

// The LED panel shows its texts whole, each within its frame, none on a frame's border or title.
TEST(Einmask8Window, TheLedPanelShowsEveryTextWholeAndClearOfItsFramesBorders) {
  Einmask8Run r;
  Model& m = r.m();
  PlaceCombination(m, 0, "Haus", "Bad", "K0");
  place(m, 0, 0, 14, "12", "1", 1);
  ui::Einmask8 w(r.run.ctx);
  w.show();
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  w.clickSlot(0);
  QApplication::processEvents();
  w.releaseLedButton(0, Qt::RightButton);
  QApplication::processEvents();
  const auto* panel = child<QGroupBox>(&w, "Frame16");
  ASSERT_TRUE(panel->isVisibleTo(&w));
  const auto allWhole = [](const QWidget* root) {
    std::string cut;
    for (QWidget* c : root->findChildren<QWidget*>()) {
      std::string detail;
      if (c->isVisibleTo(root) && !TextFits(c, detail)) cut += detail + "\n";
    }
    return cut;
  };
  EXPECT_EQ(allWhole(panel), "");
  EXPECT_EQ(ControlsOnFrameBorders(panel), "");
  child<QPushButton>(&w, "Button_on")->click();  // the colour frame over the panel
  QApplication::processEvents();
  const auto* colours = child<QGroupBox>(&w, "Frame19");
  ASSERT_TRUE(colours->isVisibleTo(&w));
  EXPECT_EQ(allWhole(colours), "");
  EXPECT_EQ(ControlsOnFrameBorders(colours), "");
}

// A key that moves the tree's mark picks the marked node as a click does: the window shows the combination the
// tree marks, and the commands act on it. A right press before takes nothing along for a drop, and during a
// label edit the keys stay with the edit; Tab ends it.
TEST(Einmask8Window, TheTreeFollowsTheKeyboard) {
  Einmask8Run r;
  Model& m = r.m();
  placeCombinations(m, 3);
  ui::Einmask8 w(r.run.ctx);
  auto* tree = child<QTreeWidget>(&w, "TreeView1");
  auto* frame3 = child<QGroupBox>(&w, "Frame3");
  const auto press = [tree](int key, const QString& text = QString()) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(tree, &e);
    QApplication::processEvents();
  };
  w.show();
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  struct Step {
    int key;
    QString text;
    const char* node;
    int shown;  // the combination shown, -1 for an area or room node (no combination view)
  };
  const Step steps[] = {{Qt::Key_Down, {}, "a1b1c2", 1},     {Qt::Key_End, {}, "a1b1c3", 2},
                        {Qt::Key_Up, {}, "a1b1c2", 1},       {Qt::Key_Home, {}, "a1b0c0", -1},
                        {Qt::Key_K, QStringLiteral("K"), "a1b1c1", 0}, {Qt::Key_PageDown, {}, "a1b1c3", 2}};
  for (const Step& s : steps) {
    press(s.key, s.text);
    ASSERT_EQ(w.currentNodeKey(), QLatin1String(s.node));
    if (s.shown < 0) {
      EXPECT_FALSE(child<QWidget>(&w, "Frame23")->isVisibleTo(&w)) << s.node;
      EXPECT_FALSE(child<QPushButton>(&w, "Command13")->isEnabled()) << s.node;
    } else {
      EXPECT_EQ(m.project.currentCombination, s.shown) << s.node;
      EXPECT_EQ(frame3->title(), QStringLiteral("Haus // Bad // K%1").arg(s.shown));
      EXPECT_TRUE(child<QWidget>(&w, "Frame1")->isVisibleTo(&w)) << s.node;
    }
  }

  // A key text typed now goes to the combination shown, and "Ändern" renames it.
  press(Qt::Key_Up);
  ASSERT_EQ(m.project.currentCombination, 1);
  w.deviceView().tTxt[0]->setText(QStringLiteral("Licht"));
  EXPECT_EQ(m.inputs.keyText[1 * 128], "Licht");
  child<QPushButton>(&w, "Command6")->click();
  child<QLineEdit>(&w, "Text41")->setText(QStringLiteral("Flur"));
  child<QPushButton>(&w, "Command1")->click();
  EXPECT_EQ(m.inputs.combinationName[1], "Flur");
  EXPECT_EQ(m.inputs.combinationName[2], "K2");

  // A right press, its menu closed unused: the next key picks without moving anything.
  w.clickTreeNode(QStringLiteral("a1b1c3"), Qt::RightButton);
  child<QMenu>(&w, "mnuTreeview1")->hide();
  press(Qt::Key_Up);
  EXPECT_EQ(m.inputs.combinationTreeKey[2], "a1b1c3");
  EXPECT_EQ(m.project.currentCombination, 1);

  // During a label edit the arrows neither move the mark nor pick.
  child<QPushButton>(&w, "Command17")->click();  // "Umbenennen"
  const auto labelEditor = [tree]() -> QLineEdit* {
    for (auto* e : tree->viewport()->findChildren<QLineEdit*>())
      if (e->objectName() != QLatin1String("Text10") && e->isVisible()) return e;
    return nullptr;
  };
  QPointer<QLineEdit> editor = labelEditor();
  ASSERT_TRUE(editor);
  pressKey(editor, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(labelEditor(), editor.data());
  EXPECT_EQ(w.currentNodeKey(), QStringLiteral("a1b1c2"));
  EXPECT_EQ(m.project.currentCombination, 1);
  // Tab ends the edit, the name stored, and begins none on the next node.
  editor->setText(QStringLiteral("Gang"));
  pressKey(editor, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(m.inputs.combinationName[1], "Gang");
  EXPECT_EQ(labelEditor(), nullptr);
  EXPECT_EQ(w.currentNodeKey(), QStringLiteral("a1b1c2"));
  r.run.fake.allowAnyBox(MsgResult::Yes);
}

// "Neue Kombination" and "Löschen" of the frame "Kombination bearbeiten" act by the node the tree marks, whatever
// entries the tree's menu offers at the moment: after a combination made from a room's menu, after a level
// button.
TEST(Einmask8Window, TheFrameButtonsActWhateverTheMenuOffers) {
  Einmask8Run r;
  Model& m = r.m();
  placeCombinations(m, 2);
  ui::Einmask8 w(r.run.ctx);
  auto* menu = child<QMenu>(&w, "mnuTreeview1");
  w.clickTreeNode(QStringLiteral("a1b1c0"), Qt::RightButton);
  menu->hide();
  child<QAction>(menu, "mnuKombinationNeu")->trigger();
  ASSERT_EQ(w.currentNodeKey(), QStringLiteral("a1b1c1"));
  ASSERT_EQ(m.inputs.combinationName[2], "Neue Kombination");
  r.run.fake.expectBox(ansi("Die Kombination wird endgültig gelöscht. Wollen Sie das?"), MsgResult::Yes);
  child<QPushButton>(&w, "Command13")->click();
  EXPECT_TRUE(m.inputs.combinationTreeKey[2].empty());
  EXPECT_EQ(m.inputs.combinationTreeKey[0], "a1b1c1");

  w.clickTreeNode(QStringLiteral("a1b1c2"));
  child<QPushButton>(&w, "Command42_0")->click();  // "Bereich"
  ASSERT_EQ(w.currentNodeKey(), QStringLiteral("a1b0c0"));
  child<QPushButton>(&w, "Command9")->click();
  EXPECT_EQ(m.inputs.combinationArea[2], "Neuer Bereich");
  EXPECT_EQ(m.inputs.combinationTreeKey[2], "a1b1c1");
  EXPECT_EQ(m.inputs.combinationTreeKey[0], "a2b1c1");
}

// A press on an area or a room closes the LED panel as a press on a combination does, so that the menu "Daten"
// comes back with the timer's next tick.
TEST(Einmask8Window, APressOnAnAreaClosesTheLedPanel) {
  Einmask8Run r;
  Model& m = r.m();
  PlaceCombination(m, 0, "Haus", "Bad", "K0");
  m.inputs.slotDeviceType[0] = 29;  // an eight-fold push-button with LEDs
  m.inputs.slotAddress[0] = "12";
  m.inputs.slotButtonGeneration[0] = 1;
  ui::Einmask8 w(r.run.ctx);
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  for (const char* node : {"a1b0c0", "a1b1c0"}) {
    w.clickTreeNode(QStringLiteral("a1b1c1"));
    w.releaseLedButton(2, Qt::RightButton);
    ASSERT_FALSE(w.deviceView().frame16->isHidden());
    w.timerTick();
    ASSERT_FALSE(w.dataMenu()->isEnabled());
    w.clickTreeNode(QLatin1String(node));
    EXPECT_TRUE(w.deviceView().frame16->isHidden()) << node;
    EXPECT_TRUE(child<QComboBox>(&w, "Combo5")->isEnabled()) << node;
    w.timerTick();
    EXPECT_TRUE(w.dataMenu()->isEnabled()) << node;
  }
}

// After a drag that renumbered the tree, a paste and a deletion of a device leave the tree marking the combination
// shown, not the node the drag began on (which names another combination now).
TEST(Einmask8Window, PasteAndDeleteAfterATreeDragMarkTheCombinationShown) {
  Einmask8Run r;
  Model& m = r.m();
  placeCombinations(m, 3);
  m.inputs.combinationLayout[2] = 15;
  m.inputs.slotDeviceType[2 * 16] = 5;  // a push-button without address in K2
  ui::Einmask8 w(r.run.ctx);
  w.clickTreeNode(QStringLiteral("a1b1c3"));
  w.dropTreeNode(QStringLiteral("a1b1c3"), QStringLiteral("a1b1c1"));
  ASSERT_EQ(m.inputs.combinationTreeKey[2], "a1b1c1");
  ASSERT_EQ(m.project.currentCombination, 2);
  w.clickSlot(0);
  child<QPushButton>(&w, "Command12")->click();  // "Kopieren"
  w.clickSlot(1);
  child<QPushButton>(&w, "Command4")->click();  // "Zwischenablage einfügen"
  ASSERT_EQ(m.inputs.slotDeviceType[2 * 16 + 1], 5);
  EXPECT_EQ(w.currentNodeKey(), QStringLiteral("a1b1c1"));
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  w.dropTreeNode(QStringLiteral("a1b1c1"), QStringLiteral("a1b1c3"));  // K2 last again
  ASSERT_EQ(m.inputs.combinationTreeKey[2], "a1b1c3");
  w.clickSlot(1);
  child<QPushButton>(&w, "Command3")->click();  // "Löschen"
  EXPECT_EQ(m.inputs.slotDeviceType[2 * 16 + 1], 80);
  EXPECT_EQ(w.currentNodeKey(), QStringLiteral("a1b1c3"));
}

// "OK" of the layout dialog with a layout that no longer shows the selected slot selects the first slot it
// shows, so that "Apparat auswählen" places nothing into a slot out of sight.
TEST(Einmask8Window, ALayoutWithoutTheSelectedSlotSelectsItsFirstSlot) {
  Einmask8Run r;
  Model& m = r.m();
  placeCombinations(m, 1);
  m.inputs.combinationLayout[0] = 15;
  ui::Einmask8 w(r.run.ctx);
  w.clickTreeNode(QStringLiteral("a1b1c1"));
  w.clickSlot(6);
  child<QPushButton>(&w, "Command6")->click();  // "Ändern"
  clickWidget(child<QLabel>(&w, "Image6_9"));     // "Grösse 1-2 waagrecht": slots 0 and 1
  child<QPushButton>(&w, "Command1")->click();
  ASSERT_EQ(m.inputs.combinationLayout[0], 9);
  EXPECT_EQ(m.project.currentChannel, 0);
  EXPECT_TRUE(slotMarked(w, 0));
  child<QPushButton>(&w, "Command18")->click();  // "Apparat auswählen"
  w.clickCatalogue(5);
  EXPECT_EQ(m.inputs.slotDeviceType[0], 5);
  EXPECT_EQ(m.inputs.slotDeviceType[6], 80);
}

// A name given by the tree's menu "Umbenennen" and a drag of an area or a room mark the project modified.
TEST(Einmask8Window, RenamesAndDragsInTheTreeMarkTheProjectModified) {
  Einmask8Run r;
  Model& m = r.m();
  placeCombinations(m, 2);
  PlaceCombination(m, 2, "Keller", "Waschen", "K2");
  m.inputs.combinationTreeKey[2] = "a2b1c1";
  PlaceCombination(m, 3, "Haus", "Flur", "K3");
  m.inputs.combinationTreeKey[3] = "a1b2c1";
  ui::Einmask8 w(r.run.ctx);
  auto* tree = child<QTreeWidget>(&w, "TreeView1");
  auto* menu = child<QMenu>(&w, "mnuTreeview1");
  for (const char* node : {"a1b0c0", "a1b1c0", "a1b1c2"}) {
    SCOPED_TRACE(node);
    w.clickTreeNode(QLatin1String(node), Qt::RightButton);
    menu->hide();
    m.project.modified = 0;
    child<QAction>(menu, "mnuUmbe")->trigger();
    tree->currentItem()->setText(0, QStringLiteral("Neu"));  // what the label edit stores at its end
    EXPECT_EQ(m.project.modified, 1);
  }
  EXPECT_EQ(m.inputs.combinationArea[3], "Neu");
  EXPECT_EQ(m.inputs.combinationRoom[1], "Neu");
  EXPECT_EQ(m.inputs.combinationName[1], "Neu");
  const std::pair<const char*, const char*> drags[] = {{"a2b0c0", "a1b0c0"}, {"a2b2c0", "a2b1c0"}};
  for (const auto& [source, target] : drags) {
    SCOPED_TRACE(source);
    m.project.modified = 0;
    w.dropTreeNode(QLatin1String(source), QLatin1String(target));
    EXPECT_EQ(m.project.modified, 1);
  }
  EXPECT_EQ(m.inputs.combinationTreeKey[2], "a1b1c1");
  EXPECT_EQ(m.inputs.combinationTreeKey[3], "a2b1c1");
  r.run.fake.allowAnyBox(MsgResult::Yes);
}
