#pragma once
// Reading and writing whole files. Writes go to a temporary name that is
// renamed over the target only when every byte is known written, so a failure
// (a full disk included) never leaves a half or empty file in the user's place.
// Whole-file reads are bounded by what the format can hold.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <exception>
#include <functional>

class QSaveFile;

namespace vx {

// Writes all of `datos`, retrying a short write so that the file's error is
// the system's reason; false when not every byte was taken. Open the file
// Unbuffered, so a write that fails fails here and not at a later flush.
bool EscribirBytes(QFileDevice& fichero, const char* datos, qint64 largo);

// Ends a save begun on `fichero`: writes out what Qt still buffers, checks it
// all reached the file and only then replaces the target. On failure the
// temporary file is discarded, the target stays as it was, and `error` gets
// the cause in Spanish.
bool TerminarGuardado(QSaveFile& fichero, QString* error);

// The one way a file is saved: `escribir` writes the content into the open
// temporary file (through EscribirBytes) and returns false when a write
// fails; the temporary file then replaces `ruta` through TerminarGuardado. On
// any failure the target stays as it was and `error` gets the cause in Spanish.
bool GuardarFichero(const QString& ruta, const std::function<bool(QFileDevice&)>& escribir,
                    QString* error);

// Writes `datos` to `ruta` atomically; on failure returns false and a
// description of the cause in `error`.
bool EscribirFicheroCompleto(const QString& ruta, const QByteArray& datos, QString* error);

// The ceiling of any whole-file read; a format that can hold less passes
// its own, smaller bound.
inline constexpr qint64 TAM_MAXIMO_LECTURA = qint64{256} << 20;

// Reads the whole of `ruta`; a file longer than `tamMaximo` bytes is refused
// before anything is read, so no file can exhaust memory.
bool LeerFicheroCompleto(const QString& ruta, QByteArray* datos, QString* error,
                         qint64 tamMaximo = TAM_MAXIMO_LECTURA);

// A Spanish description of the last failure of a file, for the messages.
QString DescripcionFallo(const QFileDevice& fichero);
// The Spanish description of a common operating-system or Qt error text ("No
// space left on device", "Permission denied", ...) in English, as Qt
// translates it or as the C library words it; Qt's "Existing file <...> is not
// writable" and "<...>: Permission denied" are "permiso denegado". Empty for
// any other text.
QString DescripcionErrorSistema(const QString& texto);

// The description of an exception for the "ERROR AL ..." messages: running
// out of memory (or asking for more than can exist) in Spanish, any other
// exception in its own words.
QString DescripcionExcepcion(const std::exception& e);

// The file's name: the text after the last "/". A "\" belongs to the name, as
// any character but "/" may on this system.
QString NombreSinCarpeta(const QString& ruta);

// `ruta` with a short extension (a "." after the name's first character and at
// most five characters after it) replaced by `extension`; any other name gets
// `extension` added, so a name that begins with "." is never lost. A "\" ends
// the name part too: a folder of a path written on another system is never
// cut, and here it can only keep an extension from being replaced.
QString RutaConExtensionForzada(const QString& ruta, const QString& extension);

// Whether two paths name one file: the same file once links are followed when
// both exist, else the same absolute path. An empty path names no file.
bool MismoFichero(const QString& a, const QString& b);

// A file as the program last read it whole or wrote it: its path and a
// SHA-256 of those bytes. Empty: no such file.
struct FicheroEnUso {
  QString ruta;
  QByteArray huella;
};
FicheroEnUso RecordarFichero(const QString& ruta, const QByteArray& bytes);
// Whether `ruta` is that file and still holds those bytes. A file another
// program wrote since is not, even with the same size and time: a time alone
// is too coarse on some file systems.
bool EsElFicheroEnUso(const QString& ruta, const FicheroEnUso& enUso);

// Text files: UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
QString DecodificarTexto(const QByteArray& bytes);
// UTF-8 with every line end made CRLF.
QByteArray CodificarTextoCRLF(const QString& texto);

}  // namespace vx
