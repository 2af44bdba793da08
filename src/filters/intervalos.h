#pragma once
// Intervals of the sum filters: interval i (1..N) is active when its minimum or
// its maximum is not 0; bounds are inclusive; the active intervals are
// alternatives, one holding the value is enough.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vx {

template <std::size_t N>
bool AlgunIntervaloActivo(const std::array<int16_t, N>& minimo,
                          const std::array<int16_t, N>& maximo) {
  for (std::size_t i = 1; i < N; ++i)
    if (minimo[i] != 0 || maximo[i] != 0) return true;
  return false;
}

template <std::size_t N>
bool EnAlgunIntervalo(const std::array<int16_t, N>& minimo, const std::array<int16_t, N>& maximo,
                      int valor) {
  for (std::size_t i = 1; i < N; ++i) {
    if (minimo[i] == 0 && maximo[i] == 0) continue;
    if (minimo[i] <= valor && valor <= maximo[i]) return true;
  }
  return false;
}

// Element v: whether some active interval holds v, for every v a table index
// can take.
template <std::size_t TAM, std::size_t N>
std::array<uint8_t, TAM> TablaIntervalos(const std::array<int16_t, N>& minimo,
                                         const std::array<int16_t, N>& maximo) {
  std::array<uint8_t, TAM> t{};
  for (std::size_t v = 0; v < TAM; ++v) t[v] = EnAlgunIntervalo(minimo, maximo, static_cast<int>(v));
  return t;
}

}  // namespace vx
