// The window check: every registered window, opened offscreen on a project filled to its fullest at the
// window's opening size, shows each text whole, keeps each control inside its window and its parent, lets no
// panel show the controls beneath it through, takes Enter and Esc in its text boxes without acting, and lets Tab leave
// its multi-line boxes; in each later state the same, and what shows both as the window opens and in the state stays
// where it was (a window places each control once: where it opens, or by the step that shows it).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "support/fake_ui.h"
#include "support/window_stage.h"
#include "ui/control_places.h"
#include "ui/text_fits.h"
#include "shell_fixture.h"
#include "window_check_support.h"

using namespace zav;
using namespace zav::test;

namespace {

// What a control can do wrong.
enum class Fault { Text, Outside, Cut, SeeThrough, Enter, Esc, Tab, Moved };

const char* faultName(Fault f) {
  switch (f) {
    case Fault::Text: return "text does not fit";
    case Fault::Outside: return "outside its window";
    case Fault::Cut: return "cut by its parent";
    case Fault::SeeThrough: return "lets the controls beneath show through";
    case Fault::Enter: return "Enter acts";
    case Fault::Esc: return "Esc acts";
    case Fault::Tab: return "Tab stays in the multi-line box";
    case Fault::Moved: return "moves while it stays shown";
  }
  return "";
}

// A fault the check passes over.
using Exception = CheckException<Fault>;

// Controls that hide or clip a text, or lie over others, on purpose.
const std::vector<Exception> kDeliberate = {
    {"Dialog_Kombination", "*", Fault::Text,
     "an address label shows the start of its caption; Label5 shows the whole caption of the label under the mouse"},
    {"Enocean_Definition", "Frame2", Fault::Outside, "the receive part shows when \"Sender empfangen ...\" widens the window"},
    {"Enocean_Definition", "Image2", Fault::Outside, "in the receive part, shown when the window widens"},
    {"Enocean_Definition", "Text7", Fault::Outside, "the request log shows when a click on the picture enlarges the window"},
    {"Enocean_Definition", "Command3", Fault::Outside, "the log's \"Clear\" shows with the log"},
    {"Init_flash", "Frame2", Fault::Outside, "the debug frame lies below the visible part of the window until revealed"},
    {"Password", "Command1", Fault::Outside, "the helper button lies below the bottom edge"},
    {"Password", "*", Fault::Enter, "the login window names its default button: Enter in a box sends the login"},
    {"Password", "*", Fault::Esc, "the login window names its cancel button: Esc cancels the login"},
    {"Einmask8 (App-Warnung)", "*", Fault::Esc,
     "while the warning of the app properties shows, Esc presses its \"Abbrechen\", as the input editor names it"},
    {"Setup_Uhr_2", "*", Fault::Esc, "the sequencer window names its cancel button: Esc closes the calendar or cancels as Abbrechen"},
    {"IP_Kameras", "Frame2", Fault::Outside,
     "the network frame shows only once its button has grown the window to its full height"},
    {"Uhr_Astro", "Frame_Ansicht", Fault::Outside,
     "the preview lies below the window's lower edge in the modes without the sun; the sun modes show it"},
    {"Setup (Ordner)", "Frame_Ordner", Fault::Moved, "\"Ändern\" expands the folder frame over the drive and folder lists"},
    {"Actmask_universal", "Frame5", Fault::Moved,
     "each tab sets the module list's width: 7455 twips beside the timer and function-module frames, 6255 beside "
     "the others"},
    {"Actmask_universal", "ListView1", Fault::Moved, "the module list takes its frame's width"},
    {"Actmask_universal", "Check_verkn", Fault::Moved, "the filter below the module list takes its frame's width"},
    {"Einmask (Vierfachtaster)", "Stxt_*", Fault::Moved,
     "each push-button's picture layout puts the key text boxes beside the keys they name"},
    {"Einmask (Vierfachtaster)", "Image1", Fault::Moved, "each push-button's picture layout shows its own picture"},
    {"Einmask", "Etxt_*", Fault::Moved,
     "a row that takes the keyboard widens the description box of every sender row over its thermostat box (where "
     "the window opens with the keyboard in no row)",
     Found::Somewhere},
};

// NOT YET MENDED: faults the check finds today and that are still to be mended (the reason is the fault).
// Each entry goes once its window passes; the table must end empty. The check fails on an entry that no
// longer finds its fault, so that a mended window leaves the table at once.
const std::vector<Exception> kNotYetMended = {
};

struct Finding {
  std::string window, control;
  Fault fault;
  std::string detail;
};

// ---- Walking the controls ----

// Qt's own compound controls: what lies inside them is Qt's business, not the window's.
bool compound(const QWidget* w) {
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) ||
         qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const QMenuBar*>(w) || qobject_cast<const QStatusBar*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w);
}

bool internal(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

bool panel(const QWidget* w);

// A control of the window: shown now, or inside a panel that the window shows later (the pages of its tabs,
// the frames it shows for a choice).
struct Control {
  QWidget* w;
  bool shown;
};

// The controls of the window, parents before their children: those not hidden themselves, and the hidden
// panels with what they hold.
void collect(QWidget* parent, bool shown, std::vector<Control>& out) {
  QWidget* inner = parent;
  if (auto* area = qobject_cast<QScrollArea*>(parent)) inner = area->widget();
  if (inner == nullptr) return;
  if (inner != parent && !inner->isHidden()) out.push_back({inner, shown});
  for (QObject* o : inner->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w->isWindow() || (w->isHidden() && !panel(w))) continue;
    const bool visible = shown && !w->isHidden();
    // What is not shown yet counts where the window has placed it; a layout places it only when shown.
    if (!visible && !w->testAttribute(Qt::WA_Resized)) continue;
    out.push_back({w, visible});
    if (!compound(w)) collect(w, visible, out);
  }
}

// ---- Panels that paint their background ----

bool panel(const QWidget* w) {
  if (internal(w)) return false;
  const char* cls = w->metaObject()->className();
  const bool container = qobject_cast<const QGroupBox*>(w) || qstrcmp(cls, "QFrame") == 0 ||
                         qstrcmp(cls, "QWidget") == 0;
  if (!container) return false;
  for (QObject* o : w->children())
    if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !c->isHidden()) return true;
  return false;
}

bool paintsBackground(const QWidget* w) {
  return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent);
}

// The child of `ancestor` on the way down to `w`.
const QWidget* branchOf(const QWidget* w, const QWidget* ancestor) {
  while (w->parentWidget() != ancestor) w = w->parentWidget();
  return w;
}

// True when `top` is painted after `below`, so that it lies over it where they meet; `top` lets it show
// through unless it or a widget between it and their common parent paints its background.
bool showsThrough(const QWidget* top, const QWidget* below) {
  const QWidget* common = top->parentWidget();
  while (common != nullptr && !common->isAncestorOf(below)) common = common->parentWidget();
  if (common == nullptr) return false;
  const QWidget* a = branchOf(top, common);
  const QWidget* b = branchOf(below, common);
  const QObjectList& order = common->children();
  if (order.indexOf(const_cast<QWidget*>(a)) < order.indexOf(const_cast<QWidget*>(b))) return false;
  for (const QWidget* w = top; w != common; w = w->parentWidget())
    if (paintsBackground(w)) return false;
  return true;
}

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// ---- Enter, Esc and Tab ----

bool multiLine(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w); }

QString multiLineText(const QWidget* w) {
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
  return static_cast<const QTextEdit*>(w)->toPlainText();
}

// The text boxes: line edits, spin boxes and multi-line boxes (an editable list's box is its line edit).
bool textBox(const QWidget* w) {
  return qobject_cast<const QAbstractSpinBox*>(w) || multiLine(w) || qobject_cast<const QLineEdit*>(w);
}

// Enter and Esc in a text box do nothing there; Tab leaves a multi-line box.
void pressKeys(const std::string& window, QWidget* w, QWidget* box, WindowRun& run, StageMaster& master,
               std::vector<Finding>& out) {
  for (const auto& [key, fault] : {std::pair{Qt::Key_Return, Fault::Enter}, std::pair{Qt::Key_Escape, Fault::Esc}}) {
    if (!box->isVisible() || !box->isEnabled()) return;
    box->setFocus();
    QApplication::processEvents();
    ActionRecorder rec(w);
    const int outside = run.outsideActs();
    const std::size_t requests = master.requestCount();
    QTest::keyClick(box, key);
    QApplication::processEvents();
    std::string acts;
    for (const std::string& a : rec.acts) acts += a + "; ";
    if (run.outsideActs() != outside) acts += "asks the user; ";
    if (master.requestCount() != requests) acts += "sends to the master; ";
    if (!w->isVisible()) {
      acts += "closes the window; ";
      w->show();
      QApplication::processEvents();
    }
    if (!acts.empty()) out.push_back({window, nameOf(box), fault, acts});
  }
  // Tab leaves a multi-line box and types nothing into it.
  if (!box->isVisible() || !box->isEnabled() || !multiLine(box)) return;
  box->setFocus();
  QApplication::processEvents();
  const QString text = multiLineText(box);
  QTest::keyClick(box, Qt::Key_Tab);
  QApplication::processEvents();
  if (box->hasFocus() || multiLineText(box) != text)
    out.push_back({window, nameOf(box), Fault::Tab, box->hasFocus() ? "keeps the focus" : "types into the box"});
}

// ---- ShownPlaces ----

// Where each control the window shows lies in its parent.
struct PlaceInParent {
  const QWidget* parent;
  QRect geometry;
};
using ShownPlaces = std::map<const QWidget*, PlaceInParent>;

ShownPlaces shownPlacesOf(QWidget* w) {
  std::vector<Control> controls;
  collect(w, true, controls);
  ShownPlaces places;
  for (const auto& [c, shown] : controls)
    if (shown && !internal(c)) places[c] = {c->parentWidget(), c->geometry()};
  return places;
}

// The controls shown both as the window opened and now whose place or size in their parent changed (a control moved
// with its panel counts once, for the panel).
void findMoves(const std::string& window, const ShownPlaces& opening, const ShownPlaces& now, std::vector<Finding>& out) {
  for (const auto& [c, place] : now) {
    const auto before = opening.find(c);
    if (before == opening.end() || before->second.parent != place.parent ||
        before->second.geometry == place.geometry)
      continue;
    out.push_back({window, nameOf(c), Fault::Moved, "from " + RectText(before->second.geometry) + " to " + RectText(place.geometry)});
  }
}

std::vector<Finding> checkWindow(const std::string& name, QWidget* w, WindowRun& run, StageMaster& master) {
  std::vector<Finding> out;
  // The pages a stack does not show yet get the room it gives the page it shows.
  for (QStackedWidget* stack : w->findChildren<QStackedWidget*>())
    if (QWidget* current = stack->currentWidget())
      for (int i = 0; i < stack->count(); ++i) {
        QWidget* page = stack->widget(i);
        page->setGeometry(current->geometry());
        if (page->layout() != nullptr) page->layout()->activate();
      }
  std::vector<Control> controls;
  collect(w, true, controls);
  for (const auto& [c, shown] : controls) {
    // A control without room shows nothing (a window's hidden helper button).
    if (internal(c) || c->width() <= 0 || c->height() <= 0) continue;
    std::string detail;
    if (!TextFits(c, detail)) out.push_back({name, nameOf(c), Fault::Text, detail});
    QWidget* parent = c->parentWidget();
    // A control shown later counts where it lies in a parent of fixed size; a parent in a layout grows with
    // what it shows.
    const bool laidOut = parent->parentWidget() != nullptr && parent->parentWidget()->layout() != nullptr &&
                         parent->parentWidget()->layout()->indexOf(parent) >= 0;
    if ((shown || !laidOut) && !qobject_cast<QStackedWidget*>(parent) && !parent->rect().contains(c->geometry())) {
      detail = "at " + RectText(c->geometry()) + " in " + std::to_string(parent->width()) + "x" +
               std::to_string(parent->height());
      if (parent == w)
        out.push_back({name, nameOf(c), Fault::Outside, detail});
      else
        out.push_back({name, nameOf(c), Fault::Cut, detail + " of " + nameOf(parent)});
    }
    // A panel, shown now or later, over controls shown now; the pages of a stack show one at a time.
    if (panel(c) && !qobject_cast<QStackedWidget*>(parent)) {
      for (const auto& [below, belowShown] : controls) {
        if (!belowShown || below == c || c->isAncestorOf(below) || below->isAncestorOf(c) || internal(below)) continue;
        if (!inWindow(c).intersects(inWindow(below)) || !showsThrough(c, below)) continue;
        out.push_back({name, nameOf(c), Fault::SeeThrough, "over " + nameOf(below)});
        break;
      }
    }
  }
  for (const auto& [c, shown] : controls) {
    if (!shown) continue;
    if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->isEditable())
      pressKeys(name, w, combo->lineEdit(), run, master, out);
    else if (textBox(c))
      pressKeys(name, w, c, run, master, out);
  }
  return out;
}

}  // namespace

TEST(WindowCheck, EveryWindowShowsItsTextsWholeAndTakesEnterEscAndTabAsItsTextBoxesDid) {
  // The windows are measured in the program's font; without it every measure would be off.
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString::fromLatin1(ui::kProgramFontFamily))
      << "the program's font is not installed (scripts/deps.sh)";
  StageMaster master;
  ASSERT_TRUE(master.started());
  Excusals<Fault> excusals({&kDeliberate, &kNotYetMended});
  ShownPlaces opening;
  LookAtStagedWindows(
      master,
      [&](WindowRun& run, QWidget& w, const std::string& name, const std::string& shown) {
        std::vector<Finding> findings;
        if (shown != name) findMoves(name, opening, shownPlacesOf(&w), findings);
        for (Finding& f : checkWindow(name, &w, run, master)) findings.push_back(std::move(f));
        for (const Finding& f : findings)
          if (!excusals.excuse(name, shown, f.control, f.fault))
            ADD_FAILURE() << shown << ": " << f.control << " " << faultName(f.fault) << ": " << f.detail;
      },
      [&](QWidget& w) { opening = shownPlacesOf(&w); });
  for (const Exception* e : excusals.unused())
    ADD_FAILURE() << "exception no longer needed: " << e->window << " " << e->control << " " << faultName(e->fault);
}
