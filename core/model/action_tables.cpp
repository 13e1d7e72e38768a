/*
 * Implements the link tables. A LinkTable holds one zeroed block plus one bit per event that
 * records whether the event was ever opened for writing. Clearing, copying and const reads skip
 * the blank events. Every write passes through writable(), which marks the event, takes a fresh
 * change stamp and widens the written range; copy assignment uses the stamp, the origin and that
 * range to copy only the events that can differ. ActionTableSet builds a source's eight tables
 * (absent ones empty) and passes clearing and event copies on to them, and ActionTables maps a
 * source to its set.
 */
#include "model/action_tables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "model/model.h"

namespace zav {

// The match is exact and case-sensitive; any other text gives no source.
std::optional<EventSource> EventSourceFromKind(std::string_view kind) {
  if (kind == "tasten") return EventSource::Keys;
  if (kind == "timer") return EventSource::Timers;
  if (kind == "uhr") return EventSource::Clocks;
  if (kind == "webcam") return EventSource::Cameras;
  if (kind == "wetter") return EventSource::Weather;
  if (kind == "logic") return EventSource::Logic;
  if (kind == "template") return EventSource::FunctionModules;
  return std::nullopt;
}

// ---- LinkTable ----

void LinkTable::FreeCells::operator()(std::int16_t* p) const noexcept { std::free(p); }

namespace {
// A block of zeroed cells. Large blocks come as fresh pages from the system, which are zero already and
// take memory only once written.
std::int16_t* zeroedCells(std::size_t n) {
  void* p = std::calloc(n, sizeof(std::int16_t));
  // A null block is turned into bad_alloc, so a present table never has null cells.
  if (p == nullptr) throw std::bad_alloc();
  return static_cast<std::int16_t*>(p);
}

// A row of zeros, the const row of a blank event of the model's tables (at most 512 targets).
constexpr std::size_t kZeroRowTargets = 512;
// Static storage, hence all zeros. The const row() hands out views of it for blank events of up to
// 512 targets.
constexpr std::int16_t kZeroRow[kZeroRowTargets] = {};
}  // namespace

LinkTable::LinkTable(int events, int targets, int planes) {
  // A non-positive dimension leaves an absent table: no cells, zero counts, and an empty opened_
  // vector.
  if (events <= 0 || targets <= 0 || planes <= 0) return;
  events_ = events;
  targets_ = targets;
  planes_ = planes;
  size_ = static_cast<std::size_t>(events) * static_cast<std::size_t>(targets) * static_cast<std::size_t>(planes);
  cells_.reset(zeroedCells(size_));
  // One 64-bit word per 64 events, rounded up: 1024 events give 16 words, 320 give 5.
  opened_.assign((static_cast<std::size_t>(events) + 63) / 64, 0);
}

LinkTable::LinkTable(const LinkTable& other)
    : events_(other.events_),
      targets_(other.targets_),
      planes_(other.planes_),
      size_(other.size_),
      untouched_(other.untouched_),
      opened_(other.opened_.size(), 0) {
  // The copy shares the source's stamp, so assigning one onto the other afterwards copies nothing.
  // Its opened_ starts all clear, so copyEventsFrom copies only the source's non-blank events.
  sameAs(other.stamp_);
  if (other.cells_ == nullptr) return;
  cells_.reset(zeroedCells(size_));
  copyEventsFrom(other, 0, events_ - 1);
}

void LinkTable::copyEventsFrom(const LinkTable& other, int first, int last) {
  const std::size_t eventCells = static_cast<std::size_t>(targets_) * static_cast<std::size_t>(planes_);
  // Runs of events that are blank in neither table are copied (or cleared) in one go; an event blank in both
  // holds zeros on both sides already.
  int e = first;
  while (e <= last) {
    if (blank(e) && other.blank(e)) {
      ++e;
      continue;
    }
    const bool from = !other.blank(e);
    int end = e + 1;
    while (end <= last && !(blank(end) && other.blank(end)) && !other.blank(end) == from) ++end;
    const std::size_t at = offset(e, 0, 0), n = static_cast<std::size_t>(end - e) * eventCells;
    if (from) {
      std::memcpy(cells_.get() + at, other.cells_.get() + at, n * sizeof(std::int16_t));
    } else {
      // Open here but blank in `other`: the event is zeroed so that it matches the other table's
      // zeros.
      std::memset(cells_.get() + at, 0, n * sizeof(std::int16_t));
    }
    e = end;
  }
  // The events cleared above count as blank again, just as they are in `other`.
  opened_ = other.opened_;
}

LinkTable& LinkTable::operator=(const LinkTable& other) {
  if (this == &other || stamp_ == other.stamp_) return *this;  // the same stamp: the same cells already
  // Planes need no test, because equal size, events and targets force equal planes.
  if (cells_ == nullptr || other.cells_ == nullptr || size_ != other.size_ || events_ != other.events_ ||
      targets_ != other.targets_) {
    LinkTable copy(other);
    swap(copy);
    return *this;
  }
  // A table of the same shape keeps its block. When it took its cells from `other` and only it changed since,
  // the events it wrote are all that differ.
  int first = 0, last = events_ - 1;
  // `other` is unchanged since this table took its cells, so only the events written here can
  // differ. For example, after writes to events 7 and 12, events 7..12 are copied back.
  if (origin_ == other.stamp_) {
    first = written_.first;
    last = written_.last;
  }
  if (first <= last) {
    copyEventsFrom(other, first, last);
  } else {
    // Nothing was written here since the copy, so only the record of blank events is taken.
    opened_ = other.opened_;
  }
  untouched_ = other.untouched_;
  sameAs(other.stamp_);
  return *this;
}

void LinkTable::swap(LinkTable& other) noexcept {
  std::swap(events_, other.events_);
  std::swap(targets_, other.targets_);
  std::swap(planes_, other.planes_);
  std::swap(size_, other.size_);
  std::swap(cells_, other.cells_);
  std::swap(untouched_, other.untouched_);
  std::swap(opened_, other.opened_);
  // Stamps and written ranges move too, so the move constructor, swapping with a default table,
  // hands over the table's whole identity.
  std::swap(stamp_, other.stamp_);
  std::swap(origin_, other.origin_);
  std::swap(written_, other.written_);
}

std::span<std::int16_t> LinkTable::row(int event, int plane) {
  if (!contains(event, 0, plane)) return {};
  // Handing out a writable row opens the event, even if the caller only reads it.
  return {writable(event) + offset(event, 0, plane), static_cast<std::size_t>(targets_)};
}

std::span<const std::int16_t> LinkTable::row(int event, int plane) const {
  if (!contains(event, 0, plane)) return {};
  const auto n = static_cast<std::size_t>(targets_);
  // Wider tables read a blank row from the block, which is still zero from calloc.
  if (blank(event) && n <= kZeroRowTargets) return {kZeroRow, n};  // no page of the table is read
  return {cells_.get() + offset(event, 0, plane), n};
}

void LinkTable::zeroEvents(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, events_ - 1);
  const std::size_t eventCells = static_cast<std::size_t>(targets_) * static_cast<std::size_t>(planes_);
  // Runs of events that are not blank are cleared in one go.
  for (int e = first; e <= last; ++e) {
    if (blank(e)) continue;
    int end = e + 1;
    while (end <= last && !blank(end)) ++end;
    // Both ends go through writable() so that the written range and the stamp cover the whole run;
    // the events in between are already open.
    writable(e);
    writable(end - 1);
    std::memset(cells_.get() + offset(e, 0, 0), 0, static_cast<std::size_t>(end - e) * eventCells * sizeof(std::int16_t));
    e = end;
  }
}

void LinkTable::clear() {
  // An untouched table is left alone entirely: no cell is written and the stamp is kept.
  if (!untouched_) zeroEvents(0, events_ - 1);
}

void LinkTable::clearEvents(int first, int last) {
  if (!untouched_) zeroEvents(first, last);
}

bool LinkTable::copyEvent(int from, int to) {
  if (!contains(from, 0, 0) || !contains(to, 0, 0)) return false;
  // Equal events, or a table that is all zero, need no work.
  if (from == to || untouched_) return true;
  if (blank(from)) {
    zeroEvents(to, to);
    return true;
  }
  const std::size_t n = static_cast<std::size_t>(targets_) * static_cast<std::size_t>(planes_);
  std::int16_t* cells = writable(to);
  // `from` and `to` differ, so the two event regions in the block do not overlap.
  std::memcpy(cells + offset(to, 0, 0), cells + offset(from, 0, 0), n * sizeof(std::int16_t));
  return true;
}

// ---- ActionTableSet ----

namespace {
LinkTable tableIf(bool present, int events, int targets, int planes) {
  // A default LinkTable is absent: it has no cells and refuses writes.
  return present ? LinkTable(events, targets, planes) : LinkTable();
}
}  // namespace

ActionTableSet::ActionTableSet(EventSource s)
    : source(s),
      events(EventCount(s)),
      regSwitch(events, kSwitchOutputs, kSwitchPlanes),
      dezSwitch(events, kDezOutputs, kSwitchPlanes),
      dimmer(events, kDimmerChannels, kDimmerPlanes),
      timer(tableIf(HasLinkTable(s, LinkTarget::Timer), events, kTimers, 1)),
      functionModule(tableIf(HasLinkTable(s, LinkTarget::FunctionModule), events, kFunctionModules, 1)),
      audio(events, kAudioDevices, 1),
      audioVolume(events, kAudioDevices, 1),
      clockSelection(tableIf(HasLinkTable(s, LinkTarget::ClockSelection), events, kClocks, 1)) {}

void ActionTableSet::clearEvents(int first, int last) {
  for (LinkTable* t : tables()) t->clearEvents(first, last);
}

bool ActionTableSet::copyEvent(int from, int to) {
  if (from < 0 || from >= events || to < 0 || to >= events) return false;
  // The set checks the bounds itself; the false that an absent table returns is ignored.
  for (LinkTable* t : tables()) t->copyEvent(from, to);
  return true;
}

// ---- ActionTables ----

ActionTableSet& ActionTables::of(EventSource s) {
  switch (s) {
    case EventSource::Keys: return keys;
    case EventSource::Timers: return timers;
    case EventSource::Clocks: return clocks;
    case EventSource::Cameras: return cameras;
    case EventSource::Weather: return weather;
    case EventSource::Logic: return logic;
    case EventSource::FunctionModules: return functionModules;
  }
  // Reached only for a value outside the enumerators.
  return keys;
}

// of() only picks a member, so going through the non-const overload writes nothing.
const ActionTableSet& ActionTables::of(EventSource s) const { return const_cast<ActionTables*>(this)->of(s); }

// ---- Clearing ----

void ClearLinkMatrix3(int highestSource, int highestTargetGroup, LinkTable& table, int width) {
  if (width <= 0 || highestTargetGroup < 0 || table.untouched()) return;
  const int lastEvent = std::min(highestSource, table.events() - 1);
  // The product is taken in long long so that it cannot overflow int before the cap below.
  const long long outputs = (static_cast<long long>(highestTargetGroup) + 1) * width;
  const auto n = static_cast<std::size_t>(std::min<long long>(outputs, table.targets()));
  const int planes = std::min(3, table.planes());
  // When the groups cover every target and every plane, the cheaper clearing of whole events is
  // used.
  if (n == static_cast<std::size_t>(table.targets()) && planes == table.planes()) {
    table.clearEvents(0, lastEvent);
    return;
  }
  for (int e = 0; e <= lastEvent; ++e)
    for (int p = 0; p < planes && !table.blank(e); ++p) {
      auto r = table.row(e, p);
      std::fill_n(r.begin(), n, std::int16_t{0});
    }
}

void ClearActionEvents(Model& m, EventSource source, int firstEvent, int lastEvent) {
  m.actions.of(source).clearEvents(firstEvent, lastEvent);
}

// The new-project reset clears every table; the steps are those at which each group of tables is reset,
// kept in their order because other domains' default routines run in between.
void ActionTablesNewProjectStep(Model& m, int step) {
  // Called with every reset step number; steps not listed here change nothing. Clearing an absent
  // or untouched table does nothing.
  ActionTables& a = m.actions;
  switch (step) {
    case 14:
      a.keys.timer.clear();
      a.clocks.timer.clear();
      break;
    case 15:
      a.timers.dimmer.clear();
      break;
    case 18:
      a.weather.dimmer.clear();
      a.weather.timer.clear();
      break;
    case 20:
      a.keys.dimmer.clear();
      a.clocks.dimmer.clear();
      break;
    case 34:
      for (ActionTableSet* s : {&a.keys, &a.timers, &a.clocks, &a.weather}) {
        s->audio.clear();
        s->audioVolume.clear();
      }
      break;
    case 40:
      a.keys.functionModule.clear();
      a.keys.clockSelection.clear();
      a.weather.functionModule.clear();
      a.weather.clockSelection.clear();
      a.timers.functionModule.clear();
      a.timers.clockSelection.clear();
      a.clocks.functionModule.clear();
      break;
    case 42:
      for (EventSource s : kEventSources) {
        ActionTableSet& set = a.of(s);
        // 512 / 8 - 1 = 63 groups of 8 make all 512 outputs, and 512 / 2 - 1 = 255 groups of 2
        // make all 512. Both calls therefore take ClearLinkMatrix3's whole-event path.
        ClearLinkMatrix3(set.events - 1, ActionTableSet::kSwitchOutputs / ActionTableSet::kSwitchWidth - 1,
                         set.regSwitch, ActionTableSet::kSwitchWidth);
        ClearLinkMatrix3(set.events - 1, ActionTableSet::kDezOutputs / ActionTableSet::kDezWidth - 1,
                         set.dezSwitch, ActionTableSet::kDezWidth);
      }
      break;
    default:
      break;
  }
}

}  // namespace zav
