/*
 * Supplies the fixed content of the module picture viewer: the list rows a user picks from, the
 * caption and note lines of each of the 17 pages, and the key labels of the clock-selection
 * picture. Each list row carries the number of the page it opens, and the rows are ordered for
 * display rather than by page. PictureViewerOpening maps a page number back to its row. Captions
 * and notes go through ansi, while the list rows are used as written.
 */
#include "shell/module_pages.h"

#include <array>

#include "platform/encoding.h"
#include "time/clock_entries.h"

namespace zav {

// The rows are built by the lambda only on the first call. Every later call returns a reference to
// that same vector.
const std::vector<PictureListRow>& PictureListRows() {
  static const std::vector<PictureListRow> rows = [] {
    struct Raw {
      const char* left;
      const char* tabs;
      const char* right;
      int page;
    };
    // The middle column holds one or two tabs so that the right-hand texts line up after short
    // left-hand texts. The rows follow display order, so page 13 comes first and the MSA page 0
    // comes last.
    static constexpr Raw raw[] = {
        {"Aktor dezentral", "\t", "2 x Switch (S/S)", 13},
        {"Aktor dezentral", "\t", "2 x Motor (M/M)", 14},
        {"Aktor dezentral", "\t", "1 x Switch, 1 x Motor (S/M)", 15},
        {"Unterschied G1/G2", "\t", "Wie erkennt man Unterschied", 16},
        {"Switch 8", "\t\t", "Schaltaktor REG", 1},
        {"Motor 4 x 230 VAC", "\t", "Schaltaktor REG", 2},
        {"Motor 4 x 24 VDC", "\t", "Schaltaktor REG", 8},
        {"Dim 4 x 600 VA", "\t", "Dimmaktor REG", 3},
        {"Dim 4 x 10 V", "\t", "Dimmaktor REG", 4},
        {"Dim 4 x DALI", "\t", "Dimmaktor REG", 5},
        {"Dim 4 x PWM", "\t", "Dimmaktor REG", 10},
        {"Audio 4 x Volume", "\t", "Dimmaktor REG", 11},
        {"Dim 0917.2 (veraltet)", "\t", "Dimmaktor REG", 6},
        {"In 8 x 230 VAC", "\t", "Eingang REG", 7},
        {"In 8 x Dry Contact", "\t", "Eingang REG", 9},
        {"In 8 / Out 8", "\t\t", "Ein-/Ausgang REG", 12},
        {"MSA", "\t\t", "Manuelle Schaltuhrauswahl", 0},
    };
    std::vector<PictureListRow> out;
    // {"Switch 8", "\t\t", "Schaltaktor REG", 1} becomes the row "Switch 8\t\tSchaltaktor REG",
    // which opens page 1.
    for (const Raw& r : raw) out.push_back({std::string(r.left) + r.tabs + r.right, r.page});
    return out;
  }();
  return rows;
}

// Only the first four clock captions are used. Variant 1 joins them in pairs with " /\n", giving
// two two-line labels; variant 2 swaps each pair, giving s2, s1, s4, s3; any other variant gives
// no labels.
std::vector<std::string> ClockSelectionKeyLabels(int variant) {
  const std::string s1 = kClockCaptions[0], s2 = kClockCaptions[1], s3 = kClockCaptions[2], s4 = kClockCaptions[3];
  switch (variant) {
    case 0: return {s1, s2, s3, s4};
    case 1: return {s1 + " /\n" + s2, s3 + " /\n" + s4};
    case 2: return {s2, s1, s4, s3};
    default: return {};
  }
}

std::string PicturePageCaption(int page) {
  // The array is indexed by page number, not by list order: index 3 is the 600 VA dimmer page, and
  // index 0 is the manual clock-selection page.
  static constexpr std::array<const char*, kPicturePages> captions = {
      "Manuelle Schaltuhrauswahl über Taster",
      "KELVARO Switch 8",
      "KELVARO Motor 4 x 230 VAC",
      "KELVARO Dim 4 x 600 VA (und 300 VA)",
      "KELVARO Dim 4 x 10 V",
      "KELVARO Dim 4 x DALI",
      "Dimmer-0917.2 (nicht für neue Projekte)",
      "KELVARO In 8 x 230 VAC",
      "KELVARO Motor 4 x 24 VDC",
      "KELVARO In 8 x Dry Contact",
      "KELVARO Dim 4 x PWM",
      "KELVARO Audio 4 x Volume 100 V",
      "KELVARO In 8 / Out 8",
      "KELVARO Aktor dezentral, 2 x Switch",
      "KELVARO Aktor dezentral, 2 x Motor",
      "KELVARO Aktor dezentral, 1 x Switch, 1 x Motor",
      "Generation G1 und G2 erkennen",
  };
  // This bounds check keeps the array index valid; any other number, including -1, gives an empty
  // caption.
  if (page < 0 || page >= kPicturePages) return {};
  return ansi(captions[static_cast<std::size_t>(page)]);
}

// Only pages 0, 12 and 13 to 16 have notes; every other number leaves lines empty and gives an
// empty vector. Each line is converted on its own, so the hard line breaks in the page 12 text,
// such as "Ausgangs-" / "baugruppe", stay as written.
std::vector<std::string> PicturePageNote(int page) {
  std::vector<const char*> lines;
  switch (page) {
    case 0:
      lines = {"Ausgang 0 = S1: Wochenschaltuhr", "Ausgang 1 = S2: Wochenschaltuhr", "Ausgang 2 = S3: Tagesschaltuhr",
               "Ausgang 3 = S4: Tagesschaltuhr", "Ausgang 4 = Reserve, nicht verwenden",
               "Ausgang 5 = Reserve, nicht verwenden", "Ausgang 6 = Reserve, nicht verwenden",
               "Ausgang 7 = Reserve, nicht verwenden"};
      break;
    case 12:
      lines = {"Je nach Einstellung der Schiebeschalter im Inneren (Input Select) dürfen potenzialfreie",
               "Kontakte (Dry Contact, gemeinsamer Pluspol) oder 24 VDC-Spannungsquellen (Pot-free) ",
               "angeschlossen werden. Die Ausgänge sind potenzialfreie Relaiskontakte mit vergoldeten",
               "Kontakten.",
               "",
               "Um die 8 Relaisausgänge nutzen zu können, definieren Sie eine ganz normale Ausgangs-",
               "baugruppe im Adressbereich Oxx. Wichtig: stellen Sie in der Baugruppe hinter der Ab-",
               "deckung die Adresse für die Eingänge und die Ausgänge an den Drehschaltern ein."};
      break;
    case 13: lines = {"Zwei Schaltkanäle (S/S)"}; break;
    case 14: lines = {"Zwei Motorkanäle (M/M)"}; break;
    case 15: lines = {"Je ein Schalt- und ein Motorkanal (S/M)"}; break;
    case 16: lines = {"Taster bis 2016: Keine oder blaue LEDs", "Taster ab 2017: RGB LEDs"}; break;
    default: break;
  }
  std::vector<std::string> out;
  for (const char* l : lines) out.push_back(ansi(l));
  return out;
}

// -1 returns the defaults: the list stays empty and no row is selected. Any other number fills the
// list and searches the rows in order; page 1 selects row 4 ("Switch 8") and page 0 selects row
// 16. A number that no row carries, such as 17, fills the list and selects nothing.
PictureViewerStart PictureViewerOpening(int picturePage) {
  PictureViewerStart s;
  if (picturePage == -1) return s;
  s.listFilled = true;
  const auto& rows = PictureListRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].page == picturePage) {
      s.selectedRow = static_cast<int>(i);
      // Each page number occurs in only one row, so stopping at the first match changes no result;
      // it only ends the search early.
      break;
    }
  return s;
}

}  // namespace zav
