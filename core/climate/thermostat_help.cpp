/*
 * Maps a help topic number to a title and German text for the thermostat window, passing both
 * through ansi before returning them. Topics 1 and 15 share the second-sensor text, and topics 5
 * and 14 share the comfort text; in each pair only the title differs. Any number outside 0..16
 * gives an empty title and text.
 */
#include "climate/thermostats.h"
#include "platform/encoding.h"

namespace zav {

namespace {

// Shared by topic 1 and topic 15, the weighting between the two sensors.
constexpr const char* kSensor2 =
    "Der «Temperatursensor 2» wirkt als zusätzlicher Messpunkt und kann mit der «Gewichtung» in ein Verhältnis zum "
    "ersten gesetzt werden.";
// Used by topic 4 only; topic 13 describes the same timeout in its own wording.
constexpr const char* kAbsence =
    "Eine positive Signalflanke am Eingang «Abwesenheitsabsenkung» startet den «Timeout Abwesenheitsabsenkung». "
    "Ist dieser abgelaufen und der Eingang immer noch aktiv, schaltet der Thermostat auf Abwesenheitsabsenkung um. "
    "Diese bleibt aktiv, bis das Eingangssignal abfällt oder das Komfortaufheizen aktiviert wird.";
// Shared by the comfort input (topic 5) and its timeout (topic 14).
constexpr const char* kComfort =
    "Während die Abwesenheitsabsenkung aktiv ist, schaltet eine positive Signalflanke am Eingang den Thermostaten "
    "auf den Sollwert «Tag/Normal» (Heizen oder Kühlen) und startet den «Timeout Komfortaufheizen». Ist dieser "
    "abgelaufen und der Eingang «Abwesenheitsabsenkung» immer noch aktiv, kehrt der Thermostat in die "
    "Abwesenheitsabsenkung zurück. Fällt der Eingang «Abwesenheitsabsenkung» ab, bevor der Timeout abgelaufen ist, "
    "kehrt der Thermostat in den Normalbetrieb zurück (Heizen oder Kühlen, Tag oder Nachtabsenkung). Ohne aktive "
    "Abwesenheitsabsenkung hat dieser Eingang keine Wirkung.";

}  // namespace

HelpTopic ThermostatHelp(int topic) {
  // The title is a plain pointer because every case assigns a literal; the text is a std::string
  // so that the longer texts can be joined from pieces.
  const char* title = "";
  std::string text;
  switch (topic) {
    case 0:
      title = "Temperatursensor 1";
      text = "Dieser Temperatursensor ist fest diesem Thermostaten zugewiesen.";
      break;
    case 1:
    case 15:
      // One case body serves two topics, and the title alone tells them apart.
      title = topic == 1 ? "Temperatursensor 2" : "Gewichtung Sensor 1 / Sensor 2";
      text = kSensor2;
      break;
    case 2:
      title = "Eingang «Heizen/Kühlen»";
      // The first piece is made a std::string so that the following literals append to it instead
      // of being added as pointers.
      text = std::string("Aktiviert den Kühlbetrieb, wenn der Eingang «Ein» ist. Dieser bleibt solange aktiviert, ") +
             "wie der Eingang aktiviert ist (zustandsgetriggert). Die Information kommt meistens von einer " +
             "Wärmepumpe über eine KELVARO In-Baugruppe.";
      break;
    case 3:
      title = "Eingang «Nachtabsenkung»";
      text = std::string("Aktiviert die Nachtabsenkung, wenn der Eingang «Ein» ist. Diese bleibt solange aktiviert, ") +
             "wie der Eingang aktiviert ist (zustandsgetriggert).";
      break;
    case 4:
      title = "Eingang «Abwesenheitsabsenkung»";
      text = kAbsence;
      break;
    case 5:
    case 14:
      title = topic == 5 ? "Eingang «Komfortaufheizen»" : "Timeout «Komfortaufheizen»";
      text = kComfort;
      break;
    case 6:
      title = "Eingang «Boost»";
      // Topics 6 and 7 describe the same forced-valve pattern with opposite valve states; the
      // window-contact text adds that it outranks Boost.
      text = "Öffnet das Heizventil zwangsweise, solange der Eingang aktiv ist (zustandsgetriggert), und startet "
             "einen Überwachungs-Timeout von 180 Minuten (flankengetriggert). Ist dieser abgelaufen, wird das "
             "Alarmsignal aktiviert. Wird der Eingang inaktiv, fällt das Ventil auf den Zustand des Thermostaten "
             "zurück. Während Abwesenheitsabsenkung und Komfortaufheizen hat der Eingang keine Wirkung. Der "
             "Überwachungs-Timeout ist nicht einstellbar.";
      break;
    case 7:
      title = "Eingang «Fensterkontakt»";
      text = "Schliesst das Heizventil zwangsweise, solange der Eingang aktiv ist (zustandsgetriggert), und startet "
             "einen Überwachungs-Timeout von 180 Minuten (flankengetriggert). Ist dieser abgelaufen, wird das "
             "Alarmsignal aktiviert. Wird der Eingang inaktiv, fällt das Ventil auf den Zustand des Thermostaten "
             "zurück. Dieser Eingang hat eine höhere Priorität als der Eingang «Boost». Während "
             "Abwesenheitsabsenkung und Komfortaufheizen hat der Eingang keine Wirkung. Der Überwachungs-Timeout "
             "ist nicht einstellbar.";
      break;
    case 8:
      title = "Eingang «Ventiltest»";
      text = "Positive Signalflanke am Eingang löst den Ventiltest aus. Das Ventil wird für 10 Minuten geöffnet "
             "(übersteuert) und fällt anschliessend auf den Zustand des Thermostaten zurück. Dieser Eingang hat "
             "höchste Priorität. Die Zeitdauer ist nicht einstellbar.";
      break;
    case 9:
      title = "Hysterese";
      // The worked example splits the hysteresis evenly: 20 minus and plus half of 0.6 gives 19.7
      // and 20.3. The CR LF pairs make the paragraph breaks.
      text = "Die Hysterese definiert die Schaltpunkte unter- und oberhalb der gewünschten Temperatur. Bei einer "
             "Solltemperatur von 20°C mit 0,6°C Hysterese pendelt die Raumtemperatur zwischen 19,7°C und 20,3°C."
             "\r\n\r\nÄussere Einflüsse wie starke Sonneneinstrahlung oder offene Fenster können ein Einhalten der "
             "Solltemperaur verunmöglichen.";
      break;
    case 10:
      title = "Ventiltyp";
      // The two valve types are the two values of the polarity spinner: 0 "Stromlos geschlossen"
      // (NC) and 1 "Stromlos offen" (NO).
      text = "Es gibt zwei Arten von Ventilantrieben: NC = stromlos geschlossen, NO = stromlos offen.";
      break;
    case 11:
      title = "Ventilstellung bei Fehler";
      text = "Definiert die Ventilstellung bei einem Fehler.";
      break;
    case 12:
      title = "Interne Zeitschaltuhr «Verkalkungsschutz»";
      // The day text "--" is the eighth weekday code (day 7), which the time entry of kind 0 shows
      // for a switched-off anti-scale timer.
      text = "Bewirkt das gleiche wie der Eingang «Ventiltest». Falls der Verkalkungsschutz aktiv wird während "
             "Eingang «Ventiltest» bereits aktiv ist wird die Testzeit neu gestartet (gilt auch umgekehrt)."
             "\r\n\r\nWenn als Wochentag -- steht, ist diese Funktion ausgeschaltet.";
      break;
    case 13:
      title = "Timeout «Abwesenheitsabsenkung»";
      text = "Der «Timeout Abwesenheitsabsenkung» wird durch eine positive Signalflanke am Eingang "
             "«Abwesenheitsabsenkung» gestartet. Ist er abgelaufen und der Eingang immer noch aktiv, schaltet der "
             "Thermostat auf Abwesenheitsabsenkung um. Diese bleibt aktiv, bis das Eingangssignal abfällt oder das "
             "Komfortaufheizen aktiviert wird.";
      break;
    case 16:
      title = "Sperren";
      text = "Ein Häkchen bewirkt, dass der angegebene Temperaturwert in der Web-App nicht verstellt werden kann "
             "(wird dort mit «Schloss-Symbol» angezeigt). Ohne Häkchen hat der Temperaturwert keine Bedeutung.";
      break;
    // Unknown topics return an empty HelpTopic without calling ansi.
    default: return {};
  }
  // Both strings go through ansi in this one place after the switch, so no case converts its own
  // text.
  return {ansi(title), ansi(text)};
}

}  // namespace zav
