#pragma once
// The push-button pictures of the legacy input mask and its pickers, drawn here: each device with its keys,
// terminals and LEDs where a click on the picture hits them.
#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <vector>

namespace zav::ui {

// Picture 0..50 at `scale` pixels per 15 twips (1 = the mask's size); on picture 7 the zone of the multi-sender
// address `zone` (70..75; 0 none) is marked as the one shown. A null pixmap for picture 9 and every index
// without a picture. The keys are drawn where a click hits them, the up and down keys of a multi-sender rocker
// as one; the multi-sender's OFF reaches beyond its click place so that its name fits. A text whose letters
// would be smaller than kSmallestLabelPixels (a picture drawn small, as in the pickers) is left out.
QPixmap ButtonPicture(int picture, double scale = 1.0, int zone = 0);

// A text drawn on a picture: the room it is centred in and the pixel size of its bold letters at the mask's
// size, in twips of the picture.
struct PictureLabel {
  QRectF room;
  QString text;
  double letters = 0;
  QColor colour;
};
constexpr int kSmallestLabelPixels = 9;

// The texts of picture 0..50: the names and numbers of its keys, the numbers of its terminals, "BUS", "90°".
std::vector<PictureLabel> PictureLabels(int picture);

}  // namespace zav::ui
