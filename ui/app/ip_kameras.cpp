/*
 * Edits the settings of kAppCameras cameras in a modal window, one row of boxes, checks and combos
 * per camera, split over two frames. Loading copies model fields into the widgets through the
 * member-pointer table from AppCameraFields. Edits stay in the widgets until OK writes every row
 * back. changed_ collects edits so that Abbrechen can ask before discarding, and loading_ holds
 * back the combo handlers while the lists are filled. highlightRow paints the row in use yellow
 * and overlays the colours of the last IP check; the event filter and several handlers call it.
 */
#include "app/ip_kameras.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/cameras.h"
#include "app_context.h"
#include "live/live_frame.h"
#include "master/address_check.h"
#include "model/conversions.h"
#include "model/inputs.h"
#include "model/model.h"
#include "text.h"
#include "twips.h"

namespace zav::ui {

namespace {

// Sizes are in twips. The window switches between the low height, which shows the general frame,
// and the high height, which also shows the network frame.
constexpr int kIpKamerasWidth = 14175, kLowHeight = 4590, kHighHeight = 8750;

// A null colour removes the style sheet, which restores the widget's default look.
void paint(QWidget *w, const char *colour) {
  w->setStyleSheet(
      colour
          ? QStringLiteral("background-color: %1;").arg(QLatin1String(colour))
          : QString());
}

} // namespace

IP_Kameras::IP_Kameras(AppContext &ctx, QWidget *parent)
    : Window(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("IP_Kameras"));
  setWindowTitle(QStringLiteral("IP-Kameras"));
  setModal(true);

  auto *general =
      new QGroupBox(QStringLiteral("Allgemeine Einstellungen"), this);
  general->setObjectName(QStringLiteral("Frame1"));
  general->setGeometry(px(120), px(60), px(13900), px(4300));
  auto *network = new QGroupBox(
      QStringLiteral("Eigenschaften und Netzwerkeinstellungen (IP)"), this);
  network->setObjectName(QStringLiteral("Frame2"));
  network->setGeometry(px(120), px(4500), px(13900), px(4100));

  auto label = [](QWidget *parent, const char *text, int x, int y, int w) {
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(px(x), px(y), px(w), px(240));
  };
  label(general, "Aktiv", 120, 300, 700);
  label(general, "Titel Kamera", 840, 300, 2400);
  label(general, "Untertitel Kamera", 3300, 300, 2400);
  label(general, "Pan+Tilt", 5760, 300, 800);
  label(general, "Zoom", 6600, 300, 700);
  label(general, "Presets", 7360, 300, 800);
  label(general, "ZAVnet-Taste 1", 8200, 300, 2200);
  label(general, "ZAVnet-Taste 2", 10460, 300, 2200);
  label(network, "Video In", 120, 300, 800);
  label(network, "Audio In", 960, 300, 800);
  label(network, "Audio Out", 1800, 300, 900);
  label(network, "IP-Adresse", 2760, 300, 2000);
  label(network, "Port", 4820, 300, 900);
  label(network, "Controlport", 7200, 300, 1200);
  label(network, "Streampool", 8460, 300, 1200);
  label(network, "Kameratyp", 9720, 300, 2000);
  label(network, "Kameratyp auswählen", 11780, 300, 1900);

  const InputsData &in = ctx_.model().inputs;
  const auto &fields = AppCameraFields();
  for (int r = 0; r < kAppCameras; ++r) {
    Row &row = rows_[static_cast<std::size_t>(r)];
    const auto ri = static_cast<std::size_t>(r);
    // Both frames place a row at the same offset: row 0 at 600 twips, row 1 at 1020.
    const int y = 600 + r * 420;
    const int yn = 600 + r * 420;
    auto box = [&](int n, QWidget *parent, int x, int top, int w) {
      auto *e = new QLineEdit(parent);
      e->setObjectName(QStringLiteral("Text%1_%2").arg(n).arg(r));
      e->setGeometry(px(x), px(top), px(w), px(360));
      // Each box is watched by eventFilter, which highlights the row and sets changed_ on focus or
      // click.
      e->installEventFilter(this);
      row.text[static_cast<std::size_t>(n - 1)] = e;
    };
    auto check = [&](int n, QWidget *parent, const QString &caption, int x,
                     int top) {
      auto *c = new QCheckBox(caption, parent);
      c->setObjectName(QStringLiteral("Check%1_%2").arg(n).arg(r));
      // Only the Aktiv check carries a caption, the row number, so it is wider.
      c->setGeometry(px(x), px(top), px(n == 1 ? 700 : 500), px(360));
      // clicked comes only from the user, so the setChecked calls made while loading leave
      // changed_ alone.
      connect(c, &QCheckBox::clicked, this, [this, r] {
        changed_ = true;
        highlightRow(r);
      });
      row.check[static_cast<std::size_t>(n - 1)] = c;
    };
    auto combo = [&](int n, QWidget *parent, int x, int top, int w) {
      auto *c = new QComboBox(parent);
      c->setObjectName(QStringLiteral("Combo%1_%2").arg(n).arg(r));
      c->setGeometry(px(x), px(top), px(w), px(360));
      c->installEventFilter(this);
      row.combo[static_cast<std::size_t>(n - 1)] = c;
    };
    check(1, general, QStringLiteral(" %1").arg(r + 1), 120, y);
    box(1, general, 840, y, 2400);
    box(2, general, 3300, y, 2400);
    check(5, general, QString(), 5760, y);
    check(6, general, QString(), 6600, y);
    check(7, general, QString(), 7360, y);
    combo(2, general, 8200, y, 2200);
    combo(3, general, 10460, y, 2200);
    auto *del = new QPushButton(QStringLiteral("Löschen"), general);
    del->setObjectName(QStringLiteral("Command4_%1").arg(r));
    del->setGeometry(px(12720), px(y), px(1060), px(360));
    connect(del, &QPushButton::clicked, this, [this, r] { deleteRow(r); });

    check(2, network, QString(), 120, yn);
    check(3, network, QString(), 960, yn);
    check(4, network, QString(), 1800, yn);
    box(3, network, 2760, yn, 2000);
    box(4, network, 4820, yn, 900);
    auto *ip = new QPushButton(QStringLiteral("IP Check"), network);
    ip->setObjectName(QStringLiteral("Command5_%1").arg(r));
    ip->setGeometry(px(5780), px(yn), px(1360), px(360));
    connect(ip, &QPushButton::clicked, this, [this, r] { ipCheck(r); });
    box(5, network, 7200, yn, 1200);
    box(6, network, 8460, yn, 1200);
    box(7, network, 9720, yn, 2000);
    combo(1, network, 11780, yn, 1900);
    // The five boxes that only hold fields until "&OK" lie below the lower edge
    // even at full height: never in sight.
    for (int n = 8; n <= 12; ++n) {
      // Example: row 0 gets top 8750 + 600 = 9350 twips, past the high height of 8750.
      box(n, this, 120 + (n - 8) * 2000, kHighHeight + 600 + r * 420, 1900);
      row.text[static_cast<std::size_t>(n - 1)]->hide();
    }

    // Fields 1..8 into Text1..Text8, the two keys and key texts into
    // Text9..Text12.
    for (std::size_t f = 0; f < 8; ++f)
      row.text[f]->setText(qs((in.*fields[f])[ri]));
    for (std::size_t f = 0; f < 4; ++f)
      row.text[8 + f]->setText(qs((in.*fields[10 + f])[ri]));
    // Only a stored value that parses to exactly 1 ticks Aktiv; an empty or unparsable value
    // leaves it clear.
    row.check[0]->setChecked(ToInt32(in.appCameraActive[ri]) ==
                             std::optional<std::int32_t>(1));
    // text[8] and text[9] hold the event numbers of the two keys. An empty one becomes "0", which
    // parses and is compared against keyEvents_ below.
    for (int k = 8; k <= 9; ++k)
      if (row.text[static_cast<std::size_t>(k)]->text().isEmpty())
        row.text[static_cast<std::size_t>(k)]->setText("0");
    const AppCameraFeatures feat =
        FeaturesFromBits(ToInt32(in.appCameraFeatureBits[ri]).value_or(0));
    const bool ticks[] = {feat.videoIn, feat.audioIn, feat.audioOut,
                          feat.panTilt, feat.zoom,    feat.presets};
    for (std::size_t b = 0; b < 6; ++b)
      row.check[b + 1]->setChecked(ticks[b]);

    // Any change of the address or port, typed or by "Löschen", drops the colour of its last check.
    connect(row.text[2], &QLineEdit::textChanged, this, [this, r] {
      changed_ = true;
      rows_[static_cast<std::size_t>(r)].addressState = 0;
    });
    connect(row.text[3], &QLineEdit::textChanged, this, [this, r] {
      changed_ = true;
      rows_[static_cast<std::size_t>(r)].portState = 0;
    });
  }

  auto *more = new QPushButton(
      QStringLiteral("Eigenschaften und Netzwerkeinstellungen (IP)"), general);
  more->setObjectName(QStringLiteral("Command3"));
  more->setGeometry(px(120), px(2400), px(4400), px(420));
  connect(more, &QPushButton::clicked, this, [this, network] {
    ShowUnfolded(this, kIpKamerasWidth, kHighHeight, true, {network});
  });
  auto *okButton = new QPushButton(QStringLiteral("&OK"), general);
  okButton->setObjectName(QStringLiteral("Command1"));
  okButton->setGeometry(px(10400), px(2400), px(1600), px(420));
  connect(okButton, &QPushButton::clicked, this, &IP_Kameras::ok);
  auto *cancelButton = new QPushButton(QStringLiteral("&Abbrechen"), general);
  cancelButton->setObjectName(QStringLiteral("Command6"));
  cancelButton->setGeometry(px(12100), px(2400), px(1600), px(420));
  connect(cancelButton, &QPushButton::clicked, this, &IP_Kameras::cancel);
  auto *hide = new QPushButton(QStringLiteral("Verbergen"), network);
  hide->setObjectName(QStringLiteral("Command2"));
  hide->setGeometry(px(120), px(2400), px(1600), px(420));
  connect(hide, &QPushButton::clicked, this, [this, network] {
    ShowUnfolded(this, kIpKamerasWidth, kLowHeight, false, {network});
  });
  // At the opening height only the first frame is in sight.
  ShowUnfolded(this, kIpKamerasWidth, kLowHeight, false, {network});

  // The lists, filled while the handlers are held back.
  loading_ = true;
  // keyEvents_[0] is 0 and stands for the "-" entry, so combo index e always corresponds to
  // keyEvents_[e] for both key lists.
  const std::vector<CameraPageKey> keys = CameraPageKeys(ctx_.model());
  keyEvents_.assign(1, 0);
  for (const CameraPageKey &k : keys)
    keyEvents_.push_back(k.event);
  for (int r = 0; r < kAppCameras; ++r) {
    Row &row = rows_[static_cast<std::size_t>(r)];
    for (const char *m : {"-", "Axis", "Mobotix", "Panasonic"})
      row.combo[0]->addItem(QString::fromLatin1(m));
    row.combo[0]->setCurrentIndex(0);
    for (int list = 1; list <= 2; ++list) {
      QComboBox *c = row.combo[static_cast<std::size_t>(list)];
      c->addItem(QStringLiteral("-"));
      for (const CameraPageKey &k : keys)
        c->addItem(qs(k.text));
      // Example: with keyEvents_ {0, 17, 23} and a stored "23", preset becomes 2. When no event
      // matches or the text does not parse, preset stays 0, the "-" entry. When several match, the
      // last one wins.
      const auto stored =
          ToInt32(fromQs(row.text[static_cast<std::size_t>(7 + list)]->text()));
      int preset = 0;
      for (std::size_t e = 1; stored && e < keyEvents_.size(); ++e)
        if (keyEvents_[e] == *stored)
          preset = static_cast<int>(e);
      c->setCurrentIndex(preset);
    }
    // activated fires only on user choice, so the setCurrentIndex calls above do not reach these
    // handlers.
    connect(row.combo[0], &QComboBox::activated, this,
            [this, r](int p) { modelChosen(r, p); });
    connect(row.combo[1], &QComboBox::activated, this,
            [this, r](int e) { keyChosen(r, 1, e); });
    connect(row.combo[2], &QComboBox::activated, this,
            [this, r](int e) { keyChosen(r, 2, e); });
  }
  loading_ = false;
  // The window opens unchanged, so Abbrechen asks only after later edits.
  changed_ = false;
  highlightRow(0);
}

// Every row is cleared first, so only one row is ever yellow. An address or port state of 1 paints
// that box red and 2 paints it green; 0 leaves it yellow.
void IP_Kameras::highlightRow(int row) {
  for (Row &r : rows_) {
    for (QLineEdit *e : r.text)
      paint(e, nullptr);
    for (QCheckBox *c : r.check)
      paint(c, nullptr);
    for (QComboBox *c : r.combo)
      paint(c, nullptr);
  }
  Row &r = rows_[static_cast<std::size_t>(row)];
  for (QLineEdit *e : r.text)
    paint(e, "rgb(255, 255, 0)");
  for (QCheckBox *c : r.check)
    paint(c, "rgb(255, 255, 0)");
  for (QComboBox *c : r.combo)
    paint(c, "rgb(255, 255, 0)");
  auto state = [](QWidget *w, int s) {
    if (s == 1)
      paint(w, "rgb(255, 192, 192)");
    else if (s == 2)
      paint(w, "rgb(192, 255, 192)");
  };
  state(r.text[2], r.addressState);
  state(r.text[3], r.portState);
}

void IP_Kameras::modelChosen(int row, int position) {
  if (loading_)
    return;
  changed_ = true;
  // The choice sets the Kameratyp, Streampool and Controlport boxes, text[6], text[5] and text[4].
  // Typed values there are overwritten.
  const AppCameraModelFields f = AppCameraModelChoice(position, row);
  Row &r = rows_[static_cast<std::size_t>(row)];
  r.text[6]->setText(qs(f.type));
  r.text[5]->setText(qs(f.streamPool));
  r.text[4]->setText(qs(f.controlPort));
}

// key is 1 or 2 and entry is a combo index, equal to an index into keyEvents_. Example: key 2,
// entry 1 writes keyEvents_[1] into text[9] and the entry's caption into text[11]. Entry 0 writes
// "0" and "-".
void IP_Kameras::keyChosen(int row, int key, int entry) {
  if (loading_ || entry < 0 || entry >= static_cast<int>(keyEvents_.size()))
    return;
  changed_ = true;
  Row &r = rows_[static_cast<std::size_t>(row)];
  QComboBox *list = r.combo[static_cast<std::size_t>(key)];
  r.text[static_cast<std::size_t>(7 + key)]->setText(
      QString::number(keyEvents_[static_cast<std::size_t>(entry)]));
  r.text[static_cast<std::size_t>(9 + key)]->setText(list->itemText(entry));
}

void IP_Kameras::ipCheck(int row) {
  changed_ = true;
  Row &r = rows_[static_cast<std::size_t>(row)];
  const std::string address = fromQs(r.text[2]->text()),
                    port = fromQs(r.text[3]->text());
  const std::string result =
      ValidateIpAddress(address, port, 0, ctx_.masterLink,
                        ctx_.masterSession().tcp, ctx_.services().ui);
  // Each failing part is marked 1 (red); when neither error string comes back, both parts are
  // marked 2 (green).
  if (result == "errIP")
    r.addressState = 1, r.portState = 0;
  else if (result == "errDataPort")
    r.addressState = 0, r.portState = 1;
  else if (result == "errDIV")
    r.addressState = 1, r.portState = 1;
  else
    r.addressState = 2, r.portState = 2;
  ctx_.services().ui.processEvents();
  highlightRow(row);
  ctx_.services().ui.processEvents();
  // When both parts failed, the port box takes focus last and keeps it.
  if (r.addressState == 1)
    r.text[2]->setFocus();
  if (r.portState == 1)
    r.text[3]->setFocus();
}

void IP_Kameras::deleteRow(int row) {
  // The row is highlighted before the question so the user sees which camera will be cleared.
  highlightRow(row);
  if (ctx_.services().ui.message(ansi("Wollen Sie diese Kamera und alle "
                                      "Einstellungen wirklich löschen?"),
                                 MsgButtons::OkCancel, MsgIcon::None,
                                 ansi("Löschen")) != MsgResult::Ok)
    return;
  changed_ = true;
  Row &r = rows_[static_cast<std::size_t>(row)];
  // Clearing the address and port boxes fires their textChanged handlers, which reset both check
  // states. The camera type combo keeps its entry.
  for (QLineEdit *e : r.text)
    e->clear();
  for (QCheckBox *c : r.check)
    c->setChecked(false);
  for (int key = 1; key <= 2; ++key) {
    r.combo[static_cast<std::size_t>(key)]->setCurrentIndex(0);
    // After the clearing, the key boxes get "0" and "-" again, matching the reset combos.
    keyChosen(row, key, 0);
  }
}

void IP_Kameras::ok() {
  InputsData &in = ctx_.model().inputs;
  const auto &fields = AppCameraFields();
  // Every row is written back, whether it was edited or not, and the project is marked modified
  // even if nothing changed.
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const Row &row = rows_[r];
    for (std::size_t f = 0; f < 8; ++f)
      (in.*fields[f])[r] = fromQs(row.text[f]->text());
    in.appCameraActive[r] = row.check[0]->isChecked() ? "1" : "0";
    for (std::size_t f = 0; f < 4; ++f)
      (in.*fields[10 + f])[r] = fromQs(row.text[8 + f]->text());
    AppCameraFeatures feat;
    feat.videoIn = row.check[1]->isChecked();
    feat.audioIn = row.check[2]->isChecked();
    feat.audioOut = row.check[3]->isChecked();
    feat.panTilt = row.check[4]->isChecked();
    feat.zoom = row.check[5]->isChecked();
    feat.presets = row.check[6]->isChecked();
    // The six feature checks are packed by FeatureBits and stored as a decimal string.
    in.appCameraFeatureBits[r] = Dec(FeatureBits(feat));
  }
  ctx_.model().project.modified = 1;
  accept();
}

void IP_Kameras::cancel() {
  if (changed_ && !AskReallyCancel(ctx_.services().ui, 2))
    return;
  reject();
}

bool IP_Kameras::eventFilter(QObject *watched, QEvent *e) {
  const bool focus = e->type() == QEvent::FocusIn;
  const bool click = e->type() == QEvent::MouseButtonPress;
  if (focus || click) {
    for (int r = 0; r < kAppCameras; ++r) {
      Row &row = rows_[static_cast<std::size_t>(r)];
      for (std::size_t t = 0; t < row.text.size(); ++t) {
        if (watched != row.text[t])
          continue;
        // Title, address and port mark the window only by a click into the
        // title; the rest on focus.
        const bool marks = t == 0 ? click : (t != 2 && t != 3 && focus);
        if (marks)
          changed_ = true;
        // Focus into any box highlights its row, and for the title a click does too.
        if (focus || t == 0)
          highlightRow(r);
      }
      // Combos only move the highlight and never set changed_; their activated handlers do that.
      for (QComboBox *c : row.combo)
        if (watched == c && focus)
          highlightRow(r);
    }
  }
  // The base filter's result is returned, so the watched widgets still get every event.
  return QDialog::eventFilter(watched, e);
}

} // namespace zav::ui
