// The frames, menus and buttons of the key settings beyond the device view, at their places in twips: the
// rest of the LED properties panel with the colour frame, the app properties frame with its warning frame,
// the LED pop-up menu, the buttons of the key clipboard, the connection notice and the thermometer marks.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

#include "climate/up_down.h"
#include "inputs/einmask8.h"
#include "control_kit.h"
#include "inputs/keys/app_properties.h"
#include "shell/shell_widgets.h"
#include "text.h"

namespace zav::ui {

namespace {

// The rows of the LED properties' brightness and blinking for the on and off state, in twips of their frame.
constexpr int kLedOnRowTop = 570, kLedOffRowTop = 1230;

// Returns the label so callers can keep one whose text is set later, as with label25 and label26.
// Plain-text format shows any markup in the text literally. Word wrap lets long captions use more
// than one line when a taller height is passed, as the 900-twip warning text does.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height = 240) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  setTwipGeometry(l, left, top, width, height);
  return l;
}

// Read-only and right-aligned, so only code writes the value. The LED panel's handlers, for
// example, copy the slider position or the up-down value into these boxes.
QLineEdit* numberBox(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* t = named(new QLineEdit(parent), name);
  t->setReadOnly(true);
  t->setAlignment(Qt::AlignRight);
  setTwipGeometry(t, left, top, width, 285);
  return t;
}

// An up-down control: only the spin box's arrows show.
// Arrows beside a number box, which alone shows the value.
UpDown* upDown(QWidget* parent, const QString& name, int left, int top, int low, int high, int step) {
  auto* s = named(new UpDown(parent), name);
  s->setRange(low, high);
  s->setSingleStep(step);
  // Fixed at 300×285 twips whatever the range; for UpDown1 the range 20..250 with step 10 gives
  // 20, 30, … 250.
  setTwipGeometry(s, left, top, 300, 285);
  return s;
}

// Auto-default is switched off so that a button does not become the default one that Enter presses
// when it takes the focus inside a dialog.
QPushButton* pushButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                        int height) {
  auto* b = named(new QPushButton(text, parent), QLatin1String(name));
  b->setAutoDefault(false);
  setTwipGeometry(b, left, top, width, height);
  return b;
}

}  // namespace

// Rebuilds the model from scratch: clear() drops all earlier rows and columns, so an empty vector
// leaves an empty model. Each row shows the entry's text and keeps its value under Qt::UserRole
// for lookup. The rows are appended in one call and the model takes ownership of the items.
void SetListEntries(QStandardItemModel& model, const std::vector<LedFeedbackEntry>& entries) {
  model.clear();
  QList<QStandardItem*> items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const auto& e : entries) {
    auto* item = new QStandardItem(qs(e.text));
    item->setData(e.value, Qt::UserRole);
    items.push_back(item);
  }
  model.invisibleRootItem()->appendRows(items);
}

// ---- Pictures ----

IconLabel::IconLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

// The base handling runs first; clicked follows only a left-button release, so right and middle
// clicks give no signal.
void IconLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton) emit clicked();
}

// The constructor turns on mouse tracking, so this runs for every move over the label, even with
// no button held; the app icon grid uses it for its preview.
void IconLabel::mouseMoveEvent(QMouseEvent* e) {
  QLabel::mouseMoveEvent(e);
  emit hovered();
}

// Draws a square, transparent pixmap of the given size. The on state gets amber fill and a brown
// pen, the off state greys.
QPixmap AppIconPicture(int icon, bool on, int pixels) {
  QPixmap pm(pixels, pixels);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The 1-pixel inset keeps the 1-pixel pen inside the pixmap. For pixels = 32 the frame is 30
  // wide with corner radius 32/6 ≈ 5.3.
  const QRectF r(1, 1, pixels - 2, pixels - 2);
  p.setPen(QPen(on ? QColor(160, 110, 0) : QColor(110, 110, 110), 1));
  p.setBrush(on ? QColor(255, 205, 60) : QColor(225, 225, 225));
  p.drawRoundedRect(r, pixels / 6.0, pixels / 6.0);
  // A neutral mark of the icon's group (lamps, blinds, arrows, switches, appliances, states) and its number.
  p.setPen(QPen(on ? QColor(90, 50, 0) : QColor(70, 70, 70), 1.5));
  p.setBrush(Qt::NoBrush);
  // c is the centre and u an eighth of the size; for 32 pixels c = 16 and u = 4, so the circle of
  // the first group has radius 6.4 around (16, 13.2).
  const double c = pixels / 2.0, u = pixels / 8.0;
  // The branches are tested in order, so each one checks only its upper bound; indices 0–4, 5–7,
  // 8–11, 12–14 and 15–20 pick the first five marks. Any higher index gets the triangle, and a
  // negative one falls into the first branch.
  if (icon <= 4) {
    p.drawEllipse(QPointF(c, c - u * 0.7), u * 1.6, u * 1.6);
    p.drawLine(QPointF(c - u * 0.7, c + u * 1.2), QPointF(c + u * 0.7, c + u * 1.2));
  } else if (icon <= 7) {
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(c - u * 2, c - u * 1.5 + i * u * 1.5), QPointF(c + u * 2, c - u * 1.5 + i * u * 1.5));
  } else if (icon <= 11) {
    p.drawLine(QPointF(c - u * 1.5, c), QPointF(c + u * 1.5, c));
    p.drawLine(QPointF(c, c - u * 1.5), QPointF(c, c + u * 1.5));
  } else if (icon <= 14) {
    p.drawEllipse(QPointF(c, c), u * 1.8, u * 1.8);
  } else if (icon <= 20) {
    p.drawRect(QRectF(c - u * 1.5, c - u * 1.5, u * 3, u * 3));
  } else {
    p.drawPolygon(QPolygonF({QPointF(c, c - u * 2), QPointF(c + u * 2, c + u * 1.5), QPointF(c - u * 2, c + u * 1.5)}));
  }
  QFont f = p.font();
  // The font is a quarter of the size but never under 6 pixels: 32 gives 8 and 16 gives 6.
  f.setPixelSize(std::max(6, pixels / 4));
  p.setFont(f);
  // The number is the index plus one, so icon 0 shows "1"; it sits in the band from 68% down to
  // 98% of the height.
  p.drawText(QRectF(0, pixels * 0.68, pixels, pixels * 0.3), Qt::AlignCenter, QString::number(icon + 1));
  return pm;
}

// The tube is a quarter of the width, centred, from y = 1 over 65% of the height. The red bulb is
// twice the tube width and starts at 55%, and a red column half the tube width runs from 30% to
// 60%. For 16 pixels the tube is 4 wide at x = 6 and the bulb 8 across at x = 4.
QPixmap ThermometerPicture(int pixels) {
  QPixmap pm(pixels, pixels);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  const double w = pixels / 4.0;
  p.drawRoundedRect(QRectF(pixels / 2.0 - w / 2, 1, w, pixels * 0.65), w / 2, w / 2);
  p.setBrush(QColor(220, 20, 20));
  p.drawEllipse(QRectF(pixels / 2.0 - w, pixels * 0.55, w * 2, w * 2));
  p.drawRect(QRectF(pixels / 2.0 - w / 4, pixels * 0.3, w / 2, pixels * 0.3));
  return pm;
}

// ---- Building ----

void Einmask8::buildKeyControls() {
  // Both builders reach into dv_.frame16, dv_.frame1 and the per-row LED controls of dv_, so those
  // must exist before this runs.
  buildLedLookPanel();
  buildAppPropertiesFrame();

  // The LED pop-up menu.
  auto* menu = named(new QMenu(this), QStringLiteral("mnuCombo_LED"));
  kc_.mnuComboLed = menu;
  // Each entry gets a UTF-8 caption and an object name and is returned, so it can be stored in
  // kc_.
  const auto item = [menu](const char* name, const char* text) {
    auto* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QLatin1String(name));
    return a;
  };
  kc_.mnuEigenschaftenTastenLed = item("mnuEigenschaften_TastenLED", "Eigenschaften Tasten-LED");
  kc_.mnuRucksuch2 = item("mnuRucksuch2", "LED-Rückmeldung finden");
  kc_.mnuLEDdauerndaus2 = item("mnuLEDdauerndaus2", "LED dauernd aus");
  kc_.mnuLEDdauerndein2 = item("mnuLEDdauerndein2", "LED dauernd ein");
  menu->addSeparator();
  kc_.mnuNurSinnvolle = item("mnuNurSinnvolle", "Nur Einträge mit Bezeichnung anzeigen");
  kc_.mnuNurSinnvolle->setCheckable(true);
  // The box is checked only when onlyNamedSources_ holds -1; any other value leaves it unchecked.
  kc_.mnuNurSinnvolle->setChecked(onlyNamedSources_ == -1);
  menu->addSeparator();
  kc_.mnuSchaltaktorenREG = item("mnuSchaltaktorenREG", "Zum ersten Schaltaktor REG springen");
  kc_.mnuSchaltaktorenDEZ = item("mnuSchaltaktorenDEZ", "Zum ersten Schaltaktor DEZ springen");
  kc_.mnuDimmaktorenREG = item("mnuDimmaktorenREG", "Zum ersten Dimmaktor REG springen");
  kc_.mnuAudio = item("mnuAudio", "Zum ersten Audiogerät springen");

  // The key clipboard's buttons (the key pop-up menu offers the same commands) and the event they last
  // worked on; both stay out of sight.
  QWidget* view = dv_.frame1;
  // All five buttons sit at 0,0 and are hidden at once, so their place has no effect while they
  // stay out of sight.
  kc_.command30 = pushButton(view, "Command30", QStringLiteral("Ausschneiden"), 0, 0, 1200, 375);
  kc_.command31 = pushButton(view, "Command31", QStringLiteral("Kopieren"), 0, 0, 1200, 375);
  kc_.command32 = pushButton(view, "Command32", QStringLiteral("Einfügen"), 0, 0, 1200, 375);
  kc_.command33 = pushButton(view, "Command33", QStringLiteral("Löschen"), 0, 0, 1200, 375);
  kc_.command35 = pushButton(view, "Command35", QStringLiteral("Tauschen"), 0, 0, 1200, 375);
  for (auto* b : {kc_.command30, kc_.command31, kc_.command32, kc_.command33, kc_.command35}) b->setVisible(false);
  // Einfügen and Tauschen start disabled, while Ausschneiden, Kopieren and Löschen start enabled.
  kc_.command32->setEnabled(false);
  kc_.command35->setEnabled(false);
  kc_.label35 = named(new QLabel(view), QStringLiteral("Label35"));
  kc_.label35->setVisible(false);

  // The notice of a key test.
  kc_.textVerbind = named(new QLabel(view), QStringLiteral("TextVerbind"));
  kc_.textVerbind->setTextFormat(Qt::PlainText);
  // Without auto-fill the stylesheet's light yellow would not cover what lies beneath the notice;
  // it starts hidden at 0,0 with 4000×375 twips.
  kc_.textVerbind->setAutoFillBackground(true);
  kc_.textVerbind->setStyleSheet(QStringLiteral("background-color: #ffffc0; border: 1px solid #808080;"));
  setTwipGeometry(kc_.textVerbind, 0, 0, 4000, 375);
  kc_.textVerbind->setVisible(false);

  // "Daten zum Master senden ..." of the menu "Daten".
  if (QMenu* daten = mnuDaten_->menu()) {
    daten->addSeparator();
    kc_.mnuSend1 = daten->addAction(QStringLiteral("Daten zum Master senden ..."));
    kc_.mnuSend1->setObjectName(QStringLiteral("mnuSend1"));
  }

  // The thermometer marks, 300 twips right of and 520 twips below the top left corner of each slot picture.
  for (int p = 0; p < 16; ++p) {
    auto* l = named(new QLabel(image3_[static_cast<std::size_t>(p)]), indexed("Image14", p));
    l->setPixmap(ThermometerPicture(16));
    // 16×16 pixels, the same size as the pixmap drawn on the line above.
    l->setGeometry(px(300), px(520), 16, 16);
    // Clicks and moves pass through the mark to the slot picture beneath.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setVisible(false);
    kc_.image14[static_cast<std::size_t>(p)] = l;
  }
}

void Einmask8::buildLedLookPanel() {
  QGroupBox* f16 = dv_.frame16;
  // keyEventFilter drags this panel while the left button is held.
  f16->installEventFilter(this);
  // The inversion lies in the frame of the input modules, the rest in the frame of the push-buttons; every text
  // within its frame, clear of its border and title. Each LED row has its own controls in the same places; the
  // panel shows those of the row it edits.
  kc_.frame17 = named(new QGroupBox(QStringLiteral("KELVARO In-Baugruppen ab Version 7.67 (QK ab 1.04)"), f16),
                      QStringLiteral("Frame17"));
  // Frame17 covers 270..990 twips of the panel and Frame18 covers 1080..3480, so the two do not
  // overlap.
  setTwipGeometry(kc_.frame17, 60, 270, 4095, 720);
  kc_.frame18 = named(new QGroupBox(QStringLiteral("KELVARO Taster ab Version 8.00"), f16), QStringLiteral("Frame18"));
  setTwipGeometry(kc_.frame18, 60, 1080, 4095, 2400);
  // Reparents an existing control into the given frame, places it and sets its tooltip.
  const auto put = [](QWidget* w, QGroupBox* frame, int left, int top, int width, int height, const char* hint) {
    w->setParent(frame);
    setTwipGeometry(w, left, top, width, height);
    w->setToolTip(QString::fromUtf8(hint));
  };
  // All eight rows get identical places. The LED menu's properties command then shows only the
  // controls of row k, so the eight sets never appear together.
  for (std::size_t n = 0; n < 8; ++n) {
    put(dv_.cInvert[n], kc_.frame17, 120, 315, 3840, 285, "Wenn aktiv: Tasten-LED leuchtet, wenn Ausgang 'aus' ist.");
    put(dv_.sliderBon[n], kc_.frame18, 120, kLedOnRowTop, 1890, 300, "Helligkeit 0 bis 15");
    put(dv_.cbBlinkOn[n], kc_.frame18, 2520, kLedOnRowTop, 855, 285,
        "Wenn aktiv: Tasten-LED blinkt, wenn Ausgang 'ein' ist.");
    put(dv_.sliderBoff[n], kc_.frame18, 120, kLedOffRowTop, 1890, 300, "Helligkeit 0 bis 15");
    put(dv_.cbBlinkOff[n], kc_.frame18, 2520, kLedOffRowTop, 855, 285,
        "Wenn aktiv: Tasten-LED blinkt, wenn Ausgang 'aus' ist.");
  }
  QGroupBox* f18 = kc_.frame18;
  caption(f18, QStringLiteral("LED-Helligkeit / Blinken, wenn Ausgang EIN ist"), 120, 300, 3840);
  caption(f18, QStringLiteral("LED-Helligkeit / Blinken, wenn Ausgang AUS ist"), 120, 960, 3840);
  kc_.tbIntensBon = numberBox(f18, QStringLiteral("TB_Intens_Bon"), 2040, kLedOnRowTop, 420);
  kc_.tbIntensBoff = numberBox(f18, QStringLiteral("TB_Intens_Boff"), 2040, kLedOffRowTop, 420);
  // The RGB buttons start 15 twips above their row and are 330 tall. The on row's slider spans
  // 570..870 and its button 555..885, an overhang of 15 twips at each end.
  kc_.buttonOn = pushButton(f18, "Button_on", QStringLiteral("RGB"), 3420, kLedOnRowTop - 15, 540, 330);
  kc_.buttonOff = pushButton(f18, "Button_off", QStringLiteral("RGB"), 3420, kLedOffRowTop - 15, 540, 330);
  caption(f18, QStringLiteral("Ein- und Aus-Zeit beim Blinken (je 20...250 ms)"), 120, 1620, 3840);
  kc_.tbBlinkOnTime = numberBox(f18, QStringLiteral("TB_BlinkOnTime"), 120, 1890, 600);
  // The number box beside each arrow pair is written by upDown1Change or upDown2Change.
  kc_.upDown1 = upDown(f18, QStringLiteral("UpDown1"), 720, 1890, 20, 250, 10);
  kc_.tbBlinkOffTime = numberBox(f18, QStringLiteral("TB_BlinkOffTime"), 1140, 1890, 600);
  kc_.upDown2 = upDown(f18, QStringLiteral("UpDown2"), 1740, 1890, 20, 250, 10);
  caption(f18, QStringLiteral("Alle Taster-LEDs"), 2160, 1905, 1800);
  // Command34 belongs to Frame16 itself, not Frame18; its top at 3600 lies below Frame18's bottom
  // at 3480.
  kc_.command34 = pushButton(f16, "Command34", QStringLiteral("&Schliessen"), 2820, 3600, 1275, 375);

  // The colour frame, below the two rows whose colours it chooses.
  kc_.frame19 = named(new QGroupBox(f16), QStringLiteral("Frame19"));
  setTwipGeometry(kc_.frame19, 300, 2670, 3600, 2040);
  kc_.frame19->setAutoFillBackground(true);
  kc_.frame19->setVisible(false);
  QGroupBox* f19 = kc_.frame19;
  caption(f19, QStringLiteral("Systemfarben"), 120, 180, 2000);
  caption(f19, QStringLiteral("Kundenfarben"), 120, 900, 2000);
  // Frame20 is created before the swatches, so as their earlier sibling it paints beneath them. At
  // 480 twips square it shows as a 40-twip black border round a 400-twip swatch. Its first place,
  // 80,380, frames swatch 0 at 120,420; buttonColourClick moves it to the chosen swatch minus 40.
  kc_.frame20 = named(new QFrame(f19), QStringLiteral("Frame20"));
  kc_.frame20->setStyleSheet(QStringLiteral("background-color: #000000;"));
  setTwipGeometry(kc_.frame20, 80, 380, 480, 480);
  for (int i = 0; i < 12; ++i) {
    auto* swatch = named(new IconLabel(f19), indexed("Frame_ledColor", i));
    // Six columns of 480 twips in two rows; swatch 7, for example, lies in column 1 at left 600
    // and top 1140.
    setTwipGeometry(swatch, 120 + (i % 6) * 480, i < 6 ? 420 : 1140, 400, 400);
    swatch->setAutoFillBackground(true);
    kc_.frameLedColor[static_cast<std::size_t>(i)] = swatch;
    // The index is captured by value, so each swatch passes its own number.
    connect(swatch, &IconLabel::clicked, this, [this, i] { frameLedColorClick(i); });
  }
  caption(f19, QStringLiteral("Feinkorrektur"), 120, 1660, 1080);
  kc_.text32 = numberBox(f19, QStringLiteral("Text32"), 1200, 1640, 420);
  // These wide bounds only cap the arrows; upDownRgbChange narrows each value further through
  // LimitRgbCorrection and writes the result back.
  kc_.upDownRed = upDown(f19, QStringLiteral("UpDown_Red"), 1620, 1640, -255, 255, 1);
  kc_.text33 = numberBox(f19, QStringLiteral("Text33"), 1980, 1640, 420);
  kc_.upDownGreen = upDown(f19, QStringLiteral("UpDown_Green"), 2400, 1640, -255, 255, 1);
  kc_.text34 = numberBox(f19, QStringLiteral("Text34"), 2760, 1640, 420);
  kc_.upDownBlue = upDown(f19, QStringLiteral("UpDown_Blue"), 3180, 1640, -255, 255, 1);
  // keyEventFilter resets the matching correction to 0 on a double click in one of these boxes.
  for (auto* t : {kc_.text32, kc_.text33, kc_.text34}) t->installEventFilter(this);
  kc_.command29 = pushButton(f19, "Command29", QStringLiteral("X"), 3180, 120, 300, 285);

  // The handlers of the arrows return early while controlsLoading_ or rgbAdjusting_ is set. That
  // lets the panel's loading code fill the controls without writing to the model.
  connect(kc_.buttonOn, &QPushButton::clicked, this, [this] { buttonColourClick(LedState::On); });
  connect(kc_.buttonOff, &QPushButton::clicked, this, [this] { buttonColourClick(LedState::Off); });
  connect(kc_.command29, &QPushButton::clicked, this, &Einmask8::command29Click);
  connect(kc_.command34, &QPushButton::clicked, this, &Einmask8::command34Click);
  connect(kc_.upDown1, &UpDown::valueChanged, this, &Einmask8::upDown1Change);
  connect(kc_.upDown2, &UpDown::valueChanged, this, &Einmask8::upDown2Change);
  connect(kc_.upDownRed, &UpDown::valueChanged, this, [this] { upDownRgbChange(RgbChannel::Red); });
  connect(kc_.upDownGreen, &UpDown::valueChanged, this, [this] { upDownRgbChange(RgbChannel::Green); });
  connect(kc_.upDownBlue, &UpDown::valueChanged, this, [this] { upDownRgbChange(RgbChannel::Blue); });
}

void Einmask8::buildAppPropertiesFrame() {
  // Mouse tracking together with the event filter gives keyEventFilter every move over the frame,
  // even with no button held. It drags the frame on Shift with the left button and clears the icon
  // preview on each move.
  auto* f = named(new QGroupBox(this), QStringLiteral("Frame11"));
  kc_.frame11 = f;
  setTwipGeometry(f, kAppPropertiesLeft, kAppPropertiesTop, 9000, 7700);
  f->setAutoFillBackground(true);
  f->installEventFilter(this);
  f->setMouseTracking(true);
  f->setVisible(false);

  caption(f, QStringLiteral("Anzeige in der App"), 240, 300, 3600);
  kc_.combo2 = named(new QComboBox(f), QStringLiteral("Combo2"));
  setTwipGeometry(kc_.combo2, 240, 540, 3600, 315);
  caption(f, QStringLiteral("Art der Taste"), 4080, 300, 3600);
  kc_.combo3 = named(new QComboBox(f), QStringLiteral("Combo3"));
  setTwipGeometry(kc_.combo3, 4080, 540, 3600, 315);

  const auto check = [f](const char* name, const char* text, int left, int top, int width) {
    auto* c = named(new QCheckBox(QString::fromUtf8(text), f), QLatin1String(name));
    setTwipGeometry(c, left, top, width, 285);
    return c;
  };
  // Unlike check, this helper takes its parent, so it serves both Frame11 and Frame12.
  const auto box = [](QWidget* parent, const char* name, int left, int top, int width) {
    auto* t = named(new QLineEdit(parent), QLatin1String(name));
    setTwipGeometry(t, left, top, width, 285);
    return t;
  };
  kc_.check5 = check("Check5", "Anderer Tastentext", 240, 1020, 2400);
  kc_.text12 = box(f, "Text12", 2700, 1020, 5000);
  kc_.check6 = check("Check6", "Icon", 240, 1440, 2400);
  kc_.frame10 = named(new QGroupBox(QStringLiteral("Icon"), f), QStringLiteral("Frame10"));
  setTwipGeometry(kc_.frame10, 240, 1720, 6100, 1420);
  for (int i = 0; i < kAppIcons; ++i) {
    auto* icon = named(new IconLabel(kc_.frame10), indexed("Image5", i));
    // Rows of 13 icons, 450 twips apart, at tops 260 and 800; icon 14 lies in column 1 at left 570
    // and top 800.
    setTwipGeometry(icon, 120 + (i % 13) * 450, i < 13 ? 260 : 800, 420, 420);
    // The geometry is set first, so width() already gives the label's pixel size and the picture
    // fills it.
    icon->setPixmap(AppIconPicture(i, false, icon->width()));
    // AppIcons() must hold at least kAppIcons entries, as it is indexed by each i.
    icon->setToolTip(QString::fromUtf8(AppIcons()[static_cast<std::size_t>(i)].label));
    kc_.image5[static_cast<std::size_t>(i)] = icon;
    connect(icon, &IconLabel::clicked, this, [this, i] { image5Click(i); });
    // Moving over an icon previews it; moving over the bare frame passes -1 through
    // keyEventFilter.
    connect(icon, &IconLabel::hovered, this, [this, i] { showIconPreview(i); });
  }
  caption(f, QStringLiteral("Vorschau"), 6500, 1720, 1500);
  kc_.image7 = named(new QLabel(f), QStringLiteral("Image7"));
  setTwipGeometry(kc_.image7, 6500, 1980, 600, 600);
  kc_.image8 = named(new QLabel(f), QStringLiteral("Image8"));
  setTwipGeometry(kc_.image8, 7300, 1980, 600, 600);
  // The caption under image7 and image8 labels them as the off and on looks.
  caption(f, QStringLiteral("Aus     Ein"), 6600, 2620, 1500);

  kc_.check7 = check("Check7", "Rückmeldung", 240, 3360, 2400);
  kc_.combo1 = named(new FocusComboBox(f), QStringLiteral("Combo1"));
  MakeTypedList(kc_.combo1);
  setTwipGeometry(kc_.combo1, 2700, 3340, 5000, 315);
  kc_.check1 = check("Check1", "Invertieren (nur Web-App)", 2700, 3720, 3600);
  kc_.check9 = check("Check9", "Als Szene zeigen", 240, 4080, 2400);
  kc_.check8 = check("Check8", "Bestätigung", 240, 4440, 2400);

  kc_.frame12 = named(new QGroupBox(QStringLiteral("Bestätigung"), f), QStringLiteral("Frame12"));
  setTwipGeometry(kc_.frame12, 240, 4720, 8520, 2100);
  // The loop takes exactly four captions, so AppQuestionModeCaptions must return at least four.
  const auto modes = AppQuestionModeCaptions();
  for (int i = 0; i < 4; ++i) {
    auto* o = named(new QRadioButton(qs(modes[static_cast<std::size_t>(i)]), kc_.frame12), indexed("Option1", i));
    // Radio buttons stack 360 twips apart at tops 300, 660, 1020 and 1380.
    setTwipGeometry(o, 120, 300 + i * 360, 4000, 285);
    kc_.option1[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [this, i] { option1Click(i); });
  }
  // Both question captions start empty.
  kc_.label25 = caption(kc_.frame12, QString(), 4300, 260, 4000);
  kc_.text15 = box(kc_.frame12, "Text15", 4300, 500, 4100);
  kc_.text16 = box(kc_.frame12, "Text16", 4300, 820, 2000);
  kc_.text17 = box(kc_.frame12, "Text17", 6400, 820, 2000);
  kc_.label26 = caption(kc_.frame12, QString(), 4300, 1160, 4000);
  kc_.text18 = box(kc_.frame12, "Text18", 4300, 1400, 4100);
  kc_.text19 = box(kc_.frame12, "Text19", 4300, 1720, 2000);
  kc_.text22 = box(kc_.frame12, "Text22", 6400, 1720, 2000);

  kc_.command21 = pushButton(f, "Command21", QStringLiteral("DIESE Taste automatisch erzeugen"), 240, 6960, 2000, 555);
  kc_.command25 =
      pushButton(f, "Command25", QStringLiteral("ALLE Tasten des ganzen Projekts automatisch erzeugen"), 2340, 6960, 2600, 555);
  kc_.command26 =
      pushButton(f, "Command26", QStringLiteral("Eigenschaften dieser Taste zurücksetzen"), 5040, 6960, 2000, 555);
  kc_.command23 = pushButton(f, "Command23", QStringLiteral("Übernehmen und schliessen"), 7140, 6960, 1700, 555);
  for (auto* b : {kc_.command21, kc_.command25, kc_.command26, kc_.command23}) {
    QFont font = b->font();
    // Each of the four bottom buttons keeps its own font at 85% of its point size.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    b->setFont(font);
  }

  kc_.frame13 = named(new QGroupBox(QStringLiteral("Warnung"), f), QStringLiteral("Frame13"));
  // The warning frame is opaque and starts hidden. It carries the confirming Command22 and the
  // cancelling Command24, separate from Command25, which has the same text in the main frame.
  setTwipGeometry(kc_.frame13, 240, kWarningTop, 6000, 2400);
  kc_.frame13->setAutoFillBackground(true);
  caption(kc_.frame13,
          QStringLiteral("Erzeugt für alle Eingänge passende Icons und Rückmeldungen. Alle früheren Eingaben werden "
                         "ersetzt. Diese Funktion kann nicht rückgängig gemacht werden!"),
          240, 300, 5500, 900);
  kc_.command22 = pushButton(kc_.frame13, "Command22",
                             QStringLiteral("ALLE Tasten des ganzen Projekts automatisch erzeugen"), 240, 1500, 3600, 555);
  kc_.command24 = pushButton(kc_.frame13, "Command24", QStringLiteral("Abbrechen"), 4080, 1500, 1600, 555);
  kc_.frame13->setVisible(false);

  // activated fires only on a choice by the user, not on setCurrentIndex, so filling the combos in
  // code does not call these handlers.
  connect(kc_.combo2, &QComboBox::activated, this, &Einmask8::combo2Click);
  connect(kc_.combo3, &QComboBox::activated, this, &Einmask8::combo3Click);
  connect(kc_.combo1, &QComboBox::activated, this, &Einmask8::combo1Click);
  CheckWhenLeft(kc_.combo1, [this] { return combo1Validate(); });
  const std::pair<QCheckBox*, int> checks[] = {{kc_.check5, kAppOtherTextFlag}, {kc_.check6, kAppIconFlag},
                                               {kc_.check7, kAppFeedbackFlag},  {kc_.check8, kAppConfirmFlag},
                                               {kc_.check9, kAppSceneFlag},     {kc_.check1, kAppInvertFlag}};
  // clicked fires for user clicks but not for setChecked, so loading the boxes stores nothing.
  // Each lambda passes its own flag and box.
  for (const auto& [c, field] : checks) {
    connect(c, &QCheckBox::clicked, this, [this, c, field] { appCheckClick(field, c); });
  }
  const std::pair<QLineEdit*, int> texts[] = {{kc_.text12, kAppOtherText}, {kc_.text15, kAppQuestion1},
                                              {kc_.text18, kAppQuestion2}};
  // textChanged also fires when code calls setText, so appTextChange and appAnswerChange run while
  // the boxes are being filled as well.
  for (const auto& [t, field] : texts) {
    connect(t, &QLineEdit::textChanged, this, [this, t, field] { appTextChange(field, t); });
  }
  const std::pair<QLineEdit*, int> answers[] = {{kc_.text16, kAppAnswer1Ok}, {kc_.text17, kAppAnswer1Cancel},
                                                {kc_.text19, kAppAnswer2Ok}, {kc_.text22, kAppAnswer2Cancel}};
  for (const auto& [t, field] : answers) {
    connect(t, &QLineEdit::textChanged, this, [this, t, field] { appAnswerChange(field, t); });
  }
  connect(kc_.command21, &QPushButton::clicked, this, &Einmask8::command21Click);
  connect(kc_.command22, &QPushButton::clicked, this, &Einmask8::command22Click);
  connect(kc_.command23, &QPushButton::clicked, this, &Einmask8::command23Click);
  connect(kc_.command24, &QPushButton::clicked, this, &Einmask8::command24Click);
  connect(kc_.command25, &QPushButton::clicked, this, &Einmask8::command25Click);
  connect(kc_.command26, &QPushButton::clicked, this, &Einmask8::command26Click);
}

}  // namespace zav::ui
