/*
 * Builds one fixed large project. MakeLargeInstallation starts a new model, fills it through a
 * single Builder in three steps (combinations, actuators, functions) and rebuilds the address
 * tables last. Builder hands out input addresses in the order devices are placed, so a device's
 * first address depends on every device placed before it. The device helpers then write key texts
 * and key link cells at event 4 * address + key. Room numbers 0..63 give storey room / 16 and kind
 * room % 16, and light, motor and dimmerChannel turn a room into output numbers that all three
 * steps share.
 */
#include "support/large_installation.h"

#include <array>
#include <iterator>
#include <string>

#include "inputs/tree.h"
#include "model/conversions.h"
#include "model/new_project.h"
#include "platform/encoding.h"

namespace zav::test {

namespace {

// With 4 combinations per room, combination numbers are room * 4 + n, 0..255.
constexpr int kRooms = 64;             // 4 storeys of 16 rooms, 4 combinations each
constexpr int kCombinationsPerRoom = 4;

const std::array<const char*, 4> kStoreys = {"Untergeschoss", "Erdgeschoss", "Obergeschoss", "Dachgeschoss"};
const std::array<const char*, 16> kRoomNames = {
    "Korridor", "Wohnen",  "Essen",     "Küche",    "Bad",      "WC",    "Schlafen", "Kind 1",
    "Kind 2",   "Büro",    "Gäste",     "Reduit",   "Treppe",   "Hobby", "Wellness", "Technik"};
const std::array<const char*, 4> kPlaces = {"Bei Tür", "Beim Fenster", "Beim Bett", "Bei Treppe"};

// Switch outputs of a room: lights on the switch modules 0..31, four per room.
int light(int room, int k) { return room * 4 + k; }
// The G2 motor of a room: modules 45..60, four motors each (outputs m*8 + 0..3).
int motor(int room) { return (45 + room / 4) * 8 + room % 4; }
// Dimmer channels of a room: two per room.
int dimmerChannel(int room, int k) { return room * 2 + k; }

// State shared by every device helper: the model, the next free input address and the counts of
// radio senders and thermostats placed so far.
struct Builder {
  Model& m;
  // Each placed device takes its addresses from here in turn; paper buttons are placed only while
  // it is below kInputAddresses.
  int nextAddress = 0;
  int radioSenders = 0;
  // Eight entries, one per thermoPot call: thermostats go into room kinds 1 and 6 of four storeys,
  // which is eight rooms.
  std::array<int, 8> thermostatAddress{};
  int thermostats = 0;

  InputsData& in() { return m.inputs; }
  ActionTableSet& keys() { return m.actions.keys; }

  // Room 21, for example, joins kStoreys[1] and kRoomNames[5].
  std::string roomName(int room) const {
    return ansi(kStoreys[static_cast<std::size_t>(room / 16)]) + " " + ansi(kRoomNames[static_cast<std::size_t>(room % 16)]);
  }

  // Places a device; gives it the next addresses when it has any. Returns its first address or -1.
  int place(int c, int position, int code, int addresses, int generation) {
    const auto s = static_cast<std::size_t>(c * kSlotsPerCombination + position);
    in().slotDeviceType[s] = static_cast<std::int16_t>(code);
    in().slotButtonGeneration[s] = static_cast<std::int16_t>(generation);
    // Covers and frames take zero addresses, so they leave nextAddress, slotAddress and
    // slotAddressCount untouched.
    if (addresses == 0) return -1;
    const int a = nextAddress;
    // With nextAddress at 10, a two-address device gets 10 and 11, and the next device starts at
    // 12.
    nextAddress += addresses;
    in().slotAddress[s] = Dec(a);
    in().slotAddressCount[s] = Dec(addresses);
    return a;
  }

  // Key j of the device at `position`: its text and LED source.
  void key(int c, int position, int j, const std::string& text, int ledSource = kLedAlwaysOff) {
    // Keys are numbered per combination, then per slot position, then key j.
    const auto k = static_cast<std::size_t>(c * kKeysPerCombination + position * kKeysPerSlot + j);
    in().keyText[k] = text;
    in().keyLedSource[k] = static_cast<std::int16_t>(ledSource);
    // Only keys with an LED source get an on brightness of 12; the others keep what the model
    // already holds.
    if (ledSource != kLedAlwaysOff) in().keyLedBrightnessOn[k] = 12;
  }

  void switchOutput(ActionTableSet& set, int event, int output, int code) {
    set.regSwitch.set(event, output, 0, static_cast<std::int16_t>(code));
  }
  void blind(ActionTableSet& set, int event, int output, int code, int position = 0, int tilt = 0) {
    set.regSwitch.set(event, output, 0, static_cast<std::int16_t>(code));
    set.regSwitch.set(event, output, 1, static_cast<std::int16_t>(position));
    // Plane 2 stores 1000 minus the tilt: the default tilt of 0 writes 1000, and a tilt of 500
    // writes 500.
    set.regSwitch.set(event, output, 2, static_cast<std::int16_t>(1000 - tilt));
  }
  void dim(ActionTableSet& set, int event, int channel, int up, int down, int level, int speed) {
    set.dimmer.set(event, channel, 0, static_cast<std::int16_t>(up));
    set.dimmer.set(event, channel, 1, static_cast<std::int16_t>(down));
    set.dimmer.set(event, channel, 2, static_cast<std::int16_t>(level));
    set.dimmer.set(event, channel, 3, static_cast<std::int16_t>(speed));
  }

  // The door push-button of a room: lights on and off, the blind up and down.
  void doorButton(int c, int room) {
    const int a = place(c, 0, 133, 1, 2);
    key(c, 0, 0, "Licht ein", light(room, 0));
    key(c, 0, 1, "Licht aus");
    key(c, 0, 2, "Storen auf", motor(room));
    key(c, 0, 3, "Storen ab");
    // A door button at address 10 fires events 40..43. Event 40 writes code 2 to lights 0 and 1 of
    // the room, and event 41 writes code 1.
    switchOutput(keys(), 4 * a, light(room, 0), 2);
    switchOutput(keys(), 4 * a, light(room, 1), 2);
    switchOutput(keys(), 4 * a + 1, light(room, 0), 1);
    switchOutput(keys(), 4 * a + 1, light(room, 1), 1);
    blind(keys(), 4 * a + 2, motor(room), 17);
    blind(keys(), 4 * a + 3, motor(room), 18);
  }

  // The push-button by the window: a lamp and the dimmer of the room.
  void windowButton(int c, int room) {
    const int a = place(c, 0, 125, 1, 1);
    key(c, 0, 0, "Stehlampe", light(room, 2));
    key(c, 0, 1, "Leselicht", light(room, 3));
    key(c, 0, 2, "Dimmer heller");
    key(c, 0, 3, "Dimmer dunkler");
    switchOutput(keys(), 4 * a, light(room, 2), 4);
    switchOutput(keys(), 4 * a + 1, light(room, 3), 4);
    dim(keys(), 4 * a + 2, dimmerChannel(room, 0), 17, 0, 0, 5);
    dim(keys(), 4 * a + 3, dimmerChannel(room, 0), 0, 1, 0, 5);
    // The colours of the newer push-buttons.
    for (int j = 0; j < 4; ++j) {
      // At position 0 the key index needs no kKeysPerSlot term, and j % 6 equals j here, so keys
      // 0..3 take preset colours 0..3.
      const auto k = static_cast<std::size_t>(c * kKeysPerCombination + j);
      in().keyColourNumberOn[k] = static_cast<std::int16_t>(j % 6);
      in().keyColourValueOn[k] = in().ledPresetColour[static_cast<std::size_t>(j % 6)];
    }
  }

  // A six-key scene push-button (two addresses): scenes over lights, dimmers, blind and music.
  void sceneButton(int c, int room) {
    // Two addresses give eight keys, events 4a..4a+7.
    const int a = place(c, 0, 135, 2, 2);
    static const std::array<const char*, 8> texts = {"Szene Abend", "Szene Essen", "Szene Kino", "Alles aus",
                                                     "Musik ein",   "Musik aus",   "Lauter",     "Leiser"};
    for (int j = 0; j < 8; ++j) key(c, 0, j, texts[static_cast<std::size_t>(j)]);
    // Keys 0..2 set scenes: light j with code 2 and light 3 with code 2, or code 1 for key 2.
    // Dimmer levels are 30, 50, 70 on channel 0 and 20, 30, 40 on channel 1. Key 2 also moves the
    // blind to position 1000 with tilt 500.
    for (int j = 0; j < 3; ++j) {
      const int e = 4 * a + j;
      switchOutput(keys(), e, light(room, j), 2);
      switchOutput(keys(), e, light(room, 3), j == 2 ? 1 : 2);
      dim(keys(), e, dimmerChannel(room, 0), 16, 0, 30 + 20 * j, 3);
      dim(keys(), e, dimmerChannel(room, 1), 16, 0, 20 + 10 * j, 3);
      if (j == 2) blind(keys(), e, motor(room), 16, 1000, 500);
    }
    // Key 3 writes code 1 to all four lights and 16 to plane 1 of dimmer channel 0.
    for (int k = 0; k < 4; ++k) switchOutput(keys(), 4 * a + 3, light(room, k), 1);
    dim(keys(), 4 * a + 3, dimmerChannel(room, 0), 0, 16, 0, 0);
    // Keys 4..7 act on audio device room % 4, one of the four audio slots named in buildActuators.
    const int device = room % 4;
    keys().audio.set(4 * a + 4, device, 0, 1);
    keys().audioVolume.set(4 * a + 4, device, 0, 256 + 25);
    keys().audio.set(4 * a + 5, device, 0, 2);
    keys().audio.set(4 * a + 6, device, 0, 7);
    keys().audio.set(4 * a + 7, device, 0, 8);
  }

  // A push-button with a built-in switch actuator: the keys switch its own outputs and a light of the room.
  void actuatorButton(int c, int room) {
    const int a = place(c, 0, 131, 1, 3);
    // The device's first address also serves as its decentral actuator number, with outputs 2a and
    // 2a + 1. At address 20 these are outputs 40 and 41, whose LED sources are 874 and 875.
    m.actuators.dezActuatorTechnology[static_cast<std::size_t>(a)] = m.actuators.technologyList[40 + room % 3];
    for (int o = 0; o < 2; ++o)
      m.actuators.dezOutputText[static_cast<std::size_t>(2 * a + o)] =
          roomName(room) + (o == 0 ? " Wandlampe" : ansi(" Steckdose geschaltet"));
    key(c, 0, 0, "Wandlampe", 834 + 2 * a);
    key(c, 0, 1, "Steckdose", 834 + 2 * a + 1);
    key(c, 0, 2, "Deckenlicht ein");
    key(c, 0, 3, "Deckenlicht aus");
    keys().dezSwitch.set(4 * a, 2 * a, 0, 4);
    keys().dezSwitch.set(4 * a + 1, 2 * a + 1, 0, 4);
    switchOutput(keys(), 4 * a + 2, light(room, 0), 2);
    switchOutput(keys(), 4 * a + 3, light(room, 0), 1);
  }

  // A motion detector (two addresses) starting the timer of the corridor's light.
  void motionDetector(int c, int room, int timer) {
    // Key 0 sits on the first address and key 4 on the second, so events 4a and 4a + 4 set timer
    // plane 0 to 1 and 2.
    const int a = place(c, 0, 45, 2, 0);
    key(c, 0, 0, "Bewegung");
    key(c, 0, 4, "Helligkeit");
    keys().timer.set(4 * a, timer, 0, 1);
    keys().timer.set(4 * a + 4, timer, 0, 2);
    m.functions.timerName[static_cast<std::size_t>(timer)] = "Licht " + roomName(room);
    // Each timer owns four duration entries at timer * 4 + k; the first gets a different duration
    // from the other three.
    for (int k = 0; k < 4; ++k)
      m.functions.timerDuration[static_cast<std::size_t>(timer * 4 + k)] = k == 0 ? "00h03m00s.0" : "00h00m10s.0";
    // Timer link events come five per timer: events timer * 5 and timer * 5 + 4 write codes 2 and
    // 1 to the room's first light.
    switchOutput(m.actions.timers, timer * 5, light(room, 0), 2);
    switchOutput(m.actions.timers, timer * 5 + 4, light(room, 0), 1);
  }

  // A room thermostat sensor; the thermostat drives the valve on the room's fourth light output's module.
  void thermoPot(int c, int room) {
    const int a = place(c, 0, kThermoPotType, 1, 0);
    key(c, 0, 0, "Temperatur");
    // t numbers thermostats in placement order and indexes every thermostat table. Its valve is
    // switch output 256 + t, so thermostats 0..7 use module 32, at eight outputs per module.
    const int t = thermostats++;
    thermostatAddress[static_cast<std::size_t>(t)] = a;
    FunctionsData& f = m.functions;
    const auto ti = static_cast<std::size_t>(t);
    f.thermostatSensorAddress[ti] = Dec(a);
    f.thermostatEnabled[ti] = "1";
    f.thermostatName[ti] = roomName(room);
    f.thermostatSensorText[ti] = "Thermo-Adresse i" + Dec(a) + ":";
    f.thermostatRegSwitchLink[2 * ti][static_cast<std::size_t>(256 + t)] = 1;  // the valve on module 32
    m.actuators.switchOutputText[static_cast<std::size_t>(256 + t)] = "Ventil " + roomName(room);
  }

  // A radio push-button on receiver 0 or 1.
  void radioButton(int c, int room) {
    const int a = place(c, 0, 84, 1, 0);
    const auto s = static_cast<std::size_t>(c * kSlotsPerCombination);
    // The hex text of the base plus the sender count, with its first character replaced by "0",
    // gives each radio button a distinct id; receivers alternate 0 and 1.
    in().slotRadioId[s] = "0" + FormatHex8(0x01A2B300 + radioSenders).substr(1);
    in().slotRadioReceiver[s] = static_cast<std::int16_t>(radioSenders % 2);
    in().slotRadioLayout[s] = 2;
    ++radioSenders;
    key(c, 0, 0, "Funk Licht ein");
    key(c, 0, 1, "Funk Licht aus");
    key(c, 0, 2, "Funk Storen auf");
    key(c, 0, 3, "Funk Storen ab");
    switchOutput(keys(), 4 * a, light(room, 2), 2);
    switchOutput(keys(), 4 * a + 1, light(room, 2), 1);
    blind(keys(), 4 * a + 2, motor(room), 12);
    blind(keys(), 4 * a + 3, motor(room), 13);
  }

  // Contact inputs (six addresses): window contacts into function modules, an alarm into the clock selection.
  void contactInputs(int c, int firstModule) {
    // Six addresses give 24 keys, events 4a..4a+23.
    const int a = place(c, 0, 72, 6, 0);
    for (int j = 0; j < 24; ++j) {
      key(c, 0, j, "Fensterkontakt " + Dec(j + 1));
      const int e = 4 * a + j;
      // In each group of four keys, the first writes 1 and the second writes 2 to function module
      // firstModule + j / 4. One block thus drives six modules: 0..5 for the first block and 8..13
      // for the second.
      if (j % 4 == 0) keys().functionModule.set(e, firstModule + j / 4, 0, 1);
      if (j % 4 == 1) keys().functionModule.set(e, firstModule + j / 4, 0, 2);
    }
    // Only the last key, event 4a + 23, writes to the clock selection.
    keys().clockSelection.set(4 * a + 23, 0, 0, 1);
  }

  // A simple push-button with a paper label.
  void paperButton(int c, int room) {
    const int a = place(c, 0, 124, 1, 0);
    key(c, 0, 0, "Aussenlicht");
    switchOutput(keys(), 4 * a, light(room, 3), 4);
  }
};

// Position 0 of every room gets a door button and position 1 a window button; positions 2 and 3
// depend on the room kind.
void buildCombinations(Builder& b) {
  InputsData& in = b.m.inputs;
  int timer = 0;
  int weatherStation = 0;
  int contactBlocks = 0;
  for (int room = 0; room < kRooms; ++room) {
    for (int n = 0; n < kCombinationsPerRoom; ++n) {
      const int c = room * kCombinationsPerRoom + n;
      const auto ci = static_cast<std::size_t>(c);
      in.combinationUsed[ci] = 1;
      in.combinationArea[ci] = ansi(kStoreys[static_cast<std::size_t>(room / 16)]);
      in.combinationRoom[ci] = ansi(kRoomNames[static_cast<std::size_t>(room % 16)]);
      in.combinationName[ci] = ansi(kPlaces[static_cast<std::size_t>(n)]);
      // Tree keys count from 1: room 21 at position 2 gives MakeTreeKey(2, 6, 3).
      in.combinationTreeKey[ci] = MakeTreeKey(room / 16 + 1, room % 16 + 1, n + 1);
      in.combinationLayout[ci] = 1;
      const int kind = room % 16;
      if (n == 0) {
        b.doorButton(c, room);
      } else if (n == 1) {
        b.windowButton(c, room);
      } else if (n == 2) {
        // Kinds 1 and 6 take a thermostat, kind 0 the motion detector with the next timer (four
        // such rooms, timers 0..3), kind 2 a scene button, and all other kinds a button with a
        // built-in actuator.
        if (kind == 1 || kind == 6) {
          b.thermoPot(c, room);
          b.place(c, 4, 43, 0, 0);  // a blank cover beside it
        } else if (kind == 0) {
          b.motionDetector(c, room, timer++);
        } else if (kind == 2) {
          b.sceneButton(c, room);
        } else {
          b.actuatorButton(c, room);
        }
      } else {
        // Only room 15, the first of kind 15, gets the weather station, and only rooms 14 and 30
        // get contact blocks, for function modules from 0 and from 8.
        if (kind == 15 && weatherStation == 0) {
          in.combinationLayout[ci] = kNoFrameLayout;
          b.place(c, 0, 75, 4, 0);
          ++weatherStation;
        } else if (kind == 14 && contactBlocks < 2) {
          in.combinationLayout[ci] = kNoFrameLayout;
          b.contactInputs(c, 8 * contactBlocks++);
        } else if (kind == 9 || kind == 10) {
          b.radioButton(c, room);
        } else if (b.nextAddress < kInputAddresses && (kind == 3 || kind == 4 || (kind >= 7 && kind <= 13))) {
          b.paperButton(c, room);
        } else {
          b.place(c, 0, room % 2 == 0 ? 43 : 33, 0, 0);  // a blank cover or a socket frame
        }
      }
    }
  }
}

void buildActuators(Builder& b) {
  ActuatorsData& a = b.m.actuators;
  // Maps the 64 switch modules to technologyList indices. Modules 0..31, 40 and 63 take 0; 32..35
  // take 7; 36 and 37 take 3; 38 takes 1; 39 takes 2; 41..44 take 4; 45..58 take 5; and 59..62
  // take 6.
  auto technology = [&](int module) -> int {
    if (module < 32 || module == 40 || module == 63) return 0;
    if (module < 36) return 7;
    if (module < 38) return 3;
    if (module == 38) return 1;
    if (module == 39) return 2;
    if (module < 45) return 4;  // 41..44 carry the weather functions' flags
    if (module < 59) return 5;
    return 6;
  };
  for (int module = 0; module < 64; ++module) {
    const auto mi = static_cast<std::size_t>(module);
    a.switchModuleTechnology[mi] = a.technologyList[static_cast<std::size_t>(technology(module))];
    // Modules of technology 4 get no site text.
    if (technology(module) != 4) a.switchModuleSite[mi] = ansi("Verteilung ") + (module < 32 ? "UG" : "EG");
  }
  for (int room = 0; room < kRooms; ++room) {
    static const std::array<const char*, 4> lights = {" Decke", " Wand", " Stehlampe", " Leselicht"};
    for (int k = 0; k < 4; ++k)
      a.switchOutputText[static_cast<std::size_t>(light(room, k))] = b.roomName(room) + lights[static_cast<std::size_t>(k)];
    const auto mo = static_cast<std::size_t>(motor(room));
    a.switchOutputText[mo] = b.roomName(room) + " Storen";
    // Rooms 0, 3, 6 and so on get drive type entry 2; the rest get entry 0.
    a.regMotorParameters.driveType[mo] = a.driveTypeList[static_cast<std::size_t>(room % 3 == 0 ? 2 : 0)];
    a.regMotorParameters.runTime[mo] = "00m55s.000";
    for (int k = 0; k < 2; ++k)
      a.dimmerOutputText[static_cast<std::size_t>(dimmerChannel(room, k))] =
          b.roomName(room) + (k == 0 ? " Spots" : " LED-Band");
  }
  // Modules 36..39 carry no room outputs, so each of their eight outputs is named with its module
  // and channel.
  for (int module = 36; module < 40; ++module)
    for (int ch = 0; ch < 8; ++ch)
      a.switchOutputText[static_cast<std::size_t>(module * 8 + ch)] = "Reserve " + Dec(module) + "." + Dec(ch);
  for (int d = 0; d < 32; ++d) {
    const auto di = static_cast<std::size_t>(d);
    a.dimmerModuleSite[di] = ansi("Verteilung ") + (d < 16 ? "UG" : "OG");
    a.dimmerModuleTechnology[di] = a.technologyList[static_cast<std::size_t>(20 + d % 7)];
  }
  // Audio devices of the master: one per storey.
  for (int k = 0; k < 4; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    a.upnpSlotLocation[ki] = ansi(kStoreys[ki]);
    a.upnpSlotUuid[ki] = "uuid:RINCON_000E58A1B2C30" + Dec(k) + "1400";
    a.upnpSlotFriendlyName[ki] = "Lautsprecher " + Dec(k + 1);
  }
  // The file keeps these words for every audio slot, so an opened project holds them.
  int reserve = 0;
  for (auto* t : {&a.upnpSlotReserve1, &a.upnpSlotReserve2, &a.upnpSlotReserve3, &a.upnpSlotReserve4,
                  &a.upnpSlotReserve5})
    t->fill("Reserve_" + Dec(++reserve));
  // Called after every module site above is set.
  SetAllActuatorLocationTexts(b.m);
}

void buildFunctions(Builder& b) {
  Model& m = b.m;
  FunctionsData& f = m.functions;
  // Week clock S1: blinds up on working days and at the weekend, down at dusk; day clock S3: outside lights.
  for (int day = 0; day < 7; ++day) {
    // Each day owns 16 clock entries from 16 * day. The first two hold the blind up and down
    // entries, with the up time differing between days 0..4 and the weekend.
    const int e = 16 * day;
    f.clockEntryText[static_cast<std::size_t>(e)] = "Storen auf";
    f.clockEntryTimeText[static_cast<std::size_t>(e)] = day < 5 ? "06.45.00" : "08.30.00";
    f.clockEntryText[static_cast<std::size_t>(e + 1)] = "Storen ab";
    f.clockEntryTimeText[static_cast<std::size_t>(e + 1)] = "Untergang";
    f.clockAstroMode[static_cast<std::size_t>(e + 1)] = 4;
    // Rooms 0, 3, ..., 63 (22 rooms) receive the clock's blind moves.
    for (int room = 0; room < kRooms; room += 3) {
      b.blind(m.actions.clocks, e, motor(room), 12);
      b.blind(m.actions.clocks, e + 1, motor(room), 13);
    }
  }
  // Entries 112 and 113 follow the last day's block (16 * 7 = 112) and switch light 3 of the top
  // storey's rooms 48..63.
  f.clockEntryText[112] = "Aussenlicht ein";
  f.clockEntryTimeText[112] = "18.00.00";
  f.clockEntryText[113] = "Aussenlicht aus";
  f.clockEntryTimeText[113] = "23.30.00";
  for (int room = 48; room < kRooms; ++room) {
    b.switchOutput(m.actions.clocks, 112, light(room, 3), 2);
    b.switchOutput(m.actions.clocks, 113, light(room, 3), 1);
  }
  f.clockName[0] = "Storen";
  f.clockName[2] = "Aussenlicht";

  // Weather: a station with wind, sun and frost functions on the blinds.
  f.weatherStationType = 0;
  static const std::array<const char*, 4> weather = {"Wind Storen hoch", "Sonne Süd beschatten", "Frostschutz",
                                                     "Dämmerung"};
  for (int w = 0; w < 4; ++w) {
    const auto wi = static_cast<std::size_t>(w);
    f.weatherEnabledText[wi] = "1";
    f.weatherDescription[wi] = ansi(weather[wi]);
    // Weather function w acts on rooms w, w + 4 and so on, 16 rooms each, at event 2 * w. Function
    // 1 uses code 14 and position 700; the others use code 12.
    for (int room = w; room < kRooms; room += 4) {
      if (w == 1) {
        b.blind(m.actions.weather, 2 * w, motor(room), 14, 700);
      } else {
        b.blind(m.actions.weather, 2 * w, motor(room), 12);
      }
    }
  }
  // Their conditions: the measured value's mode and its upper and lower threshold.
  using Modes = Table<std::int16_t, kWeatherFunctions> FunctionsData::*;
  using Texts = TextTable<kWeatherFunctions> FunctionsData::*;
  struct Condition {
    Modes mode;
    Texts upper, lower;
    std::int16_t modeValue;
    const char *upperValue, *lowerValue;
  };
  const Condition conditions[] = {
      {&FunctionsData::weatherWindMode, &FunctionsData::weatherWindUpper, &FunctionsData::weatherWindLower, 1, "50", "30"},
      {&FunctionsData::weatherSunSouthMode, &FunctionsData::weatherSunSouthUpper, &FunctionsData::weatherSunSouthLower, 1,
       "40", "25"},
      {&FunctionsData::weatherOutsideTempMode, &FunctionsData::weatherOutsideTempUpper,
       &FunctionsData::weatherOutsideTempLower, 2, "3", "1"},
      {&FunctionsData::weatherTwilightMode, &FunctionsData::weatherTwilightUpper, &FunctionsData::weatherTwilightLower, 2,
       "2", "1"},
  };
  for (std::size_t w = 0; w < std::size(conditions); ++w) {
    const Condition& c = conditions[w];
    (f.*c.mode)[w] = c.modeValue;
    (f.*c.upper)[w] = c.upperValue;
    (f.*c.lower)[w] = c.lowerValue;
  }

  // Logic modules: the house empty, a window open while heating.
  for (int n = 0; n < 4; ++n) {
    const auto ni = static_cast<std::size_t>(n);
    f.logicActive[ni] = "1";
    f.logicDescription[ni] = "Logik " + Dec(n + 1);
    f.logicInputCount[ni] = "1";
    f.logicInput1[ni] = Dec(light(n, 0));
    f.logicInput2[ni] = Dec(light(n, 1));
    f.logicResultTable[ni] = "00010001";
    // Logic n reads lights 0 and 1 of room n, and its event 2 * n writes code 1 to light 3 of
    // rooms n, n + 8, ..., eight rooms.
    for (int room = n; room < kRooms; room += 8) b.switchOutput(m.actions.logic, 2 * n, light(room, 3), 1);
  }
  // Function modules: the window contacts, as toggles and staircase functions.
  for (int i = 0; i < 16; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    f.functionModuleActive[ii] = "1";
    f.functionModuleDescription[ii] = "Fenster " + Dec(i + 1);
    f.functionModuleType[ii] = Dec(i % kFunctionModuleTypes);
    // Function module i owns events from i * 7: events i * 7 and i * 7 + 1 write codes 2 and 1 to
    // lights 0 and 1 of room i.
    for (int fn = 0; fn < 2; ++fn) b.switchOutput(m.actions.functionModules, i * 7 + fn, light(i, fn), 2 - fn);
  }
  // Web-app cameras at the entrance and the garden.
  InputsData& in = m.inputs;
  for (int j = 0; j < 2; ++j) {
    const auto ji = static_cast<std::size_t>(j);
    in.webAppCameraShown[ji] = "1";
    in.webAppCameraTitle[ji] = j == 0 ? "Eingang" : "Garten";
    in.webAppCameraType[ji] = Dec(j);
    in.webAppCameraHost[ji] = "192.168.001." + Dec(50 + j);
    in.webAppCameraUser[ji] = "kamera";
    in.webAppCameraPassword[ji] = "geheim";
    // Both cameras switch light 3 of room 16, output 67, at events 8 * j and 8 * j + 1.
    b.switchOutput(m.actions.cameras, 8 * j, light(16, 3), 2);
    b.switchOutput(m.actions.cameras, 8 * j + 1, light(16, 3), 1);
  }
  // Radio receivers for the radio push-buttons.
  for (int r = 0; r < 2; ++r) {
    // Receivers 0 and 1 are the two that radioButton alternates between.
    in.radioReceiverActive[static_cast<std::size_t>(r)] = 1;
    in.radioReceiverLocation[static_cast<std::size_t>(r)] = r == 0 ? "Erdgeschoss Korridor" : "Obergeschoss Korridor";
  }
  in.installationTitle = "Wohnhaus Sonnenhalde";
}

}  // namespace

std::unique_ptr<Model> MakeLargeInstallation() {
  auto m = makeModel();
  NewProject(*m);
  // One Builder carries nextAddress and the thermostat count through all three steps.
  Builder b{*m};
  buildCombinations(b);
  buildActuators(b);
  buildFunctions(b);
  // Runs after every slot is placed, so it sees the final device addresses.
  RebuildAddressTables(*m);
  m->project.notes = "Wohnhaus Sonnenhalde\r\nAusbau 2024, alle Geschosse";
  return m;
}

}  // namespace zav::test
