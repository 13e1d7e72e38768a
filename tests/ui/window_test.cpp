// The keyboard conventions that every window shares through its base.
#include "window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QSpinBox>
#include <QSlider>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <set>

#include "control_kit.h"
#include "shell_fixture.h"
#include "ui/wait_for.h"

using namespace zav;
using namespace zav::test;

namespace {

// A window with a text box, a read-only multi-line box, an editable list, a check box and three buttons, the third in
// a panel; each click of a button is counted by its name.
struct KeyWindow {
  KeyWindow() {
    for (const char* name : {"First", "Second"}) addButton(new QPushButton(QString::fromLatin1(name), &w));
    panel = new QGroupBox(&w);
    addButton(new QPushButton(QStringLiteral("InPanel"), panel));
    boxes = {new QLineEdit(&w), new QPlainTextEdit(&w), new QComboBox(&w), new QCheckBox(&w)};
    static_cast<QPlainTextEdit*>(boxes[1])->setReadOnly(true);  // a trace box
    static_cast<QComboBox*>(boxes[2])->setEditable(true);
    QObject::connect(&w, &QDialog::rejected, [this] { ++rejects; });
  }
  void addButton(QPushButton* b) {
    buttons.push_back(b);
    QObject::connect(b, &QPushButton::clicked, [this, b] { clicks[b->text().toStdString()]++; });
  }
  // Enter and Esc on each box.
  void pressInEveryBox() {
    for (QWidget* box : boxes) {
      box->setFocus();
      for (int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) pressKey(box, k);
    }
  }
  ui::Window w;
  QGroupBox* panel;
  std::vector<QPushButton*> buttons;
  std::vector<QWidget*> boxes;
  std::map<std::string, int> clicks;
  int rejects = 0;
};

}  // namespace

TEST(WindowKeys, EnterAndEscClickNothingUnlessTheWindowNamesAButton) {
  KeyWindow k;
  k.w.show();
  for (QPushButton* b : k.buttons) {
    EXPECT_FALSE(b->autoDefault()) << b->text().toStdString();
    EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
  }
  k.pressInEveryBox();
  EXPECT_TRUE(k.clicks.empty());
  EXPECT_TRUE(k.w.isVisible());
  EXPECT_EQ(k.rejects, 0);

  // Enter on a button that has the focus clicks that button.
  pressKey(k.buttons[1], Qt::Key_Return);
  EXPECT_EQ(k.clicks["Second"], 1);

  // A named default button takes Enter, a named cancel button Esc, from any box.
  k.w.setDefaultButton(k.buttons[1]);
  k.w.setCancelButton(k.buttons[0]);
  EXPECT_TRUE(k.buttons[1]->isDefault());
  k.pressInEveryBox();
  EXPECT_EQ(k.clicks["Second"], 1 + 2 * 4);
  EXPECT_EQ(k.clicks["First"], 4);
  EXPECT_TRUE(k.w.isVisible());

  // A named button in a hidden panel takes nothing; a hidden button in a shown panel does.
  k.w.setDefaultButton(nullptr);
  EXPECT_FALSE(k.buttons[1]->isDefault());
  k.w.setCancelButton(k.buttons[2]);
  k.panel->hide();
  pressKey(k.boxes[0], Qt::Key_Escape);
  EXPECT_EQ(k.clicks["InPanel"], 0);
  k.panel->show();
  k.buttons[2]->hide();
  pressKey(k.boxes[0], Qt::Key_Escape);
  pressKey(k.boxes[0], Qt::Key_Return);
  EXPECT_EQ(k.clicks["InPanel"], 1);
  EXPECT_EQ(k.clicks["Second"], 9);
  EXPECT_EQ(k.rejects, 0);
}

// The close box clicks the button the window names for it, and only while it can be clicked; Esc still does
// nothing, and the window closes only where the button closes it.
TEST(WindowKeys, TheCloseBoxClicksTheNamedCloseButton) {
  KeyWindow k;
  k.w.show();
  k.w.setCloseButton(k.buttons[0]);
  EXPECT_FALSE(k.w.close());  // the button refuses: it does not close the window
  EXPECT_EQ(k.clicks["First"], 1);
  pressKey(k.boxes[0], Qt::Key_Escape);
  EXPECT_EQ(k.clicks["First"], 1);
  k.buttons[0]->setEnabled(false);
  EXPECT_FALSE(k.w.close());
  EXPECT_EQ(k.clicks["First"], 1);
  k.buttons[0]->setEnabled(true);
  QObject::connect(k.buttons[0], &QPushButton::clicked, &k.w, &QDialog::accept);
  EXPECT_TRUE(k.w.close());
  EXPECT_EQ(k.w.result(), QDialog::Accepted);
  EXPECT_EQ(k.rejects, 0);
}

// Tab passes over the controls of a panel parked outside the window's visible part, and reaches them once the
// panel is moved into view; it passes over a control that a panel shown over it hides.
TEST(WindowKeys, TabPassesOverControlsOutOfSight) {
  KeyWindow k;
  k.w.resize(300, 200);
  k.panel->setGeometry(0, 400, 100, 60);
  k.buttons[2]->move(10, 20);
  k.w.show();
  const auto reached = [&k] {
    std::set<QWidget*> stops;
    k.buttons[0]->setFocus();
    for (int i = 0; i < 20; ++i) {
      pressKey(k.w.focusWidget(), Qt::Key_Tab);
      stops.insert(k.w.focusWidget());
    }
    return stops;
  };
  std::set<QWidget*> stops = reached();
  EXPECT_EQ(stops.count(k.buttons[2]), 0u);
  EXPECT_EQ(stops.count(k.buttons[1]), 1u);
  EXPECT_EQ(stops.count(k.boxes[0]), 1u);
  k.panel->move(150, 100);
  stops = reached();
  EXPECT_EQ(stops.count(k.buttons[2]), 1u);

  // A panel shown over the text box hides it from Tab until the panel goes.
  k.boxes[0]->setGeometry(10, 100, 80, 20);
  auto* cover = new QGroupBox(&k.w);
  cover->setAutoFillBackground(true);
  cover->setGeometry(0, 90, 120, 40);
  cover->show();
  stops = reached();
  EXPECT_EQ(stops.count(k.boxes[0]), 0u);
  EXPECT_EQ(stops.count(k.buttons[2]), 1u);
  cover->hide();
  stops = reached();
  EXPECT_EQ(stops.count(k.boxes[0]), 1u);
}

// A button's own key moves the focus to it before it clicks, as the mouse does: the box left behind ends its
// edit first.
TEST(WindowKeys, AButtonsOwnKeyTakesTheFocusBeforeItClicks) {
  ui::Window w;
  auto* box = new QLineEdit(&w);
  auto* ok = new QPushButton(QStringLiteral("&OK"), &w);
  ok->move(0, 40);
  int clicks = 0, clicksWhenLeft = -1;
  QObject::connect(box, &QLineEdit::editingFinished, [&] { clicksWhenLeft = clicks; });
  QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
  w.show();
  QApplication::setActiveWindow(&w);
  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("x"));
  QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(waitFor([&] { return clicks == 1; }));
  EXPECT_EQ(clicksWhenLeft, 0);
  EXPECT_EQ(w.focusWidget(), ok);
}

// A list whose typed entry the window refuses keeps the focus however the user tries to leave it: the button or
// check box whose own key or click was to take the focus does nothing, nor does the close box; the accepted
// correction lets them act again.
TEST(WindowKeys, ARefusedTypedEntryKeepsTheFocusFromKeysClicksAndTheCloseBox) {
  ui::Window w;
  auto* list = new QComboBox(&w);
  ui::MakeTypedList(list);
  list->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
  int refusals = 0;
  ui::CheckWhenLeft(list, [&] {
    if (const int at = list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive); at >= 0) {
      list->setCurrentIndex(at);
      return true;
    }
    ui::HoldForCorrection(list, [&] { ++refusals; });
    return false;
  });
  auto* ok = new QPushButton(QStringLiteral("&OK"), &w);
  ok->move(0, 40);
  auto* remember = new QCheckBox(QStringLiteral("&Merken"), &w);
  remember->move(0, 80);
  int clicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
  w.show();
  QApplication::setActiveWindow(&w);
  list->setFocus();
  list->lineEdit()->selectAll();
  typeText(list, QStringLiteral("eins"));

  QTest::keyClick(list, Qt::Key_O, Qt::AltModifier);
  QTest::keyClick(list, Qt::Key_M, Qt::AltModifier);
  QTest::mouseClick(ok, Qt::LeftButton);
  w.close();
  QApplication::processEvents();
  EXPECT_EQ(refusals, 4);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(remember->isChecked());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_EQ(list->lineEdit()->selectedText(), QStringLiteral("eins"));

  typeText(list, QStringLiteral("Eins"));
  QTest::keyClick(list, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(waitFor([&] { return clicks == 1; }));
  EXPECT_EQ(refusals, 4);
  EXPECT_EQ(list->currentIndex(), 0);
}

// The yellow of a refused typed entry stays until an entry stands in the list again, also over a colour the
// window gives the list meanwhile (the grey of a disabled list), which the list shows from then on.
TEST(WindowKeys, ARefusedTypedEntryIsYellowUntilAnEntryStandsInTheList) {
  ui::Window w;
  auto* list = new QComboBox(&w);
  ui::MakeTypedList(list);
  list->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
  ui::CheckWhenLeft(list, [list] {
    ui::MarkRefused(list);
    ui::HoldForCorrection(list, [] {});
    return false;
  });
  auto* other = new QLineEdit(&w);
  other->move(0, 40);
  w.show();
  QApplication::setActiveWindow(&w);
  const auto colour = [list] { return list->palette().color(QPalette::Base).name(); };
  const QString own = colour();
  list->setFocus();
  typeText(list, QStringLiteral("Drei"));
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_EQ(colour(), QStringLiteral("#ffff00"));
  typeText(list, QStringLiteral("x"));  // typing corrects nothing yet
  EXPECT_EQ(colour(), QStringLiteral("#ffff00"));
  list->setCurrentIndex(1);
  EXPECT_EQ(colour(), own);

  typeText(list, QStringLiteral("Vier"));
  other->setFocus(Qt::TabFocusReason);
  QPalette grey = list->palette();
  grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
  list->setPalette(grey);
  EXPECT_EQ(colour(), QStringLiteral("#ffff00"));
  list->setCurrentIndex(0);
  EXPECT_EQ(colour(), QStringLiteral("#e0e0e0"));
}

// A control disabled while it has the keyboard keeps it, as the controls of the original windows did: Qt's move to the
// next control is refused, and once enabled the control has the keyboard back, also where its window or the panel
// around it was disabled meanwhile (Qt clears the keyboard then). Tab moves on from a disabled control that keeps
// the keyboard, and a control the keyboard went to meanwhile keeps it.
TEST(WindowKeys, ADisabledControlKeepsTheKeyboardAndHasItBackOnceEnabled) {
  KeyWindow k;
  k.w.show();
  QApplication::setActiveWindow(&k.w);
  ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &k.w; }));
  QPushButton* first = k.buttons[0];
  QPushButton* inPanel = k.buttons[2];
  struct Case {
    const char* disabled;
    QPushButton* button;
    QWidget* disable;
  };
  for (const Case& c : {Case{"the button", first, first}, Case{"the window", first, &k.w},
                        Case{"the panel", inPanel, k.panel}}) {
    c.button->setFocus();
    c.disable->setEnabled(false);
    EXPECT_TRUE(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == c.button) << c.disabled;
    pressKey(c.button, Qt::Key_Space);
    c.disable->setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), c.button) << c.disabled;
    pressKey(c.button, Qt::Key_Space);
    EXPECT_EQ(k.clicks[c.button->text().toStdString()], 1) << c.disabled << ": Space clicks it again, only once enabled";
    k.clicks.clear();
  }
  // Tab goes where it goes from the enabled button.
  first->setFocus();
  pressKey(first, Qt::Key_Tab);
  QWidget* next = QApplication::focusWidget();
  ASSERT_NE(next, first);
  first->setFocus();
  first->setEnabled(false);
  pressKey(first, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), next);
  first->setEnabled(true);
  EXPECT_EQ(QApplication::focusWidget(), next);
}

// A letter pressed with Alt presses the control that underlines it and, where none does, types nothing: not into a
// text box, not into an editable list, and it presses no button. A menu that shows still picks its item by it.
TEST(WindowKeys, AnAltLetterThatNoControlUnderlinesTypesNothing) {
  KeyWindow k;
  auto* remember = new QCheckBox(QStringLiteral("&Merken"), &k.w);
  remember->move(0, 120);
  k.w.show();
  QApplication::setActiveWindow(&k.w);
  ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &k.w; }));
  auto* box = static_cast<QLineEdit*>(k.boxes[0]);
  auto* list = static_cast<QComboBox*>(k.boxes[2]);
  for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(list)}) {
    w->setFocus();
    typeText(w, QStringLiteral("ab"));
    for (Qt::Key key : {Qt::Key_Q, Qt::Key_X, Qt::Key_5}) QTest::keyClick(w, key, Qt::AltModifier);
    QTest::keyClick(w, Qt::Key_Space, Qt::AltModifier);
  }
  EXPECT_EQ(box->text(), QStringLiteral("ab"));
  EXPECT_EQ(list->currentText(), QStringLiteral("ab"));
  k.buttons[0]->setFocus();
  QTest::keyClick(k.buttons[0], Qt::Key_Space, Qt::AltModifier);
  EXPECT_TRUE(k.clicks.empty());
  QTest::keyClick(list, Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(waitFor([&] { return remember->isChecked(); }));

  QMenu menu;
  int picked = 0;
  QObject::connect(menu.addAction(QStringLiteral("&Eins")), &QAction::triggered, [&] { ++picked; });
  menu.popup(QPoint(0, 0));
  ASSERT_TRUE(waitFor([&] { return menu.isVisible(); }));
  QTest::keyClick(&menu, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(picked, 1);
}

// A read-only box takes no text by any way, also not the character an input method composes (a dead key and a
// letter); a box the user may type into takes it.
TEST(WindowKeys, AReadOnlyBoxTakesNoComposedCharacter) {
  KeyWindow k;
  auto* line = new QLineEdit(QStringLiteral("192.0.2.2"), &k.w);
  line->setReadOnly(true);
  auto* trace = static_cast<QPlainTextEdit*>(k.boxes[1]);
  trace->setPlainText(QStringLiteral("Meldung"));
  auto* typed = static_cast<QLineEdit*>(k.boxes[0]);
  k.w.show();
  QApplication::setActiveWindow(&k.w);
  ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &k.w; }));
  const auto compose = [](QWidget* box, const QString& preedit, const QString& commit) {
    box->setFocus();
    QInputMethodEvent composing(preedit, {});
    QApplication::sendEvent(box, &composing);
    QInputMethodEvent done;
    done.setCommitString(commit);
    QApplication::sendEvent(box, &done);
  };
  for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(trace), static_cast<QWidget*>(typed)}) {
    compose(box, QStringLiteral("´"), QStringLiteral("ó"));
    compose(box, QStringLiteral("^"), QStringLiteral("â"));
  }
  EXPECT_EQ(line->text(), QStringLiteral("192.0.2.2"));
  EXPECT_EQ(trace->toPlainText(), QStringLiteral("Meldung"));
  EXPECT_EQ(typed->text(), QStringLiteral("óâ"));
}

// The wheel changes a list, a number box or a slider only while it has the keyboard: over one that has not, it
// changes nothing and takes no keyboard (it scrolls what lies around it).
TEST(WindowKeys, TheWheelChangesOnlyTheControlThatHasTheKeyboard) {
  ui::Window w;
  auto* text = new QLineEdit(&w);
  auto* list = new QComboBox(&w);
  list->addItems({QStringLiteral("640"), QStringLiteral("641"), QStringLiteral("642")});
  auto* clickList = new QComboBox(&w);  // a list that takes the keyboard by a click only, as the LED lists do
  clickList->addItems({QStringLiteral("1"), QStringLiteral("2")});
  clickList->setFocusPolicy(Qt::ClickFocus);
  auto* number = new QSpinBox(&w);
  number->setValue(5);
  auto* slider = new QSlider(Qt::Horizontal, &w);
  slider->setRange(0, 100);
  slider->setValue(50);
  auto* column = new QVBoxLayout(&w);
  for (QWidget* c : std::initializer_list<QWidget*>{text, list, clickList, number, slider}) column->addWidget(c);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));
  text->setFocus();
  for (QWidget* c : std::initializer_list<QWidget*>{list, clickList, number, slider}) turnWheelOver(c);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(clickList->currentIndex(), 0);
  EXPECT_EQ(number->value(), 5);
  EXPECT_EQ(slider->value(), 50);
  EXPECT_EQ(QApplication::focusWidget(), text);

  // With the keyboard, the wheel changes them.
  for (QWidget* c : std::initializer_list<QWidget*>{list, clickList, number, slider}) {
    c->setFocus();
    turnWheelOver(c);
  }
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(clickList->currentIndex(), 1);
  EXPECT_EQ(number->value(), 4);
  EXPECT_NE(slider->value(), 50);
}
