/*
 * Implements the program's random generator. Four 64-bit words of state are filled from one seed
 * by repeated mixing steps. siguiente advances that state and turns its top 53 bits into a double
 * in [0, 1). enteroEntre1Y scales that double into 1..n. reiniciar, sembrar and sembrarDesdeReloj
 * differ only in the seed they pass to sembrarBits.
 */
#include "platform/api/aleatorio.h"

#include <chrono>
#include <cmath>
#include <cstring>

namespace vx {
namespace {

constexpr uint64_t kEstadoFijo = 0x5645'4C54'5241'4D49ull;  // "VELTRAMI"

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Callers pass 7 and 45; k must stay within 1..63 so that neither shift reaches 64.
inline uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Aleatorio::Aleatorio() { reiniciar(); }

// Each state word comes from a further step of the same mixer, so one 64-bit seed fixes all four
// words.
void Aleatorio::sembrarBits(uint64_t semilla) {
  uint64_t x = semilla;
  for (auto& s : estado_) s = splitmix(x);
}

void Aleatorio::reiniciar() { sembrarBits(kEstadoFijo); }

// The double's bit pattern is the seed, so equal values give equal sequences.
void Aleatorio::sembrar(double semilla) {
  uint64_t bits;
  std::memcpy(&bits, &semilla, sizeof bits);
  sembrarBits(bits ^ kEstadoFijo);
}

void Aleatorio::sembrarDesdeReloj() {
  const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  sembrarBits(static_cast<uint64_t>(ahora) ^ 0xA5A5'5A5A'0F0F'F0F0ull);
}

double Aleatorio::siguiente() {
  // xoshiro256**
  const uint64_t resultado = rotl(estado_[1] * 5, 7) * 9;
  const uint64_t t = estado_[1] << 17;
  estado_[2] ^= estado_[0];
  estado_[3] ^= estado_[1];
  estado_[1] ^= estado_[2];
  estado_[0] ^= estado_[3];
  estado_[2] ^= t;
  estado_[3] = rotl(estado_[3], 45);
  // The top 53 bits scaled by 2^-53 give the double's full precision and can never reach 1.0.
  return static_cast<double>(resultado >> 11) * 0x1.0p-53;
}

// For n of 1 or less the result is always 1. For example, with n = 6 and u = 0.5, floor(3 + 1)
// gives 4.
int32_t Aleatorio::enteroEntre1Y(int32_t n) {
  if (n <= 1) return 1;
  auto j = static_cast<int32_t>(std::floor(siguiente() * n + 1.0));
  if (j > n) j = n;
  if (j < 1) j = 1;
  return j;
}

}  // namespace vx
