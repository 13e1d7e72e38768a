#include "shell/setup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app_context.h"
#include "event_pump.h"
#include "shell/shell_widgets.h"
#include "shell/network_listing.h"
#include "text.h"

namespace zav::ui {

namespace {

const QColor kLightRed(255, 192, 192);
const QColor kLightGreen(192, 255, 192);

constexpr int kSetupWidth = 11640, kCollapsedHeight = 6600, kExpandedHeight = 11010;
constexpr int kFolderCollapsed = 855, kFolderExpanded = 5295;

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

QLabel* label(const char* text, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

Setup::Setup(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("Setup"));
  setWindowTitle(QStringLiteral("IP-Adresse und Wetterstation"));
  setModal(true);
  auto* grid = new QGridLayout(this);

  // The PC's own network data.
  auto* pcFrame = new QGroupBox(QStringLiteral("Informationen zum PC"), this);
  auto* pc = new QGridLayout(pcFrame);
  const char* pcLabels[3] = {"IP-Adresse PC", "Subnetmaske PC", "Standardgateway"};
  for (int i = 0; i < 3; ++i) {
    pc->addWidget(label(pcLabels[i], pcFrame), i, 0);
    text5_[i] = new QLineEdit(QStringLiteral("0.0.0.0"), pcFrame);
    text5_[i]->setObjectName(QStringLiteral("Text5_%1").arg(i));
    text5_[i]->setReadOnly(true);
    pc->addWidget(text5_[i], i, 1);
  }
  auto* refresh = button("Command6", "Infos aktualisieren", pcFrame);
  auto* details = new QCheckBox(QStringLiteral("Details anzeigen"), pcFrame);
  details->setObjectName(QStringLiteral("Check2"));
  auto* ipconfig = button("Command5", "IPCONFIG", pcFrame);
  pc->addWidget(refresh, 3, 0);
  pc->addWidget(details, 3, 1);
  pc->addWidget(ipconfig, 4, 0);
  list1_ = new QListWidget(pcFrame);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setVisible(false);
  pc->addWidget(list1_, 5, 0, 1, 2);
  connect(refresh, &QPushButton::clicked, this, &Setup::refreshPcInformation);
  connect(details, &QCheckBox::clicked, this, [this](bool on) { list1_->setVisible(on); });
  connect(ipconfig, &QPushButton::clicked, this, [this] { ctx_.desktop().showAdapterReport(); });
  grid->addWidget(pcFrame, 0, 0, 2, 1);

  // The weather station.
  auto* weatherFrame = new QGroupBox(QStringLiteral("Wetterstation"), this);
  auto* weather = new QVBoxLayout(weatherFrame);
  const char* weatherCaptions[4] = {"Wetterstation R03/3 ist am Master angeschlossen",
                                    "Wetterstation R03/3 ist am Buskoppler angeschlossen", "Keine Wetterstation",
                                    "Wetterstation VOV11 ist am Master angeschlossen (Beta)"};
  auto* weatherGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    option1_[i] = new QRadioButton(QString::fromUtf8(weatherCaptions[i]), weatherFrame);
    option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    weatherGroup->addButton(option1_[i], i);
    weather->addWidget(option1_[i]);
    connect(option1_[i], &QRadioButton::clicked, this, [this] { state_.optionsChanged = true; });
  }
  grid->addWidget(weatherFrame, 0, 1);

  // The master's address.
  auto* masterFrame = new QGroupBox(QStringLiteral("Einstellung der Ethernet-Verbindung zum Master"), this);
  auto* master = new QGridLayout(masterFrame);
  master->addWidget(label("IP-Adresse oder Hostname Master", masterFrame), 0, 0);
  text2_ = new QLineEdit(masterFrame);
  text2_->setObjectName(QStringLiteral("Text2"));
  master->addWidget(text2_, 0, 1);
  master->addWidget(label("HTML-Port Master", masterFrame), 1, 0);
  text3_ = new QLineEdit(masterFrame);
  text3_->setObjectName(QStringLiteral("Text3"));
  master->addWidget(text3_, 1, 1);
  auto* check = button("Command3", "IP-Check (Hostname auflösen)", masterFrame);
  auto* test = button("Command1", "Kommunikation prüfen", masterFrame);
  master->addWidget(check, 2, 0);
  master->addWidget(test, 2, 1);
  check1_ = new QCheckBox(QStringLiteral("Einstellungen beim Beenden des Programms auf diesem PC speichern"),
                          masterFrame);
  check1_->setObjectName(QStringLiteral("Check1"));
  master->addWidget(check1_, 3, 0, 1, 2);
  label4_ = new QLabel(masterFrame);
  label4_->setObjectName(QStringLiteral("Label4"));
  label4_->setTextFormat(Qt::PlainText);
  master->addWidget(label4_, 4, 0, 1, 2);
  connect(text2_, &QLineEdit::textChanged, this, [this] { state_.addressPending = true; });
  connect(text3_, &QLineEdit::textChanged, this, [this] { state_.addressPending = true; });
  text2_->installEventFilter(this);
  text3_->installEventFilter(this);
  connect(check, &QPushButton::clicked, this, &Setup::ipCheck);
  connect(test, &QPushButton::clicked, this, &Setup::communicationCheck);
  connect(check1_, &QCheckBox::clicked, this, [this] { state_.optionsChanged = true; });
  grid->addWidget(masterFrame, 1, 1);

  // The standard folder.
  folderFrame_ = new QGroupBox(QStringLiteral("Standardordner für Dateien"), this);
  auto* folder = new QGridLayout(folderFrame_);
  text1_ = new QLineEdit(folderFrame_);
  text1_->setObjectName(QStringLiteral("Text1"));
  folder->addWidget(text1_, 0, 0);
  auto* change = button("Command2", "Ändern", folderFrame_);
  folder->addWidget(change, 0, 1);
  drive1_ = new QComboBox(folderFrame_);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  for (const QFileInfo& d : QDir::drives()) drive1_->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
  folder->addWidget(drive1_, 1, 0, 1, 2);
  dirModel_ = new QFileSystemModel(this);
  dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  dirModel_->setRootPath(QString());
  dir1_ = new QTreeView(folderFrame_);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setModel(dirModel_);
  for (int c = 1; c < dirModel_->columnCount(); ++c) dir1_->hideColumn(c);
  dir1_->setHeaderHidden(true);
  folder->addWidget(dir1_, 2, 0, 1, 2);
  connect(change, &QPushButton::clicked, this, &Setup::toggleFolderFrame);
  connect(drive1_, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
    state_.optionsChanged = true;
    const QModelIndex root = dirModel_->index(drive);
    if (root.isValid()) dir1_->setRootIndex(root);  // a drive that cannot be read is ignored
  });
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    state_.optionsChanged = true;
    text1_->setText(dirModel_->filePath(i));
  });
  connect(dir1_, &QTreeView::clicked, this, [this](const QModelIndex& i) { text1_->setText(dirModel_->filePath(i)); });
  grid->addWidget(folderFrame_, 2, 0, 1, 2);

  auto* ok = button("OK", "&OK", this);
  auto* cancel = button("Command4", "&Abbrechen", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 3, 0, 1, 2);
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
  state_ = OpenOptions(env());
  const int weatherType = ctx_.model().functions.weatherStationType;
  if (weatherType >= 0 && weatherType <= 3) option1_[weatherType]->setChecked(true);
  if (ctx_.settings().ipSave == "ja") check1_->setChecked(true);
  if (ctx_.settings().ipSave == "nein") check1_->setChecked(false);
  refreshPcInformation();
  ctx_.uiServices().setBusy(false);
  state_.optionsChanged = false;
}

OptionsEnv Setup::env() {
  return OptionsEnv{ctx_.model(), ctx_.settings(), ctx_.masterLink, ctx_.masterSession().tcp, ctx_.services().ui};
}

void Setup::setFolder(const QString& path) {
  const QModelIndex i = dirModel_->index(path);
  if (!i.isValid() || path.isEmpty()) return;  // a folder that no longer exists leaves the list where it was
  dir1_->setCurrentIndex(i);
  dir1_->scrollTo(i);
}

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

void Setup::setFieldColour(QLineEdit* field, const QColor* colour) {
  field->setStyleSheet(colour ? QStringLiteral("QLineEdit { background-color: %1; }").arg(colour->name())
                              : QString());
  field->setProperty("mark", colour ? colour->name() : QString());
}

void Setup::mark(FieldMark m, bool focus) {
  if (m == FieldMark::Address || m == FieldMark::Both) setFieldColour(text2_, &kLightRed);
  if (m == FieldMark::Port || m == FieldMark::Both) setFieldColour(text3_, &kLightRed);
  if (focus) (m == FieldMark::Port ? text3_ : text2_)->setFocus();
}

void Setup::showResultLine() { label4_->setText(qs(state_.resultLine)); }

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
  accept();
}

void Setup::cancelOptions() {
  auto e = env();
  if (CancelOptions(e, state_)) reject();
}

void Setup::toggleFolderFrame() {
  expanded_ = !expanded_;
  drive1_->setVisible(expanded_);
  dir1_->setVisible(expanded_);
  folderFrame_->setFixedHeight(px(expanded_ ? kFolderExpanded : kFolderCollapsed));
  setFixedSize(px(kSetupWidth), px(expanded_ ? kExpandedHeight : kCollapsedHeight));
}

bool Setup::eventFilter(QObject* watched, QEvent* e) {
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
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
