/*
 * The percentage generator. GenerarApuestasXPorcentaje checks the marked percentages, the
 * requested count and that the shares fit. Inside ProtegerGuardado it asks for the path, locks the
 * controls and seeds the generator once. RepartirApuestasXPorcentaje then fills rows 1..N of
 * almacen.apuestasGuardar, which GuardarApuestasEncriptadas writes. The table is emptied and the
 * progress reset whatever the outcome.
 */
#include "tools/generador_porcentajes.h"

#include <algorithm>
#include <vector>

#include "core/almacen.h"
#include "documents/fichero_cifrado.h"
#include "platform/api/plataforma.h"
#include "tools/ficheros_herramientas.h"

namespace vx {
namespace {

constexpr int MAXIMO_SUMA_PORCENTAJES = 600;
// The dealing takes the fillers from the first six places of the numbers
// without a percentage.
constexpr int NUMEROS_SIN_PORCENTAJE_MINIMOS = 6;

}  // namespace

int ContarPorcentajes(const PorcentajesGenerador& porcentajes) {
  // Entry 0 holds no number and is skipped.
  return static_cast<int>(
      std::count_if(porcentajes.begin() + 1, porcentajes.end(), [](int16_t p) { return p > 0; }));
}

int SumarPorcentajes(const PorcentajesGenerador& porcentajes) {
  int suma = 0;
  // Negative entries add nothing to the sum.
  for (size_t v = 1; v < porcentajes.size(); ++v) suma += std::max<int16_t>(porcentajes[v], 0);
  return suma;
}

void RepartirApuestasXPorcentaje(Aleatorio& aleatorio, const PorcentajesGenerador& porcentajes,
                                 int maximo, int64_t numApuestas, TablaApuestas& destino) {
  // The pool is never built: its runs are consecutive, so a place is found
  // from the running ends of the runs (the pool would take 6N bytes).
  std::vector<uint8_t> conPorcentaje;
  std::vector<int64_t> finTramo;  // last place of each run
  // The leading 0 makes the free numbers 1-based, matching the columns m = 1..6 that index them.
  std::vector<uint8_t> sinPorcentaje{0};
  int64_t ocupadas = 0;
  for (int v = 1; v <= maximo; ++v) {
    const int16_t p = porcentajes[static_cast<size_t>(v)];
    if (p > 0) {
      conPorcentaje.push_back(static_cast<uint8_t>(v));
      // Each run is floored: p = 33 with N = 10 takes 3 places.
      ocupadas += static_cast<int64_t>(p) * numApuestas / 100;
      finTramo.push_back(ocupadas);
    } else {
      sinPorcentaje.push_back(static_cast<uint8_t>(v));
    }
  }
  const auto libres = static_cast<int32_t>(sinPorcentaje.size()) - 1;

  destino.redimensionar(numApuestas);
  int32_t apuesta[7];
  for (int64_t b = 1; b <= numApuestas; ++b) {
    // The free numbers get a full swap shuffle before every bet. Entries 1..6 are distinct, and
    // none of them has a percentage.
    for (int32_t w = 1; w <= libres; ++w)
      std::swap(sinPorcentaje[static_cast<size_t>(w)],
                sinPorcentaje[static_cast<size_t>(aleatorio.enteroEntre1Y(libres))]);
    size_t tramo = 0;  // places of one bet grow with m, so the run only moves forward
    for (int m = 1; m <= 6; ++m) {
      // Column m of bet b reads place b + (m-1)N. Example, N = 10 with 3 at 50% and 7 at 30%: the
      // runs end at 5 and 8. Bets 1..5 take 3, bets 6..8 take 7, and bets 9 and 10 get only free
      // numbers. With p at most 100, a run spans at most N places, so one bet meets each run at
      // most once.
      const int64_t plaza = b + (m - 1) * numApuestas;
      while (tramo < finTramo.size() && finTramo[tramo] < plaza) ++tramo;
      // Past the last run the place is free, and column m takes free entry m.
      apuesta[m] = tramo < finTramo.size() ? conPorcentaje[tramo]
                                           : sinPorcentaje[static_cast<size_t>(m)];
    }
    // The row is sorted so it is ascending whatever mix of runs and fillers it got; apuesta[0] is
    // unused.
    std::sort(apuesta + 1, apuesta + 7);
    uint8_t* fila = destino.fila(b);
    for (int c = 0; c < 6; ++c) fila[c] = static_cast<uint8_t>(apuesta[c + 1]);
    fila[6] = 1;
  }
}

bool GenerarApuestasXPorcentaje(Almacen& almacen, Plataforma& plataforma,
                                const PorcentajesGenerador& porcentajes,
                                const QString& textoApuestas, const AvisosVentana& avisos) {
  // A game size of 0 or below falls back to MAX_NUMERO, and any size is capped there.
  const int maximo = std::min<int>(almacen.maxNumeroJuego > 0 ? almacen.maxNumeroJuego : MAX_NUMERO,
                                   MAX_NUMERO);
  const int k = ContarPorcentajes(porcentajes);
  // Six numbers must stay without a percentage to fill the free places, so with maximo 49 at most
  // 43 may have one.
  const int maximoConPorcentaje = maximo - NUMEROS_SIN_PORCENTAJE_MINIMOS;
  if (k < 6) {
    plataforma.mostrarMensaje(
        QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 6 PORCENTAJES DE NUMEROS"),
        Icono::Exclamacion);
    return false;
  }
  if (k > maximoConPorcentaje) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR: SOLO SE PUEDEN SELECCIONAR %1 PORCENTAJES COMO MAXIMO")
            .arg(maximoConPorcentaje),
        Icono::Critico);
    return false;
  }
  if (SumarPorcentajes(porcentajes) >= MAXIMO_SUMA_PORCENTAJES) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR: LA SUMA DE TODOS LOS % SELECCIONADOS DEBE SER MENOR DE 600"),
        Icono::Critico);
    return false;
  }
  const std::optional<int64_t> pedidas = LeerNumeroApuestas(plataforma, textoApuestas);
  if (!pedidas) return false;
  const int64_t numApuestas = *pedidas;
  auto progreso = [&](int64_t hechas, int64_t total) {
    if (avisos.progreso) avisos.progreso(hechas, total);
  };
  progreso(0, numApuestas);

  std::vector<uint8_t> conPorcentaje;
  int64_t ocupadas = 0;
  for (int v = 1; v <= maximo; ++v) {
    const int16_t p = porcentajes[static_cast<size_t>(v)];
    if (p <= 0) continue;
    conPorcentaje.push_back(static_cast<uint8_t>(v));
    ocupadas += static_cast<int64_t>(p) * numApuestas / 100;
  }
  if (ocupadas > 6 * numApuestas) {
    plataforma.mostrarMensaje(
        QStringLiteral("AVISO: NO ES POSIBLE GENERAR LAS APUESTAS, BAJE LOS PORCENTAJES "
                       "SELECCIONADOS O PIDA MAS APUESTAS"),
        Icono::Exclamacion);
    return false;
  }
  // The header lists the numbers with a percentage, ascending, and is built before the dialog.
  const QString cabecera = CabeceraNumeros(conPorcentaje);

  // This is set only once a path is chosen. A run ended at the dialog never locked the controls
  // and does not unlock them.
  bool bloqueado = false;
  const bool guardado = ProtegerGuardado(plataforma, [&] {
    const QString ruta = PedirRutaGuardarApuestas(
        almacen, plataforma, QString::number(numApuestas) + QStringLiteral("_Apuestas.VTX"));
    if (ruta.isEmpty()) return false;
    if (avisos.bloquearControles) avisos.bloquearControles(true);
    bloqueado = true;
    // Seeded once from the clock, so two runs differ; the dealing then goes
    // on with one sequence instead of reseeding before every bet.
    plataforma.aleatorio().sembrarDesdeReloj();
    RepartirApuestasXPorcentaje(plataforma.aleatorio(), porcentajes, maximo, numApuestas,
                                almacen.apuestasGuardar);
    return GuardarApuestasEncriptadas(plataforma, ruta, cabecera, almacen.apuestasGuardar,
                                      numApuestas, progreso);
  });
  // The table is freed on every path, since ProtegerGuardado has already turned any exception into
  // false.
  almacen.apuestasGuardar.borrar();
  progreso(0, numApuestas);
  if (bloqueado && avisos.bloquearControles) avisos.bloquearControles(false);
  return guardado;
}

}  // namespace vx
