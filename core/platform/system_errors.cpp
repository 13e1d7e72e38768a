/*
 * Maps errno values to German descriptions through a fixed table searched in order. The matching
 * UTF-8 text is converted to Windows-1252 for messages. A number not in the table gives a generic
 * text that includes the number.
 */
#include "platform/system_errors.h"

#include <cerrno>
#include <string_view>

#include "platform/encoding.h"

namespace zav {

namespace {

// The text stays UTF-8 in the table; it is converted at each lookup in SystemErrorText.
struct ErrorText {
  int number;
  std::string_view text;  // UTF-8
};

// The numbers that file and network operations give. Where two names share a number (EAGAIN and
// EWOULDBLOCK, ENOTSUP and EOPNOTSUPP on Linux), the first entry counts.
constexpr ErrorText kErrorTexts[] = {
    {EPERM, "Vorgang nicht zulässig"},
    {ENOENT, "Datei oder Ordner nicht gefunden"},
    {EINTR, "Unterbrochener Systemaufruf"},
    {EIO, "Ein-/Ausgabefehler"},
    {ENXIO, "Gerät oder Adresse nicht vorhanden"},
    {E2BIG, "Argumentliste zu lang"},
    {EBADF, "Ungültiger Dateizugriff"},
    {EAGAIN, "Die Ressource ist zurzeit nicht verfügbar"},
    {EWOULDBLOCK, "Die Ressource ist zurzeit nicht verfügbar"},
    {ENOMEM, "Nicht genügend Speicher"},
    {EACCES, "Zugriff verweigert"},
    {EFAULT, "Ungültige Adresse"},
    {EBUSY, "Gerät oder Ressource belegt"},
    {EEXIST, "Die Datei ist bereits vorhanden"},
    {EXDEV, "Verschieben zwischen verschiedenen Laufwerken nicht möglich"},
    {ENODEV, "Gerät nicht vorhanden"},
    {ENOTDIR, "Ein Teil des Pfads ist kein Ordner"},
    {EISDIR, "Der Name ist ein Ordner"},
    {EINVAL, "Ungültiges Argument"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {EMFILE, "Zu viele offene Dateien"},
    {ETXTBSY, "Die Datei wird gerade verwendet"},
    {EFBIG, "Die Datei ist zu groß"},
    {ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger"},
    {ESPIPE, "Ungültige Positionierung"},
    {EROFS, "Der Datenträger ist schreibgeschützt"},
    {EMLINK, "Zu viele Verknüpfungen"},
    {EPIPE, "Die Verbindung ist unterbrochen"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ENOSYS, "Funktion nicht verfügbar"},
    {ENOTEMPTY, "Der Ordner ist nicht leer"},
    {ELOOP, "Zu viele Ebenen symbolischer Links"},
    {EOVERFLOW, "Wert zu groß für den Datentyp"},
    {ENOTSUP, "Vorgang nicht unterstützt"},
    {EOPNOTSUPP, "Vorgang nicht unterstützt"},
    {EDQUOT, "Das Speicherkontingent ist überschritten"},
    {ESTALE, "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig"},
    {ENOLCK, "Keine Sperren verfügbar"},
    {ENOBUFS, "Kein Pufferspeicher verfügbar"},
    {ENOTCONN, "Keine Verbindung"},
    {ECONNREFUSED, "Verbindung abgelehnt"},
    {ECONNRESET, "Die Verbindung wurde von der Gegenseite zurückgesetzt"},
    {ECONNABORTED, "Die Verbindung wurde abgebrochen"},
    {ETIMEDOUT, "Zeitüberschreitung der Verbindung"},
    {ENETDOWN, "Das Netzwerk ist nicht verfügbar"},
    {ENETUNREACH, "Das Netzwerk ist nicht erreichbar"},
    {EHOSTUNREACH, "Der Rechner ist nicht erreichbar"},
    {EADDRNOTAVAIL, "Die Adresse ist nicht verfügbar"},
    {EAFNOSUPPORT, "Adressfamilie nicht unterstützt"},
};

}  // namespace

// Scans the 49 rows in order, so a number listed twice returns the text of its first row.
std::string SystemErrorText(int err) {
  for (const ErrorText& e : kErrorTexts)
    if (e.number == err) return ansi(e.text);
  // Used as is, because digits, letters and the minus sign are the same bytes in both encodings;
  // e.g. -5 gives "Systemfehler -5".
  return "Systemfehler " + std::to_string(err);
}

}  // namespace zav
