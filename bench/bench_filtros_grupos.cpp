// The group, position, previous-draw, valuation and coefficient rules over
// every bet of 49 marked numbers (13,983,816 bets of six), each with a
// realistic condition set, plus the heavy cases: 360 number groups, 360
// groups between limits, one group of 1,000 or 3,000 consulted draws, and all
// twenty groups over 2,355 draws. Rules run on one core, except the cases
// ending "_hilos", where the previous-draws rule spreads over the cores. The
// counter "eliminadas" is the number of bets the rule removed; items are bets
// per call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"
#include "plataforma_nula.h"

namespace {

using vx::Almacen;

void Aceptar(vx::Banderas06& b, int desde, int hasta) {
  for (int c = desde; c <= hasta; ++c) b[c] = 1;
}
template <class Fila>
void Numeros(Fila& fila, int desde, int hasta) {
  for (int x = desde; x <= hasta; ++x) fila[x] = 1;
}

Almacen& Todas49() {
  static std::unique_ptr<Almacen> a = [] {
    auto a = std::make_unique<Almacen>();
    vx::bench::PlataformaNula p;
    a->InicializarFiltros(2026);
    a->numNumerosSeleccionados = 49;
    a->numerosSeleccionados.assign(50, 0);
    for (int i = 1; i <= 49; ++i) a->numerosSeleccionados[i] = static_cast<uint8_t>(i);
    a->numApuestas = vx::GenerarCombinaciones(*a, p, 6, 6);
    a->apuestaEliminada.assign(static_cast<size_t>(a->numApuestas) + 1, 0);
    return a;
  }();
  return *a;
}

// Three groups: 40..49 at the last position, 1..10 anywhere, 20..29 anywhere.
void Grupos(Almacen& a) {
  Numeros(a.numerosGRUPOS[1], 40, 49);
  a.posicionesGRUPOS[1] = {0, 0, 0, 0, 0, 0, 1};
  Aceptar(a.aciertosGRUPOS[1], 0, 1);
  Numeros(a.numerosGRUPOS[2], 1, 10);
  Aceptar(a.aciertosGRUPOS[2], 1, 2);
  Numeros(a.numerosGRUPOS[3], 20, 29);
  Aceptar(a.aciertosGRUPOS[3], 0, 2);
}

// Every group of 360 in use, one pass each: seven consecutive numbers from a
// shifting start, accepting 0 to 2 of them (3 when they include 49).
void TodosLosGrupos(Almacen& a) {
  for (int g = 1; g <= vx::MAX_GRUPOS; ++g) {
    const int desde = 1 + (g * 7) % 43;
    Numeros(a.numerosGRUPOS[g], desde, desde + 6);
    Aceptar(a.aciertosGRUPOS[g], 0, desde + 6 == 49 ? 3 : 2);
  }
}

// Decades 1..10, 11..20, 21..30, each hit by one or two numbers; two or three
// of them hit.
void GruposEntreLimites(Almacen& a) {
  for (int g = 1; g <= 3; ++g) {
    Numeros(a.numerosGRUPOSENTRELIMITES[g], 10 * g - 9, 10 * g);
    Aceptar(a.aciertosGRUPOSENTRELIMITES[g], 1, 2);
  }
  a.aciertosMinimoGRUPOSENTRELIMITES = 2;
  a.aciertosMaximoGRUPOSENTRELIMITES = 3;
}

// Every group of 360 in use: seven consecutive numbers from a shifting start.
void TodosLosGruposEntreLimites(Almacen& a) {
  for (int g = 1; g <= vx::MAX_GRUPOS; ++g) {
    const int desde = 1 + (g * 7) % 43;
    Numeros(a.numerosGRUPOSENTRELIMITES[g], desde, desde + 6);
    Aceptar(a.aciertosGRUPOSENTRELIMITES[g], 1, 1 + g % 3);
  }
  a.aciertosMinimoGRUPOSENTRELIMITES = 150;
  a.aciertosMaximoGRUPOSENTRELIMITES = 250;
}

// Two related groups of three subgroups and two conditions each.
void GruRelacionados(Almacen& a) {
  for (int g = 0; g < 2; ++g) {
    const int base = 6 * g;
    for (int e = 1; e <= 3; ++e)
      Numeros(a.subgruposGRURELACIONADOS[base + e], 24 * g + 8 * e - 7, 24 * g + 8 * e);
    Aceptar(a.condicionesGRURELACIONADOS[base + 1], 2, 3);
    Aceptar(a.condicionesGRURELACIONADOS[base + 2], 1, 2);
  }
}

void Posiciones(Almacen& a) {
  Numeros(a.numerosPOSICIONES[1], 1, 12);
  Numeros(a.numerosPOSICIONES[3], 10, 30);
  Numeros(a.numerosPOSICIONES[6], 35, 49);
}

// `n` past draws (a fixed pseudo-random sequence), all consulted: no bet may
// have shared `desde` or more numbers with any of them.
void Sorteos(Almacen& a, int n, int desde) {
  a.historicoNumeros.assign(n + 1, {});
  a.historicoAnio.assign(n + 1, 2025);
  a.historicoSorteo.assign(n + 1, 0);
  a.historicoDia.assign(n + 1, 4);
  uint32_t s = 12345;
  for (int l = 1; l <= n; ++l) {
    a.historicoSorteo[l] = static_cast<uint8_t>(l % 200 + 1);
    a.historicoAnio[l] = static_cast<int16_t>(2000 + l / 200);
    std::array<bool, 50> usado{};
    for (int p = 1; p <= 6;) {
      s = s * 1103515245u + 12345u;
      const int x = static_cast<int>((s >> 16) % 49) + 1;
      if (usado[x]) continue;
      usado[x] = true;
      a.historicoNumeros[l][p++] = static_cast<uint8_t>(x);
    }
  }
  Aceptar(a.aciertosSORTEOSANTERIORES[1], desde, 6);
  a.sorteoDesdeAnio[1] = 1990;
  a.sorteoHastaAnio[1] = 2100;
  a.aciertosMinimoSORTEOS[1] = 0;
  a.aciertosMaximoSORTEOS[1] = 0;
}

// All twenty groups in use over `n` past draws, each consulting every draw,
// with conditions that keep most bets, so that most bets are judged by every
// group: no five or six hits; at most 80 draws of three hits; at least 1,000
// of none or one; at most 8 of four.
void VeinteGruposSorteos(Almacen& a, int n) {
  Sorteos(a, n, 5);
  for (int g = 1; g <= vx::MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    a.aciertosSORTEOSANTERIORES[g] = {};
    a.sorteoDesdeAnio[g] = 1990;
    a.sorteoHastaAnio[g] = 2100;
    a.aciertosMinimoSORTEOS[g] = 0;
    switch (g % 4) {
      case 0: Aceptar(a.aciertosSORTEOSANTERIORES[g], 5, 6), a.aciertosMaximoSORTEOS[g] = 0; break;
      case 1: Aceptar(a.aciertosSORTEOSANTERIORES[g], 3, 3), a.aciertosMaximoSORTEOS[g] = 80; break;
      case 2:
        Aceptar(a.aciertosSORTEOSANTERIORES[g], 0, 1);
        a.aciertosMinimoSORTEOS[g] = 1000, a.aciertosMaximoSORTEOS[g] = n;
        break;
      default: Aceptar(a.aciertosSORTEOSANTERIORES[g], 4, 4), a.aciertosMaximoSORTEOS[g] = 8;
    }
  }
}

// Two valuation groups: the example's values with two intervals, and every
// number valued by its last digit.
void Valoraciones(Almacen& a) {
  for (int x = 1; x <= 10; ++x) a.valoracionNumero[1][x] = 10;
  for (int x = 11; x <= 20; ++x) a.valoracionNumero[1][x] = 20;
  a.valoracionMinima[1][1] = 40, a.valoracionMaxima[1][1] = 60;
  a.valoracionMinima[1][2] = 100, a.valoracionMaxima[1][2] = 120;
  a.valoracionMinima[1][3] = 1, a.valoracionMaxima[1][3] = 20;
  for (int x = 1; x <= 49; ++x) a.valoracionNumero[2][x] = static_cast<int16_t>(x % 10 + 1);
  a.valoracionMinima[2][1] = 20, a.valoracionMaxima[2][1] = 40;
}

// The default tables, coefficients 0.8 to 1.4 accepted.
void CoeficienteRentabilidad(Almacen& a) {
  for (int c = 8; c <= 14; ++c) a.rangosCR[c] = 1;
}

void BM_Regla(benchmark::State& state, vx::ReglaFiltro regla,
              std::function<void(Almacen&)> condiciones, int hilos) {
  vx::HilosReglas() = hilos;
  Almacen& a = Todas49();
  a.InicializarFiltros(2026);
  condiciones(a);
  vx::bench::PlataformaNula p;
  int32_t eliminadas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(a.apuestaEliminada.begin(), a.apuestaEliminada.end(), 0);
    state.ResumeTiming();
    eliminadas = regla(a, p);
    benchmark::DoNotOptimize(eliminadas);
  }
  state.SetItemsProcessed(state.iterations() * a.numApuestas);
  state.counters["eliminadas"] = eliminadas;
}

struct Caso {
  const char* nombre;
  vx::ReglaFiltro regla;
  std::function<void(Almacen&)> condiciones;
  int hilos = 1;  // one core, unless 0: as many workers as the rule takes
};

const bool kRegistradas = [] {
  const Caso casos[] = {
      {"GRUPOS_3grupos", vx::AplicarFiltroGRUPOS, Grupos},
      {"GRUPOS_360grupos", vx::AplicarFiltroGRUPOS, TodosLosGrupos},
      {"GRURELACIONADOS_2grupos", vx::AplicarFiltroGRURELACIONADOS, GruRelacionados},
      {"POSICIONES_3bolas", vx::AplicarFiltroPOSICIONES, Posiciones},
      {"SORTEOSANTERIORES_20sorteos", vx::AplicarFiltroSORTEOSANTERIORES,
       [](Almacen& a) { Sorteos(a, 20, 3); }},
      {"SORTEOSANTERIORES_1000sorteos", vx::AplicarFiltroSORTEOSANTERIORES,
       [](Almacen& a) { Sorteos(a, 1000, 4); }},
      {"SORTEOSANTERIORES_3000sorteos", vx::AplicarFiltroSORTEOSANTERIORES,
       [](Almacen& a) { Sorteos(a, 3000, 4); }},
      {"SORTEOSANTERIORES_20grupos_2355sorteos", vx::AplicarFiltroSORTEOSANTERIORES,
       [](Almacen& a) { VeinteGruposSorteos(a, 2355); }},
      {"SORTEOSANTERIORES_3000sorteos_hilos", vx::AplicarFiltroSORTEOSANTERIORES,
       [](Almacen& a) { Sorteos(a, 3000, 4); }, 0},
      {"SORTEOSANTERIORES_20grupos_2355sorteos_hilos", vx::AplicarFiltroSORTEOSANTERIORES,
       [](Almacen& a) { VeinteGruposSorteos(a, 2355); }, 0},
      {"VALORACIONES_2grupos", vx::AplicarFiltroVALORACIONES, Valoraciones},
      {"CR_defecto", vx::AplicarFiltroCR, CoeficienteRentabilidad},
      {"GRUPOSENTRELIMITES_3grupos", vx::AplicarFiltroGRUPOSENTRELIMITES, GruposEntreLimites},
      {"GRUPOSENTRELIMITES_360grupos", vx::AplicarFiltroGRUPOSENTRELIMITES,
       TodosLosGruposEntreLimites},
  };
  for (const Caso& c : casos)
    benchmark::RegisterBenchmark((std::string("BM_") + c.nombre).c_str(), BM_Regla, c.regla,
                                 c.condiciones, c.hilos)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
