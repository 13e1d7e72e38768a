#pragma once
// The link tables from events to targets: for every event source one ActionTableSet, whose tables say what
// each target does when an event of that source fires.
//
// Seven sets live here (the thermostats keep their own two tables with the thermostat data):
//
//   set (m.actions.)   kind        events  event index                     tables
//   keys               "tasten"    1024    input address*4 + key           A B C D E F G H
//   timers             "timer"      320    timer*5 + step                  A B C   E F G H
//   clocks             "uhr"        256    clock entry                     A B C D E F G
//   cameras            "webcam"      64    camera*8 + event                A B C D E F G
//   weather            "wetter"      64    weather function*2 + outcome    A B C D E F G H
//   logic              "logic"       64    logic module*2 + result         A B C D E F G H
//   functionModules    "template"   448    function module*7 + function    A B C D   F G H
//
//   table (member)        targets                                   planes  cell
//   A regSwitch           switch outputs 0..511 (module*8 + channel)   3     plane 0 action code (0 none, 1 off,
//                                                                           2 on, 3 impulse, 4 toggle, 5/6 old
//                                                                           blind pair, 7 old thermostat, 11..18
//                                                                           blind commands), plane 1 position
//                                                                           per mille, plane 2 1000 - tilt
//   B dezSwitch           decentral outputs 0..511 (address*2 + out)   3     as A
//   C dimmer              dimmer channels 0..127 (module*4 + channel)  4     plane 0 up (1) + toggle (16),
//                                                                           plane 1 down (1) + recall (16),
//                                                                           plane 2 level, plane 3 speed 0..15
//   D timer               timers 0..63                                 1     0..6
//   E functionModule      function modules 0..63                       1     0..2
//   F audio               audio devices 0..31                          1     0..23
//   G audioVolume         audio devices 0..31                          1     0..100, +256 play favourite
//   H clockSelection      clocks S1..S4 (0..3)                         1     0..3
//
// The table names join the source and the target: KeyRegSwitchLink is m.actions.keys.regSwitch,
// TimerDimmerLink is m.actions.timers.dimmer, FunctionModuleClockSelectionLink is
// m.actions.functionModules.clockSelection, and so on. A table a source does not have (timers on timers,
// function modules on function modules, clocks and cameras on the clock selection) is an absent LinkTable:
// it has no cells, reads 0 and refuses every write.
//
// Every cell holds 0..32767; 0 in every plane means the event does nothing to that target.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/change_stamp.h"

namespace zav {

struct Model;

// The event sources that own an action table set here ("thermo" keeps its own tables with the thermostats).
enum class EventSource { Keys, Timers, Clocks, Cameras, Weather, Logic, FunctionModules };

inline constexpr EventSource kEventSources[] = {EventSource::Keys,    EventSource::Timers, EventSource::Clocks,
                                                EventSource::Cameras, EventSource::Weather, EventSource::Logic,
                                                EventSource::FunctionModules};

// The number of events of a source (its highest event index + 1).
constexpr int EventCount(EventSource s) {
  switch (s) {
    case EventSource::Keys: return 1024;
    case EventSource::Timers: return 320;
    case EventSource::Clocks: return 256;
    case EventSource::Cameras: return 64;
    case EventSource::Weather: return 64;
    case EventSource::Logic: return 64;
    case EventSource::FunctionModules: return 448;
  }
  return 0;
}

// The targets of the tables of a set, A..H.
enum class LinkTarget { RegSwitch, DezSwitch, Dimmer, Timer, FunctionModule, Audio, AudioVolume, ClockSelection };

inline constexpr LinkTarget kLinkTargets[] = {LinkTarget::RegSwitch,      LinkTarget::DezSwitch, LinkTarget::Dimmer,
                                              LinkTarget::Timer,          LinkTarget::FunctionModule,
                                              LinkTarget::Audio,          LinkTarget::AudioVolume,
                                              LinkTarget::ClockSelection};

// Whether a source has a table for the target: timer steps do not act on timers, function modules not on
// function modules, clock entries and camera events not on the clock selection.
constexpr bool HasLinkTable(EventSource s, LinkTarget t) {
  switch (t) {
    case LinkTarget::Timer: return s != EventSource::Timers;
    case LinkTarget::FunctionModule: return s != EventSource::FunctionModules;
    case LinkTarget::ClockSelection: return s != EventSource::Clocks && s != EventSource::Cameras;
    default: return true;
  }
}

// The source named by the action editor's kind literal ("tasten", "timer", "uhr", "webcam", "wetter",
// "logic", "template"); nothing for "thermo" and every other text.
std::optional<EventSource> EventSourceFromKind(std::string_view kind);

// One link table: for every event and target `planes` 16-bit cells, in one block allocated once. The block
// is laid out event by event, within an event plane by plane, within a plane target by target, so the
// cells of one event (its column in the editors' sense) are contiguous and a walk over events, planes and
// targets touches memory in order.
//
// A new table's block comes zeroed from the system and is not written until a cell is. The table remembers
// for every event whether any of its cells was ever open to writing (`blank()` while not): clearing and
// saving pass the blank events over and the const readers (`get`, the const `row`) read no cell of one, so the
// tables of the start and of a new project that nobody fills take no memory, and a project that links few
// events costs what it links, when it is opened again, saved or turned into the configuration document.
//
// Copying a table onto one that holds the same cells already (the same change stamp, model/change_stamp.h)
// copies nothing, and copying it back onto a copy of itself that was written to since copies only the events
// written (a model restored from a kept copy costs what was changed). A span of the writable row() is therefore
// for writing at once: a write through a span held across a copy of the table would not be seen.
class LinkTable {
 public:
  LinkTable() = default;  // an absent table
  LinkTable(int events, int targets, int planes);
  LinkTable(const LinkTable& other);
  LinkTable(LinkTable&& other) noexcept { swap(other); }
  LinkTable& operator=(const LinkTable& other);
  LinkTable& operator=(LinkTable&& other) noexcept {
    LinkTable gone(std::move(other));
    swap(gone);
    return *this;
  }
  ~LinkTable() = default;

  int events() const { return events_; }
  int targets() const { return targets_; }
  int planes() const { return planes_; }
  bool present() const { return cells_ != nullptr; }
  bool contains(int event, int target, int plane = 0) const {
    return event >= 0 && event < events_ && target >= 0 && target < targets_ && plane >= 0 && plane < planes_;
  }
  // No cell has been open to writing since the table was made: every cell is 0.
  bool untouched() const { return untouched_; }
  // No cell of the event has been open to writing since the table was made (or since it took the cells of a
  // table in which the event was blank): every cell of the event is 0. An event outside the table is blank.
  bool blank(int event) const {
    return event < 0 || event >= events_ ||
           (opened_[static_cast<std::size_t>(event) / 64] & bit(event)) == 0;
  }

  // Checked access: a cell outside the table reads 0; a write outside it changes nothing and gives false.
  std::int16_t get(int event, int target, int plane = 0) const {
    return contains(event, target, plane) && !blank(event) ? cells_[offset(event, target, plane)] : std::int16_t{0};
  }
  bool set(int event, int target, int plane, std::int16_t value) {
    if (!contains(event, target, plane)) return false;
    writable(event)[offset(event, target, plane)] = value;
    return true;
  }

  // The cells of one event and plane, target 0 first; empty when the event or plane is outside the table. The
  // const row of a blank event may be a row of zeros kept outside the table.
  std::span<std::int16_t> row(int event, int plane);
  std::span<const std::int16_t> row(int event, int plane) const;

  // Every cell to 0.
  void clear();
  // Every cell of the events first..last (inclusive, limited to the table) to 0.
  void clearEvents(int first, int last);
  // Copies all cells of event `from` onto event `to`; false (nothing changed) when either is outside.
  bool copyEvent(int from, int to);
  // Every cell of the table, in layout order.
  std::span<const std::int16_t> cells() const { return {cells_.get(), size_}; }

 private:
  struct FreeCells {
    void operator()(std::int16_t* p) const noexcept;
  };
  std::size_t offset(int event, int target, int plane) const {
    return (static_cast<std::size_t>(event) * static_cast<std::size_t>(planes_) + static_cast<std::size_t>(plane)) *
               static_cast<std::size_t>(targets_) +
           static_cast<std::size_t>(target);
  }
  static std::uint64_t bit(int event) { return std::uint64_t{1} << (static_cast<unsigned>(event) % 64); }
  // The cells for writing the event; from here on the table and the event count as touched (also for a span
  // handed out).
  std::int16_t* writable(int event) {
    untouched_ = false;
    opened_[static_cast<std::size_t>(event) / 64] |= bit(event);
    stamp_ = NewChangeStamp();
    written_.first = std::min(written_.first, event);
    written_.last = std::max(written_.last, event);
    return cells_.get();
  }
  // Sets every cell of the events first..last (within the table) that are not blank to 0.
  void zeroEvents(int first, int last);
  // Gives every event of first..last the cells of the same event of `other` (a table of the same shape), and
  // takes its record of blank events.
  void copyEventsFrom(const LinkTable& other, int first, int last);
  // The table now holds the cells of the table with the stamp `stamp`.
  void sameAs(std::uint64_t stamp) {
    stamp_ = origin_ = stamp;
    written_ = {};
  }
  void swap(LinkTable& other) noexcept;

  int events_ = 0;
  int targets_ = 0;
  int planes_ = 0;
  std::size_t size_ = 0;
  std::unique_ptr<std::int16_t[], FreeCells> cells_;
  bool untouched_ = true;
  std::vector<std::uint64_t> opened_;  // a bit per event, set when the event is opened to writing
  std::uint64_t stamp_ = NewChangeStamp();
  // The stamp the table had when it last took all its cells from a table (or was made), and the events
  // written since: the table differs from the cells of that stamp in these events at most.
  std::uint64_t origin_ = stamp_;
  struct {
    int first = std::numeric_limits<int>::max();
    int last = -1;
  } written_;
};

// The tables of one event source (see the table at the top of this file).
struct ActionTableSet {
  static constexpr int kSwitchOutputs = 512;   // A: 64 modules of 8 outputs
  static constexpr int kDezOutputs = 512;      // B: 256 addresses of 2 outputs
  static constexpr int kDimmerChannels = 128;  // C: 32 modules of 4 channels
  static constexpr int kTimers = 64;           // D
  static constexpr int kFunctionModules = 64;  // E
  static constexpr int kAudioDevices = 32;     // F, G
  static constexpr int kClocks = 4;            // H
  static constexpr int kSwitchPlanes = 3;
  static constexpr int kDimmerPlanes = 4;
  static constexpr int kSwitchWidth = 8;       // outputs per switch module (groups of table A)
  static constexpr int kDezWidth = 2;          // outputs per decentral actuator (groups of table B)
  static constexpr int kDimmerWidth = 4;       // channels per dimmer module (groups of table C)

  explicit ActionTableSet(EventSource source);

  EventSource source;
  int events;
  LinkTable regSwitch;       // A
  LinkTable dezSwitch;       // B
  LinkTable dimmer;          // C
  LinkTable timer;           // D
  LinkTable functionModule;  // E
  LinkTable audio;           // F
  LinkTable audioVolume;     // G
  LinkTable clockSelection;  // H

  // The eight tables in the order A..H (absent ones included).
  std::array<LinkTable*, 8> tables() {
    return {&regSwitch, &dezSwitch, &dimmer, &timer, &functionModule, &audio, &audioVolume, &clockSelection};
  }
  std::array<const LinkTable*, 8> tables() const {
    return {&regSwitch, &dezSwitch, &dimmer, &timer, &functionModule, &audio, &audioVolume, &clockSelection};
  }

  LinkTable& table(LinkTarget t) { return *tables()[static_cast<std::size_t>(t)]; }
  const LinkTable& table(LinkTarget t) const { return *tables()[static_cast<std::size_t>(t)]; }

  // Every cell of the events first..last (inclusive, limited to the source) in every table to 0.
  void clearEvents(int first, int last);
  // Copies every table's cells of event `from` onto event `to`; false when either is outside the source.
  bool copyEvent(int from, int to);
};

struct ActionTables {
  ActionTableSet keys{EventSource::Keys};
  ActionTableSet timers{EventSource::Timers};
  ActionTableSet clocks{EventSource::Clocks};
  ActionTableSet cameras{EventSource::Cameras};
  ActionTableSet weather{EventSource::Weather};
  ActionTableSet logic{EventSource::Logic};
  ActionTableSet functionModules{EventSource::FunctionModules};

  ActionTableSet& of(EventSource s);
  const ActionTableSet& of(EventSource s) const;
};

// Sets planes 0, 1 and 2 of the outputs g*width + k (g 0..highestTargetGroup, k 0..width-1) of the events
// 0..highestSource to 0, limited to the table. Used by the new-project reset for the switch tables.
void ClearLinkMatrix3(int highestSource, int highestTargetGroup, LinkTable& table, int width);

// Sets every cell of the events first..last (inclusive) of the source's action tables to 0: all tables of its
// set, all planes, all targets. The default routines of logic modules, function modules and cameras use it
// to clear the links of the records they reset.
void ClearActionEvents(Model& m, EventSource source, int firstEvent, int lastEvent);

// The steps of the new-project reset that concern these tables; called for every step number in order.
void ActionTablesNewProjectStep(Model& m, int step);

}  // namespace zav
