// German texts for the error numbers of file operations.
#include "platform/file_error_reason.hpp"

#include <cerrno>

namespace platform {

// Maps an errno value, or the program's own kNotARegularFile, to a message through one switch
// without any state. Zero means no error and gives an empty string; every other number gives some
// text, because unlisted ones fall to the default.
std::string fileErrorReason(int errnum) {
    switch (errnum) {
        case 0: return "";
        // Shares the switch with the errno values, so its number must differ from all of them.
        // openRegularFile sets it for what is neither a regular file nor a directory.
        case kNotARegularFile: return "Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)";
        // checkTarget takes ENOENT as a free name, so a store reports it only from a later step,
        // such as creating the temporary in a missing directory.
        case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
        case EACCES: return "Zugriff verweigert";
        // Also set by checkTarget, without a system call failing, for another user's file in a
        // folder with the sticky bit.
        case EPERM: return "Operation nicht erlaubt";
        // writeTemporary also reports this when a write returns 0, which sets no errno.
        case ENOSPC: return "Kein Platz auf dem Gerät";
        case EDQUOT: return "Speicherplatz-Kontingent überschritten";
        case EROFS: return "Das Dateisystem ist nur lesbar";
        case EISDIR: return "Ist ein Verzeichnis";
        case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis";
        case ENAMETOOLONG: return "Dateiname zu lang";
        case EMFILE: return "Zu viele offene Dateien in diesem Programm";
        case ENFILE: return "Zu viele offene Dateien im System";
        // readWholeFile uses this for a file above its caller's maxBytes, so the limit need not be
        // the file system's.
        case EFBIG: return "Die Datei ist zu groß";
        case EIO: return "Hardwarefehler beim Zugriff auf das Gerät";
        case EBADF: return "Die Datei ist nicht (zum Schreiben) geöffnet";
        // storePngWithText returns this when no PNG could be encoded, for example from an image of
        // width 0.
        case EINVAL: return "Ungültiges Argument";
        case ELOOP: return "Zu viele Ebenen symbolischer Verknüpfungen";
        case ESPIPE: return "Die Datei erlaubt kein Positionieren";
        case ENXIO: return "Gerät oder Adresse nicht vorhanden";
        case ENODEV: return "Kein passendes Gerät";
        case ETXTBSY: return "Die Datei wird gerade ausgeführt";
        // With Overwrite::never this comes before the directory test, so a directory at the name
        // gives this text too.
        case EEXIST: return "Die Datei gibt es schon";
        case EBUSY: return "Gerät oder Datei ist belegt";
        case EAGAIN: return "Vorübergehend nicht verfügbar, bitte später noch einmal versuchen";
        // The file store's read and write loops retry on EINTR, so this is left for calls such as
        // fsync.
        case EINTR: return "Unterbrochen";
        case ENOMEM: return "Kein Speicher mehr frei";
        case EOVERFLOW: return "Die Datei ist für dieses Programm zu groß";
        case EFAULT: return "Ungültige Speicheradresse";
        case EXDEV: return "Die Dateien liegen auf verschiedenen Dateisystemen";
        case ENOTEMPTY: return "Das Verzeichnis ist nicht leer";
        case EMLINK: return "Zu viele Verknüpfungen";
        case ESTALE: return "Die Datei auf dem Netzlaufwerk gibt es nicht mehr";
        case ENOLCK: return "Keine Sperren mehr verfügbar";
        case EDEADLK: return "Eine Verklemmung beim Sperren wurde vermieden";
        // On Linux ENOTSUP has the same value; a case of its own would be a duplicate label and
        // not compile.
        case EOPNOTSUPP: return "Das Dateisystem kann diese Operation nicht";
        case ENOSYS: return "Diese Operation ist nicht verfügbar";
        case ETIMEDOUT: return "Zeitüberschreitung beim Zugriff auf das Gerät";
        case ENOTCONN: return "Das Netzlaufwerk ist nicht verbunden";
        case EHOSTDOWN:
        case EHOSTUNREACH: return "Der Rechner des Netzlaufwerks ist nicht erreichbar";
        case ECONNREFUSED:
        case ECONNRESET:
        case ECONNABORTED: return "Die Verbindung zum Netzlaufwerk wurde abgebrochen";
        case EPIPE: return "Die Gegenseite der Pipe ist geschlossen";
        case EDESTADDRREQ: return "Die Datei hat kein Ziel zum Schreiben";
        case ENOLINK:
        case ECOMM: return "Die Verbindung zum Netzlaufwerk ist unterbrochen";
        case EPROTO: return "Fehler im Protokoll des Netzlaufwerks";
        case ENODATA: return "Keine Daten verfügbar";
        case ENOBUFS: return "Kein Pufferspeicher mehr frei";
        // This number and some below, such as EMEDIUMTYPE and EUCLEAN, are Linux's own and not in
        // POSIX.
        case ENOMEDIUM: return "Kein Datenträger eingelegt";
        case EMEDIUMTYPE: return "Falscher Datenträger";
        case EUCLEAN: return "Das Dateisystem ist beschädigt";
        case EBADMSG:
        case EILSEQ: return "Die Daten sind fehlerhaft";
        case ENOTSOCK: return "Keine Socket-Verbindung";
        case EREMOTEIO: return "Ein-/Ausgabefehler am entfernten Gerät";
        case ECANCELED: return "Die Operation wurde abgebrochen";
        case EKEYEXPIRED:
        case EKEYREJECTED:
        case EKEYREVOKED:
        case ENOKEY: return "Der Schlüssel der verschlüsselten Datei fehlt";
        case ENOTBLK: return "Kein Blockgerät";
        case ENOTTY: return "Ungeeignete Operation für dieses Gerät";
        case ERANGE: return "Das Ergebnis liegt außerhalb des Wertebereichs";
        // Keeps the number so that it can be looked up: 9999 gives "Systemfehler Nummer 9999".
        default: return "Systemfehler Nummer " + std::to_string(errnum);
    }
}

}  // namespace platform
