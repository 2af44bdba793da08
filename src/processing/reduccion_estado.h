#pragma once
// The tables of one reduction run, shared by the two reductions.

#include <cstdint>
#include <vector>

#include "processing/reduccion.h"

namespace vx {

struct MotorReduccion::Estado {
  int n = 0;                  // selected numbers
  int64_t m = 0;              // conditioned bets
  uint32_t totalRangos = 0;   // C(n, 6)
  bool sinEliminadas = false;
  std::vector<uint32_t> rangoFila;     // 1..m: rank of conditioned row i
  std::vector<uint64_t> condicionada;  // bit per rank: a conditioned bet
  std::vector<uint16_t> iniciales;     // per rank: counters after the count
  bool contadoresCompletos = false;

  bool esCondicionada(uint32_t r) const { return (condicionada[r >> 6] >> (r & 63)) & 1; }
};

// A bit per rank, cleared at each cycle.
class Bandera {
 public:
  void dimensionar(uint32_t total) { bits_.assign((static_cast<size_t>(total) + 63) / 64, 0); }
  void limpiar() { std::fill(bits_.begin(), bits_.end(), 0); }
  bool consultar(uint32_t r) const { return (bits_[r >> 6] >> (r & 63)) & 1; }
  void poner(uint32_t r) { bits_[r >> 6] |= uint64_t{1} << (r & 63); }

 private:
  std::vector<uint64_t> bits_;
};

}  // namespace vx
