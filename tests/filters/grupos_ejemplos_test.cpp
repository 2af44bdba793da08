// The group, position, valuation and coefficient rules on hand-checked bets:
// the worked examples of each filter and the settings at its edges.

#include <gtest/gtest.h>

#include <functional>

#include "filters/reglas.h"
#include "filters/apoyo_filtros.h"

namespace vx::prueba {
namespace {

using Apuesta = std::array<int, 6>;

// Marks the listed indexes in any indexable row.
template <class Fila>
void Numeros(Fila& fila, std::initializer_list<int> numeros) {
  for (int x : numeros) fila[x] = 1;
}
// Marks desde to hasta, both ends included.
template <class Fila>
void Rango(Fila& fila, int desde, int hasta) {
  for (int x = desde; x <= hasta; ++x) fila[x] = 1;
}

// One bet, one rule, a setting applied on top of the default filters, and whether the bet is
// expected to survive.
struct Caso {
  const char* nombre;
  ReglaFiltro regla;
  std::function<void(Almacen&)> ajustar;
  Apuesta apuesta;
  bool conservada;
};

// Group 1 = 40..49 at position 6 only, accepting 1; group 2 = 1..10 anywhere,
// accepting 1 or 2.
void EjemploGrupos(Almacen& a) {
  // Only entry 6 of the positions is set, so only the sixth number is compared with 40..49; 41 in
  // fifth place does not count.
  Rango(a.numerosGRUPOS[1], 40, 49);
  a.posicionesGRUPOS[1] = {0, 0, 0, 0, 0, 0, 1};
  a.aciertosGRUPOS[1] = Aceptar({1});
  // 3 and 44 give each group one hit and are kept, while 1, 2, 3 give group 2 three hits and are
  // rejected.
  Rango(a.numerosGRUPOS[2], 1, 10);
  a.aciertosGRUPOS[2] = Aceptar({1, 2});
}

// Groups 1..10, 11..20 and 21..30, each hit by 1 or 2 numbers; 2 or 3 hit.
void EjemploEntreLimites(Almacen& a) {
  // Group g covers 10g-9 to 10g, so group 3 is 21..30.
  for (int g = 1; g <= 3; ++g) {
    Rango(a.numerosGRUPOSENTRELIMITES[g], 10 * g - 9, 10 * g);
    a.aciertosGRUPOSENTRELIMITES[g] = Aceptar({1, 2});
  }
  // {1,12,34,41,45,49} hits groups 1 and 2 once each (2 groups, kept), while {1,2,3,…} puts three
  // in group 1 and leaves the others at 0, so no group is hit.
  a.aciertosMinimoGRUPOSENTRELIMITES = 2;
  a.aciertosMaximoGRUPOSENTRELIMITES = 3;
}

// Related group 1: subgroups {1..5} and {6..10}; conditions {2} and {1, 2}.
void EjemploRelacionados(Almacen& a) {
  // Conditions may be paired with subgroups in either order: {1,6,7} gives subgroups 1 and 2 one
  // and two hits, met by conditions 2 and 1.
  Rango(a.subgruposGRURELACIONADOS[1], 1, 5);
  Rango(a.subgruposGRURELACIONADOS[2], 6, 10);
  a.condicionesGRURELACIONADOS[1] = Aceptar({2});
  a.condicionesGRURELACIONADOS[2] = Aceptar({1, 2});
}

// 1..10 valued 10, 11..20 valued 20; intervals 40..60 and 100..120.
void EjemploValoraciones(Almacen& a) {
  // {1,2,3,11,30,40} sums 3·10+20 = 50, inside 40..60; {1,2,11,12,13,30} sums 20+60 = 80, in
  // neither interval.
  for (int x = 1; x <= 10; ++x) a.valoracionNumero[1][x] = 10;
  for (int x = 11; x <= 20; ++x) a.valoracionNumero[1][x] = 20;
  a.valoracionMinima[1][1] = 40, a.valoracionMaxima[1][1] = 60;
  a.valoracionMinima[1][2] = 100, a.valoracionMaxima[1][2] = 120;
}

// Sets interval k of valuation group g.
void Intervalo(Almacen& a, int g, int k, int minimo, int maximo) {
  a.valoracionMinima[g][k] = static_cast<int16_t>(minimo);
  a.valoracionMaxima[g][k] = static_cast<int16_t>(maximo);
}

// Each case runs on a store holding only its bet, so bet 1 is the one checked.
const Caso kCasos[] = {
    // ---- Number groups ----
    {"grupos: ejemplo, 44 en la sexta y 3", AplicarFiltroGRUPOS, EjemploGrupos,
     {3, 12, 18, 25, 33, 44}, true},
    {"grupos: ejemplo, ninguno de 40..49", AplicarFiltroGRUPOS, EjemploGrupos,
     {3, 12, 18, 25, 33, 39}, false},
    {"grupos: ejemplo, tres de 1..10", AplicarFiltroGRUPOS, EjemploGrupos,
     {1, 2, 3, 25, 33, 44}, false},
    {"grupos: ejemplo, 41 en la quinta no cuenta", AplicarFiltroGRUPOS, EjemploGrupos,
     {12, 18, 25, 33, 41, 44}, false},
    {"grupos: sin cuenta aceptada rechaza todo", AplicarFiltroGRUPOS,
     [](Almacen& a) { Rango(a.numerosGRUPOS[7], 1, 49); }, {1, 2, 3, 4, 5, 6}, false},
    {"grupos: solo 0 conserva sin sus números", AplicarFiltroGRUPOS,
     [](Almacen& a) {
       // Accepting only 0 hits means no number of 1..10 may appear: 11..16 is kept and a bet with
       // 10 is rejected.
       Rango(a.numerosGRUPOS[360], 1, 10);
       a.aciertosGRUPOS[360] = Aceptar({0});
     },
     {11, 12, 13, 14, 15, 16}, true},
    {"grupos: solo 0 rechaza con uno de sus números", AplicarFiltroGRUPOS,
     [](Almacen& a) {
       Rango(a.numerosGRUPOS[360], 1, 10);
       a.aciertosGRUPOS[360] = Aceptar({0});
     },
     {10, 12, 13, 14, 15, 16}, false},
    {"grupos: dos números no dan tres aciertos", AplicarFiltroGRUPOS,
     [](Almacen& a) {
       // The group has only two numbers, so three hits can never occur.
       Numeros(a.numerosGRUPOS[1], {1, 2});
       a.aciertosGRUPOS[1] = Aceptar({3});
     },
     {1, 2, 3, 4, 5, 6}, false},
    {"grupos: sin posición comparada, 0 aciertos aceptados", AplicarFiltroGRUPOS,
     [](Almacen& a) {
       // With every position cleared nothing is compared, so the count is 0 even though the whole
       // bet lies in the group.
       Rango(a.numerosGRUPOS[1], 1, 6);
       a.posicionesGRUPOS[1].fill(0);
       a.aciertosGRUPOS[1] = Aceptar({0});
     },
     {1, 2, 3, 4, 5, 6}, true},
    {"grupos: sin posición comparada, 1 acierto pedido", AplicarFiltroGRUPOS,
     [](Almacen& a) {
       // The same group with 1 hit required rejects the bet, since 0 hits are counted.
       Rango(a.numerosGRUPOS[1], 1, 6);
       a.posicionesGRUPOS[1].fill(0);
       a.aciertosGRUPOS[1] = Aceptar({1});
     },
     {1, 2, 3, 4, 5, 6}, false},
    {"grupos: posiciones por defecto, intersección", AplicarFiltroGRUPOS,
     [](Almacen& a) {
       // The default positions compare all six numbers: 2, 9 and 31 make three hits.
       Numeros(a.numerosGRUPOS[1], {2, 9, 30, 31, 48});
       a.aciertosGRUPOS[1] = Aceptar({3});
     },
     {2, 5, 9, 20, 31, 47}, true},
    // ---- Groups between limits ----
    {"entre límites: ejemplo, tres grupos", AplicarFiltroGRUPOSENTRELIMITES, EjemploEntreLimites,
     {1, 12, 23, 34, 41, 45}, true},
    {"entre límites: ejemplo, dos grupos", AplicarFiltroGRUPOSENTRELIMITES, EjemploEntreLimites,
     {1, 12, 34, 41, 45, 49}, true},
    {"entre límites: ejemplo, un grupo", AplicarFiltroGRUPOSENTRELIMITES, EjemploEntreLimites,
     {1, 34, 41, 45, 48, 49}, false},
    {"entre límites: ejemplo, tres en un grupo", AplicarFiltroGRUPOSENTRELIMITES,
     EjemploEntreLimites, {1, 2, 3, 34, 41, 45}, false},
    {"entre límites: sin grupos y mínimo 1", AplicarFiltroGRUPOSENTRELIMITES,
     [](Almacen& a) { a.aciertosMinimoGRUPOSENTRELIMITES = 1; }, {1, 2, 3, 4, 5, 6}, false},
    {"entre límites: máximo bajo el mínimo", AplicarFiltroGRUPOSENTRELIMITES,
     [](Almacen& a) {
       // A maximum below the minimum leaves no accepted number of groups.
       a.aciertosMinimoGRUPOSENTRELIMITES = 3;
       a.aciertosMaximoGRUPOSENTRELIMITES = 2;
     },
     {1, 2, 3, 4, 5, 6}, false},
    {"entre límites: 0 aciertos acierta el grupo", AplicarFiltroGRUPOSENTRELIMITES,
     [](Almacen& a) {
       // The bet has none of 40..49, so group 200's 0 hits count as a hit and meet the minimum of
       // 1.
       Rango(a.numerosGRUPOSENTRELIMITES[200], 40, 49);
       a.aciertosGRUPOSENTRELIMITES[200] = Aceptar({0});
       a.aciertosMinimoGRUPOSENTRELIMITES = 1;
     },
     {1, 2, 3, 4, 5, 6}, true},
    {"entre límites: grupo sin cuenta no se acierta", AplicarFiltroGRUPOSENTRELIMITES,
     [](Almacen& a) {
       // A group with numbers but no accepted count is never hit, so a minimum of 1 fails.
       Rango(a.numerosGRUPOSENTRELIMITES[200], 1, 49);
       a.aciertosMinimoGRUPOSENTRELIMITES = 1;
     },
     {1, 2, 3, 4, 5, 6}, false},
    {"entre límites: 0 a 360 conserva", AplicarFiltroGRUPOSENTRELIMITES,
     [](Almacen& a) {
       // The bet gives group 1 six hits, not 2, so no group is hit, and the limits left as they
       // are still accept that.
       Rango(a.numerosGRUPOSENTRELIMITES[1], 1, 6);
       a.aciertosGRUPOSENTRELIMITES[1] = Aceptar({2});
     },
     {1, 2, 3, 4, 5, 6}, true},
    // ---- Related groups ----
    {"relacionados: ejemplo, 2 y 1", AplicarFiltroGRURELACIONADOS, EjemploRelacionados,
     {1, 2, 6, 20, 30, 40}, true},
    {"relacionados: ejemplo, 1 y 2 cruzados", AplicarFiltroGRURELACIONADOS, EjemploRelacionados,
     {1, 6, 7, 20, 30, 40}, true},
    {"relacionados: ejemplo, 3 y 2", AplicarFiltroGRURELACIONADOS, EjemploRelacionados,
     {1, 2, 3, 6, 7, 30}, false},
    {"relacionados: ejemplo, 0 y 0", AplicarFiltroGRURELACIONADOS, EjemploRelacionados,
     {20, 21, 22, 23, 24, 25}, false},
    {"relacionados: en uso sin condición activa", AplicarFiltroGRURELACIONADOS,
     [](Almacen& a) { Rango(a.subgruposGRURELACIONADOS[7], 1, 49); }, {1, 2, 3, 4, 5, 6}, false},
    {"relacionados: más condiciones que subgrupos", AplicarFiltroGRURELACIONADOS,
     [](Almacen& a) {
       // One filled subgroup faces two active conditions, and the bet is rejected even though each
       // condition accepts every count.
       Rango(a.subgruposGRURELACIONADOS[1], 1, 10);
       a.condicionesGRURELACIONADOS[1] = Aceptar({0, 1, 2, 3, 4, 5, 6});
       a.condicionesGRURELACIONADOS[2] = Aceptar({0, 1, 2, 3, 4, 5, 6});
     },
     {1, 2, 3, 4, 5, 6}, false},
    {"relacionados: condición 0 con subgrupo sin aciertos", AplicarFiltroGRURELACIONADOS,
     [](Almacen& a) {
       // Subgroup and condition indexes need not match; condition 0 is met by a subgroup with no
       // hits, as 40..49 has none here.
       Rango(a.subgruposGRURELACIONADOS[355], 40, 49);
       a.condicionesGRURELACIONADOS[360] = Aceptar({0});
     },
     {1, 2, 3, 4, 5, 6}, true},
    {"relacionados: subgrupos que comparten números", AplicarFiltroGRURELACIONADOS,
     [](Almacen& a) {
       // A number counts in every subgroup holding it: 1, 2, 3, 9 give subgroup 1 four hits and 1,
       // 2, 3 give subgroup 2 three.
       Rango(a.subgruposGRURELACIONADOS[1], 1, 10);
       Rango(a.subgruposGRURELACIONADOS[2], 1, 3);
       a.condicionesGRURELACIONADOS[1] = Aceptar({4});
       a.condicionesGRURELACIONADOS[2] = Aceptar({3});
     },
     {1, 2, 3, 9, 30, 40}, true},
    {"relacionados: seis por seis, solo una asignación", AplicarFiltroGRURELACIONADOS,
     [](Almacen& a) {
       // Subgroup e holds e numbers of the bet; condition j accepts 7 - j.
       const int apuesta[6] = {1, 2, 3, 4, 5, 6};
       // Subgroup e holds e numbers of the bet, condition 7-e accepts e hits, and each accepts one
       // count only, so the single pairing subgroup e with condition 7-e must be found.
       for (int e = 1; e <= 6; ++e) {
         for (int i = 0; i < e; ++i) a.subgruposGRURELACIONADOS[e][apuesta[i]] = 1;
         // 40+e lies outside the bet and adds no hit.
         a.subgruposGRURELACIONADOS[e][40 + e] = 1;
         a.condicionesGRURELACIONADOS[e][7 - e] = 1;
       }
     },
     {1, 2, 3, 4, 5, 6}, true},
    // A group whose filled subgroups are not packed to the front (a Base
    // edited by hand) still has them all evaluated.
    {"relacionados: subgrupo lleno tras uno vacío", AplicarFiltroGRURELACIONADOS,
     [](Almacen& a) {
       // Only subgroup 3 is filled: {1,2,…} gives it the 2 hits condition 1 wants, and {1,29,…}
       // gives only 1.
       Rango(a.subgruposGRURELACIONADOS[3], 1, 10);
       a.condicionesGRURELACIONADOS[1] = Aceptar({2});
     },
     {1, 2, 30, 31, 32, 33}, true},
    {"relacionados: subgrupo lleno tras uno vacío rechaza", AplicarFiltroGRURELACIONADOS,
     [](Almacen& a) {
       Rango(a.subgruposGRURELACIONADOS[3], 1, 10);
       a.condicionesGRURELACIONADOS[1] = Aceptar({2});
     },
     {1, 29, 30, 31, 32, 33}, false},
    // ---- Positions ----
    {"posiciones: bola 1 solo el 3", AplicarFiltroPOSICIONES,
     [](Almacen& a) { a.numerosPOSICIONES[1][3] = 1; }, {3, 4, 5, 6, 7, 8}, true},
    {"posiciones: bola 1 solo el 3, empieza en 2", AplicarFiltroPOSICIONES,
     [](Almacen& a) { a.numerosPOSICIONES[1][3] = 1; }, {2, 3, 5, 6, 7, 8}, false},
    {"posiciones: bolas 1 y 6 cumplidas", AplicarFiltroPOSICIONES,
     [](Almacen& a) {
       // Positions with no numbers marked restrict nothing; the first ball must be in 1..9 and the
       // sixth in 40..49, so 39 in sixth place fails.
       Rango(a.numerosPOSICIONES[1], 1, 9);
       Rango(a.numerosPOSICIONES[6], 40, 49);
     },
     {9, 20, 21, 22, 23, 40}, true},
    {"posiciones: bola 6 fuera", AplicarFiltroPOSICIONES,
     [](Almacen& a) {
       Rango(a.numerosPOSICIONES[1], 1, 9);
       Rango(a.numerosPOSICIONES[6], 40, 49);
     },
     {9, 20, 21, 22, 23, 39}, false},
    {"posiciones: el número está, pero en otra bola", AplicarFiltroPOSICIONES,
     [](Almacen& a) { a.numerosPOSICIONES[2][1] = 1; }, {1, 2, 3, 4, 5, 6}, false},
    // ---- Valuations ----
    {"valoraciones: ejemplo, suma 50", AplicarFiltroVALORACIONES, EjemploValoraciones,
     {1, 2, 3, 11, 30, 40}, true},
    {"valoraciones: ejemplo, suma 120", AplicarFiltroVALORACIONES, EjemploValoraciones,
     {11, 12, 13, 14, 15, 16}, true},
    {"valoraciones: ejemplo, suma 30", AplicarFiltroVALORACIONES, EjemploValoraciones,
     {1, 11, 21, 31, 41, 45}, false},
    {"valoraciones: ejemplo, suma 80", AplicarFiltroVALORACIONES, EjemploValoraciones,
     {1, 2, 11, 12, 13, 30}, false},
    {"valoraciones: 0..20 conserva sin valorados", AplicarFiltroVALORACIONES,
     [](Almacen& a) {
       // The bet has no valued number, so its sum of 0 fits 0..20.
       EjemploValoraciones(a);
       Intervalo(a, 1, 1, 0, 20);
       Intervalo(a, 1, 2, 0, 0);
     },
     {21, 22, 23, 24, 25, 26}, true},
    {"valoraciones: 150..150 exacto", AplicarFiltroVALORACIONES,
     [](Almacen& a) {
       // Group 4 values each number as itself, so the valuation is the plain sum:
       // 10+20+25+30+31+34 = 150, and 35 in place of 34 gives 151.
       for (int x = 1; x <= 49; ++x) a.valoracionNumero[4][x] = static_cast<int16_t>(x);
       Intervalo(a, 4, 3, 150, 150);
     },
     {10, 20, 25, 30, 31, 34}, true},
    {"valoraciones: 150..150, suma 151", AplicarFiltroVALORACIONES,
     [](Almacen& a) {
       for (int x = 1; x <= 49; ++x) a.valoracionNumero[4][x] = static_cast<int16_t>(x);
       Intervalo(a, 4, 3, 150, 150);
     },
     {10, 20, 25, 30, 31, 35}, false},
    {"valoraciones: mínimo sobre el máximo no acepta", AplicarFiltroVALORACIONES,
     [](Almacen& a) { Intervalo(a, 10, 4, 5, 0); }, {1, 2, 3, 4, 5, 6}, false},
    {"valoraciones: sin valorados, intervalo desde 0", AplicarFiltroVALORACIONES,
     [](Almacen& a) { Intervalo(a, 2, 1, 0, 7); }, {1, 2, 3, 4, 5, 6}, true},
    {"valoraciones: sin valorados, intervalo desde 1", AplicarFiltroVALORACIONES,
     [](Almacen& a) { Intervalo(a, 2, 1, 1, 7); }, {1, 2, 3, 4, 5, 6}, false},
    {"valoraciones: debe cumplir todos los grupos", AplicarFiltroVALORACIONES,
     [](Almacen& a) {
       // Group 2 sums to 5 on this bet, outside 10..20, so the bet fails although group 1 accepts
       // its 50.
       EjemploValoraciones(a);
       a.valoracionNumero[2][30] = 5;
       Intervalo(a, 2, 1, 10, 20);
     },
     {1, 2, 3, 11, 30, 40}, false},
    // Values a Base document can bring: sums leaving 16 bits do not wrap.
    {"valoraciones: suma de 40000 no vuelve negativa", AplicarFiltroVALORACIONES,
     [](Almacen& a) {
       // Two numbers at 20000 sum 40000; wrapped to 16 bits that would be -25536, inside
       // -30000..-20000, and the bet would wrongly be kept.
       a.valoracionNumero[1][1] = a.valoracionNumero[1][2] = 20000;
       Intervalo(a, 1, 1, -30000, -20000);
     },
     {1, 2, 3, 4, 5, 6}, false},
    {"valoraciones: valoraciones negativas", AplicarFiltroVALORACIONES,
     [](Almacen& a) {
       // Only 1 of the valued numbers is in the bet, so the sum is -5; 49 and its -32768 do not
       // enter.
       a.valoracionNumero[1][1] = -5;
       a.valoracionNumero[1][49] = -32768;
       Intervalo(a, 1, 1, -5, -5);
     },
     {1, 2, 3, 4, 5, 6}, true},
};

// A new one-bet store per case: both the bet's flag and the count the rule returns must agree with
// conservada.
TEST(ReglasGrupos, ejemplosYBordesDeCadaFiltro) {
  PlataformaFalsa plataforma;
  for (const Caso& caso : kCasos) {
    auto a = AlmacenConApuestas({caso.apuesta});
    caso.ajustar(*a);
    const int32_t eliminadas = caso.regla(*a, plataforma);
    EXPECT_EQ(a->apuestaEliminada[1] == 0, caso.conservada) << caso.nombre;
    EXPECT_EQ(eliminadas, caso.conservada ? 0 : 1) << caso.nombre;
  }
}

// The coefficient value of a bet: with only value v accepted, it is kept
// exactly when v is its value.
struct CasoCoeficiente {
  const char* nombre;
  std::function<void(Almacen&)> ajustar;
  Apuesta apuesta;
  int valor;  // -1: no value, rejected whatever is accepted
};

// Values are tenths, as the names show: 7 stands for 0,7 and 24 for 2,4, with 99 as the highest
// value reached.
const CasoCoeficiente kCoeficientes[] = {
    {"1..6 con las tablas por defecto: 0,7", [](Almacen&) {}, {1, 2, 3, 4, 5, 6}, 7},
    {"los seis menos apostados: 2,4", [](Almacen&) {}, {20, 30, 37, 40, 46, 49}, 24},
    {"los seis más apostados: 0,4", [](Almacen&) {}, {3, 5, 7, 13, 23, 25}, 4},
    {"apostados 0: el real solo, 0,0",
     [](Almacen& a) {
       for (int x = 1; x <= 6; ++x) a.porcentajesApostados[x] = 0;
     },
     {1, 2, 3, 4, 5, 6}, 0},
    {"todo 0 o menos: 1/1, 1,0",
     [](Almacen& a) {
       for (int x = 1; x <= 6; ++x) a.porcentajesApostados[x] = x % 2 ? 0 : -3;
       for (int x = 1; x <= 6; ++x) a.porcentajesReales[x] = 0;
     },
     {1, 2, 3, 4, 5, 6}, 10},
    {"9,9 o más: 99",
     [](Almacen& a) {
       for (int x = 1; x <= 6; ++x) a.porcentajesReales[x] = 100;
     },
     {1, 2, 3, 4, 5, 6}, 99},
    // Percentages only a Base document can bring: products far beyond 1.
    {"reales enormes: 99",
     [](Almacen& a) {
       for (int x = 1; x <= 6; ++x) a.porcentajesReales[x] = 1e10;
     },
     {1, 2, 3, 4, 5, 6}, 99},
    {"apostados enormes: 0,0",
     [](Almacen& a) {
       for (int x = 1; x <= 6; ++x) a.porcentajesApostados[x] = 1e10;
     },
     {1, 2, 3, 4, 5, 6}, 0},
    // Coefficients 0.25 and 0.75 exactly (one real factor, no bet factor): a
    // half goes to the even tenth.
    {"0,25 va a 0,2",
     [](Almacen& a) {
       // Every other percentage is zeroed so that only the real factor for 1 remains.
       a.porcentajesApostados.fill(0);
       a.porcentajesReales.fill(0);
       a.porcentajesReales[1] = 25;
     },
     {1, 2, 3, 4, 5, 6}, 2},
    {"0,75 va a 0,8",
     [](Almacen& a) {
       a.porcentajesApostados.fill(0);
       a.porcentajesReales.fill(0);
       a.porcentajesReales[1] = 75;
     },
     {1, 2, 3, 4, 5, 6}, 8},
    // A bet product that rounds to 0 at 14 places: unbounded coefficient.
    {"producto apostado nulo: 99",
     [](Almacen& a) {
       for (int x = 1; x <= 6; ++x) a.porcentajesApostados[x] = 0.3;
     },
     {1, 2, 3, 4, 5, 6}, 99},
    {"los dos productos nulos: sin valor",
     [](Almacen& a) {
       for (int x = 1; x <= 6; ++x) a.porcentajesApostados[x] = a.porcentajesReales[x] = 0.3;
     },
     {1, 2, 3, 4, 5, 6}, -1},
};

TEST(ReglasGrupos, coeficienteDeRentabilidadDaElValorDeCadaApuesta) {
  PlataformaFalsa plataforma;
  for (const CasoCoeficiente& caso : kCoeficientes) {
    auto a = AlmacenConApuestas({caso.apuesta});
    // Accepts each value from 0 to 100 alone in turn; the bet must survive exactly when v equals
    // valor, and never when valor is -1.
    for (int v = 0; v <= 100; ++v) {
      a->rangosCR.fill(0);
      a->rangosCR[v] = 1;
      // The flag is cleared and the setting reapplied on every pass, so one rejection does not
      // carry over to the next value.
      a->apuestaEliminada[1] = 0;
      caso.ajustar(*a);
      AplicarFiltroCR(*a, plataforma);
      EXPECT_EQ(a->apuestaEliminada[1] == 0, v == caso.valor) << caso.nombre << ", aceptando " << v;
    }
  }
}

TEST(ReglasGrupos, unaApuestaRechazadaPorUnGrupoCuentaUnaVez) {
  PlataformaFalsa plataforma;
  // Bets 1 and 2 are rejected by both groups and bet 3 by neither, yet the returned count is 2:
  // each bet is counted once.
  auto a = AlmacenConApuestas({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {10, 20, 30, 40, 41, 42}});
  // Group 1 rejects bets with 1; group 2 rejects bets with 6 or 7 too.
  a->numerosGRUPOS[1][1] = 1;
  a->aciertosGRUPOS[1] = Aceptar({0});
  Numeros(a->numerosGRUPOS[2], {1, 6, 7});
  a->aciertosGRUPOS[2] = Aceptar({0});
  EXPECT_EQ(AplicarFiltroGRUPOS(*a, plataforma), 2);
  EXPECT_EQ(a->apuestaEliminada[3], 0);
}

// Settings that look like conditions but put nothing in use: the rule stops
// at once, flags nothing and does not yield.
TEST(ReglasGrupos, sinNadaEnUsoParanSinTocarLasBanderas) {
  // Only the rule and its setting, since nothing is expected to change.
  struct Caso {
    const char* nombre;
    ReglaFiltro regla;
    std::function<void(Almacen&)> ajustar;
  };
  const Caso casos[] = {
      {"grupos con cuentas y sin números", AplicarFiltroGRUPOS,
       [](Almacen& a) {
         // Counts are accepted but no group has numbers, so none is in use.
         for (int g = 1; g <= MAX_GRUPOS; ++g) a.aciertosGRUPOS[g] = Aceptar({6});
       }},
      {"relacionados con condiciones y sin subgrupos", AplicarFiltroGRURELACIONADOS,
       [](Almacen& a) {
         for (int f = 1; f <= MAX_GRUPOS; ++f) a.condicionesGRURELACIONADOS[f] = Aceptar({6});
       }},
      {"valoraciones sin intervalo", AplicarFiltroVALORACIONES,
       [](Almacen& a) {
         // Numbers are valued but no interval is set.
         for (int g = 1; g <= MAX_GRUPOS_VALORACIONES; ++g) a.valoracionNumero[g].fill(100);
       }},
      {"coeficiente sin valor aceptado", AplicarFiltroCR,
       [](Almacen& a) { a.porcentajesReales.fill(0.001); }},
      {"sorteos anteriores sin histórico", AplicarFiltroSORTEOSANTERIORES,
       [](Almacen& a) {
         // Counts and minimums are set, but the store holds no history of draws.
         for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
           a.aciertosSORTEOSANTERIORES[g] = Aceptar({0});
           a.aciertosMinimoSORTEOS[g] = 5;
         }
       }},
  };
  PlataformaFalsa plataforma;
  // Holds all 8008 six-number bets of these 16 numbers.
  auto a = AlmacenConTodasLasApuestas({1, 4, 9, 10, 12, 19, 20, 23, 25, 29, 30, 33, 39, 40, 47, 49},
                                      plataforma);
  // Every fifth bet is flagged beforehand, so setting or clearing any flag shows up against antes.
  for (int64_t b = 1; b <= a->numApuestas; b += 5) a->apuestaEliminada[b] = 1;
  const std::vector<uint8_t> antes = a->apuestaEliminada;
  for (const Caso& caso : casos) {
    // Filters are reset before each case so that settings from earlier cases do not pile up.
    a->InicializarFiltros(2026);
    caso.ajustar(*a);
    // plataforma.bombeos must be the same after the rule as before it.
    const int64_t bombeos = plataforma.bombeos;
    EXPECT_EQ(caso.regla(*a, plataforma), 0) << caso.nombre;
    EXPECT_EQ(a->apuestaEliminada, antes) << caso.nombre;
    EXPECT_EQ(plataforma.bombeos, bombeos) << caso.nombre;
  }
}

}  // namespace
}  // namespace vx::prueba
