// The keyboard of the original windows, tried by the user at a real X display (see window_walk.h): after a
// command that disables its control, its frame or its window while it works (a request to the master, a modal
// window), the keyboard is on the control the user pressed, which Space or Return presses again and from which Tab
// moves on; a tree's name is typed over; Tab leaves a multi-line box; Alt and F10 select the menu bar and the arrow
// keys open its menus; Return presses the main window's buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "inputs/tree_edit.h"
#include "master/master_request.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "walk_run.h"
#include "window_walk.h"
#include "x_user.h"

using namespace zav;
using namespace zav::test;

namespace {

// How the master answers a command.
enum class MasterAnswers { Up, Down, AsksLogin };

const char* describeAnswers(MasterAnswers m) {
  switch (m) {
    case MasterAnswers::Up: return "the master up";
    case MasterAnswers::Down: return "the master down";
    case MasterAnswers::AsksLogin: return "the master asking for the login";
  }
  return "";
}

// A window on the way to a command: opened by `open` in the window before, then made ready by `prepare`.
struct Way {
  std::vector<Gesture> open;
  const char* window;
  std::vector<Gesture> prepare = {};
};

// What the control of a command does when it is pressed: it pops up its menu, opens a window (closed by its
// "Abbrechen", Command6 of the action editor) or sends to the master.
enum class Does { PopsUpItsMenu, OpensTheActionEditor, Sends };

// One command of the table: the windows the user goes through from the main window, the command's gestures (the
// last one presses the control or the item of its menu), the control the user pressed, the key that presses it
// again, what it does, and how the master answers each time.
struct KeptCommand {
  std::string name;
  std::vector<Way> way;
  std::vector<Gesture> command;
  const char* control;
  const char* key;
  Does does;
  std::vector<MasterAnswers> masters = {MasterAnswers::Up};
  // Questions on the way to the window the command opens (the beginning of their text) and the button that answers
  // each.
  std::vector<std::pair<std::string, std::string>> answers = {};
};

// Points the program at master-sim, at a port where nothing answers, or at master-sim with the login forgotten.
void SetMaster(WalkRun& run, MasterAnswers m) {
  OnGui([&] {
    MasterLink& link = run.program.ctx.masterLink;
    link.port = m == MasterAnswers::Down ? 1 : run.master.port();
    if (m == MasterAnswers::AsksLogin) ForgetMasterLogin(run.program.ctx.model().login);
  });
}

// Tells that a command's work has begun: a control of the window `window`, or the window itself, was disabled
// (every command of the table disables its control, a frame or its window while it works). Made, read and ended on
// the program's thread.
class WorkBegun : public QObject {
 public:
  explicit WorkBegun(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~WorkBegun() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::EnabledChange && w != nullptr && w->window() == window_ && !w->isEnabled()) begun = true;
    return false;
  }
  bool begun = false;

 private:
  QPointer<QWidget> window_;
};

// Makes `gestures` in the window the user is in and waits for the end of the work they begin, as the user sees it:
// a message box on the way is answered by Return, the login window by the login; then the control can be pressed
// again in the active window.
bool WorkThrough(WindowWalker& walk, const std::vector<Gesture>& gestures, const char* control) {
  const std::string window = walk.open().back();
  std::unique_ptr<WorkBegun> work;
  OnGui([&] { work = std::make_unique<WorkBegun>(ShownWindow(window)); });
  const bool made = walk.gestures(gestures);
  // The work has begun once the control or the window is disabled; before, the user's press may not have reached
  // the program yet.
  const bool begun = made && WaitFor([&] { return work->begun; });
  OnGui([&] { work.reset(); });
  if (!made) return false;
  if (!begun) {
    walk.fail(std::string("pressing ") + control + " begins no work (" + OnGui(DescribeWindows) + ")");
    return false;
  }
  for (int interludes = 0; interludes < 4; ++interludes) {
    enum { Box, Login, Ready } state = Ready;
    QPointer<QMessageBox> box;  // used on the program's thread only
    const bool seen = WaitFor([&] {
      if (ShownBox() != nullptr && QApplication::activeWindow() == ShownBox()) {
        box = ShownBox();
        state = Box;
        return true;
      }
      QWidget* login = ShownWindow("Password");
      if (login != nullptr && QApplication::activeWindow() == login) return state = Login, true;
      QWidget* w = ShownWindow(window);
      QWidget* c = w ? w->findChild<QWidget*>(QString::fromLatin1(control)) : nullptr;
      state = Ready;
      return c != nullptr && c->isEnabled() && w->isEnabled() && QApplication::activeWindow() == w &&
             QApplication::activeModalWidget() == w;
    });
    if (!seen) {
      walk.fail(std::string("the work of ") + control + " does not end (" + OnGui(DescribeWindows) + ")");
      return false;
    }
    if (state == Ready) return true;
    if (state == Login && !walk.logIn()) return false;
    if (state == Box) {  // answered, it goes (a box that follows is the next interlude)
      walk.gestures({Pressed("Return")});
      WaitFor([&] { return (!box || !box->isVisible()) && QApplication::activeWindow() != nullptr; });
    }
  }
  return true;
}

// The keyboard on `control` after `after`: Tab moves on from it to another control of its window, Shift+Tab comes
// back to it.
bool KeyboardBack(WindowWalker& walk, const char* control, const std::string& after) {
  if (!walk.keyboardOn(control, after)) return false;
  const std::string window = walk.open().back();
  walk.gestures({Pressed("Tab")});
  std::string where;
  const bool movedOn = WaitFor([&] {
    QWidget* f = QApplication::focusWidget();
    where = f ? f->objectName().toStdString() : std::string("no control");
    return f != nullptr && f->window() == ShownWindow(window) && f->objectName() != QString::fromLatin1(control);
  });
  if (!movedOn) {
    walk.fail("Tab does not move on from " + std::string(control) + " after " + after + " (on " + where + ")");
    return false;
  }
  walk.gestures({Pressed("Shift+Tab")});
  return walk.keyboardOn(control, "Tab and Shift+Tab after " + after);
}

// The control, pressed again by its key, does what it does; afterwards the keyboard is on it again.
bool PressAgain(WindowWalker& walk, const KeptCommand& c, MasterAnswers m) {
  const std::string after = std::string(c.key) + " on " + c.control + " after " + c.name + " with " + describeAnswers(m);
  switch (c.does) {
    case Does::PopsUpItsMenu:
      walk.gestures({Pressed(c.key)});
      if (!WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; })) {
        walk.fail(after + ": no menu pops up");
        return false;
      }
      walk.gestures({Pressed("Escape")});
      break;
    case Does::OpensTheActionEditor:
      if (!walk.openBy({Pressed(c.key)}, "Actmask_universal") || !walk.closeBy({ClickOn("Command6")})) return false;
      break;
    case Does::Sends:
      if (!WorkThrough(walk, {Pressed(c.key)}, c.control)) return false;
      break;
  }
  return walk.keyboardOn(c.control, after);
}

// Runs each command of `table` with each way the master answers, from the main window of a program started on
// the filled project; the windows on the way are put away after each.
void RunTable(const std::vector<KeptCommand>& table) {
  RunFromMainWindow([&](WalkRun& run) {
    WindowWalker& walk = run.walk;
    for (const KeptCommand& c : table)
      for (MasterAnswers m : c.masters) {
        SetMaster(run, MasterAnswers::Up);
        const auto backToMain = [&] {
          walk.putAway(1);
          WaitFor([] { return QApplication::activeWindow() == ShownWindow("Haupt"); });
        };
        bool reached = true;
        for (const Way& w : c.way) reached = reached && walk.openBy(w.open, w.window) && walk.gestures(w.prepare);
        if (!reached) {
          backToMain();
          continue;
        }
        const std::string after = c.name + " with " + describeAnswers(m);
        SetMaster(run, m);
        const bool done = c.does == Does::OpensTheActionEditor
                              ? walk.openBy(c.command, "Actmask_universal", c.answers) &&
                                    walk.closeBy({ClickOn("Command6")})
                              : WorkThrough(walk, c.command, c.control);
        if (done && KeyboardBack(walk, c.control, after)) PressAgain(walk, c, m);
        backToMain();
      }
  });
}

const std::vector<MasterAnswers> kEveryMaster = {MasterAnswers::Up, MasterAnswers::Down, MasterAnswers::AsksLogin};

}  // namespace

// The live sends of the actuator window and of the action editor disable the window while their request runs.
TEST(WindowWalk, KeyboardStaysOnTheButtonAfterALiveSend) {
  const auto actuators = [](std::vector<Gesture> prepare) {
    return std::vector<Way>{{{ClickOn("Command6")}, "Actmask_init", std::move(prepare)}};
  };
  const auto actionEditor = [](std::vector<Gesture> prepare) {
    prepare.insert(prepare.begin(), Unticked("Check_verkn"));
    return std::vector<Way>{{{ClickOn("Uhr_button")}, "Uhr"}, {{ClickOn("Funktion_1")}, "Actmask_universal", prepare}};
  };
  const Gesture dimmers = TabOf("TabStrip1", "Dimmaktoren REG D");
  RunTable({
      {"the dimmer's \"Schiebereglerposition senden\" in the actuator window",
       actuators({TabOf("TabStrip1", "Dimmaktoren REG"), EntryOf("ListView1", "00")}),
       {ClickOn("Command1_0"), PopupItem("mnuSendDimmer")},
       "Command1_0",
       "Space",
       Does::PopsUpItsMenu,
       kEveryMaster},
      {"the motor's \"Schiebereglerposition senden\" in the actuator window",
       actuators({EntryOf("ListView1", "06"), ClickOn("Command20_0")}),
       {ClickOn("Command17"), PopupItem("mnuSendMotor")},
       "Command17",
       "Return",
       Does::PopsUpItsMenu,
       kEveryMaster},
      {"the dimmer's \"Schiebereglerposition senden\" in the action editor, the slider at \"Keine Änderung\"",
       actionEditor({dimmers, Ticked("Check2_0")}),
       {ClickOn("Command1_0"), PopupItem("mnuSendDimmer")},
       "Command1_0",
       "Space",
       Does::PopsUpItsMenu},
      {"the dimmer's \"Schiebereglerposition senden\" in the action editor, the slider at 100 %",
       actionEditor({dimmers, Ticked("Check2_0"), ClickOn("Slider1_0"), Pressed("End")}),
       {ClickOn("Command1_0"), PopupItem("mnuSendDimmer")},
       "Command1_0",
       "Return",
       Does::PopsUpItsMenu,
       kEveryMaster},
      {"the G2 motor's \"Schiebereglerposition senden\" in the action editor",
       actionEditor({TabOf("TabStrip1", "Schaltaktoren REG O"), EntryOf("ListView1", "06"), Ticked("Check3_0"),
                     ClickOn("Combo3_0"), Typed("P"), Pressed("Return")}),  // "Position anfahren"
       {ClickOn("Command23_0"), PopupItem("mnuSendMotor")},
       "Command23_0",
       "Space",
       Does::PopsUpItsMenu,
       kEveryMaster},
  });
}

// The buttons that open the action editor are disabled while it shows (those of the logic modules and of the clocks
// get the keyboard back from their windows themselves).
TEST(WindowWalk, KeyboardStaysOnTheButtonThatOpenedTheActionEditor) {
  const Way thermostats{{BarCommand("Thermostaten")}, "Thermologik"};
  RunTable({
      {"the first function of the logic modules", {{{ClickOn("Command4")}, "Logic_Fenster"}}, {ClickOn("Command2_0")},
       "Command2_0", "Return", Does::OpensTheActionEditor},
      {"the second entry's function of the clocks", {{{ClickOn("Uhr_button")}, "Uhr"}}, {ClickOn("Funktion_1")},
       "Funktion_1", "Space", Does::OpensTheActionEditor},
      {"\"Ventil\" of the thermostat window", {thermostats}, {ClickOn("Command3")}, "Command3", "Return",
       Does::OpensTheActionEditor},
      {"\"Alarm\" of the thermostat window", {thermostats}, {ClickOn("Command4")}, "Command4", "Space",
       Does::OpensTheActionEditor},
      {"F0 of the function modules", {{{ClickOn("Command5")}, "Funktionsmodule"}}, {ClickOn("Command2_0")},
       "Command2_0", "Return", Does::OpensTheActionEditor},
      {"\"Signal 0\" of the web-app cameras",
       {{{MenuItem("IP-Kameras", "IP_WebApp_Kameras_Mnu")}, "IP_WebApp_Kameras"}}, {ClickOn("Command7_0")},
       "Command7_0", "Space", Does::OpensTheActionEditor, {MasterAnswers::Up},
       {{"Soll diese Kamera aktiviert werden?", "Ja"}}},
  });
}

// The transfer window, the master information and the radio sender disable their button while the master answers.
TEST(WindowWalk, KeyboardStaysOnTheButtonAfterARequest) {
  const Way transfer{{ClickOn("Command1")}, "Init_flash"};
  RunTable({
      {"\"Nur Zeit und Datum zum Master senden\"", {transfer}, {ClickOn("Command_uhrRichten")}, "Command_uhrRichten",
       "Return", Does::Sends, kEveryMaster},
      {"\"Version und Infos aus dem Master holen\"", {transfer, {{ClickOn("Command5")}, "Infofenster"}},
       {ClickOn("Command5")}, "Command5", "Space", Does::Sends, kEveryMaster},
      {"\"Empfang starten\" of the radio sender",
       {{{ClickOn("Eingaenge")}, "Einmask8", {EntryOf("TreeView1", "Tür zum Flur rechts"), ClickOn("Image3_1")}},
        {{ClickOn("Command20")}, "Enocean_Definition", {ClickOn("Command10"), ClickOn("Command4")}}},
       {ClickOn("Command5")},
       "Command5",
       "Return",
       Does::Sends,
       {MasterAnswers::Down}},
  });
}

namespace {

// The input editor's tree, where the editor shows (on the program's thread).
QTreeWidget* InputTree() {
  QWidget* editor = ShownWindow("Einmask8");
  return editor ? editor->findChild<QTreeWidget*>(QStringLiteral("TreeView1")) : nullptr;
}

// The names of the input editor's tree nodes (on the program's thread).
std::vector<std::string> TreeNames() {
  std::vector<std::string> names;
  QTreeWidget* tree = InputTree();
  for (QTreeWidgetItemIterator it(tree); tree != nullptr && *it; ++it) names.push_back((*it)->text(0).toStdString());
  return names;
}

}  // namespace

// A label edit of the input editor's tree begins with the whole name selected: the name the user types replaces it,
// by the tree's menu, by "Umbenennen" and for a new combination.
TEST(WindowWalk, TreeNamesAreTypedOver) {
  struct Rename {
    std::vector<Gesture> start;
    const char* typed;
  };
  const Rename renames[] = {
      {{RightClickOnEntry("TreeView1", "Bett links"), PopupItem("mnuUmbe")}, "Q"},
      {{EntryOf("TreeView1", "Bett rechts"), ClickOn("Command17")}, "R"},
      {{RightClickOnEntry("TreeView1", "Terrassentür"), PopupItem("mnuKombinationNeu")}, "Neu1"},
  };
  RunFromMainWindow([&](WalkRun& run) {
    WindowWalker& walk = run.walk;
    // The filled project uses every combination: its last one goes, so that a new one has room.
    OnGui([&] {
      Model& m = run.program.ctx.model();
      ClearCombinationSlots(m, kCombinations - 1);
      InputsData& in = m.inputs;
      in.combinationUsed[kCombinations - 1] = 0;
      for (auto* t : {&in.combinationArea, &in.combinationRoom, &in.combinationName, &in.combinationTreeKey})
        (*t)[kCombinations - 1] = "";
    });
    if (!walk.openBy({ClickOn("Eingaenge")}, "Einmask8")) return;
    for (const Rename& r : renames) {
      const std::vector<std::string> before = OnGui(TreeNames);
      if (!walk.gestures(r.start)) continue;
      // The user sees the label edit begin, the name in it selected, and types over it.
      std::string shown = "no label edit";
      const bool editing = WaitFor([&] {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QTreeWidget* tree = InputTree();
        if (box == nullptr || tree == nullptr || !tree->viewport()->isAncestorOf(box)) return false;
        shown = "\"" + box->text().toStdString() + "\", \"" + box->selectedText().toStdString() + "\" selected";
        return !box->text().isEmpty() && box->selectedText() == box->text();
      });
      if (!editing) {
        walk.fail(std::string("before typing ") + r.typed + ": " + shown);
        continue;
      }
      if (!walk.gestures({Typed(r.typed), Pressed("Return")})) continue;
      // The edited node holds the typed name, and no node a name that begins with it.
      std::vector<std::string> after;
      const bool named = WaitFor([&] {
        after = TreeNames();
        return std::count(after.begin(), after.end(), r.typed) == std::count(before.begin(), before.end(), r.typed) + 1;
      });
      for (const std::string& n : after)
        if (n != r.typed && n.rfind(r.typed, 0) == 0) walk.fail("a node is named \"" + n + "\" after typing " + r.typed);
      if (!named) walk.fail(std::string("no node is named \"") + r.typed + "\" after typing it over the name");
    }
    walk.closeBy({ClickOn("Command5")});
  });
}

// Tab leaves the main window's notes and types no tab character into the project's notes; Shift+Tab goes back.
TEST(WindowWalk, TabLeavesTheNotes) {
  RunFromMainWindow([](WalkRun& run) {
    WindowWalker& walk = run.walk;
    walk.gestures({ClickOn("Notizen"), Pressed("Ctrl+A"), Typed("Dach"), Pressed("Tab")});
    const std::string notes = OnGui([&] { return run.program.ctx.model().project.notes; });
    if (notes != "Dach") walk.fail("the notes are \"" + notes + "\" after typing \"Dach\" and Tab");
    const bool left = WaitFor([] {
      QWidget* f = QApplication::focusWidget();
      return f != nullptr && f->objectName() != QLatin1String("Notizen");
    });
    if (!left) walk.fail("Tab does not leave the notes");
    walk.gestures({Pressed("Shift+Tab")});
    walk.keyboardOn("Notizen", "Tab and Shift+Tab in the notes");
  });
}

// Alt and F10 select the main window's menu bar (and the input editor's): the arrow keys move along it and open its
// menus, Return picks a command; every menu of the bar is reached so.
TEST(WindowWalk, TheMenuBarByAltAndF10) {
  struct ByKeys {
    std::vector<Gesture> keys;
    const char* window;
  };
  const auto right = [](int n, std::vector<Gesture> keys) {
    keys.insert(keys.begin() + 1, static_cast<std::size_t>(n), Pressed("Right"));
    return keys;
  };
  const ByKeys commands[] = {
      {{Pressed("Alt"), Pressed("Down"), Pressed("Return")}, "Backref"},              // Tools > Ereignissuche
      {right(1, {Pressed("F10"), Pressed("Return")}), "Storentimer"},                  // Storenparameter
      {right(2, {Pressed("Alt"), Pressed("Down"), Pressed("Return")}), "Setup"},       // Optionen > IP-Adresse ...
      {right(6, {Pressed("F10"), Pressed("Down"), Pressed("Return")}), "IP_WebApp_Kameras"},  // IP-Kameras > Web-App ...
      {right(7, {Pressed("F10"), Pressed("Space")}), "Setup_Enocean"},                 // Air (Funk)
      {right(9, {Pressed("Alt"), Pressed("Left"), Pressed("Down"), Pressed("Return")}), "Thermologik"},  // Thermostaten
  };
  RunFromMainWindow([&](WalkRun& run) {
    WindowWalker& walk = run.walk;
    // The keyboard on a button of the main window: "Logikmodule", opened and closed.
    if (walk.openBy({ClickOn("Command4")}, "Logic_Fenster")) walk.closeBy({});
    // After each command the keyboard is back on the button.
    for (const ByKeys& c : commands)
      if (walk.openBy(c.keys, c.window) && walk.closeBy({}))
        walk.keyboardOn("Command4", std::string("closing ") + c.window + ", opened by the keyboard from the menu bar");
    // F10 again, and Esc, leave the bar: the keyboard is back where it was.
    walk.gestures({Pressed("F10"), Pressed("F10")});
    walk.keyboardOn("Command4", "F10 twice");
    walk.gestures({Pressed("Alt"), Pressed("Escape")});
    walk.keyboardOn("Command4", "Alt and Esc");
    // The input editor's menu bar.
    if (!walk.openBy({ClickOn("Eingaenge")}, "Einmask8")) return;
    // Daten > Daten zum Master senden ... (the separator passed over).
    walk.openBy({Pressed("F10"), Pressed("Down"), Pressed("Down"), Pressed("Down"), Pressed("Return")}, "Init_flash");
    walk.closeBy({});
    walk.closeBy({ClickOn("Command5")});
  });
}

// Return presses a main window's button that has the keyboard, as Space does.
TEST(WindowWalk, ReturnPressesTheMainWindowsButtons) {
  RunFromMainWindow([](WalkRun& run) {
    WindowWalker& walk = run.walk;
    if (!walk.openBy({ClickOn("Command4")}, "Logic_Fenster") || !walk.closeBy({})) return;
    walk.keyboardOn("Command4", "closing the logic modules");
    if (walk.openBy({Pressed("Return")}, "Logic_Fenster")) walk.closeBy({});
    if (walk.openBy({Pressed("Tab"), Pressed("Return")}, "Funktionsmodule")) walk.closeBy({});
  });
}

namespace {

// The text of the line box or editable list `name` of the window `window` (on the program's thread).
std::string LineText(const std::string& window, const char* name) {
  QWidget* w = ShownWindow(window);
  QWidget* c = w ? w->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
  if (auto* line = qobject_cast<QLineEdit*>(c)) return line->text().toStdString();
  if (auto* list = qobject_cast<QComboBox*>(c)) return list->currentText().toStdString();
  if (auto* box = qobject_cast<QPlainTextEdit*>(c)) return box->toPlainText().toStdString();
  return "(no " + std::string(name) + ")";
}

// The project's notes as the program keeps them (Windows-1252).
std::string Notes(WalkRun& run) {
  return OnGui([&] { return run.program.ctx.model().project.notes; });
}

// Gives the display's keyboard a layout for as long as it lives, then the layout the walks type with.
class Layout {
 public:
  Layout(XUser& x, const char* layout) : x_(x), ok_(x.useLayout(layout)) {}
  ~Layout() { x_.useLayout("us"); }
  bool ok() const { return ok_; }

 private:
  XUser& x_;
  bool ok_;
};

}  // namespace

// A letter pressed with Alt that no control and no menu of the window underlines types nothing: in a text box, a line
// box, an editable list and a message box. One that a control underlines presses it, and the characters typed with
// AltGr on a German keyboard type as usual.
TEST(WindowWalk, AnAltLetterThatNothingUnderlinesTypesNothing) {
  RunFromMainWindow([](WalkRun& run) {
    WindowWalker& walk = run.walk;
    // The notes: "Mk7", Alt+Q, Alt+X and "8" are "Mk78".
    walk.gestures({ClickOn("Notizen"), Pressed("Ctrl+A"), Typed("Mk7"), Pressed("Alt+Q"), Pressed("Alt+X"), Typed("8"),
                   Pressed("Tab")});
    if (Notes(run) != "Mk78") walk.fail("the notes are \"" + ansiToUtf8(Notes(run)) + "\" after Mk7, Alt+Q, Alt+X and 8");

    // The thermostat's name.
    if (walk.openBy({BarCommand("Thermostaten")}, "Thermologik")) {
      walk.gestures({ClickOn("Text2"), Pressed("Ctrl+A"), Typed("ab"), Pressed("Alt+Q"), Pressed("Alt+W"),
                     Pressed("Alt+X"), Pressed("Tab")});
      const std::string name = OnGui([&] { return LineText("Thermologik", "Text2"); });
      if (name != "ab") walk.fail("the thermostat's name is \"" + name + "\" after ab, Alt+Q, Alt+W and Alt+X");
      if (!walk.closeBy({})) walk.putAway(1);
    }

    // The event search's "Feinauswahl", an editable list that refuses a text of no entry when it is left: Alt+S (no
    // control of the window underlines an S) leaves its text as it was, and Tab moves on without a refusal.
    if (walk.openBy({MenuItem("Tools", "Ereignissuche")}, "Backref")) {
      walk.gestures({ClickOn("Combo1")});
      const std::string before = OnGui([&] { return LineText("Backref", "Combo1"); });
      walk.gestures({Pressed("Alt+S")});
      const std::string after = OnGui([&] { return LineText("Backref", "Combo1"); });
      if (after != before)
        walk.fail("the event search's list reads \"" + after + "\" after Alt+S, not \"" + before + "\"");
      walk.gestures({Pressed("Tab")});
      WaitFor([] {
        QWidget* f = QApplication::focusWidget();
        return ShownBox() != nullptr || (f != nullptr && f->objectName() != QLatin1String("Combo1"));
      });
      if (QMessageBox* box = OnGui(ShownBox)) {
        walk.fail("Tab after Alt+S in the event search's list shows \"" +
                  OnGui([&] { return box->text().toStdString(); }) + "\"");
        walk.gestures({Pressed("Return")});
      }
      if (!walk.closeBy({})) walk.putAway(1);
    }

    // A question with "&Ja" and "&Nein": Alt+Q answers nothing, Alt+N answers No.
    if (walk.openBy({MenuItem("IP-Kameras", "IP_WebApp_Kameras_Mnu")}, "IP_WebApp_Kameras")) {
      walk.gestures({ClickOn("Command7_0")});
      if (!WaitFor([] { return ShownBox() != nullptr && QApplication::activeWindow() == ShownBox(); })) {
        walk.fail("no question shows for the camera's signal");
      } else {
        walk.gestures({Pressed("Alt+Q")});
        if (!OnGui([] { return ShownBox() != nullptr; })) walk.fail("Alt+Q answers the camera's question");
        walk.gestures({Pressed("Alt+N")});
        const bool answered = WaitFor([] { return ShownBox() == nullptr; });
        const bool no = OnGui([] {
          QWidget* w = ShownWindow("IP_WebApp_Kameras");
          auto* shown = w ? w->findChild<QAbstractButton*>(QStringLiteral("Check1")) : nullptr;
          return ShownWindow("Actmask_universal") == nullptr && shown != nullptr && !shown->isChecked();
        });
        if (!answered || !no) walk.fail("Alt+N does not answer the camera's question with No");
      }
      if (!walk.closeBy({})) walk.putAway(1);
    }

    // "&Schliessen" of the blind parameters, pressed by Alt+S.
    if (walk.openBy({BarCommand("Storenparameter")}, "Storentimer") && !walk.closeBy({Pressed("Alt+S")}))
      walk.putAway(1);

    // AltGr on a German keyboard types its characters, into a text box and a line box.
    Layout german(run.x, "de");
    if (!german.ok()) {
      walk.fail("the display's keyboard takes no German layout");
      return;
    }
    const char* const altGr = "@€{}[]\\~|µ";
    walk.gestures({ClickOn("Notizen"), Pressed("Ctrl+A"), Typed(altGr), Pressed("Tab")});
    if (Notes(run) != ansi(altGr))
      walk.fail("the notes are \"" + ansiToUtf8(Notes(run)) + "\" after typing " + altGr + " with AltGr");
    if (walk.openBy({BarCommand("Thermostaten")}, "Thermologik")) {
      walk.gestures({ClickOn("Text2"), Pressed("Ctrl+A"), Typed("a@b€"), Pressed("Tab")});
      const std::string name = OnGui([&] { return LineText("Thermologik", "Text2"); });
      if (name != "a@b€") walk.fail("the thermostat's name is \"" + name + "\" after typing a@b€ with AltGr");
      if (!walk.closeBy({})) walk.putAway(1);
    }
  });
}

// On a German keyboard a dead key ("´", "^") puts its accent on the next letter; a letter pressed with Alt after it
// types nothing as well, and one that a control underlines presses it. In the notes: "´" then Alt+E, "^" then Alt+A
// type nothing, while "´" then E types "é" and the umlauts type. In the options window "´" then Alt+A presses
// "&Abbrechen" (which asks first, as the click into the host box counts as a change) and types nothing into the box.
// A read-only box takes no accented letter of a dead key: the main window's "Meldungen", the options' "IP-Adresse PC".
TEST(WindowWalk, AnAltLetterAfterADeadKeyTypesNothing) {
  RunFromMainWindow([](WalkRun& run) {
    WindowWalker& walk = run.walk;
    Layout german(run.x, "de");
    if (!german.ok()) {
      walk.fail("the display's keyboard takes no German layout");
      return;
    }
    walk.gestures({ClickOn("Notizen"), Pressed("Ctrl+A"), Typed("Mk"), Pressed("´"), Pressed("Alt+E"), Pressed("^"),
                   Pressed("Alt+A"), Typed("7"), Pressed("´"), Pressed("E"), Typed("äöü"), Pressed("Tab")});
    if (Notes(run) != ansi("Mk7éäöü"))
      walk.fail("the notes are \"" + ansiToUtf8(Notes(run)) + "\" after Mk, ´ Alt+E, ^ Alt+A, 7, ´ E and äöü");

    const auto composedIntoReadOnly = [&](const std::string& window, const char* box) {
      const std::string before = OnGui([&] { return LineText(window, box); });
      walk.gestures({ClickOn(box), Pressed("End"), Pressed("´"), Pressed("O"), Pressed("^"), Pressed("A")});
      const std::string after = OnGui([&] { return LineText(window, box); });
      if (after != before) walk.fail(std::string(box) + " reads \"" + after + "\" after ´ O and ^ A");
    };
    OnGui([&] { run.program.ctx.services().log.append("Meldung"); });
    composedIntoReadOnly("Haupt", "Text10");

    if (!walk.openBy({MenuItem("Optionen", "System_Optionen")}, "Setup")) return;
    composedIntoReadOnly("Setup", "Text5_0");
    walk.gestures({ClickOn("Text2"), Pressed("End")});
    const std::string host = OnGui([] { return LineText("Setup", "Text2"); });
    walk.gestures({Pressed("´"), Pressed("Alt+A")});
    WaitFor([] { return ShownBox() != nullptr; }, 2000);
    const std::string after = OnGui([] { return LineText("Setup", "Text2"); });
    if (after != host) walk.fail("the host box reads \"" + after + "\" after ´ and Alt+A, not \"" + host + "\"");
    if (!walk.closeBy({Answer("Ja")})) walk.putAway(1);  // "Wollen Sie wirklich abbrechen?"
  });
}

namespace {

// A read-only box as the user sees it: where it lies on the screen, where its caret is, the caret's place in its text
// and the text's length (on the program's thread).
struct BoxOnScreen {
  bool found = false, line = false, focused = false;
  QRect box, caret;
  int position = 0, length = 0;
};

BoxOnScreen LookAt(const std::string& window, const char* name) {
  QWidget* w = ShownWindow(window);
  QWidget* c = w ? w->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
  BoxOnScreen b;
  if (c == nullptr || !c->isVisible()) return b;
  b.found = true;
  b.focused = c->hasFocus();
  b.box = QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
  if (auto* line = qobject_cast<QLineEdit*>(c)) {
    b.line = true;
    // The box reports the place around its cursor, whose middle column is the caret's.
    const QRect r = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    b.caret = QRect(line->mapToGlobal(QPoint(r.left() + r.width() / 2, r.top())), QSize(1, r.height()));
    b.position = line->cursorPosition();
    b.length = static_cast<int>(line->text().size());
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(c)) {
    const QRect r = text->cursorRect();
    b.caret = QRect(text->viewport()->mapToGlobal(r.topLeft()), r.size());
    b.position = text->textCursor().position();
    b.length = text->document()->characterCount() - 1;
  }
  return b;
}

// True where the screen shows the caret of `b`: some point of the caret's place looks other than it did before the box
// had the keyboard (`before`, the box's picture then).
bool CaretShows(XUser& x, const BoxOnScreen& b, const QImage& before) {
  const QImage now = x.image(b.box);
  const QRect place = b.caret.translated(-b.box.topLeft()).intersected(now.rect()).intersected(before.rect());
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int px = place.left(); px <= place.right(); ++px)
      if (now.pixel(px, y) != before.pixel(px, y)) return true;
  return false;
}

// Tab reaches the read-only box `name` of the window the user is in, which then shows its caret where the keyboard
// is (a line box after End, which ends the selection that Tab makes); an arrow key moves it, and it shows at its new
// place.
void ShowsTheKeyboard(WindowWalker& walk, XUser& x, const char* name) {
  const std::string window = walk.open().back();
  BoxOnScreen unfocused = OnGui([&] { return LookAt(window, name); });
  // A box that the window gives the keyboard when it opens: Tab comes back to it.
  for (int k = 0; k < 3 && unfocused.focused; ++k) {
    walk.gestures({Pressed("Tab")});
    unfocused = OnGui([&] { return LookAt(window, name); });
  }
  if (!unfocused.found || unfocused.focused) {
    walk.fail(std::string(name) + (unfocused.found ? " keeps the keyboard" : " does not show"));
    return;
  }
  // The box as the screen shows it once the window is drawn.
  QImage before = x.image(unfocused.box);
  for (int k = 0; k < 40; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const QImage again = x.image(unfocused.box);
    if (again == before) break;
    before = again;
  }
  bool reached = false;
  for (int k = 0; k < 150 && !reached; ++k) {
    walk.gestures({Pressed("Tab")});
    reached = OnGui([&] {
      QWidget* f = QApplication::focusWidget();
      return f != nullptr && f->objectName() == QLatin1String(name) && f->window() == ShownWindow(window);
    });
  }
  if (!reached) {
    walk.fail(std::string("Tab does not reach ") + name);
    return;
  }
  if (unfocused.line) walk.gestures({Pressed("End")});
  // The user looks for the caret a moment, while the box is drawn anew.
  const auto sees = [&](BoxOnScreen& now) {
    for (int k = 0; k < 60; ++k) {
      now = OnGui([&] { return LookAt(window, name); });
      if (CaretShows(x, now, before)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  };
  BoxOnScreen at;
  if (!sees(at)) {
    walk.fail(std::string(name) + " has the keyboard and shows no caret");
    return;
  }
  if (at.length < 2) return;
  walk.gestures({Pressed(at.position > 0 ? "Left" : "Right")});
  BoxOnScreen moved;
  if (!sees(moved) || moved.caret == at.caret) walk.fail(std::string("the arrow keys do not move the caret of ") + name);
}

}  // namespace

// A read-only box that Tab reaches shows the keyboard: its caret shows, and the arrow keys move it. The main window's
// message log and its two info texts, the thermostat's sensor, the action editor's lock summary and marker of a G2
// motor, the actuator window's motor position display and the transfer window's trace.
TEST(WindowWalk, AReadOnlyBoxShowsTheKeyboard) {
  struct Boxes {
    std::vector<Way> way;
    std::vector<const char*> boxes;
  };
  const Way g2Motors{{ClickOn("Funktion_1")},
                     "Actmask_universal",
                     {Unticked("Check_verkn"), TabOf("TabStrip1", "Schaltaktoren REG O"), EntryOf("ListView1", "06")}};
  const Boxes table[] = {
      {{}, {"Text10", "Text9", "Text8"}},
      {{{{BarCommand("Thermostaten")}, "Thermologik"}}, {"Text1"}},
      {{{{ClickOn("Uhr_button")}, "Uhr"}, g2Motors}, {"Text42_0", "Text17_0"}},
      {{{{ClickOn("Command6")}, "Actmask_init", {EntryOf("ListView1", "06"), ClickOn("Command20_0")}}}, {"Text49_1"}},
      {{{{ClickOn("Command1")}, "Init_flash"}}, {"Text1"}},
  };
  RunFromMainWindow([&](WalkRun& run) {
    WindowWalker& walk = run.walk;
    OnGui([&] { run.program.ctx.services().log.append("Meldung am Anfang"); });
    for (const Boxes& b : table) {
      bool reached = true;
      for (const Way& w : b.way) reached = reached && walk.openBy(w.open, w.window) && walk.gestures(w.prepare);
      if (reached)
        for (const char* box : b.boxes) ShowsTheKeyboard(walk, run.x, box);
      walk.putAway(1);
      WaitFor([] { return QApplication::activeWindow() == ShownWindow("Haupt"); });
    }
  });
}

// The direction hint that shows above a position slider of the action editor while the pointer is over it leaves
// every point of the slider to the mouse: a click in the middle of its handle row, with the hint shown, moves it, for
// a G2 motor and for a decentral output.
TEST(WindowWalk, ThePositionSliderTakesTheClickUnderItsHint) {
  struct Row {
    std::vector<Gesture> choose;  // the module, and "Position anfahren" for its first motor
    const char* slider;
  };
  const Row rows[] = {
      {{TabOf("TabStrip1", "Schaltaktoren REG O"), EntryOf("ListView1", "06"), Ticked("Check3_0"), ClickOn("Combo3_0"),
        Typed("P"), Pressed("Return")},
       "Slider3_0"},
      {{TabOf("TabStrip1", "Schaltaktoren DEZ O"), EntryOf("ListView1", "000"), Ticked("Check4_0"), ClickOn("Combo4_0"),
        Typed("P"), Pressed("Return")},
       "Slider5_0"}};
  RunFromMainWindow([&](WalkRun& run) {
    WindowWalker& walk = run.walk;
    if (!walk.openBy({ClickOn("Uhr_button")}, "Uhr") || !walk.openBy({ClickOn("Funktion_1")}, "Actmask_universal"))
      return;
    walk.gestures({Unticked("Check_verkn")});
    for (const Row& r : rows) {
      if (!walk.gestures(r.choose)) continue;
      const auto value = [&] {  // on the program's thread
        QWidget* w = ShownWindow("Actmask_universal");
        auto* s = w ? w->findChild<QSlider*>(QString::fromLatin1(r.slider)) : nullptr;
        return s ? s->value() : -1;
      };
      const int before = OnGui(value);
      walk.gestures({ClickAtPlace(r.slider, "0.7,0.5")});
      const bool hint = OnGui([] {
        QWidget* w = ShownWindow("Actmask_universal");
        QWidget* t = w ? w->findChild<QWidget*>(QStringLiteral("Text57")) : nullptr;
        return t != nullptr && t->isVisible();
      });
      if (!hint) walk.fail(std::string("no direction hint shows over ") + r.slider);
      if (!WaitFor([&] { return value() != before; }, 2000))
        walk.fail(std::string("a click in the middle of ") + r.slider + " under its hint leaves it at " +
                  std::to_string(before));
    }
    walk.closeBy({ClickOn("Command6"), Answer("Ja")});  // "Alle Änderungen gehen verloren - ..."
  });
}
