#pragma once
// The keys of the selected input in the legacy input mask: which keys a click
// on the push-button picture hits, and the entries of the LED lists.
#include <optional>
#include <string>
#include <vector>

namespace zav {

struct Model;

// The LED list: 642 entries whose index is the LED feedback code (switch
// outputs, dimmer channels, "LED dauernd aus", "LED dauernd ein"), named after
// the outputs' current names; Windows-1252.
std::vector<std::string> LegacyLedEntries(const Model &m);

// A click on picture `picture` at the last mouse position (x, y) in twips: the
// keys whose functions open, in order, or, on the multi-sender picture, the row
// of the group to move to first (then no key opens).
struct PictureHit {
  std::vector<int> keys;
  std::optional<int> focusRow;
};
PictureHit HitTestPicture(const Model &m, int group, int currentRow,
                          int picture, int x, int y);

// The places of a picture that a click hits, in whole twips relative to the
// picture's top-left corner, bounds inclusive: the key rectangles, the squares
// around the four terminals of picture 8, and on picture 7 the squares of the
// keys of each zone (zone = the picture type of that zone's address, 70..75;
// 0 on every other picture). The drawing of a picture puts its keys there.
struct KeyRegion {
  int key = 0;
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int zone = 0;
  bool contains(int x, int y) const {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
  }
  bool operator==(const KeyRegion &) const = default;
};
std::vector<KeyRegion> PictureKeyRegions(int picture);

// The six zones of picture 7, one per address of the multi-sender.
struct SenderZone {
  int type = 0;
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
const std::vector<SenderZone> &MultiSenderZones();

} // namespace zav
