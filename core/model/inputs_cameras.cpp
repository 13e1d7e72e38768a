// Camera records packed into the general lines of older files.
#include "model/conversions.h"
#include "model/inputs.h"
#include "model/model.h"

namespace zav {

namespace {

// Cuts the fields of a packed text one after the other: field k ends at the marker "@kk#", searched from the
// start of the marker before it.
class PackedCutter {
 public:
  explicit PackedCutter(std::string_view text) : text_(text) {}

  // The next field; nothing (and every later call nothing) when its marker is missing.
  std::optional<std::string> next() {
    if (failed_) return std::nullopt;
    ++field_;
    const std::string marker = "@" + PadTwoDigits(field_) + "#";
    const std::size_t from = field_ == 1 ? 0 : markerStart_;
    const std::size_t at = text_.find(marker, from);
    if (at == std::string_view::npos) {
      failed_ = true;
      return std::nullopt;
    }
    const std::size_t start = field_ == 1 ? 0 : markerStart_ + 4;
    markerStart_ = at;
    return std::string(text_.substr(start, at - start));
  }

 private:
  std::string_view text_;
  int field_ = 0;
  std::size_t markerStart_ = 0;
  bool failed_ = false;
};

constexpr std::string_view kEmptyLine = "X";

}  // namespace

bool StreamLifetimeInRange(std::string_view text) {
  return ParseWholeNumber(text, kMinStreamLifetime, kMaxStreamLifetime).has_value();
}

std::optional<std::string> PackedField(std::string_view packed, int k) {
  if (k < 1) return std::nullopt;
  PackedCutter cut(packed);
  std::optional<std::string> field;
  for (int i = 1; i <= k; ++i) {
    field = cut.next();
    if (!field) return std::nullopt;
  }
  return field;
}

void UnpackIpCameraLines(Model& m) {
  const auto& generalLines = m.project.legacyGeneralLine;
  const auto& fields = AppCameraFields();
  for (std::size_t i = 0; i < kAppCameras; ++i) {
    const std::string& line = generalLines[i];
    if (line == kEmptyLine) {
      ClearAppCamera(m, static_cast<int>(i));
      continue;
    }
    PackedCutter cut(line);
    for (auto field : fields) {
      auto value = cut.next();
      if (!value) return;
      (m.inputs.*field)[i] = std::move(*value);
    }
  }
}

void UnpackWebAppCameraLines(Model& m) {
  const auto& generalLines = m.project.legacyGeneralLine;
  const auto& fields = WebAppCameraFields();
  for (std::size_t i = 0; i < kWebAppCameras; ++i) {
    const std::string& line = generalLines[i + kAppCameras];
    if (line == kEmptyLine) {
      SetWebAppCameraDefaults(m, static_cast<int>(i), static_cast<int>(i));
      continue;
    }
    PackedCutter cut(line);
    for (auto field : fields) {
      auto value = cut.next();
      if (!value) return;
      (m.inputs.*field)[i] = std::move(*value);
    }
    // The lifetime opens as the current file opens it, so that the project saves and reopens unchanged.
    auto lifetime = m.inputs.webAppCameraStreamLifetime[i];
    if (!StreamLifetimeInRange(lifetime)) lifetime = Dec(kMinStreamLifetime);
  }
}

}  // namespace zav
