/*
 * Draws the push-button pictures into pixmaps, in twips of each picture: ButtonPicture sizes the
 * pixmap from PictureSize at scale/15 pixels per twip, picks a Family from the picture number for
 * the body, then adds the multi-sender's zones, the input module's terminals, the companion
 * address's keys in grey, the keys from PictureKeyRegions with LED dots from the ButtonLayout, and
 * the texts last. PictureLabels builds those texts on its own from the same sources (SenderKeys,
 * KeyLabel, the key regions), so a caller can have them without drawing. The painter's scale maps
 * every twip coordinate used here to pixels.
 */
#include "legacy/button_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "legacy/button_layouts.h"
#include "legacy/key_functions.h"

namespace zav::ui {

namespace {

const QColor kButtonPictureInk(50, 55, 65);
const QColor kPlate(236, 236, 230);
const QColor kKey(252, 252, 250);
const QColor kRemote(72, 76, 86);
const QColor kRemoteKey(150, 154, 162);
const QColor kLed(60, 170, 80);
const QColor kOtherKey(214, 214, 208);
const QColor kZone(255, 236, 150);

// The devices the pictures show, each drawn in its own way.
enum class Family { Square, Rounded, Levy, Beo4, EdizioDue, HandRemote, MultiSender, InputModule };

// The ranges are tried in this order; anything they leave, such as 0..5, 9, 31..34 or a negative
// number, is drawn as Square.
Family FamilyOf(int picture) {
  if (picture == 6) return Family::HandRemote;
  if (picture == 7) return Family::MultiSender;
  if (picture == 8) return Family::InputModule;
  if (picture >= 10 && picture <= 21) return Family::Rounded;
  if (picture >= 22 && picture <= 25) return Family::Levy;
  if (picture >= 26 && picture <= 30) return Family::Beo4;
  if (picture >= 35) return Family::EdizioDue;
  return Family::Square;
}

// The six-key devices take two addresses; each picture shows the keys of the other one greyed.
int CompanionOf(int picture) {
  switch (picture) {
    case 24: return 25;
    case 25: return 24;
    case 40: return 42;
    case 42: return 40;
    case 48: return 50;
    case 50: return 48;
    default: return -1;
  }
}

// Only pictures 6 and 26..29 have key texts; for example picture 27, key 2 gives "6". The key
// indexes the four-entry arrays unchecked, so on pictures 28 and 29 it must be 0..3.
QString KeyLabel(int picture, int key) {
  static const char* const kBeo28[] = {"8", "9", "LIGHT", "MENU"};
  static const char* const kArrows[] = {"\u25B2", "\u25BC", "\u25C0", "\u25B6"};
  const auto k = static_cast<std::size_t>(key);
  switch (picture) {
    case 6: return QString::number(key + 1);
    case 26: return QString::number(key);
    case 27: return QString::number(key + 4);
    case 28: return QString::fromLatin1(kBeo28[k]);
    case 29: return QString::fromUtf8(kArrows[k]);
    default: return {};
  }
}

// A cosmetic pen keeps its 1.2-pixel width whatever the painter's scale, so outlines look alike on
// big and small pictures.
QPen Ink(const QColor& c = kButtonPictureInk) {
  QPen p(c);
  p.setCosmetic(true);
  p.setWidthF(1.2);
  return p;
}

// The region's corners are both inside it, hence the +1: x1 100 and x2 199 give a width of 100.
QRectF RectOf(const KeyRegion& r) { return QRectF(r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1); }

// A key of the multi-sender as drawn: a key with a letter name, or a rocker of two keys (up and down) with its
// number between its arrows.
struct SenderKey {
  QRectF shape;
  QString name;
  bool rocker = false;
};

// The room a rocker keeps at either end for its arrow.
constexpr double kArrowRoom = 75;

// Zones 70 and 75 hold single keys named from kTop or kBottom by key number; in the other zones
// two neighbouring regions, an even key and the next, become one rocker. Its number is (zone-71)*2
// + key/2 + 1: zone 71 keys 0 and 2 give 1 and 2, zone 72 key 0 gives 3. Key 3 of zone 75 gets an
// empty name, so no text is drawn for it.
std::vector<SenderKey> SenderKeys() {
  static const char* const kTop[] = {"A", "B", "C", "OFF"};
  static const char* const kBottom[] = {"D", "E", "F", ""};
  std::vector<SenderKey> out;
  const std::vector<KeyRegion> regions = PictureKeyRegions(7);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const KeyRegion& r = regions[i];
    const auto k = static_cast<std::size_t>(r.key);
    if (r.zone == 70 || r.zone == 75) {
      SenderKey key{RectOf(r).adjusted(15, 15, -15, -15), QString::fromLatin1((r.zone == 70 ? kTop : kBottom)[k])};
      // OFF, alone at the top right, is wider than where a click hits it, so that its name fits.
      if (key.name.size() > 1) key.shape.adjust(-110, 0, 110, 0);
      // The shape is already inset by 15 twips on every side, as the rocker shapes are.
      out.push_back(key);
    } else if (r.key % 2 == 0 && i + 1 < regions.size()) {
      // Keys 0 and 1 of a zone are the up and down of its first rocker, keys 2 and 3 of its second.
      out.push_back({RectOf(r).united(RectOf(regions[i + 1])).adjusted(15, 15, -15, -15),
                     QString::number((r.zone - 71) * 2 + r.key / 2 + 1), true});
    }
  }
  return out;
}

// The cut-off is in real pixels: 150-twip letters are 10 pixels at scale 1 and drawn, 5 pixels at
// scale 0.5 and dropped. The font size is set in twips because the painter is already scaled.
void Label(QPainter& p, const PictureLabel& l, double scale) {
  if (l.text.isEmpty() || l.letters * scale / 15.0 < kSmallestLabelPixels) return;
  QFont f = p.font();
  f.setPixelSize(static_cast<int>(l.letters));
  f.setBold(true);
  p.setFont(f);
  p.setPen(l.colour);
  p.drawText(l.room, Qt::AlignCenter, l.text);
}

// Each rocker gets two 45-twip triangles, 20 twips inside its top and bottom ends, pointing
// outward; kArrowRoom keeps the rocker's number clear of them.
void MultiSenderKeys(QPainter& p) {
  for (const SenderKey& k : SenderKeys()) {
    p.setPen(Ink(kRemoteKey));
    p.setBrush(kKey);
    p.drawRoundedRect(k.shape, 40, 40);
    if (!k.rocker) continue;
    p.setPen(Qt::NoPen);
    p.setBrush(kButtonPictureInk);
    const double x = k.shape.center().x(), top = k.shape.top() + 20, bottom = k.shape.bottom() - 20;
    p.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x + 40, top + 45), QPointF(x - 40, top + 45)}));
    p.drawPolygon(QPolygonF({QPointF(x, bottom), QPointF(x + 40, bottom - 45), QPointF(x - 40, bottom - 45)}));
  }
}

// Only the body is drawn here: an outline inset from the whole picture, with a plate or remote
// fill; Square and EdizioDue add an inner frame.
void Body(QPainter& p, Family family, const QRectF& whole) {
  p.setPen(Ink());
  switch (family) {
    case Family::Square:
      p.setBrush(kPlate);
      p.drawRoundedRect(whole.adjusted(150, 150, -150, -150), 90, 90);
      p.drawRoundedRect(whole.adjusted(330, 340, -340, -320), 40, 40);
      break;
    case Family::Rounded:
      p.setBrush(kPlate);
      p.drawRoundedRect(whole.adjusted(120, 120, -120, -120), 520, 520);
      break;
    case Family::Levy:
      p.setBrush(kPlate);
      p.drawRect(whole.adjusted(40, 40, -60, -60));
      break;
    case Family::EdizioDue:
      p.setBrush(kPlate);
      p.drawRoundedRect(whole.adjusted(90, 90, -90, -90), 60, 60);
      p.drawRect(whole.adjusted(190, 190, -180, -180));
      break;
    case Family::Beo4:
    case Family::HandRemote:
    case Family::MultiSender:
      p.setBrush(kRemote);
      p.drawRoundedRect(whole.adjusted(10, 10, -10, -10), 320, 320);
      break;
    case Family::InputModule:
      p.setBrush(kPlate);
      p.drawRect(whole.adjusted(60, 260, -60, -60));
      break;
  }
}

// The input module: a screw terminal for each input (where a click hits it) with its common terminal above,
// and the four bus terminals at the foot.
void InputModuleTerminals(QPainter& p, const QRectF& whole) {
  // Every input gets two screws, the clicked one at the centre of its region and its common one
  // 200 twips above and 40 to the left; the four bus screws sit at 20, 40, 60 and 80 percent of
  // the width.
  p.setPen(Ink());
  for (const KeyRegion& r : PictureKeyRegions(8)) {
    const QPointF c = RectOf(r).center();
    for (const QPointF& at : {c, c + QPointF(-40, -200)}) {
      p.setBrush(kRemoteKey);
      p.drawEllipse(at, 66, 66);
      p.drawLine(at + QPointF(-45, 0), at + QPointF(45, 0));
    }
  }
  p.setPen(Ink());
  for (int i = 0; i < 4; ++i) {
    const QPointF at(whole.width() * (0.2 + 0.2 * i), whole.height() - 300);
    p.setBrush(kOtherKey);
    p.drawEllipse(at, 70, 70);
  }
}

}  // namespace

// Example: a picture 3000 twips wide at scale 1 gives f = 1/15 and a 200-pixel width; std::max
// keeps at least one pixel for a tiny scale.
QPixmap ButtonPicture(int picture, double scale, int zone) {
  const TwipSize size = PictureSize(picture);
  if (size.width <= 0 || size.height <= 0 || scale <= 0) return {};
  const double f = scale / 15.0;
  QPixmap pm(std::max(1, static_cast<int>(std::lround(size.width * f))),
             std::max(1, static_cast<int>(std::lround(size.height * f))));
  const Family family = FamilyOf(picture);
  // A remote's rounded body stands on the window's own background, a plate on white.
  const bool handHeld = family == Family::Beo4 || family == Family::HandRemote || family == Family::MultiSender;
  // A transparent fill lets the window's background show around a remote's rounded body.
  pm.fill(handHeld ? Qt::transparent : Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(f, f);
  const QRectF whole(0, 0, size.width, size.height);
  Body(p, family, whole);

  if (family == Family::MultiSender) {
    for (const SenderZone& z : MultiSenderZones()) {
      p.setPen(Ink(kRemoteKey));
      // Only the zone whose type equals `zone` is filled; the others are outlined only.
      p.setBrush(z.type == zone ? kZone : Qt::transparent);
      p.drawRect(QRectF(z.x1, z.y1, z.x2 - z.x1 + 1, z.y2 - z.y1 + 1).adjusted(20, 20, -20, -20));
    }
  }
  if (family == Family::InputModule) InputModuleTerminals(p, whole);
  // The companion's keys are drawn before this picture's own keys, so where they overlap the own
  // keys stay on top.
  if (const int other = CompanionOf(picture); other >= 0) {
    p.setPen(Ink(kRemoteKey));
    p.setBrush(kOtherKey);
    for (const KeyRegion& r : PictureKeyRegions(other)) p.drawRoundedRect(RectOf(r).adjusted(30, 30, -30, -30), 40, 40);
  }

  // The layout may be null, which only leaves out the LED dots below.
  const ButtonLayout* layout = family == Family::MultiSender ? nullptr : ButtonLayoutOf(picture);
  const bool remote = family == Family::Beo4 || family == Family::HandRemote;
  static const QColor kColourKeys[] = {QColor(210, 40, 40), QColor(40, 160, 60), QColor(230, 200, 40),
                                       QColor(40, 90, 200)};
  if (family == Family::MultiSender) MultiSenderKeys(p);
  if (family != Family::InputModule && family != Family::MultiSender) {
    for (const KeyRegion& r : PictureKeyRegions(picture)) {
      const QRectF key = RectOf(r).adjusted(30, 30, -30, -30);
      p.setPen(Ink(remote ? kKey : kButtonPictureInk));
      // Picture 30 takes each key's colour from kColourKeys by key number, so its keys must be
      // 0..3.
      p.setBrush(picture == 30 ? kColourKeys[r.key] : remote ? kRemoteKey : kKey);
      if (family == Family::HandRemote) p.drawEllipse(key);
      else p.drawRoundedRect(key, 40, 40);
      // The LED dot sits 100 twips in from the key's top right corner wherever the layout shows an
      // LED box for that key.
      if (layout && layout->ledBoxes[static_cast<std::size_t>(r.key)].shown()) {
        p.setPen(Ink());
        p.setBrush(kLed);
        p.drawEllipse(QPointF(key.right() - 100, key.top() + 100), 45, 45);
      }
    }
  }
  // Texts come last so that nothing covers them.
  for (const PictureLabel& l : PictureLabels(picture)) Label(p, l, scale);
  return pm;
}

// Returns nothing for a picture without a size, as ButtonPicture draws nothing for one.
std::vector<PictureLabel> PictureLabels(int picture) {
  std::vector<PictureLabel> out;
  const TwipSize size = PictureSize(picture);
  if (size.width <= 0 || size.height <= 0) return out;
  const Family family = FamilyOf(picture);
  if (family == Family::MultiSender) {
    for (const SenderKey& k : SenderKeys())
      out.push_back({k.rocker ? k.shape.adjusted(0, kArrowRoom, 0, -kArrowRoom) : k.shape, k.name, 150, kButtonPictureInk});
    return out;
  }
  if (family == Family::InputModule) {
    for (const KeyRegion& r : PictureKeyRegions(8)) {
      const QPointF c = RectOf(r).center();
      // The input number is centred just below the screw where a click hits.
      out.push_back({QRectF(c.x() - 120, c.y() + 70, 240, 170), QString::number(r.key + 1), 140, kButtonPictureInk});
    }
    out.push_back({QRectF(0, size.height - 650, size.width, 200), QStringLiteral("BUS"), 140, kButtonPictureInk});
    return out;
  }
  const bool remote = family == Family::Beo4 || family == Family::HandRemote;
  // Keys on a remote are dark, so their texts are white; other keys take the ink colour.
  for (const KeyRegion& r : PictureKeyRegions(picture))
    if (QString text = KeyLabel(picture, r.key); !text.isEmpty())
      // A word ("LIGHT", "MENU") in slightly smaller letters, so that it fits its key.
      out.push_back({RectOf(r).adjusted(30, 30, -30, -30), text, text.size() > 2 ? 135.0 : 150.0,
                     remote ? Qt::white : kButtonPictureInk});
  // Pictures 16..21 get a "90°" text in their lower right corner.
  if (picture >= 16 && picture <= 21)
    out.push_back({QRectF(size.width - 700, size.height - 330, 600, 220), QStringLiteral("90°"), 150, kButtonPictureInk});
  return out;
}

}  // namespace zav::ui
