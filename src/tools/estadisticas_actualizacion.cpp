#include "tools/estadisticas_actualizacion.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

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
  // The file holds numbers 1..49 only: a draw outside them would be written,
  // then refused by the load that follows, and the user's file lost with it.
  for (size_t i = 0; i < respuesta.combinaciones.size(); ++i) {
    const auto& numeros = respuesta.combinaciones[i].numeros;
    if (std::any_of(numeros.begin() + 1, numeros.begin() + 7,
                    [](uint8_t v) { return v < 1 || v > MAX_NUMERO; })) {
      plataforma.mostrarMensaje(
          kErrorActualizacion +
              QStringLiteral(" (el sorteo %1 de la respuesta tiene números fuera del intervalo 1-49)")
                  .arg(i + 1),
          Icono::Critico);
      return;
    }
  }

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
  if (sorteos.empty()) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR AL TRATAR EL FICHERO DE ACTUALIZACION DESDE INTERNET"), Icono::Critico);
    datos.datos.clear();
    return;
  }
  if (crearFicheroLocal) datos.rutaFichero = rutaLocal;
  QString error;
  // Written whole under a temporary name: a failed write leaves the old file.
  if (!EscribirFicheroEstadisticas(datos.rutaFichero.trimmed(), sorteos, &error)) {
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
