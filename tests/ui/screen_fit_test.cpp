// Windows on a laptop's screen (1366 x 768, beside the large screen of the offscreen platform): a window that grows
// past an edge of the screen moves onto it, and a window larger than the screen keeps the size it is laid out in and
// shows it scrolled, the view following the keyboard to every control.
#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "inputs/einmask8.h"
#include "model/model.h"
#include "screen_fit.h"
#include "support/window_stage.h"
#include "ui/wait_for.h"
#include "ui/window_check_support.h"
#include "window.h"

using namespace zav;
using namespace zav::test;

namespace {

QRect laptop() { return LaptopScreen()->availableGeometry(); }

::testing::AssertionResult frameOnLaptop(const QWidget& w) {
  const QRect f = w.frameGeometry();
  if (laptop().contains(f)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the frame at " << f.x() << "," << f.y() << " " << f.width() << "x"
                                       << f.height() << " reaches past the laptop's screen";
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
  auto* view = w.findChild<QScrollArea*>(QStringLiteral("qt_screen_fit_view"));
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
          << nameOf(now) << " has the keyboard out of sight at " << own.x() << "," << own.y() << " " << own.width() << "x" << own.height() << " in " << seen.width() << "x" << seen.height();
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
    auto* view = w->findChild<QScrollArea*>(QStringLiteral("qt_screen_fit_view"));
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
  auto* view = w->findChild<QScrollArea*>(QStringLiteral("qt_screen_fit_view"));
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
