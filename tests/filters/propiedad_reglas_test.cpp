// Every rule against a plain transcription of its definition, bet by bet, for
// random settings and random selections: the rules' precomputed tables must
// flag exactly the bets the definition rejects.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "filters/reglas.h"
#include "filters/apoyo_filtros.h"

namespace vx::prueba {
namespace {

using Numeros = std::array<int, 6>;

// Whether any flag from 0 to 6 is set. An all-zero set means the condition is off, so the
// definitions below check this before treating a count as rejected.
bool Alguno(const Banderas06& b) {
  for (int c = 0; c <= 6; ++c)
    if (b[c] == 1) return true;
  return false;
}
// Same test over an inclusive index range. The figure tables start at 1, so their callers pass
// 1..10 or 1..11.
template <class T, size_t N>
bool AlgunoEntre(const std::array<T, N>& b, int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i)
    if (b[i] == 1) return true;
  return false;
}

// The figure of the group sizes (zeros ignored), by its name.
std::string NombreFiguraReferencia(std::vector<int> tamanos) {
  tamanos.erase(std::remove(tamanos.begin(), tamanos.end(), 0), tamanos.end());
  std::sort(tamanos.rbegin(), tamanos.rend());
  // A single nonempty group means all six numbers fall together. The table writes that figure as
  // "6-0", not "6".
  if (tamanos.size() == 1) return "6-0";
  std::string nombre;
  for (int t : tamanos) {
    if (!nombre.empty()) nombre += '-';
    nombre += std::to_string(t);
  }
  return nombre;
}

// The figure tables: number per filter, 0 when the filter has none.
int NumeroFigura(const std::string& nombre, int columna) {
  struct Fila {
    const char* nombre;
    int seguidos, decenas, terminaciones;
  };
  static const Fila tabla[] = {
      {"6-0", 1, 1, 0},     {"5-1", 2, 2, 1},       {"4-2", 3, 3, 2},       {"4-1-1", 4, 4, 3},
      {"3-3", 5, 5, 4},     {"3-2-1", 6, 6, 5},     {"3-1-1-1", 7, 7, 6},   {"2-2-2", 8, 8, 7},
      {"2-2-1-1", 9, 9, 8}, {"2-1-1-1-1", 10, 10, 9}, {"1-1-1-1-1-1", 11, 0, 10}};
  for (const Fila& f : tabla)
    if (nombre == f.nombre) return columna == 0 ? f.seguidos : columna == 1 ? f.decenas : f.terminaciones;
  // A name missing from the table fails the test. It returns 0, which the callers treat as no
  // figure.
  ADD_FAILURE() << "figura desconocida " << nombre;
  return 0;
}

// --- The definitions, one per rule: whether the rule walks at all, and
// whether it rejects a bet of real numbers x (ascending). ---

struct Referencia {
  const char* nombre;
  ReglaFiltro regla;
  bool (*recorre)(const Almacen&);
  bool (*rechaza)(const Almacen&, const Numeros&);
};

// For rules that walk whatever their settings: high/low, tens, distances and last digits.
bool Siempre(const Almacen&) { return true; }

// Numbers above 24 are high and the rest are low. Each side is judged only when its own flags are
// on. A bet fails if either active side does not accept its count. For example, {1, 2, 30, 31, 32,
// 33} has 2 low and 4 high.
bool RechazaAltosBajos(const Almacen& a, const Numeros& x) {
  int altos = 0;
  for (int v : x) altos += v > 24;
  const int bajos = 6 - altos;
  return (Alguno(a.aciertos2549) && a.aciertos2549[altos] == 0) ||
         (Alguno(a.aciertos0124) && a.aciertos0124[bajos] == 0);
}

// Counts the numbers in 1..9, 10..19, 20..29, 30..39 and 40..49. The figure check applies only
// when some figure flag 1..10 is set. Each decade's own set is checked only when it is active.
bool RechazaDecenas(const Almacen& a, const Numeros& x) {
  std::vector<int> cuentas(5, 0);
  for (int v : x) {
    if (v <= 9) ++cuentas[0];
    else if (v <= 19) ++cuentas[1];
    else if (v <= 29) ++cuentas[2];
    else if (v <= 39) ++cuentas[3];
    else ++cuentas[4];
  }
  if (AlgunoEntre(a.figurasDecenas, 1, 10)) {
    const int f = NumeroFigura(NombreFiguraReferencia(cuentas), 1);
    if (f != 0 && a.figurasDecenas[f] == 0) return true;
  }
  const Banderas06* conjuntos[] = {&a.aciertos0109, &a.aciertos1019, &a.aciertos2029,
                                   &a.aciertos3039, &a.aciertos4049};
  for (int d = 0; d < 5; ++d)
    if (Alguno(*conjuntos[d]) && (*conjuntos[d])[cuentas[d]] != 1) return true;
  return false;
}

bool RechazaDistancias(const Almacen& a, const Numeros& x) {
  // The five gaps between neighbouring numbers, then the span from the first number to the last.
  const int d[6] = {x[1] - x[0], x[2] - x[1], x[3] - x[2], x[4] - x[3], x[5] - x[4], x[5] - x[0]};
  const int16_t minimos[6] = {a.distancia12Minima, a.distancia23Minima, a.distancia34Minima,
                              a.distancia45Minima, a.distancia56Minima, a.distancia16Minima};
  const int16_t maximos[6] = {a.distancia12Maxima, a.distancia23Maxima, a.distancia34Maxima,
                              a.distancia45Maxima, a.distancia56Maxima, a.distancia16Maxima};
  for (int p = 0; p < 6; ++p) {
    // A pair with both bounds at zero has no condition. A minimum with a zero maximum rejects
    // every bet, because every gap is at least 1.
    if (minimos[p] == 0 && maximos[p] == 0) continue;
    if (d[p] < minimos[p] || d[p] > maximos[p]) return true;
  }
  return false;
}

bool RecorreHomologos(const Almacen& a) { return Alguno(a.homologosAcertados); }
bool RechazaHomologos(const Almacen& a, const Numeros& x) {
  int cuentas[10] = {};
  // Numbers fall into nine groups by (v - 1) % 9 + 1. So 1, 10, 19, 28, 37 and 46 all land in
  // group 1, and 9, 18, 27, 36 and 45 in group 9.
  for (int v : x) ++cuentas[(v - 1) % 9 + 1];
  // The bet is kept if any group's count is accepted. Six numbers leave at least three of the nine
  // groups empty, so accepting 0 keeps every bet.
  for (int g = 1; g <= 9; ++g)
    if (a.homologosAcertados[cuentas[g]] == 1) return false;
  return true;
}

bool RecorreParesImpares(const Almacen& a) { return Alguno(a.paresActivos); }
bool RechazaParesImpares(const Almacen& a, const Numeros& x) {
  int pares = 0;
  for (int v : x) pares += v % 2 == 0;
  // The count of even numbers, 0 to 6, indexes the flags directly.
  return a.paresActivos[pares] == 0;
}

// The rule walks if either the longest-run flags or any figure flag 1..11 is set.
bool RecorreSeguidos(const Almacen& a) {
  return Alguno(a.numerosSeguidos) || AlgunoEntre(a.figurasSeguidos, 1, 11);
}
bool RechazaSeguidos(const Almacen& a, const Numeros& x) {
  // Splits the bet into runs of consecutive numbers. For example, {3, 4, 5, 20, 21, 40} gives runs
  // 3, 2 and 1, so the figure is "3-2-1" and the longest run is 3.
  std::vector<int> rachas{1};
  for (int i = 1; i < 6; ++i) {
    if (x[i] == x[i - 1] + 1) ++rachas.back();
    else rachas.push_back(1);
  }
  const int mayor = *std::max_element(rachas.begin(), rachas.end());
  // Every figure has a number in column 0, so this lookup never returns 0.
  if (AlgunoEntre(a.figurasSeguidos, 1, 11) &&
      a.figurasSeguidos[NumeroFigura(NombreFiguraReferencia(rachas), 0)] == 0)
    return true;
  return Alguno(a.numerosSeguidos) && a.numerosSeguidos[mayor] != 1;
}

// Whether the value falls inside any set interval 1..n; index 0 is never read. An interval with a
// minimum but a zero maximum contains nothing, yet it still makes the rule active.
bool EnAlguno(const int16_t* minimos, const int16_t* maximos, int n, int valor) {
  for (int i = 1; i <= n; ++i) {
    if (minimos[i] == 0 && maximos[i] == 0) continue;
    if (minimos[i] <= valor && valor <= maximos[i]) return true;
  }
  return false;
}
// Whether any interval 1..n has a nonzero bound. This decides whether the sum rules walk at all.
bool Activo(const int16_t* minimos, const int16_t* maximos, int n) {
  for (int i = 1; i <= n; ++i)
    if (minimos[i] != 0 || maximos[i] != 0) return true;
  return false;
}

bool RecorreSumas(const Almacen& a) {
  return Activo(a.sumaMinima.data(), a.sumaMaxima.data(), INTERVALOS_SUMAS);
}
bool RechazaSumas(const Almacen& a, const Numeros& x) {
  int s = 0;
  for (int v : x) s += v;
  // The bet is rejected when its sum lies outside every set interval.
  return !EnAlguno(a.sumaMinima.data(), a.sumaMaxima.data(), INTERVALOS_SUMAS, s);
}

// Counts each last digit and adds the last digits up. The figure check is skipped when nothing is
// set or the figure number is 0. The sum bounds are always applied.
bool RechazaTerminaciones(const Almacen& a, const Numeros& x) {
  std::vector<int> cuentas(10, 0);
  int suma = 0;
  for (int v : x) {
    ++cuentas[v % 10];
    suma += v % 10;
  }
  if (AlgunoEntre(a.figurasTerminaciones, 1, 10)) {
    const int f = NumeroFigura(NombreFiguraReferencia(cuentas), 2);
    if (f != 0 && a.figurasTerminaciones[f] == 0) return true;
  }
  if (suma < a.sumaTerminacionesMinimo || suma > a.sumaTerminacionesMaximo) return true;
  // Each digit's set is checked only when active. It must accept how many numbers end in that
  // digit.
  for (int d = 0; d <= 9; ++d)
    if (Alguno(a.terminadosEn[d]) && a.terminadosEn[d][cuentas[d]] == 0) return true;
  return false;
}

// The border of the ticket as listed: 1..10, 19, 20, 29, 30 and 39..49.
bool Exterior(int v) {
  // The numbers treated as the ticket's border.
  return v <= 10 || v == 19 || v == 20 || v == 29 || v == 30 || v >= 39;
}
bool RecorreExteriores(const Almacen& a) { return Alguno(a.exterioresInterioresActivos); }
bool RechazaExteriores(const Almacen& a, const Numeros& x) {
  int c = 0;
  for (int v : x) c += Exterior(v);
  return a.exterioresInterioresActivos[c] == 0;
}

bool RecorreSuperiores(const Almacen& a) { return Alguno(a.superioresInferioresActivos); }
bool RechazaSuperiores(const Almacen& a, const Numeros& x) {
  int c = 0;
  // A number counts when its last digit is 0 to 4.
  for (int v : x) c += v % 10 <= 4;
  return a.superioresInferioresActivos[c] == 0;
}

bool RecorreColindantes(const Almacen& a) { return Alguno(a.colindantesAcertados); }
// Places v on the ticket at row v / 10 and column v % 10. A number counts when some other number
// lies within one row and one column of it. For example, 9 and 10 sit at (0,9) and (1,0), so they
// do not touch. 1 and 12 sit at (0,1) and (1,2), so they touch diagonally.
bool RechazaColindantes(const Almacen& a, const Numeros& x) {
  int c = 0;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      if (i == j) continue;
      if (std::abs(x[i] / 10 - x[j] / 10) <= 1 && std::abs(x[i] % 10 - x[j] % 10) <= 1) {
        ++c;
        // The break counts each number at most once, which keeps the count between 0 and 6.
        break;
      }
    }
  }
  return a.colindantesAcertados[c] == 0;
}

bool RecorreSumasPorTrios(const Almacen& a) {
  return Activo(a.sumaMinimaT1.data(), a.sumaMaximaT1.data(), INTERVALOS_SUMASPORTRIOS) ||
         Activo(a.sumaMinimaT2.data(), a.sumaMaximaT2.data(), INTERVALOS_SUMASPORTRIOS);
}
// The first trio is x[0]+x[1]+x[2] and the second is x[3]+x[4]+x[5]. Each trio is judged only when
// its intervals are active. A bet must pass both.
bool RechazaSumasPorTrios(const Almacen& a, const Numeros& x) {
  const int n = INTERVALOS_SUMASPORTRIOS;
  if (Activo(a.sumaMinimaT1.data(), a.sumaMaximaT1.data(), n) &&
      !EnAlguno(a.sumaMinimaT1.data(), a.sumaMaximaT1.data(), n, x[0] + x[1] + x[2]))
    return true;
  return Activo(a.sumaMinimaT2.data(), a.sumaMaximaT2.data(), n) &&
         !EnAlguno(a.sumaMinimaT2.data(), a.sumaMaximaT2.data(), n, x[3] + x[4] + x[5]);
}

// Each rule paired with its walk condition and its definition. The property test below runs
// through these in order.
const Referencia kReferencias[] = {
    {"ALTOSBAJOS", AplicarFiltroALTOSBAJOS, Siempre, RechazaAltosBajos},
    {"DECENAS", AplicarFiltroDECENAS, Siempre, RechazaDecenas},
    {"DISTANCIAS", AplicarFiltroDISTANCIAS, Siempre, RechazaDistancias},
    {"HOMOLOGOS", AplicarFiltroHOMOLOGOS, RecorreHomologos, RechazaHomologos},
    {"PARESIMPARES", AplicarFiltroPARESIMPARES, RecorreParesImpares, RechazaParesImpares},
    {"SEGUIDOS", AplicarFiltroSEGUIDOS, RecorreSeguidos, RechazaSeguidos},
    {"SUMAS", AplicarFiltroSUMAS, RecorreSumas, RechazaSumas},
    {"TERMINACIONES", AplicarFiltroTERMINACIONES, Siempre, RechazaTerminaciones},
    {"EXTERIORES", AplicarFiltroEXTERIORES, RecorreExteriores, RechazaExteriores},
    {"SUPERIORES", AplicarFiltroSUPERIORES, RecorreSuperiores, RechazaSuperiores},
    {"COLINDANTES", AplicarFiltroCOLINDANTES, RecorreColindantes, RechazaColindantes},
    {"SUMASPORTRIOS", AplicarFiltroSUMASPORTRIOS, RecorreSumasPorTrios, RechazaSumasPorTrios},
};

// --- Random settings: often empty, sparse when set, so that every rule both
// keeps and rejects. ---

class Azar {
 public:
  // The seed is fixed, so every run draws the same settings and selections.
  explicit Azar(uint32_t semilla) : g_(semilla) {}
  int Entre(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(g_); }
  bool Prob(double p) { return std::bernoulli_distribution(p)(g_); }

  // About 35% of the time the set is left all zero, which turns the condition off. Otherwise each
  // flag in the range is set with a density of either 0.3 or 0.7.
  template <class T, size_t N>
  void Banderas(std::array<T, N>& b, int desde, int hasta) {
    b.fill(0);
    if (Prob(0.35)) return;
    const double p = Prob(0.5) ? 0.3 : 0.7;
    for (int i = desde; i <= hasta; ++i) b[i] = Prob(p);
  }
  // About 30% of the time no interval is set. Otherwise each interval is set with chance 0.25. A
  // zero bound appears with chance 0.1, which covers minimum-only and maximum-only intervals.
  template <size_t N>
  void Intervalos(std::array<int16_t, N>& minimos, std::array<int16_t, N>& maximos, int tope) {
    minimos.fill(0);
    maximos.fill(0);
    if (Prob(0.3)) return;
    for (size_t i = 1; i < N; ++i) {
      if (!Prob(0.25)) continue;
      minimos[i] = static_cast<int16_t>(Prob(0.1) ? 0 : Entre(0, tope));
      maximos[i] = static_cast<int16_t>(Prob(0.1) ? 0 : Entre(minimos[i], tope + 10));
    }
  }
  // Off 60% of the time. A maximum of 0 (chance 0.05) makes the pair reject every bet.
  void Distancia(int16_t& minimo, int16_t& maximo) {
    minimo = maximo = 0;
    if (Prob(0.6)) return;
    minimo = static_cast<int16_t>(Entre(0, 8));
    maximo = static_cast<int16_t>(Prob(0.05) ? 0 : Entre(minimo, 40));
  }
  // Picks 10 to 16 distinct numbers from 1..49 in ascending order. That gives C(10,6) = 210 up to
  // C(16,6) = 8008 bets.
  std::vector<int> Seleccion() {
    std::vector<int> todos(49);
    for (int i = 0; i < 49; ++i) todos[i] = i + 1;
    std::shuffle(todos.begin(), todos.end(), g_);
    std::vector<int> s(todos.begin(), todos.begin() + Entre(10, 16));
    std::sort(s.begin(), s.end());
    return s;
  }

 private:
  std::mt19937 g_;
};

// Sets every field the definitions read. The last-digit sum bounds change only half the time;
// otherwise they keep the values the store was built with.
void AjustesAlAzar(Almacen& a, Azar& z) {
  z.Banderas(a.aciertos0124, 0, 6);
  z.Banderas(a.aciertos2549, 0, 6);
  for (auto* d : {&a.aciertos0109, &a.aciertos1019, &a.aciertos2029, &a.aciertos3039,
                  &a.aciertos4049})
    z.Banderas(*d, 0, 6);
  z.Banderas(a.figurasDecenas, 1, 10);
  z.Distancia(a.distancia12Minima, a.distancia12Maxima);
  z.Distancia(a.distancia23Minima, a.distancia23Maxima);
  z.Distancia(a.distancia34Minima, a.distancia34Maxima);
  z.Distancia(a.distancia45Minima, a.distancia45Maxima);
  z.Distancia(a.distancia56Minima, a.distancia56Maxima);
  z.Distancia(a.distancia16Minima, a.distancia16Maxima);
  z.Banderas(a.homologosAcertados, 0, 6);
  z.Banderas(a.paresActivos, 0, 6);
  z.Banderas(a.numerosSeguidos, 0, 6);
  z.Banderas(a.figurasSeguidos, 1, 11);
  z.Intervalos(a.sumaMinima, a.sumaMaxima, 280);
  for (auto& d : a.terminadosEn) z.Banderas(d, 0, 6);
  z.Banderas(a.figurasTerminaciones, 1, 10);
  if (z.Prob(0.5)) {
    a.sumaTerminacionesMinimo = static_cast<uint8_t>(z.Entre(0, 30));
    a.sumaTerminacionesMaximo = static_cast<uint8_t>(z.Entre(15, 60));
  }
  z.Banderas(a.exterioresInterioresActivos, 0, 6);
  z.Banderas(a.superioresInferioresActivos, 0, 6);
  z.Banderas(a.colindantesAcertados, 0, 6);
  z.Intervalos(a.sumaMinimaT1, a.sumaMaximaT1, 140);
  z.Intervalos(a.sumaMinimaT2, a.sumaMaximaT2, 140);
}

// Sixty trials, each with its own selection and settings. Every rule is checked against its
// definition.
TEST(PropiedadReglas, cadaReglaMarcaLoQueSuDefinicionRechaza) {
  Azar z(20261212);
  std::map<std::string, std::pair<int64_t, int64_t>> rechazadasYConservadas;
  for (int ensayo = 0; ensayo < 60; ++ensayo) {
    PlataformaFalsa plataforma;
    auto a = AlmacenConTodasLasApuestas(z.Seleccion(), plataforma);
    AjustesAlAzar(*a, z);
    for (const Referencia& r : kReferencias) {
      // Some bets already removed by an earlier row.
      for (int64_t b = 1; b <= a->numApuestas; ++b) a->apuestaEliminada[b] = z.Prob(0.1);
      std::vector<uint8_t> esperadas = a->apuestaEliminada;
      int32_t cuentaEsperada = 0;
      // Bets that are already flagged are skipped, and only new rejections are counted. When the
      // rule does not walk, nothing is expected to change.
      if (r.recorre(*a)) {
        for (int64_t b = 1; b <= a->numApuestas; ++b) {
          if (esperadas[b] != 0) continue;
          if (r.rechaza(*a, NumerosDeApuesta(*a, b))) {
            esperadas[b] = 1;
            ++cuentaEsperada;
          }
        }
      }
      const int64_t bombeosAntes = plataforma.bombeos;
      EXPECT_EQ(r.regla(*a, plataforma), cuentaEsperada) << r.nombre << " ensayo " << ensayo;
      EXPECT_EQ(a->apuestaEliminada, esperadas) << r.nombre << " ensayo " << ensayo;
      // A walking rule must yield once per PASO_REFRESCO_FILTROS bets, using integer division. A
      // rule that does not walk must not yield at all.
      EXPECT_EQ(plataforma.bombeos - bombeosAntes,
                r.recorre(*a) ? a->numApuestas / PASO_REFRESCO_FILTROS : 0)
          << r.nombre;
      // Per-rule totals, gathered to show the random settings tested both outcomes.
      auto& [rechazadas, conservadas] = rechazadasYConservadas[r.nombre];
      rechazadas += cuentaEsperada;
      // Kept bets are counted after the rule has run, including bets that earlier rows left
      // untouched.
      conservadas += a->numApuestas - Eliminadas(*a);
    }
  }
  // The random settings exercised every rule both ways.
  for (const auto& [nombre, cuentas] : rechazadasYConservadas) {
    // More than 1000 rejected and more than 1000 kept bets per rule over all trials. Otherwise a
    // definition could match only by never rejecting, or by rejecting everything.
    EXPECT_GT(cuentas.first, 1000) << nombre;
    EXPECT_GT(cuentas.second, 1000) << nombre;
  }
}

}  // namespace
}  // namespace vx::prueba
