#pragma once
// Plain-text reports: the whole text goes to "VELTRAMIX_<NOMBRE>.txt" in the
// program's folder (an existing file is replaced), then the file is opened in
// the text editor. Every report ends with one extra CRLF.

#include <QByteArray>
#include <QString>

namespace vx {

class Plataforma;

enum class AbrirInforme { Si, No };
enum class MensajeFallo { ConDescripcion, SinDescripcion };

// The path a report of that name goes to.
QString RutaInforme(Plataforma& plataforma, const QString& nombre);

// Tells the user that the report at `ruta` was written but the text editor
// could not open it, naming the file's full path.
void AvisoEditorNoAbierto(Plataforma& plataforma, const QString& ruta);

// Writes and opens the report. On failure shows "ERROR AL GENERAR EL FICHERO EN
// EL BLOC DE NOTAS (<description>)" (or the text alone) and returns false.
bool InformeBlocNotas(Plataforma& plataforma, const QString& nombre, const QString& texto,
                      AbrirInforme abrir = AbrirInforme::Si,
                      MensajeFallo mensaje = MensajeFallo::ConDescripcion);

// The same for a text already in the file's bytes (UTF-8, CRLF line ends), as
// a listing of millions of lines builds it; the extra CRLF is added here too.
bool InformeBlocNotasCodificado(Plataforma& plataforma, const QString& nombre, QByteArray bytes,
                                AbrirInforme abrir = AbrirInforme::Si,
                                MensajeFallo mensaje = MensajeFallo::ConDescripcion);

}  // namespace vx
