// Sequential coverage reduction: walk the conditioned bets in the visiting
// order and take every bet not covered yet, covering with it every bet that
// shares at least 6 - t of its numbers (t = misses allowed).
//
// The bets a taken bet covers are found either by enumerating the subsets
// that share enough numbers with it and looking their rank up, or, when the
// conditioned set is small next to that neighbourhood, by one pass over the
// position masks with a popcount. Both mark exactly the bets the pairwise
// comparison marks; the order of marking does not matter.

#include <bit>

#include "platform/api/plataforma.h"
#include "processing/rango_apuestas.h"
#include "processing/reduccion.h"
#include "processing/reduccion_estado.h"

namespace vx {
namespace {

constexpr int kPasoBombeoSecuencial = 100;

}  // namespace

void MotorReduccion::ReducirSecuencial() {
  Almacen& a = almacen_;
  const int n = a.numNumerosSeleccionados;
  const int64_t m = a.apuestasCondicionadas.filas();
  const int fallos = ajustes_.radio;
  const int comunes = 6 - fallos;

  std::vector<uint64_t> mascara(static_cast<size_t>(m + 1), 0);
  for (int64_t i = 1; i <= m; ++i)
    mascara[i] = rango::MascaraDePosiciones(a.apuestasCondicionadas.fila(i));

  // Enumerate when the neighbourhood is clearly smaller than the set.
  uint64_t vecindad = 0;
  for (int j = 0; j <= fallos; ++j)
    vecindad += uint64_t{rango::Binomio(6, j)} * rango::Binomio(n - 6, j);
  const bool enumerar = vecindad * 6 < static_cast<uint64_t>(m);
  std::vector<int32_t> filaDeRango;
  if (enumerar) {
    filaDeRango.assign(rango::Binomio(n, 6), 0);
    for (int64_t i = 1; i <= m; ++i) filaDeRango[rango::Rango(mascara[i])] = static_cast<int32_t>(i);
  }

  std::vector<int32_t> orden(static_cast<size_t>(m + 1), 0);
  for (int64_t i = 1; i <= m; ++i) orden[i] = static_cast<int32_t>(i);
  std::vector<uint8_t> cubierta(static_cast<size_t>(m + 1), 0);
  std::vector<uint32_t> tomadas(static_cast<size_t>(m + 1), 0);  // ranks of the taken bets
  int64_t mejor = m + 1;
  numCiclos_ = 0;

  for (;;) {
    if (progreso_.detener) return;
    int64_t r = 0;
    int64_t cubiertas = 0;
    plataforma_.bombearEventos();
    std::fill(cubierta.begin(), cubierta.end(), 0);
    int pct = 0;
    int barra = -1;
    bool abandonado = false;

    for (int64_t i = 1; i <= m; ++i) {
      if (pct != barra) {
        barra = pct;
        progreso_.mostrarBarra(pct);
      }
      if (i % kPasoBombeoSecuencial == 0) {
        plataforma_.bombearEventos();
        if (progreso_.detener) return;  // the current cycle is dropped
      }
      const int32_t c = orden[i];
      if (cubierta[c]) continue;
      cubierta[c] = 1;
      ++cubiertas;
      ++r;
      if (r > mejor) {
        abandonado = true;
        break;
      }
      const uint64_t mc = mascara[c];
      tomadas[r] = rango::Rango(mc);

      if (enumerar) {
        rango::ParaCercanas(mc, n, fallos, [&](uint64_t cercana) {
          const int32_t k = filaDeRango[rango::Rango(cercana)];
          if (k != 0 && !cubierta[k]) {
            cubierta[k] = 1;
            ++cubiertas;
          }
        });
      } else {
        for (int64_t k = 1; k <= m; ++k) {
          if (!cubierta[k] && std::popcount(mascara[k] & mc) >= comunes) {
            cubierta[k] = 1;
            ++cubiertas;
          }
        }
      }
      pct = static_cast<int>(100 * cubiertas / m);

      if (ajustes_.modoNumeroApuestas) {
        if (r == ajustes_.apuestasPedidas && !ajustes_.ciclosActivos) break;
      } else if (pct >= ajustes_.porcentajePedido) {
        break;
      }
    }

    if (!abandonado && r < mejor) {
      mejor = r;
      EscribirResultado(tomadas, r);
      // Without cycles the run is one cycle in every mode, so that a number
      // of bets with the exact count on does not repeat identical cycles.
      if (!ajustes_.ciclosActivos || r == 1 ||
          (ajustes_.modoNumeroApuestas && !ajustes_.apuestasExactas &&
           r <= ajustes_.apuestasPedidas))
        return;
    }
    numCiclos_ += 1;
    progreso_.mostrarCiclos(QString::number(static_cast<int64_t>(numCiclos_)));
    progreso_.mostrarBarra(0);
    BarajarOrden(orden, static_cast<int32_t>(m));
  }
}

}  // namespace vx
