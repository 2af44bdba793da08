#pragma once
// Bet tables built from a list of bets, for the multi-scrutiny tests.

#include <array>
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"

namespace vx::prueba_multi {

using Apuesta = std::array<uint8_t, 6>;

inline TablaApuestas Tabla(const std::vector<Apuesta>& filas) {
  TablaApuestas t;
  t.redimensionar(static_cast<int64_t>(filas.size()));
  for (size_t i = 0; i < filas.size(); ++i)
    for (int c = 0; c < 6; ++c) t(static_cast<int64_t>(i + 1), c + 1) = filas[i][static_cast<size_t>(c)];
  return t;
}

}  // namespace vx::prueba_multi

#include <algorithm>
#include <random>

namespace vx::prueba_multi {

// Random bets of a game: six numbers of 1..maximo and, in column 7, a value
// of 0..septimoMaximo (a reintegro or sueño; 0 for BONOLOTO). A share of them
// comes from a small pool of numbers, so that 4, 5 and 6 hits are common, and
// a few rows repeat earlier ones.
inline TablaApuestas ApuestasDeJuego(std::mt19937& g, int64_t n, int maximo, int septimoMaximo) {
  TablaApuestas t;
  t.redimensionar(n);
  std::vector<uint8_t> todos(static_cast<size_t>(maximo));
  for (int i = 0; i < maximo; ++i) todos[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  std::uniform_int_distribution<int> septimo(0, septimoMaximo);
  for (int64_t b = 1; b <= n; ++b) {
    if (b > 3 && b % 17 == 0) {
      std::copy_n(t.fila(b / 3), COLUMNAS_APUESTA, t.fila(b));
      continue;
    }
    const auto pool = static_cast<std::ptrdiff_t>(b % 2 ? 10 : maximo);
    std::shuffle(todos.begin(), todos.begin() + pool, g);
    std::sort(todos.begin(), todos.begin() + 6);
    for (int c = 0; c < 6; ++c) t(b, c + 1) = todos[static_cast<size_t>(c)];
    t(b, 7) = static_cast<uint8_t>(septimo(g));
    std::sort(todos.begin(), todos.end());
  }
  return t;
}

}  // namespace vx::prueba_multi
