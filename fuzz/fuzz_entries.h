#pragma once
// What each fuzz target does with one input. The fuzz targets call these, and the ordinary tests replay the
// seed corpus and every input that ever failed through the same functions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/action_tables.h"

namespace zav::fuzz {

// How much work an input gets. The fuzzer runs the checks that cost a whole model (an opened project saved,
// opened again and saved once more: support/reopen_property.h) on a fixed share of its inputs, chosen by their
// bytes so that a failing input fails again, and the checked builds' moving of text buffers on a share of the
// writes; the tests that replay the corpus and the regressions run every check on every input.
enum class Depth { Fuzzing, Replay };

// Opens the bytes as a project file from memory (the opening chooses the reader by the header, as for a file
// on disk), then imports the old per-address inputs into the tree as the input editor offers to. A project
// that opened must save to a file that opens again without a message and saves the same (std::logic_error
// otherwise), and is written again after the import.
void OpenProjectInput(std::string_view bytes, Depth depth);

// The bytes are the master's reply to every request of a few live commands and of the version check.
void MasterReplyInput(std::string_view bytes, Depth depth);

// The bytes are the master's 401 reply with its login challenge; the retried request gets a plain 200.
void DigestChallengeInput(std::string_view bytes, Depth depth);

// The bytes after the first are the text from a link matrix line on (projectfile/link_matrix_codec.h). It is read
// as the opening reads a link section (the line decoded where it stands, otherwise cut at its CR LF and decoded
// alone), and the line alone, by every way of reading runs of short numbers that this machine has (projectfile/
// short_numbers.h: wide, shuffled, and every number the exact way), and value by value; each must give what the
// reference reading gives (support/link_line_reference.h, which shares no number reader with the program): the
// same result, the same line end and the same cells (std::logic_error otherwise). The runs of short numbers in the
// text are read by each way on its own as well, and must be what reading the numbers digit by digit one after the
// other reads, as far as the way reads. The first byte chooses the table and the runs' settings (LinkLinesHead).
void LinkLinesInput(std::string_view bytes, Depth depth);
// The shapes of the link tables, with the extents of the keys' tables (model/action_tables.h).
struct LinkLinesShape {
  const char* name;
  int width, planes, targets;
};
inline constexpr LinkLinesShape kLinkLinesShapes[] = {
    {"switch", ActionTableSet::kSwitchWidth, ActionTableSet::kSwitchPlanes, ActionTableSet::kSwitchOutputs},
    {"decentral", ActionTableSet::kDezWidth, ActionTableSet::kSwitchPlanes, ActionTableSet::kDezOutputs},
    {"dimmer", ActionTableSet::kDimmerWidth, ActionTableSet::kDimmerPlanes, ActionTableSet::kDimmerChannels},
    {"plain", 1, 1, ActionTableSet::kTimers}};
// The first byte of such an input: the table's shape (an index into kLinkLinesShapes) and the setting of the
// runs read on their own (0 to 15: bits 0 to 2 how many numbers a call reads at most, bit 3 whether "#" ends a
// number as well as "-"). The other bits of the byte are not used.
constexpr char LinkLinesHead(int shape, int runs) { return static_cast<char>((shape & 3) | (runs & 15) << 2); }

// What every input of a target shares, made before the first input (the fuzz programs call these from
// LLVMFuzzerInitialize): so that no input is charged with it, which under load ran past the fuzzer's
// timeout. For the project file the kept new project (the new-project reset takes most of a second under the
// sanitizers), the model the inputs open into and the whole-model check's model; for the master's replies
// the start of the cryptographic library.
void PrepareOpenProject();
void PrepareMasterExchange();

// The fuzz targets by the name of their corpus folder (fuzz/corpus/<name>, fuzz/regressions/<name>). The
// project file has one target per file generation, all served by the one opening.
struct Target {
  const char* name;
  void (*run)(std::string_view, Depth);
};
inline constexpr Target kTargets[] = {{"open_current", OpenProjectInput},     // file versions 11000 to 11104
                                      {"open_previous", OpenProjectInput},    // file versions 10000 to 10532
                                      {"open_older", OpenProjectInput},       // program versions 7.001 to 9.20
                                      {"open_legacy", OpenProjectInput},      // program versions 5 and 6
                                      {"master_reply", MasterReplyInput},
                                      {"digest_challenge", DigestChallengeInput},
                                      {"link_lines", LinkLinesInput}};

}  // namespace zav::fuzz
