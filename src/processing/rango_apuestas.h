#pragma once
// A six-number bet of the selection as a 64-bit mask of its positions (bit p-1
// for position p), and its rank among the C(N, 6) subsets of the selection in
// colexicographic order: rank = sum over the members a1 < ... < a6 (bit
// indexes) of C(ai, i). The rank is a dense index 0 .. C(N,6)-1, so per-bet
// tables of the reduction are plain arrays indexed by it, and the neighbours of
// a bet (one or two members swapped for non-members) get their ranks in
// constant time each, without sorting or searching.

#include <bit>
#include <cstdint>

namespace vx::rango {

struct TablaBinomios {
  uint32_t c[9][65];  // c[k][n] = C(n, k), n <= 64, k <= 8 (saturating never needed for n <= 49)
  constexpr TablaBinomios() : c{} {
    for (int n = 0; n <= 64; ++n) {
      c[0][n] = 1;
      for (int k = 1; k <= 8; ++k) {
        const uint64_t v = n == 0 ? 0 : uint64_t{c[k - 1][n - 1]} + c[k][n - 1];
        c[k][n] = v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
      }
    }
  }
};
inline constexpr TablaBinomios kBinomios{};

inline uint32_t Binomio(int n, int k) { return (n < 0 || k < 0 || k > n) ? 0 : kBinomios.c[k][n]; }

// kInversion.c[j][i] = (-1)^(i - j) C(i, j), the weights that turn subset
// sums into exact counts.
struct TablaInversion {
  int64_t c[7][7];
  constexpr TablaInversion() : c{} {
    for (int j = 0; j <= 6; ++j)
      for (int i = j; i <= 6; ++i) c[j][i] = ((i - j) % 2 ? -1 : 1) * int64_t{kBinomios.c[j][i]};
  }
};
inline constexpr TablaInversion kInversion{};

// Bets with exactly j hits on a set of k <= 6 numbers, from s[i] = the sum
// over the set's i-subsets of how many bets hold each. A bet with h hits
// holds C(h, i) of those subsets, so s[i] = sum over h of C(h, i) n(h), which
// inverts to n(j) = sum over i >= j of (-1)^(i - j) C(i, j) s[i].
inline int64_t Exactamente(const int64_t* s, int k, int j) {
  int64_t r = 0;
  for (int i = j; i <= k; ++i) r += kInversion.c[j][i] * s[i];
  return r;
}

// Rank of a mask with exactly six bits.
inline uint32_t Rango(uint64_t m) {
  uint32_t r = 0;
  for (int i = 1; i <= 6; ++i) {
    r += kBinomios.c[i][std::countr_zero(m)];
    m &= m - 1;
  }
  return r;
}

// The mask of a rank.
inline uint64_t Mascara(uint32_t r) {
  uint64_t m = 0;
  int b = 63;
  for (int i = 6; i >= 1; --i) {
    while (kBinomios.c[i][b] > r) --b;
    m |= uint64_t{1} << b;
    r -= kBinomios.c[i][b];
    --b;
  }
  return m;
}

// Mask of positions 1..6 given in index form (1-based positions).
inline uint64_t MascaraDePosiciones(const uint8_t* p) {
  uint64_t m = 0;
  for (int c = 0; c < 6; ++c) m |= uint64_t{1} << (p[c] - 1);
  return m;
}

inline uint64_t Universo(int n) { return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

// The six members of a bet and its non-members among the n positions, as bit
// indexes, ascending.
struct Miembros {
  int a[6];
  int ys[64];
  int ny = 0;
  Miembros(uint64_t m, int n) {
    uint64_t t = m;
    for (int i = 0; i < 6; ++i, t &= t - 1) a[i] = std::countr_zero(t);
    for (uint64_t f = Universo(n) & ~m; f; f &= f - 1) ys[ny++] = std::countr_zero(f);
  }
};

// The neighbours of `m` by rank and by what was swapped, with the members
// a[0..5] and the non-members ys[0..ny) as bit indexes, ascending:
// uno(j, u, rank) for every bet at flag distance 2 (member a[j] out, ys[u] in)
// and, when radio >= 4, dos(j1, j2, u, v, rank) for every bet at distance 4
// (a[j1], a[j2] out with j1 < j2; ys[u], ys[v] in with u < v). The bet
// itself is not visited.
template <class Uno, class Dos>
inline void ParaVecinosIndexados(uint64_t m, const Miembros& mm, int radio, Uno&& uno, Dos&& dos) {
  if (radio < 2) return;
  const auto& C = kBinomios.c;
  const int* a = mm.a;
  const int* ys = mm.ys;
  const int ny = mm.ny;

  // One member out (a[j]); y enters. With kb(y) members below y, the other
  // five hold k = kb(y) - [a[j] < y] below it, and the new rank is
  // sum_{i<k} C(s_i, i+1) + C(y, k+1) + sum_{i>=k} C(s_i, i+2).
  int kb[64];
  for (int u = 0; u < ny; ++u) kb[u] = std::popcount(m & ((uint64_t{1} << ys[u]) - 1));
  for (int j = 0; j < 6; ++j) {
    int s[5];
    for (int i = 0, w = 0; i < 6; ++i)
      if (i != j) s[w++] = a[i];
    uint32_t base[6];  // sum_{i<k} C(s_i, i+1) + sum_{i>=k} C(s_i, i+2)
    uint32_t bajo = 0;
    uint32_t alto = 0;
    for (int i = 0; i < 5; ++i) alto += C[i + 2][s[i]];
    for (int k = 0; k <= 5; ++k) {
      base[k] = bajo + alto;
      if (k < 5) {
        bajo += C[k + 1][s[k]];
        alto -= C[k + 2][s[k]];
      }
    }
    const int aj = a[j];
    for (int u = 0; u < ny; ++u) {
      const int y = ys[u];
      const int k = kb[u] - (aj < y);
      uno(j, u, base[k] + C[k + 1][y]);
    }
  }
  if (radio < 4) return;

  // Two members out: the other four s[0..3]; y1 < y2 enter.
  for (int j1 = 0; j1 < 6; ++j1) {
    for (int j2 = j1 + 1; j2 < 6; ++j2) {
      int s[4];
      for (int i = 0, w = 0; i < 6; ++i)
        if (i != j1 && i != j2) s[w++] = a[i];
      uint32_t p0[5], p1[5], p2[5];  // prefix sums of C(s_i, i+1), C(s_i, i+2), C(s_i, i+3)
      p0[0] = p1[0] = p2[0] = 0;
      for (int i = 0; i < 4; ++i) {
        p0[i + 1] = p0[i] + C[i + 1][s[i]];
        p1[i + 1] = p1[i] + C[i + 2][s[i]];
        p2[i + 1] = p2[i] + C[i + 3][s[i]];
      }
      int k1 = 0;
      for (int u = 0; u < ny; ++u) {
        const int y1 = ys[u];
        while (k1 < 4 && s[k1] < y1) ++k1;
        const uint32_t parte1 = p0[k1] + C[k1 + 1][y1] - p1[k1] + p2[4];
        int k2 = k1;
        for (int v = u + 1; v < ny; ++v) {
          const int y2 = ys[v];
          while (k2 < 4 && s[k2] < y2) ++k2;
          dos(j1, j2, u, v, parte1 + p1[k2] + C[k2 + 2][y2] - p2[k2]);
        }
      }
    }
  }
}

// Calls f(mask, rank) for every bet at flag distance 2 of `m` (one member
// swapped for one of the n - 6 non-members) and, when radio >= 4, also at
// distance 4 (two swapped). The bet itself is not visited.
template <class F>
inline void ParaVecinos(uint64_t m, int n, int radio, F&& f) {
  const Miembros mm(m, n);
  const auto bit = [](int b) { return uint64_t{1} << b; };
  ParaVecinosIndexados(
      m, mm, radio,
      [&](int j, int u, uint32_t r) { f((m ^ bit(mm.a[j])) | bit(mm.ys[u]), r); },
      [&](int j1, int j2, int u, int v, uint32_t r) {
        f((m ^ bit(mm.a[j1]) ^ bit(mm.a[j2])) | bit(mm.ys[u]) | bit(mm.ys[v]), r);
      });
}

// Calls f(sub) for every k-subset of the bits of `conjunto` (k <= 6).
template <class F>
inline void ParaSubconjuntos(uint64_t conjunto, int k, F&& f) {
  if (k == 0) {
    f(uint64_t{0});
    return;
  }
  int bits[64];
  int n = 0;
  for (uint64_t t = conjunto; t; t &= t - 1) bits[n++] = std::countr_zero(t);
  if (k > n) return;
  int idx[6];
  for (int i = 0; i < k; ++i) idx[i] = i;
  for (;;) {
    uint64_t s = 0;
    for (int i = 0; i < k; ++i) s |= uint64_t{1} << bits[idx[i]];
    f(s);
    int i = k - 1;
    while (i >= 0 && idx[i] == n - k + i) --i;
    if (i < 0) return;
    ++idx[i];
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
  }
}

// Calls f(mask) for every bet sharing at least 6 - fallos numbers with `m`,
// `m` itself included (fallos 0..6).
template <class F>
inline void ParaCercanas(uint64_t m, int n, int fallos, F&& f) {
  const uint64_t fuera = Universo(n) & ~m;
  for (int j = 0; j <= fallos && j <= 6; ++j)
    ParaSubconjuntos(m, j, [&](uint64_t salen) {
      ParaSubconjuntos(fuera, j, [&](uint64_t entran) { f((m ^ salen) | entran); });
    });
}

// Calls f(rank) for every bet sharing at least 6 - fallos numbers with `m`,
// `m` itself included (fallos 0..6): the bets of ParaCercanas, by rank alone.
// For j numbers swapped, the kept members K (ascending) and the entering
// y1 < ... < yj interleave; an element's index in the merged set is the count
// of elements up to it, so with q = |K below y_t| the entering y_t adds
// C(y_t, q + t) and a kept member with t entering ones below it adds
// C(s_i, i + 1 + t). Prefix sums of the kept members' terms for each t turn
// every neighbour into a few additions.
template <class F>
inline void ParaRangosCercanos(uint64_t m, int n, int fallos, F&& f) {
  const auto& C = kBinomios.c;
  f(Rango(m));
  const Miembros mm(m, n);
  const auto& a = mm.a;
  const auto& ys = mm.ys;
  const int ny = mm.ny;

  for (int j = 1; j <= fallos && j <= 6 && j <= ny; ++j) {
    const int k = 6 - j;
    // Every j-subset of the six members leaves, in turn.
    int sale[6];
    for (int i = 0; i < j; ++i) sale[i] = i;
    for (;;) {
      int s[6];
      for (int i = 0, w = 0, o = 0; i < 6; ++i) {
        if (o < j && sale[o] == i)
          ++o;
        else
          s[w++] = a[i];
      }
      uint32_t P[7][7];  // P[t][q]: the first q kept members with t entering below
      int kb[64];        // kept members below ys[u]
      for (int t = 0; t <= j; ++t) {
        P[t][0] = 0;
        for (int q = 0; q < k; ++q) P[t][q + 1] = P[t][q] + C[q + 1 + t][s[q]];
      }
      for (int u = 0, q = 0; u < ny; ++u) {
        while (q < k && s[q] < ys[u]) ++q;
        kb[u] = q;
      }
      // The last entering number closes the rank: its term and the kept
      // members above it, per candidate.
      uint32_t cierre[64];
      for (int u = 0; u < ny; ++u) {
        const int q = kb[u];
        cierre[u] = P[j - 1][q] + C[q + j][ys[u]] + P[j][k] - P[j][q];
      }
      // y_1 .. y_{j-1} by recursion; R is the part of the rank up to y_t.
      auto entrar = [&](auto& self, int t, int desde, uint32_t R, int qPrevio) -> void {
        if (t == j) {
          const uint32_t base = R - P[j - 1][qPrevio];
          for (int u = desde; u < ny; ++u) f(base + cierre[u]);
          return;
        }
        for (int u = desde; u <= ny - (j - t + 1); ++u) {
          const int q = kb[u];
          self(self, t + 1, u + 1, R + P[t - 1][q] - P[t - 1][qPrevio] + C[q + t][ys[u]], q);
        }
      };
      entrar(entrar, 1, 0, 0, 0);

      int i = j - 1;
      while (i >= 0 && sale[i] == 6 - j + i) --i;
      if (i < 0) break;
      ++sale[i];
      for (int w = i + 1; w < j; ++w) sale[w] = sale[w - 1] + 1;
    }
  }
}

}  // namespace vx::rango
