/*
 * Builds the UPnP dialog and links audio devices into the 32 slots held in the model's actuator
 * data. A query asks the master for its devices through QueryAudioDevices and lists what it
 * returns. Each slot row's Edit button opens the frame for that slot and records the slot in
 * editedSlot_; the frame's buttons then take over or delete the link, and each refreshes the
 * details and the bold marks. Every edit of a slot location or of the volume step, and every
 * keystroke in the device number box, sets the project's modified flag.
 */
#include "live/upnp_fenster.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app_context.h"
#include "live/audio_devices.h"
#include "live/live_frame.h"
#include "live/live_request.h"
#include "model/conversions.h"
#include "model/model.h"
#include "program_look.h"
#include "shell/shell_pictures.h"
#include "text.h"

namespace zav::ui {

namespace {

QPlainTextEdit* listing(QWidget* parent, const char* name) {
  QPlainTextEdit* t = MakeTextBox(parent, name);
  t->setFont(QFont(QStringLiteral("Courier New")));
  return t;
}

}  // namespace

UPnP_Fenster::UPnP_Fenster(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("UPnP_Fenster"));
  setWindowTitle(QStringLiteral("UPnP-Konfiguration"));
  setModal(true);
  setFixedSize(px(17115), px(10485));
  auto* step1 = new QLabel(QStringLiteral("Schritt 1: Audiogeräte anzeigen"), this);
  step1->setGeometry(px(120), px(120), px(7200), px(285));
  command3_ = new QPushButton(QStringLiteral("Audiogeräte anzeigen (UPnP-Abfrage)"), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setGeometry(px(120), px(480), px(3600), px(435));
  check1_ = new QCheckBox(QStringLiteral("Nur steuerbare Audiogeräte anzeigen"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(px(3840), px(540), px(3500), px(285));
  text1_ = listing(this, "Text1");
  text1_->setGeometry(px(120), px(1080), px(7200), px(8700));
  textVerbind_ = MakeConnectingBox(this);

  auto* step2 = new QLabel(QStringLiteral("Schritt 2: Audiogeräte mit Master verbinden"), this);
  step2->setGeometry(px(7560), px(120), px(7200), px(285));
  auto* locationHeading = new QLabel(QStringLiteral("Raum oder Standort"), this);
  locationHeading->setGeometry(px(8280), px(420), px(3000), px(255));
  // Two columns of 16 rows: slot s goes to column s/16 and row s%16, with rows 540 apart. For
  // example, slot 17 sits in the right column at left 7560+4800 = 12360 and top 720+540 = 1260.
  for (int s = 0; s < 32; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const int column = s / 16, top = 720 + 540 * (s % 16);
    const int left = 7560 + column * 4800;
    label2_[i] = new QLabel(QStringLiteral("Nr"), this);
    label2_[i]->setObjectName(IndexedName("Label2", s));
    label2_[i]->setGeometry(px(left), px(top), px(600), px(285));
    text2_[i] = new QLineEdit(this);
    text2_[i]->setObjectName(IndexedName("Text2", s));
    text2_[i]->setGeometry(px(left + 720), px(top), px(2900), px(285));
    command5_[i] = new QPushButton(QStringLiteral("Edit"), this);
    command5_[i]->setObjectName(IndexedName("Command5", s));
    command5_[i]->setGeometry(px(left + 3720), px(top), px(700), px(285));
    // The lambda captures s by value, so each Edit button opens its own slot.
    connect(command5_[i], &QPushButton::clicked, this, [this, s] { edit(s); });
  }
  command2_ = new QPushButton(QStringLiteral("&Schliessen"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(px(15240), px(9840), px(1695), px(435));
  // The help button shows no caption but the help sign.
  command20_ = new QPushButton(this);
  command20_->setObjectName(QStringLiteral("Command20"));
  command20_->setIcon(QIcon(drawHelpSign(22)));
  command20_->setIconSize(QSize(22, 22));
  command20_->setGeometry(px(14640), px(9840), px(435), px(435));

  // The frame starts at the same place as the step-2 heading and is wide enough to cover both slot
  // columns. It is created after the rows and fills its background, so when shown it covers the
  // rows behind it.
  frame2_ = new QGroupBox(this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  frame2_->setGeometry(px(7560), px(120), px(9375), px(9600));
  frame2_->setAutoFillBackground(true);
  auto frameLabel = [this](const QString& text, int top) {
    auto* l = new QLabel(text, frame2_);
    l->setGeometry(px(240), px(top), px(8800), px(285));
  };
  frameLabel(QStringLiteral("Raum oder Standort"), 360);
  text6_ = new QLineEdit(frame2_);
  text6_->setObjectName(QStringLiteral("Text6"));
  text6_->setReadOnly(true);
  text6_->setGeometry(px(240), px(660), px(4000), px(285));
  frameLabel(QStringLiteral("uuid"), 1020);
  text3_ = new QLineEdit(frame2_);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setReadOnly(true);
  text3_->setGeometry(px(240), px(1320), px(8800), px(285));
  text5_ = listing(frame2_, "Text5");
  text5_->setGeometry(px(240), px(1740), px(8800), px(4800));
  frameLabel(QStringLiteral("Hier \"UPnP-Gerätenummer im Netzwerk [x]\" für diesen Standort eingeben"), 6660);
  text4_ = new QLineEdit(frame2_);
  text4_->setObjectName(QStringLiteral("Text4"));
  text4_->setGeometry(px(240), px(6960), px(1200), px(285));
  frameLabel(QStringLiteral("Schrittweite der Lautstärke mit jedem Tastendruck (+/-)"), 7440);
  text7_ = new QLineEdit(frame2_);
  text7_->setObjectName(QStringLiteral("Text7"));
  text7_->setReadOnly(true);
  text7_->setGeometry(px(240), px(7740), px(800), px(285));
  upDown1_ = new QSpinBox(frame2_);
  upDown1_->setObjectName(QStringLiteral("UpDown1"));
  upDown1_->setRange(1, 10);
  upDown1_->setSingleStep(1);
  upDown1_->setGeometry(px(1080), px(7740), px(900), px(285));
  command4_ = new QPushButton(QStringLiteral("Übernehmen"), frame2_);
  command4_->setObjectName(QStringLiteral("Command4"));
  command4_->setGeometry(px(240), px(8400), px(1800), px(435));
  command7_ = new QPushButton(QStringLiteral("Löschen"), frame2_);
  command7_->setObjectName(QStringLiteral("Command7"));
  command7_->setGeometry(px(2280), px(8400), px(1800), px(435));
  command6_ = new QPushButton(QStringLiteral("Schliessen"), frame2_);
  command6_->setObjectName(QStringLiteral("Command6"));
  command6_->setGeometry(px(7200), px(8400), px(1800), px(435));

  connect(command3_, &QPushButton::clicked, this, &UPnP_Fenster::query);
  // Pending events are handled before the listing is rebuilt with the filter's new state.
  connect(check1_, &QCheckBox::clicked, this, [this] {
    ctx_.uiServices().processEvents();
    listFound();
  });
  connect(command4_, &QPushButton::clicked, this, &UPnP_Fenster::takeOver);
  connect(command7_, &QPushButton::clicked, this, &UPnP_Fenster::unlink);
  connect(command6_, &QPushButton::clicked, this, &UPnP_Fenster::closeFrame);
  connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
  connect(command20_, &QPushButton::clicked, this, [this] {
    ctx_.model().project.helpTopic = 3;
    ctx_.openWindow("Hilfefenster", this);
  });
  Model& m = ctx_.model();
  for (int s = 0; s < 32; ++s)
    connect(text2_[static_cast<std::size_t>(s)], &QLineEdit::textChanged, this, [this, s](const QString& t) {
      Model& model = ctx_.model();
      model.project.modified = 1;
      model.actuators.upnpSlotLocation[static_cast<std::size_t>(s)] = fromQs(t);
    });
  // Typing in the device number box removes the yellow background left by a failed takeOver.
  connect(text4_, &QLineEdit::textChanged, this, [this] {
    ctx_.model().project.modified = 1;
    text4_->setStyleSheet(QString());
  });
  // The value is written to the slot in editedSlot_, so it relies on edit having set that slot
  // first. The value is stored as decimal text and mirrored in the read-only text7_.
  connect(upDown1_, &QSpinBox::valueChanged, this, [this](int v) {
    if (suppressListing_) return;
    Model& model = ctx_.model();
    model.project.modified = 1;
    model.actuators.upnpSlotVolumeStep[static_cast<std::size_t>(editedSlot_)] = Dec(v);
    text7_->setText(QString::number(v));
  });

  // The opening: slot labels and locations (filling the boxes counts as a change of each), the frame
  // hidden, the listing empty and the filter on.
  for (int s = 0; s < 32; ++s) {
    const auto i = static_cast<std::size_t>(s);
    label2_[i]->setText(QStringLiteral("A") + qs(PadTwoDigits(s)));
    text2_[i]->setText(qs(m.actuators.upnpSlotLocation[i]));
  }
  m.project.modified = 1;
  frame2_->hide();
  frame2_->setTitle(QStringLiteral("Verknüpfung Audiogeräte mit dem System"));
  text1_->clear();
  text4_->clear();
  // While suppressListing_ is set, listFound only clears the listing and a spinner change is not
  // stored.
  suppressListing_ = true;
  check1_->setChecked(true);
  suppressListing_ = false;
  // Runs after the boxes are filled, so the bold marks and tooltips match the stored uuids.
  markLinked();
}

UPnP_Fenster::~UPnP_Fenster() = default;

void UPnP_Fenster::query() {
  // A second click on the query while it waits is dropped, and the window stays open until it has ended.
  if (exchangeRunning()) return;
  // The hold lives until the method returns, so it covers the whole exchange below, including the
  // hiding of the connecting box.
  ExchangeHold hold(*this);
  UiServices& ui = ctx_.uiServices();
  ui.setBusy(true);
  textVerbind_->setText(ConnectingText(ctx_.masterLink));
  // The connecting box goes 200 to the right of the query button and 300 above it, clamped at 0 so
  // it never leaves the window's top edge.
  textVerbind_->move(command3_->x() + px(200), std::max(0, command3_->y() - px(300)));
  textVerbind_->show();
  MasterSession s = ctx_.masterSession();
  // The listing is rebuilt only when the query succeeds; on failure the old listing stays. Busy is
  // cleared and the box is hidden in either case.
  if (QueryAudioDevices(s, ctx_.model().actuators)) listFound();
  ui.setBusy(false);
  textVerbind_->hide();
}

void UPnP_Fenster::listFound() {
  // Clearing comes first, so a suppressed call still leaves the box empty.
  text1_->clear();
  if (suppressListing_) return;
  std::string all;
  // One block per slot, all 32, filtered by the check box's state.
  for (int n = 0; n < 32; ++n) all += FoundAudioDeviceBlock(ctx_.model().actuators, n, check1_->isChecked());
  text1_->setPlainText(qs(all));
}

void UPnP_Fenster::showDetails(int slot) {
  const auto& a = ctx_.model().actuators;
  text3_->setText(qs(a.upnpSlotUuid[static_cast<std::size_t>(slot)]));
  // The location comes from the slot's row box on screen, not from the model.
  text6_->setText(text2_[static_cast<std::size_t>(slot)]->text());
  text5_->setPlainText(qs(AudioSlotDetails(a, slot)));
}

void UPnP_Fenster::markLinked() {
  const auto& a = ctx_.model().actuators;
  for (std::size_t s = 0; s < 32; ++s) {
    // A slot counts as linked exactly when its stored uuid is non-empty. Unlinked slots are shown
    // normal-weight with the tooltip "uuid:leer".
    const bool linked = !a.upnpSlotUuid[s].empty();
    for (QWidget* w : std::initializer_list<QWidget*>{command5_[s], text2_[s], label2_[s]}) setBold(w, linked);
    // The uuid comes from the master: shown as plain text.
    command5_[s]->setToolTip(linked ? plainToolTip(qs(a.upnpSlotUuid[s])) : QStringLiteral("uuid:leer"));
  }
}

void UPnP_Fenster::edit(int slot) {
  // An out-of-range slot is ignored and leaves editedSlot_ unchanged.
  if (slot < 0 || slot >= 32) return;
  editedSlot_ = slot;
  // editedSlot_ is already set at this point, but a slot with no location text only gets the
  // message and the frame stays closed.
  if (text2_[static_cast<std::size_t>(slot)]->text().isEmpty()) {
    LiveInformation(ctx_.uiServices(), ansi("Das Textfeld für den Standort muss definiert sein"));
    return;
  }
  frame2_->show();
  frame2_->raise();
  showDetails(slot);
  const std::string& step = ctx_.model().actuators.upnpSlotVolumeStep[static_cast<std::size_t>(slot)];
  text7_->setText(qs(step));
  // A value the spinner takes moves it; a move runs its change handler, which stores the value back as text.
  if (const auto v = ToInt16(step); v && *v >= 1 && *v <= 10) upDown1_->setValue(*v);
  text4_->clear();
  text4_->setFocus();
  // All Edit buttons stay disabled while the frame is open, so only one slot is edited at a time.
  // closeFrame enables them again.
  for (QPushButton* b : command5_) b->setEnabled(false);
}

void UPnP_Fenster::takeOver() {
  // The yellow background is reset before each attempt.
  text4_->setStyleSheet(QString());
  const AudioLinkOutcome o =
      LinkAudioDevice(ctx_.model(), editedSlot_, fromQs(text4_->text()), fromQs(text7_->text()));
  // On failure the message is shown and the details stay as they were. The box turns yellow only
  // when the outcome asks for it.
  if (!o.linked) {
    if (o.yellow) text4_->setStyleSheet(QStringLiteral("background-color: yellow;"));
    LiveInformation(ctx_.uiServices(), o.message);
    return;
  }
  showDetails(editedSlot_);
  markLinked();
}

void UPnP_Fenster::unlink() {
  // Only Yes deletes; No, Cancel and closing the message leave the link in place.
  if (ctx_.uiServices().message(ansi("Wollen Sie die Verknüpfung wirklich löschen?"), MsgButtons::YesNoCancel,
                                MsgIcon::Question, ansi("Löschen"), 1) != MsgResult::Yes)
    return;
  UnlinkAudioDevice(ctx_.model(), editedSlot_);
  showDetails(editedSlot_);
  markLinked();
}

void UPnP_Fenster::closeFrame() {
  // Re-enables the Edit buttons that edit disabled.
  for (QPushButton* b : command5_) b->setEnabled(true);
  frame2_->hide();
}

}  // namespace zav::ui
