#pragma once
// The push-button pictures of the legacy input mask and its pickers, drawn here: each device with its keys,
// terminals and LEDs where a click on the picture hits them.
#include <QPixmap>

namespace zav::ui {

// Picture 0..50 at `scale` pixels per 15 twips (1 = the mask's size); on picture 7 the zone of the multi-sender
// address `zone` (70..75; 0 none) is marked as the one shown. A null pixmap for picture 9 and every index
// without a picture.
QPixmap ButtonPicture(int picture, double scale = 1.0, int zone = 0);

}  // namespace zav::ui
