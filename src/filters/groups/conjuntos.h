#pragma once
// Pieces shared by the rules made of groups of numbers.
//
// The per-bet work of these rules is a count of a bet's numbers in a set (a
// group, a subgroup, a past draw) and a verdict on that count. The counts come
// from tables indexed by the index bytes of a bet, built once per call, so the
// walk does no per-number search. Sets number 1..49 only: a selected number
// outside that range belongs to no set.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "filters/marco_regla.h"

namespace vx {

// Element i = f(number at position i of the selection), T{} for bytes that name
// no number 1..49.
template <class T, class F>
TablaIndice<T> TablaPorNumero(const Almacen& almacen, F f) {
  return TablaPorIndice<T>(almacen, [&](int x) {
    return (x >= 1 && x <= MAX_NUMERO) ? static_cast<T>(f(x)) : T{};
  });
}

// The accepted hit counts 0..6 of a flag row as bits 0..6 (flag 1 accepts).
// Bit 7 stays 0: it stands for a count no bet can have.
template <class Fila>
uint8_t MascaraAceptadas(const Fila& banderas) {
  uint8_t m = 0;
  for (int c = 0; c <= NUMEROS_APUESTA; ++c)
    if (banderas[c] == 1) m |= static_cast<uint8_t>(1u << c);
  return m;
}

// How many sets of a list take an accepted count of a bet's numbers, for lists
// of any length (hundreds of groups, thousands of past draws).
//
// Each set has a count field of three bits in a 64-bit word, 21 fields a
// word; the table of a bet byte holds, per word, how many times that byte's
// number occurs in each set. A set never holds more than six entries of a bet
// (a group holds each number once; a draw has six positions), so the six
// addends of a field never carry into the next one. Fields are read three at a
// time through a 512-entry table of "how many of these three counts are
// accepted"; a field with no set reads as 7, which no set accepts.
class ContadorConjuntos {
 public:
  static constexpr int CAMPOS_POR_PALABRA = 21;

  // veces[x] = how many times number x (1..49) is in the set, 0..6 in total
  // over a bet; aceptadas as MascaraAceptadas.
  void Anadir(const std::array<uint8_t, MAX_NUMERO + 1>& veces, uint8_t aceptadas) {
    if (campo_ == CAMPOS_POR_PALABRA) CerrarPalabra();
    if (campo_ == 0) veces_.emplace_back(), aceptadas_.emplace_back();
    veces_.back()[campo_] = veces;
    aceptadas_.back()[campo_] = aceptadas;
    ++campo_;
  }
  // The next set starts a new word, so that a caller can count a prefix of
  // the list in whole words.
  void CerrarPalabra() { campo_ = 0; }

  // The tables, for the selection of `almacen`; call after the last Anadir.
  void Construir(const Almacen& almacen);

  // Words opened so far; after Construir, the words to read.
  int palabras() const { return static_cast<int>(veces_.size()); }

  // Accepted counts among the sets of word w, for a bet's six index bytes.
  int Aceptados(int w, const uint8_t* apuesta) const {
    const size_t n = static_cast<size_t>(palabras());
    const uint64_t* t = porIndice_.data() + w;
    const uint64_t v = t[apuesta[0] * n] + t[apuesta[1] * n] + t[apuesta[2] * n] +
                       t[apuesta[3] * n] + t[apuesta[4] * n] + t[apuesta[5] * n] + relleno_[w];
    const Trozos& p = palabrasUsadas_[w];
    int s = 0;
    for (int j = 0; j < p.numTrozos; ++j)
      s += tablasTrozo_[trozos_[p.primerTrozo + j]][(v >> (9 * j)) & 511];
    return s;
  }

 private:
  struct Trozos {
    int primerTrozo = 0;
    int numTrozos = 0;
  };
  using Veces = std::array<uint8_t, MAX_NUMERO + 1>;

  int campo_ = 0;
  std::vector<std::array<Veces, CAMPOS_POR_PALABRA>> veces_;
  std::vector<std::array<uint8_t, CAMPOS_POR_PALABRA>> aceptadas_;

  std::vector<uint64_t> porIndice_;  // [byte * palabras + word]
  std::vector<uint64_t> relleno_;    // 7 in every empty field of a word
  std::vector<Trozos> palabrasUsadas_;
  std::vector<uint16_t> trozos_;     // table of each group of three fields
  std::vector<std::array<uint8_t, 512>> tablasTrozo_;
};

inline void ContadorConjuntos::Construir(const Almacen& almacen) {
  const size_t n = veces_.size();
  // A word cut short by CerrarPalabra, or the last one, has trailing fields
  // with no set: they read as 7.
  porIndice_.assign(256 * n, 0);
  relleno_.assign(n, 0);
  palabrasUsadas_.assign(n, {});
  trozos_.clear();
  tablasTrozo_.clear();
  std::vector<uint32_t> claves;  // the three masks of each distinct table
  const TablaIndice<uint8_t> numero = TablaNumeros(almacen);
  for (size_t w = 0; w < n; ++w) {
    int usados = 0;
    for (int f = 0; f < CAMPOS_POR_PALABRA; ++f) {
      const Veces& veces = veces_[w][f];
      bool algo = aceptadas_[w][f] != 0;
      for (int x = 1; x <= MAX_NUMERO && !algo; ++x) algo = veces[x] != 0;
      if (algo) usados = f + 1;
    }
    for (int f = 0; f < CAMPOS_POR_PALABRA; ++f) {
      if (f >= usados) {
        relleno_[w] |= uint64_t{7} << (3 * f);
        continue;
      }
      for (int i = 0; i < 256; ++i) {
        const int x = numero[i];
        if (x >= 1 && x <= MAX_NUMERO && veces_[w][f][x] != 0)
          porIndice_[i * n + w] += uint64_t{veces_[w][f][x]} << (3 * f);
      }
    }
    palabrasUsadas_[w] = {static_cast<int>(trozos_.size()), (usados + 2) / 3};
    for (int j = 0; j < palabrasUsadas_[w].numTrozos; ++j) {
      std::array<uint8_t, 3> m{};
      for (int k = 0; k < 3; ++k) {
        const int f = 3 * j + k;
        m[k] = f < usados ? aceptadas_[w][f] : 0;
      }
      const uint32_t clave = m[0] | (m[1] << 8) | (m[2] << 16);
      size_t id = std::find(claves.begin(), claves.end(), clave) - claves.begin();
      if (id == claves.size()) {
        claves.push_back(clave);
        std::array<uint8_t, 512> t{};
        for (int v = 0; v < 512; ++v)
          for (int k = 0; k < 3; ++k) t[v] += (m[k] >> ((v >> (3 * k)) & 7)) & 1;
        tablasTrozo_.push_back(t);
      }
      trozos_.push_back(static_cast<uint16_t>(id));
    }
  }
}

}  // namespace vx
