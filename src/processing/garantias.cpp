#include "processing/garantias.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "core/formato.h"
#include "core/informe.h"
#include "platform/api/plataforma.h"
#include "processing/rango_apuestas.h"

namespace vx {
namespace {

constexpr int kPasoEscenarios = 300;
constexpr int kPasoApuestas = 1300;
constexpr int kPasoMini = 2000;
constexpr int32_t kMinimoInicial = 9999999;
const QString kCRLF = QStringLiteral("\r\n");

using Tally = std::array<int64_t, 7>;

// Per size i of subset, per smallest position v of a scenario: a[i][v - 1].
using SumasPorMenor = std::array<std::array<int64_t, 64>, 7>;

// Long counting work gives the events a turn, and a chance to stop, this
// often (final bets, or subsets of the count tables).
constexpr int64_t kPasoCuenta = int64_t{1} << 14;

// How many final bets contain each subset (of up to kmax positions) of the
// marked numbers. Subsets are numbered by their colexicographic rank (positions
// p1 < ... < pi give sum of C(pt - 1, t)), so each size is one dense array.
class CuentaSubconjuntos {
 public:
  CuentaSubconjuntos(int n, int kmax) : n_(n), kmax_(kmax) {
    for (int i = 1; i <= kmax_; ++i) cuenta_[i].assign(static_cast<size_t>(binom(n_, i)), 0);
  }

  // Positions 1..n, ascending, at most six.
  void anadirApuesta(const uint8_t* pos, int m) {
    ++apuestas_;
    int64_t rango[64];
    int tam[64];
    rango[0] = 0;
    tam[0] = 0;
    for (unsigned mask = 1; mask < (1u << m); ++mask) {
      const int alto = 31 - std::countl_zero(mask);
      const unsigned previa = mask & ~(1u << alto);
      const int i = tam[mask] = tam[previa] + 1;
      rango[mask] = rango[previa] + binom(pos[alto] - 1, i);
      if (i <= kmax_) ++cuenta_[i][static_cast<size_t>(rango[mask])];
    }
  }

  // Bets of six marked positions, by the ranks of their sixes; only the table
  // of size six is counted, the smaller ones come from DerivarDeSeis. The
  // ranks are first grouped by their high bits, so that the increments of a
  // group fall in one short stretch of the table instead of all over it.
  // False when `parar` asked to stop.
  template <class Parar>
  bool anadirSeis(const std::vector<uint32_t>& rangos, Parar&& parar) {
    constexpr int kBitsBajos = 15;
    std::vector<size_t> inicio((cuenta_[6].size() >> kBitsBajos) + 2, 0);
    for (const uint32_t r : rangos) ++inicio[(r >> kBitsBajos) + 1];
    for (size_t g = 1; g < inicio.size(); ++g) inicio[g] += inicio[g - 1];
    std::vector<uint32_t> agrupados(rangos.size());
    for (size_t k = 0; k < rangos.size(); ++k) {
      if (k % kPasoCuenta == 0 && parar()) return false;
      agrupados[inicio[rangos[k] >> kBitsBajos]++] = rangos[k];
    }
    int32_t* seis = cuenta_[6].data();
    for (size_t k = 0; k < agrupados.size(); ++k) {
      if (k % kPasoCuenta == 0 && parar()) return false;
      ++seis[agrupados[k]];
    }
    apuestas_ += static_cast<int64_t>(rangos.size());
    return true;
  }

  // Fills the tables of sizes 5..1 from that of size six, when every bet so
  // far went through anadirSeis: a bet holding an i-subset T holds 6 - i of
  // the (i + 1)-subsets above T, so the sum of their counts is 6 - i times
  // the count of T. Costs a pass over each table instead of 63 scattered
  // increments per bet. False when `parar` asked to stop.
  template <class Parar>
  bool DerivarDeSeis(Parar&& parar) {
    for (int i = 5; i >= 1; --i) {
      const int u = i + 1;
      const int32_t* origen = cuenta_[u].data();
      int32_t* destino = cuenta_[i].data();
      const auto total = static_cast<int64_t>(cuenta_[u].size());
      int b[6];  // bit indexes of the current u-subset, colexicographic order
      for (int t = 0; t < u; ++t) b[t] = t;
      for (int64_t r = 0; r < total; ++r) {
        if (r % kPasoCuenta == 0 && parar()) return false;
        if (const int32_t v = origen[r]; v != 0) {
          // Without b[t]: the members below keep their index, those above
          // move down one.
          int64_t bajo = 0;
          int64_t alto = 0;
          for (int s = 1; s < u; ++s) alto += binom(b[s], s);
          for (int t = 0; t < u; ++t) {
            destino[bajo + alto] += v;
            if (t + 1 < u) {
              bajo += binom(b[t], t + 1);
              alto -= binom(b[t + 1], t + 1);
            }
          }
        }
        int t = 0;
        while (t < u - 1 && b[t] + 1 == b[t + 1]) ++t;
        ++b[t];
        for (int s = 0; s < t; ++s) b[s] = s;
      }
      for (auto& c : cuenta_[i]) c /= 6 - i;
    }
    return true;
  }

  int64_t apuestas() const { return apuestas_; }

  // A[i] = sum over the scenario's i-subsets of their counts, for the
  // scenario `pos` (k ascending positions).
  void sumasEscenario(const uint8_t* pos, int k, Tally& a) const {
    a.fill(0);
    a[0] = apuestas_;
    int64_t rango[64];
    int tam[64];
    rango[0] = 0;
    tam[0] = 0;
    for (unsigned mask = 1; mask < (1u << k); ++mask) {
      const int alto = 31 - std::countl_zero(mask);
      const unsigned previa = mask & ~(1u << alto);
      const int i = tam[mask] = tam[previa] + 1;
      rango[mask] = rango[previa] + binom(pos[alto] - 1, i);
      a[i] += cuenta_[i][static_cast<size_t>(rango[mask])];
    }
  }

  // The sums A of every scenario {v} + resto for v = 1..vMax, into
  // a[i][v - 1]; `resto` holds r ascending positions, all above vMax. The
  // subsets holding v have rank v - 1 plus a part that depends on the rest
  // alone, so for each subset of the rest the look-ups of consecutive v are
  // consecutive entries of one table.
  void sumasConMenor(const int* resto, int r, int vMax, SumasPorMenor& a) const {
    int64_t sin[32];
    int64_t con[32];
    int tam[32];
    sin[0] = con[0] = 0;
    tam[0] = 0;
    Tally comun{};
    comun[0] = apuestas_;
    for (unsigned mask = 1; mask < (1u << r); ++mask) {
      const int alto = 31 - std::countl_zero(mask);
      const unsigned previa = mask & ~(1u << alto);
      const int i = tam[mask] = tam[previa] + 1;
      sin[mask] = sin[previa] + binom(resto[alto] - 1, i);
      con[mask] = con[previa] + binom(resto[alto] - 1, i + 1);
      comun[i] += cuenta_[i][static_cast<size_t>(sin[mask])];
    }
    for (int i = 0; i <= r + 1; ++i) std::fill(a[i].begin(), a[i].begin() + vMax, comun[i]);
    for (unsigned mask = 0; mask < (1u << r); ++mask) {
      const int32_t* fila = cuenta_[tam[mask] + 1].data() + con[mask];
      int64_t* destino = a[tam[mask] + 1].data();
      for (int v = 0; v < vMax; ++v) destino[v] += fila[v];
    }
  }

  // Bets with exactly j hits, from the subset sums (binomial inversion).
  static void tally(const Tally& a, int k, Tally& t) {
    for (int j = 0; j <= 6; ++j) t[j] = j <= k ? rango::Exactamente(a.data(), k, j) : 0;
  }

  // The largest j such that some bet has exactly j hits (-1 when none):
  // found from the top, so a scenario some bet hits fully costs one step.
  static int clase(const Tally& a, int k) {
    for (int j = k; j >= 0; --j)
      if (rango::Exactamente(a.data(), k, j) >= 1) return j;
    return -1;
  }

 private:
  // C(n, k) for n <= 64, k <= 7: the subset ranks are the bets' own ranks.
  static int64_t binom(int n, int k) { return rango::kBinomios.c[k][n]; }

  int n_, kmax_;
  int64_t apuestas_ = 0;
  std::array<std::vector<int32_t>, 7> cuenta_;
};

// Real number -> position in the selection, 0 when not marked.
std::array<uint8_t, 256> posicionesDe(const Almacen& a) {
  std::array<uint8_t, 256> r{};
  for (int p = 1; p <= a.numNumerosSeleccionados && p < static_cast<int>(a.numerosSeleccionados.size());
       ++p)
    r[a.numerosSeleccionados[p]] = static_cast<uint8_t>(p);
  return r;
}

// Sorts at most six positions in place and drops repeats; returns how many
// are left.
int ordenarSinRepetir(uint8_t* p, int m) {
  int k = 0;
  for (int i = 0; i < m; ++i) {
    const uint8_t v = p[i];
    int j = k;
    while (j > 0 && p[j - 1] > v) --j;
    if (j > 0 && p[j - 1] == v) continue;
    for (int t = k; t > j; --t) p[t] = p[t - 1];
    p[j] = v;
    ++k;
  }
  return k;
}

// Numbers of a final bet that are marked, as ascending positions. Numbers
// outside the selection can never be in a scenario.
int posicionesApuesta(const uint8_t* fila, int columnas, const std::array<uint8_t, 256>& pos,
                      uint8_t* salida) {
  int m = 0;
  for (int c = 0; c < columnas; ++c) {
    const uint8_t p = pos[fila[c]];
    if (p != 0) salida[m++] = p;
  }
  return ordenarSinRepetir(salida, m);
}

// The counts of the first R final bets; nullptr when a stop was asked while
// counting. `parar()` gives the events a turn and says whether to stop.
template <class Parar>
std::unique_ptr<CuentaSubconjuntos> contarFinales(const Almacen& a, int32_t R, int kmax,
                                                  int columnas, Parar&& parar) {
  const int n = a.numNumerosSeleccionados;
  auto cuenta = std::make_unique<CuentaSubconjuntos>(n, kmax);
  const auto pos = posicionesDe(a);
  uint8_t p[6];
  // With many final bets next to the bets of the selection, count the sixes
  // alone and derive the smaller subsets from them; bets with fewer marked
  // numbers are added one by one afterwards.
  const bool derivar = kmax == 6 && int64_t{R} * 8 > int64_t{rango::Binomio(n, 6)};
  std::vector<std::array<uint8_t, 7>> cortas;
  std::vector<uint32_t> rangosSeis;
  if (derivar) rangosSeis.reserve(static_cast<size_t>(R));
  for (int32_t b = 1; b <= R; ++b) {
    if (b % kPasoCuenta == 0 && parar()) return nullptr;
    const int m = posicionesApuesta(a.apuestasFinales.fila(b), columnas, pos, p);
    if (!derivar) {
      cuenta->anadirApuesta(p, m);
    } else if (m == 6) {
      uint32_t r = 0;
      for (int i = 0; i < 6; ++i) r += rango::Binomio(p[i] - 1, i + 1);
      rangosSeis.push_back(r);
    } else {
      std::array<uint8_t, 7> corta{};
      std::copy(p, p + m, corta.begin());
      corta[6] = static_cast<uint8_t>(m);
      cortas.push_back(corta);
    }
  }
  if (derivar) {
    if (!cuenta->anadirSeis(rangosSeis, parar)) return nullptr;
    rangosSeis = {};
    if (!cuenta->DerivarDeSeis(parar)) return nullptr;
    for (const auto& corta : cortas) cuenta->anadirApuesta(corta.data(), corta[6]);
  }
  return cuenta;
}

void clasificar(const Tally& t, EstadisticasGarantias& e) {
  int c = 6;
  while (c >= 0 && t[c] < 1) --c;
  if (c < 0) return;
  ++e.combinacionesPorClase[c];
  for (int j = c; j >= 0; --j) {
    const auto v = static_cast<int32_t>(t[j]);
    e.maximoApuestas[c][j] = std::max(e.maximoApuestas[c][j], v);
    e.minimoApuestas[c][j] = std::min(e.minimoApuestas[c][j], v);
  }
}

// The polls of the scenario loop: every 300 scenarios the bar, the events and
// the flag; with 1300 or more final bets the loop over them polls inside
// every scenario too. True when a stop was asked.
bool sondear(int64_t i, int64_t S, int32_t R, Plataforma& plataforma, ControlGarantias& control) {
  if (i % kPasoEscenarios == 0) {
    control.mostrarProgreso(static_cast<int>(static_cast<double>(i) / S * ANCHO_BARRA_PROGRESO));
    plataforma.bombearEventos();
    if (control.detener) return true;
  }
  if (R >= kPasoApuestas) {
    plataforma.bombearEventos();
    if (control.detener) return true;
  }
  return false;
}

// Between slices of the counting: the events get a turn; true to stop.
auto pararPor(Plataforma& plataforma, const ControlGarantias& control) {
  return [&plataforma, &control] {
    plataforma.bombearEventos();
    return control.detener;
  };
}

int32_t finalesUsables(const Almacen& a, int32_t R) {
  return static_cast<int32_t>(std::clamp<int64_t>(R, 0, a.apuestasFinales.filas()));
}

// Walks every k-subset of positions 1..n and gives the subset sums of each, in
// colexicographic order: the smallest position changes fastest, so the
// count-table look-ups of consecutive scenarios fall on neighbouring entries.
// `visitar(indice, sumas)` returns false to stop; the index counts from 1.
template <class Visitar>
bool recorrerSubconjuntos(const CuentaSubconjuntos& cuenta, int n, int k, Visitar&& visitar) {
  const int r = k - 1;  // the scenario is its smallest position v and the rest
  int resto[6];
  for (int t = 0; t < r; ++t) resto[t] = t + 2;
  SumasPorMenor a;
  Tally suma{};
  int64_t indice = 0;
  for (;;) {
    const int vMax = r > 0 ? resto[0] - 1 : n;
    cuenta.sumasConMenor(resto, r, vMax, a);
    for (int v = 0; v < vMax; ++v) {
      for (int i = 0; i <= k; ++i) suma[i] = a[i][v];
      if (!visitar(++indice, suma)) return false;
    }
    if (r == 0) return true;
    int i = 0;
    while (i < r - 1 && resto[i] + 1 == resto[i + 1]) ++i;
    if (i == r - 1 && resto[i] == n) return true;
    ++resto[i];
    for (int j = 0; j < i; ++j) resto[j] = j + 2;
  }
}

QString porcentajeTresDecimales(double v) {
  QString r = FormatoDecimal(v, 3);
  const qsizetype coma = r.indexOf(QLatin1Char(','));
  while (coma >= 0 && r.indexOf(QLatin1Char(',')) < 3) r.prepend(QLatin1Char('0'));
  return r;
}

}  // namespace

void EstadisticasGarantias::ReiniciarEstadisticas() {
  combinacionesPorClase.fill(0);
  for (auto& f : maximoApuestas) f.fill(0);
  for (auto& f : minimoApuestas) f.fill(kMinimoInicial);
}

std::array<double, 7> EstadisticasGarantias::PorcentajesAcumulados(int64_t total) const {
  std::array<double, 7> p{};
  if (total <= 0) return p;
  double acumulado = 0;
  for (int c = 6; c >= 0; --c) {
    acumulado += static_cast<double>(static_cast<int64_t>(combinacionesPorClase[c]) * 100) /
                 static_cast<double>(total);
    p[c] = acumulado;
  }
  return p;
}

FinCalculo CalcularGarantiasSistemaTotal(Almacen& almacen, Plataforma& plataforma,
                                         ControlGarantias& control, int32_t R, int k,
                                         EstadisticasGarantias& e, int64_t* total) {
  const int n = almacen.numNumerosSeleccionados;
  R = finalesUsables(almacen, R);
  const auto S = static_cast<int64_t>(CalcularCombinaciones(n, k) + 0.5);
  // The subsets are walked, not stored; the array they would have replaced
  // is released as before.
  almacen.apuestas.borrar();
  plataforma.bombearEventos();
  if (k < 1 || k > 6 || S <= 0) {
    if (total) *total = 0;
    return FinCalculo::Completado;
  }
  const auto cuenta = contarFinales(almacen, R, k, 6, pararPor(plataforma, control));
  Tally t;
  const bool completo = cuenta && recorrerSubconjuntos(*cuenta, n, k, [&](int64_t i, const Tally& a) {
    if (sondear(i, S, R, plataforma, control)) return false;
    if (R > 0) {
      CuentaSubconjuntos::tally(a, k, t);
      clasificar(t, e);
    }
    return true;
  });
  if (total) *total = S;
  return completo ? FinCalculo::Completado : FinCalculo::Detenido;
}

FinCalculo CalcularGarantiasSistemaCondicionado(Almacen& almacen, Plataforma& plataforma,
                                                ControlGarantias& control, int32_t M, int32_t R,
                                                EstadisticasGarantias& e, int64_t* total) {
  const int n = almacen.numNumerosSeleccionados;
  R = finalesUsables(almacen, R);
  // After an import the counter may promise more conditioned bets than the
  // array holds: only what is there is measured.
  M = static_cast<int32_t>(std::clamp<int64_t>(M, 0, almacen.apuestasCondicionadas.filas()));
  plataforma.bombearEventos();
  const auto cuenta = contarFinales(almacen, R, 6, 6, pararPor(plataforma, control));
  Tally a, t;
  for (int32_t i = 1; i <= M; ++i) {
    if (!cuenta || sondear(i, M, R, plataforma, control)) {
      if (total) *total = M;
      return FinCalculo::Detenido;
    }
    uint8_t p[6];
    int k = 0;
    const uint8_t* fila = almacen.apuestasCondicionadas.fila(i);
    for (int c = 0; c < 6; ++c)
      if (fila[c] >= 1 && fila[c] <= n) p[k++] = fila[c];
    k = ordenarSinRepetir(p, k);
    cuenta->sumasEscenario(p, k, a);
    CuentaSubconjuntos::tally(a, k, t);
    if (R > 0) clasificar(t, e);
  }
  if (total) *total = M;
  return FinCalculo::Completado;
}

void LimpiarResultados(TablaGarantias& tabla) {
  tabla.resumen.clear();
  for (int c = 0; c <= 6; ++c) {
    tabla.apuestas[c].clear();
    tabla.porcentajes[c].clear();
    for (auto& celda : tabla.celdas[c]) celda.clear();
  }
}

void MostrarFilasParaTamano(TablaGarantias& tabla, int indiceSelector) {
  for (int c = 0; c <= 6; ++c)
    tabla.visible[c] = indiceSelector == 0 || c <= std::max(indiceSelector, 1);
}

void MostrarTablaGarantias(TablaGarantias& tabla, const EstadisticasGarantias& e, int64_t total,
                           int indiceSelector) {
  const auto porcentajes = e.PorcentajesAcumulados(total);
  for (int c = 6; c >= 0; --c) {
    tabla.apuestas[c] = QString::number(e.combinacionesPorClase[c]);
    tabla.porcentajes[c] = porcentajeTresDecimales(porcentajes[c]) +
                           QStringLiteral("% %1 si ").arg(c) + QString::number(indiceSelector);
  }
  for (int c = 6; c >= 0; --c) {
    QString linea;
    if (e.combinacionesPorClase[c] < 1) {
      linea = tabla.porcentajes[c] + kCRLF;
    } else {
      for (int j = 0; j <= c; ++j)
        tabla.celdas[c][j] = QStringLiteral("%1-%2").arg(e.minimoApuestas[c][j]).arg(e.maximoApuestas[c][j]);
      linea = tabla.porcentajes[c] + QStringLiteral("  ");
      for (int j = c; j >= 1; --j) linea += tabla.celdas[c][j] + QStringLiteral(" de %1, ").arg(j);
      linea += tabla.celdas[c][0] + QStringLiteral(" de 0") + kCRLF;
    }
    if (!tabla.visible[c]) continue;
    if (c == 6)
      tabla.resumen = linea;
    else
      tabla.resumen += linea;
  }
}

QString AlinearTexto(const QString& texto, int ancho, const QString& alineacion) {
  if (texto.isEmpty() || texto.size() > ancho) return QString(ancho, QLatin1Char(' '));
  const QString a = alineacion.toUpper();
  const QString relleno(ancho - texto.size(), QLatin1Char(' '));
  if (a == QLatin1String("D")) return texto + relleno;
  if (a == QLatin1String("I")) return relleno + texto;
  return QString();
}

QString TextoInformeTabulado(const TablaGarantias& tabla, const EstadisticasGarantias& e,
                             QString* sufijo) {
  QString texto;
  sufijo->clear();
  for (int c = 6; c >= 0; --c) {
    if (!tabla.visible[c]) continue;
    texto += AlinearTexto(tabla.apuestas[c], 10, QStringLiteral("D"));
    texto += AlinearTexto(tabla.porcentajes[c], 16, QStringLiteral("D"));
    if (c < 6) texto += AlinearTexto(QString(), 13 * (6 - c), QStringLiteral("D"));
    for (int j = c; j >= 0; --j) {
      if (tabla.celdas[c][j].isEmpty()) continue;
      texto += AlinearTexto(QString::number(e.minimoApuestas[c][j]), 6, QStringLiteral("I"));
      texto += QLatin1Char('-');
      texto += AlinearTexto(QString::number(e.maximoApuestas[c][j]), 6, QStringLiteral("D"));
    }
    texto += kCRLF;
    if (sufijo->isEmpty()) *sufijo = QStringLiteral("si%1").arg(c);
  }
  return texto;
}

bool GenerarInformeTabulado(Plataforma& plataforma, const TablaGarantias& tabla,
                            const EstadisticasGarantias& e, bool abrir, bool selectorEnTodas) {
  QString sufijo;
  const QString texto = TextoInformeTabulado(tabla, e, &sufijo);
  const QString nombre = QStringLiteral("GARANTIAS_") + sufijo;
  if (!InformeBlocNotas(plataforma, nombre, texto, AbrirInforme::No, MensajeFallo::SinDescripcion))
    return false;
  if (!abrir) return true;
  // The reports are on disk; when the editor fails the player is told where
  // the first one it could not open is.
  QString noAbierto;
  auto abrirUno = [&](const QString& ruta) {
    if (!plataforma.abrirEnEditor(ruta) && noAbierto.isEmpty()) noAbierto = ruta;
  };
  if (!selectorEnTodas) {
    abrirUno(RutaInforme(plataforma, nombre));
  } else {
    for (int k = 6; k >= 1; --k)
      abrirUno(RutaInforme(plataforma, QStringLiteral("GARANTIAS_si%1").arg(k)));
  }
  if (noAbierto.isEmpty()) return true;
  AvisoEditorNoAbierto(plataforma, noAbierto);
  return false;
}

QString CalcularMiniGarantias(const Almacen& almacen, Plataforma& plataforma,
                              ControlGarantias& control, int tamano) {
  const int n = almacen.numNumerosSeleccionados;
  const auto R = static_cast<int32_t>(almacen.apuestasFinales.filas());
  const int columnas = std::clamp(tamano, 0, 6);
  QString informe = QStringLiteral("DETALLE DE MINI GARANTIAS") + kCRLF;
  // Counted once for every size; with no final bet no subset is held at any
  // level, and nothing needs walking.
  std::unique_ptr<CuentaSubconjuntos> cuenta;
  bool contadas = false;
  for (int i = 2; i <= tamano && i <= 6; ++i) {
    control.mostrarTituloProgreso(QStringLiteral("Calculando garantías (x si %1) ...").arg(i));
    const auto S = static_cast<int64_t>(CalcularCombinaciones(n, i) + 0.5);
    plataforma.bombearEventos();
    std::array<int64_t, 7> porClase{};
    bool detenido = false;
    if (S > 0 && R > 0 && !contadas) {
      contadas = true;
      cuenta = contarFinales(almacen, R, columnas, columnas, pararPor(plataforma, control));
      detenido = !cuenta;
    }
    if (S > 0 && R > 0 && cuenta) {
      const int64_t L = S - 1;
      recorrerSubconjuntos(*cuenta, n, i, [&](int64_t indice, const Tally& a) {
        const int64_t s = indice - 1;
        // The bar, the events and the flag at every 2000th subset.
        if (s % kPasoMini == 0) {
          if (L > 0) control.mostrarProgreso(static_cast<int>(static_cast<double>(s) / L * ANCHO_BARRA_PROGRESO));
          plataforma.bombearEventos();
          if (control.detener) {
            detenido = true;
            return false;
          }
        }
        if (const int c = CuentaSubconjuntos::clase(a, i); c >= 0) ++porClase[c];
        return true;
      });
    }
    if (!detenido) {
      int64_t alMenos = 0;
      std::array<int64_t, 7> cuenta{};
      for (int c = 6; c >= 0; --c) {
        alMenos += porClase[c];
        cuenta[c] = alMenos;
      }
      for (int j = i; j >= 2; --j) {
        const double pct = S > 0 ? static_cast<double>(cuenta[j]) * 100.0 / static_cast<double>(S) : 0;
        informe += porcentajeTresDecimales(pct) + QStringLiteral("% %1 si %2 (%3 Apu.)").arg(j).arg(i).arg(cuenta[j]) + kCRLF;
      }
      informe += kCRLF;
    }
    if (control.detener) {
      informe = QStringLiteral("Proceso de cálculo de mini garantías detenido");
      break;
    }
  }
  return informe;
}

}  // namespace vx
