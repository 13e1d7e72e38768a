#include "inputs/input_pictures.h"

#include <QPainter>

#include "inputs/catalogue.h"
#include "inputs/tree.h"

namespace zav::ui {

namespace {

// The number of keys a schematic shows: taken from the address count, at least one.
int keyCountOf(int code) {
  const int addresses = DeviceAddressCount(code);
  if (addresses <= 0) return 0;
  return std::min(8, addresses * 4 / 2);
}

QColor familyColour(int code) {
  const int page = CataloguePage(code);
  switch (page) {
    case 0: return QColor(235, 235, 235);
    case 1: return QColor(214, 232, 250);
    case 2: return QColor(232, 245, 220);
    default: return QColor(245, 232, 214);
  }
}

}  // namespace

QPixmap DevicePicture(int code, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame(2, 2, size - 4, size - 4);
  if (code == 80 || code < 1 || code > kCatalogueEntries) {
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawRoundedRect(frame, 4, 4);
    return pm;
  }
  p.setPen(QPen(Qt::darkGray, 1.5));
  p.setBrush(familyColour(code));
  p.drawRoundedRect(frame, 5, 5);
  const int keys = keyCountOf(code);
  const int rows = keys > 4 ? 4 : std::max(keys, 1);
  const int cols = keys > 4 ? 2 : 1;
  const double inner = size * 0.7, left = (size - inner) / 2, top = (size - inner) / 2;
  p.setBrush(Qt::white);
  for (int k = 0; k < keys; ++k) {
    const int r = k % rows, c = k / rows;
    const QRectF key(left + c * inner / cols + 1, top + r * inner / rows + 1, inner / cols - 2, inner / rows - 2);
    p.drawRect(key);
    if (DeviceCapabilityLetters(code).find('A') != std::string::npos) {
      p.setBrush(QColor(70, 120, 230));
      p.drawEllipse(key.center(), 1.5, 1.5);
      p.setBrush(Qt::white);
    }
  }
  if (keys == 0) p.drawEllipse(frame.center(), size / 8.0, size / 8.0);
  p.setPen(Qt::black);
  QFont f = p.font();
  f.setPixelSize(std::max(7, size / 7));
  p.setFont(f);
  p.drawText(frame.adjusted(2, 0, -2, -1), Qt::AlignBottom | Qt::AlignRight, QString::number(code));
  return pm;
}

QPixmap LayoutPicture(int code, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  const double cell = (size - 4) / 4.0;
  p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
  p.drawRect(QRectF(2, 2, size - 4, size - 4));
  p.setPen(QPen(Qt::darkGray, 1));
  for (int pos = 0; pos < 16; ++pos) {
    if (!LayoutOffersPosition(code, pos) || (code == 16 && pos > 0)) continue;
    p.setBrush(code == 16 ? QColor(245, 232, 214) : QColor(220, 220, 220));
    p.drawRect(QRectF(2 + (pos % 4) * cell + 1, 2 + (pos / 4) * cell + 1, cell - 2, cell - 2));
  }
  if (code == 16) p.drawText(QRectF(2, 2, size - 4, size - 4), Qt::AlignCenter, QStringLiteral("D"));
  return pm;
}

QPixmap TreeIcon(const QString& key) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::darkGray);
  if (key == QLatin1String("hausbereich") || key == QLatin1String("hausraum")) {
    p.setBrush(key == QLatin1String("hausbereich") ? QColor(250, 220, 120) : QColor(200, 220, 250));
    QPolygonF roof;
    roof << QPointF(1, 8) << QPointF(8, 1) << QPointF(15, 8);
    p.drawPolygon(roof);
    p.drawRect(QRectF(3, 8, 10, 7));
    return pm;
  }
  p.setBrush(key.startsWith(QLatin1String("air")) ? QColor(214, 232, 250)
             : key.startsWith(QLatin1String("cam")) ? QColor(232, 245, 220)
                                                     : QColor(235, 235, 235));
  p.drawRoundedRect(QRectF(2, 2, 12, 12), 2, 2);
  if (key != QLatin1String("leer")) p.drawRect(QRectF(5, 5, 6, 6));
  return pm;
}

}  // namespace zav::ui
