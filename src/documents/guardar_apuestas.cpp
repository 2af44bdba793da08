/*
 * Saves the calculation's final bets and the Base document under one name picked in a single save
 * dialog. GuardarCombinacion checks in order: that there are bets, the seventh values, the
 * confirmation for very large sets, and that the table holds that many rows. Only then does it
 * build the header from the marked numbers and propose the Base's name with ".VTX". The bet file
 * and the Base are written while the window is locked; the dialog state and chosen path live in
 * Almacen and are shared with the other file dialogs.
 */
#include "documents/guardar_apuestas.h"

#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/fichero_cifrado.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// Each failure of this save, whether the bet count or the Base writer, goes through this one
// prefixed message.
void MostrarErrorGuardar(Plataforma& plataforma, const QString& descripcion) {
  plataforma.mostrarMensaje(
      QStringLiteral("ERROR AL GUARDAR EL FICHERO CON LA REDUCCION (%1)").arg(descripcion),
      Icono::Critico);
}

}  // namespace

QString PedirRutaGuardarApuestas(Almacen& almacen, Plataforma& plataforma,
                                 const QString& propuesto,
                                 const FicheroAcompanante* acompanante) {
  TDialogoFichero& dialogo = almacen.dialogoFichero;
  dialogo.filtro = FILTRO_GUARDAR_APUESTAS;
  dialogo.indiceFiltro = 1;
  dialogo.nombreFichero = propuesto;
  dialogo.titulo = QStringLiteral("Guardar Combinación");
  const QString ruta =
      MostrarDialogoGuardar(plataforma, dialogo, almacen.resultadoDialogo, QStringLiteral(".VTX"),
                            acompanante);
  // The caller later overwrites rutaFichero with the Base's ".xml" path when a path was chosen.
  almacen.rutaFichero = dialogo.nombreFichero;
  return ruta;
}

QString CabeceraApuestas(const Almacen& almacen) {
  QString cabecera;
  // The bound keeps the loop inside numeroMarcado even if the game's maximum were larger; with 3,
  // 17 and 40 marked the header is "031740".
  const int maximo = std::min<int>(almacen.maxNumeroJuego, MAX_NUMERO);
  for (int v = 1; v <= maximo; ++v)
    if (almacen.numeroMarcado[v]) cabecera += FormatoDosDigitos(v);
  return cabecera;
}

void GuardarCombinacion(Almacen& almacen, Plataforma& plataforma,
                        const OperacionesGuardado& operaciones, const AvisosVentana& avisos) {
  const int64_t n = ApuestasFinalesDelJuego(almacen);
  // Zero or a negative count means nothing was generated, so nothing is asked or written.
  if (n <= 0) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: No se han generado apuestas"), Icono::Critico);
    return;
  }
  // Only these two games carry a seventh value that the calculation can validate.
  const bool conReintegro = almacen.tipoJuego == QLatin1String("PRIMITIVA") ||
                            almacen.tipoJuego == QLatin1String("EURODREAMS");
  if (conReintegro && operaciones.validarReintegros && !operaciones.validarReintegros()) return;
  // Above the threshold the player may decline; declining returns before the dialog, so nothing is
  // locked.
  if (n > UMBRAL_AVISO_APUESTAS &&
      !plataforma.preguntarSiNo(
          QStringLiteral("Se han generado más de 3.000.000 de apuestas, ¿ Desea guardar ?"),
          Icono::Pregunta))
    return;
  // The writer reads the final bets in place; a counter that runs past them
  // must not make it read what is not there.
  if (n > almacen.apuestasFinales.filas()) {
    MostrarErrorGuardar(plataforma,
                        QStringLiteral("faltan apuestas finales: hay %1 de %2")
                            .arg(almacen.apuestasFinales.filas())
                            .arg(n));
    return;
  }
  const QString cabecera = CabeceraApuestas(almacen);

  QString propuesto = almacen.nombreBase;
  // Only the last extension goes: "sorteo.xml" proposes "sorteo.VTX", "a.b.xml" proposes
  // "a.b.VTX".
  if (propuesto.contains(QLatin1Char('.'))) propuesto.truncate(propuesto.lastIndexOf(QLatin1Char('.')));
  // The Base goes beside the bets: another file of its name is asked about
  // before anything is written; the Base in use is the player's own.
  const FicheroAcompanante base{QStringLiteral(".xml"), almacen.baseEnUso};
  const QString rutaApuestas =
      PedirRutaGuardarApuestas(almacen, plataforma, propuesto + QStringLiteral(".VTX"), &base);

  // enProceso and the window lock go together, and the unlock below runs on every path that
  // reaches the dialog, cancel included.
  auto bloquear = [&](bool b) {
    almacen.enProceso = b;
    if (avisos.bloquearControles) avisos.bloquearControles(b);
  };
  auto esperando = [&](bool b) {
    if (avisos.esperando) avisos.esperando(b);
  };

  if (!rutaApuestas.isEmpty()) {
    bloquear(true);
    esperando(true);
    // A failed bet file has been reported by the writer; the Base is still saved.
    GuardarApuestasEncriptadas(plataforma, rutaApuestas, cabecera, almacen.apuestasFinales, n,
                               avisos.progreso);
    // The Base sits beside the bets: "C:/j/sorteo.VTX" gives "C:/j/sorteo.xml".
    almacen.rutaFichero = RutaConExtensionForzada(rutaApuestas, QStringLiteral(".xml"));
    QString error;
    FicheroEnUso escrito;
    // A missing Base writer is reported like a failed write, and the Base is not marked saved.
    if (!operaciones.guardarBase) {
      MostrarErrorGuardar(plataforma, QStringLiteral("no hay escritor de la Base"));
    } else if (!operaciones.guardarBase(almacen.rutaFichero, &error, &escrito)) {
      MostrarErrorGuardar(plataforma, error);
    } else {
      // baseEnUso is only replaced on success, so the next save's companion check compares against
      // the file actually written.
      almacen.baseGuardada = true;
      almacen.baseEnUso = escrito;
    }
  }
  bloquear(false);
  esperando(false);
}

}  // namespace vx
