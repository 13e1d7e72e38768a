/*
 * Builds the program's main window and runs its start-up. The constructor lays out a scrolled
 * central grid: main-function buttons that open named windows through AppContext, the project
 * notes, the message log, and information texts with four links. Below these come a notice line, a
 * progress bar and a status bar of panels. startUp must run after construction: it resets the
 * model, shows the greeting dialog, fills notes, caption and status bar, and starts the TCP layer.
 * Most buttons and menu entries are enabled only when AppContext has the window they open. The
 * notes box writes into the project through onNotesChanged. closeEvent saves the start-up settings
 * and releases the TCP layer once.
 */
#include "shell/haupt.h"

#include <algorithm>

#include "master/master_request.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTime>
#include <QVBoxLayout>

#include "app_context.h"
#include "keyboard.h"
#include "window.h"
#include "model/new_project.h"
#include "screen_fit.h"
#include "twips.h"
#include "place.h"
#include "platform/encoding.h"
#include "shell/datei.h"
#include "shell/file_commands.h"
#include "shell/gruss.h"
#include "shell/main_window_texts.h"
#include "shell/shell_pictures.h"
#include "shell/shell_widgets.h"
#include "shell/tcp_layer.h"
#include "text.h"

namespace zav::ui {

namespace {

// The second link shows this text and opens it.
constexpr const char* kMakerAddress = "http://www.morlunda.example";

// Windows text with CR LF as a widget shows it, and back.
QString toWidgetText(const std::string& ansiText) {
  QString t = qs(ansiText);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}
std::string fromWidgetText(const QString& t) {
  QString s = t;
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return fromQs(s);
}

// A read-only box without frame or background, so its text reads as part of the window.
QPlainTextEdit* infoText(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QPlainTextEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setFrameShape(QFrame::NoFrame);
  box->setStyleSheet(QStringLiteral("background: transparent;"));
  return box;
}

}  // namespace

Haupt::Haupt(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Haupt"));
  // The callback holds a QPointer, so a call after the window is gone does nothing instead of
  // reaching a deleted object.
  ctx_.updateStatusBar = [window = QPointer<Haupt>(this)] {
    if (window) window->updateStatusBar();
  };
  setWindowTitle(QString::fromLatin1(kProgramBanner));
  // The window's content scrolls where the screen is smaller than the window's size.
  auto* central = new QWidget;
  central->setMouseTracking(true);
  // Moves over the central widget reach eventFilter, which clears the bold link.
  central->installEventFilter(this);
  setCentralWidget(MakeScrolledView(central, this));
  auto* top = new QGridLayout(central);

  // Main functions.
  auto* main = new QGroupBox(QStringLiteral("Hauptfunktionen"), central);
  main->setObjectName(QStringLiteral("Hauptfunktionen"));
  auto* mainGrid = new QGridLayout(main);
  eingaenge_ = new ReleaseButton(QStringLiteral("Taster, Eingänge, Thermo"), main);
  eingaenge_->setObjectName(QStringLiteral("Eingaenge"));
  // The input button is enabled when either of the two input editors exists; openInputEditor
  // chooses between them.
  eingaenge_->setEnabled(ctx_.hasWindow("Einmask8") || ctx_.hasWindow("Einmask"));
  // The release signal carries the modifier keys held, and these choose the editor.
  connect(eingaenge_, &ReleaseButton::releasedOver, this, &Haupt::openInputEditor);
  mainGrid->addWidget(eingaenge_, 0, 0);
  int row = 1, col = 0;
  // Places each button in the next cell of two columns, starting at row 1. The Timer button lands
  // at (1,0), Aktoren at (1,1), Wetterstation at (2,0), and so on down to Beenden alone at (5,0).
  auto place = [&](QPushButton* b) {
    mainGrid->addWidget(b, row, col);
    if (++col == 2) col = 0, ++row;
  };
  mainGrid->addWidget(addButton(main, "Uhr_button", "Schaltuhren, Sequenzer", "Uhr"), 0, 1);
  place(addButton(main, "Timer_button", "Timer-Manager", "Timer_trepp"));
  // Buttons built with no window name get no enable test and no handler from addButton; their
  // handlers are connected below.
  place(command6_ = addButton(main, "Command6", "Aktoren-Eigenschaften", {}));
  place(addButton(main, "Command2", "Wetterstation", {}));
  place(addButton(main, "Command4", "Logikmodule", "Logic_Fenster"));
  place(addButton(main, "Command5", "Funktionsmodule", "Funktionsmodule"));
  place(addButton(main, "Command3", "Audiogeräte", "UPnP_Fenster"));
  place(addButton(main, "Command1", "Daten zum Master senden", "Init_flash"));
  place(dateien_ = addButton(main, "Dateien", "Daten", {}));
  place(addButton(main, "Closen", "Beenden", {}));
  for (auto* b : main->findChildren<QPushButton*>()) b->setMinimumHeight(44);

  command6_->setEnabled(ctx_.hasWindow("Actmask_init"));
  // Focus leaves the button before it is disabled and returns to it afterwards. The button stays
  // disabled while openWindow runs, and the address preset is handed over before the window opens.
  connect(command6_, &QPushButton::clicked, this, [this] {
    notizen_->setFocus();
    command6_->setEnabled(false);
    ctx_.handOver.dezAddressPreset = "9999";
    ctx_.openWindow("Actmask_init", this);
    command6_->setEnabled(true);
    command6_->setFocus();
  });
  auto* weather = main->findChild<QPushButton*>(QStringLiteral("Command2"));
  weather->setEnabled(ctx_.hasWindow("Wetterlogik"));
  connect(weather, &QPushButton::clicked, this, [this] {
    // weatherGuard runs on each click, so the station type is checked as it stands at that moment.
    if (weatherGuard()) ctx_.openWindow("Wetterlogik", this);
  });
  connect(dateien_, &QPushButton::clicked, this, &Haupt::runFileCommand);
  connect(main->findChild<QPushButton*>(QStringLiteral("Closen")), &QPushButton::clicked, this, &Haupt::close);

  // Notes.
  notesFrame_ = new QGroupBox(QStringLiteral("Notizen zur aktuellen Datei"), central);
  notesFrame_->setObjectName(QStringLiteral("NotesFrame"));
  auto* notesLayout = new QVBoxLayout(notesFrame_);
  notizen_ = new QPlainTextEdit(notesFrame_);
  notizen_->setObjectName(QStringLiteral("Notizen"));
  notesGauge_ = new QProgressBar(notesFrame_);
  notesGauge_->setObjectName(QStringLiteral("ProgressBar2"));
  notesGauge_->setRange(0, 100);
  notesGauge_->setValue(0);
  notesLayout->addWidget(notizen_);
  notesLayout->addWidget(notesGauge_);
  // Every change, by typing or by showProjectNotes, runs onNotesChanged; settingNotes_ tells the
  // two apart.
  connect(notizen_, &QPlainTextEdit::textChanged, this, &Haupt::onNotesChanged);

  // Notices.
  auto* logFrame = new QGroupBox(QStringLiteral("Meldungen"), central);
  logFrame->setObjectName(QStringLiteral("Meldungen"));
  auto* logLayout = new QVBoxLayout(logFrame);
  messageLog_ = new QPlainTextEdit(logFrame);
  messageLog_->setObjectName(QStringLiteral("Text10"));
  messageLog_->setReadOnly(true);
  messageLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
  logLayout->addWidget(messageLog_);
  // Each change of the log replaces the box's whole text from the log, with CR LF turned into LF,
  // and scrolls to the end.
  ctx_.services().log.setListener([this] {
    messageLog_->setPlainText(toWidgetText(ctx_.services().log.text()));
    messageLog_->moveCursor(QTextCursor::End);
    messageLog_->ensureCursorVisible();
  });

  // Information texts, links and the picture.
  auto* info = new QWidget(central);
  info->setMouseTracking(true);
  // Like the central widget, the information area reports mouse moves, so leaving a link clears
  // its bold.
  info->installEventFilter(this);
  auto* infoLayout = new QVBoxLayout(info);
  auto* text9 = infoText(info, "Text9",
                         QStringLiteral("Die Konfiguration wird immer über Ethernet übertragen, es wird ein Router "
                                        "benötigt (ohne Router siehe \"Hilfe\"). Die frontseitige USB-Schnittstelle "
                                        "dient nur Servicezwecken und darf nicht mit einem PC verbunden werden."));
  text9->setMaximumHeight(60);
  auto* text8 = infoText(
      info, "Text8",
      QStringLiteral("Die neuen «KELVARO Elektroniktaster der Generation 2» (G2) lassen sich durch Aufschnappen von "
                     "Schaltaktoren \nerweitern. Alle Funktionen der aktuellen Ausgangsbaugruppen stehen auch den "
                     "«Neuen» zur Verfügung.\n\nAktuell sind 3 Typen erhältlich:\n- Aktor dezentral 2 x Switch (2 "
                     "Relais 230 VAC)\n- Aktor dezentral 2 x Motor  (4 Relais 230 VAC, Motor-Relais intern "
                     "abgesichert)\n- Aktor dezentral 1 x Switch / 1 x Motor  (Kombination der beiden oberen "
                     "Varianten)"));
  text8->setMaximumHeight(130);
  infoLayout->addWidget(text9);
  infoLayout->addWidget(text8);
  const char* linkNames[4] = {"Label1", "Label2", "Label3", "Label4"};
  const QString linkTexts[4] = {QStringLiteral("Web-App des Masters aufrufen"), QString::fromLatin1(kMakerAddress),
                                QStringLiteral("Wetterwerte anschauen"),
                                QStringLiteral("Touchpanelreferenzen anschauen")};
  auto* linkRow = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    auto* l = new ClickLabel(linkTexts[i], info);
    l->setObjectName(QString::fromLatin1(linkNames[i]));
    l->setStyleSheet(QStringLiteral("color: #1f4e8c;"));
    l->setCursor(Qt::PointingHandCursor);
    // A hover makes this link bold and the other three plain.
    connect(l, &ClickLabel::hovered, this, [this, l] { setLinksBold(l); });
    links_[static_cast<std::size_t>(i)] = l;
    linkRow->addWidget(l);
  }
  linkRow->addStretch(1);
  infoLayout->addLayout(linkRow);
  connect(links_[0], &ClickLabel::clicked, this, &Haupt::openWebApp);
  connect(links_[1], &ClickLabel::clicked, this, [this] {
    // The wait cursor stays only for the openUrl call.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ctx_.desktop().openUrl(kMakerAddress);
    QApplication::restoreOverrideCursor();
  });
  connect(links_[2], &ClickLabel::clicked, this, [this] {
    // Opens the weather display only when that window exists and weatherGuard lets it through.
    if (ctx_.hasWindow("Wetterdisplay") && weatherGuard()) ctx_.openWindow("Wetterdisplay", this);
  });
  connect(links_[3], &ClickLabel::clicked, this, [this] { ctx_.openWindow("Touchpanel_Referenz", this); });
  auto* picture = new QLabel(info);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setPixmap(drawBusSchematic(QSize(520, 150)));
  infoLayout->addWidget(picture);
  infoLayout->addStretch(1);

  progressBar1_ = new QProgressBar(central);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  text3_ = new QLineEdit(central);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setReadOnly(true);
  text3_->setVisible(false);
  // The notice and the progress bar show in rooms of their own: nothing of the window moves for them.
  KeepRoomWhenHidden({text3_, progressBar1_});

  top->addWidget(main, 0, 0);
  top->addWidget(notesFrame_, 0, 1);
  top->addWidget(info, 1, 0);
  top->addWidget(logFrame, 1, 1);
  top->addWidget(text3_, 2, 0, 1, 2);
  top->addWidget(progressBar1_, 3, 0, 1, 2);
  top->setColumnStretch(0, 1);
  top->setColumnStretch(1, 1);
  top->setRowStretch(0, 1);
  top->setRowStretch(1, 1);
  // The main-progress service drives this bar; startUp hides it.
  ctx_.uiServices().mainProgress().attach(progressBar1_);

  // Status bar: five panels, the first opens the options.
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* l = new QLabel(statusBar());
    l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::StyledPanel);
    statusBar()->addWidget(l, 1);
    panels_[i] = l;
  }
  // Only the first panel is watched: a click on it opens the options.
  panels_[0]->installEventFilter(this);

  buildMenus();
  KeepButtonKeys(this);

  // Tool tips.
  auto tip = [this](const char* name, const QString& text) {
    // A name with no matching child is skipped.
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setToolTip(text);
  };
  tip("Dateien", QStringLiteral("Datei Neu, Öffnen und Speichern"));
  tip("Closen", QStringLiteral("<<KELVARO Setup Lumera>> beenden"));
  tip("Eingaenge", QStringLiteral("Texte für Ein-/Ausgänge definieren und Verknüpfungen/Funktionen festlegen"));
  tip("Uhr_button", QStringLiteral("Schaltzeiten für die Ausgänge festlegen"));
  tip("Command1", QStringLiteral("Konfiguration zum Master senden, Uhr richten, Web-App generieren und senden"));
  tip("Timer_button", QStringLiteral("Timerfunktionen (z. B. Treppenhausfunktion) definieren"));
  tip("Command6",
      QStringLiteral("Erweiterte Eigenschaften und Zustand der Ausgänge bei einem Neustart festlegen"));
  // The limit in the tool tip is the same kNotesLimit that onNotesChanged enforces.
  tip("Notizen", QStringLiteral("Feld für Notizen zu dieser Datei (maximal %1 Zeichen)").arg(kNotesLimit));
  tip("Command2", QStringLiteral("Wetterfunktionen definieren"));
  tip("Command3", QStringLiteral("Audiogeräte zuweisen und konfigurieren"));
  tip("Command4", QStringLiteral("Logikfunktionen definieren"));
  tip("Command5", QStringLiteral("Funktionsmodule definieren"));

  // The restored size of the window (23950 x 13000 twips), which its content keeps also on a smaller screen.
  resize(px(23950), px(13000));
  // The central widget's minimum is the restored window size less the menu bar and status bar
  // heights. The content keeps that size, and the scroll area scrolls whenever the window is
  // smaller.
  central->setMinimumSize(px(23950), px(13000) - menuBar()->sizeHint().height() - statusBar()->sizeHint().height());
}

void Haupt::showEvent(QShowEvent* e) {
  // The window is fitted to the screen before it first shows.
  FitOntoScreen(this);
  QMainWindow::showEvent(e);
}

QPushButton* Haupt::addButton(QWidget* parent, const char* name, const char* caption, const std::string& window) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // With a window name, the button is enabled only when that window exists, and it opens that
  // window with this one as parent. With an empty name, the caller does both.
  if (!window.empty()) {
    b->setEnabled(ctx_.hasWindow(window));
    connect(b, &QPushButton::clicked, this, [this, window] { ctx_.openWindow(window, this); });
  }
  return b;
}

QAction* Haupt::addAction(QMenu* menu, const char* name, const char* caption, const std::string& window) {
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(QString::fromLatin1(name));
  // As in addButton, an action with a window name gets its enable test and handler here; with an
  // empty name the caller wires it.
  if (!window.empty()) {
    a->setEnabled(ctx_.hasWindow(window));
    connect(a, &QAction::triggered, this, [this, window] { ctx_.openWindow(window, this); });
  }
  return a;
}

void Haupt::buildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
  // Called without a window name, so the enable test and the handler below can fill in the Backref
  // hand-over first.
  QAction* backref = addAction(tools, "backref_command", "Ereignissuche");
  backref->setEnabled(ctx_.hasWindow("Backref"));
  connect(backref, &QAction::triggered, this, [this] {
    ctx_.handOver.backrefCategory = 1;
    ctx_.handOver.backrefItem = 0;
    ctx_.openWindow("Backref", this);
  });
  connect(addAction(tools, "mnu_AbmeldenPasswort", "Abmelden"), &QAction::triggered, this, [this] {
    const MsgResult r = ctx_.services().ui.message(
        ansi("Sie werden beim nächsten Zugriff auf den KELVARO Master wieder nach Benutzername und Passwort "
             "gefragt. Wollen Sie das?"),
        MsgButtons::YesNoCancel, MsgIcon::Question, ansi("Löschen"), 1);
    // Only Yes forgets the stored login; No, Cancel and closing the box keep it.
    if (r != MsgResult::Yes) return;
    ForgetMasterLogin(ctx_.model().login);
  });
  // The PC's network configuration in a console of its own; the program does not wait for it.
  connect(addAction(tools, "mnu_Cmd", "Anzeige IPCONFIG"), &QAction::triggered, this,
          [this] { ctx_.desktop().showAdapterReport(); });
  tools->addSeparator();
  // These three entries are created disabled.
  addAction(tools, "neustartlist", "Auflisten aller Busteilnehmer")->setEnabled(false);
  addAction(tools, "protokoll", "Protokollieren aller Ereignisse")->setEnabled(false);
  addAction(tools, "backtonormal", "Zurück zur normalen Betriebsart")->setEnabled(false);
  tools->addSeparator();
  addAction(tools, "Sonderfunktionen", "Sonderfunktionen", "Eingabehilfe");

  QAction* blinds = bar->addAction(QStringLiteral("Storenparameter"));
  blinds->setObjectName(QStringLiteral("start_storentimer"));
  blinds->setEnabled(ctx_.hasWindow("Storentimer"));
  connect(blinds, &QAction::triggered, this, [this] { ctx_.openWindow("Storentimer", this); });

  QMenu* options = bar->addMenu(QStringLiteral("Optionen"));
  QAction* setup = addAction(options, "System_Optionen", "IP-Adresse und Wetterstation");
  setup->setEnabled(ctx_.hasWindow("Setup"));
  connect(setup, &QAction::triggered, this, [this] {
    ctx_.openWindow("Setup", this);
    // The status bar is rebuilt from the current link and model once openWindow returns.
    updateStatusBar();
  });
  addAction(options, "mnu_rgbWerte", "Tasten-LED-Farben RGB", "Setup_RGB");

  // Adds a command straight on the menu bar. The optional before step writes hand-over values and
  // runs on each trigger ahead of openWindow.
  auto barCommand = [&](const char* name, const char* caption, const std::string& window,
                        std::function<void()> before = {}) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(ctx_.hasWindow(window));
    connect(a, &QAction::triggered, this, [this, window, before] {
      if (before) before();
      ctx_.openWindow(window, this);
    });
  };
  // Each trigger sets picturePage to 1 before the viewer opens, so its start does not depend on a
  // page set earlier.
  barCommand("mnu_Zeige_Fotos", "Schemas", "Fotos", [this] { ctx_.model().project.picturePage = 1; });
  barCommand("Sonnenrechner", "Sonnen-Info", "Uhr_Astro_Rechner");
  barCommand("Touchpanel_Mnu", "Touchpanel", "Touchpanel_Referenz");
  QMenu* cameras = bar->addMenu(QStringLiteral("IP-Kameras"));
  addAction(cameras, "IP_WebApp_Kameras_Mnu", "Web-App-Kameras (neu)", "IP_WebApp_Kameras");
  addAction(cameras, "IP_Kameras_Mnu", "KELVARO App Kamera-Funktionen (veraltet)", "IP_Kameras");
  barCommand("mnu_EnoceanSetup", "Air (Funk)", "Setup_Enocean");
  barCommand("mnu_Thermo", "Thermostaten", "Thermologik", [this] {
    ctx_.handOver.currentThermostat = 0;
    ctx_.handOver.thermostatOpenMode = 1;
  });

  QMenu* infoMenu = bar->addMenu(QStringLiteral("Info"));
  connect(addAction(infoMenu, "mnu_UpdateAssistent", "Update-Assistent"), &QAction::triggered, this, [this] {
    ctx_.services().ui.message(ansi("Die Firmware des KELVARO Master aktualisieren Sie über dessen Webseite. Der "
                                    "Zugriff erfolgt über einen Browser, Sie benötigen Administratorrechte."),
                               MsgButtons::Ok, MsgIcon::Information, "Firmware aktualisieren");
  });
  infoMenu->addSeparator();
  addAction(infoMenu, "InfoZAVlink", "Info zu <<KELVARO Setup Lumera>>", "Infofenster");

  QMenu* help = bar->addMenu(QStringLiteral("Hilfe"));
  // The menu order and the topic numbers differ. Entries are named mnu_Help_1 to mnu_Help_10 by
  // position, while the number in each pair goes to project.helpTopic. For example, the first
  // entry is named mnu_Help_1 and sets topic 3.
  const std::pair<const char*, int> topics[] = {
      {"Audiogeräte-Verbindungen", 3}, {"Audiogeräte-Kommandos", 4}, {"Ereignissuche", 2},
      {"Inbetriebnahme ohne Router", 5}, {"KELVARO Air", 7},          {"Timer-Funktionen", 1},
      {"Logikmodule", 9},               {"Funktionsmodule", 10},      {"RGB-Tasten-LEDs", 6},
      {"Strukturansicht", 8}};
  int n = 1;
  for (auto [caption, topic] : topics) {
    const std::string name = "mnu_Help_" + std::to_string(n++);
    QAction* a = addAction(help, name.c_str(), caption);
    a->setEnabled(ctx_.hasWindow("Hilfefenster"));
    connect(a, &QAction::triggered, this, [this, topic] {
      ctx_.model().project.helpTopic = static_cast<std::int16_t>(topic);
      ctx_.openWindow("Hilfefenster", this);
    });
  }
}

bool Haupt::startUp() {
  ctx_.services().log.clear();
  ctx_.uiServices().mainProgress().setVisible(false);
  text3_->setVisible(false);
  // The start time and date, kept as HH:mm:ss and dd.MM.yyyy strings.
  ctx_.clockTimeText = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
  ctx_.clockDateText = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  ctx_.settings() = ReadStartupSettings(ctx_.services().settings, ctx_.masterLink);
  Model& m = ctx_.model();
  // A fresh project exists before the greeting, so going on without a file works on an empty
  // model.
  NewProject(m);
  m.project.readOnly = 0;

  Gruss greeting(ctx_, this);
  // Only Quit stops the start-up; Opened and Continued both go on with whatever project the dialog
  // left in the model.
  if (ExecModal(greeting) == Gruss::Quit) return false;

  showProjectNotes();
  setCaptionFromProject();
  // The project counts as unchanged after start-up, whatever the greeting's open did to the flag.
  m.project.modified = 0;
  updateStatusBar();

  MasterLink& link = ctx_.masterLink;
  link.cscResult = InitTcpLayer();
  // A negative result is reported, the link is marked failed and the layer is released at once.
  // tcpReleased_ keeps closeEvent from releasing it again. Start-up still returns true.
  if (link.cscResult < 0) {
    ctx_.services().ui.message("TCP-Fehler " + std::to_string(link.cscResult), MsgButtons::Ok, MsgIcon::Critical,
                               "Fehler");
    link.commFailed = 1;
    link.cscResult = ReleaseTcpLayer();
    tcpReleased_ = true;
  }
  return true;
}

void Haupt::updateStatusBar() {
  const Model& m = ctx_.model();
  const MasterLink& link = ctx_.masterLink;
  const StatusBarTexts t = MakeStatusBarTexts(link.hostName, link.port, m.functions.msaInputAddress1,
                                              m.functions.msaInputAddress2, m.functions.msaSwitchAddress,
                                              m.project.fileVersionText);
  for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i]->setText(qs(t.panels[i]));
  links_[0]->setToolTip(qs(t.webAppToolTip));
  // Processing events lets the panels repaint at once, also inside a long operation.
  ctx_.services().ui.processEvents();
}

void Haupt::setCaptionFromProject(bool withReadOnlySuffix) {
  // When MainWindowCaption gives no caption, the title stays as it is.
  if (auto caption = MainWindowCaption(ctx_.model().project, withReadOnlySuffix)) setWindowTitle(qs(*caption));
}

void Haupt::showProjectNotes() {
  // settingNotes_ marks the text as set by the program, so onNotesChanged neither trims it nor
  // writes it back.
  settingNotes_ = true;
  notizen_->setPlainText(toWidgetText(ctx_.model().project.notes));
  settingNotes_ = false;
}

void Haupt::onNotesChanged() {
  Model& m = ctx_.model();
  std::string notes = fromWidgetText(notizen_->toPlainText());
  // Typing and pasting stop at the limit: what went over it is taken off before the caret in one edit (a line
  // break counts as its CR LF). A longer text from a file is shown whole and may only shrink.
  const std::size_t allowed = std::max(static_cast<std::size_t>(kNotesLimit), m.project.notes.size());
  if (!settingNotes_ && notes.size() > allowed) {
    const std::size_t excess = notes.size() - allowed;
    QTextCursor c = notizen_->textCursor();
    const QString text = notizen_->toPlainText();
    int chars = 0;
    std::size_t removed = 0;
    for (int at = c.position() - 1; at >= 0 && removed < excess; --at, ++chars)
      removed += text.at(at) == QLatin1Char('\n') ? 2 : 1;
    // With the caret at the very start, no characters lie before it, and the longer text is stored
    // as it stands.
    if (chars > 0) {
      c.setPosition(c.position() - chars, QTextCursor::KeepAnchor);
      c.removeSelectedText();  // runs this handler once more, now within the limit
      notizen_->setTextCursor(c);
      return;
    }
  }
  // Only the user's typing changes the project. When the program fills the box the notes stay as they are,
  // also where the box cannot show them apart (a lone CR or LF reads back as CR LF).
  if (!settingNotes_) {
    m.project.notes = std::move(notes);
    m.project.modified = 1;
  }
  // The caption and the gauge follow the stored notes' size in bytes, with each line break counted
  // as CR LF.
  notesFrame_->setTitle(qs(NotesFrameCaption(m.project.notes.size())));
  notesGauge_->setValue(NotesGaugePercent(m.project.notes.size()));
}

void Haupt::runFileCommand() {
  // The input button stays disabled while the file window runs; afterwards it gets the same enable
  // test as in the constructor.
  eingaenge_->setEnabled(false);
  const QString dir = qs(ctx_.settings().standardDir);
  // The file window runs with the standard directory as the current directory when that directory
  // exists; otherwise the current one stays.
  if (QDir(dir).exists()) QDir::setCurrent(dir);
  {
    // The inner scope destroys the file window before caption and notes are refreshed from the
    // project it may have changed.
    Datei datei(ctx_, this);
    ExecModal(datei);
  }
  setCaptionFromProject();
  showProjectNotes();
  eingaenge_->setEnabled(ctx_.hasWindow("Einmask8") || ctx_.hasWindow("Einmask"));
}

void Haupt::openInputEditor(Qt::KeyboardModifiers modifiers) {
  text3_->setText(QStringLiteral("Eingabefenster wird geöffnet..."));
  text3_->setVisible(true);
  // Events are processed so the notice shows before the editor opens.
  ctx_.services().ui.processEvents();
  const auto held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // Only Ctrl+Alt exactly, without Shift, opens Einmask. Ctrl+Alt+Shift, Ctrl alone or no key
  // opens Einmask8.
  const bool legacy = held == (Qt::ControlModifier | Qt::AltModifier);
  ctx_.openWindow(legacy ? "Einmask" : "Einmask8", this);
  text3_->setVisible(false);
}

bool Haupt::weatherGuard() {
  // Type 2 is the case the message reports as no weather station defined; any other type lets the
  // window open.
  if (ctx_.model().functions.weatherStationType != 2) return true;
  ctx_.services().ui.message("In den Optionen ist keine Wetterstation definiert", MsgButtons::Ok,
                             MsgIcon::Information, "Information");
  return false;
}

void Haupt::openWebApp() {
  const MasterLink& link = ctx_.masterLink;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The host name is converted from ANSI to UTF-8 and joined with the port.
  ctx_.desktop().openUrl("http://" + ansiToUtf8(link.hostName) + ":" + std::to_string(link.port));
  QApplication::restoreOverrideCursor();
}

void Haupt::setLinksBold(ClickLabel* which) {
  for (auto* l : links_) l->setBold(l == which);
}

void Haupt::mouseMoveEvent(QMouseEvent* e) {
  // A move over the window itself clears any bold link.
  setLinksBold(nullptr);
  QMainWindow::mouseMoveEvent(e);
}

bool Haupt::eventFilter(QObject* watched, QEvent* e) {
  // A release on the first panel is consumed even when no Setup window exists, so it never reaches
  // the panel.
  if (watched == panels_[0] && e->type() == QEvent::MouseButtonRelease) {
    if (ctx_.hasWindow("Setup")) {
      ctx_.openWindow("Setup", this);
      updateStatusBar();
    }
    return true;
  }
  // Moves over the other watched widgets clear the bold link and still pass on.
  if (e->type() == QEvent::MouseMove && watched != panels_[0]) setLinksBold(nullptr);
  return QMainWindow::eventFilter(watched, e);
}

bool Haupt::focusNextPrevChild(bool next) {
  // When KeepsKeyboardOnDisabledControl returns true, Tab and Shift+Tab are swallowed and focus
  // stays where it is.
  if (KeepsKeyboardOnDisabledControl(this)) return true;
  return QMainWindow::focusNextPrevChild(next);
}

void Haupt::closeEvent(QCloseEvent* e) {
  // When ConfirmExit declines, the window stays open and nothing is saved or released.
  if (!ConfirmExit(ctx_.model(), ctx_.services().ui)) {
    e->ignore();
    return;
  }
  // The start-up settings and link data are written back before the TCP layer goes.
  WriteStartupSettingsAtExit(ctx_.settings(), ctx_.masterLink, ctx_.services().settings);
  // The TCP layer goes only now that the program really ends.
  if (!tcpReleased_) {
    ctx_.masterLink.cscResult = ReleaseTcpLayer();
    tcpReleased_ = true;
  }
  e->accept();
}

}  // namespace zav::ui
