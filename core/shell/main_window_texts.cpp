/*
 * Builds the texts the main window shows from plain values: the caption from the project's path,
 * extension and read-only flag, the five status-bar panels from the master's address data, and the
 * caption and fill gauge of the notes frame from the notes length. None of the functions keep
 * state.
 */
#include "shell/main_window_texts.h"

#include <cmath>

#include "model/conversions.h"
#include "model/project.h"
#include "platform/encoding.h"
#include "time/sequencer.h"

namespace zav {

// The caption is built before the read-only flag is looked at. For path "Namenlos" and extension
// ".zavnet" it reads "<<KELVARO Setup Lumera 11.104>>  -  Hauptmenu  -  Namenlos.zavnet".
std::optional<std::string> MainWindowCaption(const ProjectGlobals& p, bool withReadOnlySuffix) {
  std::string caption = std::string(kProgramBanner) + "  -  Hauptmenu  -  " + p.path + p.extension;
  if (!withReadOnlySuffix) return caption;
  if (p.readOnly == 1) return caption + ansi(" (Schreibgeschützt)");
  if (p.readOnly == 0) return caption;
  // The flag holds neither 0 nor 1 here. An empty optional tells the caller to keep the caption it
  // already shows.
  return std::nullopt;
}

// Each of the three MSA panels is a fixed label followed by MsaAddressText of its address. The
// Ethernet panel and the file-version panel end in two blanks, and the web-app tool tip repeats
// host:port without the label.
StatusBarTexts MakeStatusBarTexts(const std::string& host, std::int32_t port, std::int32_t msa1, std::int32_t msa2,
                                  std::int32_t msaSwitch, const std::string& fileVersionText) {
  auto address = [](const char* head, std::int32_t v) { return head + MsaAddressText(v); };
  StatusBarTexts t;
  t.panels[0] = "Ethernet, " + host + ":" + Dec(port) + "  ";
  t.panels[1] = address("MSA-Klon 1: ", msa1);
  t.panels[2] = address("MSA-Klon 2: ", msa2);
  t.panels[3] = address("MSA-Switch: ", msaSwitch);
  t.panels[4] = "Dateiversion: " + fileVersionText + "  ";
  t.webAppToolTip = host + ":" + Dec(port);
  return t;
}

// The subtraction is done in signed 64-bit values, so a text longer than the limit shows a
// negative count instead of wrapping. For example, 50010 characters give "noch -10 Zeichen frei".
std::string NotesFrameCaption(std::size_t length) {
  return "Notizen (noch " + Dec(static_cast<std::int64_t>(kNotesLimit) - static_cast<std::int64_t>(length)) +
         " Zeichen frei)";
}

// length / 50000 * 100 gives the percentage: 25000 characters give 50, and 50000 give 100.
int NotesGaugePercent(std::size_t length) {
  const double percent = static_cast<double>(length) / kNotesLimit * 100.0;
  const int v = static_cast<int>(std::nearbyint(percent));  // the default rounding mode rounds halves to even
  // A text longer than the limit would go past 100, so the result is clamped into 0..100: 75000
  // characters give 150, which is shown as 100.
  return v < 0 ? 0 : (v > 100 ? 100 : v);
}

}  // namespace zav
