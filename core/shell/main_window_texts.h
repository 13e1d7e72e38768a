#pragma once
// The texts the main window builds from the model: its caption, its status bar and the notes frame.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zav {

struct ProjectGlobals;

inline constexpr const char* kProgramBanner = "<<KELVARO Setup Lumera 11.104>>";
inline constexpr const char* kProgramReleaseDate = "03.02.2022";
inline constexpr int kNotesLimit = 50000;

// The caption: banner, "  -  Hauptmenu  -  ", path and extension, and " (Schreibgeschützt)" for a read-only
// project. With `withReadOnlySuffix` false the suffix is never added. A read-only flag other than 0 or 1
// leaves the caption as it is (nothing is returned).
std::optional<std::string> MainWindowCaption(const ProjectGlobals& p, bool withReadOnlySuffix = true);

struct StatusBarTexts {
  std::array<std::string, 5> panels;
  std::string webAppToolTip;  // the tool tip of the link to the master's web app
};

// The five status-bar panels; an address of -1 means none.
StatusBarTexts MakeStatusBarTexts(const std::string& masterHostName, std::int32_t masterPort,
                                  std::int32_t msaInputAddress1, std::int32_t msaInputAddress2,
                                  std::int32_t msaSwitchAddress, const std::string& fileVersionText);

// "Notizen (noch <left> Zeichen frei)" for a notes text of `length` characters.
std::string NotesFrameCaption(std::size_t length);
// How full the notes box is, in percent, rounded half to even.
int NotesGaugePercent(std::size_t length);

}  // namespace zav
