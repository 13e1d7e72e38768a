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
  TextBuffer& out = w.text();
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
  // The line decoded by the codec of its table: with `length`, where it stands at the start of `text` (the
  // line's end found in the same pass), otherwise `text` as the whole line.
  auto decode = [&](std::string_view text, std::size_t* length) {
    switch (*sec->target) {
      case LinkTarget::RegSwitch:
        return length ? DecodeLinkMatrix3Line(text, set.regSwitch, S::kSwitchWidth, *length)
                      : DecodeLinkMatrix3(text, set.regSwitch, S::kSwitchWidth);
      case LinkTarget::DezSwitch:
        return length ? DecodeLinkMatrix3Line(text, set.dezSwitch, S::kDezWidth, *length)
                      : DecodeLinkMatrix3(text, set.dezSwitch, S::kDezWidth);
      case LinkTarget::Dimmer:
        return length ? DecodeLinkMatrix4Line(text, set.dimmer, *length) : DecodeLinkMatrix4(text, set.dimmer);
      default: {
        LinkTable& table = set.table(*sec->target);
        return length ? DecodeLinkMatrix2Line(text, table, *length) : DecodeLinkMatrix2(text, table);
      }
    }
  };
  // A line of the usual form is decoded where it stands; any other is taken as a line first.
  if (std::size_t length = 0; decode(r.rest(), &length)) {
    r.takeLine(length);
    return;
  }
  if (r.line(data) && !decode(data, nullptr)) r.fail();
}

}  // namespace zav
