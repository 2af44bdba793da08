#pragma once
// Stores holding bets for the filter tests.

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "support/plataforma_falsa.h"

namespace vx::prueba {

// A store with its filters at their defaults and `numeros` marked (ascending),
// holding every six-number bet of them, none flagged.
inline std::unique_ptr<Almacen> AlmacenConTodasLasApuestas(const std::vector<int>& numeros,
                                                           PlataformaFalsa& plataforma) {
  auto a = std::make_unique<Almacen>();
  a->InicializarFiltros(2026);
  a->numerosSeleccionados.assign(1, 0);
  for (int x : numeros) a->numerosSeleccionados.push_back(static_cast<uint8_t>(x));
  a->numNumerosSeleccionados = static_cast<int16_t>(numeros.size());
  a->numApuestas = GenerarCombinaciones(*a, plataforma, 6, 6);
  a->apuestaEliminada.assign(static_cast<size_t>(a->numApuestas) + 1, 0);
  return a;
}

// A store with the 49 numbers marked and exactly the given bets (real numbers,
// ascending), so that the index of a number is the number itself.
inline std::unique_ptr<Almacen> AlmacenConApuestas(
    std::initializer_list<std::array<int, 6>> apuestas) {
  auto a = std::make_unique<Almacen>();
  a->InicializarFiltros(2026);
  a->numerosSeleccionados.assign(1, 0);
  for (int x = 1; x <= MAX_NUMERO; ++x) a->numerosSeleccionados.push_back(static_cast<uint8_t>(x));
  a->numNumerosSeleccionados = MAX_NUMERO;
  a->apuestas.redimensionar(static_cast<int64_t>(apuestas.size()));
  int b = 0;
  for (const auto& apuesta : apuestas) {
    ++b;
    for (int k = 0; k < 6; ++k) a->apuestas(b, k + 1) = static_cast<uint8_t>(apuesta[k]);
  }
  a->numApuestas = b;
  a->apuestaEliminada.assign(static_cast<size_t>(b) + 1, 0);
  return a;
}

// The six real numbers of bet b.
inline std::array<int, 6> NumerosDeApuesta(const Almacen& a, int64_t b) {
  std::array<int, 6> x{};
  for (int k = 0; k < 6; ++k) x[k] = a.numerosSeleccionados[a.apuestas(b, k + 1)];
  return x;
}

inline int Eliminadas(const Almacen& a) {
  int n = 0;
  for (int64_t b = 1; b <= a.numApuestas; ++b) n += a.apuestaEliminada[b] != 0;
  return n;
}

// Flags for the counts listed, all others 0.
inline Banderas06 Aceptar(std::initializer_list<int> cuentas) {
  Banderas06 b{};
  for (int c : cuentas) b[c] = 1;
  return b;
}

}  // namespace vx::prueba
