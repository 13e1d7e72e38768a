/*
 * Splits names into title and subtitle, maps LED feedback source codes to labels and XML
 * attributes by fixed code ranges, and formats the lines and the file of both descriptor builders.
 */
#include "app/app_text.h"

#include "descriptor/xml_text.h"
#include "master/project_copies.h"
#include "model/conversions.h"

namespace zav {

namespace {
constexpr std::size_t kNoSplit = std::string_view::npos;

// The position of the "--" that splits a name, or kNoSplit when the name is all title.
std::size_t splitAt(std::string_view name) {
  const std::size_t p = name.find("--");
  // A "--" at position 0 counts as no split, so "--Licht" stays all title; npos from find already
  // means no split.
  return p == 0 ? kNoSplit : p;
}
}  // namespace

std::string TitlePart(std::string_view name) {
  const std::size_t p = splitAt(name);
  return std::string(p == kNoSplit ? name : name.substr(0, p));
}

std::string SubtitlePart(std::string_view name) {
  const std::size_t p = splitAt(name);
  // Skips the two dashes: "Küche--Licht" gives "Licht", and any later "--" stays in the subtitle.
  return p == kNoSplit ? std::string() : std::string(name.substr(p + 2));
}

std::string FeedbackObjectLabel(int code) {
  // Switch outputs have eight channels per module, so code 43 gives "o05-3". Dimmers have four
  // channels counted from 512, so 637 gives "d31-1".
  if (code >= 0 && code <= 511) return "o" + PadTwoDigits(code / 8) + "-" + Dec(code % 8);
  if (code >= 512 && code <= 639) return "d" + PadTwoDigits((code - 512) / 4) + "-" + Dec((code - 512) % 4);
  if (code == 640 || code == 641) return "-";
  return {};
}

std::string FeedbackAssignmentAttributes(int code) {
  auto attributes = [](std::string_view moduleClass, int module, std::string_view channelClass, int channel) {
    return "moduleClass=\"" + std::string(moduleClass) + "\" moduleIndex=\"" + Dec(module) + "\" channelClass=\"" +
           std::string(channelClass) + "\" channelIndex=\"" + Dec(channel) + "\" direction=\"rx\"";
  };
  if (code >= 0 && code <= 511) return attributes("masterOutModule", code / 8, "masterOutModuleChannel", code % 8);
  if (code >= 512 && code <= 639)
    return attributes("masterDimModule", (code - 512) / 4, "masterDimModuleChannel", (code - 512) % 4);
  // Push-button actuator outputs start at 834 with two channels per module: code 840 gives module
  // 3, channel 0.
  if (code >= 834 && code <= 1345)
    return attributes("masterInModule", (code - 834) / 2, "masterOutModuleChannel", (code - 834) % 2);
  return {};
}

std::string TitleLine(std::string_view text) { return "<title>" + EncodeXmlText(text) + "</title>"; }

void AppendLevelLine(std::string& out, int level, std::string_view text) {
  // Level 3 indents by six blanks.
  if (level > 0) out.append(2 * static_cast<std::size_t>(level), ' ');
  out += text;
  out += "\r\n";
}

bool WriteAppFile(const std::string& path, std::string_view text, UiServices& ui) {
  return WriteExportFile(path, text, ui);
}

}  // namespace zav
