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
