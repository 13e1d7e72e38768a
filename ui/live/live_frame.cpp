/*
 * Helpers shared by the live test windows: they build the hidden connecting-text box and locked
 * trace boxes, turn a model colour value into a Qt colour and paint a widget with it, name
 * control-array elements, fold or unfold a window's lower part, and draw the clickable logo whose
 * clicked signal the windows use to unfold the trace.
 */
#include "live/live_frame.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>

#include "live/live_request.h"
#include "text.h"
#include "window.h"

namespace zav::ui {

QString ConnectingText(const MasterLink& link) {
  return qs(ConnectionNotice(link));
}

// A negative value (top bit set) gives the Base colour of w's palette, or white when there is no
// widget. Otherwise the low three bytes are red, green and blue, so 0x0000FF gives pure red and
// 0xFF0000 pure blue.
QColor ColourOf(std::int32_t value, const QWidget* w) {
  if (value < 0) return w ? w->palette().color(QPalette::Base) : QColor(Qt::white);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Negative values resolve against the parent's palette. Auto-fill is needed so a plain widget
// actually paints its Window role, and the raw value is kept in the colourValue property.
void FillFrame(QWidget* f, std::int32_t value) {
  QPalette p = f->palette();
  p.setColor(QPalette::Window, ColourOf(value, f->parentWidget()));
  f->setPalette(p);
  f->setAutoFillBackground(true);
  f->setProperty("colourValue", value);
}

QString IndexedName(const char* base, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

QLineEdit* MakeConnectingBox(QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QStringLiteral("TextVerbind"));
  e->setReadOnly(true);
  e->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
  // Only the size is set here; the windows move the box beside the button that started a request
  // and show it only while that request runs.
  e->resize(px(3000), px(285));
  e->hide();
  return e;
}

QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(QLatin1String(name));
  t->setReadOnly(true);
  t->setLineWrapMode(QPlainTextEdit::NoWrap);
  return t;
}

void ShowUnfolded(Window* window, int widthTwips, int heightTwips, bool unfolded,
                  std::initializer_list<QWidget*> lowerPart) {
  window->setFixedSize(px(widthTwips), px(heightTwips));
  for (QWidget* w : lowerPart) w->setVisible(unfolded);
}

LogoPicture::LogoPicture(QWidget* parent) : QFrame(parent) { setCursor(Qt::PointingHandCursor); }

void LogoPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Inset by one pixel so the 1.5-wide pen is not clipped at the frame edge.
  const QRectF r = rect().adjusted(1, 1, -1, -1);
  p.setPen(QPen(QColor(0, 70, 140), 1.5));
  p.setBrush(QColor(225, 235, 245));
  p.drawRoundedRect(r, 4, 4);
  // A bus line with three nodes.
  const qreal y = r.center().y();
  p.drawLine(QPointF(r.left() + 6, y), QPointF(r.right() - 6, y));
  for (int i = 0; i < 3; ++i) {
    // Nodes sit at one, two and three quarters of the width; with a width of 100 they land at 25,
    // 50 and 75 from the left.
    const qreal x = r.left() + r.width() * (i + 1) / 4.0;
    p.setBrush(QColor(0, 70, 140));
    p.drawEllipse(QPointF(x, y), 3.5, 3.5);
  }
}

void LogoPicture::mouseReleaseEvent(QMouseEvent* e) {
  // Fires only when the left button is released inside the picture, so dragging off it cancels the
  // click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace zav::ui
