#pragma once
// Reading and writing whole files. Writes go to a temporary name that is
// renamed over the target only when complete, so a failure never leaves a
// half-written file in the user's place.

#include <QByteArray>
#include <QString>

namespace vx {

// Writes `datos` to `ruta` atomically; on failure returns false and a
// description of the cause in `error`.
bool EscribirFicheroCompleto(const QString& ruta, const QByteArray& datos, QString* error);
bool LeerFicheroCompleto(const QString& ruta, QByteArray* datos, QString* error);

// Text files: UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
QString DecodificarTexto(const QByteArray& bytes);
// UTF-8 with every line end made CRLF.
QByteArray CodificarTextoCRLF(const QString& texto);

}  // namespace vx
