/*
 * Edits the web-app camera records of the model one camera at a time. A tab bar picks the camera,
 * and a single set of settings widgets serves all cameras: showCamera fills it from the model and
 * storeCamera writes it back, always for the camera in shown_, before the next camera is shown.
 * The eight signal buttons map to event numbers shown_ * 8 + row. Those events' actions are edited
 * in the window "Actmask_universal" through the action-editor hand-over, and showUsage refreshes
 * the button captions after each edit. Closing stores the shown camera and checks every camera; it
 * accepts only when none is faulty, otherwise it switches to the first faulty one and marks its
 * fields.
 */
#include "app/ip_webapp_kameras.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

#include "app_context.h"
#include "master/address_check.h"
#include "logic/usage_caption.h"
#include "model/model.h"
#include "model/conversions.h"
#include "model/inputs.h"
#include "text.h"
#include "twips.h"

namespace zav::ui {

namespace {

// A grey surveillance camera with its number in the upper left corner.
QPixmap cameraPicture(int number) {
  // The pixmap is 55 by 55 device pixels, matching the unscaled 55-pixel label it is placed in;
  // the number goes into the 16-by-16 box at the top left.
  QPixmap pm(55, 55);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(80, 80, 80), 2));
  p.setBrush(QColor(190, 190, 190));
  p.drawRoundedRect(QRectF(10, 20, 32, 16), 3, 3);
  p.drawPolygon(QPolygonF({QPointF(42, 23), QPointF(52, 18), QPointF(52, 38), QPointF(42, 33)}));
  p.drawLine(QPointF(22, 36), QPointF(22, 48));
  p.drawLine(QPointF(12, 48), QPointF(32, 48));
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(14);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString::number(number));
  return pm;
}

}  // namespace

IP_WebApp_Kameras::IP_WebApp_Kameras(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("IP_WebApp_Kameras"));
  setWindowTitle(QStringLiteral("IP-Kameras"));
  setModal(true);
  setFixedSize(px(13305), px(9345));
  ctx_.model().project.modified = 1;

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("TabStrip1"));
  // The tabs start with empty captions; showCamera writes every tab's caption and tooltip from the
  // model.
  for (int k = 0; k < kWebAppCameras; ++k) tabs_->addTab(QString());
  tabs_->setGeometry(px(120), px(120), px(13000), px(420));

  auto* settings = new QGroupBox(QStringLiteral("Einstellungen der Kamera"), this);
  settings->setObjectName(QStringLiteral("Frame1"));
  settings->setGeometry(px(120), px(600), px(5400), px(7800));
  // One picture per camera is built up front, all at the same spot; showCamera hides them all and
  // shows the shown camera's picture, numbered from 0 like the tabs.
  for (int k = 0; k < kWebAppCameras; ++k) {
    auto* pic = new QLabel(settings);
    pic->setObjectName(QStringLiteral("Image1_%1").arg(k));
    pic->setPixmap(cameraPicture(k));
    pic->setGeometry(px(120), px(360), 55, 55);
    pic->hide();
    pictures_[static_cast<std::size_t>(k)] = pic;
  }
  check1_ = new QCheckBox(QStringLiteral("Diese Kamera in der Web-App zeigen"), settings);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(px(1200), px(500), px(4000), px(360));
  const char* const captions[] = {"Titel der Kamera", "IP-Adresse oder Hostname", "Port", "Username", "Passwort",
                                  "ProxyStreamLifetime (120...3600 Sekunden)"};
  // Layout in twips: each caption sits at y with its control 300 below, rows 800 apart, so the
  // type combo has caption 1300 and control 1600, and the first text field has caption 2100 and
  // control 2400.
  int y = 1300;
  auto label = [&](const QString& text, int top) {
    auto* l = new QLabel(text, settings);
    l->setGeometry(px(240), px(top), px(4900), px(300));
  };
  label(QStringLiteral("Kameratyp"), y);
  combo1_ = new QComboBox(settings);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  for (const WebAppCameraTypeEntry& t : WebAppCameraTypes()) combo1_->addItem(qs(t.text), t.value);
  combo1_->setGeometry(px(240), px(y + 300), px(4900), px(380));
  // Choosing a type only rewrites the event descriptions; the type reaches the model only through
  // storeCamera.
  connect(combo1_, &QComboBox::currentIndexChanged, this, &IP_WebApp_Kameras::typeChosen);
  y += 800;
  // Index i of fields_ pairs with the i-th model text in showCamera and storeCamera. The Port
  // field (i == 2) is narrower to leave room for the IP Check button placed at its height.
  for (int i = 0; i < 6; ++i) {
    label(QString::fromUtf8(captions[i]), y);
    auto* e = new QLineEdit(settings);
    e->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    e->setGeometry(px(240), px(y + 300), px(i == 2 ? 2400 : 4900), px(380));
    // The filter lets a mouse press on a field clear its red or green mark.
    e->installEventFilter(this);
    fields_[static_cast<std::size_t>(i)] = e;
    y += 800;
  }
  field(CameraField::Password)->setEchoMode(QLineEdit::Password);
  auto* ipCheck = new QPushButton(QStringLiteral("IP Check"), settings);
  ipCheck->setObjectName(QStringLiteral("Command5"));
  ipCheck->setGeometry(px(2800), field(CameraField::Port)->y(), px(1400), px(380));
  connect(ipCheck, &QPushButton::clicked, this, &IP_WebApp_Kameras::ipCheck);

  auto* events = new QGroupBox(QStringLiteral("Ereignisse der Kamera"), this);
  events->setObjectName(QStringLiteral("Frame2"));
  events->setGeometry(px(5640), px(600), px(7540), px(7800));
  for (int n = 0; n < 8; ++n) {
    auto* d = new QLineEdit(events);
    d->setObjectName(QStringLiteral("Text7_%1").arg(n));
    d->setReadOnly(true);
    d->setGeometry(px(120), px(400 + n * 900), px(5000), px(400));
    descriptions_[static_cast<std::size_t>(n)] = d;
    auto* b = new QPushButton(QStringLiteral("Signal %1").arg(n), events);
    b->setObjectName(QStringLiteral("Command7_%1").arg(n));
    b->setGeometry(px(5240), px(400 + n * 900), px(2160), px(400));
    // The button keeps its row n; the event it edits also depends on the camera shown when it is
    // clicked.
    connect(b, &QPushButton::clicked, this, [this, n] { signalClicked(n); });
    signals_[static_cast<std::size_t>(n)] = b;
  }

  auto* del = new QPushButton(QStringLiteral("Kamera löschen"), this);
  del->setObjectName(QStringLiteral("Command4"));
  del->setGeometry(px(120), px(8600), px(2000), px(450));
  connect(del, &QPushButton::clicked, this, &IP_WebApp_Kameras::deleteCamera);
  auto* close = new QPushButton(QStringLiteral("Schliessen"), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(px(11100), px(8600), px(2000), px(450));
  connect(close, &QPushButton::clicked, this, &IP_WebApp_Kameras::closeChecked);

  // The index is set before currentChanged is connected, so no signal fires here. The explicit
  // tabChanged(0) then stores camera 0 from the widgets just filled, shows it again and fills the
  // signal captions.
  showCamera(0);
  tabs_->setCurrentIndex(0);
  connect(tabs_, &QTabBar::currentChanged, this, &IP_WebApp_Kameras::tabChanged);
  tabChanged(0);
}

void IP_WebApp_Kameras::showCamera(int camera) {
  const InputsData& in = ctx_.model().inputs;
  const auto i = static_cast<std::size_t>(camera);
  // Only a value that parses to exactly 1 ticks the box; an empty, unparsable or other value
  // leaves it unticked. storeCamera writes back "1" or "0".
  check1_->setChecked(ToInt16(in.webAppCameraShown[i]) == std::optional<std::int16_t>(1));
  const std::string_view texts[] = {in.webAppCameraTitle[i], in.webAppCameraHost[i], in.webAppCameraPort[i],
                                    in.webAppCameraUser[i],  in.webAppCameraPassword[i],
                                    in.webAppCameraStreamLifetime[i]};
  for (std::size_t f = 0; f < fields_.size(); ++f) fields_[f]->setText(qs(texts[f]));
  const auto type = ToInt16(in.webAppCameraType[i]);
  // A type that does not parse, or is not in the combo's list (findData gives -1), leaves no entry
  // selected and shows the descriptions for type -1.
  const int position = type ? combo1_->findData(static_cast<int>(*type)) : -1;
  combo1_->setCurrentIndex(position);
  typeChosen(position);
  for (int k = 0; k < kWebAppCameras; ++k) {
    tabs_->setTabText(k, qs(WebAppCameraTabCaption(ctx_.model(), k)));
    tabs_->setTabToolTip(k, qs(WebAppCameraTabToolTip(ctx_.model(), k)));
  }
  for (QLabel* p : pictures_) p->hide();
  pictures_[i]->show();
}

void IP_WebApp_Kameras::storeCamera(int camera) {
  InputsData& in = ctx_.model().inputs;
  const auto i = static_cast<std::size_t>(camera);
  in.webAppCameraShown[i] = check1_->isChecked() ? "1" : "0";
  TextRef texts[] = {in.webAppCameraTitle[i], in.webAppCameraHost[i], in.webAppCameraPort[i],
                     in.webAppCameraUser[i],  in.webAppCameraPassword[i], in.webAppCameraStreamLifetime[i]};
  for (std::size_t f = 0; f < fields_.size(); ++f) texts[f] = fromQs(fields_[f]->text());
  // With no entry selected, the model's type is left as it was.
  if (combo1_->currentIndex() >= 0) in.webAppCameraType[i] = Dec(combo1_->currentData().toInt());
}

void IP_WebApp_Kameras::showUsage() {
  for (int row = 0; row < 8; ++row) {
    // Events run eight per camera: on camera 2, row 3 reads event 2 * 8 + 3 = 19.
    const UsageCaption c = EventUsageCaption(ctx_.model().actions.cameras, shown_ * 8 + row);
    QPushButton* b = signals_[static_cast<std::size_t>(row)];
    b->setText(qs(c.text));
    QFont f = b->font();
    f.setBold(c.bold);
    b->setFont(f);
  }
}

void IP_WebApp_Kameras::tabChanged(int index) {
  // Storing before shown_ changes keeps the old camera's edits. In the other order, the old
  // camera's widgets would be written into the new camera's record.
  if (index < 0) return;
  storeCamera(shown_);
  shown_ = index;
  showCamera(shown_);
  showUsage();
}

void IP_WebApp_Kameras::typeChosen(int position) {
  const int type = position >= 0 ? combo1_->itemData(position).toInt() : -1;
  const auto texts = WebAppCameraEventTexts(type);
  for (std::size_t n = 0; n < texts.size(); ++n) descriptions_[n]->setText(qs(texts[n]));
}

void IP_WebApp_Kameras::signalClicked(int row) {
  UiServices& ui = ctx_.services().ui;
  // An unticked camera's events are edited only after the user agrees to tick it; the tick reaches
  // the model at the next storeCamera.
  if (!check1_->isChecked()) {
    if (ui.message("Soll diese Kamera aktiviert werden?", MsgButtons::YesNo, MsgIcon::Question, "Kamera") !=
        MsgResult::Yes)
      return;
    check1_->setChecked(true);
  }
  QPushButton* b = signals_[static_cast<std::size_t>(row)];
  b->setEnabled(false);
  ActionEditorHandOver& h = ctx_.handOver.actionEditor;
  // The editor receives the same event numbering that showUsage reads.
  h.currentCameraEvent = static_cast<std::int16_t>(shown_ * 8 + row);
  h.title = ansi("Funktionen, die durch diese Kamera ausgelöst werden: ") + fromQs(field(CameraField::Title)->text());
  h.mode = "webcam";
  ui.setBusy(true);
  ctx_.openWindow("Actmask_universal", this);
  ui.setBusy(false);
  // The editor may have changed this event's actions, so the captions are read again.
  showUsage();
  b->setEnabled(true);
}

void IP_WebApp_Kameras::mark(QLineEdit* f, int state) {
  // Only the background is styled; state 0 clears the style sheet.
  if (state == 1) f->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 192);"));
  else if (state == 2) f->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
  else f->setStyleSheet(QString());
}

void IP_WebApp_Kameras::ipCheck() {
  QLineEdit* host = field(CameraField::Host);
  QLineEdit* port = field(CameraField::Port);
  const std::string result = ValidateIpAddress(fromQs(host->text()), fromQs(port->text()), 0, ctx_.masterLink,
                                               ctx_.masterSession().tcp, ctx_.services().ui);
  // Both fields are first marked as passed, then those the result names as faulty turn red, so a
  // field not named stays green.
  mark(host, 2);
  mark(port, 2);
  const AddressMarks a = AddressCheckMarks(result);
  if (a.hostFaulty) mark(host, 1);
  if (a.portFaulty) mark(port, 1);
  if (a.focus) field(*a.focus)->setFocus();
}

void IP_WebApp_Kameras::deleteCamera() {
  const MsgResult answer = ctx_.services().ui.message(
      ansi("Aktuelle Kamera löschen? Dieser Befehl kann nicht rückgängig gemacht werden!"), MsgButtons::YesNoCancel,
      MsgIcon::Question, ansi("Löschen"), 2);
  if (answer != MsgResult::Yes) return;
  // The shown camera is passed as both arguments. The widgets are then reloaded from the model,
  // which drops this camera's edits not yet stored.
  SetWebAppCameraDefaults(ctx_.model(), shown_, shown_);
  showCamera(shown_);
  showUsage();
}

void IP_WebApp_Kameras::closeChecked() {
  // Stored first so that the checks below see the edits of the camera on screen.
  storeCamera(shown_);
  for (int k = 0; k < kWebAppCameras; ++k) {
    MasterSession session = ctx_.masterSession();
    const CameraCheck check = CheckWebAppCamera(ctx_.model(), k, ctx_.masterLink, session.tcp, ctx_.services().ui);
    // Cameras are checked in order, and the first faulty one ends the loop with the window still
    // open.
    if (!check.fault()) continue;
    // When the index changes, setCurrentIndex emits currentChanged and so runs tabChanged. The
    // call below covers the case where shown_ still differs.
    tabs_->setCurrentIndex(k);
    if (shown_ != k) tabChanged(k);
    for (CameraField f : check.faulty) mark(field(f), 1);
    if (check.focus) field(*check.focus)->setFocus();
    return;
  }
  accept();
}

bool IP_WebApp_Kameras::eventFilter(QObject* watched, QEvent* e) {
  // A click into any of the six fields clears that field's check colour.
  if (e->type() == QEvent::MouseButtonPress)
    for (QLineEdit* f : fields_)
      if (watched == f) mark(f, 0);
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
