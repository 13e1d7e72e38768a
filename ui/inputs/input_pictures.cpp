/*
 * Draws the input editor's schematic pictures with QPainter into square pixmaps. DevicePicture
 * tints a rounded frame by the code's catalogue page, then takes the first matching path: keys
 * built from the F40 buttons, the display of code 40, the code's key areas, a rail module with
 * terminals, or a fixed symbol; it finishes by writing the code number in the corner. All device
 * geometry is given in picture twips, and TwipPainter scales it to the requested pixel size.
 * LayoutPicture draws a 4×4 grid of the positions a layout offers, and TreeIcon draws a 16-pixel
 * icon chosen by its key text.
 */
#include "inputs/input_pictures.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "inputs/catalogue.h"
#include "inputs/deviceview/device_layouts.h"
#include "inputs/deviceview/key_areas.h"
#include "inputs/tree.h"

namespace zav::ui {

namespace {

// Pages 0, 1 and 2 each get their own tint; every other page shares the last one.
QColor familyColour(int code) {
  const int page = CataloguePage(code);
  switch (page) {
    case 0: return QColor(235, 235, 235);
    case 1: return QColor(214, 232, 250);
    case 2: return QColor(232, 245, 220);
    default: return QColor(245, 232, 214);
  }
}

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The keys of the F40 push-buttons, which are picked with their numbered buttons and have no key areas:
// one key around each button, in the button's column.
std::vector<PictureKeyArea> f40Keys(const DeviceLayout& layout) {
  std::vector<PictureKeyArea> keys;
  for (int k = 0; k < 8; ++k) {
    const auto& b = layout.keyButtons[static_cast<std::size_t>(k)];
    // An empty button slot adds no key, so the list can hold fewer than eight entries, and each
    // entry keeps its button's index k.
    if (!b) continue;
    const int left = b->left - kDevicePicturePlace.left, top = b->top - kDevicePicturePlace.top;
    const bool wide = b->width > 1000;
    // The column is chosen from the button's left edge, e.g. left 500 gives 301..2099 and left
    // 2500 gives 2101..3999; a button wider than 1000 twips spans 301..3999. Vertically the key
    // reaches 150 twips beyond the button on each side, clamped to 301..3999.
    const int x1 = wide || left < 2100 ? 301 : 2101, x2 = wide || left >= 2100 ? 3999 : 2099;
    keys.push_back({k, x1, x2, std::max(301, top - 150), std::min(3999, top + b->height + 150)});
  }
  return keys;
}

// Draws in picture twips (0..4215 on both axes).
class TwipPainter {
 public:
  // scale_ is pixels per twip, size / kDevicePictureTwips, so the same twip coordinates fill a
  // pixmap of any size.
  TwipPainter(QPainter& p, int size) : p_(p), scale_(size / static_cast<double>(kDevicePictureTwips)) {}
  QRectF rect(double x1, double y1, double x2, double y2) const {
    return QRectF(x1 * scale_, y1 * scale_, (x2 - x1) * scale_, (y2 - y1) * scale_);
  }
  QPointF point(double x, double y) const { return QPointF(x * scale_, y * scale_); }
  double length(double twips) const { return twips * scale_; }
  QPainter& p() { return p_; }

 private:
  QPainter& p_;
  double scale_;
};

void drawKeys(TwipPainter& t, std::span<const PictureKeyArea> keys, const DeviceLayout& layout) {
  QPainter& p = t.p();
  for (const auto& a : keys) {
    // The inset is 60 twips, but never more than an eighth of the key's width: a key 1798 twips
    // wide is inset by 60, one 320 wide by 40.
    const double inset = std::min(60.0, (a.x2 - a.x1) / 8.0);
    p.setBrush(Qt::white);
    p.drawRect(t.rect(a.x1 + inset, a.y1 + inset, a.x2 - inset, a.y2 - inset));
    // The LED dot is drawn only for keys 0..7 whose layout has an LED combo. It sits centred, 150
    // twips below the inset top edge, with a radius of at least 1.2 px so it stays visible in
    // small pictures.
    if (a.key >= 0 && a.key < 8 && layout.ledCombos[static_cast<std::size_t>(a.key)]) {
      p.setBrush(QColor(70, 120, 230));
      const double r = std::max(t.length(60), 1.2);
      p.drawEllipse(t.point((a.x1 + a.x2) / 2.0, a.y1 + inset + 150), r, r);
    }
  }
}

// The eight-input and the old input modules: a rail module with its terminals where the connector lines end.
void drawModule(TwipPainter& t, const DeviceLayout& layout) {
  QPainter& p = t.p();
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(t.rect(300, 1300, 3900, 3900));
  p.setBrush(QColor(90, 90, 90));
  for (const auto& line : layout.lines) {
    if (!line) continue;
    // Line end points are in form coordinates; subtracting kDevicePicturePlace turns them into
    // picture twips, as f40Keys does for buttons.
    const double x = line->x2 - kDevicePicturePlace.left, y = line->y2 - kDevicePicturePlace.top;
    p.drawEllipse(t.point(x, y), std::max(t.length(90), 1.5), std::max(t.length(90), 1.5));
  }
}

void drawSymbol(TwipPainter& t, int code) {
  QPainter& p = t.p();
  p.setBrush(Qt::white);
  // Each branch matches a fixed list or range of codes; any code that none of them matches gets
  // the centred circle in the last branch.
  if (code == 41 || code == 45 || code == 89 || code == 103 || code == 118) {
    p.drawEllipse(t.rect(1100, 1100, 3100, 3100));  // the lens of a motion detector
    p.drawEllipse(t.rect(1700, 1700, 2500, 2500));
  } else if (between(code, 106, 113)) {
    p.drawRoundedRect(t.rect(900, 1500, 2900, 2900), t.length(150), t.length(150));  // a camera
    QPolygonF lens;
    lens << t.point(2900, 1900) << t.point(3500, 1600) << t.point(3500, 2800) << t.point(2900, 2500);
    p.drawPolygon(lens);
  } else if (code == 70 || code == 79 || code == 93 || code == 78) {
    p.setBrush(QColor(60, 70, 90));
    p.drawRect(t.rect(700, 900, 3500, 3100));  // a screen
  } else if (code == 75) {
    p.drawEllipse(t.rect(1300, 700, 2900, 2300));  // a weather station: sensor head on a mast
    p.drawRect(t.rect(2000, 2300, 2200, 3800));
  } else if (code == 88) {
    p.drawRect(t.rect(800, 1600, 2000, 2600));  // a magnet contact: two blocks
    p.drawRect(t.rect(2200, 1600, 3400, 2600));
  } else if (code == 104 || code == 105) {
    p.drawRect(t.rect(1000, 1800, 3200, 3000));  // a micro-switch with lever or plunger
    // Code 104 draws a slanted lever ending at (3300, 1200); code 105 draws a vertical plunger
    // ending at (1500, 1000).
    p.drawLine(t.point(1500, 1800), t.point(code == 104 ? 3300 : 1500, code == 104 ? 1200 : 1000));
  } else if (code == 95 || code == 39) {
    p.drawRoundedRect(t.rect(1850, 800, 2350, 3000), t.length(250), t.length(250));  // a thermometer
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(t.rect(1700, 2850, 2500, 3650));
  } else {
    p.drawEllipse(t.point(2107, 2107), t.length(500), t.length(500));  // covers and everything else
  }
}

}  // namespace

QPixmap DevicePicture(int code, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  TwipPainter t(p, size);
  const QRectF frame = t.rect(150, 150, 4065, 4065);
  // Code 80 and any code outside 1..kCatalogueEntries get only a dashed grey outline, with no fill
  // and no number, and return before the layout is looked up.
  if (code == 80 || code < 1 || code > kCatalogueEntries) {
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawRoundedRect(frame, 4, 4);
    return pm;
  }
  p.setPen(QPen(Qt::darkGray, size > 100 ? 1.5 : 1));
  p.setBrush(familyColour(code));
  p.drawRoundedRect(frame, t.length(200), t.length(200));
  const DeviceLayout layout = LayoutDevice(code);
  const auto keys = PictureKeyAreas(code);
  // The order of the tests matters. Codes 114..117 always use the keys built from their buttons
  // and ignore `keys`. Code 40 draws its display before its keys. Any other code with key areas
  // draws them before the module and symbol checks are reached.
  if (between(code, 114, 117)) {
    drawKeys(t, f40Keys(layout), layout);
  } else if (code == 40) {
    p.setBrush(QColor(60, 70, 90));
    p.drawRect(t.rect(616, 700, 2899, 2900));  // the display above its three keys
    drawKeys(t, keys, layout);
  } else if (!keys.empty()) {
    drawKeys(t, keys, layout);
  } else if (code == 72 || code == 76 || code == 94 || code == 77) {
    drawModule(t, layout);
  } else {
    drawSymbol(t, code);
  }
  p.setPen(Qt::black);
  QFont f = p.font();
  // The font is size/14 pixels but at least 7: a 56-pixel picture gets 7 px (56/14 = 4), a
  // 140-pixel picture gets 10 px.
  f.setPixelSize(std::max(7, size / 14));
  p.setFont(f);
  p.drawText(frame.adjusted(2, 0, -2, -1), Qt::AlignBottom | Qt::AlignRight, QString::number(code));
  return pm;
}

QPixmap LayoutPicture(int code, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  // There are four cells per side inside a 2-pixel margin, e.g. size 68 gives a cell of 16.
  // Position pos lies in column pos % 4 and row pos / 4, so pos 6 is column 2, row 1.
  const double cell = (size - 4) / 4.0;
  p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
  p.drawRect(QRectF(2, 2, size - 4, size - 4));
  p.setPen(QPen(Qt::darkGray, 1));
  for (int pos = 0; pos < 16; ++pos) {
    // Layout 16 draws at most position 0, in the warm tint, and gets a centred "D" drawn over it.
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
  // Only these two keys get the house shape. Any other key, including an unknown one, gets a
  // rounded square tinted by its "air" or "cam" prefix or grey, and only "leer" leaves out the
  // inner square.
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
