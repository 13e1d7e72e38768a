/*
 * Builds the modal "Info" window. The PC rows are filled at construction, while the master rows
 * show "---" until Command5 reads them through a master session. The service area (state list,
 * clear, reset and trace box) starts folded, and a click on the logo folds or unfolds it.
 * readMaster, showStateList and resetMaster each return at once while exchangeRunning() is true
 * and hold an ExchangeHold for as long as they run. A click on the interface box swaps its text
 * with "----" and keeps the text in ctx_.live.savedInterfaceText.
 */
#include "live/infofenster.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app_context.h"
#include "live/live_frame.h"
#include "live/master_info.h"
#include "master/control_service.h"
#include "master/master_request.h"
#include "master/progress_form.h"
#include "model/model.h"
#include "shell/main_window_texts.h"
#include "text.h"

namespace zav::ui {

namespace {

// kFolded and kUnfolded are the two window heights; fold() tells the state apart by comparing
// height() with them.
constexpr int kInfofensterWidth = 11175, kFolded = 4965, kUnfolded = 10455;
// The boxes of the information rows reach up to the reading button, so that the master's date and time show whole
// ("Donnerstag, ..., Sommerzeit, Schaltjahr = nein"); the button's caption takes two lines.
constexpr int kInfoBoxLeft = 2760, kInfoBoxWidth = 5400, kInfoButtonLeft = 8280, kInfoButtonWidth = 2400;

// Creates a caption label and a grey read-only box on the same row at the given top, and returns
// the box for filling.
QLineEdit* row(QWidget* parent, const char* labelName, const QString& caption, const char* boxName, int top) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QLatin1String(labelName));
  l->setGeometry(px(240), px(top), px(2400), px(285));
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(boxName));
  e->setReadOnly(true);
  e->setStyleSheet(QStringLiteral("background-color: #E0E0E0;"));
  e->setGeometry(px(kInfoBoxLeft), px(top), px(kInfoBoxWidth), px(285));
  return e;
}

}  // namespace

Infofenster::Infofenster(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Infofenster"));
  setWindowTitle(QStringLiteral("Info"));
  setModal(true);
  frame2_ = new QGroupBox(QStringLiteral("Info"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  frame2_->setGeometry(px(120), px(240), px(10935), px(3495));
  text5_ = row(frame2_, "Label9", QStringLiteral("Version PC-Software"), "Text5", 360);
  text4_ = row(frame2_, "Label8", QStringLiteral("Verwendete Schnittstelle"), "Text4", 720);
  text7_ = row(frame2_, "Label2", QStringLiteral("Aktuelle Dateiversion Setup"), "Text7", 1080);
  auto* line1 = new QFrame(frame2_);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setFrameShape(QFrame::HLine);
  // The line is 2 device pixels high, not converted through px.
  line1->setGeometry(px(240), px(1500), px(kInfoBoxLeft + kInfoBoxWidth - 240), 2);
  text2_ = row(frame2_, "Label4", QStringLiteral("Firmware-Version im Master"), "Text2", 1800);
  text6_ = row(frame2_, "Label10", QStringLiteral("Datei im Master"), "Text6", 2160);
  text3_ = row(frame2_, "Label1", QStringLiteral("Zeit und Datum im Master"), "Text3", 2520);
  // "---" marks master values that have not been read yet.
  for (QLineEdit* e : {text2_, text6_, text3_}) e->setText(QStringLiteral("---"));
  command5_ = new QPushButton(QStringLiteral("&Version und Infos aus dem Master holen"), frame2_);
  command5_->setObjectName(QStringLiteral("Command5"));
  command5_->setGeometry(px(kInfoButtonLeft), px(1800), px(kInfoButtonWidth), px(1005));
  image2_ = new LogoPicture(frame2_);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setGeometry(px(8880), px(240), px(1665), px(405));

  command2_ = new QPushButton(QStringLiteral("&Schliessen"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(px(9360), px(3960), px(1695), px(435));
  auto* text13 = new QLineEdit(QStringLiteral("Die Angaben aus dem Master werden erst auf Anforderung gelesen."), this);
  text13->setObjectName(QStringLiteral("Text13"));
  text13->setReadOnly(true);
  text13->setFrame(false);
  text13->setGeometry(px(120), px(4080), px(9000), px(285));
  command1_ = new QPushButton(QStringLiteral("Zustand KELVARO Master anzeigen"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setGeometry(px(120), px(4800), px(3500), px(435));
  command6_ = new QPushButton(QStringLiteral("Textbox löschen"), this);
  command6_->setObjectName(QStringLiteral("Command6"));
  command6_->setGeometry(px(3840), px(4800), px(2000), px(435));
  command3_ = new QPushButton(QStringLiteral("Reset KELVARO Master"), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setGeometry(px(6060), px(4800), px(2600), px(435));
  text1_ = MakeTextBox(this, "Text1");
  text1_->setGeometry(px(120), px(5400), px(10935), px(4455));
  textVerbind_ = MakeConnectingBox(this);
  // The window opens folded, with the service widgets handed over so that they follow the fold
  // state.
  ShowUnfolded(this, kInfofensterWidth, kFolded, false, {command1_, command6_, command3_, text1_});

  connect(command5_, &QPushButton::clicked, this, &Infofenster::readMaster);
  connect(command1_, &QPushButton::clicked, this, &Infofenster::showStateList);
  connect(command3_, &QPushButton::clicked, this, &Infofenster::resetMaster);
  connect(command6_, &QPushButton::clicked, text1_, &QPlainTextEdit::clear);
  connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
  connect(image2_, &LogoPicture::clicked, this, &Infofenster::fold);
  text4_->installEventFilter(this);

  // The PC rows.
  text5_->setText(QString::fromLatin1(kProgramBanner) + QStringLiteral("  ") + QString::fromLatin1(kProgramReleaseDate));
  // Shows the master link as "host : port".
  text4_->setText(QString::fromStdString(ctx.masterLink.hostName) + QStringLiteral(" : ") +
                  QString::number(ctx.masterLink.port));
  text7_->setText(qs(ctx.model().project.fileVersionText));
}

Infofenster::~Infofenster() = default;

bool Infofenster::eventFilter(QObject* watched, QEvent* e) {
  // The release still goes on to the base filter after the toggle.
  if (watched == text4_ && e->type() == QEvent::MouseButtonRelease) toggleInterface();
  return QDialog::eventFilter(watched, e);
}

void Infofenster::appendTrace(const QString& text) {
  // Appends by rebuilding the whole text, then scrolls to the bottom so the newest trace line
  // stays in view.
  text1_->setPlainText(text1_->toPlainText() + text);
  text1_->verticalScrollBar()->setValue(text1_->verticalScrollBar()->maximum());
}

// One request at a time: the service buttons stay usable while the master is read, but a click that arrives
// while an exchange runs is dropped, and the window stays open until it has ended.
void Infofenster::readMaster() {
  if (exchangeRunning()) return;
  ExchangeHold hold(*this);
  UiServices& ui = ctx_.uiServices();
  command2_->setEnabled(false);
  command5_->setEnabled(false);
  // The rows are reset before the read, so values from an earlier read never remain next to a
  // failed one.
  for (QLineEdit* e : {text2_, text6_, text3_}) e->setText(QStringLiteral("---"));
  ui.setBusy(true);
  textVerbind_->setText(ConnectingText(ctx_.masterLink));
  const QPoint p = command5_->mapTo(this, QPoint(0, 0));
  // The connecting box goes 1100 left of and 300 above the read button, clamped at 0 so it stays
  // inside the window.
  textVerbind_->move(std::max(0, p.x() - px(1100)), std::max(0, p.y() - px(300)));
  textVerbind_->show();
  MasterInfoRows rows;
  MasterSession s = ctx_.masterSession();
  // Trace lines from the exchange are appended to the text box as they arrive; the rows afterwards
  // take whatever ReadMasterInfo left in rows.
  ReadMasterInfo(s, rows, [this](const std::string& t) { appendTrace(qs(t)); });
  text2_->setText(qs(rows.firmware));
  text6_->setText(qs(rows.file));
  text3_->setText(qs(rows.dateTime));
  ui.setBusy(false);
  textVerbind_->hide();
  // The close and read buttons are disabled only for the duration of the exchange.
  command2_->setEnabled(true);
  command5_->setEnabled(true);
}

bool Infofenster::stateList() {
  MasterSession s = ctx_.masterSession();
  std::string text;
  // On failure the text box keeps its old content and the caller gets false.
  if (!ShowDeviceStateList(s, text)) return false;
  text1_->setPlainText(qs(text));
  text1_->verticalScrollBar()->setValue(text1_->verticalScrollBar()->maximum());
  return true;
}

void Infofenster::showStateList() {
  if (exchangeRunning()) return;
  ExchangeHold hold(*this);
  stateList();
}

void Infofenster::resetMaster() {
  if (exchangeRunning()) return;
  ExchangeHold hold(*this);
  UiServices& ui = ctx_.uiServices();
  // The reset first shows the state list and stops if that exchange fails. Only a Yes in the
  // confirmation goes on; No and Cancel both return.
  if (!stateList()) return;
  if (ui.message("Wollen Sie wirklich den KELVARO Master neu starten?", MsgButtons::YesNoCancel, MsgIcon::Question,
                 ansi("Löschen"), 1) != MsgResult::Yes)
    return;
  ui.setBusy(true);
  appendTrace(QStringLiteral("\r\n\r\nNeustart wird ausgeführt, bitte warten ..."));
  MasterSession s = ctx_.masterSession();
  ForceMasterReset(s);
  // The stored master login is dropped after the forced reset.
  ForgetMasterLogin(ctx_.model().login);
  ui.setBusy(false);
  std::int16_t& count = ctx_.transfer.buffers.moduleCount;  // GeneratedModuleCount
  count = 270;
  // The progress form gets the counter by reference after it is set to 270, and its tick length
  // comes from countdownTickMs, so tests can shorten the wait.
  Progress_Form countdown(count, ctx_.model(), ui, countdownTickMs, this);
  ExecModal(countdown);
  ui.beep();
  appendTrace(QStringLiteral("\r\n\r\nNeustart fertig"));
}

void Infofenster::fold() {
  text1_->setPlainText(QStringLiteral("Infofenster ..."));
  // The service area: the three service buttons and the trace box.
  const std::initializer_list<QWidget*> service = {command1_, command6_, command3_, text1_};
  // Any height other than the two known ones leaves the fold state unchanged; the trace box text
  // is replaced on every click.
  if (height() == px(kUnfolded))
    ShowUnfolded(this, kInfofensterWidth, kFolded, false, service);
  else if (height() == px(kFolded))
    ShowUnfolded(this, kInfofensterWidth, kUnfolded, true, service);
}

void Infofenster::toggleInterface() {
  std::string& saved = ctx_.live.savedInterfaceText;
  // The first click saves the interface text and shows "----"; the next click restores the saved
  // text.
  if (text4_->text() != QStringLiteral("----")) {
    saved = fromQs(text4_->text());
    text4_->setText(QStringLiteral("----"));
  } else {
    text4_->setText(qs(saved));
  }
}

}  // namespace zav::ui
