/*
 * Own systems: an imported bet set rewritten onto other numbers. The source numbers that appear in
 * the bets, ascending, are mapped one to one onto the marked destination numbers. The mapping
 * follows either their order or the user's combo choice for each destination. MapearApuestas
 * rewrites every bet through that map into almacen.apuestasGuardar, which is saved encrypted with
 * 0 in column 7 and emptied afterwards. ContarApariciones and TextoPorcentajeAparicion give
 * per-number counts and their percentage text.
 */
#include "tools/sistemas_propios.h"

#include <algorithm>

#include "core/almacen.h"
#include "core/formato.h"
#include "documents/fichero_cifrado.h"
#include "platform/api/plataforma.h"
#include "tools/ficheros_herramientas.h"

namespace vx {

CuentaNumeros ContarApariciones(const TablaApuestas& apuestas, int32_t numApuestas) {
  CuentaNumeros cuenta{};
  for (int32_t j = 1; j <= numApuestas; ++j) {
    const uint8_t* fila = apuestas.fila(j);
    // Values outside 1..MAX_NUMERO are not counted.
    for (int c = 0; c < 6; ++c)
      if (fila[c] >= 1 && fila[c] <= MAX_NUMERO) ++cuenta[fila[c]];
  }
  return cuenta;
}

QString TextoPorcentajeAparicion(int32_t apariciones, int32_t total) {
  if (total <= 0) return QStringLiteral("0");
  // Hundredths of a percent, rounded in whole numbers so a half is exact.
  const int64_t numerador = static_cast<int64_t>(apariciones) * 10000;
  // Hundredths are rounded half to even. 1 of 32 is 312.5 hundredths and stays 312 ("3,12"); 3 of
  // 32 is 937.5 and becomes 938 ("9,38").
  int64_t centesimas = numerador / total;
  const int64_t resto = numerador % total;
  if (2 * resto > total || (2 * resto == total && centesimas % 2 != 0)) ++centesimas;
  QString texto = QString::number(centesimas / 100);
  const int64_t decimales = centesimas % 100;
  if (decimales != 0) {
    // Two decimal digits are written, then one trailing zero is dropped: 1 of 8 gives 1250,
    // "12,50", then "12,5". A whole result, such as 1 of 4, gives "25" with no comma.
    texto += QLatin1Char(',') + FormatoDosDigitos(decimales);
    if (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
  }
  return texto;
}

std::vector<uint8_t> ListarNumerosOrigen(const CuentaNumeros& apariciones) {
  std::vector<uint8_t> numeros;
  for (int v = 1; v <= MAX_NUMERO; ++v)
    if (apariciones[static_cast<size_t>(v)] > 0) numeros.push_back(static_cast<uint8_t>(v));
  return numeros;
}

MapaNumeros AsignarPorOrden(const std::vector<uint8_t>& numerosOrigen, const MapaNumeros& destino) {
  MapaNumeros mapa{};
  size_t i = 0;
  for (int d = 1; d <= MAX_NUMERO && i < numerosOrigen.size(); ++d)
    if (destino[static_cast<size_t>(d)]) mapa[numerosOrigen[i++]] = static_cast<uint8_t>(d);
  return mapa;
}

MapaNumeros AsignarPorCombos(const MapaNumeros& destino, const MapaNumeros& eleccion) {
  MapaNumeros mapa{};
  for (int d = 1; d <= MAX_NUMERO; ++d) {
    const uint8_t o = eleccion[static_cast<size_t>(d)];
    // eleccion[d] is the source chosen for destination d, and the map is inverted to
    // source-to-destination. If two destinations name one source, the higher destination is kept,
    // being written last.
    if (destino[static_cast<size_t>(d)] && o >= 1 && o <= MAX_NUMERO)
      mapa[o] = static_cast<uint8_t>(d);
  }
  return mapa;
}

QString CabeceraSistemaPropio(const MapaNumeros& mapa) {
  std::vector<uint8_t> numeros;
  // The numbers are listed by source, not by destination: 2 to 30 and 5 to 10 give "3010".
  for (int o = 1; o <= MAX_NUMERO; ++o)
    if (mapa[static_cast<size_t>(o)]) numeros.push_back(mapa[static_cast<size_t>(o)]);
  return CabeceraNumeros(numeros);
}

void MapearApuestas(const TablaApuestas& origen, int32_t numApuestas, const MapaNumeros& mapa,
                    TablaApuestas& destino) {
  destino.redimensionar(numApuestas);
  for (int32_t j = 1; j <= numApuestas; ++j) {
    const uint8_t* de = origen.fila(j);
    uint8_t* a = destino.fila(j);
    // A source value with no map entry, or above MAX_NUMERO, becomes 0, and sorting puts such
    // zeros first.
    for (int c = 0; c < 6; ++c) a[c] = de[c] <= MAX_NUMERO ? mapa[de[c]] : 0;
    std::sort(a, a + 6);
    // Column 7 is 0, the REINTEGRO that the warning below announces.
    a[6] = 0;
  }
}

bool GenerarSistemaPropio(Almacen& almacen, Plataforma& plataforma,
                          const PeticionSistemaPropio& peticion, const AvisosVentana& avisos) {
  if (peticion.numApuestas <= 0 || !peticion.origen) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: Hay 0 apuestas importadas"), Icono::Critico);
    return false;
  }
  const std::vector<uint8_t> numerosOrigen = ListarNumerosOrigen(peticion.apariciones);
  const auto marcadosDestino = static_cast<size_t>(std::count_if(
      peticion.destinoMarcado.begin() + 1, peticion.destinoMarcado.end(),
      [](uint8_t m) { return m != 0; }));
  // The mapping is one to one, so there must be as many marked destinations as source numbers with
  // a count.
  if (numerosOrigen.size() != marcadosDestino) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR: Cantidad de números seleccionados del sistema DESTINO distinto del "
                       "sistema ORIGEN"),
        Icono::Critico);
    return false;
  }
  plataforma.mostrarMensaje(
      QStringLiteral("AVISO: El nuevo Sistema Propio generado se creará con el REINTEGRO igual a 0."),
      Icono::Exclamacion);

  MapaNumeros mapa{};
  if (peticion.elegirOrden) {
    for (int d = 1; d <= MAX_NUMERO; ++d) {
      if (peticion.destinoMarcado[static_cast<size_t>(d)] &&
          peticion.eleccion[static_cast<size_t>(d)] == 0) {
        plataforma.mostrarMensaje(
            QStringLiteral("ERROR: Algún número DESTINO no tiene asignado número ORIGEN (Rellene "
                           "los Combos)"),
            Icono::Critico);
        return false;
      }
    }
    mapa = AsignarPorCombos(peticion.destinoMarcado, peticion.eleccion);
  } else {
    mapa = AsignarPorOrden(numerosOrigen, peticion.destinoMarcado);
  }
  const QString cabecera = CabeceraSistemaPropio(mapa);

  QString propuesto = almacen.nombreBase.isEmpty() ? QStringLiteral("Sin guardar.xml")
                                                   : almacen.nombreBase;
  // Only the last extension is removed: "sistema.v2.xml" becomes "sistema.v2.VTX".
  if (propuesto.contains(QLatin1Char('.'))) propuesto.truncate(propuesto.lastIndexOf(QLatin1Char('.')));
  propuesto += QStringLiteral(".VTX");

  bool bloqueado = false;
  const bool guardado = ProtegerGuardado(plataforma, [&] {
    // The bets are mapped inside the protection, so a failure while growing the table ends in the
    // save message.
    MapearApuestas(*peticion.origen, peticion.numApuestas, mapa, almacen.apuestasGuardar);
    const QString ruta = PedirRutaGuardarApuestas(almacen, plataforma, propuesto);
    if (ruta.isEmpty()) return false;
    // This is set before the callbacks, so the unlock below runs for exactly the runs that got
    // past the dialog.
    bloqueado = true;
    if (avisos.bloquearControles) avisos.bloquearControles(true);
    if (avisos.esperando) avisos.esperando(true);
    return GuardarApuestasEncriptadas(plataforma, ruta, cabecera, almacen.apuestasGuardar,
                                      peticion.numApuestas, avisos.progreso);
  });
  almacen.apuestasGuardar.borrar();
  if (bloqueado) {
    if (avisos.bloquearControles) avisos.bloquearControles(false);
    if (avisos.esperando) avisos.esperando(false);
  }
  return guardado;
}

}  // namespace vx
