#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

namespace {

using Seis = std::array<int, NUMEROS_APUESTA>;

constexpr int64_t Binomial(int n, int k) {
  if (k < 0 || n < k) return 0;
  int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

// The k-element subsets of n positions, each as its positions ascending.
template <int N, int K>
constexpr auto Subconjuntos() {
  std::array<std::array<int, K == 0 ? 1 : K>, Binomial(N, K)> s{};
  int n = 0;
  for (int m = 0; m < (1 << N); ++m) {
    if (std::popcount(static_cast<unsigned>(m)) != K) continue;
    int j = 0;
    for (int p = 0; p < N; ++p)
      if (m & (1 << p)) s[n][j++] = p;
    ++n;
  }
  return s;
}

// Six distinct numbers 1..49 in ascending order, as the subset counts need.
bool Ordenada(const Seis& x) {
  if (x[0] < 1 || x[NUMEROS_APUESTA - 1] > MAX_NUMERO) return false;
  for (int p = 1; p < NUMEROS_APUESTA; ++p)
    if (x[p - 1] >= x[p]) return false;
  return true;
}

// C(x - 1, k) for x = 1..49: a k-subset y1 < ... < yk of 1..49 has the rank
// sum over i of C(y_i - 1, i) among the k-subsets (0 for 1..k), and adding a
// number u above all of them adds C(u - 1, k + 1).
struct Rangos {
  std::array<std::array<uint32_t, NUMEROS_APUESTA + 1>, MAX_NUMERO + 1> c{};
  Rangos() {
    for (int x = 1; x <= MAX_NUMERO; ++x)
      for (int k = 0; k <= NUMEROS_APUESTA; ++k) c[x][k] = static_cast<uint32_t>(Binomial(x - 1, k));
  }
  template <class Fila, class Posiciones>
  uint32_t De(const Fila& y, const Posiciones& s, int k) const {
    uint32_t r = 0;
    for (int i = 0; i < k; ++i) r += c[y[s[i]]][i + 1];
    return r;
  }
};

// The groups of the rule: for each, how many of its consulted draws share an
// accepted number of numbers with a bet, all groups at once and without
// comparing the bet with each draw.
//
// N(k) = the sum, over the bet's k-number subsets, of how many draws hold the
// subset = the sum over the draws of C(hits, k). The draws with exactly h hits
// follow by inclusion-exclusion, E(h) = sum over k >= h of (-1)^(k-h) C(k,h)
// N(k), so a group's accepted draws are a fixed combination
// sum_k peso(k) N(k) of the counts of its draws' subsets; accepting 4, 5 and 6
// hits needs k = 4, 5, 6 only. The tables hold each count already times its
// weight, so a bet's figure is a plain sum of entries; and every entry holds
// one figure per group side by side, so one read serves all groups.
//
// Subsets of 1..3 numbers have dense tables; a subset y1 < .. < yk is at
// (rank of y1..y(k-1)) * 50 + yk, so that bets that differ only in their last
// number read neighbouring entries. Subsets of 4, 5 and 6 numbers are few
// (a draw has 15, 6 and 1 of them) and have rows only when some draw holds
// them: a bit per last number, kept per (k-1)-subset, says whether to look.
//
// Figures are 16 bits and wrap around: the sum is right modulo 65,536, and the
// accepted draws of a group lie in 0..65,535 as long as it has no more draws
// than that, so the wrapped sum is the count itself. Only draws of six
// distinct numbers 1..49, at most MAX_SORTEOS per group, are counted this
// way; the others are counted field by field. L is the room for groups in an
// entry, so that the per-group loops have a fixed length.
template <int L>
class HistoricoPorSubconjuntos {
 public:
  static constexpr int64_t MAX_SORTEOS = std::numeric_limits<uint16_t>::max();
  using Cifras = std::array<uint16_t, L>;

  // What the bets with the same five first numbers share: the sum of the
  // subsets without the sixth number, and where the subsets with it are.
  struct Prefijo {
    std::array<int, 5> x{};  // 0 before the first bet
    Cifras base{};
    std::array<std::array<uint32_t, 10>, 4> inicio{};  // k = 1..3: [k][(k-1)-subset]
    std::array<uint32_t, 10> rango3{};                 // the 3-subsets, for k = 4
    std::array<uint64_t, 10> ultimos4{};
    std::array<uint32_t, 5> rango4{};                  // the 4-subsets, for k = 5
    std::array<uint64_t, 5> ultimos5{};
    uint32_t rango5 = 0;                               // the five numbers, for k = 6
  };

  // aceptadas: one mask of accepted hit counts per group, in group order.
  explicit HistoricoPorSubconjuntos(const std::vector<uint8_t>& aceptadas) {
    for (size_t j = 0; j < aceptadas.size(); ++j)
      for (int k = 0; k <= NUMEROS_APUESTA; ++k) {
        int64_t w = 0;
        for (int h = 0; h <= k; ++h)
          if (aceptadas[j] & (1u << h)) w += ((k - h) % 2 ? -1 : 1) * Binomial(k, h);
        peso_[k][j] = static_cast<uint16_t>(w);
        usa_[k] = usa_[k] || w != 0;
      }
    for (int k = 1; k <= 3; ++k)
      if (usa_[k]) densas_[k].assign(Binomial(MAX_NUMERO, k - 1) * 50 * L, 0);
  }

  // y ascending, six distinct numbers 1..49; at most MAX_SORTEOS per group.
  void Anadir(int j, const Seis& y) {
    ++sorteos_[j];
    Sumar<1>(j, y), Sumar<2>(j, y), Sumar<3>(j, y);
    Apuntar<4>(j, y), Apuntar<5>(j, y), Apuntar<6>(j, y);
  }

  // After the last Anadir.
  void Construir() {
    for (int k = 1; k <= 3; ++k) Pesar(k, densas_[k]);
    Dispersas(4), Dispersas(5), Dispersas(6);
  }

  // The accepted draws of every group for the bet x (ascending, six distinct
  // numbers 1..49), in the first lanes.
  Cifras Aceptados(const Seis& x, Prefijo& p) const {
    if (!std::equal(p.x.begin(), p.x.end(), x.begin())) Preparar(x, p);
    Cifras n = p.base;
    const int u = x[NUMEROS_APUESTA - 1];
    ConElUltimo<1>(p, u, n), ConElUltimo<2>(p, u, n), ConElUltimo<3>(p, u, n);
    if (usa_[4])
      for (int i = 0; i < 10; ++i)
        if (p.ultimos4[i] >> u & 1) SumarFila(4, p.rango3[i] + rangos_.c[u][4], n);
    if (usa_[5])
      for (int i = 0; i < 5; ++i)
        if (p.ultimos5[i] >> u & 1) SumarFila(5, p.rango4[i] + rangos_.c[u][5], n);
    if (usa_[6]) {
      const uint32_t r6 = p.rango5 + rangos_.c[u][6];
      const uint32_t h = Hash(r6);
      if (filtro6_[h / 64] >> (h % 64) & 1) {
        const auto f = std::lower_bound(claves_[6].begin(), claves_[6].end(), r6);
        if (f != claves_[6].end() && *f == r6)
          SumarEntrada(filas_[6].data() + static_cast<size_t>(f - claves_[6].begin()) * L, n);
      }
    }
    return n;
  }

 private:
  static void SumarEntrada(const uint16_t* c, Cifras& n) {
    // Through a copy, so that the compiler sees that the entry and the sum
    // do not overlap and adds all lanes at once.
    Cifras e;
    std::memcpy(e.data(), c, sizeof e);
    for (int j = 0; j < L; ++j) n[j] = static_cast<uint16_t>(n[j] + e[j]);
  }
  // Every entry of a table of k-subsets times the groups' weights of k.
  void Pesar(int k, std::vector<uint16_t>& tabla) const {
    for (size_t e = 0; e < tabla.size(); ++e)
      tabla[e] = static_cast<uint16_t>(tabla[e] * peso_[k][e % L]);
  }

  template <int K>
  void Sumar(int j, const Seis& y) {
    if (!usa_[K]) return;
    static constexpr auto kSub = Subconjuntos<6, K>();
    for (const auto& s : kSub)
      ++densas_[K][(size_t{rangos_.De(y, s, K - 1)} * 50 + y[s[K - 1]]) * L + j];
  }
  template <int K>
  void Apuntar(int j, const Seis& y) {
    if (!usa_[K]) return;
    static constexpr auto kSub = Subconjuntos<6, K>();
    for (const auto& s : kSub) apuntes_[K].push_back({rangos_.De(y, s, K), j});
  }
  // The rows of the k-subsets that some draw holds, from the notes of Apuntar.
  void Dispersas(int k) {
    if (!usa_[k]) return;
    auto& notas = apuntes_[k];
    std::sort(notas.begin(), notas.end());
    if (k < 6) {
      fila_[k].assign(Binomial(MAX_NUMERO, k), -1);
      ultimos_[k].assign(Binomial(MAX_NUMERO, k - 1), 0);
    }
    for (size_t i = 0; i < notas.size(); ++i) {
      const uint32_t r = notas[i].first;
      if (i == 0 || r != notas[i - 1].first) {
        claves_[k].push_back(r);
        filas_[k].resize(filas_[k].size() + L, 0);
        if (k < 6) {
          fila_[k][r] = static_cast<int32_t>(claves_[k].size() - 1);
          // The last number u of the subset is the largest with C(u - 1, k) <= r.
          int u = k;
          while (u < MAX_NUMERO && rangos_.c[u + 1][k] <= r) ++u;
          ultimos_[k][r - rangos_.c[u][k]] |= uint64_t{1} << u;
        } else {
          filtro6_[Hash(r) / 64] |= uint64_t{1} << (Hash(r) % 64);
        }
      }
      ++filas_[k][filas_[k].size() - L + notas[i].second];
    }
    notas = {};
    Pesar(k, filas_[k]);
  }
  static uint32_t Hash(uint32_t r) {
    return static_cast<uint32_t>((r * 0x9E3779B97F4A7C15ull) >> (64 - BITS_FILTRO6));
  }
  // The row of a held k-subset (k = 4, 5) by its rank.
  void SumarFila(int k, uint32_t rango, Cifras& n) const {
    SumarEntrada(filas_[k].data() + static_cast<size_t>(fila_[k][rango]) * L, n);
  }
  void SumarDensa(int k, size_t indice, Cifras& n) const {
    SumarEntrada(densas_[k].data() + indice * L, n);
  }

  void Preparar(const Seis& x, Prefijo& p) const {
    std::copy(x.begin(), x.begin() + 5, p.x.begin());
    for (int j = 0; j < L; ++j) p.base[j] = static_cast<uint16_t>(peso_[0][j] * sorteos_[j]);
    PrepararDensa<1>(p), PrepararDensa<2>(p), PrepararDensa<3>(p);
    if (usa_[4]) {
      static constexpr auto kTres = Subconjuntos<5, 3>();
      for (size_t i = 0; i < kTres.size(); ++i) {
        p.rango3[i] = rangos_.De(p.x, kTres[i], 3);
        p.ultimos4[i] = ultimos_[4][p.rango3[i]];
      }
      static constexpr auto kCuatro = Subconjuntos<5, 4>();
      for (const auto& s : kCuatro) {
        const uint32_t r3 = rangos_.De(p.x, s, 3);
        const int u = p.x[s[3]];
        if (ultimos_[4][r3] >> u & 1) SumarFila(4, r3 + rangos_.c[u][4], p.base);
      }
    }
    if (usa_[5]) {
      static constexpr auto kCuatro = Subconjuntos<5, 4>();
      for (size_t i = 0; i < kCuatro.size(); ++i) {
        p.rango4[i] = rangos_.De(p.x, kCuatro[i], 4);
        p.ultimos5[i] = ultimos_[5][p.rango4[i]];
      }
      // The five first numbers are the one 5-subset without the sixth; its
      // first four are subset 0.
      static_assert(kCuatro[0][3] == 3);
      if (p.ultimos5[0] >> p.x[4] & 1) SumarFila(5, p.rango4[0] + rangos_.c[p.x[4]][5], p.base);
    }
    if (usa_[6]) {
      static constexpr auto kCinco = Subconjuntos<5, 5>();
      p.rango5 = rangos_.De(p.x, kCinco[0], 5);
    }
  }
  template <int K>
  void PrepararDensa(Prefijo& p) const {
    if (!usa_[K]) return;
    static constexpr auto kSin = Subconjuntos<5, K>();
    for (const auto& s : kSin)
      SumarDensa(K, size_t{rangos_.De(p.x, s, K - 1)} * 50 + p.x[s[K - 1]], p.base);
    static constexpr auto kCon = Subconjuntos<5, K - 1>();
    for (size_t i = 0; i < kCon.size(); ++i) p.inicio[K][i] = rangos_.De(p.x, kCon[i], K - 1) * 50;
  }
  template <int K>
  void ConElUltimo(const Prefijo& p, int u, Cifras& n) const {
    if (!usa_[K]) return;
    constexpr size_t kCon = Binomial(5, K - 1);
    for (size_t i = 0; i < kCon; ++i) SumarDensa(K, p.inicio[K][i] + u, n);
  }

  static constexpr int BITS_FILTRO6 = 16;
  Rangos rangos_;
  std::array<uint16_t, L> sorteos_{};                             // per group
  std::array<std::array<uint16_t, L>, NUMEROS_APUESTA + 1> peso_{};  // [k][group], wrapped
  std::array<bool, NUMEROS_APUESTA + 1> usa_{};                  // some group weighs k
  std::array<std::vector<uint16_t>, 4> densas_;                  // k = 1..3
  // k = 4..6: the rank of each k-subset some draw holds and its group, while
  // the draws come in; then the ranks in order, a row per rank, the row of a
  // rank (k < 6; k = 6 searches the ranks) and, per (k-1)-subset, a bit for
  // each last number that makes a held k-subset.
  std::array<std::vector<std::pair<uint32_t, int>>, NUMEROS_APUESTA + 1> apuntes_;
  std::array<std::vector<uint32_t>, NUMEROS_APUESTA + 1> claves_;
  std::array<std::vector<uint16_t>, NUMEROS_APUESTA + 1> filas_;
  std::array<std::vector<int32_t>, NUMEROS_APUESTA + 1> fila_;
  std::array<std::vector<uint64_t>, NUMEROS_APUESTA + 1> ultimos_;
  std::vector<uint64_t> filtro6_ = std::vector<uint64_t>((1u << BITS_FILTRO6) / 64, 0);
};

// A group of the rule, with its consulted draws.
struct GrupoSorteos {
  uint8_t aceptadas = 0;
  int64_t minimo = 0, maximo = 0;
  std::vector<Seis> regulares;    // ascending, for the subset counts
  ContadorConjuntos otros;        // the other draws
  std::vector<Seis> consultados;  // all of them, for a bet the counts cannot take
};

// Up to this many draws of a group are counted field by field (three words of
// ContadorConjuntos) rather than through their subsets.
constexpr size_t POCOS_SORTEOS = 3 * ContadorConjuntos::CAMPOS_POR_PALABRA;

// Each position of the draw holding a bet's number is a hit, so the counts are
// those of the draw's six positions.
void AnadirCampo(GrupoSorteos& grupo, const Seis& y) {
  std::array<uint8_t, MAX_NUMERO + 1> veces{};
  for (int x : y)
    if (x >= 1 && x <= MAX_NUMERO) ++veces[x];
  grupo.otros.Anadir(veces, grupo.aceptadas);
}

// A bet with a repeated number or one outside 1..49 (never a generated one):
// a draw's hits are its positions holding a number of the bet.
bool RechazaUnoAUno(const std::vector<GrupoSorteos>& grupos, const Seis& x) {
  for (const GrupoSorteos& grupo : grupos) {
    int64_t n = 0;
    for (const Seis& d : grupo.consultados) {
      int hits = 0;
      for (int v : d)
        hits += v >= 1 && v <= MAX_NUMERO && std::find(x.begin(), x.end(), v) != x.end();
      n += (grupo.aceptadas >> hits) & 1;
    }
    if (n < grupo.minimo || n > grupo.maximo) return true;
  }
  return false;
}

template <int L>
int32_t Recorrer(Almacen& almacen, Plataforma& plataforma, const std::vector<GrupoSorteos>& grupos) {
  // A group without draws to count through subsets weighs nothing there.
  std::vector<uint8_t> aceptadas;
  bool subconjuntos = false;
  for (const GrupoSorteos& grupo : grupos) {
    aceptadas.push_back(grupo.regulares.empty() ? 0 : grupo.aceptadas);
    subconjuntos = subconjuntos || !grupo.regulares.empty();
  }
  HistoricoPorSubconjuntos<L> historico(aceptadas);
  for (size_t j = 0; j < grupos.size(); ++j)
    for (const Seis& y : grupos[j].regulares) historico.Anadir(static_cast<int>(j), y);
  historico.Construir();

  const TablaIndice<uint8_t> numero = TablaNumeros(almacen);
  // The field-by-field count adds a number as often as the bet holds it, so
  // a bet with a repeated number is counted draw by draw on either path. When
  // no two index bytes name the same number, a bet whose bytes ascend repeats
  // none, and is counted field by field without reading its numbers.
  bool numerosDistintos = true;
  std::array<bool, MAX_NUMERO + 1> visto{};
  for (uint8_t x : numero) {
    if (x < 1 || x > MAX_NUMERO) continue;
    numerosDistintos = numerosDistintos && !visto[x];
    visto[x] = true;
  }
  // Each worker keeps the first five numbers of the bet it judged last.
  return RecorrerApuestasEnHilos(almacen, plataforma, [&] {
    return [&, prefijo = typename HistoricoPorSubconjuntos<L>::Prefijo{}](const uint8_t* a) mutable {
      typename HistoricoPorSubconjuntos<L>::Cifras aceptados{};
      if (subconjuntos || !numerosDistintos ||
          !(a[0] < a[1] && a[1] < a[2] && a[2] < a[3] && a[3] < a[4] && a[4] < a[5])) {
        Seis x;
        for (int p = 0; p < NUMEROS_APUESTA; ++p) x[p] = numero[a[p]];
        if (!Ordenada(x)) return RechazaUnoAUno(grupos, x);
        if (subconjuntos) aceptados = historico.Aceptados(x, prefijo);
      }
      for (size_t j = 0; j < grupos.size(); ++j) {
        const GrupoSorteos& grupo = grupos[j];
        int64_t n = aceptados[j];
        for (int w = 0; w < grupo.otros.palabras(); ++w) n += grupo.otros.Aceptados(w, a);
        if (n < grupo.minimo || n > grupo.maximo) return true;
      }
      return false;
    };
  });
}

}  // namespace

bool TramoSorteos::Contiene(const Almacen& almacen, size_t l) const {
  const std::pair<int, int> sorteo{almacen.historicoAnio[l], almacen.historicoSorteo[l]};
  return std::pair{desdeAnio, desdeNumero} <= sorteo && sorteo <= std::pair{hastaAnio, hastaNumero} &&
         (dia == 0 || dia == almacen.historicoDia[l]);
}

// Without a downloaded history the rule removes nothing. Otherwise a bet still
// alive counts, for each group in use (some accepted hit count), the consulted
// draws (in the group's range of year and draw number, on its weekday when one
// is set) with which it shares an accepted number of numbers; it stays when
// that count lies between the group's minimum and maximum, both included, for
// every group. A bet is removed, and counted, once whichever group rejects it,
// so one pass over the bets judging every group gives the flags and the count
// of a pass per group.
//
// The draws of six distinct numbers are counted through their subsets
// (HistoricoPorSubconjuntos), so a bet costs the same whatever the number of
// draws; the odd draws (a missing or repeated number) are counted field by
// field. The whole count of a bet is known at once, so the rule yields every
// PASO_REFRESCO_FILTROS bets and not within a bet. The verdict is that of a
// count stopped at the first accepted draw above the maximum, which rejects
// the bet all the same.
int32_t AplicarFiltroSORTEOSANTERIORES(Almacen& almacen, Plataforma& plataforma) {
  // Another game's draws count as none.
  if (SorteosHistorico(almacen) == 0) return 0;
  // Never past any of the four arrays, whatever their lengths.
  const int64_t numSorteos =
      static_cast<int64_t>(std::min({almacen.historicoNumeros.size(), almacen.historicoAnio.size(),
                                     almacen.historicoSorteo.size(), almacen.historicoDia.size()})) -
      1;

  std::vector<GrupoSorteos> grupos;
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    const uint8_t aceptadas = MascaraAceptadas(almacen.aciertosSORTEOSANTERIORES[g]);
    if (aceptadas == 0) continue;
    GrupoSorteos& grupo = grupos.emplace_back();
    grupo.aceptadas = aceptadas;
    grupo.minimo = almacen.aciertosMinimoSORTEOS[g];
    grupo.maximo = almacen.aciertosMaximoSORTEOS[g];
    const TramoSorteos tramo{almacen.sorteoDesdeAnio[g], almacen.sorteoDesdeNumero[g],
                             almacen.sorteoHastaAnio[g], almacen.sorteoHastaNumero[g],
                             almacen.sorteoDIAS[g]};
    for (int64_t l = 1; l <= numSorteos; ++l) {
      if (!tramo.Contiene(almacen, static_cast<size_t>(l))) continue;
      Seis y;
      for (int p = 0; p < NUMEROS_APUESTA; ++p) y[p] = almacen.historicoNumeros[l][p + 1];
      grupo.consultados.push_back(y);
      std::sort(y.begin(), y.end());
      if (Ordenada(y) && static_cast<int64_t>(grupo.regulares.size()) <
                             HistoricoPorSubconjuntos<1>::MAX_SORTEOS)
        grupo.regulares.push_back(y);
      else
        AnadirCampo(grupo, y);
    }
    // A few draws are quicker counted field by field.
    if (grupo.regulares.size() <= POCOS_SORTEOS) {
      for (const Seis& y : grupo.regulares) AnadirCampo(grupo, y);
      grupo.regulares.clear();
    }
    grupo.otros.Construir(almacen);
  }
  if (grupos.empty()) return 0;
  // The groups side by side in a table entry, in room for 1, 8, 16 or 24.
  static_assert(MAX_GRUPOS_SORTEOSANTERIORES <= 24);
  if (grupos.size() == 1) return Recorrer<1>(almacen, plataforma, grupos);
  if (grupos.size() <= 8) return Recorrer<8>(almacen, plataforma, grupos);
  if (grupos.size() <= 16) return Recorrer<16>(almacen, plataforma, grupos);
  return Recorrer<24>(almacen, plataforma, grupos);
}

}  // namespace vx
