#pragma once
// Window sizes and positions are laid out in twips (1/1440 inch); on screen 15 twips make one pixel.

namespace zav::ui {

constexpr int px(int twips) { return twips / 15; }

}  // namespace zav::ui
