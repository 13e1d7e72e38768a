#pragma once
// The pictures of the shell windows, drawn here as plain schematics.
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace zav::ui {

// A bus line with a master and a few modules hanging from it.
QPixmap drawBusSchematic(QSize size);
// The room of the master's caption "Master" (kBusMasterCaption) in that picture, inside the master's box: large
// enough for the caption in the application's font, however small the picture.
inline constexpr const char* kBusMasterCaption = "Master";
QRect BusSchematicMasterCaption(QSize size);
// A push-button frame with four keys and LED points (the greeting window's picture).
QPixmap drawPushButtonSchematic(QSize size);
// A telephone with an arrow pointing into it (export for the app).
QPixmap drawAppExportSchematic(QSize size);
// The picture of the help buttons: a question mark in a circle, `side` pixels square.
QPixmap drawHelpSign(int side);

}  // namespace zav::ui
