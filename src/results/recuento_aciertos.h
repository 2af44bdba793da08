#pragma once
// Counting a set of bets by hits against many combinations, the two ways
// round that give the same counts:
//  - bet by bet: one pass over every bet for every combination;
//  - by subsets: one pass over the bets counts how many of them hold each set
//    of 1 to 6 numbers; then a combination's bets with exactly h hits follow
//    from the counts of its own subsets (63 look-ups) by inclusion-exclusion.
// The second costs a pass over the bets plus a small sum per combination, the
// first bets x combinations; the cheaper is taken by the sizes.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tabla_apuestas.h"
#include "results/multiescrutinio_comun.h"

namespace vx {

class Plataforma;

// Bets with 0..6 hits: index h holds the bets with h hits.
using CuentasAciertos = std::array<int64_t, 7>;

// How many bets hold each set of 1 to 6 numbers of 1..49, by size and by the
// set's colex rank. Only a bet of six different numbers of 1..49 fits here.
class CuentaSubconjuntos {
 public:
  CuentaSubconjuntos();
  // False, and nothing counted, for a bet that is not six different numbers
  // of 1..49 (its caller counts such a bet on its own).
  bool anadir(uint64_t mascara);
  // The same for masks [0, n); those that do not fit go to `resto`.
  void anadir(const uint64_t* mascaras, size_t n, std::vector<uint64_t>& resto);
  int64_t apuestas() const { return apuestas_; }
  // The counted bets with exactly h hits on the numbers of `combinacion`
  // (a mask; numbers outside 1..49 hit no counted bet).
  CuentasAciertos aciertos(uint64_t combinacion) const;
  // The counted bets with exactly 5 hits on `combinacion` that also hold
  // `numero` (0 when the number is outside 1..49).
  int64_t cincoConNumero(uint64_t combinacion, int numero) const;

 private:
  // Sums of the counts of the subsets of the numbers of `mascara` (at most
  // seven) that hold the bits of `obligatorio`, by subset size.
  std::array<int64_t, 8> sumasPorTamano(uint64_t mascara, uint64_t obligatorio) const;

  static bool Contable(uint64_t mascara);
  // The ranks of the 63 subsets of a bet that fits, by subset of positions.
  static void Rangos(uint64_t mascara, uint32_t (&rango)[64]);
  void sumar(const uint32_t (&rango)[64]);

  std::array<std::vector<uint32_t>, 7> tablas_;  // index: subset size 1..6
  int64_t apuestas_ = 0;
};

enum class MetodoRecuento { Automatico, ApuestaPorApuesta, PorSubconjuntos };

enum class FinRecuento { Seguir, Detenido };

// The counting of one run. The stop request is looked at, and the window gets
// its turn, at the run's fixed points: every `paso` bets (n / 10, at least 1)
// of each combination, and in the pass that fills the subset counts every
// `paso` bets or 65,536 when fewer.
class RecuentoAciertos {
 public:
  // Rows 1..n of `apuestas`, to be met with `combinaciones` combinations.
  RecuentoAciertos(const TablaApuestas& apuestas, int64_t n, int64_t combinaciones,
                   MetodoRecuento metodo = MetodoRecuento::Automatico);

  // The way the sizes chose (never Automatico).
  MetodoRecuento metodo() const { return metodo_; }
  static MetodoRecuento Elegir(int64_t apuestas, int64_t combinaciones);

  // Reads the bets; for the counting by subsets fills the counts. Detenido
  // when the stop request was met.
  FinRecuento preparar(Plataforma& plataforma, ControlMultiEscrutinio& control);

  // The bets by hits on `combinacion` and, in `conNumero`, those with 5 hits
  // that also hold `numero` (a complementario; 0 for none).
  FinRecuento contar(Plataforma& plataforma, ControlMultiEscrutinio& control, uint64_t combinacion,
                     int numero, CuentasAciertos& cuentas, int64_t& conNumero);

 private:
  const TablaApuestas& apuestas_;
  int64_t n_;
  int64_t paso_;
  MetodoRecuento metodo_;
  std::vector<uint64_t> mascaras_;  // every bet, or only those the subset counts cannot hold
  std::unique_ptr<CuentaSubconjuntos> subconjuntos_;  // null when counting bet by bet
};

}  // namespace vx
