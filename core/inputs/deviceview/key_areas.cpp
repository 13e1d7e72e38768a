/*
 * Holds a constant table of key areas for each group of device pictures and maps a device type to
 * its table, so that a mouse release on the large picture becomes a key button. PictureKeyAreas
 * picks the table by testing the type against fixed lists in order. PictureKeyAt scans that table
 * and returns the key of the first area that holds the point. The tables are static constexpr
 * arrays, so the returned spans stay valid for the whole run. Most neighbouring areas leave a gap
 * of a twip or two, such as Y 2115 between rows, where no key is found.
 */
#include "inputs/deviceview/key_areas.h"

#include <array>

namespace zav {

namespace {

using Area = PictureKeyArea;

// Columns and rows of the push-button faces (X or Y 301..3999 split at 2100, 2115 and 3090).
constexpr Area kOne[] = {{2, 301, 3999, 301, 3999}};
// Only keys 2 and 3 have areas: a two-row face uses the upper two key numbers, just as the one-row
// face uses key 2.
constexpr Area kTwoRows[] = {{2, 301, 3999, 301, 2114}, {3, 301, 3999, 2116, 3999}};
// Keys 1, 2 and 3 from top to bottom; key 0 has no area.
constexpr Area kThreeRows[] = {{1, 301, 3999, 301, 2114}, {2, 301, 3999, 2116, 3089}, {3, 301, 3999, 3091, 3999}};
// Four full-width rows, keys 0 to 3 from top to bottom.
constexpr Area kFourRows[] = {{0, 301, 3999, 301, 1169},
                           {1, 301, 3999, 1171, 2114},
                           {2, 301, 3999, 2116, 3089},
                           {3, 301, 3999, 3091, 3999}};
// Two full-height columns, key 2 on the left and key 3 on the right.
constexpr Area kTwoColumns[] = {{2, 301, 2099, 301, 3999}, {3, 2101, 3999, 301, 3999}};
// Numbered row by row: keys 0 and 1 form the top row, keys 2 and 3 the bottom row.
constexpr Area kTwoByTwo[] = {{0, 301, 2099, 301, 2114},
                           {1, 2101, 3999, 301, 2114},
                           {2, 301, 2099, 2116, 3999},
                           {3, 2101, 3999, 2116, 3999}};
// Six keys numbered 2 to 7 row by row; keys 0 and 1 have no area on this face.
constexpr Area kSix[] = {{2, 301, 2099, 301, 2114},   {3, 2101, 3999, 301, 2114},   {4, 301, 2099, 2116, 3089},
                      {5, 2101, 3999, 2116, 3089}, {6, 301, 2099, 3091, 3999},   {7, 2101, 3999, 3091, 3999}};
// Eight keys in two columns and four rows, numbered row by row.
constexpr Area kEight[] = {{0, 301, 2099, 301, 1169},   {1, 2101, 3999, 301, 1169},   {2, 301, 2099, 1171, 2114},
                        {3, 2101, 3999, 1171, 2114}, {4, 301, 2099, 2116, 3089},   {5, 2101, 3999, 2116, 3089},
                        {6, 301, 2099, 3091, 3999},  {7, 2101, 3999, 3091, 3999}};
constexpr Area kWhole0[] = {{0, 301, 3999, 301, 3999}};
// Three keys side by side in one strip near the bottom of the thermostat picture; the rest of the
// picture picks nothing.
constexpr Area kThermoDisplay[] = {{0, 616, 1299, 3151, 3649}, {1, 1301, 2109, 3151, 3649}, {2, 2111, 2899, 3151, 3649}};
// Numbered column by column: 0 and 1 the left column, 2 and 3 the right one.
constexpr Area kColumnsTwoByTwo[] = {{0, 301, 2099, 301, 2114},
                                  {1, 301, 2099, 2116, 3999},
                                  {2, 2101, 3999, 301, 2114},
                                  {3, 2101, 3999, 2116, 3999}};
// The six-fold Levy push-button: the top four keys column by column, as its key texts stand.
constexpr Area kLevySix[] = {{0, 301, 2099, 301, 1514},   {2, 2101, 3999, 301, 1514},   {1, 301, 2099, 1516, 2729},
                          {3, 2101, 3999, 1516, 2729}, {6, 301, 2099, 2731, 3999},   {7, 2101, 3999, 2731, 3999}};
// The old Feller push-buttons (a square face 841..3419).
constexpr Area kFellerOne[] = {{2, 841, 3419, 841, 3419}};
constexpr Area kFellerTwo[] = {{2, 841, 3419, 841, 2159}, {3, 841, 3419, 2161, 3419}};
constexpr Area kFellerFour[] = {{0, 841, 2114, 841, 2159},
                             {1, 841, 2114, 2161, 3419},
                             {2, 2116, 3419, 841, 2159},
                             {3, 2116, 3419, 2161, 3419}};
// Key 2 spans the upper row, while keys 1 and 3 split the lower row left and right.
constexpr Area kFellerThreeLowerSplit[] = {{1, 841, 2114, 2161, 3419}, {2, 841, 3419, 841, 2159}, {3, 2116, 3419, 2161, 3419}};
// The mirror case: keys 0 and 2 split the upper row and key 3 spans the lower one; these rows meet
// at Y 2116/2117 without a gap.
constexpr Area kFellerThreeUpperSplit[] = {{0, 841, 2114, 841, 2116}, {2, 2116, 3419, 841, 2116}, {3, 841, 3419, 2117, 3419}};
// The infrared senders of four keys.
constexpr Area kIrHand[] = {{0, 1426, 2039, 736, 1349},
                         {1, 2116, 2729, 736, 1349},
                         {2, 1426, 2039, 1471, 2084},
                         {3, 2116, 2729, 1471, 2084}};
constexpr Area kIrWall[] = {{0, 946, 2144, 961, 2159},
                         {1, 2147, 3404, 961, 2159},
                         {2, 946, 2144, 2162, 3404},
                         {3, 2147, 3404, 2162, 3404}};
// Radio push-buttons and hand senders.
constexpr Area kRadioTwo[] = {{0, 301, 3999, 301, 2114}, {1, 301, 3999, 2116, 3999}};
// Keys 0 and 1 form the right column and keys 2 and 3 the left one, with top before bottom.
constexpr Area kRadioFour[] = {{0, 2131, 3999, 301, 2129},
                            {1, 2131, 3999, 2131, 3999},
                            {2, 301, 2129, 301, 2129},
                            {3, 301, 2129, 2131, 3999}};
// Same key order as the four-key radio push-button, but the rows split at Y 1590 instead of 2130.
constexpr Area kRadioHand[] = {{0, 2051, 3999, 301, 1589},
                            {1, 2051, 3999, 1591, 3999},
                            {2, 301, 2049, 301, 1589},
                            {3, 301, 2049, 1591, 3999}};
// The Quorin push-buttons.
constexpr Area kQuorinOne[] = {{0, 1501, 2714, 1381, 2669}};
constexpr Area kQuorinTwo[] = {{0, 1501, 2714, 661, 1889}, {1, 1501, 2714, 2326, 3524}};
constexpr Area kQuorinFour[] = {{0, 661, 1814, 661, 1889},
                             {1, 661, 1814, 2326, 3524},
                             {2, 2326, 3549, 661, 1889},
                             {3, 2326, 3549, 2326, 3524}};
// The F50 push-buttons of one and three rows.
constexpr Area kF50One[] = {{0, 301, 2099, 301, 3999}, {1, 2101, 3999, 301, 3999}};
// Two columns of three rows, numbered row by row from 0 to 5.
constexpr Area kF50Three[] = {{0, 301, 2099, 301, 1514},   {1, 2101, 3999, 301, 1514},   {2, 301, 2099, 1516, 2729},
                           {3, 2101, 3999, 1516, 2729}, {4, 301, 2099, 2731, 3999},   {5, 2101, 3999, 2731, 3999}};

// A key of the infrared multiple sender or the B+O sender: an area of 199 x 199 twips from (x, y).
constexpr Area small(int key, int x, int y) { return {key, x, x + 198, y, y + 198}; }

// 23 keys, 0 to 22. Because PictureKeyAt returns the first hit, an overlap would go to the key
// listed earlier.
constexpr Area kIrMultiple[] = {
    small(0, 1686, 756),   small(1, 2016, 651),   small(2, 2361, 771),   small(3, 2391, 366),
    small(4, 1536, 1101),  small(5, 1536, 1311),  small(6, 1866, 1101),  small(7, 1866, 1311),
    small(8, 2196, 1101),  small(9, 2196, 1311),  small(10, 2511, 1116), small(11, 2511, 1341),
    small(12, 1581, 1761), small(13, 1581, 1986), small(14, 1896, 1761), small(15, 1896, 1986),
    small(16, 2196, 1761), small(17, 2196, 1986), small(18, 2481, 1776), small(19, 2481, 2001),
    small(20, 1746, 2361), small(21, 2061, 2466), small(22, 2346, 2346)};
// 20 keys, 0 to 19, listed in key order but placed freely on the picture; key 10 sits alone near
// the top at Y 261.
constexpr Area kIrBo[] = {
    small(0, 2001, 2166),  small(1, 1626, 1866),  small(2, 2001, 1866),  small(3, 2376, 1866),
    small(4, 1626, 1586),  small(5, 2001, 1586),  small(6, 2376, 1586),  small(7, 1626, 1266),
    small(8, 2001, 1266),  small(9, 2376, 1266),  small(10, 2001, 261),  small(11, 2511, 2166),
    small(12, 2001, 2541), small(13, 2001, 3261), small(14, 1626, 2886), small(15, 2376, 2886),
    small(16, 1626, 2541), small(17, 1626, 3261), small(18, 2376, 2541), small(19, 2376, 3261)};

// Linear search of a short literal list of type codes.
bool in(int t, std::initializer_list<int> list) {
  for (int v : list) {
    if (v == t) return true;
  }
  return false;
}

}  // namespace

// The tests run in order and the first list containing the type decides; a type in no list,
// including zero and negative codes, gets an empty span.
std::span<const PictureKeyArea> PictureKeyAreas(int t) {
  if (in(t, {1, 2, 3, 4, 59, 60, 123, 124})) return kOne;
  if (in(t, {5, 6, 7, 8, 125, 126})) return kTwoRows;
  if (in(t, {9, 10, 11, 12, 127, 128})) return kThreeRows;
  if (in(t, {13, 14, 15, 16, 129, 130})) return kFourRows;
  // Types 46, 61 and 62 share the two-column face of the plain push-buttons.
  if (in(t, {17, 18, 19, 20, 131, 132, 46, 61, 62})) return kTwoColumns;
  if (in(t, {21, 22, 23, 24, 97, 120, 133, 134, 73})) return kTwoByTwo;
  if (in(t, {25, 26, 27, 28, 135, 136})) return kSix;
  if (in(t, {29, 30, 31, 32, 122, 137, 138, 74})) return kEight;
  // Types 39 and 42 treat the whole face as key 0.
  if (in(t, {39, 42})) return kWhole0;
  if (t == 40) return kThermoDisplay;
  if (in(t, {47, 63, 64})) return kColumnsTwoByTwo;
  if (t == 48) return kLevySix;
  if (in(t, {49, 50})) return kFellerOne;
  if (in(t, {51, 52})) return kFellerTwo;
  if (in(t, {53, 54})) return kFellerFour;
  if (in(t, {55, 56})) return kFellerThreeLowerSplit;
  if (in(t, {57, 58})) return kFellerThreeUpperSplit;
  if (t == 65) return kIrMultiple;
  if (t == 66) return kIrHand;
  if (t == 67) return kIrWall;
  if (t == 71) return kIrBo;
  if (in(t, {81, 82, 83, 98, 99, 96})) return kRadioTwo;
  if (in(t, {84, 85, 86, 100, 101, 102})) return kRadioFour;
  if (t == 87) return kRadioHand;
  if (t == 90) return kQuorinOne;
  if (t == 91) return kQuorinTwo;
  if (t == 92) return kQuorinFour;
  if (t == 119) return kF50One;
  if (t == 121) return kF50Three;
  return {};
}

// An empty span makes the loop find nothing, so types without areas always give kNoKey. For
// example, type 5 at (1000, 2115) falls in the gap between rows and gives kNoKey, while (1000,
// 2116) gives key 3.
int PictureKeyAt(int type, int x, int y) {
  for (const auto& a : PictureKeyAreas(type)) {
    if (a.contains(x, y)) return a.key;
  }
  return kNoKey;
}

}  // namespace zav
