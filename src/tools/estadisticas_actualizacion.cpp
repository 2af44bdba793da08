#include "tools/estadisticas_actualizacion.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/api/plataforma.h"
#include "results/cliente_resultados.h"

namespace vx {

void ActualizarFicheroEstadisticas(DatosFicheroEstadisticas& datos, const QString& juego,
                                   Plataforma& plataforma, const ProgresoCarga& progreso) {
  const QString kErrorActualizacion = QStringLiteral("ERROR AL ABRIR EL FICHERO DE ACTUALIZACION");
  PeticionResultados peticion;
  peticion.juego = juego.toUpper();
  // The reply is read whole before any question, so the file is never touched
  // by a reply that cannot be used.
  const ResultadosDescargados respuesta = DescargarResultados(plataforma, peticion);
  if (!AvisarFalloResultados(plataforma, kErrorActualizacion, respuesta)) return;

  const QString carpeta = plataforma.carpetaPrograma();
  const QString rutaLocal = QDir(carpeta).filePath(FICHERO_ESTADISTICAS_LOCAL);
  bool crearFicheroLocal = false;
  if (datos.sorteos.n > 0) {
    if (!plataforma.preguntarSiNo(
            QStringLiteral("Se van actualizar los datos del fichero '%1' con los del fichero de "
                           "INTERNET del juego %2\n¿ Desea continuar ?")
                .arg(datos.rutaFichero.trimmed(), peticion.juego)))
      return;
  } else if (QFileInfo::exists(rutaLocal)) {
    CargarFicheroEstadisticas(datos, rutaLocal, plataforma, progreso);
  } else {
    if (!plataforma.preguntarSiNo(
            QStringLiteral("No hay ningún fichero de sorteos cargado, se va a proceder a crear uno "
                           "nuevo llamado '%1'\nEn la ruta: '%2', ¿ Desea continuar ?")
                .arg(FICHERO_ESTADISTICAS_LOCAL, carpeta)))
      return;
    crearFicheroLocal = true;
  }

  const std::vector<CombinacionSorteo>& sorteos = respuesta.combinaciones;
  // Every draw is checked as the reader will check its line before anything
  // is written: one bad draw would leave a file that no longer loads.
  if (sorteos.empty() || !std::all_of(sorteos.begin(), sorteos.end(), SorteoLegibleEnFichero)) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR AL TRATAR EL FICHERO DE ACTUALIZACION DESDE INTERNET"), Icono::Critico);
    datos.datos.clear();
    return;
  }
  if (crearFicheroLocal) datos.rutaFichero = rutaLocal;
  QString error;
  // Written whole under a temporary name: a failed write leaves the old file.
  if (!EscribirFicheroEstadisticas(datos.rutaFichero, sorteos, &error)) {
    plataforma.mostrarMensaje(kErrorActualizacion + QStringLiteral(" (") + error + QLatin1Char(')'),
                              Icono::Critico);
    return;
  }
  plataforma.mostrarMensaje(QStringLiteral("SE HAN ACTUALIZADO %1 COMBINACIONES EN EL FICHERO: %2")
                                .arg(sorteos.size())
                                .arg(datos.rutaFichero),
                            Icono::Exclamacion);
  CargarFicheroEstadisticas(datos, datos.rutaFichero, plataforma, progreso);
  datos.datos.clear();
}

}  // namespace vx
