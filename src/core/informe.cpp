#include "core/informe.h"

#include <QDir>

#include "core/ficheros.h"
#include "platform/api/plataforma.h"

namespace vx {

QString RutaInforme(Plataforma& plataforma, const QString& nombre) {
  return QDir(plataforma.carpetaPrograma())
      .filePath(QStringLiteral("VELTRAMIX_") + nombre + QStringLiteral(".txt"));
}

bool InformeBlocNotas(Plataforma& plataforma, const QString& nombre, const QString& texto,
                      AbrirInforme abrir, MensajeFallo mensaje) {
  return InformeBlocNotasCodificado(plataforma, nombre, CodificarTextoCRLF(texto), abrir, mensaje);
}

bool InformeBlocNotasCodificado(Plataforma& plataforma, const QString& nombre, QByteArray bytes,
                                AbrirInforme abrir, MensajeFallo mensaje) {
  bytes += "\r\n";
  QString error;
  const QString carpeta = plataforma.carpetaPrograma();
  bool bien = QDir().mkpath(carpeta);
  if (!bien) error = QStringLiteral("no se puede crear la carpeta ") + carpeta;
  const QString ruta = RutaInforme(plataforma, nombre);
  if (bien) bien = EscribirFicheroCompleto(ruta, bytes, &error);
  if (bien && abrir == AbrirInforme::Si && !plataforma.abrirEnEditor(ruta)) {
    bien = false;
    error = QStringLiteral("no se pudo abrir el editor de textos");
  }
  if (!bien) {
    QString aviso = QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS");
    if (mensaje == MensajeFallo::ConDescripcion) aviso += QStringLiteral(" (") + error + QLatin1Char(')');
    plataforma.mostrarMensaje(aviso, Icono::Critico);
  }
  return bien;
}

}  // namespace vx
