#pragma once
// Neutral schematic pictures of the input editor, drawn here: a device in its slot (a frame with its keys),
// a combination layout (its grid of slots) and the tree icons.
#include <QPixmap>
#include <QString>

namespace zav::ui {

// A device of catalogue code `code` (80 = empty slot), `size` pixels square.
QPixmap DevicePicture(int code, int size);
// The picture of combination layout `code` 0..16.
QPixmap LayoutPicture(int code, int size);
// The small tree picture under an icon key ("hausbereich", "taste", "cam3" ...).
QPixmap TreeIcon(const QString& key);

}  // namespace zav::ui
