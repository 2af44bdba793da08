/*
 * Saves a report as VELTRAMIX_<nombre>.txt in the program's folder and may open it in the
 * desktop's editor. Text is made CRLF UTF-8, then InformeBlocNotasCodificado creates the folder,
 * saves through EscribirFicheroCompleto and shows one critical message on failure. When the editor
 * cannot open, false is returned even though the file was saved.
 */
#include "core/informe.h"

#include <QDir>

#include "core/ficheros.h"
#include "platform/api/plataforma.h"

namespace vx {

QString RutaInforme(Plataforma& plataforma, const QString& nombre) {
  return QDir(plataforma.carpetaPrograma())
      .filePath(QStringLiteral("VELTRAMIX_") + nombre + QStringLiteral(".txt"));
}

void AvisoEditorNoAbierto(Plataforma& plataforma, const QString& ruta) {
  // The report is on disk, possibly in a hidden folder: the player needs its path.
  plataforma.mostrarMensaje(
      QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (el fichero se ha guardado "
                     "en %1, pero no se pudo abrir el editor de textos)")
          .arg(QDir::toNativeSeparators(ruta)),
      Icono::Critico);
}

bool InformeBlocNotas(Plataforma& plataforma, const QString& nombre, const QString& texto,
                      AbrirInforme abrir, MensajeFallo mensaje) {
  return InformeBlocNotasCodificado(plataforma, nombre, CodificarTextoCRLF(texto), abrir, mensaje);
}

bool InformeBlocNotasCodificado(Plataforma& plataforma, const QString& nombre, QByteArray bytes,
                                AbrirInforme abrir, MensajeFallo mensaje) {
  // The last line gets a CRLF too, even when the caller encoded the bytes itself.
  bytes += "\r\n";
  QString error;
  const QString carpeta = plataforma.carpetaPrograma();
  // A folder that cannot be made skips the write, and the error names that folder.
  bool bien = QDir().mkpath(carpeta);
  if (!bien) error = QStringLiteral("no se puede crear la carpeta ") + carpeta;
  const QString ruta = RutaInforme(plataforma, nombre);
  if (bien) bien = EscribirFicheroCompleto(ruta, bytes, &error);
  // Only a saved report is opened; returning here keeps the generic message from following the
  // editor's.
  if (bien && abrir == AbrirInforme::Si && !plataforma.abrirEnEditor(ruta)) {
    AvisoEditorNoAbierto(plataforma, ruta);
    return false;
  }
  if (!bien) {
    QString aviso = QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS");
    if (mensaje == MensajeFallo::ConDescripcion) aviso += QStringLiteral(" (") + error + QLatin1Char(')');
    plataforma.mostrarMensaje(aviso, Icono::Critico);
  }
  return bien;
}

}  // namespace vx
