// The controls of the input editor's device view (Frame1), the generation frame (Frame15) and the key pop-up
// menu, at their design places in twips.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabBar>

#include "inputs/catalogue.h"
#include "control_kit.h"
#include "inputs/einmask8.h"
#include "inputs/input_pictures.h"
#include "shell/shell_widgets.h"
#include "text.h"

namespace zav::ui {

namespace {

// The two pictures of the LED look buttons: a blue LED (generation 0) and an LED of three colours.
QIcon ledLookIcon(bool rgb) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::darkGray);
  if (!rgb) {
    p.setBrush(QColor(40, 80, 230));
    p.drawEllipse(QRectF(3, 3, 10, 10));
  } else {
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(1, 1, 8, 8));
    p.setBrush(QColor(30, 180, 30));
    p.drawEllipse(QRectF(7, 1, 8, 8));
    p.setBrush(QColor(40, 80, 230));
    p.drawEllipse(QRectF(4, 7, 8, 8));
  }
  return QIcon(pm);
}

// The picture of the module-photo button: a small camera.
QIcon photoIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::darkGray);
  p.setBrush(QColor(200, 200, 200));
  p.drawRoundedRect(QRectF(1, 4, 14, 10), 2, 2);
  p.drawRect(QRectF(5, 2, 6, 3));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(5, 6, 6, 6));
  return QIcon(pm);
}

}  // namespace

QGroupBox* Einmask8::buildDeviceView(QWidget* parent) {
  auto* f = named(new QGroupBox(parent), QStringLiteral("Frame1"));
  dv_.frame1 = f;
  // Frame1 is placed by its four edges in twips rather than by a width and height, so it spans the
  // device region from its left to its right edge.
  setTwipEdges(f, kDeviceRegionLeft, kDeviceViewTop, kDeviceRegionRight, kDeviceViewBottom);
  f->setAutoFillBackground(true);  // it lies over the generation frame's foot
  QFont small = f->font();
  small.setPixelSize(11);  // the controls are laid out in twips for this type size
  f->setFont(small);

  // The picture and the device name above it stay where they are built; showDeviceView only
  // changes their contents.
  dv_.image2 = named(new PictureBox(f), QStringLiteral("Image2"));
  setTwipGeometry(dv_.image2, 5280, 480, 4215, 4215);
  dv_.label3 = named(new QLabel(f), QStringLiteral("Label3"));
  dv_.label3->setTextFormat(Qt::PlainText);
  setTwipGeometry(dv_.label3, 5280, 200, 8535, 255);

  // The counts 20 and 24 match the layout's lines and key arrays that showDeviceLayout walks, and
  // `indexed` puts the index k into each object name.
  for (int k = 0; k < 20; ++k) {
    auto* l = named(new LineShape(f), indexed("Line1", k));
    l->setVisible(false);
    dv_.line1[static_cast<std::size_t>(k)] = l;
  }
  for (int k = 0; k < 24; ++k) {
    auto* t = named(new FocusLineEdit(f), indexed("TTxt", k));
    // All 24 text boxes, and likewise all 24 buttons, start at one shared design place and hidden;
    // showDeviceLayout moves and shows only the ones the device type uses.
    setTwipGeometry(t, 360, 840, 4095, 285);
    t->setVisible(false);
    dv_.tTxt[static_cast<std::size_t>(k)] = t;
    auto* b = named(new MouseButton(f), indexed("Command15", k));
    // Without autoDefault the button does not become the default button when it takes the focus,
    // so Enter in a text box does not press it.
    b->setAutoDefault(false);
    setTwipGeometry(b, 360, 840, 855, 375);
    b->setVisible(false);
    dv_.command15[static_cast<std::size_t>(k)] = b;
  }
  // Label10 to Label13 stand in one column at left 10920, each 240 twips below the one before.
  const int labelTops[] = {3720, 3960, 4200, 4440};
  for (int k = 0; k < 4; ++k) {
    auto* l = named(new QLabel(f), QStringLiteral("Label%1").arg(10 + k));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    setTwipGeometry(l, 10920, labelTops[k], 3495, 255);
    l->setVisible(false);
    dv_.label10to13[static_cast<std::size_t>(k)] = l;
  }

  // Command38 and Command39 are never shown; they only hold the two LED-look icons, and
  // showDeviceView copies one of them onto every B_Invert button.
  dv_.command38 = named(new QPushButton(f), QStringLiteral("Command38"));
  dv_.command38->setIcon(ledLookIcon(false));
  dv_.command38->setVisible(false);
  dv_.command39 = named(new QPushButton(f), QStringLiteral("Command39"));
  dv_.command39->setIcon(ledLookIcon(true));
  dv_.command39->setVisible(false);
  for (int k = 0; k < 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    auto* c = named(new FocusComboBox(f), indexed("Combo_LED", k));
    // MakeTypedList makes the list's text box anew, so it must run before anything connects to
    // that box.
    MakeTypedList(c);
    setTwipGeometry(c, 360, 1200, 4095, 315);
    c->setVisible(false);
    dv_.comboLed[i] = c;
    auto* b = named(new MouseButton(f), indexed("B_Invert", k));
    b->setAutoDefault(false);
    // Each B_Invert starts with the generation-0 picture until a drawing picks a look by
    // ledLookPicture.
    b->setIcon(dv_.command38->icon());
    // It is built at 0,0 because showDeviceView moves it to the right end of its Combo_LED row
    // when that row is shown.
    setTwipGeometry(b, 0, 0, 300, 300);
    b->setVisible(false);
    dv_.bInvert[i] = b;
    dv_.ledBarOn[i] = named(new LedBar(f), indexed("LedBarOn", k));
    dv_.ledBarOff[i] = named(new LedBar(f), indexed("LedBarOff", k));
    for (auto* bar : {dv_.ledBarOn[i], dv_.ledBarOff[i]}) {
      // Both bars of a row are 135 twips wide and 675 high, and hidden until their row's list is
      // shown.
      setTwipGeometry(bar, 0, 0, 135, 675);
      bar->setVisible(false);
    }
  }

  dv_.combo4 = named(new FocusComboBox(f), QStringLiteral("Combo4"));
  setTwipGeometry(dv_.combo4, 360, 3120, 4095, 315);
  dv_.combo4->setVisible(false);
  dv_.text36 = named(new QPlainTextEdit(f), QStringLiteral("Text36"));
  // Text36 only displays text; the user cannot edit it.
  dv_.text36->setReadOnly(true);
  setTwipGeometry(dv_.text36, 240, 2520, 4335, 1095);
  dv_.text36->setVisible(false);

  dv_.command28Module = named(new QPushButton(f), QStringLiteral("Command28_0"));
  dv_.command28Module->setAutoDefault(false);
  dv_.command28Module->setIcon(photoIcon());
  setTwipGeometry(dv_.command28Module, 4800, 120, 375, 375);
  dv_.command28Module->setVisible(false);
  // This module button and Command28_1 in Frame15 share command28Click; the argument 0 or 1 tells
  // them apart.
  connect(dv_.command28Module, &QPushButton::clicked, this, [this] { command28Click(0); });

  dv_.slider20 = named(new QSlider(Qt::Horizontal, f), QStringLiteral("Slider20"));
  // The slider holds 0 to 255; showDeviceView sets its value from luxSlider.
  dv_.slider20->setRange(0, 255);
  setTwipGeometry(dv_.slider20, 9960, 2400, 2775, 375);
  dv_.slider20->setVisible(false);
  dv_.text20 = named(new QLineEdit(f), QStringLiteral("Text20"));
  dv_.text20->setReadOnly(true);
  setTwipGeometry(dv_.text20, 10680, 2400, 615, 285);
  dv_.text20->setVisible(false);

  dv_.buttonTempsensor = named(new QPushButton(QStringLiteral("Tempsensor"), f), QStringLiteral("buttonTempsensor"));
  dv_.buttonTempsensor->setAutoDefault(false);
  // The Tempsensor button and Command36 share the same left and top; each drawing shows at most
  // the ones its flags ask for.
  setTwipGeometry(dv_.buttonTempsensor, 5280, 5160, 4095, 615);
  dv_.buttonTempsensor->setVisible(false);
  dv_.command36 =
      named(new QPushButton(QStringLiteral("Konvertieren nach virtuellem Thermostaten"), f), QStringLiteral("Command36"));
  dv_.command36->setAutoDefault(false);
  setTwipGeometry(dv_.command36, 5280, 5160, 4095, 495);
  dv_.command36->setVisible(false);

  // The LED properties panel: the key settings lay it out beside the LED row it edits. It is wide enough for
  // the captions of its frames in the program's font.
  dv_.frame16 = named(new QGroupBox(f), QStringLiteral("Frame16"));
  // Frame16 starts hidden, and enableCapabilityControls hides it again at every drawing.
  setTwipGeometry(dv_.frame16, 1200, 0, 4215, 4800);
  dv_.frame16->setAutoFillBackground(true);
  dv_.frame16->setVisible(false);
  for (int k = 0; k < 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    dv_.cInvert[i] = named(new QCheckBox(QStringLiteral("LED invertieren"), dv_.frame16), indexed("C_Invert", k));
    dv_.cbBlinkOn[i] = named(new QCheckBox(QStringLiteral("Blinken"), dv_.frame16), indexed("CB_Blink_On", k));
    dv_.cbBlinkOff[i] = named(new QCheckBox(QStringLiteral("Blinken"), dv_.frame16), indexed("CB_Blink_Off", k));
    dv_.sliderBon[i] = named(new QSlider(Qt::Horizontal, dv_.frame16), indexed("Slider_Bon", k));
    dv_.sliderBoff[i] = named(new QSlider(Qt::Horizontal, dv_.frame16), indexed("Slider_Boff", k));
    // The on and off brightness sliders of each of the eight rows run from 0 to 15, the values
    // loadLedRows gives them.
    for (auto* s : {dv_.sliderBon[i], dv_.sliderBoff[i]}) s->setRange(0, 15);
    for (QWidget* w : std::initializer_list<QWidget*>{dv_.cInvert[i], dv_.cbBlinkOn[i], dv_.cbBlinkOff[i],
                                                      dv_.sliderBon[i], dv_.sliderBoff[i]}) {
      w->setVisible(false);
    }
  }

  // The key pop-up menu.
  auto* menu = named(new QMenu(this), QStringLiteral("mnuCommand7"));
  dv_.mnuCommand7 = menu;
  // Captions are read as UTF-8 because some of them contain umlauts; the object names are plain
  // ASCII and are read as Latin-1.
  const auto item = [menu](const char* name, const char* caption) {
    auto* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(name));
    return a;
  };
  dv_.mnuEigenschaften = item("mnuEigenschaften", "App-Eigenschaften");
  menu->addSeparator();
  dv_.mnuRucksuch = item("mnuRucksuch", "LED-Rückmeldung finden");
  dv_.mnuLEDdauerndaus = item("mnuLEDdauerndaus", "LED dauernd aus");
  dv_.mnuLEDdauerndein = item("mnuLEDdauerndein", "LED dauernd ein");
  menu->addSeparator();
  dv_.mnuTXTsuch = item("mnuTXTsuch", "Ausgangstext auf Eingang übertragen");
  menu->addSeparator();
  dv_.mnuKeyCut = item("mnuKeyCut", "Ausschneiden in Zwischenablage");
  dv_.mnuKeyCopy = item("mnuKeyCopy", "Kopieren in Zwischenablage");
  dv_.mnuKeyPaste = item("mnuKeyPaste", "Einfügen der Zwischenablage");
  dv_.mnuKeySwap = item("mnuKeySwap", "Tauschen mit Zwischenablage");
  dv_.mnuKeyDelete = item("mnuKeyDelete", "Löschen");
  menu->addSeparator();
  dv_.mnuShort = item("mnuShort", "Kurzimpuls Taste auslösen");
  dv_.mnuOn = item("mnuOn", "Taste drücken");
  dv_.mnuOff = item("mnuOff", "Taste lösen");
  menu->addSeparator();
  dv_.mnuSend2 = item("mnuSend2", "Daten zum Master senden ...");
  menu->addSeparator();
  // The close item is stored in no field: a QMenu closes when any of its actions is triggered, so
  // this item needs no handler.
  item("mnuClose7", "Popup-Menu schliessen");
  // Paste and swap start disabled.
  dv_.mnuKeyPaste->setEnabled(false);
  dv_.mnuKeySwap->setEnabled(false);
  return f;
}

// The four catalogue pages, each a frame without caption and border in the place of the generation frame and
// the device view, with its rows of pictures, and the tab strip over them.
void Einmask8::buildCataloguePages(QWidget* parent) {
  // Pictures are 855 twips square and 870 apart, which leaves 15 twips between them; picture i
  // stands at 240 + i·870, so the fifth (i = 4) stands at 3720.
  constexpr int kPicture = 855, kStep = 870, kFirstLeft = 240;
  const char* frameNames[] = {"Frame4", "Frame9", "Frame21", "Frame22"};
  const char* markerNames[] = {"Shape3", "Shape4", "Shape6", "Shape7"};
  for (int f = 0; f < 4; ++f) {
    // The page caption comes from CataloguePageCaption, the same text the tab strip shows for that
    // page.
    auto* frame = named(new BareFrame(qs(CataloguePageCaption(f)), parent), QString::fromLatin1(frameNames[f]));
    // Every page covers the device region from the overlay's top, 6495 twips high, over the place
    // of the generation frame and the device view.
    setTwipGeometry(frame, kDeviceRegionLeft, kOverlayTop, kDeviceRegionRight - kDeviceRegionLeft, 6495);
    auto* close = named(new QPushButton(QStringLiteral("Schliessen"), frame), QStringLiteral("Command8_%1").arg(f));
    close->setAutoDefault(false);
    setTwipGeometry(close, 12960, 5880, 1695, 435);
    connect(close, &QPushButton::clicked, this, &Einmask8::closeCatalogue);
    frame->setVisible(false);
    catalogueFrames_[static_cast<std::size_t>(f)] = frame;
  }
  tabStrip1_ = named(new QTabBar(parent), QStringLiteral("TabStrip1"));
  for (int p = 0; p < 4; ++p) tabStrip1_->addTab(qs(CataloguePageCaption(p)));
  tabStrip1_->setExpanding(true);
  // currentChanged also fires when the program calls setCurrentIndex, not only on a user's click.
  connect(tabStrip1_, &QTabBar::currentChanged, this, &Einmask8::tabStrip1Click);  // a click, a key, the wheel
  // Left, top and width are converted from twips to pixels, but the height comes from the size
  // hint, which follows the font.
  tabStrip1_->setGeometry(px(7380), px(5220), px(kDeviceRegionRight - 180 - 7380), tabStrip1_->sizeHint().height());
  tabStrip1_->setVisible(false);
  // Caption labels are unnamed and 255 twips high; the lambda returns each label to its caller.
  const auto captionLabel = [](QWidget* frame, const QString& text, int left, int top, int width) {
    auto* l = new QLabel(text, frame);
    l->setTextFormat(Qt::PlainText);
    setTwipGeometry(l, left, top, width, 255);
    return l;
  };
  for (const CatalogueRow& row : CatalogueRows()) {
    QGroupBox* frame = catalogueFrames_[static_cast<std::size_t>(row.page)];
    for (std::size_t i = 0; i < row.codes.size(); ++i) {
      const int code = row.codes[i];
      int left = kFirstLeft + static_cast<int>(i) * kStep;
      // The three eight-input modules stand apart at the right end of the web-app camera row.
      if (code == 94 || code == 72 || code == 76) left = code == 94 ? 10440 : code == 72 ? 11880 : 13320;
      auto* l = named(new QLabel(frame), QStringLiteral("Image4_%1").arg(code));
      setTwipGeometry(l, left, row.top, kPicture, kPicture);
      // The picture is drawn at the label's pixel width, so the geometry must be set first.
      l->setPixmap(DevicePicture(code, l->width()));
      // The device code is stored on the label for the window's event filter; mouse tracking lets
      // that filter see moves made without a pressed button.
      l->setProperty("catalogue", code);
      l->setMouseTracking(true);
      l->installEventFilter(this);
      // image4_ is indexed by device code, not by position, so it must reach the highest code;
      // showDeviceView looks up the marked picture by v.type.
      image4_[static_cast<std::size_t>(code)] = l;
      for (const auto& [captioned, text] : row.pictureCaptions) {
        // A picture caption starts 15 twips below the bottom of its picture.
        if (captioned == code) captionLabel(frame, qs(text), left, row.top + kPicture + 15, 1400);
      }
    }
    // A row caption, where there is one, sits under the row's first picture place and is 4800
    // twips wide.
    if (!row.caption.empty()) captionLabel(frame, qs(row.caption), kFirstLeft, row.top + kPicture + 15, 4800);
  }
  // The hover marks follow the mouse over the pictures; the frame's background hides its own.
  const char* hoverNames[] = {"Shape2", "Shape8", "Shape9", "Shape10"};
  for (int f = 0; f < 4; ++f) {
    QGroupBox* frame = catalogueFrames_[static_cast<std::size_t>(f)];
    auto* mark = named(new QFrame(frame), QString::fromLatin1(hoverNames[f]));
    // The mark lets mouse events through so the pictures beneath it still get them.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setStyleSheet(QStringLiteral("border: 2px dotted #0000ff; background: transparent;"));
    mark->setVisible(false);
    hoverMarks_[static_cast<std::size_t>(f)] = mark;
    // Tracking on the frame itself lets the filter see the mouse between pictures as well as over
    // them.
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
  }
  for (int f = 0; f < 4; ++f) {
    // The red device markers are created after the hover marks, so on each page they lie above
    // them.
    auto* marker = named(new QFrame(catalogueFrames_[static_cast<std::size_t>(f)]), QString::fromLatin1(markerNames[f]));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->setStyleSheet(QStringLiteral("border: 2px solid #ff0000; background: transparent;"));
    marker->setVisible(false);
    dv_.catalogueMarkers[static_cast<std::size_t>(f)] = marker;
  }
}

void Einmask8::buildFrame15(QWidget* parent) {
  frame15_ = named(new QGroupBox(parent), QStringLiteral("Frame15"));
  // Frame15 spans the device region from the generation frame's top, 855 twips high.
  setTwipGeometry(frame15_, kDeviceRegionLeft, kGenerationFrameTop, kDeviceRegionRight - kDeviceRegionLeft, 855);
  combo5_ = named(new QComboBox(frame15_), QStringLiteral("Combo5"));
  setTwipGeometry(combo5_, 120, 285, 10815, 315);
  // activated fires only on the user's choice, so the refills of Combo5 in showDeviceView do not
  // call combo5Click.
  connect(combo5_, &QComboBox::activated, this, &Einmask8::combo5Click);
  command28_ = named(new QPushButton(QStringLiteral("Unterschiede G1/G2"), frame15_), QStringLiteral("Command28_1"));
  command28_->setAutoDefault(false);
  setTwipGeometry(command28_, 11040, 170, 1815, 615);
  connect(command28_, &QPushButton::clicked, this, [this] { command28Click(1); });
  // command27_ is built by the window's `button` helper, and is then placed here.
  command27_ = button(frame15_, "Command27", QStringLiteral("Eigenschaften"), &Einmask8::command27Click);
  setTwipGeometry(command27_, 12960, 170, 1815, 615);
}

}  // namespace zav::ui
