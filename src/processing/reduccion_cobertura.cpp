// Greedy coverage reduction with cycles.
//
// The counter of a conditioned bet is how many conditioned bets within the
// radius of it are not covered yet. Each choice takes, in the visiting order
// and after the previous choice, the next bet whose counter equals the
// target; at the end of the order the target drops by one and the search
// starts again from the first position; where nothing matches even then, the
// first bet with the largest counter. No counter ever exceeds the target, so
// "equals" is "reaches", which a tree of upper bounds over the visiting
// positions answers without rescanning: bounds are only lowered when a block
// is found to hold no counter reaching the target, and counters only fall.

#include <algorithm>
#include <bit>

#include "platform/api/plataforma.h"
#include "processing/rango_apuestas.h"
#include "processing/reduccion.h"
#include "processing/reduccion_estado.h"

namespace vx {
namespace {

constexpr int kPasoBombeoContadores = 500;
constexpr int64_t kBloque = 64;           // positions per block
constexpr int64_t kBloquesPorGrupo = 64;  // blocks per group

// Upper bounds of the counters over the visiting positions 1..m.
class CotasVisita {
 public:
  CotasVisita(const std::vector<int32_t>& orden, const std::vector<uint16_t>& contadores, int64_t m)
      : orden_(orden), contadores_(contadores), m_(m) {
    bloque_.assign(static_cast<size_t>((m + kBloque - 1) / kBloque), 0);
    grupo_.assign((bloque_.size() + kBloquesPorGrupo - 1) / kBloquesPorGrupo, 0);
  }

  // Exact maxima at the start of a cycle.
  void construir() {
    std::fill(bloque_.begin(), bloque_.end(), 0);
    for (int64_t p = 1; p <= m_; ++p) {
      uint16_t& b = bloque_[static_cast<size_t>((p - 1) / kBloque)];
      b = std::max(b, valor(p));
    }
    for (size_t g = 0; g < grupo_.size(); ++g) grupo_[g] = maximoGrupo(g);
  }

  // The first position >= desde whose counter reaches `objetivo`; 0 if none.
  int64_t buscar(int64_t desde, int objetivo) {
    if (desde > m_) return 0;
    const size_t primerBloque = static_cast<size_t>((desde - 1) / kBloque);
    for (size_t g = primerBloque / kBloquesPorGrupo; g < grupo_.size(); ++g) {
      if (grupo_[g] < objetivo) continue;
      const size_t inicio = std::max(primerBloque, g * kBloquesPorGrupo);
      const size_t fin = std::min(bloque_.size(), (g + 1) * kBloquesPorGrupo);
      for (size_t b = inicio; b < fin; ++b) {
        if (bloque_[b] < objetivo) continue;
        const int64_t p0 = static_cast<int64_t>(b) * kBloque + 1;
        const int64_t p1 = std::min(m_, p0 + kBloque - 1);
        uint16_t maximo = 0;
        for (int64_t p = p0; p <= p1; ++p) {
          const uint16_t v = valor(p);
          if (v >= objetivo && p >= desde) return p;
          maximo = std::max(maximo, v);
        }
        bloque_[b] = maximo;
      }
      grupo_[g] = maximoGrupo(g);
    }
    return 0;
  }

  // The first position holding the largest counter.
  int64_t primeroMaximo() {
    for (;;) {
      const int cota = *std::max_element(grupo_.begin(), grupo_.end());
      const int64_t p = buscar(1, cota);
      if (p != 0 || cota == 0) return p == 0 ? 1 : p;
    }
  }

  uint16_t valor(int64_t p) const { return contadores_[static_cast<uint32_t>(orden_[p])]; }

 private:
  uint16_t maximoGrupo(size_t g) const {
    const size_t fin = std::min(bloque_.size(), (g + 1) * kBloquesPorGrupo);
    uint16_t maximo = 0;
    for (size_t b = g * kBloquesPorGrupo; b < fin; ++b) maximo = std::max(maximo, bloque_[b]);
    return maximo;
  }

  const std::vector<int32_t>& orden_;
  const std::vector<uint16_t>& contadores_;
  int64_t m_;
  std::vector<uint16_t> bloque_;
  std::vector<uint16_t> grupo_;
};

// Bets within the radius of every bet when nothing was eliminated.
uint16_t ContadorSinEliminadas(int n, int radio) {
  uint32_t v = 0;
  for (int j = 0; 2 * j <= radio; ++j) v += rango::Binomio(6, j) * rango::Binomio(n - 6, j);
  return static_cast<uint16_t>(v);
}

}  // namespace

void MotorReduccion::ReducirPorCobertura() {
  Almacen& a = almacen_;
  estado_ = std::make_unique<Estado>();
  Estado& e = *estado_;
  e.n = a.numNumerosSeleccionados;
  e.m = a.contadorCondicionadas;
  e.totalRangos = rango::Binomio(e.n, 6);
  e.sinEliminadas = a.sinEliminadas;
  const int n = e.n;
  const int64_t m = e.m;
  const int radio = ajustes_.radio;

  // Keys of the conditioned bets.
  e.rangoFila.assign(static_cast<size_t>(m + 1), 0);
  e.condicionada.assign((static_cast<size_t>(e.totalRangos) + 63) / 64, 0);
  for (int64_t i = 1; i <= m; ++i) {
    const uint32_t r = rango::Rango(rango::MascaraDePosiciones(a.apuestasCondicionadas.fila(i)));
    e.rangoFila[i] = r;
    e.condicionada[r >> 6] |= uint64_t{1} << (r & 63);
  }

  // Coverage counters.
  std::vector<uint16_t> contadores(e.totalRangos, 0);
  if (e.sinEliminadas) {
    std::fill(contadores.begin(), contadores.end(), ContadorSinEliminadas(n, radio));
  } else {
    progreso_.mostrarCiclos(QStringLiteral("Analizando ..."));
    plataforma_.bombearEventos();
    for (int64_t i = 1; i <= m; ++i) {
      if (i % kPasoBombeoContadores == 0) {
        progreso_.mostrarBarra(
            static_cast<int>(static_cast<double>(i) / static_cast<double>(m) * 100.0));
        plataforma_.bombearEventos();
        if (progreso_.detener) {
          progreso_.mostrarCiclos(QStringLiteral("0"));
          return;
        }
      }
      const uint32_t r = e.rangoFila[i];
      uint32_t cuenta = 1;
      rango::ParaVecinos(rango::Mascara(r), n, radio,
                         [&](uint64_t, uint32_t rv) { cuenta += e.esCondicionada(rv); });
      contadores[r] = static_cast<uint16_t>(cuenta);
    }
  }
  e.iniciales = contadores;
  e.contadoresCompletos = true;

  progreso_.mostrarBarra(0);
  progreso_.mostrarCiclos(QStringLiteral("0"));
  int64_t mejor = m + 1;
  int maximoInicial = 0;
  for (int64_t i = 1; i <= m; ++i) maximoInicial = std::max<int>(maximoInicial, e.iniciales[e.rangoFila[i]]);

  std::vector<int32_t> orden(static_cast<size_t>(m + 1), 0);
  for (int64_t i = 1; i <= m; ++i) orden[i] = static_cast<int32_t>(e.rangoFila[i]);
  CotasVisita cotas(orden, contadores, m);
  Bandera cubierta;
  cubierta.dimensionar(e.totalRangos);
  std::vector<uint32_t> elegidas;

  // A newly covered bet: it and every bet within the radius of it lose one
  // uncovered bet. Counters of bets that are not conditioned are never read.
  auto descontar = [&](uint64_t mascara, uint32_t r) {
    --contadores[r];
    rango::ParaVecinos(mascara, n, radio, [&](uint64_t, uint32_t rv) { --contadores[rv]; });
  };
  auto cubrir = [&](uint64_t mascara, uint32_t r) {
    if (!e.esCondicionada(r) || cubierta.consultar(r)) return;
    cubierta.poner(r);
    descontar(mascara, r);
  };

  // Radius 2: the choice c covers U, the uncovered conditioned bets of its
  // ball (c and the bets one swap away). Bet by bet, each of U lowers its own
  // ball; in sum every bet x lowers by |ball(x) ∩ U|, which depends only on
  // what was swapped: c loses |U|; c - a_j + y_u loses [c in U] + U's row j
  // + U's column u - [(j, u) in U]; c - a_j - a_k + y_u + y_v loses the four
  // (j|k, u|v) in U. With a large U that is one pass over the radius-4 ball
  // instead of |U| passes over radius-2 balls; the counters come out the same.
  const int64_t bola2 = 1 + 6 * int64_t{n - 6};
  const int64_t bola4 = bola2 + 15 * int64_t{rango::Binomio(n - 6, 2)};
  auto marcarRadio2 = [&](uint64_t mascara, uint32_t elegida) {
    const rango::Miembros mm(mascara, n);
    uint8_t nueva[6][64] = {};
    struct Nueva {
      int j, u;
      uint32_t rango;
    } lista[6 * 64];
    int cuantas = 0;
    const int propia = e.esCondicionada(elegida) && !cubierta.consultar(elegida);
    if (propia) cubierta.poner(elegida);
    rango::ParaVecinosIndexados(
        mascara, mm, 2,
        [&](int j, int u, uint32_t rv) {
          if (!e.esCondicionada(rv) || cubierta.consultar(rv)) return;
          cubierta.poner(rv);
          nueva[j][u] = 1;
          lista[cuantas++] = {j, u, rv};
        },
        [](int, int, int, int, uint32_t) {});
    if ((propia + cuantas) * bola2 <= bola4) {
      if (propia) descontar(mascara, elegida);
      for (int i = 0; i < cuantas; ++i)
        descontar((mascara ^ (uint64_t{1} << mm.a[lista[i].j])) | (uint64_t{1} << mm.ys[lista[i].u]),
                  lista[i].rango);
      return;
    }
    int fila[6] = {};
    int columna[64] = {};
    for (int i = 0; i < cuantas; ++i) {
      ++fila[lista[i].j];
      ++columna[lista[i].u];
    }
    contadores[elegida] = static_cast<uint16_t>(contadores[elegida] - (propia + cuantas));
    rango::ParaVecinosIndexados(
        mascara, mm, 4,
        [&](int j, int u, uint32_t rv) {
          contadores[rv] =
              static_cast<uint16_t>(contadores[rv] - (propia + fila[j] + columna[u] - nueva[j][u]));
        },
        [&](int j1, int j2, int u, int v, uint32_t rv) {
          contadores[rv] = static_cast<uint16_t>(
              contadores[rv] - (nueva[j1][u] + nueva[j1][v] + nueva[j2][u] + nueva[j2][v]));
        });
  };

  for (;;) {
    contadores = e.iniciales;  // every cycle starts from the counted values
    cubierta.limpiar();
    cotas.construir();
    elegidas.assign(1, 0);
    int64_t cubiertas = 0;
    int64_t r = 0;
    int objetivo = maximoInicial;
    int64_t inicio = 1;

    for (;;) {
      // The next bet: see the comment at the top of the file.
      int64_t p = cotas.buscar(inicio, objetivo);
      if (p != 0) {
        inicio = p + 1;
      } else if (inicio == 1) {
        p = cotas.primeroMaximo();
      } else {
        p = cotas.buscar(1, objetivo - 1);
        if (p != 0) {
          inicio = p + 1;
        } else {
          inicio = 1;
          p = cotas.primeroMaximo();
        }
      }
      objetivo = cotas.valor(p);
      cubiertas += objetivo;
      ++r;
      if (r >= mejor) break;  // cannot beat the best cycle

      const uint32_t elegida = static_cast<uint32_t>(orden[p]);
      const uint64_t mascara = rango::Mascara(elegida);
      if (radio == 2) {
        marcarRadio2(mascara, elegida);
      } else {
        cubrir(mascara, elegida);
        if (radio >= 2) rango::ParaVecinos(mascara, n, radio, cubrir);
      }
      elegidas.push_back(elegida);

      const int pct = static_cast<int>(100 * cubiertas / m);
      progreso_.mostrarBarra(pct);
      plataforma_.bombearEventos();
      if (progreso_.detener) return;  // the current cycle is dropped

      if (ajustes_.modoNumeroApuestas && !ajustes_.apuestasExactas) {
        if (pct >= 100) break;
        if (!ajustes_.ciclosActivos && r == ajustes_.apuestasPedidas) break;
      } else if (pct >= ajustes_.porcentajePedido) {
        break;
      }
    }

    numCiclos_ += 1;
    progreso_.mostrarCiclos(QString::number(static_cast<int64_t>(numCiclos_)));
    if (r < mejor) {
      mejor = r;
      EscribirResultado(elegidas, r);
      if (r == 1 || (ajustes_.modoNumeroApuestas && !ajustes_.apuestasExactas &&
                     r <= ajustes_.apuestasPedidas))
        return;
    }
    BarajarOrden(orden, static_cast<int32_t>(m));
    if (!ajustes_.ciclosActivos) return;
  }
}

}  // namespace vx
