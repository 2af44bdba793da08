#pragma once
// The draw history of the previous-draws filter: every draw of the current
// game downloaded from the results service into the store's four history
// arrays (draw 0 unused, draws 1..n in reply order).

#include <QString>
#include <cstdint>

#include "results/cliente_resultados.h"

namespace vx {

struct Almacen;
class Plataforma;

inline const QString MENSAJE_FALLO_HISTORICO = QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS");

// What the previous-draws window shows after a download.
struct CargaHistorico {
  bool correcta = false;  // false: the message was shown and the history is as it was
  int32_t sorteos = 0;    // n, the draws now in the history (0: the history is absent)
  // Draw 1 and draw n of the reply (first and last in its order, not the
  // smallest and largest); meaningful when sorteos > 0.
  int16_t anioDesde = 0, anioHasta = 0;
  int16_t sorteoDesde = 0, sorteoHasta = 0;
};

// Downloads every "COMBINACION" of almacen.tipoJuego and makes them the
// history. On success also gives the maximum n to every group not in use
// whose maximum is 0 (PonerMaximosSinFijar); nothing else of the filter
// changes. On any failure shows "ERROR AL ABRIR EL FICHERO DE SORTEOS -
// <reason>" (reply not XML) or "... (<description>)" (anything else, a reply
// without a draw of the game included) and leaves the history and the maxima
// exactly as they were. The window locks its controls around the call; the
// shown group's maximum box and the query count are the window's. The service
// asked is the platform's direccionServicio(), as for every client.
CargaHistorico CargarHistoricoSorteos(Almacen& almacen, Plataforma& plataforma);

// A condition group is in use when it accepts some hit count.
bool GrupoSorteosEnUso(const Almacen& almacen, int grupo);

// Sets the maximum of every group not in use whose maximum is 0 to
// `numSorteos`, so that it accepts all downloaded draws once the user gives it
// hit counts. A group in use keeps its maximum: 0 there is a real condition.
void PonerMaximosSinFijar(Almacen& almacen, int32_t numSorteos);

// Replaces the history with `combinaciones` (empty: no history), draws of the
// game in force.
void GuardarHistorico(Almacen& almacen, const std::vector<CombinacionSorteo>& combinaciones);

}  // namespace vx
