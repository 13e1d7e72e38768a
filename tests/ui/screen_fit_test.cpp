// Windows on a laptop's screen (1366 x 768, beside the large screen of the offscreen platform): a window that grows
// past an edge of the screen moves onto it, and a window larger than the screen keeps the size it is laid out in and
// shows it scrolled, the view following the keyboard where the user moves it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inputs/einmask8.h"
#include "model/model.h"
#include "place.h"
#include "screen_fit.h"
#include "support/window_stage.h"
#include "ui/control_places.h"
#include "ui/wait_for.h"
#include "ui/window_check_support.h"
#include "window.h"

using namespace zav;
using namespace zav::test;

namespace {

QRect laptop() { return LaptopScreen()->availableGeometry(); }

// The scrolled view in which the window shows its content; nullptr while it shows whole.
QScrollArea* scrolledView(const QWidget& w) { return w.findChild<QScrollArea*>(QStringLiteral("qt_screen_fit_view")); }

::testing::AssertionResult frameOnLaptop(const QWidget& w) {
  const QRect f = w.frameGeometry();
  if (laptop().contains(f)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the frame at " << RectText(f) << " reaches past the laptop's screen";
}

// The freshly opened window brought into its state of that name.
bool enter(QWidget& w, const std::string& name, const char* state) {
  for (const StagedState& s : StagedStates(name))
    if (s.name == state) return s.enter(w);
  return false;
}

// The window in the state of that name (the opening for none), on `screen` (the large one for none).
std::unique_ptr<QWidget> openIn(WindowRun& run, const std::string& name, const char* state, QScreen* screen) {
  std::unique_ptr<QWidget> w = OpenStaged(run.ctx, name, screen);
  if (!w || !activateAndSettle(*w)) return nullptr;
  if (state == nullptr) return w;
  return enter(*w, name, state) ? std::move(w) : nullptr;
}

// The size the window is laid out in: a window's own, the main window's content's.
QSize laidOut(QWidget& w) {
  if (auto* window = dynamic_cast<ui::Window*>(&w)) return window->size();
  auto* view = scrolledView(w);
  return view != nullptr ? view->widget()->size() : w.size();
}

// The controls Tab reaches from the first one, in order; where `view` is given, each must lie in it once it has
// the keyboard.
std::vector<std::string> tabChain(QWidget& w, const QWidget* view) {
  w.activateWindow();
  QApplication::processEvents();
  QWidget* start = QApplication::focusWidget();
  if (start == nullptr || start->window() != &w) {
    for (QWidget* c : w.findChildren<QWidget*>())
      if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled() && c->window() == &w) {
        c->setFocus(Qt::TabFocusReason);
        break;
      }
    start = QApplication::focusWidget();
  }
  std::vector<std::string> chain;
  for (int i = 0; i < 400 && start != nullptr; ++i) {
    QWidget* now = QApplication::focusWidget();
    if (now == nullptr) break;
    if (i > 0 && now == start) break;
    chain.push_back(nameOf(now));
    if (view != nullptr) {
      const QRect own(now->mapTo(view, QPoint(0, 0)), now->size());
      const QRect seen = view->rect();
      EXPECT_TRUE(own.width() > seen.width() || own.height() > seen.height() ? seen.intersects(own) : seen.contains(own))
          << nameOf(now) << " has the keyboard out of sight at " << RectText(own) << " in " << seen.width() << "x"
          << seen.height();
    }
    QTest::keyClick(now, Qt::Key_Tab);
    QApplication::processEvents();
  }
  return chain;
}

}  // namespace

TEST(ScreenFit, AWindowThatGrowsPastTheLaptopsScreenMovesOntoIt) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "the laptop's screen is offscreen";
  ASSERT_NE(LaptopScreen(), nullptr);
  StageMaster master;
  ASSERT_TRUE(master.started());
  // Each window in its smaller state (the opening one, where none is named) and the state it grows into.
  const struct {
    const char* window;
    const char* from;
    const char* to;
  } growing[] = {{"Setup", nullptr, "Ordner"},
                 {"Uhr_Astro", "Normal", "Sonnenaufgang"},
                 {"Enocean_Definition", nullptr, "Sender-empfangen"},
                 {"Infofenster", nullptr, "Service"},
                 {"IP_Kameras", nullptr, "Netzwerk"},
                 {"Init_flash", nullptr, "Debug"},
                 {"ZAVapp_Form", nullptr, "Hilfe"}};
  for (const auto& [name, from, to] : growing) {
    SCOPED_TRACE(name);
    WindowRun run(master);
    std::unique_ptr<QWidget> w = openIn(run, name, from, LaptopScreen());
    ASSERT_NE(w, nullptr);
    // In the bottom right corner of the screen, where growing takes a window past two edges.
    const QRect frame = w->frameGeometry();
    w->move(laptop().right() + 1 - frame.width(), laptop().bottom() + 1 - frame.height());
    QApplication::processEvents();
    ASSERT_TRUE(frameOnLaptop(*w));
    const QSize before = laidOut(*w);
    ASSERT_TRUE(enter(*w, name, to));
    const QSize after = laidOut(*w);
    EXPECT_TRUE(after.width() > before.width() || after.height() > before.height()) << "does not grow";
    EXPECT_TRUE(frameOnLaptop(*w));
  }
}

TEST(ScreenFit, AWindowLargerThanTheLaptopsScreenKeepsItsSizeAndScrollsToEveryControl) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "the laptop's screen is offscreen";
  ASSERT_NE(LaptopScreen(), nullptr);
  StageMaster master;
  ASSERT_TRUE(master.started());
  const std::pair<const char*, const char*> large[] = {
      {"Haupt", nullptr},           {"Einmask8", nullptr},      {"Wetterdisplay", "Protokoll"},
      {"Funktionsmodule", nullptr}, {"Ausgangssimulation_Switch", "Protokoll"},
      {"Enocean_Definition", "Protokoll"}};
  for (const auto& [name, state] : large) {
    SCOPED_TRACE(name);
    WindowRun onLarge(master);
    std::unique_ptr<QWidget> whole = openIn(onLarge, name, state, nullptr);
    ASSERT_NE(whole, nullptr);
    const QSize design = laidOut(*whole);
    const std::vector<std::string> chain = tabChain(*whole, nullptr);
    whole->hide();

    WindowRun onLaptop(master);
    std::unique_ptr<QWidget> w = openIn(onLaptop, name, state, LaptopScreen());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(frameOnLaptop(*w));
    EXPECT_TRUE(design.width() >= laptop().width() || design.height() >= laptop().height()) << "fits the laptop";
    // The content keeps its size; the scroll bars reach all of it.
    auto* view = scrolledView(*w);
    ASSERT_NE(view, nullptr) << "shows no scrolled view";
    const QWidget* content = view->widget();
    EXPECT_GE(content->width(), design.width());
    // A window's menu bar stays above the view.
    const auto* menu = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_FALSE(menu == nullptr && w->findChild<QMenuBar*>() != nullptr) << "the menu bar scrolls with the content";
    EXPECT_GE(content->height() + (menu != nullptr ? menu->height() : 0), design.height());
    if (auto* window = dynamic_cast<ui::Window*>(w.get())) {
      EXPECT_EQ(window->size(), design);
    }
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), content->width() - view->viewport()->width());
    EXPECT_EQ(view->verticalScrollBar()->maximum(), content->height() - view->viewport()->height());
    // Tab reaches the controls it reaches on the large screen, each brought into sight.
    EXPECT_EQ(tabChain(*w, view->viewport()), chain);
  }
}

// The input editor on a laptop's screen keeps the size of its design (1499 x 866) and shows it scrolled: each key
// text, the right-hand ones of an eight-fold push-button too, and the window's "?" and "Schliessen" come whole into
// sight as they take the keyboard.
TEST(ScreenFit, TheInputEditorKeepsItsSizeOnTheLaptopAndBringsEachControlIntoSight) {
  ASSERT_NE(LaptopScreen(), nullptr);
  StageMaster master;
  ASSERT_TRUE(master.started());
  WindowRun run(master);
  std::unique_ptr<QWidget> w = openIn(run, "Einmask8", "Kombination", LaptopScreen());
  ASSERT_NE(w, nullptr);
  auto* editor = dynamic_cast<ui::Einmask8*>(w.get());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->size(), QSize(1499, 866));
  EXPECT_TRUE(frameOnLaptop(*w));
  run.ctx.model().inputs.slotDeviceType[0] = 30;  // eight keys, four of them on the right
  editor->clickSlot(0);
  QApplication::processEvents();
  auto* view = scrolledView(*w);
  ASSERT_NE(view, nullptr);
  std::vector<QWidget*> controls{w->findChild<QWidget*>(QStringLiteral("Command7")),
                                 w->findChild<QWidget*>(QStringLiteral("Command5"))};
  for (int k = 0; k < 24; ++k)
    if (auto* t = w->findChild<QWidget*>(QStringLiteral("TTxt_%1").arg(k)); t != nullptr && t->isVisible())
      controls.push_back(t);
  ASSERT_EQ(controls.size(), 10u);
  for (QWidget* c : controls) {
    ASSERT_NE(c, nullptr);
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QRect own(c->mapTo(view->viewport(), QPoint(0, 0)), c->size());
    EXPECT_TRUE(view->viewport()->rect().contains(own)) << nameOf(c) << " out of sight";
  }
}


namespace {

// Where the view shows its content from.
QPoint scrolledTo(const QScrollArea* view) {
  return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
}

bool inSight(const QWidget* c, const QScrollArea* view) {
  return view->viewport()->rect().contains(QRect(c->mapTo(view->viewport(), QPoint(0, 0)), c->size()));
}

// A window larger than the laptop's screen, shown scrolled: in sight at the top left a button and a radio button
// beside it, out of sight at the bottom right a text box with its label and a radio button; Tab goes from the
// button to the text box.
struct LargeWindow {
  ui::Window window;
  QPushButton* near = ui::place(new QPushButton(QStringLiteral("Nah")), &window, "Near", 20, 20, 100, 25);
  QLineEdit* far = ui::place(new QLineEdit, &window, "Far", 1400, 900, 100, 25);
  QRadioButton* nearOption = ui::place(new QRadioButton(QStringLiteral("Oben")), &window, "NearOption", 140, 20, 100, 25);
  QRadioButton* farOption = ui::place(new QRadioButton(QStringLiteral("Unten")), &window, "FarOption", 1400, 940, 100, 25);
  QLabel* label = ui::place(new QLabel(QStringLiteral("&Ferne")), &window, "Label", 1300, 900, 90, 25);
  QScrollArea* view = nullptr;

  LargeWindow() {
    label->setBuddy(far);
    QWidget::setTabOrder(near, far);
    QWidget::setTabOrder(far, nearOption);
    window.setFixedSize(1600, 1000);
    window.move(laptop().topLeft());
    window.show();
    view = scrolledView(window);
  }
};

}  // namespace

// The view follows the keyboard where the user moves it, not where a step of the program sends it: the keyboard
// moved by Tab, Shift+Tab, an arrow key or a shortcut comes into sight; sent by a handler, given back by the keyboard
// keeper or the window activated again, moved on by Qt from a control a step hid, it leaves the view where it is,
// until the user presses a key meant for the control that has it: then the control comes into sight before the key
// acts.
TEST(ScreenFit, TheViewFollowsTheKeyboardWhereTheUserMovesIt) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "the laptop's screen is offscreen";
  ASSERT_NE(LaptopScreen(), nullptr);
  using Gesture = std::function<void(LargeWindow&)>;
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    return [k, mods](LargeWindow&) { QTest::keyClick(QApplication::focusWidget(), k, mods); };
  };
  const auto sendFar = [](LargeWindow& l) { l.far->setFocus(); };
  const struct {
    const char* gesture;
    Gesture before;  // with the keyboard on "Nah", the view at the top left
    Gesture act;
    const char* to;  // the control that has the keyboard then
    bool follows;
  } cases[] = {
      {"Tab", nullptr, key(Qt::Key_Tab), "Far", true},
      {"Shift+Tab", [](LargeWindow& l) { l.nearOption->setFocus(); }, key(Qt::Key_Backtab), "Far", true},
      {"an arrow key", [](LargeWindow& l) { l.nearOption->setFocus(); }, key(Qt::Key_Down), "FarOption", true},
      {"the label's letter", nullptr, key(Qt::Key_F, Qt::AltModifier), "Far", true},
      {"a handler's setFocus", nullptr, sendFar, "Far", false},
      {"the keeper's give-back",
       [](LargeWindow& l) {
         l.far->setFocus();
         l.view->verticalScrollBar()->setValue(0);
         l.view->horizontalScrollBar()->setValue(0);
       },
       [](LargeWindow& l) {
         l.window.setEnabled(false);
         l.window.setEnabled(true);
       },
       "Far", false},
      {"the window activated again",
       [](LargeWindow& l) {
         auto* other = new QWidget(&l.window, Qt::Window);
         other->show();
         other->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(other));
         l.far->setFocus();
       },
       [](LargeWindow& l) {
         l.window.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&l.window));
       },
       "Far", false},
      {"Qt moving on from a hidden control", nullptr, [](LargeWindow& l) { l.near->hide(); }, "Far", false},
      {"Shift", sendFar, key(Qt::Key_Shift), "Far", false},
      {"Alt", sendFar, key(Qt::Key_Alt), "Far", false},
      {"F10", sendFar, key(Qt::Key_F10), "Far", false},
      {"a letter with Alt that no caption underlines", sendFar, key(Qt::Key_Q, Qt::AltModifier), "Far", false},
      {"a letter", sendFar, key(Qt::Key_A), "Far", true},
      {"Space", [](LargeWindow& l) { l.farOption->setFocus(); }, key(Qt::Key_Space), "FarOption", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gesture);
    LargeWindow l;
    ASSERT_NE(l.view, nullptr);
    ASSERT_TRUE(activateAndSettle(l.window));
    l.near->setFocus();
    if (c.before) c.before(l);
    if (scrolledTo(l.view) != QPoint(0, 0)) {
      ADD_FAILURE() << "the view moved before";
      continue;
    }
    // What a key does, it does in sight.
    bool seenAsTyped = false;
    QObject::connect(l.far, &QLineEdit::textEdited, [&] { seenAsTyped = inSight(l.far, l.view); });
    c.act(l);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_EQ(nameOf(QApplication::focusWidget()), c.to);
    if (c.follows)
      EXPECT_TRUE(inSight(QApplication::focusWidget(), l.view)) << "out of sight";
    else
      EXPECT_EQ(scrolledTo(l.view), QPoint(0, 0)) << "the view moved";
    if (!l.far->text().isEmpty()) {
      EXPECT_TRUE(seenAsTyped) << "typed out of sight";
    }
  }
}

// The steps of the windows that send the keyboard elsewhere leave the view on a laptop's screen where the user works:
// the input editor's commands send it to "Schliessen" below the screen, the main window's "Aktoren-Eigenschaften" to
// the notes on its right. A key meant for "Schliessen" brings it into sight before it acts.
TEST(ScreenFit, TheWindowsStepsLeaveTheViewWhereTheUserWorks) {
  ASSERT_NE(LaptopScreen(), nullptr);
  StageMaster master;
  ASSERT_TRUE(master.started());
  {
    WindowRun run(master);
    std::unique_ptr<QWidget> w = openIn(run, "Einmask8", nullptr, LaptopScreen());
    ASSERT_NE(w, nullptr);
    auto* editor = dynamic_cast<ui::Einmask8*>(w.get());
    ASSERT_NE(editor, nullptr);
    auto* view = scrolledView(*w);
    ASSERT_NE(view, nullptr);
    // The tree is taller than the view: a key that goes to it brings the node it marks into sight, and leaves the
    // view where it is while that node shows.
    auto* tree = w->findChild<QAbstractItemView*>(QStringLiteral("TreeView1"));
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->height(), view->viewport()->height());
    const auto markInSight = [&] {
      const QRect row = tree->visualRect(tree->currentIndex());
      return view->viewport()->rect().contains(QRect(tree->viewport()->mapTo(view->viewport(), row.topLeft()), row.size()));
    };
    tree->setFocus(Qt::TabFocusReason);
    const struct {
      const char* name;
      Qt::Key key;
      bool moves;
    } keys[] = {{"End", Qt::Key_End, true}, {"Up", Qt::Key_Up, false}, {"Home", Qt::Key_Home, true},
                {"Down", Qt::Key_Down, false}};
    for (const auto& k : keys) {
      SCOPED_TRACE(k.name);
      const QPoint before = scrolledTo(view);
      QTest::keyClick(tree, k.key);
      QApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), tree);
      EXPECT_TRUE(markInSight()) << "the marked node is out of sight";
      EXPECT_EQ(scrolledTo(view) != before, k.moves);
    }
    editor->clickTreeNode(QStringLiteral("a1b1c1"));
    view->verticalScrollBar()->setValue(0);
    auto* copy = w->findChild<QPushButton*>(QStringLiteral("Command12"));  // "Kopieren"
    ASSERT_TRUE(copy != nullptr && copy->isEnabled());
    QTest::mouseClick(copy, Qt::LeftButton);
    QApplication::processEvents();
    auto* close = w->findChild<QPushButton*>(QStringLiteral("Command5"));
    ASSERT_EQ(QApplication::focusWidget(), close);
    EXPECT_EQ(scrolledTo(view), QPoint(0, 0)) << "the view followed the step";
    EXPECT_FALSE(inSight(close, view));
    run.fake.expectBox("ACHTUNG: Es ist ein Apparat in der Zwischenablage", MsgResult::Yes);
    QTest::keyPress(close, Qt::Key_Space);
    EXPECT_TRUE(inSight(close, view)) << "Space pressed out of sight";
    QTest::keyRelease(close, Qt::Key_Space);
    EXPECT_FALSE(w->isVisible()) << "Space did not press \"Schliessen\"";
  }
  {
    WindowRun run(master);
    std::unique_ptr<QWidget> w = openIn(run, "Haupt", nullptr, LaptopScreen());
    ASSERT_NE(w, nullptr);
    // The actuator window, opened modally over the main window, closes once it has the keyboard.
    run.ctx.registerWindow("Actmask_init", [](ui::AppContext&, QWidget* parent) {
      QDialog actuators(parent);
      QTimer::singleShot(0, &actuators, [&actuators] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&actuators));
        actuators.accept();
      });
      ui::ExecModal(actuators);
    });
    auto* view = scrolledView(*w);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(scrolledTo(view), QPoint(0, 0));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QApplication::processEvents();
    EXPECT_EQ(scrolledTo(view), QPoint(0, 0)) << "the view followed the step";
  }
}
