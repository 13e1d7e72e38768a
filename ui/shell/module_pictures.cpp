/*
 * Draws the schematic module pictures, each on a fresh white pixmap of the caller's size with its
 * own QPainter, so every call returns an independent picture. drawLabelledButton and
 * LabelledButtonLabelRooms share the plate and key geometry helpers, which keeps the label rooms a
 * caller gets equal to where the labels are drawn. All offsets are fixed pixel amounts inside the
 * given size.
 */
#include "shell/module_pictures.h"

#include <QPainter>
#include <QStringList>

namespace zav::ui {

namespace {

QPixmap blankModulePicture(QSize size) {
  QPixmap p(size);
  p.fill(Qt::white);
  return p;
}

void terminal(QPainter& g, int x, int y, const QString& label) {
  g.setBrush(Qt::lightGray);
  g.drawEllipse(QPoint(x, y), 5, 5);
  g.drawText(QRect(x - 20, y + 7, 40, 14), Qt::AlignCenter, label);
}

}  // namespace

QPixmap drawConnectionDiagram(ModuleKind kind, int channels, QSize size) {
  QPixmap pm = blankModulePicture(size);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  const int w = size.width(), h = size.height();
  const QRect body(w / 8, h / 4, w * 3 / 4, h / 2);
  g.setPen(QPen(Qt::black, 2));
  g.setBrush(QColor(235, 240, 248));
  g.drawRect(body);
  // Bus and supply on the top edge.
  g.setPen(Qt::black);
  terminal(g, body.left() + 20, body.top(), QStringLiteral("CAN"));
  terminal(g, body.left() + 60, body.top(), QStringLiteral("24V"));
  terminal(g, body.left() + 100, body.top(), QStringLiteral("0V"));
  // Input gives E, Dimmer and Audio give D, Motor gives M, and Switch and InputOutput give A;
  // terminals are numbered from 0, e.g. E0 to E7.
  const char* prefix = kind == ModuleKind::Input ? "E" : kind == ModuleKind::Dimmer || kind == ModuleKind::Audio ? "D"
                       : kind == ModuleKind::Motor ? "M" : "A";
  // Channels are spread evenly: a body 300 wide with 3 channels gives step 75 and terminals at
  // left+75, +150 and +225. With no channels the step is 0 and the loop draws nothing.
  const int step = channels > 0 ? body.width() / (channels + 1) : 0;
  for (int c = 0; c < channels; ++c) {
    const int x = body.left() + step * (c + 1);
    terminal(g, x, body.bottom(), QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(c));
    // The wire starts below the terminal's label box, which ends 21 px under the terminal, and
    // runs to 8 px above the picture's bottom.
    g.drawLine(x, body.bottom() + 22, x, h - 8);
    // The end symbol is a circle for motors and a square for the other output kinds; inputs get
    // none.
    if (kind == ModuleKind::Motor) {
      g.drawEllipse(QPoint(x, h - 14), 6, 6);
    } else if (kind != ModuleKind::Input) {
      g.drawRect(x - 5, h - 20, 10, 10);
    }
  }
  // The InputOutput caption is fixed text, whatever `channels` is.
  if (kind == ModuleKind::InputOutput) g.drawText(body, Qt::AlignCenter, QStringLiteral("In 8 / Out 8"));
  return pm;
}

QPixmap drawModuleFront(const QString& title, QSize size) {
  QPixmap pm = blankModulePicture(size);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  const QRect body(8, 8, size.width() - 16, size.height() - 16);
  g.setPen(QPen(Qt::black, 2));
  g.setBrush(QColor(245, 245, 245));
  g.drawRoundedRect(body, 6, 6);
  g.setPen(Qt::black);
  g.drawText(body.adjusted(4, 4, -4, -4), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, title);
  for (int i = 0; i < 2; ++i) {
    // Two rotary switches sit 36 px apart around the body's centre, each with its pointer drawn 10
    // px upward.
    const QPoint c(body.center().x() - 18 + 36 * i, body.center().y());
    g.setBrush(Qt::white);
    g.drawEllipse(c, 12, 12);
    g.drawLine(c, c + QPoint(0, -10));
  }
  g.setBrush(QColor(40, 160, 60));
  // Eight LEDs run from 14 px inside the left edge to 14 px inside the right, spaced (width - 28)
  // / 7 apart.
  for (int i = 0; i < 8; ++i) g.drawEllipse(QPoint(body.left() + 14 + i * (body.width() - 28) / 7, body.bottom() - 14), 3, 3);
  return pm;
}

namespace {

// The push-button's plate: a square on the left, two fifths of the picture wide at most, so that the labels
// beside it have the larger part.
QRect labelledButtonPlate(QSize size) {
  // For kLabelledButtonSize 250x150: min(100, 150) - 8 = 92, so the plate is 92x92 at (4, 29).
  const int frame = std::min(size.width() * 2 / 5, size.height()) - 8;
  return QRect(4, (size.height() - frame) / 2, frame, frame);
}

// Key i of `keys` on that plate.
QRect labelledButtonKey(const QRect& plate, int keys, int i) {
  // The 8 px inner margin is taken off first; max(1, keys) keeps zero keys from dividing by zero.
  // With a 92 px plate and 2 keys, keyH is 42 and the keys are 38 high at top+4 and top+46.
  const int keyH = (plate.height() - 8) / std::max(1, keys);
  return QRect(plate.left() + 4, plate.top() + 4 + i * keyH, plate.width() - 8, keyH - 4);
}

}  // namespace

std::vector<QRect> LabelledButtonLabelRooms(int keys, QSize size) {
  const QRect plate = labelledButtonPlate(size);
  std::vector<QRect> rooms;
  for (int i = 0; i < keys; ++i) {
    const QRect key = labelledButtonKey(plate, keys, i);
    // Each room starts 16 px right of the plate and ends 4 px short of the picture's edge; at
    // width 250 the plate's right is 95, so the room is x 111, width 135, and keyH high.
    rooms.emplace_back(plate.right() + 16, key.top(), size.width() - plate.right() - 20, key.height() + 4);
  }
  return rooms;
}

QPixmap drawLabelledButton(const QStringList& keyLabels, QSize size) {
  QPixmap pm = blankModulePicture(size);
  QPainter g(&pm);
  const QRect plate = labelledButtonPlate(size);
  g.setPen(QPen(Qt::black, 2));
  g.drawRect(plate);
  g.setPen(Qt::black);
  const int keys = static_cast<int>(keyLabels.size());
  const std::vector<QRect> rooms = LabelledButtonLabelRooms(keys, size);
  for (int i = 0; i < keys; ++i) {
    const QRect key = labelledButtonKey(plate, keys, i);
    g.drawRect(key);
    // The leader line runs from the key's right edge to 4 px before its label room.
    g.drawLine(key.right(), key.center().y(), plate.right() + 12, key.center().y());
    g.drawText(rooms[static_cast<std::size_t>(i)], kKeyLabelFlags, keyLabels[i]);
  }
  return pm;
}

QPixmap drawDecentralActuator(const QString& outputs, QSize size) {
  QPixmap pm = blankModulePicture(size);
  QPainter g(&pm);
  g.setPen(QPen(Qt::black, 2));
  const QRect body(size.width() / 6, size.height() / 6, size.width() * 2 / 3, size.height() * 2 / 3);
  g.setBrush(QColor(250, 244, 230));
  g.drawRect(body);
  g.drawText(body, Qt::AlignCenter, outputs);
  g.drawLine(body.left(), body.center().y(), 4, body.center().y());
  g.drawText(QRect(0, body.bottom() + 4, size.width(), 16), Qt::AlignCenter, QStringLiteral("Aktor dezentral"));
  return pm;
}

QPixmap drawButtonBack(int pointers, QSize size) {
  QPixmap pm = blankModulePicture(size);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 2));
  const QRect plate(size.width() / 3, size.height() / 6, size.width() / 3, size.height() * 2 / 3);
  g.drawRect(plate);
  g.drawRect(plate.adjusted(12, 12, -12, -plate.height() / 2));
  g.setPen(Qt::darkGray);
  for (int i = 0; i < pointers; ++i) {
    const bool left = i % 2 == 0;
    // Pointers alternate left and right, two per row, and the rows spread from 10 px below the
    // plate's top to 10 px above its bottom. With 4 pointers there are 2 rows and a divisor of 1,
    // so y is top+10 and bottom-10.
    const int y = plate.top() + 10 + (i / 2) * (plate.height() - 20) / std::max(1, (pointers + 1) / 2 - 1);
    const QPoint from(left ? plate.left() + 6 : plate.right() - 6, y);
    const QPoint to(left ? 8 : size.width() - 8, y);
    g.drawLine(from, to);
    // Each number is written next to the outer end of its pointer line.
    g.drawText(QRect(left ? 8 : size.width() - 28, y - 16, 20, 14), Qt::AlignCenter, QString::number(i + 1));
  }
  return pm;
}

}  // namespace zav::ui
