#pragma once
// The audio-device window's work: the getIdentity query of the audio players the master has found, the
// found-device listing, the slot details, and linking a found device into an audio slot or removing it.
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

struct ActuatorsData;
struct Model;

// The getIdentity envelope asking for every device.
std::string BuildGetIdentitySoap();

// Reads the devices of a getIdentity reply into the 32 found-device records (every record is rewritten;
// records without a device become empty with controllable "false").
void ReadFoundAudioDevices(std::string_view reply, ActuatorsData& a);

// Sends the query and reads its reply. "inkompatibel" and a refused login leave the records as they were
// (the latter with its message); false then.
bool QueryAudioDevices(MasterSession& s, ActuatorsData& a);

// The listing block of found device n; empty when it has no host, or when onlyControllable and it is not
// controllable.
std::string FoundAudioDeviceBlock(const ActuatorsData& a, int n, bool onlyControllable);
// The details block of slot s.
std::string AudioSlotDetails(const ActuatorsData& a, int slot);

// "Übernehmen": links found device number typed into slot. The outcome names the refusal; yellow tells
// whether the input box turns yellow. ProjectModified is set in every case.
struct AudioLinkOutcome {
  bool linked = false;
  std::string message;  // empty when linked
  bool yellow = false;
};
AudioLinkOutcome LinkAudioDevice(Model& m, int slot, std::string_view typed, std::string_view volumeStep);

// "Löschen" answered with Yes: empties the 28 device fields of the slot; location and volume step stay.
void UnlinkAudioDevice(Model& m, int slot);

}  // namespace zav
