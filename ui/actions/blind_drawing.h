#pragma once
// The small drawing of a blind beside the action editor's motor sliders: three rectangles for the position
// (the fixed frame, the moving cloth and the second bar, their heights in twips) or three lamellas turned to
// the tilt (each line's end relative to its start, in twips). A neutral schematic, 15 twips to the pixel.
#include <QWidget>
#include <array>

namespace zav::ui {

class BlindDrawing : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Position, Tilt };
  explicit BlindDrawing(Kind kind, QWidget* parent = nullptr);

  void setHeights(int fixed, int moving, int second);
  void setLamellaEnd(int dx, int dy);
  std::array<int, 3> heights() const { return heights_; }
  std::array<int, 2> lamellaEnd() const { return lamella_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Kind kind_;
  std::array<int, 3> heights_{500, 0, 500};
  std::array<int, 2> lamella_{180, 0};
};

}  // namespace zav::ui
