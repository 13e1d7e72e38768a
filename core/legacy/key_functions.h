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

} // namespace zav
