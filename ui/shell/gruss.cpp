/*
 * Builds the start-up dialog that offers the four recent files, going on without a file, or
 * quitting, and ends with one of the Outcome values. The left frame holds the recent-file buttons
 * and clickable labels, the command row, two hidden read-only texts and a progress bar handed to
 * the greeting-progress service. The right frame shows fixed program information. Mouse moves over
 * the frame and the buttons pass through eventFilter, which together with the labels' hovered
 * signal keeps at most one label bold. loading_ is set while a recent file opens, and while it is
 * set the open, continue and quit commands return at once.
 */
#include "shell/gruss.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_context.h"
#include "place.h"
#include "shell/file_commands.h"
#include "shell/main_window_texts.h"
#include "shell/shell_pictures.h"
#include "shell/shell_widgets.h"
#include "shell/startup_settings.h"
#include "text.h"

namespace zav::ui {

namespace {

// Shown in the read-only box that the disclaimer button reveals.
const char* const kDisclaimer =
    "HAFTUNGSAUSSCHLUSS - Disclaimer <<KELVARO Setup Lumera>>\n\n"
    "Diese Software wird kostenlos abgegeben. Sie darf frei kopiert und installiert, aber weder verändert noch "
    "verkauft werden.\n\n"
    "Die Benutzung erfolgt auf eigenes Risiko. Es wird keine Gewährleistung übernommen und jede Haftung für "
    "Schäden, die aus der Benutzung entstehen, ist ausgeschlossen.\n\n"
    "Die Verantwortung für den Betrieb der Gebäudeautomation liegt beim Benutzer. Alle Funktionen sind "
    "persönlich zu testen.";

// Shown in the read-only box that the release-notes button reveals.
const char* const kReleaseNotes =
    "<<KELVARO Setup Lumera 11.104>>  03.02.2022  (Master-Firmware 1.6)\n"
    "- Export für die App und Web-App-Kameras überarbeitet\n"
    "- Taster-Generation G2 mit RGB-LED und eingebautem Schaltaktor\n"
    "- Dateiversion 11104\n"
    "----------------------------------------------------------------\n"
    "<<KELVARO Setup Lumera 11.000>>  14.06.2021  (Master-Firmware 1.5)\n"
    "- Neues Dateiformat der Generation 11\n"
    "- Funktionsmodule und Logikmodule erweitert\n"
    "----------------------------------------------------------------\n"
    "ENDE\n"
    "----------------------------------------------------------------\n";

// Shown under the program banner in the information block.
const char* const kMakerNotice =
    "Morlunda AG\nGebäudeautomation\n\nFragen zur Installation beantwortet Ihr Fachpartner.";

}  // namespace

Gruss::Gruss(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Gruss"));
  setWindowTitle(QStringLiteral("Willkommen bei Morlunda AG"));
  setModal(true);
  resize(1090, 507);  // 16350 x 7605 twips
  auto* outer = new QHBoxLayout(this);

  frame2_ = new QGroupBox(this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  // Mouse tracking lets the frame report moves without a pressed button, so moving off the labels
  // clears the bold one.
  frame2_->setMouseTracking(true);
  frame2_->installEventFilter(this);
  auto* left = new QVBoxLayout(frame2_);
  label3_ = new QLabel(QStringLiteral("Zuletzt verwendete Dateien öffnen:"), frame2_);
  label3_->setObjectName(QStringLiteral("Label3"));
  left->addWidget(label3_);
  auto* grid = new QGridLayout;
  SettingsStore& store = ctx_.services().settings;
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The ampersand gives the buttons their Alt+1 to Alt+4 shortcuts.
    auto* b = new QPushButton(QStringLiteral("&%1 ").arg(i + 1), frame2_);
    b->setObjectName(QStringLiteral("Command1_%1").arg(i));
    b->setMaximumWidth(48);
    b->setMouseTracking(true);
    // A move over the button makes its label bold; it must not reach the frame, which would undo that.
    b->setAttribute(Qt::WA_NoMousePropagation);
    b->installEventFilter(this);
    const std::string name = ReadRecentFile(store, i);
    // A button whose entry is the empty marker is disabled. Its label still shows the marker and
    // still calls openRecent, which then returns.
    b->setEnabled(name != kEmptyRecentFile);
    connect(b, &QPushButton::clicked, this, [this, i] { openRecent(i); });
    auto* l = new ClickLabel(qs(name), frame2_);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    // The button and the label call the same openRecent, with the row index captured for each.
    connect(l, &ClickLabel::clicked, this, [this, i] { openRecent(i); });
    connect(l, &ClickLabel::hovered, this, [this, i] { setBoldLabel(i); });
    grid->addWidget(b, i, 0);
    grid->addWidget(l, i, 1);
    buttons_[u] = b;
    labels_[u] = l;
  }
  grid->setColumnStretch(1, 1);
  left->addLayout(grid);

  auto* ok = new QPushButton(QStringLiteral("&Weiter, ohne eine Datei zu öffnen"), frame2_);
  ok->setObjectName(QStringLiteral("OK"));
  connect(ok, &QPushButton::clicked, this, &Gruss::continueWithoutFile);
  auto* quitButton = new QPushButton(QStringLiteral("&Beenden"), frame2_);
  quitButton->setObjectName(QStringLiteral("Command5"));
  connect(quitButton, &QPushButton::clicked, this, &Gruss::quit);
  command2_ = new QPushButton(QStringLiteral("Haftungsausschluss"), frame2_);
  command2_->setObjectName(QStringLiteral("Command2"));
  connect(command2_, &QPushButton::clicked, this, [this] { showText(1); });
  command4_ = new QPushButton(QStringLiteral("Neu in 11.104"), frame2_);
  command4_->setObjectName(QStringLiteral("Command4"));
  connect(command4_, &QPushButton::clicked, this, [this] { showText(2); });
  command3_ = new QPushButton(QStringLiteral("Verbergen"), frame2_);
  command3_->setObjectName(QStringLiteral("Command3"));
  connect(command3_, &QPushButton::clicked, this, [this] { showText(0); });
  auto* row = new QHBoxLayout;
  row->addWidget(ok);
  row->addWidget(quitButton);
  row->addStretch(1);
  row->addWidget(command2_);
  row->addWidget(command4_);
  row->addWidget(command3_);
  left->addLayout(row);
  // What hides keeps its room, so that nothing beside or below it moves: the buttons beside "Verbergen", and the
  // recent files below their heading while a file opens.
  KeepRoomWhenHidden({label3_, command2_, command3_, command4_});

  text1_ = new QPlainTextEdit(QString::fromUtf8(kDisclaimer), frame2_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text4_ = new QPlainTextEdit(QString::fromUtf8(kReleaseNotes), frame2_);
  text4_->setObjectName(QStringLiteral("Text4"));
  for (auto* t : {text1_, text4_}) {
    t->setReadOnly(true);
    t->setVisible(false);
    left->addWidget(t, 1);
  }
  left->addStretch(0);
  progress_ = new QProgressBar(frame2_);
  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  left->addWidget(progress_);
  // The greeting-progress service drives this bar while a file opens; it starts hidden.
  ctx_.uiServices().greetingProgress().attach(progress_);
  ctx_.uiServices().greetingProgress().setVisible(false);

  // The notice sits in no layout; openRecent places it by hand over the hidden heading.
  label5_ = new QLabel(QStringLiteral("Datei wird geöffnet ..."), frame2_);
  label5_->setObjectName(QStringLiteral("Label5"));
  label5_->setVisible(false);

  // The information block: version, maker's notice, picture and release date.
  auto* infoFrame = new QGroupBox(this);
  infoFrame->setObjectName(QStringLiteral("Frame1"));
  auto* right = new QVBoxLayout(infoFrame);
  auto* text2 = new QLabel(QString::fromLatin1(kProgramBanner), infoFrame);
  text2->setObjectName(QStringLiteral("Text2"));
  QFont big = text2->font();
  // The banner is 1.4 times the default size; for example, 9 pt becomes 12.6 pt.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  text2->setFont(big);
  auto* text3 = new QLabel(QString::fromUtf8(kMakerNotice), infoFrame);
  text3->setObjectName(QStringLiteral("Text3"));
  auto* image1 = new QLabel(infoFrame);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setPixmap(drawPushButtonSchematic(QSize(180, 180)));
  image1->setAlignment(Qt::AlignCenter);
  auto* label2 = new QLabel(QString::fromLatin1(kProgramReleaseDate), infoFrame);
  label2->setObjectName(QStringLiteral("Label2"));
  right->addWidget(text2);
  right->addWidget(text3);
  right->addWidget(image1, 1);
  right->addWidget(label2);

  outer->addWidget(frame2_, 3);
  outer->addWidget(infoFrame, 2);
}

void Gruss::openRecent(int index) {
  // Guards against a second open, or any other command, that arrives while events are processed
  // below.
  if (loading_) return;
  // An empty entry ("---") opens nothing.
  if (ReadRecentFile(ctx_.services().settings, index) == kEmptyRecentFile) return;
  loading_ = true;
  // The heading and text buttons hide but keep their room, so the recent-file rows stay where they
  // are under the notice.
  for (QWidget* w : std::initializer_list<QWidget*>{command2_, command4_, text1_, text4_, label3_}) w->setVisible(false);
  label5_->move(32, 16);  // 480 x 240 twips
  label5_->adjustSize();
  label5_->raise();
  label5_->setVisible(true);
  // The repaint and the event pass make the notice appear before OpenRecentFile starts, which may
  // run long.
  repaint();
  ctx_.services().ui.processEvents();
  OpenRecentFile(ctx_.model(), ctx_.services(), ctx_.projectFiles(), index);
  loading_ = false;
  done(Opened);
}

void Gruss::continueWithoutFile() {
  if (loading_) return;
  // ContinueWithoutFile updates the model before the dialog ends as Continued.
  ContinueWithoutFile(ctx_.model());
  done(Continued);
}

void Gruss::quit() {
  if (loading_) return;
  done(Quit);
}

// Escape and the close box go on without a file; while loading they do nothing, since
// continueWithoutFile returns.
void Gruss::reject() { continueWithoutFile(); }

void Gruss::showText(int which) {
  // With which set to 1 or 2, the chosen text shows and "Verbergen" appears, while the other two
  // buttons are left as they are. With 0, both texts hide, the two buttons return and "Verbergen"
  // hides.
  text1_->setVisible(which == 1);
  text4_->setVisible(which == 2);
  if (which == 0) {
    command2_->setVisible(true);
    command4_->setVisible(true);
  }
  command3_->setVisible(which != 0);
}

void Gruss::setBoldLabel(int index) {
  // Index -1, or any number outside 0 to 3, makes all four labels plain.
  for (int i = 0; i < 4; ++i) labels_[static_cast<std::size_t>(i)]->setBold(i == index);
}

bool Gruss::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseMove) {
    // A move over the bare frame clears the bold label; a move over a button makes that button's
    // own label bold.
    if (watched == frame2_) setBoldLabel(-1);
    for (int i = 0; i < 4; ++i)
      if (watched == buttons_[static_cast<std::size_t>(i)]) setBoldLabel(i);
  }
  // Every event passes on to the base filter, so the watched widgets still get their moves.
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
