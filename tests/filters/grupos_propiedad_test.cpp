// The group, position, history and valuation rules against plain
// transcriptions of their definitions, for random settings, selections and
// draw histories: same flags, same count, same yields to the window system.
// The transcriptions walk group by group and bet by bet, searching numbers in
// lists as the definitions say, with none of the rules' tables.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "filters/reglas.h"
#include "filters/apoyo_filtros.h"

namespace vx::prueba {
namespace {

using Numeros = std::array<int, 6>;

// Flags and yields of one transcribed call.
struct Llamada {
  std::vector<uint8_t> eliminada;
  int32_t cuenta = 0;
  int64_t bombeos = 0;
};

// One pass over the bets still alive, yielding at every multiple of 4000
// unless the rule judges them in a pass of its own.
template <class Rechaza>
void Pasada(const Almacen& a, Llamada& r, Rechaza rechaza, bool cede = true) {
  for (int64_t b = 1; b <= a.numApuestas; ++b) {
    if (cede && b % PASO_REFRESCO_FILTROS == 0) ++r.bombeos;
    if (r.eliminada[b] != 0) continue;
    if (rechaza(NumerosDeApuesta(a, b))) {
      r.eliminada[b] = 1;
      ++r.cuenta;
    }
  }
}

template <class Fila>
bool AlgunUno(const Fila& f, int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i)
    if (f[i] == 1) return true;
  return false;
}

std::vector<int> NumerosConBandera(const std::array<uint8_t, MAX_NUMERO + 1>& fila) {
  std::vector<int> l;
  for (int x = 1; x <= MAX_NUMERO; ++x)
    if (fila[x] == 1) l.push_back(x);
  return l;
}

bool Contiene(const Numeros& x, int v) { return std::find(x.begin(), x.end(), v) != x.end(); }

// A pass per group in use; the rule judges all groups in a single pass, so it
// yields as one pass does.
void ReferenciaGrupos(const Almacen& a, Llamada& r) {
  bool alguno = false;
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    const std::vector<int> lista = NumerosConBandera(a.numerosGRUPOS[g]);
    if (lista.empty()) continue;
    alguno = true;
    Pasada(a, r, [&](const Numeros& x) {
      int aciertos = 0;
      for (int v : lista)
        for (int p = 1; p <= 6; ++p)
          if (a.posicionesGRUPOS[g][p] == 1 && x[p - 1] == v) {
            ++aciertos;
            break;
          }
      return a.aciertosGRUPOS[g][aciertos] != 1;
    }, false);
  }
  if (alguno) r.bombeos += a.numApuestas / PASO_REFRESCO_FILTROS;
}

void ReferenciaGruposEntreLimites(const Almacen& a, Llamada& r) {
  Pasada(a, r, [&](const Numeros& x) {
    int h = 0;
    for (int g = 1; g <= MAX_GRUPOS; ++g) {
      const std::vector<int> lista = NumerosConBandera(a.numerosGRUPOSENTRELIMITES[g]);
      if (lista.empty()) continue;
      int aciertos = 0;
      for (int v : lista) aciertos += Contiene(x, v);
      if (a.aciertosGRUPOSENTRELIMITES[g][aciertos] == 1) ++h;
    }
    return h < a.aciertosMinimoGRUPOSENTRELIMITES || h > a.aciertosMaximoGRUPOSENTRELIMITES;
  });
}

// The depth-first search of an assignment, condition by condition.
bool Asignar(const Almacen& a, const std::vector<int>& condiciones, const std::vector<int>& aciertos,
             size_t i, std::vector<bool>& usada) {
  if (i == condiciones.size()) return true;
  for (size_t e = 0; e < aciertos.size(); ++e) {
    if (usada[e] || a.condicionesGRURELACIONADOS[condiciones[i]][aciertos[e]] != 1) continue;
    usada[e] = true;
    if (Asignar(a, condiciones, aciertos, i + 1, usada)) return true;
    usada[e] = false;
  }
  return false;
}

void ReferenciaGruRelacionados(const Almacen& a, Llamada& r) {
  for (int g = 1; g <= MAX_GRUPOS_RELACIONADOS; ++g) {
    const int base = 6 * (g - 1);
    int f = 0;
    for (int j = 1; j <= 6; ++j) f += AlgunUno(a.subgruposGRURELACIONADOS[base + j], 1, 49);
    std::vector<int> condiciones;
    for (int j = 1; j <= 6; ++j)
      for (int c = 0; c <= 6; ++c)
        if (a.condicionesGRURELACIONADOS[base + j][c] != 0) {
          condiciones.push_back(base + j);
          break;
        }
    if (f == 0) continue;
    Pasada(a, r, [&](const Numeros& x) {
      std::vector<int> aciertos(f, 0);
      for (int e = 1; e <= f; ++e)
        for (int m = 1; m <= 49; ++m)
          aciertos[e - 1] += a.subgruposGRURELACIONADOS[base + e][m] == 1 && Contiene(x, m);
      if (condiciones.empty()) return true;
      std::vector<bool> usada(f, false);
      return !Asignar(a, condiciones, aciertos, 0, usada);
    });
  }
}

void ReferenciaPosiciones(const Almacen& a, Llamada& r) {
  Pasada(a, r, [&](const Numeros& x) {
    for (int k = 1; k <= 6; ++k) {
      if (!AlgunUno(a.numerosPOSICIONES[k], 1, 49)) continue;
      bool permitido = false;
      for (int j = 1; j <= 49; ++j) permitido |= a.numerosPOSICIONES[k][j] == 1 && j == x[k - 1];
      if (!permitido) return true;
    }
    return false;
  });
}

// A pass per group in use; the rule judges all groups in a single pass, so it
// yields as one pass does.
void ReferenciaSorteosAnteriores(const Almacen& a, Llamada& r) {
  if (a.historicoSorteo.empty()) return;
  const int n = static_cast<int>(a.historicoNumeros.size()) - 1;
  bool alguno = false;
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    if (!AlgunUno(a.aciertosSORTEOSANTERIORES[g], 0, 6)) continue;
    alguno = true;
    const int32_t minimo = a.aciertosMinimoSORTEOS[g], maximo = a.aciertosMaximoSORTEOS[g];
    const int d = a.sorteoDIAS[g];
    std::vector<std::array<int, 6>> tabla;
    for (int l = 1; l <= n; ++l) {
      const int y = a.historicoAnio[l], s = a.historicoSorteo[l];
      const bool desde = a.sorteoDesdeAnio[g] < y ||
                         (a.sorteoDesdeAnio[g] == y && a.sorteoDesdeNumero[g] <= s);
      const bool hasta = y < a.sorteoHastaAnio[g] ||
                         (y == a.sorteoHastaAnio[g] && s <= a.sorteoHastaNumero[g]);
      if (desde && hasta && (d == 0 || d == a.historicoDia[l])) {
        std::array<int, 6> fila{};
        for (int p = 1; p <= 6; ++p) fila[p - 1] = a.historicoNumeros[l][p];
        tabla.push_back(fila);
      }
    }
    Pasada(a, r, [&](const Numeros& x) {
      int32_t aceptados = 0;
      for (size_t t = 1; t <= tabla.size(); ++t) {
        int aciertos = 0;
        for (int v : tabla[t - 1]) aciertos += Contiene(x, v);
        if (a.aciertosSORTEOSANTERIORES[g][aciertos] == 1) {
          ++aceptados;
          if (aceptados > maximo) break;
        }
      }
      return aceptados < minimo || aceptados > maximo;
    }, false);
  }
  if (alguno) r.bombeos += a.numApuestas / PASO_REFRESCO_FILTROS;
}

void ReferenciaValoraciones(const Almacen& a, Llamada& r) {
  for (int g = 1; g <= MAX_GRUPOS_VALORACIONES; ++g) {
    auto activo = [&](int k) {
      return a.valoracionMinima[g][k] != 0 || a.valoracionMaxima[g][k] != 0;
    };
    bool enUso = false;
    for (int k = 1; k <= 4; ++k) enUso |= activo(k);
    if (!enUso) continue;
    Pasada(a, r, [&](const Numeros& x) {
      int s = 0;
      for (int v : x) s += a.valoracionNumero[g][v];
      for (int k = 1; k <= 4; ++k)
        if (activo(k) && a.valoracionMinima[g][k] <= s && s <= a.valoracionMaxima[g][k])
          return false;
      return true;
    });
  }
}

double Redondeo(double x, int d) { return std::nearbyint(x * std::pow(10.0, d)) / std::pow(10.0, d); }

void ReferenciaCR(const Almacen& a, Llamada& r) {
  if (!AlgunUno(a.rangosCR, 0, 100)) return;
  Pasada(a, r, [&](const Numeros& x) {
    double A = 1, R = 1;
    for (int v : x) {
      if (a.porcentajesApostados[v] > 0) A = (a.porcentajesApostados[v] / 100) * A;
      if (a.porcentajesReales[v] > 0) R = (a.porcentajesReales[v] / 100) * R;
    }
    A = Redondeo(A, 14);
    R = Redondeo(R, 14);
    const double t = Redondeo(R / A, 1) * 10;
    const int indice = t >= 99 ? 99 : static_cast<int>(std::nearbyint(t));
    return a.rangosCR[indice] != 1;
  });
}

struct Referencia {
  const char* nombre;
  ReglaFiltro regla;
  void (*transcripcion)(const Almacen&, Llamada&);
};

const Referencia kReferencias[] = {
    {"GRUPOS", AplicarFiltroGRUPOS, ReferenciaGrupos},
    {"GRURELACIONADOS", AplicarFiltroGRURELACIONADOS, ReferenciaGruRelacionados},
    {"POSICIONES", AplicarFiltroPOSICIONES, ReferenciaPosiciones},
    {"SORTEOSANTERIORES", AplicarFiltroSORTEOSANTERIORES, ReferenciaSorteosAnteriores},
    {"VALORACIONES", AplicarFiltroVALORACIONES, ReferenciaValoraciones},
    {"CR", AplicarFiltroCR, ReferenciaCR},
    {"GRUPOSENTRELIMITES", AplicarFiltroGRUPOSENTRELIMITES, ReferenciaGruposEntreLimites},
};

// --- Random settings: few groups in use, sparse or dense flags, so that each
// rule both keeps and rejects. ---

class Azar {
 public:
  explicit Azar(uint32_t semilla) : g_(semilla) {}
  int Entre(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(g_); }
  bool Prob(double p) { return std::bernoulli_distribution(p)(g_); }
  double Real(double desde, double hasta) {
    return std::uniform_real_distribution<double>(desde, hasta)(g_);
  }
  // Flags desde..hasta, each 1 with probability p.
  template <class Fila>
  void Banderas(Fila& f, int desde, int hasta, double p) {
    for (int i = desde; i <= hasta; ++i) f[i] = Prob(p);
  }
  // Numbers of a group: a few from the selection, sometimes one outside it.
  void Grupo(std::array<uint8_t, MAX_NUMERO + 1>& fila, const std::vector<int>& seleccion) {
    fila.fill(0);
    const int k = Entre(1, 8);
    for (int i = 0; i < k; ++i) fila[seleccion[Entre(0, static_cast<int>(seleccion.size()) - 1)]] = 1;
    if (Prob(0.2)) fila[Entre(1, 49)] = 1;
  }
  std::vector<int> Seleccion(int desde, int hasta) {
    std::vector<int> todos(49);
    for (int i = 0; i < 49; ++i) todos[i] = i + 1;
    std::shuffle(todos.begin(), todos.end(), g_);
    std::vector<int> s(todos.begin(), todos.begin() + Entre(desde, hasta));
    std::sort(s.begin(), s.end());
    return s;
  }
  std::mt19937& generador() { return g_; }

 private:
  std::mt19937 g_;
};

void AjustesAlAzar(Almacen& a, Azar& z, const std::vector<int>& sel) {
  // Number groups: a few groups anywhere among the 360.
  for (int i = z.Entre(0, 4); i > 0; --i) {
    const int g = z.Entre(1, MAX_GRUPOS);
    z.Grupo(a.numerosGRUPOS[g], sel);
    z.Banderas(a.aciertosGRUPOS[g], 0, 6, z.Prob(0.5) ? 0.3 : 0.8);
    if (z.Prob(0.5)) z.Banderas(a.posicionesGRUPOS[g], 1, 6, 0.6);
  }
  for (int i = z.Entre(0, 6); i > 0; --i) {
    const int g = z.Entre(1, MAX_GRUPOS);
    z.Grupo(a.numerosGRUPOSENTRELIMITES[g], sel);
    z.Banderas(a.aciertosGRUPOSENTRELIMITES[g], 0, 6, 0.4);
  }
  a.aciertosMinimoGRUPOSENTRELIMITES = z.Prob(0.3) ? 0 : z.Entre(0, 3);
  a.aciertosMaximoGRUPOSENTRELIMITES = z.Prob(0.3) ? 360 : z.Entre(-1, 4);
  // Related groups: filled subgroups first, conditions anywhere.
  for (int i = z.Entre(0, 2); i > 0; --i) {
    const int base = 6 * (z.Entre(1, MAX_GRUPOS_RELACIONADOS) - 1);
    const int f = z.Entre(0, 6);
    for (int e = 1; e <= f; ++e) z.Grupo(a.subgruposGRURELACIONADOS[base + e], sel);
    for (int j = 1; j <= 6; ++j)
      if (z.Prob(0.4)) z.Banderas(a.condicionesGRURELACIONADOS[base + j], 0, 6, 0.4);
  }
  // Positions: some balls with a few allowed numbers.
  for (int k = 1; k <= 6; ++k)
    if (z.Prob(0.25))
      for (int i = z.Entre(1, 12); i > 0; --i) a.numerosPOSICIONES[k][z.Entre(1, 49)] = 1;
  // Valuations.
  for (int i = z.Entre(0, 2); i > 0; --i) {
    const int g = z.Entre(1, MAX_GRUPOS_VALORACIONES);
    for (int x = 1; x <= 49; ++x) a.valoracionNumero[g][x] = static_cast<int16_t>(z.Prob(0.5) ? 0 : z.Entre(1, 100));
    for (int k = 1; k <= 4; ++k) {
      if (z.Prob(0.5)) continue;
      a.valoracionMinima[g][k] = static_cast<int16_t>(z.Entre(0, 250));
      a.valoracionMaxima[g][k] = static_cast<int16_t>(a.valoracionMinima[g][k] + z.Entre(-10, 150));
    }
  }
  // Profitability coefficient: defaults or random tables, some values 0 or less.
  if (z.Prob(0.6)) {
    if (z.Prob(0.5)) {
      for (int x = 1; x <= 49; ++x) {
        a.porcentajesApostados[x] = z.Prob(0.1) ? -z.Real(0, 5) : z.Prob(0.1) ? 0 : z.Real(5, 20);
        a.porcentajesReales[x] = z.Prob(0.1) ? 0 : z.Real(8, 16);
      }
    }
    z.Banderas(a.rangosCR, 0, 100, z.Prob(0.5) ? 0.3 : 0.7);
  }
}

// A history of `n` draws over a few years, draw numbers 1..110 in each, every
// weekday letter (and none), sometimes a missing or repeated number.
void HistoricoAlAzar(Almacen& a, Azar& z, int n) {
  a.historicoNumeros.assign(n + 1, {});
  a.historicoAnio.assign(n + 1, 0);
  a.historicoSorteo.assign(n + 1, 0);
  a.historicoDia.assign(n + 1, 0);
  int anio = 2020, numero = 0;
  for (int l = 1; l <= n; ++l) {
    if (++numero > 110) anio += 1, numero = 1;
    a.historicoAnio[l] = static_cast<int16_t>(anio);
    a.historicoSorteo[l] = static_cast<int16_t>(numero);
    a.historicoDia[l] = static_cast<uint8_t>(z.Entre(0, 7));
    std::vector<int> todos(49);
    for (int i = 0; i < 49; ++i) todos[i] = i + 1;
    std::shuffle(todos.begin(), todos.end(), z.generador());
    for (int p = 1; p <= 8; ++p) a.historicoNumeros[l][p] = static_cast<uint8_t>(todos[p - 1]);
    if (z.Prob(0.02)) a.historicoNumeros[l][z.Entre(1, 6)] = 0;
    if (z.Prob(0.02)) a.historicoNumeros[l][2] = a.historicoNumeros[l][1];
  }
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    if (!z.Prob(0.15)) continue;
    z.Banderas(a.aciertosSORTEOSANTERIORES[g], 0, 6, 0.4);
    a.sorteoDesdeAnio[g] = static_cast<int16_t>(z.Entre(2019, 2022));
    a.sorteoDesdeNumero[g] = static_cast<int16_t>(z.Entre(1, 110));
    a.sorteoHastaAnio[g] = static_cast<int16_t>(z.Entre(2020, 2030));
    a.sorteoHastaNumero[g] = static_cast<int16_t>(z.Entre(1, 110));
    a.sorteoDIAS[g] = static_cast<int16_t>(z.Prob(0.6) ? 0 : z.Entre(1, 7));
    a.aciertosMinimoSORTEOS[g] = z.Entre(0, 3);
    // As after a download, the maximum is sometimes the number of draws, so
    // that bets are looked at past draw 500.
    a.aciertosMaximoSORTEOS[g] = z.Prob(0.2)   ? z.Entre(-1, 2)
                                 : z.Prob(0.4) ? n
                                               : z.Entre(a.aciertosMinimoSORTEOS[g], 60);
  }
}

TEST(PropiedadReglasGrupos, cadaReglaMarcaLoQueSuDefinicionRechaza) {
  Azar z(20261213);
  std::map<std::string, std::pair<int64_t, int64_t>> rechazadasYConservadas;
  for (int ensayo = 0; ensayo < 80; ++ensayo) {
    PlataformaFalsa plataforma;
    // A long history only with few bets, so the transcription stays quick.
    const bool largo = z.Prob(0.2);
    const std::vector<int> sel = z.Seleccion(largo ? 8 : 10, largo ? 10 : 16);
    auto a = AlmacenConTodasLasApuestas(sel, plataforma);
    AjustesAlAzar(*a, z, sel);
    if (z.Prob(0.8)) HistoricoAlAzar(*a, z, largo ? z.Entre(500, 1600) : z.Entre(0, 120));
    for (const Referencia& r : kReferencias) {
      for (int64_t b = 1; b <= a->numApuestas; ++b) a->apuestaEliminada[b] = z.Prob(0.1);
      Llamada esperada{a->apuestaEliminada};
      r.transcripcion(*a, esperada);
      const int64_t bombeosAntes = plataforma.bombeos;
      EXPECT_EQ(r.regla(*a, plataforma), esperada.cuenta) << r.nombre << " ensayo " << ensayo;
      EXPECT_EQ(a->apuestaEliminada, esperada.eliminada) << r.nombre << " ensayo " << ensayo;
      EXPECT_EQ(plataforma.bombeos - bombeosAntes, esperada.bombeos)
          << r.nombre << " ensayo " << ensayo;
      auto& [rechazadas, conservadas] = rechazadasYConservadas[r.nombre];
      rechazadas += esperada.cuenta;
      conservadas += a->numApuestas - Eliminadas(*a);
    }
  }
  // The random settings exercised every rule both ways.
  for (const auto& [nombre, cuentas] : rechazadasYConservadas) {
    EXPECT_GT(cuentas.first, 1000) << nombre;
    EXPECT_GT(cuentas.second, 1000) << nombre;
  }
}

// Compares one rule with its transcription on the store as it stands, bets
// flagged at random beforehand; returns the bets it rejected and kept.
std::pair<int64_t, int64_t> CompararRegla(const Referencia& r, Almacen& a, Azar& z,
                                          PlataformaFalsa& plataforma, const std::string& caso) {
  for (int64_t b = 1; b <= a.numApuestas; ++b) a.apuestaEliminada[b] = z.Prob(0.1);
  Llamada esperada{a.apuestaEliminada};
  r.transcripcion(a, esperada);
  const int64_t bombeosAntes = plataforma.bombeos;
  EXPECT_EQ(r.regla(a, plataforma), esperada.cuenta) << r.nombre << " " << caso;
  EXPECT_EQ(a.apuestaEliminada, esperada.eliminada) << r.nombre << " " << caso;
  EXPECT_EQ(plataforma.bombeos - bombeosAntes, esperada.bombeos) << r.nombre << " " << caso;
  return {esperada.cuenta, a.numApuestas - Eliminadas(a)};
}

// Up to all 360 groups in use, so that the groups fill several words of 64 and
// end anywhere in the last one; most accept every count they can meet, the
// others a random set, so that bets both stay and go.
TEST(PropiedadReglasGrupos, muchosGruposEnUsoComoUnaPasadaPorGrupo) {
  Azar z(360);
  int64_t rechazadas = 0, conservadas = 0;
  for (const int enUso : {63, 64, 65, 129, 200, 359, 360}) {
    PlataformaFalsa plataforma;
    const std::vector<int> sel = z.Seleccion(13, 16);
    auto a = AlmacenConTodasLasApuestas(sel, plataforma);
    std::vector<int> grupos(MAX_GRUPOS);
    for (int g = 0; g < MAX_GRUPOS; ++g) grupos[g] = g + 1;
    std::shuffle(grupos.begin(), grupos.end(), z.generador());
    for (int i = 0; i < enUso; ++i) {
      const int g = grupos[i];
      z.Grupo(a->numerosGRUPOS[g], sel);
      if (z.Prob(0.5)) z.Banderas(a->posicionesGRUPOS[g], 1, 6, 0.7);
      z.Banderas(a->aciertosGRUPOS[g], 0, 6, z.Prob(0.97) ? 1.0 : 0.7);
    }
    const auto [r, c] = CompararRegla(kReferencias[0], *a, z, plataforma,
                                      std::to_string(enUso) + " grupos");
    rechazadas += r, conservadas += c;
  }
  EXPECT_GT(rechazadas, 1000);
  EXPECT_GT(conservadas, 1000);
}

// All twenty previous-draw groups in use over thousands of draws, among them
// repeated draws and draws with a missing or repeated number, every set of
// accepted counts in turn, and some bets whose numbers are not in ascending
// order in their row.
TEST(PropiedadReglasGrupos, veinteGruposDeSorteosSobreMilesDeSorteos) {
  Azar z(2355);
  int64_t rechazadas = 0, conservadas = 0;
  int mascara = 0;
  for (int ensayo = 0; ensayo < 4; ++ensayo) {
    PlataformaFalsa plataforma;
    const std::vector<int> sel = z.Seleccion(9, 9);
    auto a = AlmacenConTodasLasApuestas(sel, plataforma);
    const int n = z.Entre(2000, 2600);
    HistoricoAlAzar(*a, z, n);
    for (int l = 2; l <= n; ++l)
      if (z.Prob(0.05)) a->historicoNumeros[l] = a->historicoNumeros[l - 1];
    for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
      mascara = mascara % 127 + 1;
      for (int c = 0; c <= 6; ++c) a->aciertosSORTEOSANTERIORES[g][c] = (mascara >> c) & 1;
      a->sorteoHastaAnio[g] = 2100;
      a->aciertosMaximoSORTEOS[g] = n;
      if (z.Prob(0.7)) {
        // Some of the draws, limits that keep every bet.
        a->sorteoDesdeAnio[g] = static_cast<int16_t>(z.Entre(2019, 2025));
        a->sorteoDesdeNumero[g] = static_cast<int16_t>(z.Entre(1, 110));
        a->sorteoDIAS[g] = static_cast<int16_t>(z.Prob(0.8) ? 0 : z.Entre(1, 7));
        continue;
      }
      // Every draw, limits within a standard deviation and a half of the
      // count a bet reaches with draws at random, which most bets meet.
      a->sorteoDesdeAnio[g] = 2000;
      a->sorteoDIAS[g] = 0;
      double p = 0;
      for (int h = 0; h <= 6; ++h)
        if ((mascara >> h) & 1)
          p += CalcularCombinaciones(6, h) * CalcularCombinaciones(43, 6 - h) /
               CalcularCombinaciones(49, 6);
      const double media = n * p, margen = 1.5 * std::sqrt(n * p * (1 - p));
      a->aciertosMinimoSORTEOS[g] = static_cast<int32_t>(std::floor(media - margen));
      a->aciertosMaximoSORTEOS[g] = static_cast<int32_t>(std::ceil(media + margen));
    }
    for (int64_t b = 1; b <= a->numApuestas; ++b)
      if (z.Prob(0.1)) std::swap(a->apuestas(b, 1), a->apuestas(b, z.Entre(2, 6)));
    const auto [r, c] = CompararRegla(kReferencias[3], *a, z, plataforma,
                                      "ensayo " + std::to_string(ensayo));
    rechazadas += r, conservadas += c;
  }
  EXPECT_GT(rechazadas, 30);
  EXPECT_GT(conservadas, 30);
}

}  // namespace
}  // namespace vx::prueba
