#pragma once
// The controls of the input editor's device view, by their names: the small widgets the view needs beyond
// the plain Qt controls (buttons and a picture that report the mouse button of a release, boxes that report
// their focus, connector lines, LED bars) and the set of all device-view controls of Einmask8.
//
// Every place and size of the view is given in twips relative to the control's frame and turned into pixels
// here, by setTwipGeometry, and nowhere else.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "place.h"
#include "program_look.h"

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QSlider;

namespace zav::ui {

// Places a control: left, top, width and height in twips of its parent.
void setTwipGeometry(QWidget* w, int left, int top, int width, int height);
// Places a control by its edges: left, top, right and bottom in twips of its parent (regions that share an edge
// share it to the pixel).
void setTwipEdges(QWidget* w, int left, int top, int right, int bottom);
// Moves a control without changing its size: left and top in twips of its parent.
void moveTwips(QWidget* w, int left, int top);
// The place of a control in twips of its parent.
int leftTwips(const QWidget* w);
int topTwips(const QWidget* w);
int widthTwips(const QWidget* w);

// Colours of boxes and buttons: the system window background (an unmarked text box), the button face, and
// setting the back colour of a text box or list (QPalette::Base) or of a button (QPalette::Button).
QColor windowColour();
QColor buttonFaceColour();
void setBoxColour(QWidget* w, const QColor& c);
QColor boxColour(const QWidget* w);
void setButtonColour(QWidget* w, const QColor& c);
QColor buttonColour(const QWidget* w);

// A push button that reports presses and releases of every mouse button (Command15, B_Invert). A click by the
// keyboard (Space, Enter, its own key) reports a press and a release of the left button, as a click of the
// mouse does. A disabled button reports nothing.
class MouseButton : public QPushButton {
  Q_OBJECT
 public:
  explicit MouseButton(QWidget* parent = nullptr);
 signals:
  void mouseDown(Qt::MouseButton button);
  void mouseUp(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool releasedByMouse_ = false;  // the click that comes now is the mouse's, reported by mouseUp already
};

// The device picture Image2: reports the mouse moving over it (in twips from its top left corner) and the
// release of a mouse button.
class PictureBox : public QLabel {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
 signals:
  void mouseMoved(int xTwips, int yTwips);
  void mouseUp(Qt::MouseButton button);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// A text box that reports gaining and losing the focus (TTxt, Text36).
class FocusLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
 signals:
  void gotFocus();
  void lostFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// A list that reports gaining and losing the focus (Combo_LED, Combo4).
class FocusComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
 signals:
  void gotFocus();
  void lostFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// A connector line (Line1): drawn from (x1, y1) to (x2, y2), twips of its parent; it takes no mouse input.
// Border style 1 is solid, 2 dashed, 3 dotted.
class LineShape : public QWidget {
  Q_OBJECT
 public:
  explicit LineShape(QWidget* parent = nullptr);
  void setLine(int x1, int y1, int x2, int y2);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setBorderStyle(int style);
  int borderStyle() const { return style_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int style_ = 1;
};

// An LED bar (LedBarOn, LedBarOff): a rectangle in its colour; fill style 4 lays an upward diagonal hatching
// over it (a blinking state), fill style 1 none.
class LedBar : public QWidget {
  Q_OBJECT
 public:
  explicit LedBar(QWidget* parent = nullptr);
  void setColour(const QColor& c);
  QColor colour() const { return colour_; }
  void setFillStyle(int style);
  int fillStyle() const { return fillStyle_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor colour_ = Qt::black;
  int fillStyle_ = 1;
};

// A frame without caption and border, which paints nothing but its ground (the catalogue pages, whose tabs show
// their captions, and the layout dialog): it keeps its caption for the code that sets it.
class BareFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit BareFrame(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The controls of the device view on Einmask8. Index k of an array is the control's index in the window's
// control array (TTxt(k) is tTxt[k]).
struct DeviceViewControls {
  QGroupBox* frame1 = nullptr;       // Frame1: the device view
  PictureBox* image2 = nullptr;      // Image2: the large picture of the device
  QLabel* label3 = nullptr;          // Label3: the device name
  std::array<FocusLineEdit*, 24> tTxt{};      // TTxt: key texts
  std::array<MouseButton*, 24> command15{};   // Command15: event buttons
  std::array<LineShape*, 20> line1{};         // Line1: connector lines
  std::array<QLabel*, 4> label10to13{};       // Label10, Label11, Label12, Label13
  std::array<FocusComboBox*, 8> comboLed{};   // Combo_LED: LED feedback source of LED row k
  std::array<MouseButton*, 8> bInvert{};      // B_Invert: LED look button of LED row k
  std::array<LedBar*, 8> ledBarOn{};          // LedBarOn
  std::array<LedBar*, 8> ledBarOff{};         // LedBarOff
  FocusComboBox* combo4 = nullptr;   // Combo4: further LED feedbacks
  QPlainTextEdit* text36 = nullptr;  // Text36
  QPushButton* command28Module = nullptr;  // Command28(0): the module photos
  QLineEdit* text20 = nullptr;       // Text20: twilight threshold in Lux
  QSlider* slider20 = nullptr;       // Slider20: twilight threshold 0..255
  QPushButton* buttonTempsensor = nullptr;
  QPushButton* command36 = nullptr;  // "Konvertieren nach virtuellem Thermostaten"

  // In the frame "Apparat bearbeiten": the radio fields.
  QLineEdit* text8 = nullptr;   // Air-ID
  QLineEdit* text9 = nullptr;   // Air-Empfänger
  QLabel* label21 = nullptr;    // "Air-ID"
  QLabel* label22 = nullptr;    // "Air-Empfänger"

  // The LED properties panel Frame16 and its per-LED controls (one set per LED row k).
  QGroupBox* frame16 = nullptr;
  std::array<QCheckBox*, 8> cInvert{};
  std::array<QCheckBox*, 8> cbBlinkOn{};
  std::array<QCheckBox*, 8> cbBlinkOff{};
  std::array<QSlider*, 8> sliderBon{};
  std::array<QSlider*, 8> sliderBoff{};
  // Hidden holders of the two pictures of the LED look buttons: blue LEDs (Command38) and RGB LEDs (Command39).
  QPushButton* command38 = nullptr;
  QPushButton* command39 = nullptr;

  // The catalogue markers Shape3, Shape4, Shape6, Shape7 (one per catalogue page).
  std::array<QFrame*, 4> catalogueMarkers{};

  // The key pop-up menu mnuCommand7 and its items, in menu order.
  QMenu* mnuCommand7 = nullptr;
  QAction* mnuEigenschaften = nullptr;   // "App-Eigenschaften"
  QAction* mnuRucksuch = nullptr;        // "LED-Rückmeldung finden"
  QAction* mnuLEDdauerndaus = nullptr;   // "LED dauernd aus"
  QAction* mnuLEDdauerndein = nullptr;   // "LED dauernd ein"
  QAction* mnuTXTsuch = nullptr;         // "Ausgangstext auf Eingang übertragen"
  QAction* mnuKeyCut = nullptr;          // "Ausschneiden in Zwischenablage"
  QAction* mnuKeyCopy = nullptr;         // "Kopieren in Zwischenablage"
  QAction* mnuKeyPaste = nullptr;        // "Einfügen der Zwischenablage"
  QAction* mnuKeySwap = nullptr;         // "Tauschen mit Zwischenablage"
  QAction* mnuKeyDelete = nullptr;       // "Löschen"
  QAction* mnuShort = nullptr;           // "Kurzimpuls Taste auslösen"
  QAction* mnuOn = nullptr;              // "Taste drücken"
  QAction* mnuOff = nullptr;             // "Taste lösen"
  QAction* mnuSend2 = nullptr;           // "Daten zum Master senden ..."
};

}  // namespace zav::ui
