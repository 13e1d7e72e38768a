#pragma once
// The keys on the large picture of a device (4215 x 4215 twips): which area of the picture is which key
// button. The pictures are drawn with their keys in these areas, and a release on the picture picks the key
// whose area holds the mouse.
#include <span>

namespace zav {

inline constexpr int kDevicePictureTwips = 4215;
inline constexpr int kNoKey = 255;

// A key's area: whole twips from the picture's top left corner, both bounds included.
struct PictureKeyArea {
  int key;
  int x1, x2, y1, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The key areas of a device type; empty for the types whose keys are picked with their key buttons only
// (and outside 1..138).
std::span<const PictureKeyArea> PictureKeyAreas(int type);

// The key button whose area holds (x, y); kNoKey outside every area (the gaps between areas included).
int PictureKeyAt(int type, int x, int y);

}  // namespace zav
