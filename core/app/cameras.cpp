/*
 * Supplies the data side of the camera windows. Web-app camera texts, captions and the closing
 * check read the model's per-camera text arrays by index. App cameras convert between a feature
 * set and its bit sum, preset model fields per row, and list the keys of camera-page devices with
 * their input events. The model is only read, never changed.
 */
#include "app/cameras.h"

#include "master/address_check.h"
#include "model/conversions.h"
#include "model/model.h"
#include "platform/encoding.h"
#include "platform/ui_services.h"

namespace zav {

const std::array<WebAppCameraTypeEntry, 5>& WebAppCameraTypes() {
  static const std::array<WebAppCameraTypeEntry, 5> types = {
      {{"Axis (VAPIX API)", 0}, {"DoorBird", 1}, {"2N IP Verso Internal Camera", 4}, {"---", 2}, {"---", 3}}};
  return types;
}

std::array<std::string, 8> WebAppCameraEventTexts(int type) {
  std::array<std::string, 8> texts;
  texts.fill("---");
  // Rows 0 and 1 apply to all three named types, rows 2 to 4 only to DoorBird (1), and rows 5 to 7
  // stay "---" for every type.
  if (type == 0 || type == 1 || type == 4) {
    texts[0] = "Funktion, wenn auf der Web-App eine Kamera aktiv ist";
    texts[1] = "Funktion, wenn auf keiner Web-App mehr eine Kamera aktiv ist";
  }
  if (type == 1) {
    texts[2] = "Funktion (Kurzimpuls), wenn Bewegungsmelder anspricht";
    texts[3] = "Funktion (Kurzimpuls), wenn Doorbell";
    texts[4] = "Funktion (Kurzimpuls), wenn Dooropen";
  }
  return texts;
}

std::string WebAppCameraTabCaption(const Model& m, int k) {
  return Dec(k) + ": " + m.inputs.webAppCameraTitle[static_cast<std::size_t>(k)];
}

std::string WebAppCameraTabToolTip(const Model& m, int k) {
  const auto i = static_cast<std::size_t>(k);
  const InputsData& in = m.inputs;
  return Dec(k) + ": " + in.webAppCameraTitle[i] + " - " + in.webAppCameraHost[i] + " - " + in.webAppCameraPort[i];
}

AddressMarks AddressCheckMarks(std::string_view result) {
  AddressMarks a;
  // Any other result leaves both fields passed and sets no focus.
  if (result == "errDIV") {
    a.hostFaulty = a.portFaulty = true;
    a.focus = CameraField::Port;
  } else if (result == "errIP") {
    a.hostFaulty = true;
    a.focus = CameraField::Host;
  } else if (result == "errDataPort") {
    a.portFaulty = true;
    a.focus = CameraField::Port;
  }
  return a;
}

CameraCheck CheckWebAppCamera(const Model& m, int camera, MasterLink& link, TcpClient& tcp, UiServices& ui) {
  const InputsData& in = m.inputs;
  const auto i = static_cast<std::size_t>(camera);
  CameraCheck check;
  auto mark = [&](CameraField f) {
    check.faulty.push_back(f);
    check.focus = f;
  };
  const std::pair<CameraField, std::string_view> texts[] = {
      {CameraField::Title, in.webAppCameraTitle[i]},       {CameraField::Host, in.webAppCameraHost[i]},
      {CameraField::Port, in.webAppCameraPort[i]},         {CameraField::User, in.webAppCameraUser[i]},
      {CameraField::Password, in.webAppCameraPassword[i]}, {CameraField::Lifetime, in.webAppCameraStreamLifetime[i]}};
  // Empty fields are marked first. The address check runs even when host or port is empty, so a
  // field can appear twice in faulty.
  for (const auto& [field, text] : texts)
    if (text.empty()) mark(field);
  const AddressMarks a =
      AddressCheckMarks(ValidateIpAddress(in.webAppCameraHost[i], in.webAppCameraPort[i], 0, link, tcp, ui));
  if (a.hostFaulty) mark(CameraField::Host);
  if (a.portFaulty) mark(CameraField::Port);
  // The address check's focus replaces that of an empty field, and a bad lifetime, marked last,
  // takes the focus from both.
  if (a.focus) check.focus = a.focus;
  const auto lifetime = ToInt16(in.webAppCameraStreamLifetime[i]);
  if (!lifetime || *lifetime < kMinStreamLifetime || *lifetime > kMaxStreamLifetime) {
    ui.message("ProxyStreamLifetime: Der Wert muss zwischen 120 und 3600 Sekunden sein und darf nur aus Zahlen "
               "bestehen",
               MsgButtons::Ok, MsgIcon::Information, "Information");
    mark(CameraField::Lifetime);
  }
  return check;
}

AppCameraFeatures FeaturesFromBits(std::int32_t bits) {
  AppCameraFeatures f;
  std::int32_t rest = bits;
  auto take = [&](std::int32_t value, bool& flag) {
    // Values are taken highest first: 17152 gives presets (rest 768), then audioIn (rest 256),
    // then videoIn.
    if (rest >= value) {
      flag = true;
      rest -= value;
    }
  };
  take(16384, f.presets);
  take(8192, f.zoom);
  take(4096, f.panTilt);
  take(1024, f.audioOut);
  take(512, f.audioIn);
  take(256, f.videoIn);
  return f;
}

std::int32_t FeatureBits(const AppCameraFeatures& f) {
  // Each bool counts as 0 or 1, so for these six flags the sum undoes FeaturesFromBits.
  return 256 * f.videoIn + 512 * f.audioIn + 1024 * f.audioOut + 4096 * f.panTilt + 8192 * f.zoom +
         16384 * f.presets;
}

AppCameraModelFields AppCameraModelChoice(int position, int row) {
  static const char* const types[] = {"", "axis.m1054.w", "mobotix.t24", "panasonic.bb.hcm5xx"};
  if (position < 1 || position > 3) return {};
  // Each row has its own block of eight ports: row 2 gives stream pool 60018 and control port
  // 60016. Position 0 or out of range gives empty fields.
  return {types[position], Dec(60002 + 8 * row), Dec(60000 + 8 * row)};
}

std::vector<CameraPageKey> CameraPageKeys(const Model& m) {
  constexpr std::int16_t kCameraPageKeysType = 93;
  const InputsData& in = m.inputs;
  std::vector<CameraPageKey> keys;
  for (int c = 0; c < kCombinations; ++c) {
    const auto slot = static_cast<std::size_t>(c * kSlotsPerCombination);
    // Only slot 0 of a combination with an area decides whether it is a camera-page device (type
    // 93).
    if (in.combinationArea[static_cast<std::size_t>(c)].empty() || in.slotDeviceType[slot] != kCameraPageKeysType)
      continue;
    // 24 keys over six addresses: an address beyond 250 would leave the input events.
    const auto address = ParseWholeNumber(in.slotAddress[slot], 0, kInputAddresses - 6);
    for (int k = 0; k < 24; ++k) {
      const std::string_view text = in.keyText[static_cast<std::size_t>(c * kKeysPerCombination + k)];
      if (text.empty() || !address) continue;
      // Each address carries four events, so address 10 gives events 40 to 63 for keys 0 to 23. A
      // device whose address does not parse adds no keys.
      keys.push_back({std::string(text), static_cast<int>(*address) * 4 + k});
    }
  }
  return keys;
}

}  // namespace zav
