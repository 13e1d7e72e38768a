/*
 * Builds the getIdentity request for the audio players the master knows and reads its reply into
 * the found-device records of ActuatorsData. It also formats listings of found devices and audio
 * slots, and copies a found device into a slot or empties a slot. foundFields and
 * slotFieldsInFoundOrder list the 28 per-device fields in the same order, so one index moves a
 * value from a found record to a slot. The listings read the first 13 of these fields by index.
 */
#include "live/audio_devices.h"

#include <array>

#include "live/live_request.h"
#include "master/control_service.h"
#include "master/master_request.h"
#include "master/reply_parsers.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"

namespace zav {

namespace {

using Found = ActuatorsData::Texts<ActuatorsData::kFoundDevices>;
using Slot = ActuatorsData::Texts<ActuatorsData::kAudioSlots>;

// Element e fills found field 3 + e.
constexpr std::array<const char*, 10> kElementNames = {"friendlyName", "manufacturer", "manufacturerURL",
                                                        "modelName",    "modelNumber",  "modelDescription",
                                                        "modelURL",     "serialNumber", "locationName",
                                                        "iconURL"};
// Attributes of usableServices. Flag f fills found field 14 + f and also labels its listing line.
constexpr std::array<const char*, 14> kFlagNames = {
    "hasFavorite", "hasFavoriteNext", "hasFavoritePrevious", "hasPause",  "hasPlay",
    "hasPlayToggle", "hasStop", "hasTrackNext", "hasTrackPrevious", "hasMute",
    "hasMuteToggle", "hasVolume", "hasVolumeDown", "hasVolumeUp"};

// The found-device fields in reading order: host, urn, uuid, the ten elements, controllable, the 14 flags.
std::array<Found*, 28> foundFields(ActuatorsData& a) {
  return {&a.upnpFoundHost, &a.upnpFoundUrn, &a.upnpFoundUuid, &a.upnpFoundFriendlyName,
          &a.upnpFoundManufacturer, &a.upnpFoundManufacturerUrl, &a.upnpFoundModelName, &a.upnpFoundModelNumber,
          &a.upnpFoundModelDescription, &a.upnpFoundModelUrl, &a.upnpFoundSerialNumber, &a.upnpFoundLocationName,
          &a.upnpFoundIconUrl, &a.upnpFoundControllable, &a.upnpFoundHasFavorite, &a.upnpFoundHasFavoriteNext,
          &a.upnpFoundHasFavoritePrevious, &a.upnpFoundHasPause, &a.upnpFoundHasPlay, &a.upnpFoundHasPlayToggle,
          &a.upnpFoundHasStop, &a.upnpFoundHasTrackNext, &a.upnpFoundHasTrackPrevious, &a.upnpFoundHasMute,
          &a.upnpFoundHasMuteToggle, &a.upnpFoundHasVolume, &a.upnpFoundHasVolumeDown, &a.upnpFoundHasVolumeUp};
}
// Reuses the writable list. The const_cast only takes addresses, which are handed back as pointers
// to const.
std::array<const Found*, 28> foundFields(const ActuatorsData& a) {
  auto f = foundFields(const_cast<ActuatorsData&>(a));
  std::array<const Found*, 28> out{};
  for (std::size_t i = 0; i < f.size(); ++i) out[i] = f[i];
  return out;
}
// The slot fields that take each found field (the slot's namesakes; volume up before volume down there).
std::array<Slot*, 28> slotFieldsInFoundOrder(ActuatorsData& a) {
  return {&a.upnpSlotHost, &a.upnpSlotUrn, &a.upnpSlotUuid, &a.upnpSlotFriendlyName, &a.upnpSlotManufacturer,
          &a.upnpSlotManufacturerUrl, &a.upnpSlotModelName, &a.upnpSlotModelNumber, &a.upnpSlotModelDescription,
          &a.upnpSlotModelUrl, &a.upnpSlotSerialNumber, &a.upnpSlotLocationName, &a.upnpSlotIconUrl,
          &a.upnpSlotControllable, &a.upnpSlotHasFavorite, &a.upnpSlotHasFavoriteNext,
          &a.upnpSlotHasFavoritePrevious, &a.upnpSlotHasPause, &a.upnpSlotHasPlay, &a.upnpSlotHasPlayToggle,
          &a.upnpSlotHasStop, &a.upnpSlotHasTrackNext, &a.upnpSlotHasTrackPrevious, &a.upnpSlotHasMute,
          &a.upnpSlotHasMuteToggle, &a.upnpSlotHasVolume, &a.upnpSlotHasVolumeDown, &a.upnpSlotHasVolumeUp};
}

// Labels only fields 0..12, so field 13 (controllable) is never printed.
constexpr std::array<const char*, 13> kFieldLabels = {
    "upnpDeviceHost", "upnpDeviceUrn", "upnpDeviceUuid", "friendlyName", "manufacturer", "manufacturerURL",
    "modelName", "modelNumber", "modelDescription", "modelURL", "serialNumber", "locationName", "iconURL"};

std::string fieldLine(std::string_view label, std::string_view value) {
  std::string line(label);
  // Pads labels to 20 columns so values line up: "hasFavoritePrevious" (19 characters) gets one
  // space and "upnpDeviceHost" gets six. A longer label is kept whole.
  if (line.size() < 20) line.resize(20, ' ');
  return line + std::string(value) + "\r\n";
}

// One listing block: title, the 13 field lines and the flags that are not empty, in the given order.
std::string block(std::string_view title, const std::array<std::string, 13>& fields,
                  const std::array<std::pair<const char*, std::string>, 14>& flags) {
  const std::string dashes(49, '-');
  std::string t = "\r\n" + dashes + "\r\n" + std::string(title) + "\r\n" + dashes + "\r\n";
  // Field lines appear even with empty values, unlike the flags.
  for (std::size_t i = 0; i < fields.size(); ++i) t += fieldLine(kFieldLabels[i], fields[i]);
  for (const auto& [name, value] : flags)
    if (!value.empty()) t += fieldLine(name, value);
  return t;
}

}  // namespace

std::string BuildGetIdentitySoap() {
  return SoapEnvelopeHead() + "<s:Body>\r\n<u:getIdentity xmlns:u=\"" + std::string(kControlServiceUrn) +
         "\">\r\n<u:moduleList>\r\n<u:upnpDevice host=\"all\" urn=\"all\" uuid=\"all\" />\r\n</u:moduleList>\r\n"
         "</u:getIdentity>\r\n</s:Body>\r\n</s:Envelope>\r\n";
}

void ReadFoundAudioDevices(std::string_view reply, ActuatorsData& a) {
  auto fields = foundFields(a);
  std::string_view r = reply;
  // Runs for all 32 records whatever the reply holds. Once r is empty, the remaining records are
  // read from nothing.
  for (std::size_t n = 0; n < ActuatorsData::kFoundDevices; ++n) {
    std::string d = GetSoapElementText(r, "upnpDevice");
    (*fields[0])[n] = GetQuotedValue(d, "host", 1);
    (*fields[1])[n] = GetQuotedValue(d, "urn", 1);
    (*fields[2])[n] = GetQuotedValue(d, "uuid", 1);
    for (std::size_t e = 0; e < kElementNames.size(); ++e) (*fields[3 + e])[n] = GetSoapElementText(d, kElementNames[e]);
    // A device is controllable when any of its 14 flags reads exactly "true". Any other spelling,
    // or an empty value, does not count.
    std::string controllable = "false";
    // From here on, d holds only the usableServices part, so the flags are looked up there and not
    // elsewhere in the device.
    d = GetSoapElementText(d, "usableServices");
    for (std::size_t f = 0; f < kFlagNames.size(); ++f) {
      std::string v = GetQuotedValue(d, kFlagNames[f], 1);
      if (v == "true") controllable = "true";
      (*fields[14 + f])[n] = std::move(v);
    }
    (*fields[13])[n] = controllable;
    // On to the next device, six characters (line end and indentation) behind this one's end tag. Without
    // an end tag, or with too little left behind it, there is no further device: the same one is not read
    // again.
    const std::size_t p = FindText(r, "/u:upnpDevice>");
    // The skip of 20 counts the 14 characters of the searched tag text together with the six. A
    // result of 0 is taken as not found.
    if (p == 0 || r.size() < p + 20) {
      r = {};
    } else {
      r = r.substr(p + 20);
    }
  }
}

bool QueryAudioDevices(MasterSession& s, ActuatorsData& a) {
  SendControlRequest(s, "getIdentity", BuildGetIdentitySoap());
  if (s.link.httpReply == "inkompatibel") return false;
  // A 401 status is a refused login. The busy state is ended before the message is shown.
  if (GetHttpStatus(s.link.httpReply) == "401") {
    s.services.ui.setBusy(false);
    LiveInformation(s.services.ui, WrongLoginText());
    return false;
  }
  // Any other reply is read as it stands: one without devices (or with a failed status) empties every record.
  // A request that failed on the way has been reported by the link, and what it left of a reply is not read:
  // the master has reported no device.
  const bool readable = s.link.commFailed == 0 && ReplyIsSuccess(s.link.httpReply);
  // Reading an empty view clears all 32 found records, so a failed request leaves no devices
  // behind and still returns true.
  ReadFoundAudioDevices(readable ? std::string_view(s.link.httpReply) : std::string_view(), a);
  return true;
}

std::string FoundAudioDeviceBlock(const ActuatorsData& a, int n, bool onlyControllable) {
  if (n < 0 || n >= static_cast<int>(ActuatorsData::kFoundDevices)) return {};
  const auto i = static_cast<std::size_t>(n);
  const auto f = foundFields(a);
  // Applies the controllable filter first. A device with no host is left out either way.
  if (onlyControllable && (*f[13])[i] != "true") return {};
  if ((*f[0])[i].empty()) return {};
  std::array<std::string, 13> fields;
  for (std::size_t k = 0; k < 13; ++k) fields[k] = (*f[k])[i];
  std::array<std::pair<const char*, std::string>, 14> flags;
  for (std::size_t k = 0; k < 14; ++k) flags[k] = {kFlagNames[k], (*f[14 + k])[i]};
  return block(ansi("UPnP-Gerätenummer im Netzwerk: [") + Dec(n) + "]", fields, flags);
}

std::string AudioSlotDetails(const ActuatorsData& a, int slot) {
  if (slot < 0 || slot >= static_cast<int>(ActuatorsData::kAudioSlots)) return {};
  const auto s = static_cast<std::size_t>(slot);
  // slotFieldsInFoundOrder needs a non-const reference, but the fields are only read here.
  auto& m = const_cast<ActuatorsData&>(a);
  const auto sf = slotFieldsInFoundOrder(m);
  std::array<std::string, 13> fields;
  for (std::size_t k = 0; k < 13; ++k) fields[k] = (*sf[k])[s];
  // Spelled out so that volume up comes before volume down, unlike the found-device listing, which
  // follows kFlagNames.
  const std::array<std::pair<const char*, std::string>, 14> flags = {{
      {"hasFavorite", a.upnpSlotHasFavorite[s]}, {"hasFavoriteNext", a.upnpSlotHasFavoriteNext[s]},
      {"hasFavoritePrevious", a.upnpSlotHasFavoritePrevious[s]}, {"hasPause", a.upnpSlotHasPause[s]},
      {"hasPlay", a.upnpSlotHasPlay[s]}, {"hasPlayToggle", a.upnpSlotHasPlayToggle[s]},
      {"hasStop", a.upnpSlotHasStop[s]}, {"hasTrackNext", a.upnpSlotHasTrackNext[s]},
      {"hasTrackPrevious", a.upnpSlotHasTrackPrevious[s]}, {"hasMute", a.upnpSlotHasMute[s]},
      {"hasMuteToggle", a.upnpSlotHasMuteToggle[s]}, {"hasVolume", a.upnpSlotHasVolume[s]},
      {"hasVolumeUp", a.upnpSlotHasVolumeUp[s]}, {"hasVolumeDown", a.upnpSlotHasVolumeDown[s]}}};
  return block(ansi("UPnP-Gerätenummer im Master: A") + PadTwoDigits(slot), fields, flags);
}

AudioLinkOutcome LinkAudioDevice(Model& m, int slot, std::string_view typed, std::string_view volumeStep) {
  // Set before any check, so a refused link also marks the project modified.
  m.project.modified = 1;
  ActuatorsData& a = m.actuators;
  // Checks run in this order, and only the empty, out-of-range and missing-UUID refusals turn the
  // box yellow. For example, typed "40" converts, then fails the 0..31 check with a yellow box.
  if (slot < 0 || slot >= static_cast<int>(ActuatorsData::kAudioSlots))
    return {false, ansi("Bitte Eingabe überprüfen"), false};
  if (typed.empty()) return {false, "Darf nicht leer sein", true};
  const std::optional<std::int16_t> n = ToInt16(typed);
  if (!n) return {false, ansi("Bitte Eingabe überprüfen"), false};
  if (*n < 0 || *n > 31) return {false, "Die Eingabe muss zwischen 0 und 31 sein", true};
  const auto d = static_cast<std::size_t>(*n);
  if (a.upnpFoundUuid[d].empty()) return {false, ansi("Dieses Gerät ist nicht vorhanden oder hat keine UUID"), true};
  // Compares against every slot, the target included, so linking a device into the slot it already
  // fills is refused too. Empty slot UUIDs never match, because the found UUID is not empty here.
  for (std::size_t s = 0; s < ActuatorsData::kAudioSlots; ++s)
    if (a.upnpSlotUuid[s] == a.upnpFoundUuid[d])
      return {false,
              ansi("Verknüpfung nicht möglich! Dieses Gerät ist schon verknüpft mit A") +
                  PadTwoDigits(static_cast<int>(s)) + ": " + a.upnpSlotLocation[s],
              false};
  const auto from = foundFields(a);
  const auto to = slotFieldsInFoundOrder(a);
  const auto s = static_cast<std::size_t>(slot);
  // Copies all 28 fields by their shared index. upnpSlotLocation is not among them and stays as it
  // was.
  for (std::size_t k = 0; k < from.size(); ++k) (*to[k])[s] = (*from[k])[d];
  a.upnpSlotVolumeStep[s] = std::string(volumeStep);
  return {true, {}, false};
}

void UnlinkAudioDevice(Model& m, int slot) {
  // Unlike LinkAudioDevice, an invalid slot returns before the project is marked modified.
  if (slot < 0 || slot >= static_cast<int>(ActuatorsData::kAudioSlots)) return;
  m.project.modified = 1;
  for (Slot* f : slotFieldsInFoundOrder(m.actuators)) (*f)[static_cast<std::size_t>(slot)].clear();
}

}  // namespace zav
