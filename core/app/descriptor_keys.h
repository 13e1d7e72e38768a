#pragma once
// What both descriptors take from the input tree: the placed combinations in tree order and the keys of a
// combination with their input events.
#include <functional>
#include <string_view>
#include <vector>

#include "model/model.h"

namespace zav {

// The descriptor builders' progress box and its repaint: `append` adds a text to the box, `pump` lets
// the window repaint.
struct DescriptorProgress {
  std::function<void(std::string_view)> append = [](std::string_view) {};
  std::function<void()> pump = [] {};
  void mark() {
    append("x");
    pump();
  }
};

// A tree key "a<area>b<room>c<combination>" with plain decimal numbers from 1; nothing for any other text.
struct TreePosition {
  int area, room, combination;
};
std::optional<TreePosition> ParseTreeKey(std::string_view key);

// The placed combinations (a non-empty area name and a sound tree key) ordered by area, room and
// combination number, equal keys in index order. Reports "Vorbereiten " with one mark per combination with
// an area and a tree key, then "Reihenfolge ermitteln " with one mark per area number.
std::vector<int> CombinationTreeOrder(const Model& m, DescriptorProgress& progress);

// One key of a combination as both descriptors enumerate them.
struct DescriptorKey {
  int slot;      // c·16 + p
  int position;  // p, 0..15
  int key;       // j, 0 .. 4·address count - 1
  int keyIndex;  // the key record c·128 + p·8 + j
  int event;     // InputEventIndex address·4 + j
  int module;    // the input address the key belongs to: address + j / 4
  int channel;   // j mod 4
};

// The keys of combination c: the slots with an address in position order, in each its keys with a key
// text. Slots whose address or address count is not sound are passed over.
std::vector<DescriptorKey> CombinationKeys(const Model& m, int c);

// The app property field of an event's record.
inline TextView AppField(const Model& m, int event, int field) {
  return m.inputs.appKeyPropertyRecord[static_cast<std::size_t>(event)][static_cast<std::size_t>(field)];
}

}  // namespace zav
