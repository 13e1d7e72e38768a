/*
 * Builds, for one device type code, the DeviceLayout that the input editor's device view shows.
 * LayoutDevice routes the code to one branch function per device family. Each branch fills the
 * layout's fixed arrays through small setters (text, led, button, line, label), or through onGrid
 * and atPlaces, which also set each key's LED combo below its text. It then sets the scalar
 * fields: address count, letters, generation rule and menu switch. Anything a branch leaves alone
 * keeps its DeviceLayout default. Captions and tool tips go through ansi before they are stored.
 */
#include "inputs/deviceview/device_layouts.h"

#include <initializer_list>
#include <utility>

#include "platform/encoding.h"
#include "shell/touchpanel_reference.h"

namespace zav {

namespace {

using KeyCells = std::initializer_list<std::pair<int, int>>;  // key k -> text cell

// Tool tips shared by the edge and push-button event buttons, and the caption of the thermostats'
// heating-valve button.
const char* kRisingTip = "Ereignis  bei positiver Flanke";
const char* kFallingTip = "Ereignis  bei negativer Flanke";
const char* kPushButtonTip = "Verhalten wie bei Elektroniktaster";
const char* kHeatingValve = "Heizventil verknüpfen";

// The setters write one slot of the layout's fixed arrays. The index must be below that array's
// size: 24 for texts and buttons, 8 for LED combos, 20 for lines, 4 for labels.
void text(DeviceLayout& l, int k, TwipPoint p) { l.keyTexts[static_cast<std::size_t>(k)] = p; }
void led(DeviceLayout& l, int k, TwipPoint p) { l.ledCombos[static_cast<std::size_t>(k)] = p; }
// An empty tool tip means the button gets none; the caption and tool tip are both stored after
// ansi.
void button(DeviceLayout& l, int k, int left, int top, int width, int height, std::string_view caption,
            std::string_view toolTip = {}) {
  l.keyButtons[static_cast<std::size_t>(k)] =
      KeyButtonPlace{left, top, width, height, ansi(caption), ansi(toolTip)};
}
void line(DeviceLayout& l, int n, int x1, int y1, int x2, int y2) {
  l.lines[static_cast<std::size_t>(n)] = LinePlace{x1, y1, x2, y2};
}
// The default height 255 matches LabelPlace; only the long motion-detector caption asks for more.
void label(DeviceLayout& l, int n, int left, int top, std::string_view caption, int height = 255) {
  l.labels[static_cast<std::size_t>(n)] = LabelPlace{left, top, height, ansi(caption)};
}

// Key texts at grid cells, each LED combo (when withLeds) in the cell below its text.
void onGrid(DeviceLayout& l, KeyCells keys, bool withLeds) {
  // The grid cell must be even and at most 14, so that cell + 1 is the LED cell of the same
  // column. Example: pair {2, 4} puts key 2's text at (360, 2760) and its LED combo at (360,
  // 3120).
  for (const auto& [k, cell] : keys) {
    text(l, k, kKeyTextGrid[static_cast<std::size_t>(cell)]);
    if (withLeds) led(l, k, kKeyTextGrid[static_cast<std::size_t>(cell + 1)]);
  }
}

// Key texts at their own places, each LED combo (when withLeds) 360 twips below its text.
void atPlaces(DeviceLayout& l, std::initializer_list<std::pair<int, TwipPoint>> keys, bool withLeds) {
  for (const auto& [k, p] : keys) {
    text(l, k, p);
    // Example: a key at {360, 1080} gets its LED combo at {360, 1440}.
    if (withLeds) led(l, k, TwipPoint{p.left, p.top + 360});
  }
}

// ShowKeyTextGrid: all eight keys, key k in cell k (even k) or 7 + k (odd k), its LED combo below.
void ShowKeyTextGrid(DeviceLayout& l, bool withLeds) {
  // Example: key 3 goes to cell 10, text at (9960, 1800), with its LED combo in cell 11 at (9960,
  // 2160).
  onGrid(l, {{0, 0}, {1, 8}, {2, 2}, {3, 10}, {4, 4}, {5, 12}, {6, 6}, {7, 14}}, withLeds);
}

// ---- Generic push-buttons (1..32, 123..138) ----

void genericPushButton(DeviceLayout& l, int type) {
  // The arrangement: 0 one key, 1 two, 2 three, 3 four in one column, 4 two side by side, 5 two rows of two,
  // 6 three rows of two, 7 four rows of two. Codes 1..32 come in fours (plain, LED, paper, LED and paper),
  // the current range 123..138 in twos (LED, LED and paper).
  const int arrangement = type <= 32 ? (type - 1) / 4 : (type - 123) / 2;
  // Every type from 123 up has LEDs; in 1..32 only the even codes do. Example: type 6 gives
  // arrangement 5 / 4 = 1 with LEDs, type 5 the same arrangement without them, and type 125 gives
  // (125 - 123) / 2 = 1 with LEDs.
  const bool leds = type > 32 || type % 2 == 0;
  l.letters = "AT";
  // An unaddressed slot of these push-buttons is made generation 1.
  l.generation = GenerationRule::OneWhenUnaddressed;
  // Only the six- and eight-key arrangements take a second address. Example: type 25 gives (25 -
  // 1) / 4 = 6, so the count is 2.
  l.addressCount = arrangement >= 6 ? 2 : 1;
  switch (arrangement) {
    case 0: onGrid(l, {{2, 4}}, leds); break;
    case 1: onGrid(l, {{2, 2}, {3, 6}}, leds); break;
    case 2: onGrid(l, {{1, 2}, {2, 4}, {3, 6}}, leds); break;
    case 3: onGrid(l, {{0, 0}, {1, 2}, {2, 4}, {3, 6}}, leds); break;
    case 4: onGrid(l, {{2, 4}, {3, 12}}, leds); break;
    case 5: onGrid(l, {{0, 2}, {1, 10}, {2, 6}, {3, 14}}, leds); break;
    case 6: onGrid(l, {{2, 2}, {3, 10}, {4, 4}, {5, 12}, {6, 6}, {7, 14}}, leds); break;
    default: ShowKeyTextGrid(l, leds); break;
  }
  l.ledSearch = MenuSwitch::Enable;
}

// ---- Sensors, bell and covers (33..45) ----

// The LED combos of the thermostats with their labels: LED 2 setback, 3 display or reserve, 1 heating or
// cooling, 0 reserve.
void thermostatLeds(DeviceLayout& l, std::string_view ledThreeMeaning) {
  // Labels 0..3 stand 840 twips apart (480, 1320, 2160, 3000), each with its LED combo 240 twips
  // below it. The label order is not the LED order: LED 2 comes first and LED 0 last.
  label(l, 0, 9960, 480, "Absenkung: Aus = Nein, Ein = Ja");
  led(l, 2, {9960, 720});
  label(l, 1, 9960, 1320, ledThreeMeaning);
  led(l, 3, {9960, 1560});
  label(l, 2, 9960, 2160, "Betrieb: Aus = Heizen, Ein = Kühlen");
  led(l, 1, {9960, 2400});
  label(l, 3, 9960, 3000, "Reserve");
  led(l, 0, {9960, 3240});
}

// Keys 0 and 1 in the right column, 2000 twips apart; the callers put their labels above these
// texts and their buttons below them.
void motionDetectorTexts(DeviceLayout& l) {
  text(l, 0, {9960, 1200});
  text(l, 1, {9960, 3200});
}

void sensorOrCover(DeviceLayout& l, int type) {
  l.ledSearch = MenuSwitch::Disable;
  switch (type) {
    // The single key text sits at 4000, below the four LED rows; the heating-valve button takes
    // button 0.
    case 39:
      l.letters = "R";
      l.addressCount = 1;
      text(l, 0, {9960, 4000});
      thermostatLeds(l, "Reserve");
      button(l, 0, 9960, 4300, 2775, 375, kHeatingValve);
      return;
    case 40:
      l.addressCount = 4;
      text(l, 0, {360, 5040});
      text(l, 1, {5330, 5040});
      text(l, 2, {9960, 5040});
      thermostatLeds(l, "Display: Aus = Aktiv, Ein = Dunkel");
      // The heating-valve button is button 8; keys 0..2 have texts only, no buttons.
      button(l, 8, 9960, 4300, 2775, 375, kHeatingValve);
      // Each line runs from one key text at top 5040 up to a point at top 3960 on the device
      // picture.
      line(l, 0, 360, 5040, 6075, 3960);
      line(l, 1, 5330, 5040, 6915, 3960);
      line(l, 2, 9960, 5040, 7755, 3960);
      return;
    case 41:
    case 45:
      // Type 41 has one address and one static-function button per key. Type 45 has two addresses
      // and a rising and falling edge button for each of its two keys, using buttons 0..3.
      l.addressCount = type == 41 ? 1 : 2;
      motionDetectorTexts(l);
      label(l, 0, 9960, 840, "Bewegungsmelder (mit Dämmerung)");
      label(l, 1, 9960, 2840, "Präsenzmelder (ohne Dämmerung)");
      if (type == 41) {
        button(l, 0, 9960, 1700, 2775, 375, "Statische Funktion 1", "Ereignis  solange Eingang aktiv");
        button(l, 1, 9960, 3700, 2775, 375, "Statische Funktion 2", "Ereignis  solange Eingang aktiv");
      } else {
        button(l, 0, 9960, 1700, 1360, 375, "0 ---> 1", kRisingTip);
        button(l, 1, 11500, 1700, 1360, 375, "1 ---> 0", kFallingTip);
        button(l, 2, 9960, 3700, 1360, 375, "0 ---> 1", kRisingTip);
        button(l, 3, 11500, 3700, 1360, 375, "1 ---> 0", kFallingTip);
      }
      return;
    case 42:
      l.addressCount = 1;
      text(l, 0, kKeyTextGrid[4]);
      return;
    // LayoutDevice sends only 33..45 here, so the default takes exactly the remaining codes of
    // that range.
    default:  // 33..38, 43, 44: no address, no keys
      l.addressCount = 0;
      return;
  }
}

// ---- Levy and old Feller push-buttons (46..58) ----

void levyOrFeller(DeviceLayout& l, int type) {
  // Only type 48 has two addresses; every other code here has one.
  l.addressCount = type == 48 ? 2 : 1;
  l.ledSearch = MenuSwitch::Enable;
  // Cases 46..48 pass true directly, so this flag only matters for 49..58, where the even codes
  // have LEDs. Example: 49 has none, 50 has them.
  const bool leds = type <= 48 || type % 2 == 0;
  switch (type) {
    case 46: onGrid(l, {{2, 4}, {3, 12}}, true); break;
    case 47: onGrid(l, {{0, 2}, {1, 6}, {2, 10}, {3, 14}}, true); break;
    case 48:
      // Numbered column by column like the four-fold Levy push-button: key 1 middle left, key 2 top right.
      atPlaces(l,
               {{0, {360, 1080}}, {1, {360, 2280}}, {2, {9960, 1080}}, {3, {9960, 2280}}, {6, {360, 3600}},
                {7, {9960, 3600}}},
               true);
      break;
    case 49:
    case 50: onGrid(l, {{2, 12}}, leds); break;
    case 51:
    case 52: onGrid(l, {{2, 10}, {3, 14}}, leds); break;
    case 53:
    case 54: onGrid(l, {{0, 2}, {1, 6}, {2, 10}, {3, 14}}, leds); break;
    case 55:
    case 56: onGrid(l, {{1, 6}, {2, 10}, {3, 14}}, leds); break;
    // These keep keys 0, 2 and 3 and leave key 1 without a place.
    default: onGrid(l, {{0, 2}, {2, 10}, {3, 14}}, leds); break;  // 57, 58
  }
}

// ---- Wet-room push-buttons and infrared senders (59..64, 66, 67) ----

void wetRoomOrInfrared(DeviceLayout& l, int type) {
  l.addressCount = 1;
  // The infrared senders return before the LED rule: four keys, no LED combos, and the LED search
  // item disabled.
  if (type == 66 || type == 67) {
    onGrid(l, {{0, 0}, {1, 8}, {2, 4}, {3, 12}}, false);
    l.ledSearch = MenuSwitch::Disable;
    return;
  }
  // Pairs by code: 59/60 have one key, 61/62 two, 63/64 four. The even member of each pair has
  // LEDs.
  const bool leds = type % 2 == 0;
  if (type <= 60) {
    onGrid(l, {{2, 2}}, leds);
  } else if (type <= 62) {
    onGrid(l, {{2, 2}, {3, 10}}, leds);
  } else {
    onGrid(l, {{0, 2}, {1, 6}, {2, 10}, {3, 14}}, leds);
  }
  l.ledSearch = MenuSwitch::Enable;
}

// ---- Multi-input devices and senders (65, 70..72, 76, 79, 93..95) ----

void PlaceFellerSenderKeys(DeviceLayout& l) {
  // Twenty-three fixed text places and fifteen lines for this sender.
  static constexpr TwipPoint kTexts[23] = {
      {360, 960},    {360, 600},    {10440, 960},  {10440, 600},  {120, 1440},   {120, 1800},
      {360, 2280},   {360, 2640},   {10440, 2280}, {10440, 2640}, {10680, 1440}, {10680, 1800},
      {120, 3120},   {120, 3480},   {360, 3960},   {360, 4320},   {10440, 3960}, {10440, 4320},
      {10680, 3120}, {10680, 3480}, {360, 4920},   {5330, 4920},  {10440, 4920}};
  static constexpr LinePlace kLines[15] = {
      {4455, 1065, 7080, 1320},  {4455, 735, 7410, 1230},   {10425, 1065, 7740, 1350}, {10425, 735, 7770, 930},
      {4215, 1785, 6915, 1800},  {4455, 2610, 7275, 1800},  {10425, 2610, 7590, 1800}, {10680, 1785, 7890, 1800},
      {4215, 3435, 6960, 2460},  {4455, 4305, 7275, 2460},  {10425, 4305, 7560, 2460}, {10680, 3435, 7890, 2460},
      {4455, 4920, 7110, 2925},  {7440, 4920, 7440, 3030},  {10425, 4920, 7710, 2925}};
  // Twenty-four texts are loaded but only 23 are placed, so text 23 stays without a place.
  l.loadedTexts = 24;
  for (int k = 0; k < 23; ++k) text(l, k, kTexts[k]);
  for (int n = 0; n < 15; ++n) l.lines[static_cast<std::size_t>(n)] = kLines[n];
}

void PlaceBoSenderKeys(DeviceLayout& l) {
  static constexpr TwipPoint kTexts[20] = {
      {9960, 2280}, {360, 2280}, {360, 2640},  {9960, 1800}, {360, 1800}, {360, 1440},  {9960, 1440},
      {360, 960},   {360, 600},  {9960, 960},  {9960, 600},  {9960, 3000}, {360, 3000}, {5325, 4920},
      {360, 3960},  {9960, 3960}, {360, 3600}, {360, 4320},  {9960, 3600}, {9960, 4320}};
  // Twenty lines, filling the whole lines array.
  static constexpr LinePlace kLines[20] = {
      {9960, 720, 7400, 720},   {9960, 1080, 7760, 1800}, {9960, 1560, 7760, 2160}, {9960, 1920, 7760, 2520},
      {9960, 2400, 7400, 2760}, {9960, 3120, 7880, 2760}, {9960, 3720, 7760, 3120}, {9960, 4080, 7760, 3480},
      {9960, 4440, 7760, 3840}, {5400, 4920, 7400, 3840}, {4455, 4440, 7040, 3840}, {4455, 4080, 6920, 3480},
      {4455, 3720, 6920, 3240}, {4455, 3120, 7400, 3120}, {4455, 2760, 7400, 2520}, {4455, 2400, 6920, 2400},
      {4455, 1920, 6800, 2160}, {4455, 1560, 7400, 2160}, {4455, 1080, 6920, 1800}, {4455, 720, 7280, 1800}};
  // Twenty-four texts are loaded; texts 20..23 stay without a place.
  l.loadedTexts = 24;
  for (int k = 0; k < 20; ++k) text(l, k, kTexts[k]);
  for (int n = 0; n < 20; ++n) l.lines[static_cast<std::size_t>(n)] = kLines[n];
}

// The 24-key list: key k in column k \ 12 and row k mod 12, its button beside its text.
void PlaceKeyColumns24(DeviceLayout& l, int type, std::optional<int> address) {
  l.loadedTexts = 24;
  for (int k = 0; k < 24; ++k) {
    // Key k goes to row k mod 12 of its column. Example: k = 13 is in the right column, row 1, top
    // 840, with its text at 9960 and its button at 8160.
    const int top = 480 + 360 * (k % 12);
    const bool right = k >= 12;
    text(l, k, {right ? 9960 : 720, top});
    std::string caption;
    // Types 70 and 93 number their buttons 1..24. Type 79 shows its group caption when the slot
    // has an address, and the zero-based key number when it has none.
    if (type != 79) {
      caption = std::to_string(k + 1);
    } else if (address) {
      // The touch-panel group of the key's event, "GR " and its digits.
      caption = "GR " + TouchpanelGroupText(*address * 4 + k).substr(2);
    } else {
      caption = std::to_string(k);
    }
    button(l, k, right ? 8160 : 5040, top, 1575, 310, caption);
  }
}

// The eight-input modules: per input i its text, three buttons (rising edge, falling edge, push-button
// behaviour) and a line to its terminal on the picture.
struct EightInputs {
  bool firstInputsLeft;          // inputs 0..3 on the left side
  int firstPushButtonNumber;     // "In 1" or "In 0" for input 0
  // Offsets added to the picture's current place, so the line ends follow the picture when
  // ctx.picture moves.
  std::array<int, 8> dx;         // line ends on the picture, per input
  std::array<int, 8> dy;
};

void placeEightInputs(DeviceLayout& l, const EightInputs& e, TwipPoint picture) {
  for (int i = 0; i < 8; ++i) {
    // Inputs 0..3 take rows 0..3 downwards, and inputs 4..7 take rows 3..0 upwards. Example: input
    // 5 is in row 2.
    const int row = i < 4 ? i : 7 - i;
    // When firstInputsLeft is false, inputs 0..3 go to the right column and 4..7 to the left.
    const bool left = (i < 4) == e.firstInputsLeft;
    const int textLeft = left ? 360 : 9960;
    text(l, i, {textLeft, 480 + 1080 * row});
    const int buttonTop = 840 + 1080 * row;
    // Edge buttons use indices 2i and 2i + 1 (0..15), and push-button buttons use 16 + i (16..23).
    // Together they fill all 24 keyButtons; within a row the buttons stand 960 twips apart.
    button(l, 2 * i, textLeft, buttonTop, 855, 375, "0 ---> 1", kRisingTip);
    button(l, 2 * i + 1, textLeft + 960, buttonTop, 855, 375, "1 ---> 0", kFallingTip);
    button(l, 16 + i, textLeft + 1920, buttonTop, 855, 375, "In " + std::to_string(e.firstPushButtonNumber + i),
           kPushButtonTip);
    const auto u = static_cast<std::size_t>(i);
    // A left-side line starts at 4455, to the right of the text column; a right-side line starts
    // at 9960.
    line(l, i, left ? 4455 : 9960, 600 + 1080 * row, picture.left + e.dx[u], picture.top + e.dy[u]);
  }
}

void PlaceDryContactInputs(DeviceLayout& l, TwipPoint picture) {
  // Inputs 0..3 are on the left, and the push-button captions run In 1..In 8.
  placeEightInputs(l, {true, 1, {465, 945, 1395, 1815, 2415, 2850, 3240, 3765}, {840, 930, 930, 930, 930, 930, 930, 840}},
                   picture);
}

void Place230VacInputs(DeviceLayout& l, TwipPoint picture) {
  // Inputs 0..3 are on the right, and the captions run In 0..In 7.
  placeEightInputs(l, {false, 0, {3660, 3225, 2745, 2280, 1845, 1365, 930, 465}, {900, 900, 900, 900, 900, 900, 900, 900}},
                   picture);
}

void PlaceInOutInputs(DeviceLayout& l, TwipPoint picture) {
  placeEightInputs(l, {false, 0, {1770, 1590, 1395, 1230, 1050, 870, 690, 495}, {315, 315, 315, 315, 315, 315, 315, 315}},
                   picture);
}

void multiInput(DeviceLayout& l, int type, const LayoutContext& ctx) {
  // Type 95 takes one address; every other multi-input type takes six.
  l.addressCount = type == 95 ? 1 : 6;
  switch (type) {
    case 65: PlaceFellerSenderKeys(l); break;
    case 71: PlaceBoSenderKeys(l); break;
    case 70:
    case 79:
    case 93: PlaceKeyColumns24(l, type, ctx.address); break;
    case 72: PlaceDryContactInputs(l, ctx.picture); break;
    case 76: Place230VacInputs(l, ctx.picture); break;
    case 94: PlaceInOutInputs(l, ctx.picture); break;
    default: l.letters = "X"; break;  // 95, the virtual thermostat
  }
  // These are the three types for which ModulePhotoPage returns a page.
  l.moduleButton = isAnyOf(type, {72, 76, 94});
  l.ledSearch = MenuSwitch::Disable;
}

// ---- JUNG F40 and F50 (114..117, 119..122) ----

// An F40 key: its text cell (the LED combo in the cell below) and its numbered button over the picture.
void f40Key(DeviceLayout& l, int k, int cell, int left, int top, int width) {
  // The cell must be even, because the LED combo goes into cell + 1. Buttons are numbered from 1.
  onGrid(l, {{k, cell}}, true);
  button(l, k, left, top, width, 375, std::to_string(k + 1));
}

void PlaceF40OneFoldKeys(DeviceLayout& l) {
  f40Key(l, 0, 0, 6360, 850, 2195);
  f40Key(l, 4, 6, 6360, 3920, 2195);
}

void PlaceF40TwoFoldKeys(DeviceLayout& l) {
  f40Key(l, 0, 0, 6060, 850, 795);
  f40Key(l, 2, 6, 6060, 3920, 795);
  f40Key(l, 4, 8, 8060, 850, 795);
  f40Key(l, 6, 14, 8060, 3920, 795);
}

void PlaceF40ThreeFoldKeys(DeviceLayout& l) {
  f40Key(l, 0, 0, 6060, 850, 795);
  f40Key(l, 1, 2, 6060, 2050, 795);
  f40Key(l, 2, 4, 6060, 2740, 795);
  f40Key(l, 3, 6, 6060, 3920, 795);
  f40Key(l, 4, 8, 8060, 850, 795);
  f40Key(l, 6, 14, 8060, 3920, 795);
}

void PlaceF40FourFoldKeys(DeviceLayout& l) {
  const int tops[] = {850, 2050, 2740, 3920};
  // Key k uses cell 2k: keys 0..3 go to the left column and keys 4..7 to the right. Example: k = 5
  // is in cell 10, with its button at left 8060, top 2050.
  for (int k = 0; k < 8; ++k) f40Key(l, k, 2 * k, k < 4 ? 6060 : 8060, tops[k % 4], 795);
}

void jung(DeviceLayout& l, int type) {
  // Only type 122 forces generation 0; the other JUNG types keep the generation.
  if (type == 122) l.generation = GenerationRule::AlwaysZero;
  l.letters = "T";
  // Types 119 and 120 take one address; the others here take two.
  l.addressCount = (type == 119 || type == 120) ? 1 : 2;
  switch (type) {
    case 114: PlaceF40OneFoldKeys(l); break;
    case 115: PlaceF40TwoFoldKeys(l); break;
    case 116: PlaceF40ThreeFoldKeys(l); break;
    case 117: PlaceF40FourFoldKeys(l); break;
    case 119: onGrid(l, {{0, 2}, {1, 10}}, true); break;
    case 120: onGrid(l, {{0, 2}, {1, 10}, {2, 6}, {3, 14}}, true); break;
    case 121:
      atPlaces(l,
               {{0, {360, 1080}}, {1, {9960, 1080}}, {2, {360, 2280}}, {3, {9960, 2280}}, {4, {360, 3600}},
                {5, {9960, 3600}}},
               true);
      break;
    default: ShowKeyTextGrid(l, true); break;  // 122
  }
  l.ledSearch = MenuSwitch::Enable;
}

// ---- Quorin and Legrand Arteor (90..92, 96, 97) ----

void quorinOrArteor(DeviceLayout& l, int type) {
  // Only the Arteor codes 96 and 97 set letters and the generation rule; 90..92 keep "" and Keep.
  if (type == 96 || type == 97) {
    l.generation = GenerationRule::OneWhenUnaddressed;
    l.letters = "LT";
  }
  l.addressCount = 1;
  switch (type) {
    case 90: onGrid(l, {{0, 4}}, true); break;
    case 91: onGrid(l, {{0, 2}, {1, 6}}, true); break;
    case 92: onGrid(l, {{0, 2}, {1, 6}, {2, 10}, {3, 14}}, true); break;
    case 96: onGrid(l, {{0, 0}, {1, 6}}, true); break;
    default: onGrid(l, {{0, 0}, {1, 8}, {2, 6}, {3, 14}}, true); break;  // 97
  }
  l.ledSearch = MenuSwitch::Enable;
}

// ---- Wired input modules (68, 69, 73..75, 77, 78) ----

void wiredModule(DeviceLayout& l, int type) {
  switch (type) {
    case 68:
    case 69: {
      l.letters = "T";
      l.addressCount = type == 68 ? 1 : 2;
      // Four inputs in rows 1080 apart, with their LED combos in the right column at their own
      // tops. Type 68 gets one button per input at index j; type 69 gets two edge buttons at 2j
      // and 2j + 1.
      const int rows[] = {600, 1680, 2760, 3840};
      const int ledTops[] = {1050, 2010, 2970, 3930};
      for (int j = 0; j < 4; ++j) {
        text(l, j, {360, rows[j]});
        led(l, j, {9960, ledTops[j]});
        const std::string input = "T" + std::to_string(j + 1) + ": ";
        if (type == 68) {
          button(l, j, 360, rows[j] + 360, 2775, 375, input + "statisch",
                 j == 0 ? "Ereignis  bei einem Tastendruck" : "Ereignis einem Tastendruck");
        } else {
          button(l, 2 * j, 360, rows[j] + 360, 1360, 375, input + "0 ---> 1", kRisingTip);
          button(l, 2 * j + 1, 1775, rows[j] + 360, 1360, 375, input + "1 ---> 0", kFallingTip);
        }
      }
      // A single label over the four LED combos.
      label(l, 0, 9960, 480, "Rückmeldung über LED-Ausgang");
      l.ledSearch = type == 68 ? MenuSwitch::Enable : MenuSwitch::Disable;
      return;
    }
    case 73:
      l.addressCount = 1;
      onGrid(l, {{0, 2}, {1, 10}, {2, 6}, {3, 14}}, true);
      l.ledSearch = MenuSwitch::Enable;
      return;
    case 74:
      l.addressCount = 2;
      ShowKeyTextGrid(l, true);
      l.ledSearch = MenuSwitch::Enable;
      return;
    case 75:
      // Four addresses, with nothing placed.
      l.addressCount = 4;
      l.ledSearch = MenuSwitch::Disable;
      return;
    case 77: {
      l.addressCount = 1;
      // Unlike the eight-input modules, these line ends are fixed and do not follow ctx.picture.
      static constexpr TwipPoint kEnds[4] = {{7770, 1200}, {7410, 1440}, {7050, 1440}, {6690, 1560}};
      for (int k = 0; k < 4; ++k) {
        const int top = 480 + 1080 * k;
        text(l, k, {9960, top});
        line(l, k, 9960, top + 120, kEnds[k].left, kEnds[k].top);
        button(l, k, 9960, top + 360, 855, 375, "In " + std::to_string(k), kPushButtonTip);
      }
      l.ledSearch = MenuSwitch::Disable;
      return;
    }
    // The same LEDs and heating-valve button as type 40, but with no key texts or lines.
    default:  // 78, the touch-panel thermostat
      l.addressCount = 4;
      thermostatLeds(l, "Display: Aus = Aktiv, Ein = Dunkel");
      button(l, 8, 9960, 4300, 2775, 375, kHeatingValve);
      l.ledSearch = MenuSwitch::Disable;
      return;
  }
}

// ---- Radio devices and the empty slot (80..89, 98..105, 118) ----

void radioOrEmpty(DeviceLayout& l, int type) {
  // Everything keeps its default here, including radioFields false and the LED search item
  // unchanged.
  if (type == 80) return;  // the empty slot: address count 0, nothing else
  l.radioFields = true;
  l.ledSearch = MenuSwitch::Disable;
  l.addressCount = 1;
  // radioLayout by group: 1 for two keys, 2 for four keys (3 for type 87), 4 for a contact or
  // lever, 5 for the motion detectors.
  if (isAnyOf(type, {81, 82, 83, 98, 99})) {
    onGrid(l, {{0, 2}, {1, 6}}, false);
    l.radioLayout = 1;
  } else if (isAnyOf(type, {84, 85, 86, 100, 101, 102, 87})) {
    // Keys 0 and 1 go to the right column, keys 2 and 3 to the left.
    onGrid(l, {{0, 10}, {1, 14}, {2, 2}, {3, 6}}, false);
    l.radioLayout = type == 87 ? 3 : 2;
  } else if (isAnyOf(type, {88, 104, 105})) {
    motionDetectorTexts(l);
    const bool magnet = type == 88;
    label(l, 0, 9960, 840, magnet ? "Magnetkontakt schliesst" : "Hebel gedrückt");
    label(l, 1, 9960, 2840, magnet ? "Magnetkontakt öffnet" : "Hebel gelöst");
    if (magnet) {
      button(l, 0, 9960, 1700, 2775, 375, "Funktion beim Schliessen", "Ereignis beim Schliessen des Magnetkontakts");
      button(l, 1, 9960, 3700, 2775, 375, "Funktion beim Öffnen", "Ereignis beim Öffnen des Magnetkontakts");
    } else {
      button(l, 0, 9960, 1700, 2775, 375, "Funktion beim Drücken", "Ereignis beim Drücken des Mikroschalters");
      button(l, 1, 9960, 3700, 2775, 375, "Funktion beim Lösen", "Ereignis beim Lösen des Mikroschalters");
    }
    l.radioLayout = 4;
  } else {  // 89, 103, 118: the motion detectors
    // Overrides the count of 1 set above.
    l.addressCount = 2;
    motionDetectorTexts(l);
    // Height 495 instead of 255, to give the longer caption more room.
    label(l, 0, 9960, 250, "Bewegungsmelder (Dämmerung in Lux), Ein-Ereignis, wenn im Raum dunkler ist", 495);
    label(l, 1, 9960, 2840, "Präsenzmelder (ohne Dämmerung)");
    // Only the radio motion detectors place the twilight slider and its threshold text.
    l.slider20 = TwipPoint{9960, 800};
    l.text20 = TwipPoint{12840, 800};
    button(l, 0, 9960, 1700, 1360, 375, "0 ---> 1", "Ereignis bei positiver Flanke");
    button(l, 1, 11440, 1700, 1360, 375, "1 ---> 0", "Ereignis bei negativer Flanke");
    button(l, 2, 9960, 3700, 1360, 375, "0 ---> 1", "Ereignis bei positiver Flanke");
    button(l, 3, 11440, 3700, 1360, 375, "1 ---> 0", "Ereignis bei negativer Flanke");
    l.radioLayout = 5;
  }
}

// ---- Web-app cameras (106..113): four virtual keys ----

void webAppCamera(DeviceLayout& l) {
  l.addressCount = 1;
  // Even cells 8..14 of the right column; the narrow numbered buttons stand at 9150, to the left
  // of the texts.
  const int cells[] = {8, 10, 12, 14};
  const int tops[] = {800, 1760, 2720, 3680};
  for (int k = 0; k < 4; ++k) {
    text(l, k, kKeyTextGrid[static_cast<std::size_t>(cells[k])]);
    button(l, k, 9150, tops[k], 595, 375, std::to_string(k + 1), "Virtuelle Taste " + std::to_string(k + 1));
  }
  l.ledSearch = MenuSwitch::Disable;
}

}  // namespace

// Each code in 1..138 matches exactly one of these tests, so their order does not change the
// result. Any other code returns the default layout unchanged.
DeviceLayout LayoutDevice(int type, const LayoutContext& ctx) {
  DeviceLayout l;
  if (between(type, 1, 32) || between(type, 123, 138)) {
    genericPushButton(l, type);
  } else if (between(type, 33, 45)) {
    sensorOrCover(l, type);
  } else if (between(type, 46, 58)) {
    levyOrFeller(l, type);
  } else if (between(type, 59, 64) || type == 66 || type == 67) {
    wetRoomOrInfrared(l, type);
  } else if (isAnyOf(type, {65, 70, 71, 72, 76, 79, 93, 94, 95})) {
    multiInput(l, type, ctx);
  } else if (between(type, 114, 117) || between(type, 119, 122)) {
    jung(l, type);
  } else if (between(type, 90, 92) || type == 96 || type == 97) {
    quorinOrArteor(l, type);
  } else if (isAnyOf(type, {68, 69, 73, 74, 75, 77, 78})) {
    wiredModule(l, type);
  } else if (between(type, 80, 89) || between(type, 98, 105) || type == 118) {
    radioOrEmpty(l, type);
  } else if (between(type, 106, 113)) {
    webAppCamera(l);
  }
  return l;
}

// The same three types that set moduleButton.
int ModulePhotoPage(int type) {
  switch (type) {
    case 72: return 9;
    case 76: return 7;
    case 94: return 12;
    default: return -1;
  }
}

}  // namespace zav
