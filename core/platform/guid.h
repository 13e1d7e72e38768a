#pragma once
// The creation of GUIDs for the ids of generated documents.
#include <array>
#include <cstdint>
#include <string>

namespace zav {

using GuidBytes = std::array<std::uint8_t, 16>;

class GuidSource {
 public:
  virtual ~GuidSource() = default;
  // A new GUID as its 16 bytes in memory order (the first three fields little-endian); all zeros when the
  // creation failed.
  virtual GuidBytes newGuid() = 0;
};

// Random (version 4) GUIDs from the cryptographic generator.
class RandomGuidSource : public GuidSource {
 public:
  GuidBytes newGuid() override;
};

// The 36-character text of a GUID: its bytes in memory order as two upper-case hex digits each, with "-"
// after the 4th, 6th, 8th and 10th byte.
std::string GuidText(const GuidBytes& bytes);

// GuidText of a new GUID from the source.
std::string NewGuidText(GuidSource& source);

}  // namespace zav
