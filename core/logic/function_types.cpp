/*
 * Describes the function module types 0..16. FunctionTypeLayoutOf turns a stored type's leading
 * code into the functions F0..F4 the window uses, whether a long press applies together with its
 * ansi-converted line, and whether select inputs apply. FunctionTypeHelpText builds a CR LF help
 * text from a fixed table indexed by code, expanding one-letter shorthand lines into shared
 * sentences. SelectInputTable returns the fixed truth table of the two select inputs.
 */
#include "logic/function_types.h"

#include "model/conversions.h"
#include "platform/encoding.h"

namespace zav {


namespace {

const char* const kRunsF0 = "Langdruck führt nach x Sekunden F0 aus";
const char* const kStoresF0 = "Langdruck speichert nach x Sekunden F0";
const char* const kRunsF4 = "Langdruck führt nach x Sekunden F4 aus";
const char* const kStoresCurrent = "Langdruck speichert nach x Sekunden aktuelle Funktion F0...F3";

}  // namespace

std::optional<FunctionTypeLayout> FunctionTypeLayoutOf(std::string_view storedType) {
  // The head is at most two characters. A one-digit code therefore matches only when the stored
  // text is that single digit, while "12abc" gives head "12" and code 12.
  const std::string_view head = storedType.substr(0, 2);
  // Compared with Dec of each code in turn; the first equal one decides.
  for (int code = 0; code <= 16; ++code) {
    if (head != Dec(code)) continue;
    FunctionTypeLayout l;
    const bool series = code >= 9;
    // F0 and F4 are always used. F1 is used by the series types 9..16 and by 4 and 7, F2 and F3
    // only by series types. Example: code 4 gives {true, true, false, false, true}.
    l.functions = {true, series || code == 4 || code == 7, series, series, true};
    const char* line = nullptr;
    // Codes 0, 3, 6, 9, 12 and 15 fall to default and keep no long press.
    switch (code) {
      case 1: line = kRunsF0; break;
      case 2: case 5: case 8: line = kStoresF0; break;
      case 4: case 7: case 10: case 13: case 16: line = kRunsF4; break;
      case 11: case 14: line = kStoresCurrent; break;
      default: break;
    }
    if (line) {
      l.longPress = true;
      l.longPressLine = ansi(line);
    }
    // Only types 15 and 16 use the select inputs.
    l.select = code == 15 || code == 16;
    return l;
  }
  // An empty text or an unknown head such as "17" or "x" gives no layout.
  return std::nullopt;
}

std::string FunctionTypeHelpText(int code) {
  struct Type {
    const char* heading;
    const char* trigger;
    const char* longPress;
    const char* application;  // lines separated by '\n'; E, S, P and N? stand for the shared lines
  };
  // Row index equals the type code, so reordering rows changes every type's help.
  static const Type kTypes[17] = {
      {"Typ 00", "«Trigger» löst Funktion F0 aus", "«Trigger-Taste» lange gedrückt hat keine Funktion", "- Einzelne Funktion\nE"},
      {"Typ 01", "«Trigger» hat keine Funktion", "«Trigger-Taste» lange gedrückt löst Funktion F0 aus",
       "- Einzelne Funktion, die mit langem Tastendruck ausgelöst werden soll (z. B. Alles aus)\nE"},
      {"Typ 02", "«Trigger» löst Funktion F0 aus", "«Trigger-Taste» lange gedrückt speichert Schalt- und Dimmzustände in F0", "S\nE"},
      {"Typ 03", "«Trigger» löst abwechselnd Funktion F0 und F4 aus", "«Trigger-Taste» lange gedrückt hat keine Funktion",
       "- Wechsel zwischen zwei Funktionen\nN0\nE"},
      {"Typ 04", "«Trigger» löst abwechselnd Funktion F0 und F1 aus", "«Trigger-Taste» lange gedrückt löst Funktion F4 aus",
       "- Wechsel zwischen zwei Funktionen mit zusätzlicher Clear-Funktion\nN0\nE"},
      {"Typ 05", "«Trigger» löst abwechselnd Funktion F0 und F4 aus", "«Trigger-Taste» lange gedrückt speichert Schalt- und Dimmzustände in F0", "S\nN0\nE"},
      {"Typ 06 (wie Typ 03, aber mit Priorität F4)", "«Trigger» löst abwechselnd Funktion F0 und F4 aus",
       "«Trigger-Taste» lange gedrückt hat keine Funktion", "- Wechsel zwischen zwei Funktionen\nN4\nE"},
      {"Typ 07 (wie Typ 04, aber mit Priorität F1)", "«Trigger» löst abwechselnd Funktion F0 und F1 aus",
       "«Trigger-Taste» lange gedrückt löst Funktion F4 aus", "- Wechsel zwischen zwei Funktionen mit zusätzlicher Clear-Funktion\nN1\nE"},
      {"Typ 08 (wie Typ 05, aber mit Priorität F4)", "«Trigger» löst abwechselnd Funktion F0 und F4 aus",
       "«Trigger-Taste» lange gedrückt speichert Schalt- und Dimmzustände F0", "S\nN4\nE"},
      {"Typ 09", "«Trigger» löst in Serie Funktion F0 bis F3 aus", "«Trigger-Taste» lange gedrückt hat keine Funktion", "- Serienfunktion\nE"},
      {"Typ 10", "«Trigger» löst in Serie Funktion F0 bis F3 aus", "«Trigger-Taste» lange gedrückt löst Funktion F4 aus", "- Serienfunktion\nE"},
      {"Typ 11", "«Trigger» löst in Folge Funktion F0 bis F3 aus",
       "«Trigger-Taste» lange gedrückt speichert Schalt- und Dimmzustände in F0 bis F3", "S\nE"},
      {"Typ 12", "«Trigger» löst in Serie Funktion F0 bis F4 aus", "«Trigger-Taste» lange gedrückt hat keine Funktion", "- Serienfunktion\nE"},
      {"Typ 13", "«Trigger» löst in Serie Funktion F0 bis F4 aus", "«Trigger-Taste» lange gedrückt löst Funktion F4 aus", "- Serienfunktion\nE"},
      {"Typ 14", "«Trigger» löst in Serie Funktion F0 bis F4 aus",
       "«Trigger-Taste» lange gedrückt speichert Schalt- und Dimmzustände F0 bis F3", "S\nE"},
      {"Typ 15", "«Trigger» löst selektierte Funktion F0 bis F3 aus", "«Trigger-Taste» lange gedrückt hat keine Funktion",
       "P\nE\n- «Select-Eingänge» zum Auswählen einer Funktion"},
      {"Typ 16", "«Trigger» löst selektierte Funktion F0 bis F3 aus", "«Trigger-Taste» lange gedrückt löst Funktion F4 aus",
       "P\nE\n- «Select-Eingänge» zum Auswählen einer Funktion"},
  };
  // Checked before indexing the 17-row table.
  if (code < 0 || code > 16) return {};
  const Type& t = kTypes[code];
  // The Clear line is the same for every type and is always added after the long-press line.
  std::string text = std::string(t.heading) + "\r\n" + t.trigger + "\r\n" + t.longPress +
                     "\r\n«Clear» löst Funktion F4 aus\r\n\r\nAnwendung:\r\n";
  std::string_view rest = t.application;
  // Splits on '\n'. The last line needs no newline, because npos leaves rest empty and ends the
  // loop.
  while (!rest.empty()) {
    const auto nl = rest.find('\n');
    const std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    // The shorthand expands as follows: "E" becomes the enable line, "S" the storing line, "P" the
    // situations line, and "N" with a digit the next-trigger line. Example: "N4" ends in "nächster
    // «Trigger» F4". Any other line is copied as is.
    if (line == "E") text += "- «Enable-Eingänge» zum Freigeben von «Trigger»\r\n";
    else if (line == "S")
      text += "- Langer Tastendruck speichert aktuelle Einstellungen bis zum nächsten Senden\r\n  einer Konfiguration zum Master\r\n";
    else if (line == "P") text += "- Funktion in Abhängigkeit von Situationen (Tag/Nacht, Offen/Geschlossen usw.)\r\n";
    else if (line.size() == 2 && line[0] == 'N')
      text += std::string("- Wenn einzelner Switch-/Dimmer-Ausgang ändert, ist nächster «Trigger» F") + line[1] + "\r\n";
    else text += std::string(line) + "\r\n";
  }
  // The whole text goes through ansi once, after all parts have been joined.
  return ansi(text);
}

std::string SelectInputTable() {
  // Read column by column: Select 0 Ein with Select 1 Aus chooses F1, and both Ein choose F3.
  return ansi("Select 0:    ¦Aus¦Ein¦Aus¦Ein¦\r\nSelect 1:    ¦Aus¦Aus¦Ein¦Ein¦\r\n= Funktion:  ¦F0 ¦F1 ¦F2 ¦F3 ¦\r\n");
}

}  // namespace zav
