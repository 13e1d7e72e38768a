/*
 * Keeps ten built-in German help texts as UTF-8 string views with bare LF line ends, one per topic
 * in topic order. HelpText picks a text by its 1-based topic number, puts a CR before every LF and
 * converts the result with ansi, so callers get the Windows-1252, CR LF form the header describes.
 * A topic outside 1..kHelpTopics gets a fixed not-available text that goes through the same
 * conversion. The array is sized by kHelpTopics, so adding a topic means raising that constant and
 * appending a text in the same position.
 */
#include "shell/help_texts.h"

#include <array>
#include <string_view>

#include "platform/encoding.h"

namespace zav {

namespace {

// The texts in UTF-8 with "\n" line ends; HelpText converts them.
constexpr std::array<std::string_view, kHelpTopics> kTexts = {
    // 1
    "Hilfe zu den Timer-Funktionen\n"
    "\n"
    "Ein Timer kann auf sechs Arten aufgerufen werden:\n"
    "\n"
    "«Start mit Restart»\n"
    "Der Timer startet bei jedem Aufruf von vorne und führt die Startfunktion aus.\n"
    "\n"
    "«Stop mit Reset»\n"
    "Der laufende Timer wird gestoppt und die Endfunktion ausgeführt. Ein wiederholter Aufruf hat keine "
    "Wirkung.\n"
    "\n"
    "«Start <-> Reset (Ökoswitch)»\n"
    "Der Timer startet von vorne und führt die Startfunktion aus. Ein wiederholter Aufruf stoppt den laufenden "
    "Timer und führt die Endfunktion aus.\n"
    "\n"
    "«Start ohne Restart»\n"
    "Der Timer startet von vorne und führt die Startfunktion aus. Ein wiederholter Aufruf hat keine Wirkung, "
    "bis der Timer vollständig abgelaufen ist.\n"
    "\n"
    "«Stop ohne Reset»\n"
    "Der laufende Timer wird gestoppt, ohne dass eine weitere Funktion ausgeführt wird. Ein wiederholter Aufruf "
    "hat keine Wirkung.\n"
    "\n"
    "«Start <-> Stop abwechselnd»\n"
    "Abwechselnd startet der Timer von vorne mit der Startfunktion, und der laufende Timer wird gestoppt, ohne "
    "dass eine weitere Funktion ausgeführt wird.\n",
    // 2
    "Hilfe zur Ereignissuche\n"
    "\n"
    "Die Ereignissuche listet alle Ereignisse auf, die einen gewählten Ausgang, einen Timer oder ein Audiogerät "
    "beeinflussen: Tastendruck oder Befehle von Wetter-, Timer-, Logik-, Funktions-, Schaltuhr- und "
    "Thermostat-Modulen.\n"
    "\n"
    "Zusätzlich werden Switch- und Dimmer-Ausgänge aufgeführt, die in Module eingebunden sind (zum Beispiel auf "
    "eine Tasten-LED oder in ein Funktionsmodul).\n"
    "\n"
    "Bei einem Temperatursensor wird angezeigt, mit welchen Modulen er verknüpft ist (Wetterfunktionen und "
    "Thermostaten, auch mehrere gleichzeitig).\n"
    "\n"
    "Bei den Schaltuhren werden die Ereignisse gefunden, welche die Schaltuhren aktivieren und deaktivieren.\n"
    "\n"
    "Um die Liste zu drucken, kopieren Sie sie mit der Schaltfläche in die Zwischenablage und fügen Sie sie in "
    "ein Textverarbeitungsprogramm ein.\n",
    // 3
    "Hilfe zum Verbinden von Audiogeräten\n"
    "\n"
    "Wird kein Gerät gefunden, ist eventuell der UPnP-Port des Masters ausgeschaltet. Er wird auf der Webseite "
    "des Masters unter \"Einstellungen - Netzwerk\" eingeschaltet.\n"
    "\n"
    "Nach einem Reset des Masters oder des Routers oder nach einem Stromunterbruch der Abspielgeräte kann es bis "
    "zu 5 Minuten dauern, bis alle Geräte gefunden sind.\n"
    "\n"
    "\"Raum oder Standort\" kann auch ohne Gerät vordefiniert werden. Die Funktionen werden dann in doppelten "
    "eckigen Klammern angezeigt (zum Beispiel [[Play]]), bis ein Gerät verbunden ist. Dasselbe gilt für "
    "Funktionen, die das gewählte Gerät nicht unterstützt.\n"
    "\n"
    "Schritt 1: \"Anzeigen\"\n"
    "Die linke Liste zeigt die UPnP-Audiogeräte, die jetzt im Netzwerk sind. Warten Sie nach dem Einschalten "
    "etwa 5 Minuten, bevor Sie suchen. Die Suche darf wiederholt werden und kann die Reihenfolge ändern.\n"
    "\n"
    "Schritt 2: \"Verbinden\"\n"
    "Es können bis zu 32 Audiogeräte (0 bis 31) verbunden werden. Geben Sie den Standort ein, suchen Sie das "
    "Gerät links, notieren Sie die Nummer in eckigen Klammern seiner Überschrift, öffnen Sie mit \"Edit\" die "
    "Eigenschaften des Standorts und tragen Sie diese Nummer ein.\n",
    // 4
    "Hilfe zu den Audiogeräten\n"
    "\n"
    "Befehle an die Audiogeräte:\n"
    "\n"
    "Pause, Play, Play/Pause, Stop\n"
    "Springe vor, Springe zurück: nächster oder vorheriger Titel\n"
    "Mute ein, Mute aus, Mute ein/aus: Ton aus- und einschalten\n"
    "Lautstärke: setzt die Lautstärke auf einen Wert 0...100\n"
    "Lautstärke +, Lautstärke -: ändert die Lautstärke bei jedem Tastendruck um die Schrittweite\n"
    "Favorit vor, Favorit zurück: nächster oder vorheriger Favorit\n"
    "Favorit x: lädt den Favoriten x, setzt die Lautstärke und startet die Wiedergabe\n"
    "\n"
    "Rückmeldungen der Geräte, die für Tasten-LEDs verwendet werden können:\n"
    "\n"
    "Online, Transport (spielt einen Titel oder Internetradio), Mute, Hat Vorgänger, Hat Nachfolger, "
    "Lädt Favorit\n",
    // 5
    "Inbetriebnahme ohne Router\n"
    "\n"
    "Am einfachsten ist die Inbetriebnahme mit einem WLAN-Router, an dem PC und Master auf \"DHCP\" "
    "eingestellt sind. Der Master zeigt seine aktuelle IP-Adresse im Display an; die Taste \"IP-Mode\" zeigt, "
    "ob die Adresse über \"DHCP\" bezogen wird oder \"Static\" ist.\n"
    "\n"
    "Ohne Router:\n"
    "1. Master und PC mit einem Netzwerkkabel verbinden.\n"
    "2. Die Taste \"IP-Mode\" sehr lange drücken, bis unten rechts im Display \"Static\" erscheint.\n"
    "3. Die Taste \"Reset\" kurz drücken.\n"
    "4. Dem Netzwerkadapter des PCs eine Adresse im Subnetz des Masters geben, zum Beispiel Master "
    "192.168.1.100 und PC 192.168.1.10 mit der Subnetzmaske 255.255.255.0.\n"
    "\n"
    "Danach alles zurückstellen:\n"
    "1. Das Netzwerkkabel ausstecken.\n"
    "2. Die Taste \"IP-Mode\" sehr lange drücken, bis \"DHCP\" erscheint.\n"
    "3. Die Taste \"Reset\" kurz drücken.\n"
    "4. Den Netzwerkadapter des PCs wieder auf \"DHCP\" stellen.\n",
    // 6
    "Hilfe zu den RGB-Tasten-LEDs\n"
    "\n"
    "Um zum Beispiel alle Tasten-LEDs von der Systemfarbe Blau auf Rot für \"Ein\" und \"Aus\" zu ändern, "
    "verwenden Sie die Schaltfläche \"Tasten-LED-Farben ersetzen ...\" und klicken danach auf die Ziffer der "
    "alten und der neuen Farbe.\n"
    "\n"
    "Eine Kundenfarbe kann jederzeit angepasst werden, indem Sie in ihr Farbfeld klicken.\n"
    "\n"
    "Die Tasten-LEDs zeigen die Farben nicht genau so an wie der Bildschirm des PCs.\n",
    // 7
    "Hilfe zu den Funkempfängern \"KELVARO Air Receiver\"\n"
    "\n"
    "Es können bis zu 8 Funkempfänger verwendet werden. Jeder empfängt höchstens 32 Sender.\n"
    "\n"
    "Mit mehreren Empfängern kann die Empfangsstärke in der Web-App oder in diesem Programm angezeigt werden.\n"
    "\n"
    "Ein Sender wird dem Empfänger mit dem besten Empfang zugeordnet, und nur einem einzigen Empfänger.\n",
    // 8
    "Hilfe zur Strukturansicht und zur App\n"
    "\n"
    "Es werden nur Tasten exportiert, die einen Tastentext haben.\n"
    "\n"
    "Die Eigenschaften einer Taste ändern Sie mit einem Rechtsklick auf die Taste im grossen Bild.\n"
    "\n"
    "Zwei aufeinanderfolgende Bindestriche in einem Standort- oder Raumtext (zum Beispiel "
    "\"Erdgeschoss--Einlegerwohnung\", \"Schlafen--Balkonseite\") ergeben auf den Navigationselementen der App "
    "einen Untertitel. Die Strukturansicht zeigt die Bindestriche so, wie sie eingegeben wurden.\n",
    // 9
    "Hilfe zu den Logik-Funktionen\n"
    "\n"
    "Bis zu 3 Eingänge (reale Switch- und Dimmer-Baugruppen, virtuelle Switch-Baugruppen) lösen Ereignisse für "
    "«erfüllt» und «nicht erfüllt» aus. Diese können mit einer Wartezeit verzögert und periodisch wiederholt "
    "werden.\n"
    "\n"
    "Beispiel: Ein langer Tastendruck soll «Zentral aus» senden. Die Taste schaltet einen virtuellen Switch mit "
    "der Funktion «Impuls»; ein Logikmodul mit diesem einen Eingang und einer Wartezeit löst danach «Zentral "
    "aus» aus.\n"
    "\n"
    "Achtung: Beim Schliessen des Logik-Fensters wird auf Zirkelbezüge geprüft. Ein Ausgang, der auf einen "
    "Eingang desselben Moduls zurückgeführt wird, ist nur mit einer Wartezeit erlaubt, da er sonst den Master "
    "überlasten würde. Zirkelbezüge über mehrere Stufen werden nicht erkannt. Ein verdächtiges Modul kann mit "
    "dem Kästchen in seinem Listeneintrag vorübergehend ausgeschaltet werden.\n",
    // 10
    "Hilfe zu den Funktionsmodulen\n"
    "\n"
    "Bei jedem «Trigger» führt ein Funktionsmodul eine vordefinierte Funktion oder die nächste Funktion einer "
    "Reihe aus. Mit einer Taste als Trigger werden kurze und lange Tastendrücke je nach Typ unterschieden, zum "
    "Beispiel vier Lichtszenen und eine Aus-Funktion auf einer Taste.\n"
    "\n"
    "Die zwei «Enable-Eingänge», verknüpft mit Switch- oder Dimmer-Ausgängen, geben den Trigger frei.\n"
    "\n"
    "«Clear» beendet das Modul in einem definierten Zustand (Funktion F4) und wirkt immer, unabhängig von den "
    "Enable-Eingängen.\n"
    "\n"
    "Die «Select-Eingänge» wählen nach ihrem Zustand eine von vier Funktionen aus (zum Beispiel Lichtstimmungen "
    "für Tag und Nacht).\n",
};

}  // namespace

// Topic numbers are 1-based: topic 1 reads kTexts[0], the timer help, and topic 10 reads
// kTexts[9], the function-module help.
std::string HelpText(int topic) {
  // This guard must come before the index is built, because topic 0 would make topic - 1 negative,
  // and the size_t cast would turn that into a huge index; topic 11 would run one past the array.
  if (topic < 1 || topic > kHelpTopics) return ansi("Hilfe nicht verfügbar");
  const std::string_view utf8 = kTexts[static_cast<std::size_t>(topic - 1)];
  std::string crlf;
  // The 64 extra bytes leave room for the inserted CRs; a text with more line ends just makes the
  // string grow on its own.
  crlf.reserve(utf8.size() + 64);
  // A byte-wise scan is enough in UTF-8, because the byte 0x0A never occurs inside a multi-byte
  // sequence, so no umlaut or guillemet can be split.
  for (char c : utf8) {
    // The CR goes in before the LF itself: "a\n\nb" becomes "a\r\n\r\nb". Appending it afterwards
    // would give LF CR.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  // The conversion runs once on the whole CR LF text, so the whole topic is converted in a single
  // call.
  return ansi(crlf);
}

}  // namespace zav
