#pragma once
// Window sizes and positions are laid out in twips (1/1440 inch); on screen 15 twips make one pixel.

namespace zav::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }

}  // namespace zav::ui
