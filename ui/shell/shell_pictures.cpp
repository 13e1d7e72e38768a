/*
 * Draws the shell windows' schematic pictures. Each function starts from a transparent pixmap of
 * the requested size and paints everything in proportions of that size with a shared set of
 * colours, so any size gives the same picture. BusSchematicMasterCaption and drawBusSchematic
 * compute the master's box from the same rectangle. This keeps the painted caption and a caller's
 * own use of that rectangle in agreement.
 */
#include "shell/shell_pictures.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace zav::ui {

namespace {

// Transparent, so that only the painted lines and shapes cover the widget behind.
QPixmap blank(QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  return pm;
}

const QColor kShellPictureInk(40, 60, 90);
const QColor kFill(220, 230, 242);
const QColor kAccent(60, 140, 90);
// The border of the master's box around its caption: its rounded corners and its line.
const QSize kMasterBorder(4, 1);

}  // namespace

QRect BusSchematicMasterCaption(QSize size) {
  // The master's box stands above the bus line, a sixth of the picture wide and a fifth high, and large enough
  // for its caption inside its rounded border; the bus line moves down as far as a small picture needs for it.
  const QSize caption = QFontMetrics(QFont()).size(0, QString::fromLatin1(kBusMasterCaption));
  const int w = size.width(), h = size.height();
  // Worked example with a 300×150 picture and a 36×16 caption. The width is max(48 − 8, 36) = 40
  // and the height is max(33 − 2, 16) = 31. busY is max(52, 2 + 31 + 2 + 9) = 52, so the caption's
  // top is 52 − 9 − 1 − 31 = 11 and its left is 18 + 4 = 22.
  const int width = std::max(w * 16 / 100 - 2 * kMasterBorder.width(), caption.width());
  const int height = std::max(h * 22 / 100 - 2 * kMasterBorder.height(), caption.height());
  // At 60×40 the caption sets the size at 36×16. busY becomes max(14, 2 + 16 + 2 + 2) = 22 instead
  // of 14, which keeps the caption's top at 3 rather than above the picture.
  const int busY = std::max(h * 35 / 100, 2 + height + 2 * kMasterBorder.height() + h * 6 / 100);
  return QRect(w * 6 / 100 + kMasterBorder.width(), busY - h * 6 / 100 - kMasterBorder.height() - height, width,
               height);
}

QPixmap drawBusSchematic(QSize size) {
  QPixmap pm = blank(size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  const QRect caption = BusSchematicMasterCaption(size);
  const QRectF master = QRectF(caption).adjusted(-kMasterBorder.width(), -kMasterBorder.height(),
                                                 kMasterBorder.width(), kMasterBorder.height());
  // The QRectF bottom of the widened box is busY − 6% of h from BusSchematicMasterCaption. Adding
  // 6% back puts the line on that busY, up to the integer rounding there.
  const qreal busY = master.bottom() + h * 0.06;
  p.setPen(QPen(kShellPictureInk, 3));
  p.drawLine(QPointF(w * 0.05, busY), QPointF(w * 0.95, busY));
  // The master on the left, modules along the line.
  p.setPen(QPen(kShellPictureInk, 1.5));
  p.setBrush(kAccent.lighter(150));
  p.drawRoundedRect(master, 4, 4);
  p.drawText(caption, Qt::AlignCenter, QString::fromLatin1(kBusMasterCaption));
  // A stem joins the master's box to the line.
  p.drawLine(QPointF(master.center().x(), master.bottom()), QPointF(master.center().x(), busY));
  p.setBrush(kFill);
  // The four modules start at 30%, 47%, 64% and 81% of the width and are each 12% wide. The last
  // one ends at 93%, inside the line's end at 95%.
  const int modules = 4;
  for (int i = 0; i < modules; ++i) {
    const qreal x = w * (0.3 + i * 0.17);
    const QRectF box(x, busY + h * 0.12, w * 0.12, h * 0.4);
    p.drawLine(QPointF(box.center().x(), busY), QPointF(box.center().x(), box.top()));
    p.drawRect(box);
    for (int k = 0; k < 3; ++k) {
      // Three LEDs sit at a quarter, a half and three quarters of the box width, a fifth of the
      // box height above its bottom. Only the first is lit in the accent colour.
      const QPointF led(box.left() + box.width() * (0.25 + 0.25 * k), box.bottom() - box.height() * 0.2);
      p.setBrush(k == 0 ? kAccent : kFill.darker(120));
      p.drawEllipse(led, 2.5, 2.5);
    }
    // The LEDs changed the brush, so the next module box needs the fill again.
    p.setBrush(kFill);
  }
  return pm;
}

// A square frame, 90% of the smaller side, centred. Its inner field is inset by 12% of the side
// and crossed into four keys. Each key carries a dot at a quarter or three quarters across and 12%
// or 62% down.
QPixmap drawPushButtonSchematic(QSize size) {
  QPixmap pm = blank(size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal side = std::min(size.width(), size.height()) * 0.9;
  const QRectF frame((size.width() - side) / 2, (size.height() - side) / 2, side, side);
  p.setPen(QPen(kShellPictureInk, 2));
  p.setBrush(kFill);
  p.drawRoundedRect(frame, side * 0.08, side * 0.08);
  const QRectF inner = frame.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12);
  p.setBrush(Qt::white);
  p.drawRect(inner);
  p.setPen(QPen(kShellPictureInk, 1));
  p.drawLine(QPointF(inner.center().x(), inner.top()), QPointF(inner.center().x(), inner.bottom()));
  p.drawLine(QPointF(inner.left(), inner.center().y()), QPointF(inner.right(), inner.center().y()));
  p.setBrush(kAccent);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      p.drawEllipse(QPointF(inner.left() + inner.width() * (0.25 + 0.5 * c), inner.top() + inner.height() * (0.12 + 0.5 * r)),
                    side * 0.02, side * 0.02);
  return pm;
}

// The phone fills 55% to 90% of the width. The arrow's shaft runs from 8% to 35% between 45% and
// 55% of the height. Its head spans 32% to 68% and ends at 52%, just left of the phone.
QPixmap drawAppExportSchematic(QSize size) {
  QPixmap pm = blank(size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  const QRectF phone(w * 0.55, h * 0.1, w * 0.35, h * 0.8);
  p.setPen(QPen(kShellPictureInk, 2));
  p.setBrush(kFill);
  p.drawRoundedRect(phone, w * 0.05, w * 0.05);
  p.setBrush(Qt::white);
  p.drawRect(phone.adjusted(w * 0.04, h * 0.1, -w * 0.04, -h * 0.15));
  QPainterPath arrow;
  arrow.moveTo(w * 0.08, h * 0.45);
  arrow.lineTo(w * 0.35, h * 0.45);
  arrow.lineTo(w * 0.35, h * 0.32);
  arrow.lineTo(w * 0.52, h * 0.5);
  arrow.lineTo(w * 0.35, h * 0.68);
  arrow.lineTo(w * 0.35, h * 0.55);
  arrow.lineTo(w * 0.08, h * 0.55);
  arrow.closeSubpath();
  p.setBrush(kAccent);
  p.drawPath(arrow);
  return pm;
}

QPixmap drawHelpSign(int side) {
  QPixmap pm = blank(QSize(side, side));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The circle is inset by a twelfth on each side, so the 2-pixel pen stays inside the pixmap. For
  // side 24 the circle lies at (2, 2), 20 pixels across, and the question mark is 15 pixels high.
  const QRectF circle(side / 12.0, side / 12.0, side * 10 / 12.0, side * 10 / 12.0);
  p.setPen(QPen(QColor(40, 80, 160), 2));
  p.setBrush(QColor(225, 235, 250));
  p.drawEllipse(circle);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(side * 5 / 8);
  p.setFont(f);
  p.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
  return pm;
}

}  // namespace zav::ui
