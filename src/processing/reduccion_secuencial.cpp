// Sequential coverage reduction: walk the conditioned bets in the visiting
// order and take every bet not covered yet, covering with it every bet that
// shares at least 6 - t of its numbers (t = misses allowed).
//
// The bets a taken bet covers are found either by enumerating the ranks of
// the bets that share enough numbers with it, with a covered flag per rank
// (one read per neighbour, in a bit table small enough to stay in cache), or,
// when the conditioned set is small next to that neighbourhood, by one pass
// over the position masks with a popcount. Both mark exactly the bets the
// pairwise comparison marks; the order of marking does not matter.

#include <bit>

#include "core/almacen.h"
#include "platform/api/plataforma.h"
#include "processing/rango_apuestas.h"
#include "processing/reduccion.h"
#include "processing/reduccion_estado.h"

namespace vx {
namespace {

constexpr int kPasoBombeoSecuencial = 100;

// The visiting order holds ranks; a rank is still to cover while its bit is
// set, and only conditioned bets have one.
class CoberturaPorRango {
 public:
  CoberturaPorRango(const TablaApuestas& condicionadas, int64_t m, int n, int fallos,
                    std::vector<int32_t>& orden)
      : n_(n), fallos_(fallos) {
    condicionada_.assign((static_cast<size_t>(rango::Binomio(n, 6)) + 63) / 64, 0);
    for (int64_t i = 1; i <= m; ++i) {
      const uint32_t r = rango::Rango(rango::MascaraDePosiciones(condicionadas.fila(i)));
      orden[i] = static_cast<int32_t>(r);
      condicionada_[r >> 6] |= uint64_t{1} << (r & 63);
    }
  }
  void reiniciar() { libre_ = condicionada_; }
  bool cubierta(int32_t r) const { return !((libre_[r >> 6] >> (r & 63)) & 1); }
  void cubrir(int32_t r) { libre_[r >> 6] &= ~(uint64_t{1} << (r & 63)); }
  uint32_t rango(int32_t r) const { return static_cast<uint32_t>(r); }
  // Covers what the bet of rank r covers; returns how many were newly covered.
  int64_t cubrirCercanas(int32_t r) {
    int64_t nuevas = 0;
    uint64_t* libre = libre_.data();
    rango::ParaRangosCercanos(rango::Mascara(static_cast<uint32_t>(r)), n_, fallos_,
                              [&](uint32_t c) {
                                const uint64_t bit = uint64_t{1} << (c & 63);
                                uint64_t& palabra = libre[c >> 6];
                                nuevas += (palabra & bit) != 0;
                                palabra &= ~bit;
                              });
    return nuevas;
  }

 private:
  int n_, fallos_;
  std::vector<uint64_t> condicionada_;
  std::vector<uint64_t> libre_;
};

// The visiting order holds rows; every taken bet is compared with every bet.
class CoberturaPorFila {
 public:
  CoberturaPorFila(const TablaApuestas& condicionadas, int64_t m, int fallos,
                   std::vector<int32_t>& orden)
      : comunes_(6 - fallos), mascara_(static_cast<size_t>(m + 1), 0),
        cubierta_(static_cast<size_t>(m + 1), 0) {
    for (int64_t i = 1; i <= m; ++i) {
      mascara_[i] = rango::MascaraDePosiciones(condicionadas.fila(i));
      orden[i] = static_cast<int32_t>(i);
    }
  }
  void reiniciar() { std::fill(cubierta_.begin(), cubierta_.end(), 0); }
  bool cubierta(int32_t c) const { return cubierta_[c] != 0; }
  void cubrir(int32_t c) { cubierta_[c] = 1; }
  uint32_t rango(int32_t c) const { return rango::Rango(mascara_[c]); }
  int64_t cubrirCercanas(int32_t c) {
    int64_t nuevas = 0;
    const uint64_t mc = mascara_[c];
    for (size_t k = 1; k < mascara_.size(); ++k) {
      if (!cubierta_[k] && std::popcount(mascara_[k] & mc) >= comunes_) {
        cubierta_[k] = 1;
        ++nuevas;
      }
    }
    return nuevas;
  }

 private:
  int comunes_;
  std::vector<uint64_t> mascara_;
  std::vector<uint8_t> cubierta_;
};

}  // namespace

void MotorReduccion::ReducirSecuencial() {
  Almacen& a = almacen_;
  const int n = a.numNumerosSeleccionados;
  const int64_t m = a.apuestasCondicionadas.filas();
  const int fallos = ajustes_.radio;

  // Enumerate when the neighbourhood is clearly smaller than the set.
  uint64_t vecindad = 0;
  for (int j = 0; j <= fallos; ++j)
    vecindad += uint64_t{rango::Binomio(6, j)} * rango::Binomio(n - 6, j);
  // The conditioned set is built; every later reader of the generated bets
  // generates them again first, so their room goes to the walk's tables.
  a.apuestas.borrar();
  std::vector<int32_t> orden(static_cast<size_t>(m + 1), 0);
  if (vecindad * 6 < static_cast<uint64_t>(m)) {
    CoberturaPorRango cobertura(a.apuestasCondicionadas, m, n, fallos, orden);
    CiclosSecuenciales(cobertura, orden);
  } else {
    CoberturaPorFila cobertura(a.apuestasCondicionadas, m, fallos, orden);
    CiclosSecuenciales(cobertura, orden);
  }
}

template <class Cobertura>
void MotorReduccion::CiclosSecuenciales(Cobertura& cobertura, std::vector<int32_t>& orden) {
  const auto m = static_cast<int64_t>(orden.size()) - 1;
  // Ranks of the taken bets, from 1; grown as bets are taken.
  std::vector<uint32_t> tomadas(1, 0);
  int64_t mejor = m + 1;
  numCiclos_ = 0;

  for (;;) {
    if (progreso_.detener) return;
    int64_t r = 0;
    int64_t cubiertas = 0;
    plataforma_.bombearEventos();
    cobertura.reiniciar();
    tomadas.resize(1);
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
      if (cobertura.cubierta(c)) continue;
      cobertura.cubrir(c);
      ++cubiertas;
      ++r;
      if (r > mejor) {
        abandonado = true;
        break;
      }
      tomadas.push_back(cobertura.rango(c));
      cubiertas += cobertura.cubrirCercanas(c);
      // With many misses allowed one bet covers millions: the window gets a
      // turn after each, while Stop is still answered every 100 positions.
      plataforma_.bombearEventos();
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
