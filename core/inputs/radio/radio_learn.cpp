/*
 * Runs the radio learn cycle against the master's air module and reads which senders it heard.
 * StartRadioLearn sets the task "singleEventLog", RunRadioLearnCycle polls the log and parses it
 * into rows until a sender is heard, and FinishRadioLearn sets "finishEventLog". Every step
 * appends the raw reply and a numbered line of stars to the learn trace.
 */
#include "inputs/radio/radio_learn.h"

#include <algorithm>

#include "master/master_link.h"
#include "model/conversions.h"

namespace zav {

namespace {

constexpr std::string_view kStars = "***************************************************";
constexpr std::string_view kEntryStart = "<u:logentry>";
constexpr std::string_view kEntryEnd = "</u:logentry>";
constexpr std::string_view kModuleEnd = "</u:module>";

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

// The characters from the 1-based position `from` on, at most `count` (fewer at the end of the text).
std::string columns(std::string_view text, std::size_t from, std::size_t count) {
  // A 1-based position is expected: "abcdef" from 3, count 2, gives "cd"; a start past the end
  // gives an empty string.
  return from - 1 < text.size() ? std::string(text.substr(from - 1, count)) : std::string();
}

void appendReply(std::string& trace, const MasterLink& link, std::string_view separator) {
  trace += link.httpReply + "\r\n" + std::string(separator) + "\r\n";
}

}  // namespace

bool ReadAirModuleLog(std::string_view reply, HeardSenders& rows) {
  const std::string lower = lowerAscii(reply);
  bool heard = false;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    // Each row is reset first, so a module without an entry leaves an empty row.
    rows[n] = HeardSender{};
    const std::size_t p = lower.find("index=\"" + Dec(static_cast<int>(n)) + "\"");
    if (p == std::string::npos) continue;
    const std::size_t q = lower.find(kEntryStart, p);
    const std::size_t e = lower.find(kModuleEnd, p);
    // The entry must start before this module's end tag, otherwise it belongs to a later module.
    if (q == std::string::npos || e == std::string::npos || q >= e) continue;
    const std::size_t z = lower.find(kEntryEnd, q);
    if (z == std::string::npos) continue;
    // The text is cut from the original reply with offsets from the lowered copy, which keeps the
    // case of the ID.
    const std::string_view entry = reply.substr(q + kEntryStart.size(), z - q - kEntryStart.size());
    // The ID is taken from characters 25..32 of the entry and the quality from 34..35.
    rows[n].id = columns(entry, 25, 8);
    rows[n].quality = columns(entry, 34, 2);
    heard = true;
  }
  return heard;
}

std::optional<int> ReceptionQualityBar(std::string_view quality) {
  // Only whole numbers in 0..100 give a bar.
  const auto v = ParseWholeNumber(quality, 0, 100);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

bool CanTakeOverHeardId(const HeardSender& row) { return row.id.size() == 8; }

std::string RadioLearnErrorText() { return "Fehler in Enocean_Definition Command5"; }

bool StartRadioLearn(MasterSession& s, RadioLearn& learn) {
  learn.trace.clear();
  SetAirModuleTask(s, "singleEventLog", learn.poll, learn.trace);
  // The star line starts with "1" for the start step; cycles use "2" plus the cycle count.
  appendReply(learn.trace, s.link, "1" + std::string(kStars));
  return s.link.commFailed != 1;
}

LearnCycle RunRadioLearnCycle(MasterSession& s, RadioLearn& learn) {
  // `elapsed` counts cycles, including failed ones.
  ++learn.elapsed;
  GetAirModuleLog(s, learn.poll, learn.trace);
  appendReply(learn.trace, s.link, "2" + std::string(kStars) + Dec(learn.elapsed));
  if (s.link.commFailed == 1) return LearnCycle::CommFailed;
  learn.heard = ReadAirModuleLog(s.link.httpReply, learn.rows);
  for (HeardSender& row : learn.rows) {
    const auto bar = ReceptionQualityBar(row.quality);
    // The first row whose quality does not give a bar ends the cycle as BadReply, with bars of
    // earlier rows already set.
    if (!bar) return LearnCycle::BadReply;
    row.bar = *bar;
  }
  // A cycle that heard a sender marks learning ended; one that heard none keeps it going.
  if (learn.heard) learn.ended = true;
  return LearnCycle::Done;
}

void FinishRadioLearn(MasterSession& s, RadioLearn& learn) {
  SetAirModuleTask(s, "finishEventLog", learn.poll, learn.trace);
  appendReply(learn.trace, s.link, kStars);
}

}  // namespace zav
