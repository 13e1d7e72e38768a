/*
 * Paints the small blind schematic shown beside the motor sliders. The widget's fixed size depends
 * on its kind. Each setter stores its values and calls update() to schedule a repaint, and
 * paintEvent draws either the position rectangles or the three tilt lamellas.
 */
#include "actions/blind_drawing.h"

#include <QPainter>

#include "twips.h"

namespace zav::ui {

BlindDrawing::BlindDrawing(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  // The position drawing is 44 wide to fit the 28-wide opening plus the bar at x 33 to 41. The
  // tilt drawing needs only 20.
  setFixedSize(kind == Kind::Position ? 44 : 20, 36);
}

void BlindDrawing::setHeights(int fixed, int moving, int second) {
  heights_ = {fixed, moving, second};
  update();
}

void BlindDrawing::setLamellaEnd(int dx, int dy) {
  lamella_ = {dx, dy};
  update();
}

void BlindDrawing::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  if (kind_ == Kind::Position) {
    // The window opening, the cloth hanging from the top, and the bar of the second part beside it.
    g.setPen(QPen(Qt::darkGray, 1));
    g.setBrush(QColor(235, 240, 248));
    // The opening and the cloth both start at the top, and the cloth is painted over the opening.
    // With the default heights {500, 0, 500}, no cloth shows and the opening and bar are equally
    // tall.
    g.drawRect(1, 1, 28, px(heights_[0]));
    g.setBrush(QColor(150, 150, 150));
    g.drawRect(1, 1, 28, px(heights_[1]));
    g.setBrush(QColor(200, 200, 200));
    g.drawRect(33, 1, 8, px(heights_[2]));
    return;
  }
  g.setPen(QPen(QColor(90, 90, 90), 2));
  for (int i = 0; i < 3; ++i) {
    const QPointF start(3, 6 + 11 * i);
    g.drawLine(start, start + QPointF(lamella_[0] / double(kTwipsPerPixel), lamella_[1] / double(kTwipsPerPixel)));
  }
}

}  // namespace zav::ui
