/*
 * Runs the modal options dialog. The constructor places every control once, at fixed coordinates,
 * and connects it. It then loads the fields from the context's settings, the master link and the
 * model, and replaces state_ with the result of OpenOptions. Each button hands the field texts to
 * a command function (IpCheckCommand, CommunicationCheckCommand, AcceptOptions, CancelOptions),
 * along with an OptionsEnv built fresh for that call and the shared state_. The window then shows
 * the result line and colours whichever field the command names. Signal handlers and the event
 * filter set state_.optionsChanged and state_.addressPending, and the commands read these flags.
 */
#include "shell/setup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include "app_context.h"
#include "event_pump.h"
#include "shell/shell_widgets.h"
#include "shell/network_listing.h"
#include "place.h"
#include "text.h"

namespace zav::ui {

namespace {

// Light red marks a field that a command refused. Light green marks both address fields after an
// IP check that raised no objection.
const QColor kLightRed(255, 192, 192);
const QColor kLightGreen(192, 255, 192);

// These sizes are given to px() before they are used as pixel sizes. The window has one of two
// fixed heights. The folder frame grows from kFolderCollapsed to kFolderExpanded when the drive
// and folder lists show.
constexpr int kSetupWidth = 11640, kCollapsedHeight = 6600, kExpandedHeight = 11010;
constexpr int kFolderCollapsed = 855, kFolderExpanded = 5295;

// Plain text, so that no caption is ever read as markup.
QLabel* label(const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text));
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

Setup::Setup(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Setup"));
  setWindowTitle(QStringLiteral("IP-Adresse und Wetterstation"));
  setModal(true);
  // Every control has its place once: the details and the folder lists show where they lie, and nothing moves.

  // The PC's own network data; the details show below its buttons.
  auto* pcFrame = place(new QGroupBox(QStringLiteral("Informationen zum PC")), this, "Frame_PC", 8, 8, 352, 312);
  // The three read-only fields hold the PC's IP address, subnet mask and gateway. Row i lies at y
  // = 26 + 28·i, so the rows sit at 26, 54 and 82. refreshPcInformation fills them.
  const char* pcLabels[3] = {"IP-Adresse PC", "Subnetmaske PC", "Standardgateway"};
  for (int i = 0; i < 3; ++i) {
    place(label(pcLabels[i]), pcFrame, QString(), 12, 26 + 28 * i, 100, 22);
    text5_[i] = place(new QLineEdit(QStringLiteral("0.0.0.0")), pcFrame, QStringLiteral("Text5_%1").arg(i), 116,
                      26 + 28 * i, 224, 22);
    text5_[i]->setReadOnly(true);
  }
  auto* refresh = place(new QPushButton(QStringLiteral("Infos aktualisieren")), pcFrame, "Command6", 12, 112, 120, 24);
  auto* details = place(new QCheckBox(QStringLiteral("Details anzeigen")), pcFrame, "Check2", 140, 114, 200, 20);
  auto* ipconfig = place(new QPushButton(QStringLiteral("IPCONFIG")), pcFrame, "Command5", 12, 142, 120, 24);
  // The detail lines of the last refresh. They are hidden until "Details anzeigen" is ticked.
  list1_ = place(new QListWidget, pcFrame, "List1", 12, 174, 328, 128);
  list1_->setVisible(false);
  connect(refresh, &QPushButton::clicked, this, &Setup::refreshPcInformation);
  connect(details, &QCheckBox::clicked, this, [this](bool on) { list1_->setVisible(on); });
  connect(ipconfig, &QPushButton::clicked, this, [this] { ctx_.desktop().showAdapterReport(); });

  // The weather station.
  auto* weatherFrame = place(new QGroupBox(QStringLiteral("Wetterstation")), this, "Frame_Wetter", 368, 8, 400, 118);
  // The index of each caption is the weather-station type it stands for. The same index is the
  // button's id in the group and the slot in option1_.
  const char* weatherCaptions[4] = {"Wetterstation R03/3 ist am Master angeschlossen",
                                    "Wetterstation R03/3 ist am Buskoppler angeschlossen", "Keine Wetterstation",
                                    "Wetterstation VOV11 ist am Master angeschlossen (Beta)"};
  auto* weatherGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    option1_[i] = place(new QRadioButton(QString::fromUtf8(weatherCaptions[i])), weatherFrame,
                        QStringLiteral("Option1_%1").arg(i), 12, 24 + 22 * i, 376, 20);
    weatherGroup->addButton(option1_[i], i);
    // clicked fires only on a user's click and not on setChecked, so the load below does not mark
    // the options as changed.
    connect(option1_[i], &QRadioButton::clicked, this, [this] { state_.optionsChanged = true; });
  }

  // The master's address.
  auto* masterFrame = place(new QGroupBox(QStringLiteral("Einstellung der Ethernet-Verbindung zum Master")), this,
                            "Frame_Master", 368, 132, 400, 188);
  place(label("IP-Adresse oder Hostname Master"), masterFrame, QString(), 12, 26, 180, 22);
  text2_ = place(new QLineEdit, masterFrame, "Text2", 196, 26, 192, 22);
  place(label("HTML-Port Master"), masterFrame, QString(), 12, 54, 180, 22);
  text3_ = place(new QLineEdit, masterFrame, "Text3", 196, 54, 192, 22);
  auto* check = place(new QPushButton(QStringLiteral("IP-Check (Hostname auflösen)")), masterFrame, "Command3", 12,
                      86, 180, 24);
  auto* test =
      place(new QPushButton(QStringLiteral("Kommunikation prüfen")), masterFrame, "Command1", 196, 86, 192, 24);
  check1_ = place(new QCheckBox(QStringLiteral("Einstellungen beim Beenden des Programms auf diesem PC speichern")),
                  masterFrame, "Check1", 12, 120, 376, 20);
  label4_ = place(new QLabel, masterFrame, "Label4", 12, 150, 376, 20);
  label4_->setTextFormat(Qt::PlainText);
  // Any edit of the address or port makes the address pending again. The event filter also catches
  // presses into both fields.
  connect(text2_, &QLineEdit::textChanged, this, [this] { state_.addressPending = true; });
  connect(text3_, &QLineEdit::textChanged, this, [this] { state_.addressPending = true; });
  text2_->installEventFilter(this);
  text3_->installEventFilter(this);
  connect(check, &QPushButton::clicked, this, &Setup::ipCheck);
  connect(test, &QPushButton::clicked, this, &Setup::communicationCheck);
  connect(check1_, &QCheckBox::clicked, this, [this] { state_.optionsChanged = true; });

  // The standard folder; expanded, its frame shows the drive and folder lists below the folder's box.
  folderFrame_ = place(new QGroupBox(QStringLiteral("Standardordner für Dateien")), this, "Frame_Ordner", 8, 328, 592,
                       px(kFolderCollapsed));
  text1_ = place(new QLineEdit, folderFrame_, "Text1", 12, 26, 480, 22);
  auto* change = place(new QPushButton(QStringLiteral("Ändern")), folderFrame_, "Command2", 500, 25, 80, 24);
  drive1_ = place(new QComboBox, folderFrame_, "Drive1", 12, 60, 568, 22);
  // Every drive is listed in the platform's own path notation.
  for (const QFileInfo& d : QDir::drives()) drive1_->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
  dirModel_ = new QFileSystemModel(this);
  // The model lists only folders and drives. An empty root path lets the model list the drives
  // themselves.
  dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  dirModel_->setRootPath(QString());
  // The tree starts at y 90 below the drive list, and its height is the expanded frame height
  // minus 100, so it ends inside the expanded frame.
  dir1_ = place(new QTreeView, folderFrame_, "Dir1", 12, 90, 568, px(kFolderExpanded) - 100);
  dir1_->setModel(dirModel_);
  // Only the name column stays visible.
  for (int c = 1; c < dirModel_->columnCount(); ++c) dir1_->hideColumn(c);
  dir1_->setHeaderHidden(true);
  connect(change, &QPushButton::clicked, this, &Setup::toggleFolderFrame);
  connect(drive1_, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
    state_.optionsChanged = true;
    const QModelIndex root = dirModel_->index(drive);
    if (root.isValid()) dir1_->setRootIndex(root);  // a drive that cannot be read is ignored
  });
  // The current item changes on a click, on the keyboard and through setFolder. Each change marks
  // the options changed and copies the folder's path into text1_.
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    state_.optionsChanged = true;
    text1_->setText(dirModel_->filePath(i));
  });
  // A click on the item that is already current does not change it, so the path is copied here as
  // well.
  connect(dir1_, &QTreeView::clicked, this, [this](const QModelIndex& i) { text1_->setText(dirModel_->filePath(i)); });

  // Beside the folder frame, at the bottom of the collapsed window.
  auto* ok = place(new QPushButton(QStringLiteral("&OK")), this, "OK", 608, 400, 76, 24);
  auto* cancel = place(new QPushButton(QStringLiteral("&Abbrechen")), this, "Command4", 692, 400, 76, 24);
  connect(ok, &QPushButton::clicked, this, &Setup::acceptOptions);
  connect(cancel, &QPushButton::clicked, this, &Setup::cancelOptions);

  // Load.
  expanded_ = true;
  toggleFolderFrame();  // collapsed
  ctx_.uiServices().setBusy(true);
  state_.addressPending = true;
  text1_->setText(qs(ctx_.settings().standardDir));
  setFolder(qs(ctx_.settings().standardDir));
  text2_->setText(qs(ctx_.masterLink.hostName));
  text3_->setText(QString::number(ctx_.masterLink.port));
  label4_->clear();
  // This overwrites every flag that the text changes above have set.
  state_ = OpenOptions(env());
  const int weatherType = ctx_.model().functions.weatherStationType;
  // A stored type outside 0..3 leaves all four buttons unchecked.
  if (weatherType >= 0 && weatherType <= 3) option1_[weatherType]->setChecked(true);
  // Any value of ipSave other than "ja" or "nein" leaves the box as it is.
  if (ctx_.settings().ipSave == "ja") check1_->setChecked(true);
  if (ctx_.settings().ipSave == "nein") check1_->setChecked(false);
  refreshPcInformation();
  ctx_.uiServices().setBusy(false);
  // The window opens as unchanged, whatever the loading steps above have set.
  state_.optionsChanged = false;
}

// Bundles the model, settings, master link, the master session's TCP connection and the UI
// services that the option commands work on. A new bundle is built for each command.
OptionsEnv Setup::env() {
  return OptionsEnv{ctx_.model(), ctx_.settings(), ctx_.masterLink, ctx_.masterSession().tcp, ctx_.services().ui};
}

void Setup::setFolder(const QString& path) {
  const QModelIndex i = dirModel_->index(path);
  // An empty path is refused as well.
  if (!i.isValid() || path.isEmpty()) return;  // a folder that no longer exists leaves the list where it was
  dir1_->setCurrentIndex(i);
  dir1_->scrollTo(i);
}

// If RefreshPcInformation fails, only the first field changes, to "Kein WMI". The detail list and
// the other fields keep their previous contents. On success the list is refilled, and the three
// fields are read back from the master link after the call.
void Setup::refreshPcInformation() {
  std::vector<std::string> lines;
  if (!RefreshPcInformation(ctx_.networkAdapters(), ctx_.masterLink, ctx_.services().ui, lines)) {
    text5_[0]->setText(QStringLiteral("Kein WMI"));
    return;
  }
  list1_->clear();
  for (const auto& l : lines) list1_->addItem(qs(l));
  text5_[0]->setText(qs(ctx_.masterLink.pcIpAddress));
  text5_[1]->setText(qs(ctx_.masterLink.pcSubnetMask));
  text5_[2]->setText(qs(ctx_.masterLink.pcDefaultGateway));
}

// A null colour clears both the style sheet and the "mark" property. Otherwise "mark" holds the
// colour's name (light red gives "#ffc0c0"), so the marking can be read without parsing the style
// sheet.
void Setup::setFieldColour(QLineEdit* field, const QColor* colour) {
  field->setStyleSheet(colour ? QStringLiteral("QLineEdit { background-color: %1; }").arg(colour->name())
                              : QString());
  field->setProperty("mark", colour ? colour->name() : QString());
}

// Both marks both fields. Focus goes to the port field only for Port; in every other case it goes
// to the address field.
void Setup::mark(FieldMark m, bool focus) {
  if (m == FieldMark::Address || m == FieldMark::Both) setFieldColour(text2_, &kLightRed);
  if (m == FieldMark::Port || m == FieldMark::Both) setFieldColour(text3_, &kLightRed);
  if (focus) (m == FieldMark::Port ? text3_ : text2_)->setFocus();
}

void Setup::showResultLine() { label4_->setText(qs(state_.resultLine)); }

// Both colours and the result line are cleared first, so that after the check only the current
// outcome shows: red on the refused field(s), or green on both.
void Setup::ipCheck() {
  setFieldColour(text2_, nullptr);
  setFieldColour(text3_, nullptr);
  label4_->clear();
  auto e = env();
  const FieldMark m = IpCheckCommand(e, state_, fromQs(text2_->text()), fromQs(text3_->text()));
  showResultLine();
  if (m != FieldMark::None) {
    mark(m, true);
    return;
  }
  setFieldColour(text2_, &kLightGreen);
  setFieldColour(text3_, &kLightGreen);
}

// The command fills m only when it refuses. A refusal marks the field without moving the focus.
// Success opens "Infofenster" with this window as its parent.
void Setup::communicationCheck() {
  auto e = env();
  FieldMark m = FieldMark::None;
  const bool open = CommunicationCheckCommand(e, state_, fromQs(text2_->text()), fromQs(text3_->text()), m);
  showResultLine();
  if (!open) {
    mark(m, false);
    return;
  }
  ctx_.openWindow("Infofenster", this);
}

void Setup::acceptOptions() {
  OptionsEntries entries;
  // The group is exclusive, so at most one button is checked. If none is checked, weatherChoice
  // keeps the default of OptionsEntries.
  for (int i = 0; i < 4; ++i)
    if (option1_[i]->isChecked()) entries.weatherChoice = i;
  entries.saveTicked = check1_->isChecked();
  entries.address = fromQs(text2_->text());
  entries.port = fromQs(text3_->text());
  entries.standardDir = fromQs(text1_->text());
  auto e = env();
  const FieldMark m = AcceptOptions(e, state_, entries);
  showResultLine();
  if (m != FieldMark::None) {
    mark(m, false);
    return;
  }
  // The window closes only when AcceptOptions names no field.
  accept();
}

void Setup::cancelOptions() {
  auto e = env();
  // CancelOptions decides. When it returns false, the window stays open.
  if (CancelOptions(e, state_)) reject();
}

// The frame and the window's fixed size change together, so the OK and Abbrechen buttons beside
// the frame stay where they are.
void Setup::toggleFolderFrame() {
  expanded_ = !expanded_;
  drive1_->setVisible(expanded_);
  dir1_->setVisible(expanded_);
  folderFrame_->resize(folderFrame_->width(), px(expanded_ ? kFolderExpanded : kFolderCollapsed));
  setFixedSize(px(kSetupWidth), px(expanded_ ? kExpandedHeight : kCollapsedHeight));
}

bool Setup::eventFilter(QObject* watched, QEvent* e) {
  // A press into the address field drops the last result line and the field's colour, then runs
  // PumpEvents before it marks the address pending. A press into the port field only sets the two
  // flags.
  if (e->type() == QEvent::MouseButtonPress) {
    if (watched == text2_) {
      state_.optionsChanged = true;
      label4_->clear();
      state_.resultLine.clear();
      setFieldColour(text2_, nullptr);
      PumpEvents();
      state_.addressPending = true;
    } else if (watched == text3_) {
      state_.optionsChanged = true;
      state_.addressPending = true;
    }
  }
  // The event is always passed on, so the field still receives the press.
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
