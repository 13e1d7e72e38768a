// The link sections of the project file: for every event source its tables in the order regSwitch,
// dezSwitch, dimmer, a reserved section, timer, functionModule, audio, audioVolume, clockSelection (a table
// the source does not have has no section). Each section is its heading and one data line: the table's link
// matrix line, or "Reserviert" for the reserved ones.
#include <array>
#include <optional>

#include "model/model.h"
#include "projectfile/link_matrix_codec.h"
#include "projectfile/sections.h"
#include "projectfile/setup_reader.h"
#include "projectfile/setup_writer.h"

namespace zav {

namespace {

constexpr int kFirstLinkSection = 46;
constexpr int kLastLinkSection = 104;
constexpr int kLinkSections = kLastLinkSection - kFirstLinkSection + 1;
constexpr std::string_view kReserved = "Reserviert";

struct LinkSection {
  EventSource source;
  std::optional<LinkTarget> target;  // none: the reserved section
};

// Sections 46..104 in file order.
constexpr std::array<LinkSection, kLinkSections> makeLinkSections() {
  std::array<LinkSection, kLinkSections> out{};
  std::size_t n = 0;
  for (EventSource s : kEventSources) {
    auto add = [&](std::optional<LinkTarget> t) {
      if (t && !HasLinkTable(s, *t)) return;
      out[n++] = {s, t};
    };
    add(LinkTarget::RegSwitch);
    add(LinkTarget::DezSwitch);
    add(LinkTarget::Dimmer);
    add(std::nullopt);
    for (LinkTarget t : {LinkTarget::Timer, LinkTarget::FunctionModule, LinkTarget::Audio, LinkTarget::AudioVolume,
                         LinkTarget::ClockSelection})
      add(t);
  }
  if (n != out.size()) throw "link sections miscounted";  // stops the compilation
  return out;
}

constexpr auto kSections = makeLinkSections();

const LinkSection* linkSection(int number) {
  if (number < kFirstLinkSection || number > kLastLinkSection) return nullptr;
  return &kSections[static_cast<std::size_t>(number - kFirstLinkSection)];
}

using S = ActionTableSet;

}  // namespace

void WriteActionTablesSection(int number, const Model& m, SetupWriter& w) {
  const LinkSection* sec = linkSection(number);
  if (sec == nullptr) return;
  if (!sec->target) {
    w.line(kReserved);
    return;
  }
  const ActionTableSet& set = m.actions.of(sec->source);
  const int last = set.events - 1;
  std::string& out = w.text();
  switch (*sec->target) {
    case LinkTarget::RegSwitch:
      AppendLinkMatrix3(out, last, S::kSwitchOutputs / S::kSwitchWidth - 1, set.regSwitch, S::kSwitchWidth);
      break;
    case LinkTarget::DezSwitch:
      AppendLinkMatrix3(out, last, S::kDezOutputs / S::kDezWidth - 1, set.dezSwitch, S::kDezWidth);
      break;
    case LinkTarget::Dimmer:
      AppendLinkMatrix4(out, last, S::kDimmerChannels / S::kDimmerWidth - 1, set.dimmer);
      break;
    default: {
      const LinkTable& t = set.table(*sec->target);
      AppendLinkMatrix2(out, last, t.targets() - 1, t);
      break;
    }
  }
  w.endLine();
}

void ReadActionTablesSection(int number, Model& m, SetupReader& r) {
  const LinkSection* sec = linkSection(number);
  if (sec == nullptr) return;
  std::string_view data;
  if (!sec->target) {
    r.line(data);  // a reserved section's line is dropped, whatever it holds
    return;
  }
  ActionTableSet& set = m.actions.of(sec->source);
  // A line of the usual form is decoded where it stands, its end found in the same pass; any other is taken
  // as a line first.
  std::size_t length = 0;
  const std::string_view rest = r.rest();
  bool whole = false;
  switch (*sec->target) {
    case LinkTarget::RegSwitch: whole = DecodeLinkMatrix3Line(rest, set.regSwitch, S::kSwitchWidth, length); break;
    case LinkTarget::DezSwitch: whole = DecodeLinkMatrix3Line(rest, set.dezSwitch, S::kDezWidth, length); break;
    case LinkTarget::Dimmer: whole = DecodeLinkMatrix4Line(rest, set.dimmer, length); break;
    default: whole = DecodeLinkMatrix2Line(rest, set.table(*sec->target), length); break;
  }
  if (whole) {
    r.takeLine(length);
    return;
  }
  if (!r.line(data)) return;
  bool ok = true;
  switch (*sec->target) {
    case LinkTarget::RegSwitch: ok = DecodeLinkMatrix3(data, set.regSwitch, S::kSwitchWidth); break;
    case LinkTarget::DezSwitch: ok = DecodeLinkMatrix3(data, set.dezSwitch, S::kDezWidth); break;
    case LinkTarget::Dimmer: ok = DecodeLinkMatrix4(data, set.dimmer); break;
    default: ok = DecodeLinkMatrix2(data, set.table(*sec->target)); break;
  }
  if (!ok) r.fail();
}

}  // namespace zav
