// The user's walk through the windows on a real X display (see window_walk.h): every window opened from its
// parent by a click on the parent's button or menu item, closed by each of its closing buttons and by a close
// request of its frame; after each close the program lives on and the parent takes the keyboard and the mouse.
// The walks are split by the main window's parts, so that they run side by side.
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "master/init_flash.h"
#include "model/model.h"
#include "shell/haupt.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "support/window_stage.h"
#include "walk_run.h"
#include "window_walk.h"
#include "x_user.h"

using namespace zav;
using namespace zav::test;

namespace {

// The buttons that close each window (the close request of the frame is tried for every window besides).
const std::map<std::string, std::vector<std::vector<Gesture>>>& WalkClosings() {
  static const std::map<std::string, std::vector<std::vector<Gesture>>> closings = {
      {"Actmask_init", {{ClickOn("Command5")}}},
      {"Actmask_universal", {{ClickOn("Command5")}, {ClickOn("Command6")}}},
      {"Ausgangssimulation_Switch", {{ClickOn("Command7")}, {ClickOn("Command5")}}},
      {"Ausgangssimulation_Dim", {{ClickOn("Command7")}, {ClickOn("Command5")}}},
      {"Ausgangssimu_Single_Switch", {{ClickOn("Command7")}, {ClickOn("Command5")}}},
      {"Ausgangssimulation_Motor", {{ClickOn("Command7")}}},
      {"Ausgangssimu_Single_Motor", {{ClickOn("Command7")}}},
      {"Auswahl_Taster", {{ClickOn("Exit")}}},
      {"Auswahl_Taster_2", {{ClickOn("Exit")}}},
      {"Backref", {{ClickOn("Command2")}}},
      {"Datei", {{ClickOn("Cancel")}}},
      {"Dialog_Kombination", {{ClickOn("Command1")}}},
      {"Eingabehilfe", {{ClickOn("Command5")}}},
      {"Einmask", {{ClickOn("close")}}},
      {"Einmask8", {{ClickOn("Command5")}}},
      {"Enocean_Definition", {{ClickOn("Command2")}}},
      {"Fotos", {{ClickOn("Command1")}}},
      {"Funktionsmodule", {{ClickOn("Command1")}}},
      {"Hilfefenster", {{ClickOn("Command1")}}},
      {"IP_Kameras", {{ClickOn("Command1")}, {ClickOn("Command6")}}},
      {"IP_WebApp_Kameras", {{ClickOn("Command1")}}},
      {"Infofenster", {{ClickOn("Command2")}}},
      {"Init_flash", {{ClickOn("Command2")}}},
      {"Logic_Fenster", {{ClickOn("Command1")}}},
      {"Markierung", {{ClickOn("Command6")}}},
      {"Password", {{ClickOn("Command4")}}},
      {"Progress_Form", {{ClickOn("Command2")}}},
      {"Setup", {{ClickOn("OK")}, {ClickOn("Command4")}}},
      {"Setup_Enocean", {{ClickOn("Schliessen")}, {ClickOn("Command1")}}},
      {"Setup_RGB", {{ClickOn("Schliessen")}}},
      {"Setup_Uhr_2", {{ClickOn("ok_button")}, {ClickOn("abbrechen_button")}}},
      {"Storentimer", {{ClickOn("Command1")}}},
      {"Thermologik", {{ClickOn("Command1")}}},
      {"Timer_trepp", {{ClickOn("OK")}}},
      {"Touchpanel_Referenz", {{ClickOn("Command2")}}},
      {"UPnP_Fenster", {{ClickOn("Command2")}}},
      {"Uhr", {{ClickOn("OK")}}},
      {"Uhr_Astro", {{ClickOn("Command1")}, {ClickOn("Command4")}}},
      {"Uhr_Astro_Rechner", {{ClickOn("Command1")}}},
      {"Wetterdisplay", {{ClickOn("Command3")}}},
      {"Wetterlogik", {{ClickOn("Command1")}}},
      {"ZAVapp_Form", {{ClickOn("Command2")}}},
  };
  return closings;
}

// The window `window`, opened by `open` in its parent, with the windows reached from it.
Visit Reach(const char* window, std::vector<Gesture> open, std::vector<Visit> inside = {},
         std::vector<Gesture> prepare = {}) {
  const auto& closings = WalkClosings();
  const auto it = closings.find(window);
  return Visit{std::move(open), window, it == closings.end() ? std::vector<std::vector<Gesture>>{} : it->second,
               std::move(inside), std::move(prepare)};
}

// `v` with a question that may come on the way there, answered by `button`.
Visit Asking(Visit v, const char* question, const char* button) {
  v.answers.emplace_back(question, button);
  return v;
}

// The event search, from the popup menu of a "..." button.
Visit ReachEventSearch(const char* dots, const char* item, std::vector<Gesture> before = {}) {
  before.push_back(ClickOn(dots));
  before.push_back(PopupItem(item));
  return Reach("Backref", before, {Reach("Hilfefenster", {ClickOn("Command20")})});
}

// An output test, from the popup menu of a "..." button.
Visit ReachOutputTest(const char* window, const char* dots, const char* item, std::vector<Gesture> before = {}) {
  before.push_back(ClickOn(dots));
  before.push_back(PopupItem(item));
  return Reach(window, before);
}

// What the user reaches from the action editor: the marker picker, the pictures, and from the "..." buttons of
// its views the output tests and the event search.
std::vector<Visit> ReachFromActionEditor() {
  const Gesture switches = TabOf("TabStrip1", "Schaltaktoren REG O");
  const Gesture dimmers = TabOf("TabStrip1", "Dimmaktoren REG D");
  const Gesture dez = TabOf("TabStrip1", "Schaltaktoren DEZ O");
  // A G2 motor module and a decentral actuator with two motors, their first motor given an action.
  const std::vector<Gesture> g2Motor = {switches, EntryOf("ListView1", "06"), Ticked("Check3_0")};
  const std::vector<Gesture> dezMotor = {dez, EntryOf("ListView1", "000"), Ticked("Check4_0")};
  return {
      Reach("Markierung", {ClickOn("Command30")}),
      Reach("Fotos", {ClickOn("Command14")}),
      ReachOutputTest("Ausgangssimulation_Switch", "Command40_0", "mnuTestSwitch", {switches}),
      ReachEventSearch("Command40_0", "mnuBackrefSwitch", {switches}),
      ReachOutputTest("Ausgangssimulation_Dim", "Command1_0", "mnuTestDimmer", {dimmers}),
      ReachEventSearch("Command1_0", "mnuBackrefDimmer", {dimmers}),
      ReachOutputTest("Ausgangssimulation_Motor", "Command23_0", "mnuTestMotor", g2Motor),
      ReachEventSearch("Command23_0", "mnuBackrefMotor", g2Motor),
      ReachOutputTest("Ausgangssimu_Single_Motor", "Command24_0", "mnuTestTA", dezMotor),
      ReachEventSearch("Command24_0", "mnuBackrefTA", dezMotor),
  };
}

// The options with the weather station at the master, chosen as the user does before the weather windows open.
Visit WeatherStationChosen() {
  return Visit{{MenuItem("Optionen", "System_Optionen")}, "Setup", {{ClickOn("OK")}}, {}, {ClickOn("Option1_0")}};
}

// The action editor, opened by `open`, with the windows reached from it: every module in its lists (not only
// those the event drives).
Visit ReachActionEditor(std::vector<Gesture> open) {
  return Reach("Actmask_universal", std::move(open), ReachFromActionEditor(), {Unticked("Check_verkn")});
}

// Runs the walk of `visits` from the main window of a program started on the filled project.
void WalkFromMainWindow(const std::vector<Visit>& visits) {
  RunFromMainWindow([&](WalkRun& run) {
    for (const Visit& v : visits) run.walk.walk(v);
  });
}

}  // namespace

TEST(WindowWalk, Actuators) {
  const Gesture dimmers = TabOf("TabStrip1", "Dimmaktoren REG");
  const Gesture dez = TabOf("TabStrip1", "Schaltaktoren DEZ");
  const Gesture g2 = EntryOf("ListView1", "06");
  WalkFromMainWindow({
      Reach("Actmask_init", {ClickOn("Command6")},
         {
             Reach("Markierung", {ClickOn("Command30")}),
             Reach("Fotos", {ClickOn("Command14")}),
             ReachOutputTest("Ausgangssimulation_Switch", "Command40_0", "mnuTestSwitch"),
             ReachOutputTest("Ausgangssimulation_Switch", "Command40_7", "mnuTestSwitch"),
             ReachEventSearch("Command40_0", "mnuBackrefSwitch"),
             ReachOutputTest("Ausgangssimulation_Motor", "Command25_0", "mnuTestMotorG2", {g2}),
             ReachEventSearch("Command25_2", "mnuBackrefMotorG2", {g2}),
             ReachOutputTest("Ausgangssimulation_Dim", "Command1_0", "mnuTestDimmer", {dimmers, EntryOf("ListView1", "00")}),
             ReachEventSearch("Command1_3", "mnuBackrefDimmer", {dimmers, EntryOf("ListView1", "00")}),
             ReachOutputTest("Ausgangssimu_Single_Motor", "Command26_0", "mnuTestTA", {dez, EntryOf("ListView1", "000")}),
             ReachOutputTest("Ausgangssimu_Single_Switch", "Command26_1", "mnuTestTA", {dez, EntryOf("ListView1", "006")}),
             ReachOutputTest("Ausgangssimu_Single_Switch", "Command26_0", "mnuTestTA", {dez, EntryOf("ListView1", "014")}),
             ReachOutputTest("Ausgangssimu_Single_Motor", "Command26_1", "mnuTestTA", {dez, EntryOf("ListView1", "014")}),
             ReachEventSearch("Command26_1", "mnuBackrefTA", {dez, EntryOf("ListView1", "006")}),
         }),
  });
}

TEST(WindowWalk, MainWindowCommands) {
  std::vector<Visit> visits = {
      Reach("Datei", {ClickOn("Dateien")}),
      Reach("Init_flash", {ClickOn("Command1")},
         {Reach("ZAVapp_Form", {ClickOn("Command23")}), Reach("Infofenster", {ClickOn("Command5")})}),
      Reach("UPnP_Fenster", {ClickOn("Command3")}, {Reach("Hilfefenster", {ClickOn("Command20")})}),
      Reach("Backref", {MenuItem("Tools", "backref_command")}, {Reach("Hilfefenster", {ClickOn("Command20")})}),
      Reach("Eingabehilfe", {MenuItem("Tools", "Sonderfunktionen")}),
      Reach("Storentimer", {BarCommand("Storenparameter")}),
      Reach("Setup", {MenuItem("Optionen", "System_Optionen")}, {Reach("Infofenster", {ClickOn("Command1")})}),
      Reach("Setup", {ClickOn("Panel1")}),
      Reach("Setup_RGB", {MenuItem("Optionen", "mnu_rgbWerte")}, {Reach("Hilfefenster", {ClickOn("Command20")})}),
      Reach("Fotos", {BarCommand("Schemas")}),
      Reach("Uhr_Astro_Rechner", {BarCommand("Sonnen-Info")}),
      Reach("Touchpanel_Referenz", {BarCommand("Touchpanel")}),
      Reach("Touchpanel_Referenz", {ClickOn("Label4")}),
      Reach("IP_WebApp_Kameras", {MenuItem("IP-Kameras", "IP_WebApp_Kameras_Mnu")}),
      Reach("IP_Kameras", {MenuItem("IP-Kameras", "IP_Kameras_Mnu")}),
      Reach("Setup_Enocean", {BarCommand("Air (Funk)")}, {Reach("Hilfefenster", {ClickOn("Command20")})}),
      Reach("Thermologik", {BarCommand("Thermostaten")}),
      Reach("Infofenster", {MenuItem("Info", "InfoZAVlink")}),
  };
  // Each item of the help menu opens the help window on its topic.
  for (const char* item : {"mnu_Help_1", "mnu_Help_2", "mnu_Help_3", "mnu_Help_4", "mnu_Help_5", "mnu_Help_6",
                           "mnu_Help_7", "mnu_Help_8", "mnu_Help_9", "mnu_Help_10"})
    visits.push_back(Reach("Hilfefenster", {MenuItem("Hilfe", item)}));
  WalkFromMainWindow(visits);
}

// A refused typed entry stays pending across the input editor's menu commands and the windows and dialogs they
// open (a menu command is no leave of the list): after each, "Schliessen" and a close request are refused until
// the text is corrected, then the window closes. (While the app properties show, the menu's commands are locked.)
TEST(WindowWalk, TypedRefusalStaysPendingAcrossTheMenuCommands) {
  if (!OnXDisplay()) GTEST_SKIP() << "the walk needs an X display";
  WalkRun run;
  ASSERT_TRUE(run.ready());
  WindowWalker& walk = run.walk;
  TempDir dir;
  const Gesture combination = EntryOf("TreeView1", "Tür zum Flur rechts");
  struct TypedList {
    const char* list;
    std::vector<Gesture> reach;
  };
  const TypedList lists[] = {
      {"Combo_LED_0", {combination, ClickOn("Image3_0")}},
      {"Combo_LED_3", {EntryOf("TreeView1", "Bett links"), ClickOn("Image3_0")}},
  };
  std::vector<std::string> files;
  for (const char* name : {"a.zavnet", "b.zavnet"}) files.push_back(dir.file(name));
  RunUser([&] {
    if (!walk.start("Haupt")) return;
    for (std::size_t n = 0; n < std::size(lists); ++n) {
      const TypedList& l = lists[n];
      // Each command, and the window it opens with the button that closes it.
      struct Command {
        std::string name;
        std::vector<Gesture> gestures;
        const char* window = nullptr;
        const char* closing = nullptr;
      };
      const Command commands[] = {
          {"Projekt speichern unter ...",
           {MenuItem("Daten", "mnuSpeichernUnter"), Awaited("QFileDialog"), Typed(files[n].c_str()), Pressed("Return")}},
          {"Projekt speichern", {MenuItem("Daten", "mnuSpeichern")}},
          {"Daten zum Master senden ...", {MenuItem("Daten", "mnuSend1")}, "Init_flash", "Command2"},
      };
      for (const Command& c : commands) {
        if (!walk.openBy({ClickOn("Eingaenge")}, "Einmask8")) return;
        if (!walk.gestures(l.reach)) return;
        const std::string entry = OnGui([&] {
          QWidget* editor = ShownWindow("Einmask8");
          auto* list = editor ? editor->findChild<QComboBox*>(QString::fromLatin1(l.list)) : nullptr;
          return list != nullptr && list->count() > 1 ? list->itemText(1).toStdString() : std::string();
        });
        if (!walk.gestures({ClickOn(l.list), Pressed("Ctrl+A"), Typed("led dauernd ein"), Pressed("Tab")}) ||
            !walk.expectBox("Bitte Eingabe korrigieren.", "OK", std::string(l.list) + " left by Tab"))
          return;
        if (c.window ? !walk.openBy(c.gestures, c.window) || !walk.closeBy({ClickOn(c.closing)}) : !walk.gestures(c.gestures))
          return;
        // Each way of closing the window is refused while the text stands.
        walk.gestures({ClickOn("Command5")});
        walk.expectBox("Bitte Eingabe korrigieren.", "OK", "\"Schliessen\" after " + c.name);
        const unsigned long id = OnGui([] {
          QWidget* editor = ShownWindow("Einmask8");
          return editor ? static_cast<unsigned long>(editor->winId()) : 0UL;
        });
        if (id == 0) {
          walk.fail("closed by \"Schliessen\" after " + c.name);
          return;
        }
        run.x.closeRequest(id);
        walk.expectBox("Bitte Eingabe korrigieren.", "OK", "a close request after " + c.name);
        // The corrected text passes, and the window closes.
        if (!walk.gestures({Pressed("Ctrl+A"), Typed(entry.c_str()), Pressed("Tab")}) ||
            !walk.closeBy({ClickOn("Command5")}))
          return;
      }
    }
  });
  for (const std::string& f : walk.findings) ADD_FAILURE() << f;
}

TEST(WindowWalk, InputEditor) {
  const Gesture combination = EntryOf("TreeView1", "Tür zum Flur rechts");
  const Gesture pushButton = ClickOn("Image3_0");
  const Gesture radio = ClickOn("Image3_1");
  WalkFromMainWindow({
      Reach("Einmask8", {ClickOn("Eingaenge")},
            {
                Reach("Hilfefenster", {ClickOn("Command7")}),
                Reach("Fotos", {combination, pushButton, ClickOn("Command28_1")}),
                Reach("Dialog_Kombination", {combination, pushButton, ClickOn("Command2")}),
                ReachActionEditor({combination, pushButton, ClickAtPlace("Image2", "0.5,0.2")}),
                Reach("Actmask_init", {combination, pushButton, ClickOn("Command27")},
                      {
                          ReachOutputTest("Ausgangssimu_Single_Motor", "Command26_0", "mnuTestTA"),
                          ReachEventSearch("Command26_1", "mnuBackrefTA"),
                      }),
                Asking(Reach("Thermologik", {combination, pushButton, ClickOn("buttonTempsensor")}),
                       "Beim ersten Verwenden", "OK"),
                Reach("Enocean_Definition", {combination, radio, ClickOn("Command20")}),
                Reach("Init_flash", {MenuItem("Daten", "mnuSend1")}),
                Reach("Init_flash", {combination, pushButton, RightClickOn("Image2"), PopupItem("mnuSend2")}),
            }),
      Reach("Einmask", {ClickWithControlAlt("Eingaenge")},
            {
                Reach("Actmask_universal", {ClickOn("Etxt_6"), ClickAtPlace("Image1", "0.3,0.3")}),
                Reach("Auswahl_Taster", {ClickOn("Etxt_6"), ClickOn("Auswahl_10")}),
                Reach("Auswahl_Taster_2", {ClickOn("Etxt_6"), ClickOn("Auswahl_11")}),
            }),
  });
}

TEST(WindowWalk, TimeFunctions) {
  WalkFromMainWindow({
      Reach("Uhr", {ClickOn("Uhr_button")},
            {
                ReachActionEditor({ClickOn("Funktion_1")}),
                Reach("Uhr_Astro", {ClickOn("Zeitsetz_1")}, {Reach("Uhr_Astro_Rechner", {ClickOn("Command5")})}),
                Reach("Setup_Uhr_2", {ClickOn("Command2")}, {Reach("Fotos", {ClickOn("Command20")})}),
                Reach("Fotos", {ClickOn("Command20")}),
            }),
      Reach("Timer_trepp", {ClickOn("Timer_button")},
            {
                Reach("Actmask_universal", {ClickOn("Tevent_0")}),
                ReachEventSearch("Command5_0", "mnuEreignissuche"),
            }),
  });
}

TEST(WindowWalk, LogicWeatherAndCameras) {
  WalkFromMainWindow({
      WeatherStationChosen(),
      Reach("Wetterlogik", {ClickOn("Command2")}),
      Reach("Wetterdisplay", {ClickOn("Label3")}),
      Reach("Logic_Fenster", {ClickOn("Command4")},
            {Reach("Actmask_universal", {ClickOn("Command2_0")}), Reach("Hilfefenster", {ClickOn("Command20")})}),
      Reach("Funktionsmodule", {ClickOn("Command5")},
            {Reach("Actmask_universal", {ClickOn("Command2_0")}), Reach("Hilfefenster", {ClickOn("Command20")})}),
      Reach("Thermologik", {BarCommand("Thermostaten")},
            {Reach("Actmask_universal", {ClickOn("Command3")}), Reach("Actmask_universal", {ClickOn("Command4")})}),
      Reach("IP_WebApp_Kameras", {MenuItem("IP-Kameras", "IP_WebApp_Kameras_Mnu")}),
  });
}

// The program's start: the greeting window closed by each of its closing buttons and by a close request ("Beenden"
// ends the program, the others lead to the main window); then, on the new project, the login window at the first
// request after "Abmelden", and the restart countdown after a transfer of the project saved as a user saves it.
TEST(WindowWalk, StartLoginAndRestart) {
  if (!OnXDisplay()) GTEST_SKIP() << "the walk needs an X display";
  WalkRun run;
  ASSERT_TRUE(run.ready());
  WalkProgram& program = run.program;
  WindowWalker& walk = run.walk;
  program.haupt->hide();
  // The start reads the master's address from the settings, where the user's options left it.
  SettingsStore& settings = program.ctx.services().settings;
  for (const char* key : {"HostName", "HostNameIP"}) settings.write("ZAVlink", "Startup", key, "127.0.0.1");
  settings.write("ZAVlink", "Startup", "HostPort", std::to_string(run.master.port()));
  TempDir dir;
  const std::string saved = dir.file("Neubau.zavnet");
  RunUser([&] {
    for (const std::vector<Gesture>& way :
         {std::vector<Gesture>{ClickOn("Command5")}, std::vector<Gesture>{}, std::vector<Gesture>{ClickOn("OK")}}) {
      auto started = std::make_shared<std::optional<bool>>();
      OnGui([&] {
        QMetaObject::invokeMethod(
            qApp, [&program, started] { *started = program.haupt->startUp(); }, Qt::QueuedConnection);
      });
      if (!walk.start("Gruss") || !walk.closeBy(way)) return;
      const bool ended = !way.empty() && std::string(way.front().target) == "Command5";
      if (!WaitFor([&] { return started->has_value(); })) {
        walk.fail("the start does not go on after the greeting window");
        return;
      }
      if (**started == ended) walk.fail(ended ? "\"Beenden\" does not end the program" : "the program ends");
    }
    OnGui([&] {
      program.haupt->show();
      program.haupt->activateWindow();
    });
    if (!walk.start("Haupt") || !walk.takesInput("Haupt")) return;
    // "Abmelden", then a request: the login window.
    if (!walk.gestures({MenuItem("Tools", "mnu_AbmeldenPasswort")}) || !walk.expectBox("Sie werden", "Ja", "Abmelden"))
      return;
    walk.walk(Reach("Init_flash", {ClickOn("Command1")},
                    {Asking(Reach("Password", {ClickOn("Command1")}), "Benutzername oder Passwort ist falsch", "OK")}));
    // The restart countdown after the transfer of the saved project.
    Visit countdown = Reach("Progress_Form", {ClickOn("Command14")});
    countdown.beforeClosing = {AwaitedEnabled("Command2")};  // the master restarts until the countdown ends
    Visit transfer = Reach("Init_flash", {ClickOn("Command1")}, {countdown},
                           {ClickOn("Command16"), Awaited("QFileDialog"), Typed(saved.c_str()), Pressed("Return")});
    transfer.setUp = [](QWidget& w) { dynamic_cast<ui::Init_flash&>(w).countdownTickMs = 5; };
    walk.walk(transfer);
  });
  for (const std::string& f : walk.findings) ADD_FAILURE() << f;
}
