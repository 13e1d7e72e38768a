#pragma once
// What each fuzz target does with one input. The fuzz targets call these, and the ordinary tests replay the
// seed corpus and every input that ever failed through the same functions.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zav::fuzz {

// Opens the bytes as a project file from memory (every file generation the opening knows); a file that
// opened is written again.
void OpenProjectInput(std::string_view bytes);

// The bytes are the master's reply to every request of a few live commands and of the version check.
void MasterReplyInput(std::string_view bytes);

// The bytes are the master's 401 reply with its login challenge; the retried request gets a plain 200.
void DigestChallengeInput(std::string_view bytes);

// The fuzz targets by the name of their corpus folder.
struct Target {
  const char* name;
  void (*run)(std::string_view);
};
inline constexpr Target kTargets[] = {{"open_project", OpenProjectInput},
                                      {"master_reply", MasterReplyInput},
                                      {"digest_challenge", DigestChallengeInput}};

}  // namespace zav::fuzz
