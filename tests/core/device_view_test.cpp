// The device catalogue, the device-view layouts per type, the key areas of the pictures and what one drawing
// of the device view shows and writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "inputs/catalogue.h"
#include "inputs/deviceview/device_layouts.h"
#include "inputs/deviceview/device_view.h"
#include "inputs/deviceview/key_areas.h"
#include "model/model.h"
#include "model/new_project.h"
#include "platform/encoding.h"
#include "support/new_project_model.h"

using namespace zav;

namespace {

// Tells whether v is one of the listed values.
bool in(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }
// The shown key texts of a layout as key -> place.
std::map<int, TwipPoint> texts(const DeviceLayout& l) {
  // Only the keys whose optional text place is set go into the map, so comparisons with cells()
  // see the shown keys only.
  std::map<int, TwipPoint> out;
  for (int k = 0; k < 24; ++k) {
    if (l.keyTexts[static_cast<std::size_t>(k)]) out[k] = *l.keyTexts[static_cast<std::size_t>(k)];
  }
  return out;
}

// Does the same as texts() for the 8 LED combination places.
std::map<int, TwipPoint> leds(const DeviceLayout& l) {
  std::map<int, TwipPoint> out;
  for (int k = 0; k < 8; ++k) {
    if (l.ledCombos[static_cast<std::size_t>(k)]) out[k] = *l.ledCombos[static_cast<std::size_t>(k)];
  }
  return out;
}

// Turns key → grid-cell pairs into key → twip point through kKeyTextGrid, so that {2, 4} means key
// 2's text stands at grid cell 4.
std::map<int, TwipPoint> cells(std::initializer_list<std::pair<int, int>> keyCells) {
  std::map<int, TwipPoint> out;
  for (const auto& [k, c] : keyCells) out[k] = kKeyTextGrid[static_cast<std::size_t>(c)];
  return out;
}

// Counts the keys whose button place is set.
int shownButtons(const DeviceLayout& l) {
  return static_cast<int>(std::count_if(l.keyButtons.begin(), l.keyButtons.end(), [](const auto& b) { return b.has_value(); }));
}

const KeyButtonPlace& buttonOf(const DeviceLayout& l, int k) {
  // A missing button records a failure, and the empty static place is returned in its place, so
  // the caller's comparison still runs without dereferencing an empty optional.
  static const KeyButtonPlace none{};
  const auto& b = l.keyButtons[static_cast<std::size_t>(k)];
  EXPECT_TRUE(b.has_value()) << "button " << k;
  return b ? *b : none;
}

}  // namespace

// ---- Catalogue ----

// Every name of the catalogue as its list gives it, code by code.
TEST(DeviceCatalogue, EveryCodeHasItsName) {
  const std::string list = R"(
1 "1-fach-Taster"; 2 "1-fach-Taster mit LED"; 3 "1-fach-Taster mit Papier";
4 "1-fach-Taster mit LED und Papier"; 5 "2-fach-Taster"; 6 "2-fach-Taster mit LED";
7 "2-fach-Taster mit Papier"; 8 "2-fach-Taster mit LED und Papier"; 9 "3-fach-Taster";
10 "3-fach-Taster mit LED"; 11 "3-fach-Taster mit Papier"; 12 "3-fach-Taster mit LED und Papier";
13 "4-fach-Taster"; 14 "4-fach-Taster mit LED"; 15 "4-fach-Taster mit Papier";
16 "4-fach-Taster mit LED und Papier"; 17 "1-fach-Taster, 2-fach-Bedienung";
18 "1-fach-Taster, 2-fach-Bedienung mit LED"; 19 "1-fach-Taster, 2-fach-Bedienung mit Papier";
20 "1-fach-Taster, 2-fach-Bedienung mit LED und Papier"; 21 "2-fach-Taster, 2-fach-Bedienung";
22 "2-fach-Taster, 2-fach-Bedienung mit LED"; 23 "2-fach-Taster, 2-fach-Bedienung mit Papier";
24 "2-fach-Taster, 2-fach-Bedienung mit LED und Papier"; 25 "6-fach-Taster"; 26 "6-fach-Taster mit LED";
27 "6-fach-Taster mit Papier"; 28 "6-fach-Taster mit LED und Papier"; 29 "8-fach-Taster";
30 "8-fach-Taster mit LED"; 31 "8-fach-Taster mit Papier"; 32 "8-fach-Taster mit LED und Papier";
33 "1 x T12"; 34 "2 x T12"; 35 "3 x T12"; 36 "1 x T13"; 37 "2 x T13"; 38 "3 x T13"; 39 "Thermo Pot";
40 "Thermo Display"; 41 "Bewegungsmelder "alt", statisch"; 42 "Sonnerietaster";
43 "Blindabdeckung mit Mittelloch"; 44 "Sonnerieabdeckung"; 45 "Bewegungsmelder "neu" mit Flanken";
46 "Levy-Taster 2-fach"; 47 "Levy-Taster 4-fach"; 48 "Levy-Taster 6-fach"; 49 "Alte Feller-Taster";
50 "Alte Feller-Taster"; 51 "Alte Feller-Taster"; 52 "Alte Feller-Taster"; 53 "Alte Feller-Taster";
54 "Alte Feller-Taster"; 55 "Alte Feller-Taster"; 56 "Alte Feller-Taster"; 57 "Alte Feller-Taster";
58 "Alte Feller-Taster"; 59 "Nasstaster 1-fach ohne LED"; 60 "Nasstaster 1-fach mit LED";
61 "Nasstaster 2-fach ohne LED"; 62 "Nasstaster 2-fach mit LED"; 63 "Nasstaster 4-fach ohne LED";
64 "Nasstaster 4-fach mit LED"; 65 "IR-Mehrfachsender Feller"; 66 "IR-Handsender Feller";
67 "IR-Wandsender "alt"";
68 "KELVARO In 04 QK, statisch"; 69 "KELVARO In 04 QK mit Flanken-Eingängen"; 70 "IR-Sender Philips Pronto";
71 "IR-Sender B+O"; 72 "KELVARO In 8 x Dry Contact"; 73 "Universal 4-fach"; 74 "Universal 8-fach";
75 "Wetterstation"; 76 "KELVARO In 8 x 230 VAC"; 77 "KELVARO In "alt""; 78 "Touchpanel-Thermostat";
79 "Touchpanel-Funktionen"; 80 "Leer";
81 "Taster KELVARO Air 2-fach"; 82 "Taster KELVARO Air 2-fach mit 0/1";
83 "Taster KELVARO Air 2-fach mit Pfeilen"; 84 "Taster KELVARO Air 4-fach";
85 "Taster KELVARO Air 4-fach mit 0/1"; 86 "Taster KELVARO Air 4-fach mit Pfeilen";
87 "Handsender KELVARO Air 4-fach"; 88 "Magnetkontakt KELVARO Air"; 89 "Bewegungs-/Präsenzmelder EnOcean";
90 "Einfachtaster Quorin mit LED"; 91 "Zweifachtaster Quorin mit LED"; 92 "Vierfachtaster Quorin mit LED";
93 "Bedientasten für Kameraseiten"; 94 "KELVARO In 8 / Out 8"; 95 "Virtueller Thermostat";
96 "KELVARO Legrand Arteor 2-fach"; 97 "KELVARO Legrand Arteor 4-fach"; 98 "KELVARO Air 2-fach";
99 "KELVARO Air 2-fach mit Pfeilen"; 100 "KELVARO Air 4-fach"; 101 "KELVARO Air 4-fach mit Pfeilen";
102 "KELVARO Air Handsender 4-fach"; 103 "KELVARO Air Bewegungsmelder";
104 "KELVARO Air Mikroschalter mit Hebel"; 105 "KELVARO Air Mikroschalter mit Stössel";
106 "Kamera 0 für Web-App"; 107 "Kamera 1 für Web-App"; 108 "Kamera 2 für Web-App";
109 "Kamera 3 für Web-App"; 110 "Kamera 4 für Web-App"; 111 "Kamera 5 für Web-App";
112 "Kamera 6 für Web-App"; 113 "Kamera 7 für Web-App"; 114 "JUNG-Taster F40 1-fach mit LED";
115 "JUNG-Taster F40 2-fach mit LED"; 116 "JUNG-Taster F40 3-fach mit LED";
117 "JUNG-Taster F40 4-fach mit LED"; 118 "KELVARO Air Bewegungsmelder";
119 "JUNG-Taster F50 1-fach mit LED"; 120 "JUNG-Taster F50 2-fach mit LED";
121 "JUNG-Taster F50 3-fach mit LED"; 122 "JUNG-Taster F50 4-fach mit LED";
123 "1-fach-Taster mit LED"; 124 "1-fach-Taster mit LED und Papier"; 125 "2-fach-Taster mit LED";
126 "2-fach-Taster mit LED und Papier"; 127 "3-fach-Taster mit LED"; 128 "3-fach-Taster mit LED und Papier";
129 "4-fach-Taster mit LED"; 130 "4-fach-Taster mit LED und Papier"; 131 "2-fach-Taster mit LED";
132 "2-fach-Taster mit LED und Papier"; 133 "4-fach-Taster mit LED"; 134 "4-fach-Taster mit LED und Papier";
135 "6-fach-Taster mit LED"; 136 "6-fach-Taster mit LED und Papier"; 137 "8-fach-Taster mit LED";
138 "8-fach-Taster mit LED und Papier";
)";
  // The lazy group stops only at a quote followed by a semicolon. Names with inner quotes, such as
  // those of codes 41, 45, 67 and 77, are therefore captured whole.
  const std::regex entry(R"re((\d+) "(.*?)";)re");
  std::map<int, std::string> names;
  for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it)
    names[std::stoi((*it)[1])] = (*it)[2];
  // 138 parsed codes shows that no entry was lost to a badly formed line.
  ASSERT_EQ(names.size(), 138u);
  for (const auto& [code, name] : names) EXPECT_EQ(CatalogueDisplayName(code), ansi(name)) << code;
  // A tag is the display name, then "@01#", the code, then "@02#".
  EXPECT_EQ(CatalogueTag(123), "1-fach-Taster mit LED@01#123@02#");
}

TEST(DeviceCatalogue, NamesTagsAndTheFourPages) {
  EXPECT_EQ(CatalogueDisplayName(1), "1-fach-Taster");
  EXPECT_EQ(CatalogueTag(12), "3-fach-Taster mit LED und Papier@01#12@02#");
  // CatalogueTagCode reads the code back from a tag.
  EXPECT_EQ(CatalogueTagCode(CatalogueTag(138)), 138);
  // Codes 103 and 118 share one name.
  EXPECT_EQ(CatalogueDisplayName(103), CatalogueDisplayName(118));
  EXPECT_EQ(CatalogueDisplayName(80), "Leer");

  // Every code has its picture on exactly one page.
  std::map<int, int> seen;
  // Each code is counted over the code lists of all rows. 138 distinct codes that are each seen
  // once means every picture sits on exactly one page.
  for (const auto& row : CatalogueRows()) {
    for (int code : row.codes) ++seen[code];
  }
  ASSERT_EQ(seen.size(), 138u);
  for (const auto& [code, count] : seen) EXPECT_EQ(count, 1) << code;
  EXPECT_EQ(CataloguePage(1), 0);
  EXPECT_EQ(CataloguePage(80), 0);
  EXPECT_EQ(CataloguePage(118), 1);
  EXPECT_EQ(CataloguePage(94), 2);
  EXPECT_EQ(CataloguePage(93), 3);
  // Code 0 is on no page, so CataloguePage gives -1.
  EXPECT_EQ(CataloguePage(0), -1);
  EXPECT_EQ(CataloguePageCaption(3), ansi("Teile von früher"));

  const auto& first = CatalogueRows().front();
  EXPECT_EQ(first.top, 960);
  EXPECT_EQ(first.codes.front(), 1);
  EXPECT_EQ(first.caption, "Ohne LED, EDIZIOdue Design --->");
  // The row on page 2 at top 960 ends with code 76, and its last picture caption belongs to that
  // code.
  const auto cameras = std::find_if(CatalogueRows().begin(), CatalogueRows().end(),
                                    [](const CatalogueRow& r) { return r.page == 2 && r.top == 960; });
  ASSERT_NE(cameras, CatalogueRows().end());
  EXPECT_EQ(cameras->codes.back(), 76);
  EXPECT_EQ(cameras->pictureCaptions.back(), std::make_pair(76, std::string("8x230 VAC")));
}

TEST(DeviceCatalogue, ToolTipsNameTheWebAppCamera) {
  auto m = test::NewProjectModel();
  // Code 108 is named "Kamera 2", so the tooltips take its title from entry 2.
  m->inputs.webAppCameraTitle[2] = "Garten";
  EXPECT_EQ(SlotPictureToolTip(*m, 108), ansi("Kamera 2 für Web-App: \"Garten\""));
  // The catalogue tooltip adds " (Bild <code>)" after the name, and for a camera it adds the
  // quoted title after that. Without a camera, as for code 5, only the name and the picture number
  // appear.
  EXPECT_EQ(CataloguePictureToolTip(*m, 108), ansi("Kamera 2 für Web-App (Bild 108): \"Garten\""));
  EXPECT_EQ(CataloguePictureToolTip(*m, 5), "2-fach-Taster (Bild 5)");
}

// The attributes of every code: capability letters, address count and the state of "LED-Rückmeldung finden".
TEST(DeviceLayouts, LettersAddressCountsAndLedSearchOfEveryCode) {
  // The expected values are rebuilt from code ranges. A code that no rule matches expects empty
  // letters, one address and a disabled LED search.
  for (int c = 1; c <= 138; ++c) {
    std::string letters;
    if (between(c, 1, 32) || between(c, 123, 138)) letters = "AT";
    if (c == 96 || c == 97) letters = "LT";
    if (in(c, {68, 69}) || between(c, 114, 117) || between(c, 119, 122)) letters = "T";
    if (c == 39) letters = "R";
    if (c == 95) letters = "X";
    int count = 1;
    if (between(c, 25, 32) || between(c, 135, 138) || in(c, {45, 48, 69, 74, 89, 103, 118, 121, 122}) ||
        between(c, 114, 117)) {
      count = 2;
    }
    if (between(c, 33, 38) || in(c, {43, 44, 80})) count = 0;
    if (in(c, {40, 75, 78})) count = 4;
    if (in(c, {65, 70, 71, 72, 76, 79, 93, 94})) count = 6;
    MenuSwitch search = MenuSwitch::Disable;
    if (between(c, 1, 32) || between(c, 46, 64) || in(c, {68, 73, 74, 96, 97}) || between(c, 90, 92) ||
        between(c, 114, 117) || between(c, 119, 138)) {
      search = MenuSwitch::Enable;
    }
    // Code 80 keeps the LED search menu as it is.
    if (c == 80) search = MenuSwitch::Keep;
    const DeviceLayout l = LayoutDevice(c);
    EXPECT_EQ(l.letters, letters) << c;
    EXPECT_EQ(l.addressCount, count) << c;
    EXPECT_EQ(DeviceAddressCount(c), count) << c;
    EXPECT_EQ(l.ledSearch, search) << c;
    EXPECT_EQ(l.radioFields, between(c, 81, 89) || between(c, 98, 105) || c == 118) << c;
    EXPECT_EQ(l.slider20.has_value(), in(c, {89, 103, 118})) << c;
    EXPECT_EQ(l.moduleButton, in(c, {72, 76, 94})) << c;
  }
  // Codes outside 1 to 138, such as 0 and 139, give no addresses and keep the LED search.
  EXPECT_EQ(LayoutDevice(0).addressCount, 0);
  EXPECT_EQ(LayoutDevice(139).ledSearch, MenuSwitch::Keep);
}

TEST(DeviceLayouts, GenericPushButtonsOnTheKeyTextGrid) {
  const DeviceLayout one = LayoutDevice(1);
  // Code 1 shows one text, key 2 at cell 4, and no LED.
  EXPECT_EQ(texts(one), cells({{2, 4}}));
  EXPECT_TRUE(leds(one).empty());
  EXPECT_EQ(one.generation, GenerationRule::OneWhenUnaddressed);
  // In these layouts each LED stands one cell after its key's text cell: key 2 of code 2 has its
  // text at 4 and its LED at 5, and code 30 pairs 0/1, 8/9 and so on.
  EXPECT_EQ(leds(LayoutDevice(2)), cells({{2, 5}}));
  EXPECT_EQ(texts(LayoutDevice(9)), cells({{1, 2}, {2, 4}, {3, 6}}));
  EXPECT_EQ(texts(LayoutDevice(21)), cells({{0, 2}, {1, 10}, {2, 6}, {3, 14}}));
  EXPECT_EQ(texts(LayoutDevice(25)), cells({{2, 2}, {3, 10}, {4, 4}, {5, 12}, {6, 6}, {7, 14}}));
  const DeviceLayout eight = LayoutDevice(30);
  EXPECT_EQ(texts(eight), cells({{0, 0}, {1, 8}, {2, 2}, {3, 10}, {4, 4}, {5, 12}, {6, 6}, {7, 14}}));
  EXPECT_EQ(leds(eight), cells({{0, 1}, {1, 9}, {2, 3}, {3, 11}, {4, 5}, {5, 13}, {6, 7}, {7, 15}}));
  EXPECT_TRUE(leds(LayoutDevice(29)).empty());
  EXPECT_EQ(shownButtons(eight), 0);

  // Twins draw alike: paper labels, the current range, and code 1 like code 3.
  for (auto [a, b] : {std::pair{10, 127}, {12, 128}, {26, 135}, {28, 136}, {18, 131}, {22, 133}, {1, 3}, {5, 7},
                      {30, 137}, {14, 16}}) {
    EXPECT_EQ(texts(LayoutDevice(a)), texts(LayoutDevice(b))) << a << " " << b;
    EXPECT_EQ(leds(LayoutDevice(a)), leds(LayoutDevice(b))) << a << " " << b;
  }
}

TEST(DeviceLayouts, SensorsBellAndCovers) {
  EXPECT_TRUE(texts(LayoutDevice(37)).empty());
  EXPECT_EQ(texts(LayoutDevice(42)), cells({{0, 4}}));

  const DeviceLayout pot = LayoutDevice(39);
  // The layout of code 39 has fixed twip places in place of grid cells.
  EXPECT_EQ(texts(pot), (std::map<int, TwipPoint>{{0, {9960, 4000}}}));
  EXPECT_EQ(leds(pot),
            (std::map<int, TwipPoint>{{0, {9960, 3240}}, {1, {9960, 2400}}, {2, {9960, 720}}, {3, {9960, 1560}}}));
  EXPECT_EQ(buttonOf(pot, 0), (KeyButtonPlace{9960, 4300, 2775, 375, ansi("Heizventil verknüpfen"), ""}));
  EXPECT_EQ(pot.labels[1]->caption, "Reserve");

  const DeviceLayout display = LayoutDevice(40);
  EXPECT_EQ(texts(display), (std::map<int, TwipPoint>{{0, {360, 5040}}, {1, {5330, 5040}}, {2, {9960, 5040}}}));
  EXPECT_EQ(shownButtons(display), 1);
  EXPECT_EQ(buttonOf(display, 8).top, 4300);
  EXPECT_EQ(display.labels[1]->caption, "Display: Aus = Aktiv, Ein = Dunkel");
  EXPECT_EQ(*display.lines[1], (LinePlace{5330, 5040, 6915, 3960}));
  EXPECT_FALSE(display.lines[3].has_value());

  // The captions and tooltips are compared exactly, including the double spaces in some tooltips.
  const DeviceLayout old = LayoutDevice(41);
  EXPECT_EQ(buttonOf(old, 1).caption, "Statische Funktion 2");
  EXPECT_EQ(buttonOf(old, 1).toolTip, "Ereignis  solange Eingang aktiv");
  const DeviceLayout edges = LayoutDevice(45);
  EXPECT_EQ(buttonOf(edges, 3), (KeyButtonPlace{11500, 3700, 1360, 375, "1 ---> 0", "Ereignis  bei negativer Flanke"}));
  EXPECT_EQ(edges.labels[1]->caption, ansi("Präsenzmelder (ohne Dämmerung)"));
}

TEST(DeviceLayouts, LevyFellerWetRoomAndInfraredKeys) {
  const DeviceLayout six = LayoutDevice(48);
  // The layout of code 48 has no keys 4 and 5.
  EXPECT_EQ(texts(six), (std::map<int, TwipPoint>{{0, {360, 1080}},
                                                   {1, {360, 2280}},
                                                   {2, {9960, 1080}},
                                                   {3, {9960, 2280}},
                                                   {6, {360, 3600}},
                                                   {7, {9960, 3600}}}));
  EXPECT_EQ(leds(six).at(7), (TwipPoint{9960, 3960}));
  EXPECT_EQ(texts(LayoutDevice(47)), cells({{0, 2}, {1, 6}, {2, 10}, {3, 14}}));
  // Code 49 has one key text and no LED; code 50 adds the LED one cell below.
  EXPECT_EQ(texts(LayoutDevice(49)), cells({{2, 12}}));
  EXPECT_TRUE(leds(LayoutDevice(49)).empty());
  EXPECT_EQ(leds(LayoutDevice(50)), cells({{2, 13}}));
  EXPECT_EQ(texts(LayoutDevice(55)), cells({{1, 6}, {2, 10}, {3, 14}}));
  EXPECT_EQ(texts(LayoutDevice(57)), cells({{0, 2}, {2, 10}, {3, 14}}));
  EXPECT_EQ(texts(LayoutDevice(59)), cells({{2, 2}}));
  EXPECT_EQ(leds(LayoutDevice(62)), cells({{2, 3}, {3, 11}}));
  // Codes 66 and 67 share their key texts, but code 67 shows no LEDs.
  EXPECT_EQ(texts(LayoutDevice(66)), cells({{0, 0}, {1, 8}, {2, 4}, {3, 12}}));
  EXPECT_EQ(texts(LayoutDevice(66)), texts(LayoutDevice(67)));
  EXPECT_TRUE(leds(LayoutDevice(67)).empty());
}

TEST(DeviceLayouts, SendersAndTheTwentyFourKeyList) {
  const DeviceLayout feller = LayoutDevice(65);
  EXPECT_EQ(feller.loadedTexts, 24);
  EXPECT_EQ(texts(feller).size(), 23u);
  EXPECT_EQ(texts(feller).at(21), (TwipPoint{5330, 4920}));
  EXPECT_EQ(*feller.lines[13], (LinePlace{7440, 4920, 7440, 3030}));
  EXPECT_FALSE(feller.lines[15].has_value());
  EXPECT_EQ(shownButtons(feller), 0);

  const DeviceLayout bo = LayoutDevice(71);
  EXPECT_EQ(texts(bo).size(), 20u);
  EXPECT_EQ(texts(bo).at(13), (TwipPoint{5325, 4920}));
  EXPECT_EQ(*bo.lines[9], (LinePlace{5400, 4920, 7400, 3840}));
  EXPECT_TRUE(bo.lines[19].has_value());

  const DeviceLayout pronto = LayoutDevice(70);
  EXPECT_EQ(texts(pronto).at(13), (TwipPoint{9960, 840}));
  // The caption of a button is its key index plus one: key 13 reads "14", and key 0 of code 93
  // reads "1".
  EXPECT_EQ(buttonOf(pronto, 13), (KeyButtonPlace{8160, 840, 1575, 310, "14", ""}));
  EXPECT_EQ(buttonOf(LayoutDevice(93), 0).caption, "1");

  // Touch-panel functions: the key numbers without an address, the touch-panel groups with one.
  EXPECT_EQ(buttonOf(LayoutDevice(79), 0).caption, "0");
  EXPECT_EQ(buttonOf(LayoutDevice(79), 23).caption, "23");
  LayoutContext at10;
  at10.address = 10;
  // With an address, the captions count up in hexadecimal: 28 to 3F for address 10, where key 7 is
  // 2F and key 8 is 30. Address 50 starts at 128.
  const DeviceLayout tp = LayoutDevice(79, at10);
  EXPECT_EQ(buttonOf(tp, 0).caption, "GR 28");
  EXPECT_EQ(buttonOf(tp, 7).caption, "GR 2F");
  EXPECT_EQ(buttonOf(tp, 8).caption, "GR 30");
  EXPECT_EQ(buttonOf(tp, 23).caption, "GR 3F");
  LayoutContext at50;
  at50.address = 50;
  EXPECT_EQ(buttonOf(LayoutDevice(79, at50), 0).caption, "GR 128");

  const DeviceLayout thermostat = LayoutDevice(95);
  EXPECT_TRUE(texts(thermostat).empty());
  EXPECT_EQ(shownButtons(thermostat), 0);
}

TEST(DeviceLayouts, EightInputModulesEndTheirLinesOnThePicture) {
  const DeviceLayout dry = LayoutDevice(72);
  // Code 72 places its input texts in a left and a right column and shows buttons for all 24 keys.
  // Buttons 16 to 23 read "In 1" to "In 8", and button 15 is an edge button.
  EXPECT_EQ(texts(dry).at(0), (TwipPoint{360, 480}));
  EXPECT_EQ(texts(dry).at(4), (TwipPoint{9960, 3720}));
  EXPECT_EQ(buttonOf(dry, 16), (KeyButtonPlace{2280, 840, 855, 375, "In 1", "Verhalten wie bei Elektroniktaster"}));
  EXPECT_EQ(buttonOf(dry, 23).caption, "In 8");
  EXPECT_EQ(buttonOf(dry, 15), (KeyButtonPlace{10920, 840, 855, 375, "1 ---> 0", "Ereignis  bei negativer Flanke"}));
  // The end of each line is an offset from the picture's origin, which is 5280/480 in the default
  // context.
  EXPECT_EQ(*dry.lines[0], (LinePlace{4455, 600, 5280 + 465, 480 + 840}));
  EXPECT_EQ(*dry.lines[3], (LinePlace{4455, 3840, 5280 + 1815, 480 + 930}));
  EXPECT_EQ(shownButtons(dry), 24);

  LayoutContext moved;
  moved.picture = {5000, 600};
  // Moving the picture to 5000/600 moves the line ends by the same amount. Code 76 starts its
  // input captions at "In 0".
  const DeviceLayout vac = LayoutDevice(76, moved);
  EXPECT_EQ(texts(vac).at(0), (TwipPoint{9960, 480}));
  EXPECT_EQ(buttonOf(vac, 16).caption, "In 0");
  EXPECT_EQ(*vac.lines[0], (LinePlace{9960, 600, 5000 + 3660, 600 + 900}));
  EXPECT_EQ(dry.lines[8], std::nullopt);

  const DeviceLayout inOut = LayoutDevice(94);
  EXPECT_EQ(buttonOf(inOut, 23).caption, "In 7");
  EXPECT_EQ(inOut.lines[7]->y2, 480 + 315);
  // ModulePhotoPage gives the photo page of the module types, and -1 for code 30, which has none.
  EXPECT_EQ(ModulePhotoPage(72), 9);
  EXPECT_EQ(ModulePhotoPage(76), 7);
  EXPECT_EQ(ModulePhotoPage(94), 12);
  EXPECT_EQ(ModulePhotoPage(30), -1);
}

TEST(DeviceLayouts, JungQuorinAndArteor) {
  const DeviceLayout f40 = LayoutDevice(114);
  // Code 114 shows keys 0 and 4, with LEDs one cell after their texts. Its button for key 4 reads
  // "5".
  EXPECT_EQ(texts(f40), cells({{0, 0}, {4, 6}}));
  EXPECT_EQ(leds(f40), cells({{0, 1}, {4, 7}}));
  EXPECT_EQ(shownButtons(f40), 2);
  EXPECT_EQ(buttonOf(f40, 4), (KeyButtonPlace{6360, 3920, 2195, 375, "5", ""}));
  std::set<std::string> captions;
  for (const auto& b : LayoutDevice(115).keyButtons) {
    if (b) captions.insert(b->caption);
  }
  // Code 115 shows buttons only for keys 0, 2, 4 and 6.
  EXPECT_EQ(captions, (std::set<std::string>{"1", "3", "5", "7"}));
  EXPECT_EQ(shownButtons(LayoutDevice(116)), 6);
  // Code 116 shows six buttons, but none for key 5.
  EXPECT_FALSE(LayoutDevice(116).keyButtons[5].has_value());
  EXPECT_EQ(buttonOf(LayoutDevice(117), 6), (KeyButtonPlace{8060, 2740, 795, 375, "7", ""}));
  EXPECT_EQ(texts(LayoutDevice(120)), cells({{0, 2}, {1, 10}, {2, 6}, {3, 14}}));
  const DeviceLayout f50 = LayoutDevice(121);
  EXPECT_EQ(texts(f50).at(4), (TwipPoint{360, 3600}));
  EXPECT_EQ(leds(f50).at(5), (TwipPoint{9960, 3960}));
  // Code 122 forces the generation to 0, while 121 keeps the stored value.
  EXPECT_EQ(LayoutDevice(122).generation, GenerationRule::AlwaysZero);
  EXPECT_EQ(LayoutDevice(121).generation, GenerationRule::Keep);

  EXPECT_EQ(texts(LayoutDevice(90)), cells({{0, 4}}));
  EXPECT_EQ(leds(LayoutDevice(90)), cells({{0, 5}}));
  // Code 92 puts its keys on cells 2, 6, 10 and 14, and code 97 on 0, 8, 6 and 14, which are two
  // different orders of the same four-key face.
  EXPECT_EQ(texts(LayoutDevice(92)), cells({{0, 2}, {1, 6}, {2, 10}, {3, 14}}));
  EXPECT_EQ(texts(LayoutDevice(97)), cells({{0, 0}, {1, 8}, {2, 6}, {3, 14}}));
  EXPECT_EQ(LayoutDevice(96).generation, GenerationRule::OneWhenUnaddressed);
  EXPECT_EQ(LayoutDevice(91).generation, GenerationRule::Keep);
}

TEST(DeviceLayouts, WiredModules) {
  const DeviceLayout statics = LayoutDevice(68);
  EXPECT_EQ(texts(statics).at(3), (TwipPoint{360, 3840}));
  EXPECT_EQ(leds(statics).at(2), (TwipPoint{9960, 2970}));
  // The tooltips of keys 0 and 1 differ in wording, and both are pinned exactly.
  EXPECT_EQ(buttonOf(statics, 0).toolTip, "Ereignis  bei einem Tastendruck");
  EXPECT_EQ(buttonOf(statics, 1), (KeyButtonPlace{360, 2040, 2775, 375, "T2: statisch", "Ereignis einem Tastendruck"}));
  EXPECT_EQ(statics.labels[0]->caption, ansi("Rückmeldung über LED-Ausgang"));
  const DeviceLayout edges = LayoutDevice(69);
  EXPECT_EQ(shownButtons(edges), 8);
  // Button 5 of code 69 is the falling-edge button of T3.
  EXPECT_EQ(buttonOf(edges, 5), (KeyButtonPlace{1775, 3120, 1360, 375, "T3: 1 ---> 0", "Ereignis  bei negativer Flanke"}));

  // Code 74 places its key texts like code 30 and keeps the generation.
  EXPECT_EQ(texts(LayoutDevice(74)), texts(LayoutDevice(30)));
  EXPECT_EQ(LayoutDevice(74).generation, GenerationRule::Keep);
  EXPECT_TRUE(texts(LayoutDevice(75)).empty());

  const DeviceLayout old = LayoutDevice(77);
  EXPECT_EQ(*old.lines[2], (LinePlace{9960, 2760, 7050, 1440}));
  EXPECT_EQ(buttonOf(old, 3), (KeyButtonPlace{9960, 4080, 855, 375, "In 3", "Verhalten wie bei Elektroniktaster"}));
  EXPECT_TRUE(leds(old).empty());

  const DeviceLayout touch = LayoutDevice(78);
  EXPECT_TRUE(texts(touch).empty());
  // Code 78 shows no key texts but the same LED places as code 40; its button 8 links the heating
  // valve.
  EXPECT_EQ(leds(touch), leds(LayoutDevice(40)));
  EXPECT_EQ(buttonOf(touch, 8).caption, ansi("Heizventil verknüpfen"));
}

TEST(DeviceLayouts, RadioDevicesWriteTheirKeyLayoutAndTheEmptySlotNothing) {
  // The radio codes write their own layout numbers: 81 gives 1, 102 gives 2, 87 gives 3, 104 gives
  // 4 and 118 gives 5.
  EXPECT_EQ(LayoutDevice(81).radioLayout, 1);
  EXPECT_EQ(LayoutDevice(102).radioLayout, 2);
  EXPECT_EQ(LayoutDevice(87).radioLayout, 3);
  EXPECT_EQ(texts(LayoutDevice(87)), texts(LayoutDevice(102)));
  EXPECT_EQ(texts(LayoutDevice(84)), cells({{0, 10}, {1, 14}, {2, 2}, {3, 6}}));
  EXPECT_EQ(LayoutDevice(104).radioLayout, 4);
  EXPECT_EQ(LayoutDevice(118).radioLayout, 5);

  const DeviceLayout magnet = LayoutDevice(88);
  EXPECT_EQ(buttonOf(magnet, 1).caption, ansi("Funktion beim Öffnen"));
  EXPECT_EQ(magnet.labels[0]->caption, "Magnetkontakt schliesst");
  const DeviceLayout plunger = LayoutDevice(105);
  EXPECT_EQ(plunger.labels[0]->caption, ansi("Hebel gedrückt"));
  EXPECT_EQ(plunger.labels[1]->caption, ansi("Hebel gelöst"));

  const DeviceLayout motion = LayoutDevice(89);
  // Code 89 has the slider and its text at fixed places, a taller first label and a falling-edge
  // button on key 1.
  EXPECT_EQ(*motion.slider20, (TwipPoint{9960, 800}));
  EXPECT_EQ(*motion.text20, (TwipPoint{12840, 800}));
  EXPECT_EQ(motion.labels[0]->height, 495);
  EXPECT_EQ(buttonOf(motion, 1), (KeyButtonPlace{11440, 1700, 1360, 375, "1 ---> 0", "Ereignis bei negativer Flanke"}));

  const DeviceLayout empty = LayoutDevice(80);
  // The empty slot writes no radio layout (0), has no radio fields and shows no key texts.
  EXPECT_EQ(empty.radioLayout, 0);
  EXPECT_FALSE(empty.radioFields);
  EXPECT_TRUE(texts(empty).empty());

  const DeviceLayout camera = LayoutDevice(110);
  // Code 110 places keys 0 to 3 on cells 8 to 14, and button 3 reads "4".
  EXPECT_EQ(texts(camera), cells({{0, 8}, {1, 10}, {2, 12}, {3, 14}}));
  EXPECT_EQ(buttonOf(camera, 3), (KeyButtonPlace{9150, 3680, 595, 375, "4", "Virtuelle Taste 4"}));
}

// ---- Key areas of the pictures ----

TEST(PictureKeys, SplitLinesAndGapsSelectNoKey) {
  // On code 18, x = 2100 is the split itself and selects no key; one twip to either side selects
  // key 2 or key 3.
  EXPECT_EQ(PictureKeyAt(18, 2099, 1000), 2);
  EXPECT_EQ(PictureKeyAt(18, 2100, 1000), kNoKey);
  EXPECT_EQ(PictureKeyAt(18, 2101, 1000), 3);
  // On codes 6 and 57 the horizontal gap ends at y 2116 and 2117 respectively.
  EXPECT_EQ(PictureKeyAt(6, 1000, 2115), kNoKey);
  EXPECT_EQ(PictureKeyAt(6, 1000, 2116), 3);
  EXPECT_EQ(PictureKeyAt(57, 2115, 2117), 3);
  EXPECT_EQ(PictureKeyAt(57, 2115, 2116), kNoKey);
  // x = 300 lies outside every key area of code 5.
  EXPECT_EQ(PictureKeyAt(5, 300, 1000), kNoKey);
  EXPECT_EQ(PictureKeyAt(65, 2346, 2346), 22);
  // The key area of code 71 ends at x 2199, and 2200 selects nothing.
  EXPECT_EQ(PictureKeyAt(71, 2001 + 198, 261), 10);
  EXPECT_EQ(PictureKeyAt(71, 2001 + 199, 261), kNoKey);
  EXPECT_EQ(PictureKeyAt(92, 3000, 1000), 2);  // Quorin four-fold: column by column
  EXPECT_EQ(PictureKeyAt(97, 3000, 1000), 1);  // Arteor four-fold: row by row
  EXPECT_EQ(PictureKeyAt(48, 3000, 1000), 2);  // six-fold Levy: as its key texts stand
  // At the point 2000/2000, each listed type gives no key.
  for (int type : {45, 68, 72, 75, 80, 89, 95, 114, 117, 118}) EXPECT_EQ(PictureKeyAt(type, 2000, 2000), kNoKey) << type;
}

// A click on a key of the picture acts on a key whose text the view shows, on the side where the key lies.
TEST(PictureKeys, EveryKeyAreaHasItsKeyTextOnItsSide) {
  constexpr int kMiddle = 2100;  // the split between the two columns of a face
  // An area that lies wholly left of the split needs its text left of 5280, and one wholly right
  // of it needs its text right of 5280; the layouts use 360 and 9960 for the two columns. Areas
  // that straddle the split are checked only for having a text at all.
  for (int type = 1; type <= 138; ++type) {
    const DeviceLayout l = LayoutDevice(type);
    for (const auto& a : PictureKeyAreas(type)) {
      const auto& place = l.keyTexts[static_cast<std::size_t>(a.key)];
      ASSERT_TRUE(place.has_value()) << "type " << type << " key " << a.key;
      if (type == 40) continue;  // the display's texts stand below it
      if (a.x2 < kMiddle) {
        EXPECT_LT(place->left, 5280) << "type " << type << " key " << a.key;
      }
      if (a.x1 > kMiddle) {
        EXPECT_GT(place->left, 5280) << "type " << type << " key " << a.key;
      }
    }
  }
}

// ---- One drawing of the device view ----

TEST(DeviceViewState, EmptySlot) {
  // The arguments of PrepareDeviceView are the combination (0 to 255) and the slot (0 to 15).
  auto m = test::NewProjectModel();
  m->project.modified = 0;
  m->inputs.slotAddressCount[5] = "2";
  m->inputs.keyText[5 * 8 + 1] = "alt";
  // Drawing an empty slot rewrites its stored address count "2" as "0", sets the project's
  // modified flag to 1 and makes the slot the current channel.
  const DeviceViewState v = PrepareDeviceView(*m, 0, 5);
  EXPECT_EQ(v.deviceName, "Leer");
  EXPECT_EQ(m->inputs.slotAddressCount[5], "0");
  EXPECT_EQ(m->project.modified, 1);
  EXPECT_EQ(m->project.currentChannel, 5);
  EXPECT_TRUE(v.layout.letters.empty());
  // The empty slot has no letters, keeps the LED search menu and hides the generation and
  // temperature sensor controls.
  EXPECT_EQ(v.layout.ledSearch, MenuSwitch::Keep);
  EXPECT_FALSE(v.generationShown);
  EXPECT_FALSE(v.tempsensorShown);
  EXPECT_EQ(v.addressText, "");
}

TEST(DeviceViewState, GenericPushButtonWithAndWithoutAddress) {
  auto m = test::NewProjectModel();
  // With an empty address, code 13 (OneWhenUnaddressed) replaces the stored generation 2 with 1.
  // The drawing also writes the code's address count "1".
  test::PutDevice(*m, 0, 0, 13, "", "", 2);
  DeviceViewState v = PrepareDeviceView(*m, 0, 0);
  EXPECT_EQ(m->inputs.slotButtonGeneration[0], 1);
  EXPECT_EQ(v.generationEntries, 4);
  EXPECT_EQ(v.generationIndex, 1);
  EXPECT_EQ(v.command27Caption, "Eigenschaften Schaltaktor");
  EXPECT_FALSE(v.command27Shown);
  EXPECT_TRUE(v.tempsensorShown);
  EXPECT_FALSE(v.thermostat.has_value());
  EXPECT_EQ(v.ledLookPicture, 1);
  EXPECT_EQ(m->inputs.slotAddressCount[0], "1");

  test::PutDevice(*m, 0, 0, 13, "12", "1", 3);
  // The technology entry for address 12 keeps its text after the first two characters, and that
  // text goes on a second line of the caption.
  m->actuators.dezActuatorTechnology[12] = ansi("40Zwei Schaltausgänge");
  v = PrepareDeviceView(*m, 0, 0);
  EXPECT_EQ(v.addressText, "12");
  EXPECT_EQ(m->inputs.slotButtonGeneration[0], 3);
  EXPECT_EQ(v.command27Caption, ansi("Eigenschaften\r\nZwei Schaltausgänge"));
  EXPECT_TRUE(v.command27Shown);
  EXPECT_EQ(v.thermostat, -1);

  test::PutDevice(*m, 0, 0, 13, "12", "1", 0);
  v = PrepareDeviceView(*m, 0, 0);
  // Generation 0 hides the temperature sensor button and selects LED picture 0.
  EXPECT_FALSE(v.tempsensorShown);  // "T" only from generation 1 on
  EXPECT_EQ(v.ledLookPicture, 0);
}

TEST(DeviceViewState, SixFoldShowsItsAddressRangeAndMarksLinkedKeys) {
  auto m = test::NewProjectModel();
  test::PutDevice(*m, 0, 0, 26, "20", "1");
  // The key records run four per address, so record 87 is 21 * 4 + 3. For a device starting at
  // address 20 that is text 4 + 3 = 7.
  m->actions.keys.timer.set(87, 5, 0, 1);  // address 21, key 3
  DeviceViewState v = PrepareDeviceView(*m, 0, 0);
  // The first drawing shows the stored count of 1 and only then writes the code's count of 2. The
  // second drawing shows the range and marks the linked key.
  EXPECT_EQ(v.addressText, "20");  // the count stored before this drawing
  EXPECT_EQ(m->inputs.slotAddressCount[0], "2");
  EXPECT_FALSE(v.textBold[7]);
  v = PrepareDeviceView(*m, 0, 0);
  EXPECT_EQ(v.addressText, "20...21");
  EXPECT_TRUE(v.textBold[7]);
  EXPECT_FALSE(v.buttonBold[7]);
  EXPECT_EQ(std::count(v.textBold.begin(), v.textBold.end(), true), 1);
}

TEST(DeviceViewState, LinkedKeysByDeviceType) {
  auto m = test::NewProjectModel();
  test::PutDevice(*m, 0, 0, 72, "10", "6");
  // Record 10 * 4 + 17 = 57 lies 17 records after the slot's first record. For code 72 it marks
  // button 17 and text 1.
  m->actions.keys.regSwitch.set(10 * 4 + 17, 3, 0, 2);
  LinkedKeyMarks marks = MarkLinkedKeys(*m, 0);
  EXPECT_TRUE(marks.text[1]);
  EXPECT_TRUE(marks.button[17]);

  test::PutDevice(*m, 0, 0, 45, "10", "2");
  // Code 45 with two addresses covers records 40 to 47, so the record at 57 no longer marks
  // anything.
  marks = MarkLinkedKeys(*m, 0);
  EXPECT_FALSE(marks.text[1]);
  m->actions.keys.dimmer.set(10 * 4 + 3, 7, 3, 4);  // any dimmer plane counts
  marks = MarkLinkedKeys(*m, 0);
  EXPECT_TRUE(marks.text[1]);
  EXPECT_TRUE(marks.button[3]);

  m->actions.keys.audioVolume.set(10 * 4 + 0, 2, 0, 50);  // the volume table is not consulted
  m->actions.keys.regSwitch.set(10 * 4 + 0, 3, 1, 500);   // nor the planes behind the action code
  EXPECT_FALSE(MarkLinkedKeys(*m, 0).button[0]);

  // An address count of "0" or an empty address marks no keys.
  test::PutDevice(*m, 0, 0, 45, "10", "0");
  EXPECT_FALSE(MarkLinkedKeys(*m, 0).button[3]);
  test::PutDevice(*m, 0, 0, 45, "", "2");
  EXPECT_FALSE(MarkLinkedKeys(*m, 0).button[3]);
  test::PutDevice(*m, 0, 0, 30, "255", "9");  // a corrupt count stays within the events and the 24 keys
  EXPECT_FALSE(MarkLinkedKeys(*m, 0).text[0]);
}

TEST(DeviceViewState, TemperatureSensorAndThermostatButtons) {
  auto m = test::NewProjectModel();
  test::PutDevice(*m, 0, 0, 96, "30", "1", 0);
  // Code 96 offers two generation entries. Its generation 0 hides the temperature sensor, while
  // the default generation of PutDevice turns into 1 and shows it.
  DeviceViewState v = PrepareDeviceView(*m, 0, 0);
  EXPECT_EQ(v.generationEntries, 2);
  EXPECT_TRUE(v.generationShown);
  EXPECT_FALSE(v.tempsensorShown);
  test::PutDevice(*m, 0, 0, 96);
  v = PrepareDeviceView(*m, 0, 0);
  EXPECT_EQ(m->inputs.slotButtonGeneration[0], 1);
  EXPECT_TRUE(v.tempsensorShown);

  // Code 119 shows the temperature sensor even at generation 0, and it hides the generation
  // control.
  test::PutDevice(*m, 0, 0, 119, "31", "1", 0);
  v = PrepareDeviceView(*m, 0, 0);
  EXPECT_TRUE(v.tempsensorShown);
  EXPECT_FALSE(v.generationShown);
  // Code 122 rewrites generation 2 as 0, while code 91 keeps 2; both hide the generation control.
  test::PutDevice(*m, 0, 0, 122, "31", "2", 2);
  PrepareDeviceView(*m, 0, 0);
  EXPECT_EQ(m->inputs.slotButtonGeneration[0], 0);
  test::PutDevice(*m, 0, 0, 91, "31", "1", 2);
  v = PrepareDeviceView(*m, 0, 0);
  EXPECT_EQ(m->inputs.slotButtonGeneration[0], 2);
  EXPECT_FALSE(v.generationShown);

  // The thermostat whose sensor address matches the slot's address, here entry 6 at address "40",
  // is shown and enables command 36.
  test::PutDevice(*m, 0, 0, 39, "40", "1");
  m->functions.thermostatSensorAddress[6] = "40";
  v = PrepareDeviceView(*m, 0, 0);
  EXPECT_TRUE(v.command36Shown);
  EXPECT_EQ(v.thermostat, 6);
  test::PutDevice(*m, 0, 0, 95, "41", "1");
  EXPECT_TRUE(PrepareDeviceView(*m, 0, 0).tempsensorShown);
}

TEST(DeviceViewState, ThermoDisplayLedRowsUseTheThirdAddressRecords) {
  auto m = test::NewProjectModel();
  test::PutDevice(*m, 2, 3, 40, "50", "4");
  // Combination 2, slot 3 starts at record 2 * 128 + 3 * 8 = 280. LED row r reads record base + 8
  // + r, so row 2 is 290 and row 7 is 295.
  const int base = 2 * 128 + 3 * 8;
  m->inputs.keyLedSource[base + 10] = 700;
  m->inputs.keyLedInverse[base + 8] = 1;
  m->inputs.keyLedBlinkOff[base + 15] = 1;
  const DeviceViewState v = PrepareDeviceView(*m, 2, 3);
  EXPECT_EQ(v.ledRows[2].record, base + 10);
  EXPECT_EQ(v.ledRows[2].source, 700);
  EXPECT_EQ(v.ledRows[0].inverse, 1);
  EXPECT_EQ(v.ledRows[7].blinkOff, 1);

  // In the last slot of the last combination the records would lie beyond the key table.
  test::PutDevice(*m, 255, 15, 40, "60", "4");
  const DeviceViewState last = PrepareDeviceView(*m, 255, 15);
  for (const auto& row : last.ledRows) {
    EXPECT_EQ(row.record, -1);
    EXPECT_EQ(row.source, 640);
  }
  EXPECT_EQ(LedRowRecord(255 * 16 + 15, 30, 7), kKeys - 1);
}

TEST(DeviceViewState, RadioFieldsAndTwilightThreshold) {
  auto m = test::NewProjectModel();
  // Code 103 shows a threshold of 100 as "800", with the slider at 100. After the switch to code
  // 118 the same threshold reads "200".
  test::PutDevice(*m, 0, 1, 103, "70", "2");
  m->inputs.slotLuxThreshold[1] = 100;
  m->inputs.slotRadioId[1] = "0180A3F2";
  m->inputs.slotRadioReceiver[1] = 3;
  m->inputs.radioReceiverActive[3] = 1;
  m->inputs.radioReceiverLocation[3] = "Keller";
  m->inputs.slotRadioLayout[1] = 2;
  // Receiver 3 with active flag 1 shows "AKTIVIERT", 0 shows "NICHT AKTIVIERT" and 2 shows no
  // receiver text. The drawing rewrites the stored radio layout 2 as 5.
  DeviceViewState v = PrepareDeviceView(*m, 0, 1);
  EXPECT_EQ(v.luxText, "800");
  EXPECT_EQ(v.luxSlider, 100);
  EXPECT_EQ(v.radioId, "0180A3F2");
  EXPECT_EQ(v.receiverText, "Air 3: Keller - AKTIVIERT");
  EXPECT_EQ(m->inputs.slotRadioLayout[1], 5);

  m->inputs.slotDeviceType[1] = 118;
  m->inputs.radioReceiverActive[3] = 0;
  v = PrepareDeviceView(*m, 0, 1);
  EXPECT_EQ(v.luxText, "200");
  EXPECT_EQ(v.receiverText, "Air 3: Keller - NICHT AKTIVIERT");

  m->inputs.radioReceiverActive[3] = 2;
  EXPECT_FALSE(PrepareDeviceView(*m, 0, 1).receiverText.has_value());
  // Receiver 255 on the non-radio code 5 shows neither receiver nor lux text, and the stored
  // layout stays 5.
  m->inputs.slotRadioReceiver[1] = 255;
  m->inputs.slotDeviceType[1] = 5;
  v = PrepareDeviceView(*m, 0, 1);
  EXPECT_FALSE(v.receiverText.has_value());
  EXPECT_FALSE(v.luxText.has_value());
  EXPECT_EQ(m->inputs.slotRadioLayout[1], 5);  // only radio devices write it
}

TEST(DeviceViewState, TwentyFourEventDeviceInDiverseLoadsTheRecordsOfThreeSlots) {
  auto m = test::NewProjectModel();
  // With this combination layout, code 70 takes its 24 key texts from records 4 * 128 + 0 to 23,
  // which are the records of three 8-record slots, and shows the range 8...13.
  m->inputs.combinationLayout[4] = 16;
  test::PutDevice(*m, 4, 0, 70, "8", "6");
  for (int k = 0; k < 24; ++k) m->inputs.keyText[4 * 128 + k] = "K" + std::to_string(k);
  DeviceViewState v = PrepareDeviceView(*m, 4, 0);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(v.keyTexts[static_cast<std::size_t>(k)], "K" + std::to_string(k));
  EXPECT_EQ(v.addressText, "8...13");

  // Code 72 in the same place loads only texts 0 to 7.
  test::PutDevice(*m, 4, 0, 72, "8", "6");
  v = PrepareDeviceView(*m, 4, 0);
  EXPECT_EQ(v.keyTexts[7], "K7");
  EXPECT_FALSE(v.keyTexts[8].has_value());  // the input modules name their inputs with records 0..7 only
}

TEST(DeviceViewState, OutOfRangeSlotWritesNothing) {
  auto m = test::NewProjectModel();
  m->project.currentChannel = 4;
  // Combination 256 and slot 16 are out of range: each drawing shows "Leer" and leaves the current
  // channel at 4.
  const DeviceViewState v = PrepareDeviceView(*m, 256, 0);
  EXPECT_EQ(v.deviceName, "Leer");
  EXPECT_EQ(m->project.currentChannel, 4);
  PrepareDeviceView(*m, 0, 16);
  EXPECT_EQ(m->project.currentChannel, 4);
}

TEST(DeviceViewState, AddressDisplay) {
  // An empty address or count gives no text. A count of 0 or 1 gives the address alone, and a
  // count of n gives address to address + n - 1, so "250" with 6 gives 250...255.
  EXPECT_EQ(AddressDisplayText("", "2"), "");
  EXPECT_EQ(AddressDisplayText("12", ""), "");
  EXPECT_EQ(AddressDisplayText("12", "1"), "12");
  EXPECT_EQ(AddressDisplayText("12", "0"), "12");
  EXPECT_EQ(AddressDisplayText("12", "2"), "12...13");
  EXPECT_EQ(AddressDisplayText("250", "6"), "250...255");
}
