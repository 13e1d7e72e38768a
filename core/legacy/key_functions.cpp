/*
 * Turns a click on the push-button picture of the legacy input mask into the keys it hits, and
 * builds the LED list. PictureKeyRegions gives each picture's hit places: a rectangle table for
 * most pictures, squares around the terminals of picture 8, and per-zone key squares on picture 7.
 * On picture 7, HitTestPicture first finds the zone of the click and may move to that zone's row
 * instead of opening keys. The tables are built on the first call and shared by every later one.
 */
#include "legacy/key_functions.h"

#include <array>
#include <map>

#include "model/conversions.h"
#include "model/model.h"

namespace zav {

std::vector<std::string> LegacyLedEntries(const Model &m) {
  std::vector<std::string> out;
  // 64 switch modules of 8 outputs, 32 dimmer modules of 4 channels and the two fixed entries give
  // 512 + 128 + 2 = 642.
  out.reserve(642);
  // The list position is the feedback code: module 3, output 5 lands at 3 * 8 + 5 = 29 as "O3-5: "
  // followed by the name of output 29.
  for (int mod = 0; mod < 64; ++mod)
    for (int c = 0; c < 8; ++c)
      out.push_back(
          "O" + Dec(mod) + "-" + Dec(c) + ": " +
          m.actuators.switchOutputText[static_cast<std::size_t>(mod * 8 + c)]);
  // Dimmer channels follow from entry 512 on, so the two fixed entries end up at 640 and 641.
  for (int mod = 0; mod < 32; ++mod)
    for (int c = 0; c < 4; ++c)
      out.push_back(
          "D" + Dec(mod) + "-" + Dec(c) + ": " +
          m.actuators.dimmerOutputText[static_cast<std::size_t>(mod * 4 + c)]);
  out.emplace_back("LED dauernd aus");
  out.emplace_back("LED dauernd ein");
  return out;
}

namespace {

struct Rect {
  // x1 = 1 above x2 = 0 makes the rectangle empty. Only the x bounds are checked, so table entries
  // mark a missing key with this default.
  int x1 = 1, x2 = 0, y1 = 1, y2 = 0; // empty by default
  bool empty() const { return x2 < x1; }
};
using Keys = std::array<Rect, 4>;

// Maps a picture number to the rectangles of its keys 0..3, fields x1, x2, y1, y2, bounds
// inclusive. Pictures 7, 8 and 9 have no entry.
const std::map<int, Keys> &rectangles() {
  static const std::map<int, Keys> table = [] {
    std::map<int, Keys> t;
    // Gives every listed picture the same four rectangles.
    auto set = [&t](std::initializer_list<int> pictures, Keys keys) {
      for (int p : pictures)
        t[p] = keys;
    };
    // On pictures 0, 3, 10, 13, 16 and 19 only key 2 can be hit, anywhere in x 421..1799 and y
    // 436..1829.
    const Rect none;
    set({0, 3, 10, 13, 16, 19}, {none, none, {421, 1799, 436, 1829}, none});
    set({1, 4, 17, 20},
        {none, none, {421, 1799, 436, 1109}, {421, 1799, 1156, 1814}});
    set({2, 5, 12, 15}, {Rect{421, 1094, 436, 1139},
                         {421, 1094, 1156, 1814},
                         {1141, 1799, 436, 1139},
                         {1141, 1799, 1156, 1814}});
    set({18, 21}, {Rect{1141, 1799, 436, 1139},
                   {421, 1094, 436, 1139},
                   {1141, 1799, 1156, 1814},
                   {421, 1094, 1156, 1814}});
    set({6}, {Rect{331, 579, 316, 569},
              {691, 959, 316, 569},
              {331, 579, 676, 944},
              {691, 959, 676, 944}});
    set({11, 14},
        {none, none, {451, 1154, 451, 1874}, {1156, 1784, 361, 1799}});
    set({22}, {none, none, {101, 1139, 101, 2054}, {1151, 2054, 101, 2054}});
    set({23}, {Rect{101, 1139, 101, 1139},
               {101, 1139, 1151, 2054},
               {1151, 2054, 101, 1139},
               {1151, 2054, 1151, 2054}});
    set({24}, {Rect{101, 1139, 101, 809},
               {101, 1139, 812, 1439},
               {1151, 2054, 101, 809},
               {1151, 2054, 812, 1439}});
    set({25}, {none, none, {101, 1139, 1442, 2054}, {1151, 2054, 1442, 2054}});
    set({26}, {Rect{502, 974, 2401, 2624},
               {1, 499, 2041, 2264},
               {502, 974, 2041, 2264},
               {977, 1484, 2041, 2264}});
    set({27}, {Rect{1, 499, 1651, 1904},
               {502, 974, 1651, 1904},
               {977, 1484, 1651, 1904},
               {1, 499, 1321, 1514}});
    set({28}, {Rect{502, 974, 1321, 1514},
               {977, 1484, 1321, 1514},
               {502, 974, 31, 254},
               {977, 1484, 2401, 2624}});
    set({29}, {Rect{851, 1364, 31, 529},
               {851, 1364, 1411, 1964},
               {31, 699, 691, 1229},
               {1546, 2099, 691, 1229}});
    set({30}, {Rect{76, 704, 101, 704},
               {76, 704, 1201, 1964},
               {1381, 1999, 101, 704},
               {1381, 1999, 1201, 1964}});
    set({31, 33}, {none,
                   {421, 1094, 1156, 1814},
                   {421, 1799, 436, 1109},
                   {1141, 1799, 1156, 1814}});
    set({32, 34}, {Rect{421, 1094, 436, 1139},
                   none,
                   {1141, 1799, 436, 1139},
                   {421, 1799, 1156, 1814}});
    set({35, 43}, {none, none, {211, 2054, 211, 2054}, none});
    set({36, 44},
        {none, none, {211, 1124, 211, 2054}, {1126, 2054, 211, 2054}});
    set({37, 45},
        {none, none, {211, 2054, 211, 1139}, {211, 2054, 1141, 2054}});
    set({38, 46}, {Rect{211, 1124, 211, 1139},
                   {1126, 2054, 211, 1139},
                   {211, 1124, 1141, 2054},
                   {1126, 2054, 1141, 2054}});
    set({39, 47}, {none,
                   {211, 2054, 211, 1139},
                   {211, 2054, 1141, 1619},
                   {211, 2054, 1621, 2054}});
    set({40, 48},
        {none, none, {211, 1124, 211, 1139}, {1126, 2054, 211, 1139}});
    set({41, 49}, {Rect{211, 2054, 211, 689},
                   {211, 2054, 691, 1139},
                   {211, 2054, 1141, 1619},
                   {211, 2054, 1621, 2054}});
    set({42, 50}, {Rect{211, 1124, 1141, 1619},
                   {1126, 2054, 1141, 1619},
                   {211, 1124, 1621, 2054},
                   {1126, 2054, 1621, 2054}});
    return t;
  }();
  return table;
}

struct Point {
  int x, y;
};

// A square of 2 * half + 1 twips around a centre.
KeyRegion square(int key, Point c, int half, int zone = 0) {
  // With half 74 around (1185, 525) the square spans x 1111..1259 and y 451..599, 149 twips each
  // way.
  return {key, c.x - half, c.x + half, c.y - half, c.y + half, zone};
}

// The key centres of the six zones of picture 7, in zone order.
const std::array<std::array<std::optional<Point>, 4>, 6> &senderCentres() {
  // Row z belongs to zone z of MultiSenderZones, so one index pairs the centres with their zone's
  // type. The last zone has only keys 0..2.
  static const std::array<std::array<std::optional<Point>, 4>, 6> centres = {{
      {Point{390, 600}, Point{645, 555}, Point{885, 645}, Point{915, 345}},
      {Point{285, 870}, Point{300, 1020}, Point{525, 870}, Point{525, 1020}},
      {Point{750, 870}, Point{750, 1020}, Point{1005, 870}, Point{1005, 1050}},
      {Point{315, 1335}, Point{315, 1500}, Point{550, 1335}, Point{550, 1500}},
      {Point{780, 1335}, Point{780, 1500}, Point{975, 1335}, Point{975, 1500}},
      {Point{435, 1770}, Point{645, 1875}, Point{870, 1785}, std::nullopt},
  }};
  return centres;
}

} // namespace

const std::vector<SenderZone> &MultiSenderZones() {
  // Each entry is type, x1, x2, y1, y2, bounds inclusive. One-twip seams belong to no zone: a
  // click at x 645, between types 71 and 72, hits neither.
  static const std::vector<SenderZone> zones = {
      {70, 1, 1184, 1, 704},      {71, 1, 644, 706, 1179},
      {72, 646, 1179, 706, 1179}, {73, 1, 644, 1181, 1649},
      {74, 646, 1179, 1181, 1649}, {75, 1, 1184, 1651, 1999},
  };
  return zones;
}

std::vector<KeyRegion> PictureKeyRegions(int picture) {
  std::vector<KeyRegion> out;
  // Picture 8 has no table entry. Its key k is the square of half 74 around terminals[k].
  if (picture == 8) {
    const Point terminals[] = {{1185, 525}, {930, 615}, {690, 660}, {435, 735}};
    for (int k = 0; k < 4; ++k)
      out.push_back(square(k, terminals[k], 74));
    return out;
  }
  if (picture == 7) {
    // Each key square has half 99 and carries its zone's type, so HitTestPicture can keep only the
    // keys of the zone clicked.
    const auto &zones = MultiSenderZones();
    for (std::size_t z = 0; z < zones.size(); ++z)
      for (int k = 0; k < 4; ++k)
        if (const auto &c = senderCentres()[z][static_cast<std::size_t>(k)])
          out.push_back(square(k, *c, 99, zones[z].type));
    return out;
  }
  // A picture without an entry, such as 9, has no region, and a click on it opens nothing.
  const auto it = rectangles().find(picture);
  if (it == rectangles().end())
    return out;
  for (int k = 0; k < 4; ++k) {
    const Rect &r = it->second[static_cast<std::size_t>(k)];
    if (!r.empty())
      out.push_back({k, r.x1, r.x2, r.y1, r.y2, 0});
  }
  return out;
}

PictureHit HitTestPicture(const Model &m, int group, int currentRow,
                          int picture, int x, int y) {
  PictureHit hit;
  // Outside 16 groups of 16 rows the click yields neither keys nor a focus row.
  if (group < 0 || group > 15 || currentRow < 0 || currentRow > 15)
    return hit;
  int zone = 0;
  if (picture == 7) {
    const auto &types = m.inputs.inputButtonType;
    for (const SenderZone &z : MultiSenderZones()) {
      // The first zone holding the click wins. A click on a seam or outside all six zones leaves
      // zone 0, and the hit stays empty.
      if (x < z.x1 || x > z.x2 || y < z.y1 || y > z.y2)
        continue;
      zone = z.type;
      break;
    }
    if (zone == 0)
      return hit;
    // Another address of the multi-sender: its row becomes current first.
    if (types[static_cast<std::size_t>(group * 16 + currentRow)] != zone)
      for (int r = 0; r < 16; ++r)
        if (types[static_cast<std::size_t>(group * 16 + r)] == zone) {
          // The first row of the group with that zone's type becomes current. When no row has the
          // type, the loop ends without a return, and the zone's keys are tested as usual.
          hit.focusRow = r;
          return hit;
        }
  }
  // Every region of the zone that holds the point counts, so overlapping squares open several keys
  // in key order. In zone 71 the point (300, 950) lies in key 0's square (x 186..384, y 771..969)
  // and in key 1's square (x 201..399, y 921..1119), so keys 0 and then 1 open.
  for (const KeyRegion &r : PictureKeyRegions(picture))
    if (r.zone == zone && r.contains(x, y))
      hit.keys.push_back(r.key);
  return hit;
}

} // namespace zav
