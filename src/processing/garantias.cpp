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

// How many final bets contain each subset (of up to kmax positions) of the
// marked numbers. Subsets are numbered by their colexicographic rank, so each
// size is one dense array.
class CuentaSubconjuntos {
 public:
  CuentaSubconjuntos(int n, int kmax) : n_(n), kmax_(kmax) {
    for (int i = 1; i <= kmax_; ++i) cuenta_[i].assign(static_cast<size_t>(binom(n_, i)), 0);
  }

  // Positions 1..n, ascending, at most six.
  void anadirApuesta(const uint8_t* pos, int m) {
    ++apuestas_;
    int64_t rango[64];
    rango[0] = 0;
    for (unsigned mask = 1; mask < (1u << m); ++mask) {
      const int alto = 31 - std::countl_zero(mask);
      const int i = std::popcount(mask);
      rango[mask] = rango[mask & ~(1u << alto)] + binom(pos[alto] - 1, i);
      if (i <= kmax_) ++cuenta_[i][static_cast<size_t>(rango[mask])];
    }
  }

  int64_t apuestas() const { return apuestas_; }

  // A[i] = sum over the scenario's i-subsets of their counts, for the
  // scenario `pos` (k ascending positions) split as prefix + last.
  void sumasPrefijo(const uint8_t* pos, int k, int64_t* rangoPrefijo, int* tamPrefijo,
                    Tally& aPrefijo) const {
    aPrefijo.fill(0);
    aPrefijo[0] = apuestas_;
    rangoPrefijo[0] = 0;
    tamPrefijo[0] = 0;
    for (unsigned mask = 1; mask < (1u << k); ++mask) {
      const int alto = 31 - std::countl_zero(mask);
      const int i = std::popcount(mask);
      rangoPrefijo[mask] = rangoPrefijo[mask & ~(1u << alto)] + binom(pos[alto] - 1, i);
      tamPrefijo[mask] = i;
      aPrefijo[i] += cuenta_[i][static_cast<size_t>(rangoPrefijo[mask])];
    }
  }

  // Adds the subsets that contain the last position v to the prefix sums.
  void sumasConUltimo(int v, int mascaras, const int64_t* rangoPrefijo, const int* tamPrefijo,
                      const Tally& aPrefijo, Tally& a) const {
    a = aPrefijo;
    for (int mask = 0; mask < mascaras; ++mask) {
      const int i = tamPrefijo[mask] + 1;
      a[i] += cuenta_[i][static_cast<size_t>(rangoPrefijo[mask] + binom(v - 1, i))];
    }
  }

  // Bets with exactly j hits, from the subset sums (binomial inversion).
  void tally(const Tally& a, int k, Tally& t) const {
    for (int j = 0; j <= 6; ++j) {
      int64_t s = 0;
      for (int i = j; i <= k; ++i) s += ((i - j) % 2 ? -1 : 1) * binom(i, j) * a[i];
      t[j] = j <= k ? s : 0;
    }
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

// Numbers of a final bet that are marked, as ascending positions. Numbers
// outside the selection can never be in a scenario.
int posicionesApuesta(const uint8_t* fila, int columnas, const std::array<uint8_t, 256>& pos,
                      uint8_t* salida) {
  int m = 0;
  for (int c = 0; c < columnas; ++c) {
    const uint8_t p = pos[fila[c]];
    if (p != 0) salida[m++] = p;
  }
  std::sort(salida, salida + m);
  return static_cast<int>(std::unique(salida, salida + m) - salida);
}

std::unique_ptr<CuentaSubconjuntos> contarFinales(const Almacen& a, int32_t R, int kmax,
                                                  int columnas) {
  auto cuenta = std::make_unique<CuentaSubconjuntos>(a.numNumerosSeleccionados, kmax);
  const auto pos = posicionesDe(a);
  uint8_t p[6];
  for (int32_t b = 1; b <= R; ++b) {
    const int m = posicionesApuesta(a.apuestasFinales.fila(b), columnas, pos, p);
    cuenta->anadirApuesta(p, m);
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

int32_t finalesUsables(const Almacen& a, int32_t R) {
  return static_cast<int32_t>(std::clamp<int64_t>(R, 0, a.apuestasFinales.filas()));
}

// Walks every k-subset of positions 1..n in lexicographic order and gives the
// tally of each. `visitar(indice, tally)` returns false to stop.
template <class Visitar>
bool recorrerSubconjuntos(const CuentaSubconjuntos& cuenta, int n, int k, Visitar&& visitar) {
  uint8_t p[6];
  for (int i = 0; i < k; ++i) p[i] = static_cast<uint8_t>(i + 1);
  int64_t rango[32];
  int tam[32];
  Tally aPrefijo, a, t;
  int64_t indice = 0;
  const int mascaras = 1 << (k - 1);
  for (;;) {
    cuenta.sumasPrefijo(p, k - 1, rango, tam, aPrefijo);
    for (int v = p[k - 1]; v <= n; ++v) {
      cuenta.sumasConUltimo(v, mascaras, rango, tam, aPrefijo, a);
      cuenta.tally(a, k, t);
      if (!visitar(++indice, t)) return false;
    }
    int i = k - 2;
    while (i >= 0 && p[i] == n - k + 1 + i) --i;
    if (i < 0) return true;
    ++p[i];
    for (int j = i + 1; j < k; ++j) p[j] = static_cast<uint8_t>(p[j - 1] + 1);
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
  const auto cuenta = contarFinales(almacen, R, k, 6);
  const bool completo = recorrerSubconjuntos(*cuenta, n, k, [&](int64_t i, const Tally& t) {
    if (sondear(i, S, R, plataforma, control)) return false;
    if (R > 0) clasificar(t, e);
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
  const auto cuenta = contarFinales(almacen, R, 6, 6);
  int64_t rango[64];
  int tam[64];
  Tally a, t;
  for (int32_t i = 1; i <= M; ++i) {
    if (sondear(i, M, R, plataforma, control)) {
      if (total) *total = M;
      return FinCalculo::Detenido;
    }
    uint8_t p[6];
    int k = 0;
    const uint8_t* fila = almacen.apuestasCondicionadas.fila(i);
    for (int c = 0; c < 6; ++c)
      if (fila[c] >= 1 && fila[c] <= n) p[k++] = fila[c];
    std::sort(p, p + k);
    k = static_cast<int>(std::unique(p, p + k) - p);
    cuenta->sumasPrefijo(p, k, rango, tam, a);
    cuenta->tally(a, k, t);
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
  bool bien = true;
  if (!selectorEnTodas) {
    bien = plataforma.abrirEnEditor(RutaInforme(plataforma, nombre));
  } else {
    for (int k = 6; k >= 1; --k)
      bien = plataforma.abrirEnEditor(
                 RutaInforme(plataforma, QStringLiteral("GARANTIAS_si%1").arg(k))) && bien;
  }
  if (!bien)
    plataforma.mostrarMensaje(QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS"),
                              Icono::Critico);
  return bien;
}

QString CalcularMiniGarantias(const Almacen& almacen, Plataforma& plataforma,
                              ControlGarantias& control, int tamano) {
  const int n = almacen.numNumerosSeleccionados;
  const auto R = static_cast<int32_t>(almacen.apuestasFinales.filas());
  const int columnas = std::clamp(tamano, 0, 6);
  QString informe = QStringLiteral("DETALLE DE MINI GARANTIAS") + kCRLF;
  for (int i = 2; i <= tamano && i <= 6; ++i) {
    control.mostrarTituloProgreso(QStringLiteral("Calculando garantías (x si %1) ...").arg(i));
    const auto S = static_cast<int64_t>(CalcularCombinaciones(n, i) + 0.5);
    plataforma.bombearEventos();
    std::array<int64_t, 7> porClase{};
    bool detenido = false;
    if (S > 0) {
      const auto cuenta = contarFinales(almacen, R, i, columnas);
      const int64_t L = S - 1;
      recorrerSubconjuntos(*cuenta, n, i, [&](int64_t indice, const Tally& t) {
        const int64_t s = indice - 1;
        // The bar, the events and the flag once per final bet at every
        // 2000th subset; with no final bets there is nothing to poll.
        if (s % kPasoMini == 0 && R > 0) {
          if (L > 0) control.mostrarProgreso(static_cast<int>(static_cast<double>(s) / L * ANCHO_BARRA_PROGRESO));
          plataforma.bombearEventos();
          if (control.detener) {
            detenido = true;
            return false;
          }
        }
        int c = 6;
        while (c >= 0 && t[c] < 1) --c;
        if (c >= 0) ++porClase[c];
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
