#pragma once
// The camera windows without their widgets: the web-app cameras (types, event texts, usage captions, the
// check at closing) and the app cameras (feature bits, models, the keys of camera-page devices).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "master/master_link.h"

namespace zav {

struct Model;

// ---- Web-app cameras ----

// The list "Kameratyp": entry text and the type stored for it, in list order.
struct WebAppCameraTypeEntry {
  const char* text;
  int value;
};
const std::array<WebAppCameraTypeEntry, 5>& WebAppCameraTypes();

// The descriptions of the eight event rows of a camera type (stored value 0..4; others: all "---").
std::array<std::string, 8> WebAppCameraEventTexts(int type);

// Tab caption "k: title" and tool tip "k: title - host - port" of camera k.
std::string WebAppCameraTabCaption(const Model& m, int camera);
std::string WebAppCameraTabToolTip(const Model& m, int camera);

// The fields of a camera the window marks.
enum class CameraField { Title, Host, Port, User, Password, Lifetime };

// The finding of the check of one stored camera: the fields to mark light red and the field that takes
// the focus (the last fault found).
struct CameraCheck {
  std::vector<CameraField> faulty;
  std::optional<CameraField> focus;
  bool fault() const { return !faulty.empty(); }
};

// Checks the stored record of a camera: six non-empty texts, an address and port the address check accepts
// (it shows its own messages; flag 0), a stream lifetime that is a whole number 120..3600 (else a box).
CameraCheck CheckWebAppCamera(const Model& m, int camera, MasterLink& link, TcpClient& tcp, UiServices& ui);

// The colours of "IP Check" after ValidateIpAddress gave `result`: which of host and port are faulty (the
// rest passed) and which takes the focus.
struct AddressMarks {
  bool hostFaulty = false, portFaulty = false;
  std::optional<CameraField> focus;
};
AddressMarks AddressCheckMarks(std::string_view result);

// ---- App cameras ----

// The six features with their values, highest first as the opening takes a stored value apart:
// Presets 16384, Zoom 8192, Pan+Tilt 4096, Audio Out 1024, Audio In 512, Video In 256.
struct AppCameraFeatures {
  bool videoIn = false, audioIn = false, audioOut = false, panTilt = false, zoom = false, presets = false;
  bool operator==(const AppCameraFeatures&) const = default;
};
AppCameraFeatures FeaturesFromBits(std::int32_t bits);
std::int32_t FeatureBits(const AppCameraFeatures& f);

// The fields the model choice of row r sets: Kameratyp, Streampool, Controlport (position 0 "-" empties
// them; 1 Axis, 2 Mobotix, 3 Panasonic).
struct AppCameraModelFields {
  std::string type, streamPool, controlPort;
};
AppCameraModelFields AppCameraModelChoice(int position, int row);

// The keys offered for camera pages: the named keys 0..23 of "Bedientasten für Kameraseiten" devices in
// slot 0 of a combination with an area, in combination and key order, with their input events.
struct CameraPageKey {
  std::string text;
  int event;
};
std::vector<CameraPageKey> CameraPageKeys(const Model& m);

}  // namespace zav
