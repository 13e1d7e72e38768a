/*
 * Builds a table of button layouts by button type, each with a caption, a picture number and
 * place, and up to four key, LED and line-end places in twips parsed from short "index@x,y" lists.
 * ButtonLayoutOf serves that table, built on the first call; PictureSize gives the drawn size of a
 * picture, and ShownConnectorLines turns a layout into the lines to draw. ApplyButtonType stores a
 * chosen type into the input button table and treats type 7 as a multi-sender that takes six
 * consecutive addresses, with its place kept in MultiSenderState.
 */
#include "legacy/button_layouts.h"

#include <map>
#include <sstream>
#include <string_view>

#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// "i@x,y i@x,y ..." into places by index.
std::array<TwipPlace, 4> places(std::string_view spec) {
  // Value-initialised, so indices absent from the spec keep default places; an empty spec leaves
  // all four at the default.
  std::array<TwipPlace, 4> out{};
  std::istringstream in{std::string(spec)};
  std::string item;
  while (in >> item) {
    // The index is the item's first character as a digit, x is the text between '@' and ',', y the
    // rest. Example: "2@5280,1080" sets out[2] to {5280, 1080}.
    const int i = item[0] - '0';
    const auto at = item.find('@'), comma = item.find(',');
    out[static_cast<std::size_t>(i)] = {
        std::stoi(item.substr(at + 1, comma - at - 1)),
        std::stoi(item.substr(comma + 1))};
  }
  return out;
}

// Shared key places for four-key layouts; the LED variants lie 360 twips lower (1080 to 1440), and
// the turned ones swap the columns in index order.
constexpr std::string_view kFour =
    "0@120,1080 1@120,2280 2@5280,1080 3@5280,2280";
constexpr std::string_view kFourLed =
    "0@120,1440 1@120,2640 2@5280,1440 3@5280,2640";
constexpr std::string_view kTurned =
    "0@5280,1080 1@120,1080 2@5280,2280 3@120,2280";
constexpr std::string_view kTurnedLed =
    "0@5280,1440 1@120,1440 2@5280,2640 3@120,2640";

std::map<int, ButtonLayout> buildLayouts() {
  std::map<int, ButtonLayout> t;
  auto add = [&t](int type, const char *caption, int picture, int px, int py,
                  std::string_view keys, std::string_view leds = {},
                  std::string_view lines = {}) -> ButtonLayout & {
    // t[type] creates the entry on first use; a second call with the same type would overwrite it.
    ButtonLayout &l = t[type];
    l.caption = ansi(caption);
    l.picture = picture;
    // A place is set only when a picture exists; type 9 passes -1 and keeps the default place.
    if (picture >= 0)
      l.picturePlace = {px, py};
    l.keyBoxes = places(keys);
    l.ledBoxes = places(leds);
    l.line70Ends = places(lines);
    // The reference lets callers set flags such as connectorLines on the stored entry itself.
    return l;
  };
  auto plain = [&add](int type, const char *caption, std::string_view keys,
                      std::string_view leds = {},
                      std::string_view lines = {}) -> ButtonLayout & {
    // Ordinary buttons use their type as picture number and share the place 2640,240.
    return add(type, caption, type, 2640, 240, keys, leds, lines);
  };
  plain(0, "Einfachtaster ohne LED", "2@5280,1080");
  plain(1, "Zweifachtaster ohne LED", "2@5280,1080 3@5280,2280");
  plain(2, "Vierfachtaster ohne LED", kFour);
  plain(3, "Einfachtaster mit LED", "2@5280,1080", "2@5280,1440");
  plain(4, "Zweifachtaster mit LED", "2@5280,1080 3@5280,2280",
        "2@5280,1440 3@5280,2640");
  plain(5, "Vierfachtaster mit LED", kFour, kFourLed);
  add(6, "Handsender für IR-Fernbedienung", 6, 3120, 360,
      "0@120,1080 1@5280,1080 2@120,2280 3@5280,2280");
  // Type 8 alone gets connectorLines, which makes ShownConnectorLines add its fixed lines.
  add(8,
      "Eingangsbaugruppe für Bewegungsmelder und andere Signale mit 230 "
      "V-Pegel. Zum Bestimmen der "
      "Schaltfunktionen klicken Sie auf die gewünschte Schraubklemme.",
      8, 2880, 240, "0@5280,1080 1@5280,2280 2@120,2280 3@120,1080")
      .connectorLines = true;
  // Type 9 has no picture and is marked for function buttons instead.
  add(9,
      "Universelle Eingangsbaugruppe für Schalter anderer Hersteller oder "
      "spezielle Anwendungen.",
      -1, 0, 0, kFour, kFourLed)
      .functionButtons = true;
  plain(10, "Einfachtaster ohne LED", "2@120,1080");
  plain(11, "Zweifachtaster ohne LED", "2@120,1080 3@5280,1080");
  plain(12, "Vierfachtaster ohne LED", kFour);
  plain(13, "Einfachtaster mit LED", "2@120,1080", "2@120,1440");
  plain(14, "Zweifachtaster mit LED", "2@120,1080 3@5280,1080",
        "2@120,1440 3@5280,1440");
  plain(15, "Vierfachtaster mit LED", kFour, kFourLed);
  plain(16, "Einfachtaster ohne LED, 90° gedreht", "2@5280,1080");
  plain(17, "Zweifachtaster ohne LED, 90° gedreht", "2@5280,1080 3@5280,2280");
  plain(18, "Vierfachtaster ohne LED, 90° gedreht", kTurned);
  plain(19, "Einfachtaster mit LED, 90° gedreht", "2@5280,1080", "2@5280,1440");
  plain(20, "Zweifachtaster mit LED, 90° gedreht", "2@5280,1080 3@5280,2280",
        "2@5280,1440 3@5280,2640");
  plain(21, "Vierfachtaster mit LED, 90° gedreht", kTurned, kTurnedLed);
  plain(22, "Zweifachtaster mit LED", "2@120,1080 3@5280,1080",
        "2@120,1440 3@5280,1440");
  plain(23, "Vierfachtaster mit LED", kFour, kFourLed);
  plain(24, "Sechsfachtaster mit LED, obere 4 Tasten", kFour, kFourLed);
  plain(25, "Sechsfachtaster mit LED, untere 2 Tasten",
        "2@120,2280 3@5280,2280", "2@120,2640 3@5280,2640",
        "1@2880,1920 3@4560,1920");
  // Types 26 to 28 place their pictures at 3000,240, while 29 and 30 go through plain at 2640,240;
  // the last list of each gives the line ends.
  const char *remote = "Fernbedienung Beo4";
  add(26, remote, 26, 3000, 240,
      "0@5280,2280 1@120,2280 2@120,1080 3@5280,1080", {},
      "0@3720,2400 1@3240,2400 2@4200,2350 3@3960,2860");
  add(27, remote, 27, 3000, 240,
      "0@120,2280 1@5280,1080 2@5280,2280 3@120,1080", {},
      "0@3240,1600 1@3000,2080 2@3720,1960 3@4440,2080");
  add(28, remote, 28, 3000, 240,
      "0@120,2280 1@5280,1080 2@120,1080 3@5280,2280", {},
      "0@3480,380 1@3600,1700 2@4200,1580 3@4440,2780");
  plain(29, remote, "0@120,1080 1@5280,2280 2@120,2280 3@5280,1080", {},
        "0@3480,480 1@3000,1440 2@4560,1080 3@3960,2040");
  plain(30, remote, kFour);
  plain(31, "Dreifachtaster ohne LED", "1@120,2280 2@5280,1080 3@5280,2280");
  plain(32, "Dreifachtaster ohne LED", "0@120,1080 2@5280,1080 3@5280,2280");
  plain(33, "Dreifachtaster mit LED", "1@120,2280 2@5280,1080 3@5280,2280",
        "1@120,2640 2@5280,1440 3@5280,2640");
  plain(34, "Dreifachtaster mit LED", "0@120,1080 2@5280,1080 3@5280,2280",
        "0@120,1440 2@5280,1440 3@5280,2640");
  plain(35, "Einfachtaster ohne LED", "2@120,2040");
  plain(36, "Zweifachtaster ohne LED", "2@120,2040 3@5280,2040");
  plain(37, "Zweifachtaster ohne LED", "2@120,1560 3@120,2520");
  plain(38, "Vierfachtaster ohne LED",
        "0@120,1560 1@5280,1560 2@120,2520 3@5280,2520");
  plain(39, "Dreifachtaster ohne LED", "1@120,1680 2@120,2160 3@120,2640");
  plain(40, "Sechsfachtaster ohne LED, obere 2 Tasten",
        "2@120,1560 3@5280,1560");
  plain(41, "Vierfachtaster ohne LED",
        "0@120,1200 1@120,1680 2@120,2160 3@120,2640");
  plain(42, "Sechsfachtaster ohne LED, untere 4 Tasten",
        "0@120,1920 1@5280,1920 2@120,2760 3@5280,2760");
  plain(43, "Einfachtaster mit LED", "2@120,2040", "2@120,2400");
  plain(44, "Zweifachtaster mit LED", "2@120,2040 3@5280,2040", "2@120,2400");
  plain(45, "Zweifachtaster mit LED", "2@120,1560 3@120,2520",
        "2@120,1920 3@120,2880");
  plain(46, "Vierfachtaster mit LED",
        "0@120,1560 1@5280,1560 2@120,2520 3@5280,2520",
        "0@120,1920 2@120,2880");
  plain(47, "Dreifachtaster mit LED", "1@120,1680 2@120,2160 3@120,2640",
        "1@5280,1680 2@5280,2160 3@5280,2640");
  plain(48, "Sechsfachtaster mit LED, obere 2 Tasten", "2@120,1560 3@5280,1560",
        "2@120,1920 3@5280,1920");
  plain(49, "Vierfachtaster mit LED",
        "0@120,1200 1@120,1680 2@120,2160 3@120,2640",
        "0@5280,1200 1@5280,1680 2@5280,2160 3@5280,2640");
  plain(50, "Sechsfachtaster mit LED, untere 4 Tasten",
        "0@120,1920 1@5280,1920 2@120,2760 3@5280,2760",
        "0@120,2280 1@5280,2280 2@120,3120 3@5280,3120");
  // Sender parts 70 to 75 share picture 7 at 3240,240 and are flagged multiSender; the last list
  // gives their line ends.
  auto sender = [&add](int type, const char *caption, std::string_view keys,
                       std::string_view lines) {
    add(type, caption, 7, 3240, 240, keys, {}, lines).multiSender = true;
  };
  const std::string_view upDown = kFour;
  sender(70, "Mehrfachsender, obere Tasten A, B, C und OFF",
         "0@120,1080 1@120,2280 2@5280,2280 3@5280,1080",
         "0@3600,840 1@3840,840 2@4200,600 3@4200,960");
  sender(71, "Mehrfachsender, Wipptasten 1 und 2", upDown,
         "0@3480,1080 1@3480,1320 2@3840,1080 3@3840,1320");
  sender(72, "Mehrfachsender, Wipptasten 3 und 4", upDown,
         "0@3960,1080 1@3960,1320 2@4200,1080 3@4200,1320");
  sender(73, "Mehrfachsender, Wipptasten 5 und 6", upDown,
         "0@3480,1560 1@3480,1800 2@3840,1560 3@3840,1800");
  sender(74, "Mehrfachsender, Wipptasten 7 und 8", upDown,
         "0@3960,1560 1@3960,1800 2@4200,1560 3@4200,1800");
  sender(75, "Mehrfachsender, Tasten D, E, F",
         "0@120,1080 1@120,2280 2@5280,1080",
         "0@3600,1920 1@3840,2160 2@4200,1920");
  // Types 7 and 51 to 69 are not in the table, so ButtonLayoutOf gives nullptr for them.
  return t;
}

} // namespace

const ButtonLayout *ButtonLayoutOf(int type) {
  // A function-local static is initialised once, on the first call, and never changed afterwards,
  // so the returned pointers stay valid.
  static const std::map<int, ButtonLayout> layouts = buildLayouts();
  const auto it = layouts.find(type);
  return it == layouts.end() ? nullptr : &it->second;
}

TwipSize PictureSize(int picture) {
  // Picture 9 and numbers outside 0 to 50 have no drawing and get a default-constructed size.
  if (picture < 0 || picture > 50 || picture == 9)
    return {};
  switch (picture) {
  case 6:
    return {1245, 1875};
  case 7:
    return {1200, 3060};
  case 8:
    return {1935, 2955};
  case 26:
  case 27:
  case 28:
    return {1530, 2700};
  case 29:
  case 30:
    return {2250, 2070};
  default:
    // All other pictures in range, the ordinary buttons, are square.
    return {2250, 2250};
  }
}

std::vector<ConnectorLine> ShownConnectorLines(const ButtonLayout &layout) {
  // The lines as the picture frame's design places them.
  static const ConnectorLine kLine1[] = {
      {false, 0, {2520, 480}, {3240, 960}},
      {false, 1, {2520, 1680}, {3600, 1320}},
      {false, 2, {3600, 1320}, {3600, 1080}},
      {false, 3, {3840, 960}, {5040, 1680}},
      {false, 4, {4200, 720}, {5040, 480}},
  };
  // Start points by index for the lines whose ends come from line70Ends.
  static const TwipPlace kLine70Start[] = {
      {2520, 480}, {2520, 1680}, {5040, 480}, {5040, 1680}};
  std::vector<ConnectorLine> out;
  // The five fixed lines are added only for layouts flagged connectorLines.
  if (layout.connectorLines)
    out.assign(std::begin(kLine1), std::end(kLine1));
  for (int i = 0; i < 4; ++i) {
    const TwipPlace &end = layout.line70Ends[static_cast<std::size_t>(i)];
    // Indices whose end is not shown are skipped; these lines carry true as their first field,
    // unlike the fixed ones.
    if (end.shown())
      out.push_back({true, i, kLine70Start[i], end});
  }
  return out;
}

ButtonTypeOutcome ApplyButtonType(Model &m, int group, int row, int type,
                                  int previousType, MultiSenderState &ms) {
  ButtonTypeOutcome out;
  // Group and row each run 0 to 15, and the table index is group*16+row; group 2, row 4 gives 36.
  if (group < 0 || group > 15 || row < 0 || row > 15)
    return out;
  auto &types = m.inputs.inputButtonType;
  const auto current = static_cast<std::size_t>(group * 16 + row);
  // Types from 51 up are not written here; type 7 is stored now and then either replaced or
  // reverted below.
  if (type < 51)
    types[current] = static_cast<std::int16_t>(type);
  // Every type but 7 only reports its layout, which is nullptr for types not in the table.
  if (type != 7) {
    out.layout = ButtonLayoutOf(type);
    return out;
  }
  // Only one multi-sender is accepted: the entry goes back to previousType and the message names
  // the existing base address.
  if (ms.exists()) {
    out.message =
        "Es ist bereits ein Mehrfachsender ab I" + Dec(ms.baseAddress) +
        " definiert." +
        " Wie Sie mehrere Mehrfachsender definieren können, finden Sie in der" +
        " Anleitung zum IR-Empfänger.";
    out.message = ansi(out.message);
    types[current] = static_cast<std::int16_t>(previousType);
    return out;
  }
  // The six addresses row to row+5 must stay inside the group's 16 rows, so row may be at most 10;
  // otherwise the entry is reset to 0, not to previousType.
  if (row > 10) {
    out.message = ansi("Der Mehrfachsender belegt 6 aufeinanderfolgende "
                       "Adressen. Die höchste wählbare Adresse in "
                       "dieser Gruppe ist somit die I") +
                  Dec(group * 16 + 10);
    types[current] = 0;
    return out;
  }
  // The base address and row are kept in ms, so the next type 7 is refused by the check above.
  ms.baseAddress = group * 16 + row;
  ms.row = row;
  out.multiSenderPicture = true;
  out.multiSenderCaption = ansi("Mehrfachsender für IR-Fernbedienung");
  // Overwrites the type 7 just stored with the part types 70 to 75; base 36 gives entries 36 to
  // 41.
  for (int k = 0; k < 6; ++k)
    types[static_cast<std::size_t>(ms.baseAddress + k)] =
        static_cast<std::int16_t>(70 + k);
  return out;
}

} // namespace zav
