#include "support/window_stage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabBar>

#include "actions/actmask_universal.h"
#include "actuators/actmask_init.h"
#include "climate/up_down.h"
#include "inputs/einmask8.h"
#include "legacy/einmask.h"
#include "platform/settings_store.h"
#include "shell/haupt.h"
#include "shell/service_functions.h"
#include "support/window_model.h"
#include "text.h"

namespace zav::test {

namespace {
mastersim::Options stageOptions() {
  mastersim::Options o;
  o.port = 0;
  o.quiet = true;
  return o;
}

// The gestures of the later states. Each returns false when the window lacks the control it works on.
bool click(QWidget& w, const char* button) {
  auto* b = w.findChild<QAbstractButton*>(QLatin1String(button));
  if (b == nullptr) return false;
  b->click();
  QApplication::processEvents();
  return true;
}

// A press and release of the left mouse button in the middle of a control that is no button (a picture).
bool clickPicture(QWidget& w, const char* picture) {
  auto* p = w.findChild<QWidget*>(QLatin1String(picture));
  if (p == nullptr) return false;
  const QPointF at(p->width() / 2.0, p->height() / 2.0);
  const QPointF global = p->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, global, Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p, &e);
  }
  QApplication::processEvents();
  return true;
}

// The entry `index` of a closed list picked, as the user picks it.
bool pick(QWidget& w, const char* list, int index) {
  auto* c = w.findChild<QComboBox*>(QLatin1String(list));
  if (c == nullptr || index >= c->count()) return false;
  c->setCurrentIndex(index);
  emit c->activated(index);
  QApplication::processEvents();
  return true;
}

// The service code typed and taken: the special functions show their pages.
bool serviceCode(QWidget& w) {
  auto* code = w.findChild<QPlainTextEdit*>(QStringLiteral("Text5"));
  if (code == nullptr) return false;
  MemorySettingsStore defaults;
  code->setPlainText(ui::qs(ServiceCode(defaults)));
  return click(w, "Command4");
}

// The tab `index` of a tab strip clicked.
bool clickTab(QWidget& w, const char* strip, int index) {
  auto* tabs = w.findChild<QTabBar*>(QLatin1String(strip));
  if (tabs == nullptr || index >= tabs->count()) return false;
  tabs->setCurrentIndex(index);
  emit tabs->tabBarClicked(index);
  QApplication::processEvents();
  return true;
}

// The input editor with the first combination chosen and the push-button at its first position shown.
ui::Einmask8* inputEditor(QWidget& w, int position = 0) {
  auto* editor = dynamic_cast<ui::Einmask8*>(&w);
  if (editor == nullptr || !editor->treeHasNode(QStringLiteral("a1b1c1"))) return nullptr;
  editor->clickTreeNode(QStringLiteral("a1b1c1"));
  editor->clickSlot(position);
  QApplication::processEvents();
  return editor;
}

// The legacy mask with the focus in the description box of `row`.
bool focusLegacyRow(QWidget& w, int row) {
  auto* mask = dynamic_cast<ui::Einmask*>(&w);
  if (mask == nullptr) return false;
  mask->focusRow(row);
  return true;
}

// The app properties of the first key, chosen from the key's menu.
bool appProperties(QWidget& w) {
  ui::Einmask8* e = inputEditor(w);
  if (e == nullptr) return false;
  // The key's menu, opened by the right click, closes as its entry "Eigenschaften" is chosen.
  e->releaseKeyButton(0, Qt::RightButton);
  e->deviceView().mnuEigenschaften->trigger();
  e->deviceView().mnuCommand7->hide();
  QApplication::processEvents();
  return true;
}

// The input editor's device catalogue as "Apparat auswählen" opens it, at `page` as the page's tab shows it.
bool catalogue(QWidget& w, int page) {
  if (inputEditor(w) == nullptr || !click(w, "Command18")) return false;  // "Apparat auswählen"
  auto* tabs = w.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  if (tabs == nullptr || page >= tabs->count()) return false;
  tabs->setCurrentIndex(page);
  return true;
}

std::vector<StagedState> inputEditorStates() {
  return {
      {"Kombination", [](QWidget& w) { return inputEditor(w) != nullptr; }},
      {"Funk", [](QWidget& w) { return inputEditor(w, 1) != nullptr; }},
      {"Bewegungsmelder", [](QWidget& w) { return inputEditor(w, 2) != nullptr; }},
      {"Tasten-LED",
       [](QWidget& w) {
         ui::Einmask8* e = inputEditor(w);
         if (e == nullptr) return false;
         e->releaseLedButton(0, Qt::RightButton);
         return true;
       }},
      {"Farben",
       [](QWidget& w) {
         ui::Einmask8* e = inputEditor(w);
         if (e == nullptr) return false;
         e->releaseLedButton(0, Qt::RightButton);
         return click(w, "Button_on");
       }},
      {"App-Eigenschaften", [](QWidget& w) { return appProperties(w); }},
      {"App-Warnung", [](QWidget& w) { return appProperties(w) && click(w, "Command25"); }},
      {"Details",
       [](QWidget& w) {
         ui::Einmask8* e = inputEditor(w);
         if (e == nullptr) return false;
         e->showDetailsByModifiers(Qt::ControlModifier | Qt::AltModifier);
         return true;
       }},
      {"Katalog", [](QWidget& w) { return catalogue(w, 0); }},
      {"Katalog-Air", [](QWidget& w) { return catalogue(w, 1); }},
      {"Katalog-Diverses", [](QWidget& w) { return catalogue(w, 2); }},
      {"Katalog-frueher", [](QWidget& w) { return catalogue(w, 3); }},
      {"Kombination-aendern", [](QWidget& w) { return inputEditor(w) != nullptr && click(w, "Command6"); }},
  };
}

// The action editor on the tab of `tag`, as a click on the tab shows it.
ui::Actmask_universal* actionEditor(QWidget& w, int tag) {
  auto* editor = dynamic_cast<ui::Actmask_universal*>(&w);
  if (editor == nullptr) return nullptr;
  editor->clickTab(tag);
  QApplication::processEvents();
  return editor;
}

// The first `rows` rows of an action editor's view each enabled by a click on their box `enable` (where it is
// not ticked yet) and given the last entry of their function list `function`, as the user picks it.
bool pickLastFunctions(QWidget& w, const char* enable, const char* function, int rows) {
  for (int k = 0; k < rows; ++k) {
    auto* box = w.findChild<QCheckBox*>(QStringLiteral("%1_%2").arg(QLatin1String(enable)).arg(k));
    auto* list = w.findChild<QComboBox*>(QStringLiteral("%1_%2").arg(QLatin1String(function)).arg(k));
    if (box == nullptr || list == nullptr) return false;
    if (!box->isChecked()) box->click();
    list->setCurrentIndex(list->count() - 1);
    QApplication::processEvents();
  }
  return true;
}

// The action editor on the tab of `tag` showing its module `module`, picked in the list of every module.
ui::Actmask_universal* actionModule(QWidget& w, int tag, int module) {
  ui::Actmask_universal* editor = actionEditor(w, tag);
  auto* filter = w.findChild<QCheckBox*>(QStringLiteral("Check_verkn"));
  if (editor == nullptr || filter == nullptr) return nullptr;
  if (filter->isChecked()) filter->click();
  editor->clickRow(module);
  QApplication::processEvents();
  return editor;
}

// The four channels of the dimmer view enabled, each with a brightness and the last tempo.
bool dimmerChannels(QWidget& w) {
  if (actionEditor(w, kTabDimmer) == nullptr) return false;
  for (int k = 0; k < 4; ++k) {
    auto* box = w.findChild<QCheckBox*>(QStringLiteral("Check2_%1").arg(k));
    auto* slider = w.findChild<QSlider*>(QStringLiteral("Slider1_%1").arg(k));
    auto* tempo = w.findChild<QComboBox*>(QStringLiteral("Tempo_%1").arg(k));
    if (box == nullptr || slider == nullptr || tempo == nullptr) return false;
    if (!box->isChecked()) box->click();
    slider->setValue(80);
    tempo->setCurrentIndex(tempo->count() - 1);
    QApplication::processEvents();
  }
  return true;
}

// The action editor's views, each with the functions of its rows chosen so that its lists and sliders show.
std::vector<StagedState> actionEditorStates() {
  return {
      {"Schaltaktoren", [](QWidget& w) { return actionEditor(w, kTabReg) != nullptr && click(w, "Command3"); }},
      // A G2 module with two lamella drives: both sliders and the longest functions.
      {"G2-Motoren",
       [](QWidget& w) {
         return actionModule(w, kTabReg, 6) != nullptr && pickLastFunctions(w, "Check3", "Combo3", 4);
       }},
      {"Dimmer", [](QWidget& w) { return dimmerChannels(w); }},
      {"Timer", [](QWidget& w) { return actionEditor(w, kTabTimer) != nullptr; }},
      {"Funktionsmodule", [](QWidget& w) { return actionEditor(w, kTabFunctionModule) != nullptr; }},
      {"Audiogeraete", [](QWidget& w) { return actionEditor(w, kTabAudio) != nullptr; }},
      {"Schaltuhrauswahl", [](QWidget& w) { return actionEditor(w, kTabClockSelection) != nullptr; }},
      // The built-in actuator of the first push-button, two motor outputs.
      {"DEZ",
       [](QWidget& w) {
         return actionModule(w, kTabDez, 0) != nullptr && pickLastFunctions(w, "Check4", "Combo4", 2);
       }},
  };
}

// The actuator properties on the tab of `kind`, showing its actuator `number` (a list entry's number text).
ui::Actmask_init* actuatorShown(QWidget& w, ActuatorTabKind kind, const char* number) {
  auto* window = dynamic_cast<ui::Actmask_init*>(&w);
  if (window == nullptr) return nullptr;
  window->selectTabKind(kind);
  window->clickListEntry(QLatin1String(number));
  QApplication::processEvents();
  return window;
}

// The actuator properties' views of the other kinds and technologies, and the motor parameter editor.
std::vector<StagedState> actuatorStates() {
  return {
      {"G2-Motoren", [](QWidget& w) { return actuatorShown(w, ActuatorTabKind::RegSwitch, "06") != nullptr; }},
      {"Motor-Parameter",
       [](QWidget& w) {
         ui::Actmask_init* window = actuatorShown(w, ActuatorTabKind::RegSwitch, "06");
         if (window == nullptr) return false;
         window->openMotorEditor(false, 0);
         return true;
       }},
      {"Motor-Zeiteingabe",
       [](QWidget& w) {
         ui::Actmask_init* window = actuatorShown(w, ActuatorTabKind::RegSwitch, "06");
         if (window == nullptr) return false;
         window->openMotorEditor(false, 0);
         window->openTimeEntry(0, Qt::LeftButton);
         return true;
       }},
      {"Dimmer", [](QWidget& w) { return actuatorShown(w, ActuatorTabKind::RegDimmer, "00") != nullptr; }},
      {"DEZ", [](QWidget& w) { return actuatorShown(w, ActuatorTabKind::Dez, "000") != nullptr; }},
  };
}

}  // namespace

void UseStageScreens() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZAV_STAGE_SCREENS);
}

QScreen* LaptopScreen() {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String("Laptop")) return s;
  return nullptr;
}

void StageLogin::askLogin(MasterLoginState& login, const MasterLink&) {
  ++calls;
  const mastersim::Options sim;
  login.userName = sim.user;
  login.password = sim.password;
}

StageMaster::StageMaster() : sim_(stageOptions()) {
  std::string error;
  started_ = sim_.start(error);
  if (started_) thread_ = std::thread([this] { sim_.run(); });
}

StageMaster::~StageMaster() {
  sim_.stop();
  if (thread_.joinable()) thread_.join();
}

void StageProgram(ui::AppContext& ctx, const StageMaster& master, StageLogin& login) {
  ctx.setLoginPrompt(login);
  StageProgram(ctx, master);
}

void StageProgram(ui::AppContext& ctx, const StageMaster& master) {
  Model& m = ctx.model();
  FillForWindows(m);
  m.project.path = "/home/planer/projekte/Einfamilienhaus Musterstrasse 12";
  MasterLink& link = ctx.masterLink;
  link.ipAddress = "127.0.0.1";
  link.hostName = "127.0.0.1";
  link.port = master.port();
  link.limits.connectMs = 1000;
  link.limits.awaitMs = 1000;
  link.limits.deadlineMs = 5000;
  const mastersim::Options sim;
  m.login.userName = sim.user;
  m.login.password = sim.password;
  ctx.clockTimeText = "23:59:59";
  ctx.clockDateText = "31.12.2025";
  ctx.handOver.currentThermostat = 0;
  ctx.handOver.restartModules = 120;
  // The astro dialog on a sunset entry with a random shift, which shows all its frames.
  ctx.handOver.actionEditor.currentClockEntry = 1;
  ctx.handOver.actionEditor.title = m.functions.clockEntryText[1];
  ctx.handOver.astroTimeText = m.functions.clockEntryTimeText[1];
  // The action editor on the first key event: the widest lists, and actions on every tab.
  ctx.handOver.actionEditor.mode = "tasten";
  ctx.handOver.actionEditor.currentKeyEvent = 0;
  ctx.live.blinkMs = ctx.live.refreshMs = ctx.live.selfCloseMs = 3600 * 1000;
}

std::vector<std::string> StagedWindowNames(ui::AppContext& ctx) {
  std::vector<std::string> names = ctx.windowNames();
  names.push_back("Haupt");
  return names;
}

std::unique_ptr<QWidget> OpenStaged(ui::AppContext& ctx, const std::string& name, QScreen* screen) {
  std::unique_ptr<QWidget> window;
  if (name == "Haupt") {
    auto haupt = std::make_unique<ui::Haupt>(ctx);
    haupt->showProjectNotes();
    haupt->setCaptionFromProject();
    haupt->updateStatusBar();
    window = std::move(haupt);
  } else {
    window = ctx.makeWindow(name, nullptr);
  }
  if (!window) return nullptr;
  if (screen != nullptr) window->move(screen->availableGeometry().topLeft());
  window->show();
  QApplication::processEvents();
  return window;
}

std::vector<StagedState> StagedStates(const std::string& window) {
  std::vector<StagedState> states;
  if (window == "Einmask8") states = inputEditorStates();
  if (window == "Actmask_universal") states = actionEditorStates();
  if (window == "Actmask_init") states = actuatorStates();
  // The test conditions of the first weather function, opened by their button.
  if (window == "Wetterlogik") states = {{"Pruefbedingungen", [](QWidget& w) { return click(w, "Command2"); }}};
  if (window == "Enocean_Definition")
    states = {{"Sender-empfangen", [](QWidget& w) { return click(w, "Command10"); }},
              {"Protokoll",
               [](QWidget& w) { return click(w, "Command10") && click(w, "Command4") && clickPicture(w, "Image2"); }}};
  if (window == "Setup_RGB") states = {{"Farben-ersetzen", [](QWidget& w) { return click(w, "Command2"); }}};
  if (window == "Setup_Enocean")
    states = {{"Hinweis", [](QWidget& w) {
                 // A changed location stored by OK shows the hint.
                 auto* place = w.findChild<QLineEdit*>(QStringLiteral("RC_Ort_Text_1"));
                 if (place == nullptr) return false;
                 place->setText(place->text() + QStringLiteral(" Ost"));
                 return click(w, "Schliessen");
               }}};
  if (window == "Einmask")
    states = {{"Konvertier-Hilfe", [](QWidget& w) { return click(w, "Command2"); }},
              // The key boxes and LED boxes of a row: the multi-sender's first address, a four-key push-button.
              {"Mehrfachsender", [](QWidget& w) { return focusLegacyRow(w, 0); }},
              {"Vierfachtaster", [](QWidget& w) { return focusLegacyRow(w, 6); }}};
  // The duration entry, opened by a press on a duration box: the first one and the last one of the page.
  if (window == "Timer_trepp")
    states = {{"Zeiteingabe", [](QWidget& w) { return clickPicture(w, "Ttime_0"); }},
              {"Zeiteingabe-Zeit4", [](QWidget& w) { return clickPicture(w, "Ttime_63"); }}};
  // The month calendar, opened by a click on a date field or by its button.
  if (window == "Setup_Uhr_2") states = {{"Kalender", [](QWidget& w) { return clickPicture(w, "Text_dat_0"); }}};
  if (window == "Uhr_Astro_Rechner") states = {{"Kalender", [](QWidget& w) { return click(w, "Command5"); }}};
  // The frames of the options: the PC's details and the folder lists.
  if (window == "Setup")
    states = {{"Details", [](QWidget& w) { return click(w, "Check2"); }},
              {"Ordner", [](QWidget& w) { return click(w, "Command2"); }}};
  // The greeting window's texts, and the buttons back after "Verbergen".
  if (window == "Gruss")
    states = {{"Haftungsausschluss", [](QWidget& w) { return click(w, "Command2"); }},
              {"Neu", [](QWidget& w) { return click(w, "Command4"); }},
              {"Verbergen", [](QWidget& w) { return click(w, "Command2") && click(w, "Command3"); }}};
  // The astro dialog opens on a sunset entry with a random shift; the other modes show fewer frames.
  if (window == "Uhr_Astro")
    states = {{"Normal", [](QWidget& w) { return pick(w, "Combo_Astro", 0); }},
              {"Normal-Zufall", [](QWidget& w) { return pick(w, "Combo_Astro", 1); }},
              {"Sonnenaufgang", [](QWidget& w) { return pick(w, "Combo_Astro", 0) && pick(w, "Combo_Astro", 2); }}};
  // The day clocks, whose page has no weekdays.
  if (window == "Uhr") states = {{"S3", [](QWidget& w) { return clickTab(w, "TabStrip2", 2); }}};
  // The special functions behind the service code.
  if (window == "Eingabehilfe")
    states = {{"Diverse", [](QWidget& w) { return serviceCode(w); }},
              {"B-O", [](QWidget& w) { return serviceCode(w) && clickTab(w, "TabStrip1", 0); }}};
  // The time entries that a press on a time box opens, the last box's nearest the window's edge.
  if (window == "Wetterlogik")
    states.insert(states.end(), {{"Zeiteingabe", [](QWidget& w) { return clickPicture(w, "Text10_3"); }},
                                 {"Schaltausgang-ODER", [](QWidget& w) { return click(w, "Option1_3"); }},
                                 {"Aktiv", [](QWidget& w) { return click(w, "Command13"); }}});
  if (window == "Logic_Fenster")
    states = {{"Zeiteingabe", [](QWidget& w) { return clickPicture(w, "Text10_3"); }},
              {"Ein-Eingang", [](QWidget& w) { return click(w, "Option1_0"); }},
              {"Drei-Eingaenge", [](QWidget& w) { return click(w, "Option1_2"); }}};
  // The thermostat's time entry, the help panel over its settings (opened by the first "?") and its outputs.
  if (window == "Thermologik")
    states = {{"Zeiteingabe",
               [](QWidget& w) {
                 auto* opener = w.findChild<ui::UpDown*>(QStringLiteral("UpDown13_2"));
                 if (opener == nullptr) return false;
                 emit opener->pressed();
                 return true;
               }},
              {"Hilfe", [](QWidget& w) { return click(w, "Command14_0"); }},
              {"Ausgaenge", [](QWidget& w) { return clickTab(w, "TabStrip2", 1); }}};
  // A function module of the type that shows every function, and the enable input of two outputs.
  if (window == "Funktionsmodule")
    states = {{"Typ-Auswahl",
               [](QWidget& w) {
                 auto* type = w.findChild<QComboBox*>(QStringLiteral("Combo5"));
                 return type != nullptr && pick(w, "Combo5", type->count() - 1);
               }},
              {"Enable-UND", [](QWidget& w) { return click(w, "Option1_2"); }}};
  if (window == "IP_WebApp_Kameras") states = {{"Kamera-2", [](QWidget& w) { return clickTab(w, "TabStrip1", 1); }}};
  // The device frame of an audio slot, which opens for a slot with a location.
  if (window == "UPnP_Fenster")
    states = {{"Geraet", [](QWidget& w) {
                 auto* site = w.findChild<QLineEdit*>(QStringLiteral("Text2_0"));
                 if (site == nullptr) return false;
                 site->setText(QStringLiteral("Wohnzimmer Musikanlage"));
                 return click(w, "Command5_0");
               }}};
  // The lower parts that a picture or a button unfolds.
  if (window == "Infofenster") states = {{"Service", [](QWidget& w) { return clickPicture(w, "Image2"); }}};
  if (window == "Init_flash")
    states = {{"Debug", [](QWidget& w) { return clickPicture(w, "Image2"); }},
              {"Kalender", [](QWidget& w) { return clickPicture(w, "Akt_Dat"); }}};
  if (window == "Wetterdisplay") states = {{"Protokoll", [](QWidget& w) { return clickPicture(w, "Image2"); }}};
  if (window == "IP_Kameras") states = {{"Netzwerk", [](QWidget& w) { return click(w, "Command3"); }}};
  if (window == "ZAVapp_Form")
    states = {{"Hilfe", [](QWidget& w) { return click(w, "Command14_0"); }},
              {"Web-App", [](QWidget& w) { return clickTab(w, "TabStrip1", 1); }}};
  for (const char* test : {"Ausgangssimulation_Switch", "Ausgangssimu_Single_Switch", "Ausgangssimulation_Dim",
                           "Ausgangssimulation_Motor", "Ausgangssimu_Single_Motor"})
    if (window == test) states = {{"Protokoll", [](QWidget& w) { return clickPicture(w, "Image12"); }}};
  // Each state as the window shows it once the events its gestures set off have run.
  for (StagedState& s : states)
    s.enter = [gestures = std::move(s.enter)](QWidget& w) {
      const bool reached = gestures(w);
      QApplication::processEvents();
      return reached;
    };
  return states;
}

}  // namespace zav::test
