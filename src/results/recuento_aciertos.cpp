#include "results/recuento_aciertos.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "results/escrutinio.h"
#include "platform/api/plataforma.h"
#include "processing/rango_apuestas.h"

namespace vx {
namespace {

constexpr int kMaxNumero = 49;
constexpr int kTamanoApuesta = 6;
// Bits 1..49: the numbers a counted bet may hold.
constexpr uint64_t kNumerosValidos = ((uint64_t{1} << (kMaxNumero + 1)) - 1) & ~uint64_t{1};

// C(n, k) without the range checks: the colex rank of a set s1 < ... < sk of
// 1..49 is the sum of C(si - 1, i), from 0 to C(49, k) - 1.
uint32_t Binomio(int n, int k) { return rango::kBinomios.c[k][n]; }

// The numbers of a mask each turned into 50 - x, ascending; their count.
// With the colex rank of the turned numbers, a set's rank grows as the set
// falls in lexicographic order, so bets stored in that order (as the program
// generates them) fill every table in runs of neighbouring entries.
int Numeros(uint64_t mascara, int (&numeros)[64]) {
  int d = 0;
  while (mascara != 0) {
    const int alto = 63 - std::countl_zero(mascara);
    numeros[d++] = kMaxNumero + 1 - alto;
    mascara &= ~(uint64_t{1} << alto);
  }
  return d;
}

// Bets of masks [desde, hasta) into counters indexed by their hits on `comb`
// plus 8 when they hold a number of `extra`. Four sets of counters let
// consecutive increments proceed without waiting on each other; the hardware
// population count is used where the processor has it, chosen at load time.
using Contadores = std::array<std::array<int64_t, 16>, 4>;
template <bool kConExtra>
inline void ContarBloque(Contadores& c, const uint64_t* m, size_t desde, size_t hasta, uint64_t comb,
                         uint64_t extra) {
  auto indice = [comb, extra](uint64_t a) {
    const auto h = static_cast<size_t>(std::popcount(a & comb));
    if constexpr (kConExtra) return h + ((a & extra) != 0 ? 8U : 0U);
    return h;
  };
  size_t i = desde;
  for (; i + 4 <= hasta; i += 4) {
    ++c[0][indice(m[i])];
    ++c[1][indice(m[i + 1])];
    ++c[2][indice(m[i + 2])];
    ++c[3][indice(m[i + 3])];
  }
  for (; i < hasta; ++i) ++c[0][indice(m[i])];
}
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
void ContarApuestaPorApuesta(Contadores& c, const uint64_t* m, size_t desde, size_t hasta, uint64_t comb,
                             uint64_t extra) {
  // Without a complementario the test of its bit is left out of the loop.
  if (extra == 0)
    ContarBloque<false>(c, m, desde, hasta, comb, 0);
  else
    ContarBloque<true>(c, m, desde, hasta, comb, extra);
}

// Adds what counters of ContarApuestaPorApuesta hold to the hit counts and
// to the bets with 5 hits and the extra number.
void SumarContadores(const Contadores& c, CuentasAciertos& cuentas, int64_t& conNumero) {
  for (const auto& carril : c) {
    for (size_t h = 0; h <= 6; ++h) cuentas[h] += carril[h] + carril[h + 8];
    conNumero += carril[5 + 8];
  }
}

uint64_t BitNumero(int numero) { return numero > 0 && numero < 64 ? uint64_t{1} << numero : 0; }

// Per bet, per combination and fixed costs of the two ways, in nanoseconds,
// as measured on the benchmark machine; only their ratios matter.
constexpr double kCosteParApuestaCombinacion = 0.7;
constexpr double kCosteApuestaEnSubconjuntos = 250.0;
constexpr double kCosteCombinacionEnSubconjuntos = 1700.0;
constexpr double kCosteFijoSubconjuntos = 40e6;

}  // namespace

CuentaSubconjuntos::CuentaSubconjuntos() {
  for (int k = 1; k <= kTamanoApuesta; ++k)
    tablas_[static_cast<size_t>(k)].assign(Binomio(kMaxNumero, k), 0);
}

bool CuentaSubconjuntos::Contable(uint64_t mascara) {
  return (mascara & ~kNumerosValidos) == 0 && std::popcount(mascara) == kTamanoApuesta;
}

void CuentaSubconjuntos::Rangos(uint64_t mascara, uint32_t (&rango)[64]) {
  int a[64];
  Numeros(mascara, a);
  // Subset t of the six positions: its rank is that of t without its highest
  // position plus the term of that position, the subset's largest number.
  rango[0] = 0;
  for (uint32_t t = 1; t < 64; ++t) {
    const int alta = 31 - std::countl_zero(t);
    rango[t] = rango[t & ~(1U << alta)] + Binomio(a[alta] - 1, std::popcount(t));
  }
}

void CuentaSubconjuntos::sumar(const uint32_t (&rango)[64]) {
  for (uint32_t t = 1; t < 64; ++t) ++tablas_[static_cast<size_t>(std::popcount(t))][rango[t]];
  ++apuestas_;
}

bool CuentaSubconjuntos::anadir(uint64_t mascara) {
  if (!Contable(mascara)) return false;
  uint32_t rango[64];
  Rangos(mascara, rango);
  sumar(rango);
  return true;
}

void CuentaSubconjuntos::anadir(const uint64_t* mascaras, size_t n, std::vector<uint64_t>& resto) {
  // The tables of 5 and 6 numbers outgrow the caches: in bets stored in no
  // particular order every bet would wait for memory seven times. The ranks
  // are worked out kAdelanto bets ahead and their entries fetched meanwhile.
  constexpr size_t kAdelanto = 16;
  uint32_t rangos[kAdelanto][64];
  bool contable[kAdelanto] = {};
  const uint32_t* t5 = tablas_[5].data();
  const uint32_t* t6 = tablas_[6].data();
  for (size_t i = 0; i < n + kAdelanto; ++i) {
    const size_t hueco = i % kAdelanto;
    if (i >= kAdelanto && contable[hueco]) sumar(rangos[hueco]);
    if (i < n) {
      contable[hueco] = Contable(mascaras[i]);
      if (!contable[hueco]) {
        resto.push_back(mascaras[i]);
        continue;
      }
      Rangos(mascaras[i], rangos[hueco]);
      __builtin_prefetch(t6 + rangos[hueco][63], 1);
      for (uint32_t t : {31U, 47U, 55U, 59U, 61U, 62U}) __builtin_prefetch(t5 + rangos[hueco][t], 1);
    } else {
      contable[hueco] = false;
    }
  }
}

std::array<int64_t, 8> CuentaSubconjuntos::sumasPorTamano(uint64_t mascara, uint64_t obligatorio) const {
  std::array<int64_t, 8> sumas{};
  int x[64];
  const int d = Numeros(mascara & kNumerosValidos, x);
  if (d > kTamanoApuesta + 1) throw std::invalid_argument("combinación de más de siete números");
  uint32_t exigido = 0;
  for (int i = 0; i < d; ++i)
    if ((obligatorio >> (kMaxNumero + 1 - x[i])) & 1U) exigido |= 1U << i;
  uint32_t rango[128];
  rango[0] = 0;
  sumas[0] = exigido == 0 ? apuestas_ : 0;
  for (uint32_t t = 1; t < (1U << d); ++t) {
    const int alta = 31 - std::countl_zero(t);
    const int tamano = std::popcount(t);
    if (tamano > kTamanoApuesta) continue;  // no bet holds more than six numbers
    rango[t] = rango[t & ~(1U << alta)] + Binomio(x[alta] - 1, tamano);
    if ((t & exigido) == exigido) sumas[static_cast<size_t>(tamano)] += tablas_[static_cast<size_t>(tamano)][rango[t]];
  }
  return sumas;
}

CuentasAciertos CuentaSubconjuntos::aciertos(uint64_t combinacion) const {
  const std::array<int64_t, 8> s = sumasPorTamano(combinacion, 0);
  CuentasAciertos h{};
  for (int j = 0; j <= kTamanoApuesta; ++j)
    h[static_cast<size_t>(j)] = rango::Exactamente(s.data(), kTamanoApuesta, j);
  return h;
}

int64_t CuentaSubconjuntos::cincoConNumero(uint64_t combinacion, int numero) const {
  const uint64_t bit = numero >= 1 && numero <= kMaxNumero ? uint64_t{1} << numero : 0;
  if (bit == 0) return 0;
  combinacion &= kNumerosValidos;
  // Bets holding the number with exactly j hits on the rest E of the
  // combination, the same inversion over the sets S + number, S within E.
  const int j = (combinacion & bit) != 0 ? 4 : 5;
  // The sets counted are S + number, so the sums by |S| start at s[1].
  const std::array<int64_t, 8> s = sumasPorTamano(combinacion | bit, bit);
  return rango::Exactamente(s.data() + 1, kTamanoApuesta - 1, j);
}

RecuentoAciertos::RecuentoAciertos(const TablaApuestas& apuestas, int64_t n, int64_t combinaciones,
                                   MetodoRecuento metodo)
    : apuestas_(apuestas),
      n_(n),
      paso_(PasoComprobacion(n)),
      metodo_(metodo == MetodoRecuento::Automatico ? Elegir(n, combinaciones) : metodo) {}

MetodoRecuento RecuentoAciertos::Elegir(int64_t apuestas, int64_t combinaciones) {
  // The subset counts are 32-bit.
  if (apuestas > std::numeric_limits<uint32_t>::max()) return MetodoRecuento::ApuestaPorApuesta;
  const double m = static_cast<double>(apuestas), c = static_cast<double>(combinaciones);
  const double apuestaPorApuesta = m * c * kCosteParApuestaCombinacion;
  const double porSubconjuntos =
      m * kCosteApuestaEnSubconjuntos + c * kCosteCombinacionEnSubconjuntos + kCosteFijoSubconjuntos;
  return porSubconjuntos < apuestaPorApuesta ? MetodoRecuento::PorSubconjuntos
                                             : MetodoRecuento::ApuestaPorApuesta;
}

FinRecuento RecuentoAciertos::preparar(Plataforma& plataforma, ControlMultiEscrutinio& control) {
  mascaras_.clear();
  if (metodo_ == MetodoRecuento::ApuestaPorApuesta) {
    subconjuntos_.reset();
    mascaras_ = MascarasApuestas(apuestas_, n_);
    return FinRecuento::Seguir;
  }
  subconjuntos_ = std::make_unique<CuentaSubconjuntos>();
  // Bets b = paso, 2*paso, ... are the points where the stop is looked at and
  // the window runs, with paso at most 65,536 here: filling takes a few
  // tenths of a microsecond per bet, and a stop must act within a second.
  // Between them the bets go in blocks of masks.
  const int64_t paso = std::min<int64_t>(paso_, int64_t{1} << 16);
  constexpr int64_t kBloque = 4096;
  std::vector<uint64_t> bloque;
  bloque.reserve(kBloque);
  int64_t b = 1;
  while (b <= n_) {
    const int64_t fin = std::min({n_, (b / paso + 1) * paso - 1, b + kBloque - 1});
    if (b % paso == 0) {
      if (control.procesoDetenido) return FinRecuento::Detenido;
      plataforma.bombearEventos();
    }
    bloque.clear();
    for (int64_t f = b; f <= fin; ++f) bloque.push_back(MascaraApuesta(apuestas_.fila(f)));
    subconjuntos_->anadir(bloque.data(), bloque.size(), mascaras_);
    b = fin + 1;
  }
  return FinRecuento::Seguir;
}

FinRecuento RecuentoAciertos::contar(Plataforma& plataforma, ControlMultiEscrutinio& control,
                                     uint64_t combinacion, int numero, CuentasAciertos& cuentas,
                                     int64_t& conNumero) {
  cuentas = {};
  conNumero = 0;
  const uint64_t extra = BitNumero(numero);
  Contadores c{};
  if (metodo_ == MetodoRecuento::ApuestaPorApuesta) {
    // Bets b = paso, 2*paso, ... are the points where the stop is looked at
    // and the window runs, before that bet is counted.
    const uint64_t* m = mascaras_.data();
    int64_t b = 1;
    while (b <= n_) {
      const int64_t fin = std::min(n_, (b / paso_ + 1) * paso_ - 1);  // before the next multiple
      if (b % paso_ == 0) {
        if (control.procesoDetenido) return FinRecuento::Detenido;
        plataforma.bombearEventos();
      }
      ContarApuestaPorApuesta(c, m, static_cast<size_t>(b - 1), static_cast<size_t>(fin), combinacion, extra);
      b = fin + 1;
    }
    SumarContadores(c, cuentas, conNumero);
    return FinRecuento::Seguir;
  }
  // The same points of the run, though the bets are no longer walked here.
  for (int64_t b = paso_; b <= n_; b += paso_) {
    if (control.procesoDetenido) return FinRecuento::Detenido;
    plataforma.bombearEventos();
  }
  cuentas = subconjuntos_->aciertos(combinacion);
  if (extra != 0) conNumero = subconjuntos_->cincoConNumero(combinacion, numero);
  ContarApuestaPorApuesta(c, mascaras_.data(), 0, mascaras_.size(), combinacion, extra);
  SumarContadores(c, cuentas, conNumero);
  return FinRecuento::Seguir;
}

}  // namespace vx
