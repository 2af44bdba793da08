#pragma once
#include <cstdint>

namespace vx {

// The program's pseudo-random generator. Several results must repeat, so it
// offers: a uniform draw in [0, 1); a restart at a fixed state; a reseed with a
// number, after which the same number gives the same sequence; and a reseed
// from the clock, which differs between runs.
class Aleatorio {
 public:
  Aleatorio();

  double siguiente();              // uniform in [0, 1)
  void reiniciar();                // back to the fixed start state
  void sembrar(double semilla);    // repeatable: same seed, same sequence
  void sembrarDesdeReloj();

  // An integer j with 1 <= j <= n drawn as int(u * n + 1), kept inside the
  // range even when rounding would push it to n + 1.
  int32_t enteroEntre1Y(int32_t n);

 private:
  uint64_t estado_[4];
  void sembrarBits(uint64_t semilla);
};

}  // namespace vx
