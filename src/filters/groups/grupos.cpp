#include <vector>

#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// The groups in use, 64 to a word of bits, each group one bit of every word
// below. A bet is judged against all of them in one pass: its hits on every
// group are added bit-sliced (three bit planes of a 0..6 count), then the
// planes pick, group by group, the "rejects this count" bit.
struct GruposEnBits {
  static constexpr int GRUPOS_POR_PALABRA = 64;
  int palabras = 0;
  // [p][byte * palabras + w]: the groups compared at position p (column p of
  // the bet) that hold the number named by the byte.
  std::array<std::vector<uint64_t>, NUMEROS_APUESTA> acierto;
  // [c * palabras + w]: the groups in use that reject a count of c hits; the
  // count 7 cannot happen and rejects nothing.
  std::vector<uint64_t> rechazo;

  bool Preparar(const Almacen& almacen) {
    std::vector<int> enUso;
    for (int g = 1; g <= MAX_GRUPOS; ++g)
      if (AlgunaBandera(almacen.numerosGRUPOS[g], 1, MAX_NUMERO)) enUso.push_back(g);
    if (enUso.empty()) return false;
    palabras = static_cast<int>((enUso.size() + GRUPOS_POR_PALABRA - 1) / GRUPOS_POR_PALABRA);
    for (auto& t : acierto) t.assign(size_t{256} * palabras, 0);
    rechazo.assign(size_t{8} * palabras, 0);
    for (size_t i = 0; i < enUso.size(); ++i) {
      const int g = enUso[i];
      const size_t w = i / GRUPOS_POR_PALABRA;
      const uint64_t bit = uint64_t{1} << (i % GRUPOS_POR_PALABRA);
      const auto& numeros = almacen.numerosGRUPOS[g];
      const TablaIndice<uint8_t> enGrupo =
          TablaPorNumero<uint8_t>(almacen, [&](int x) { return numeros[x] == 1; });
      for (int p = 0; p < NUMEROS_APUESTA; ++p) {
        if (almacen.posicionesGRUPOS[g][p + 1] != 1) continue;
        for (int b = 0; b < 256; ++b)
          if (enGrupo[b]) acierto[p][b * palabras + w] |= bit;
      }
      for (int c = 0; c <= NUMEROS_APUESTA; ++c)
        if (almacen.aciertosGRUPOS[g][c] != 1) rechazo[c * palabras + w] |= bit;
    }
    return true;
  }

  bool operator()(const uint8_t* a) const {
    const size_t n = static_cast<size_t>(palabras);
    const uint64_t* m0 = acierto[0].data() + a[0] * n;
    const uint64_t* m1 = acierto[1].data() + a[1] * n;
    const uint64_t* m2 = acierto[2].data() + a[2] * n;
    const uint64_t* m3 = acierto[3].data() + a[3] * n;
    const uint64_t* m4 = acierto[4].data() + a[4] * n;
    const uint64_t* m5 = acierto[5].data() + a[5] * n;
    const uint64_t* r = rechazo.data();
    for (size_t w = 0; w < n; ++w) {
      // Two full adders of three positions each, then their sums and carries.
      const uint64_t x1 = m0[w] ^ m1[w], s1 = x1 ^ m2[w];
      const uint64_t c1 = (m0[w] & m1[w]) | (x1 & m2[w]);
      const uint64_t x2 = m3[w] ^ m4[w], s2 = x2 ^ m5[w];
      const uint64_t c2 = (m3[w] & m4[w]) | (x2 & m5[w]);
      const uint64_t b0 = s1 ^ s2, k0 = s1 & s2;
      const uint64_t y = c1 ^ c2;
      const uint64_t b1 = y ^ k0;
      const uint64_t b2 = (c1 & c2) | (y & k0);
      // Select rechazo[count] bit by bit: by b0, then b1, then b2.
      auto elige = [](uint64_t si0, uint64_t si1, uint64_t b) { return si0 ^ ((si0 ^ si1) & b); };
      const uint64_t r01 = elige(r[0 * n + w], r[1 * n + w], b0);
      const uint64_t r23 = elige(r[2 * n + w], r[3 * n + w], b0);
      const uint64_t r45 = elige(r[4 * n + w], r[5 * n + w], b0);
      const uint64_t r67 = elige(r[6 * n + w], r[7 * n + w], b0);
      const uint64_t r03 = elige(r01, r23, b1);
      const uint64_t r47 = elige(r45, r67, b1);
      if (elige(r03, r47, b2) != 0) return true;
    }
    return false;
  }
};

}  // namespace

// A bet's hits on a group in use (some number flag 1) are its compared
// positions (position 1 = its smallest number) holding a number of the group;
// the bet stays when every group in use accepts its number of hits. Each bet
// is judged against all groups at once, in one pass over the bets: a bet is
// removed (and counted) once whichever group rejects it, so the flags and the
// count are those of a pass per group.
int32_t AplicarFiltroGRUPOS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<GruposEnBits>(almacen, plataforma);
}

}  // namespace vx
