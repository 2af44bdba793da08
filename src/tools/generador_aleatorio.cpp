/*
 * Random picks of numbers and the random bet generator. GenerarApuestasAleatorias fills
 * almacen.ordenApuestas with the ranks 1..C(n,6) and shuffles it with BarajarOrden.
 * LlenarApuestasOrdenadas then turns the first N ranks into bets in almacen.apuestasGuardar, which
 * are saved encrypted. Both shared buffers are emptied after every run, whether a file was written
 * or not. The long loops call bombearEventos every PASO_BOMBEO_GENERADOR steps, which is why the
 * controls are locked meanwhile.
 */
#include "tools/generador_aleatorio.h"

#include <utility>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "core/tabla_apuestas.h"
#include "documents/fichero_cifrado.h"
#include "platform/api/plataforma.h"
#include "tools/ficheros_herramientas.h"

namespace vx {
namespace {

constexpr int PASO_BOMBEO_GENERADOR = 500;

}  // namespace

std::vector<uint8_t> SortearNumerosCon(Aleatorio& aleatorio, int k, int maximo) {
  // Slot 0 stays unused, so drum positions match the numbers 1..maximo.
  std::vector<uint8_t> bombo(static_cast<size_t>(maximo) + 1);
  for (int i = 1; i <= maximo; ++i) bombo[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  for (int i = 1; i <= k; ++i) {
    // Any slot may be picked, even one already swapped. Swaps keep a permutation, so the first k
    // slots hold distinct numbers. Example with maximo 5 and k 2: r = 4 gives 4,2,3,1,5, then r =
    // 4 gives 4,1,3,2,5, so the pick is {4, 1}, unsorted.
    const int r = aleatorio.enteroEntre1Y(maximo);
    std::swap(bombo[static_cast<size_t>(i)], bombo[static_cast<size_t>(r)]);
  }
  return {bombo.begin() + 1, bombo.begin() + 1 + k};
}

std::vector<uint8_t> SortearNumeros(Plataforma& plataforma, int k, int maximo) {
  plataforma.aleatorio().sembrarDesdeReloj();
  return SortearNumerosCon(plataforma.aleatorio(), k, maximo);
}

void MarcarNumerosAlazar(Almacen& almacen, Plataforma& plataforma, int k) {
  const int maximo = std::min<int>(almacen.maxNumeroJuego, MAX_NUMERO);
  for (int v = 1; v <= maximo; ++v) almacen.numeroMarcado[v] = 0;
  for (uint8_t v : SortearNumeros(plataforma, k, maximo)) almacen.numeroMarcado[v] = 1;
  // This is every 6-number bet of the k marked numbers: k = 8 gives 28. It is stored as both the
  // initial and the conditioned count, with no reduced ones.
  const auto combinaciones = static_cast<int64_t>(CalcularCombinaciones(k, 6));
  almacen.contadorNumeros = static_cast<int16_t>(k);
  almacen.contadorIniciales = combinaciones;
  almacen.contadorCondicionadas = combinaciones;
  almacen.contadorReducidas = 0;
}

void BarajarOrden(Aleatorio& aleatorio, Plataforma& plataforma, std::vector<int32_t>& orden) {
  // orden[0] is a spare slot. An order of size 1 or 0 therefore gives a total of 0 or below, and
  // the loop never draws.
  const auto total = static_cast<int32_t>(orden.size()) - 1;
  for (int32_t j = 1; j <= total; ++j) {
    if (j % PASO_BOMBEO_GENERADOR == 0) plataforma.bombearEventos();
    const int32_t r = aleatorio.enteroEntre1Y(total);
    std::swap(orden[static_cast<size_t>(j)], orden[static_cast<size_t>(r)]);
  }
}

void LlenarApuestasOrdenadas(Plataforma& plataforma, const std::vector<int32_t>& orden,
                             const std::vector<uint8_t>& numeros, int64_t numApuestas,
                             TablaApuestas& destino) {
  const int n = static_cast<int>(numeros.size());
  destino.redimensionar(numApuestas);
  uint8_t posiciones[6];
  for (int64_t j = 1; j <= numApuestas; ++j) {
    if (j % PASO_BOMBEO_GENERADOR == 0) plataforma.bombearEventos();
    // The rank stored at entry j picks one 6-subset; its positions are 1-based indexes into
    // numeros.
    ObtenerCombinacionCSN(orden[static_cast<size_t>(j)], 6, n, posiciones);
    uint8_t* fila = destino.fila(j);
    for (int c = 0; c < 6; ++c) fila[c] = numeros[static_cast<size_t>(posiciones[c] - 1)];
    fila[6] = 1;
  }
}

bool GenerarApuestasAleatorias(Almacen& almacen, Plataforma& plataforma,
                               const std::vector<uint8_t>& marcados, const QString& textoApuestas,
                               const AvisosVentana& avisos) {
  const int n = static_cast<int>(marcados.size());
  if (n < 6) {
    plataforma.mostrarMensaje(QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"),
                              Icono::Exclamacion);
    return false;
  }
  const std::optional<int64_t> pedidas = LeerNumeroApuestas(plataforma, textoApuestas);
  if (!pedidas) return false;
  const int64_t numApuestas = *pedidas;

  // The window stays locked for the whole run: the shuffle lets events through,
  // and a second press or a click on the grid must not change the run.
  auto bloquear = [&](bool b) {
    if (avisos.bloquearControles) avisos.bloquearControles(b);
  };
  auto progreso = [&](int64_t hechas, int64_t total) {
    if (avisos.progreso) avisos.progreso(hechas, total);
  };
  progreso(0, numApuestas);
  bloquear(true);
  const bool guardado = ProtegerGuardado(plataforma, [&] {
    const auto total = static_cast<int32_t>(CalcularCombinaciones(n, 6));
    std::vector<int32_t>& orden = almacen.ordenApuestas;
    // The order starts as the identity, slot 0 unused, so the shuffle alone decides which bets
    // come out.
    orden.assign(static_cast<size_t>(total) + 1, 0);
    for (int32_t j = 1; j <= total; ++j) orden[static_cast<size_t>(j)] = j;
    Aleatorio& aleatorio = plataforma.aleatorio();
    // The generator is reset and then reseeded from the clock, so each press gives a different
    // order.
    aleatorio.reiniciar();
    aleatorio.sembrarDesdeReloj();
    BarajarOrden(aleatorio, plataforma, orden);

    // This is checked after the shuffle. With n = 10 the full system has 210 bets, so asking for
    // 300 stops here with "tiene 210 apuestas".
    if (total < numApuestas) {
      plataforma.mostrarMensaje(
          QStringLiteral("ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº "
                         "DE APUESTAS DEL SISTEMA TOTAL (tiene %1 apuestas)")
              .arg(total),
          Icono::Critico);
      return false;
    }
    const QString ruta = PedirRutaGuardarApuestas(
        almacen, plataforma, QString::number(numApuestas) + QStringLiteral("_Apuestas.VTX"));
    // An empty path ends the run with false before anything is filled or written.
    if (ruta.isEmpty()) return false;
    LlenarApuestasOrdenadas(plataforma, orden, marcados, numApuestas, almacen.apuestasGuardar);
    return GuardarApuestasEncriptadas(plataforma, ruta, CabeceraNumeros(marcados),
                                      almacen.apuestasGuardar, numApuestas, progreso);
  });
  almacen.apuestasGuardar.borrar();
  // Swapping with an empty vector releases the order's memory, which clear would keep.
  std::vector<int32_t>().swap(almacen.ordenApuestas);
  // The progress is reset and the controls unlocked on every path, errors included, since
  // ProtegerGuardado turns exceptions into false.
  progreso(0, numApuestas);
  bloquear(false);
  return guardado;
}

}  // namespace vx
