/*
 * Converts twip positions into widget geometry and back, sets box and button colours through each
 * widget's own palette, and implements the small device-view widgets. These are a push button and
 * a picture label that report which mouse button went down or up, a line edit and a combo box that
 * signal focus changes, a red connector line that sizes itself around its two end points, and an
 * LED bar that can be hatched. Each widget keeps its own state and repaints through update() when
 * a setter changes it; none of them calls another.
 */
#include "inputs/deviceview/view_controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "shell/shell_widgets.h"
#include "twips.h"

namespace zav::ui {

void setTwipGeometry(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}

void setTwipEdges(QWidget* w, int left, int top, int right, int bottom) {
  // Each edge is converted on its own and the size is the difference of the converted edges, so
  // two regions given the same edge in twips meet on the same pixel whatever rounding px applies.
  w->setGeometry(px(left), px(top), px(right) - px(left), px(bottom) - px(top));
}

void moveTwips(QWidget* w, int left, int top) { w->move(px(left), px(top)); }

// The reverse conversions multiply whole pixels by kTwipsPerPixel, so a place set in twips comes
// back rounded to the pixel grid.
int leftTwips(const QWidget* w) { return w->x() * kTwipsPerPixel; }
int topTwips(const QWidget* w) { return w->y() * kTwipsPerPixel; }
int widthTwips(const QWidget* w) { return w->width() * kTwipsPerPixel; }

BareFrame::BareFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setAutoFillBackground(true);
}

// Painting nothing drops the group box caption and border; the ground is still filled because the
// constructor turns on autoFillBackground.
void BareFrame::paintEvent(QPaintEvent*) {}

QColor windowColour() { return QApplication::palette().color(QPalette::Base); }
QColor buttonFaceColour() { return QApplication::palette().color(QPalette::Button); }

void setBoxColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  // Only the Base role of the widget's own palette changes; the widget's other colours stay as
  // they were.
  w->setPalette(p);
}

QColor boxColour(const QWidget* w) { return w->palette().color(QPalette::Base); }

void setButtonColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Button, c);
  // The caption stays readable: light on a dark colour (a black or deep blue LED colour), dark otherwise; a
  // disabled button keeps its grey caption.
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
    p.setColor(g, QPalette::ButtonText,
               qGray(c.rgb()) < 128 ? QColor(Qt::white) : QApplication::palette().color(g, QPalette::ButtonText));
  // qGray weighs the colour as (11 r + 16 g + 5 b) / 32: pure yellow (255, 255, 0) gives 215 and
  // keeps the normal caption colour, while deep blue (0, 0, 128) gives 20 and turns the caption
  // white.
  w->setPalette(p);
}

QColor buttonColour(const QWidget* w) { return w->palette().color(QPalette::Button); }

// ---- MouseButton ----

MouseButton::MouseButton(QWidget* parent) : QPushButton(parent) {
  // A keyboard click becomes a left-button press and release. A mouse click is skipped here
  // because mouseReleaseEvent raises releasedByMouse_ around the base call, which is where
  // QPushButton emits clicked, and reports the release itself.
  connect(this, &QPushButton::clicked, this, [this] {
    if (releasedByMouse_) return;
    emit mouseDown(Qt::LeftButton);
    emit mouseUp(Qt::LeftButton);
  });
}

void MouseButton::mousePressEvent(QMouseEvent* e) {
  // mouseDown goes out for every button, right and middle included, before the base handler runs.
  emit mouseDown(e->button());
  QPushButton::mousePressEvent(e);
}

void MouseButton::mouseReleaseEvent(QMouseEvent* e) {
  // The flag must be up before the base call emits clicked and down again after it, or a later
  // keyboard click would be swallowed; mouseUp follows the clicked signal.
  releasedByMouse_ = true;
  QPushButton::mouseReleaseEvent(e);
  releasedByMouse_ = false;
  emit mouseUp(e->button());
}

// ---- PictureBox ----

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
  // Mouse tracking makes mouseMoved fire without any button held.
  setMouseTracking(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Positions are label pixels times kTwipsPerPixel; the top-left alignment set in the constructor
  // puts the picture at the label's origin, so these are also picture coordinates.
  emit mouseMoved(p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
  QLabel::mouseMoveEvent(e);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  emit mouseUp(e->button());
}

// ---- Focus reporting ----

void FocusLineEdit::focusInEvent(QFocusEvent* e) {
  // The base handler runs first, so a slot connected to gotFocus or lostFocus sees the new focus
  // state already in place; the combo box does the same.
  QLineEdit::focusInEvent(e);
  emit gotFocus();
}

void FocusLineEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  emit lostFocus();
}

void FocusComboBox::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  emit gotFocus();
}

void FocusComboBox::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  emit lostFocus();
}

// ---- LineShape ----

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
  // Clicks pass through the line to the controls below it, and no background is painted, so only
  // the drawn line shows.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void LineShape::setLine(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const int left = px(std::min(x1, x2)), top = px(std::min(y1, y2));
  const int right = px(std::max(x1, x2)), bottom = px(std::max(y1, y2));
  // The widget spans the line's bounding box grown by one pixel on each side. For ends at pixel
  // (10, 20) and (110, 20) this gives (9, 19, 103, 3), so even a flat line has three rows to paint
  // in.
  setGeometry(left - 1, top - 1, right - left + 3, bottom - top + 3);
  update();
}

void LineShape::setBorderStyle(int style) {
  style_ = style;
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Style 2 draws dashes and 3 dots; any other value draws a solid line.
  const Qt::PenStyle pen = style_ == 2 ? Qt::DashLine : style_ == 3 ? Qt::DotLine : Qt::SolidLine;
  p.setPen(QPen(QColor(255, 0, 0), 1, pen));
  // The stored ends are parent pixels; subtracting the widget's own top-left turns them into
  // painter coordinates, so with the geometry above the end (10, 20) is drawn at (1, 1).
  const QPoint origin = geometry().topLeft();
  p.drawLine(QPoint(px(x1_), px(y1_)) - origin,
             QPoint(px(x2_), px(y2_)) - origin);
}

// ---- LedBar ----

LedBar::LedBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LedBar::setColour(const QColor& c) {
  colour_ = c;
  update();
}

void LedBar::setFillStyle(int style) {
  fillStyle_ = style;
  update();
}

void LedBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour_);
  // Only fill style 4 adds the black diagonal hatching; any other value leaves the plain colour.
  if (fillStyle_ == 4) p.fillRect(rect(), QBrush(Qt::black, Qt::BDiagPattern));
  p.setPen(Qt::black);
  // The rectangle is shrunk by one pixel on the right and bottom so the outline stays inside the
  // widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zav::ui
