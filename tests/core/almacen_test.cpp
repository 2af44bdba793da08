/*
 * Checks Almacen::InicializarFiltros. After every filter family has been set away from its
 * default, a reset must restore each default and reload both percentage tables. It must leave the
 * winning combination, the final bets and the document fields untouched. It must also put the
 * given year, or today's year when none is given, into the previous-draws year bounds. The main
 * title is checked with and without a Base name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include <QDate>

#include "core/almacen.h"

namespace vx {
namespace {

// True when every flag of the array is 0.
bool todoCero(const Banderas06& b) {
  return std::all_of(b.begin(), b.end(), [](uint8_t v) { return v == 0; });
}

// A store with every family dirtied, so a reset has something to undo.
void ensuciar(Almacen& a) {
  // Each filter value is set away from its default so the reset has to restore it. The last six
  // fields are ones the reset must leave as set here.
  a.tipoReduccion = 3;
  a.porcentajeReduccion = 40;
  a.numApuestasReduccion = 77;
  a.activarNumeroApuestas = 1;
  a.activarCiclos = 0;
  a.reduccionAleatoria = 1;
  a.apuestasExactas = 1;
  a.aciertos0124[3] = 1;
  a.aciertos4049[6] = 1;
  a.figurasDecenas[10] = 1;
  a.distancia16Maxima = 30;
  a.bloqueGRUPOS = 9;
  a.numerosGRUPOS[360][49] = 1;
  a.posicionesGRUPOS[5][6] = 0;
  a.subgruposGRURELACIONADOS[1][1] = 1;
  a.homologosAcertados[2] = 1;
  a.figurasSeguidos[11] = 1;
  a.sumaMaxima[10] = 200;
  a.terminadosEn[9][6] = 1;
  a.sumaTerminacionesMinimo = 10;
  a.numerosPOSICIONES[6][49] = 1;
  a.colindantesAcertados[0] = 1;
  a.aciertosMaximoSORTEOS[20] = 5;
  a.sorteoDesdeNumero[3] = 40;
  a.sorteoDIAS[1] = 7;
  // The two history containers are made non-empty, so the reset has to clear them.
  a.historicoAnio = {0, 2020};
  a.historicoNumeros.resize(2);
  a.sumaMinimaT2[5] = 12;
  a.valoracionNumero[10][49] = 100;
  a.rangosCR[100] = 1;
  a.porcentajesApostados[1] = 99;
  a.porcentajesReales[49] = 1;
  a.aciertosMaximoGRUPOSENTRELIMITES = 5;
  a.combinacionGanadora[1] = 7;
  a.complementarioGanador = 9;
  a.apuestasFinales.redimensionar(3);
  a.baseGuardada = false;
  a.rutaFichero = QStringLiteral("x.xml");
}

TEST(Almacen, reinicioDejaLosValoresPorDefecto) {
  Almacen a;
  ensuciar(a);
  // A year other than the current one is passed, so the sorteoDesdeAnio and sorteoHastaAnio checks
  // prove the argument is used rather than the clock.
  a.InicializarFiltros(2031);

  // Each scalar is widened to double so integer fields and percentages fit in one table; nombre
  // names the field in a failure message.
  struct Caso {
    const char* nombre;
    double valor;
    double esperado;
  };
  const Caso escalares[] = {
      {"tipoReduccion", double(a.tipoReduccion), 0},
      {"porcentajeReduccion", double(a.porcentajeReduccion), 100},
      {"numApuestasReduccion", double(a.numApuestasReduccion), 1},
      {"activarNumeroApuestas", double(a.activarNumeroApuestas), 0},
      {"activarCiclos", double(a.activarCiclos), 1},
      {"reduccionAleatoria", double(a.reduccionAleatoria), 0},
      {"apuestasExactas", double(a.apuestasExactas), 0},
      {"distancia16Maxima", double(a.distancia16Maxima), 0},
      {"bloqueGRUPOS", double(a.bloqueGRUPOS), 1},
      {"grupoGRURELACIONADOS", double(a.grupoGRURELACIONADOS), 1},
      {"grupoSORTEOSANTERIORES", double(a.grupoSORTEOSANTERIORES), 1},
      {"grupoVALORACIONES", double(a.grupoVALORACIONES), 1},
      {"bloqueGRUPOSENTRELIMITES", double(a.bloqueGRUPOSENTRELIMITES), 1},
      {"sumaTerminacionesMinimo", double(a.sumaTerminacionesMinimo), 2},
      {"sumaTerminacionesMaximo", double(a.sumaTerminacionesMaximo), 53},
      {"aciertosMinimoGRUPOSENTRELIMITES", double(a.aciertosMinimoGRUPOSENTRELIMITES), 0},
      {"aciertosMaximoGRUPOSENTRELIMITES", double(a.aciertosMaximoGRUPOSENTRELIMITES), 360},
      {"sumaMaxima[10]", double(a.sumaMaxima[10]), 0},
      {"sumaMinimaT2[5]", double(a.sumaMinimaT2[5]), 0},
      {"figurasDecenas[10]", double(a.figurasDecenas[10]), 0},
      {"figurasSeguidos[11]", double(a.figurasSeguidos[11]), 0},
      {"numerosGRUPOS[360][49]", double(a.numerosGRUPOS[360][49]), 0},
      {"posicionesGRUPOS[5][6]", double(a.posicionesGRUPOS[5][6]), 1},
      {"subgruposGRURELACIONADOS[1][1]", double(a.subgruposGRURELACIONADOS[1][1]), 0},
      {"numerosPOSICIONES[6][49]", double(a.numerosPOSICIONES[6][49]), 0},
      {"aciertosMaximoSORTEOS[20]", double(a.aciertosMaximoSORTEOS[20]), 0},
      {"sorteoDesdeNumero[3]", double(a.sorteoDesdeNumero[3]), 1},
      {"sorteoHastaNumero[20]", double(a.sorteoHastaNumero[20]), 1},
      {"sorteoDIAS[1]", double(a.sorteoDIAS[1]), 0},
      {"sorteoDesdeAnio[1]", double(a.sorteoDesdeAnio[1]), 2031},
      {"sorteoHastaAnio[20]", double(a.sorteoHastaAnio[20]), 2031},
      {"valoracionNumero[10][49]", double(a.valoracionNumero[10][49]), 0},
      {"rangosCR[100]", double(a.rangosCR[100]), 0},
      {"porcentajesApostados[1]", a.porcentajesApostados[1], 12.6},
      {"porcentajesApostados[49]", a.porcentajesApostados[49], 11.05},
      {"porcentajesReales[49]", a.porcentajesReales[49], 12.25},
  };
  // EXPECT_DOUBLE_EQ tolerates only a few ulps. Integer fields must match exactly, and the
  // percentages must match their decimal literals.
  for (const Caso& c : escalares) EXPECT_DOUBLE_EQ(c.valor, c.esperado) << c.nombre;

  // Every listed flag family must be all zero after the reset, including aciertos0124,
  // aciertos4049, homologosAcertados and colindantesAcertados, which ensuciar set.
  for (const Banderas06* b :
       {&a.aciertos0124, &a.aciertos2549, &a.aciertos0109, &a.aciertos1019, &a.aciertos2029,
        &a.aciertos3039, &a.aciertos4049, &a.homologosAcertados, &a.paresActivos,
        &a.numerosSeguidos, &a.exterioresInterioresActivos, &a.superioresInferioresActivos,
        &a.colindantesAcertados})
    EXPECT_TRUE(todoCero(*b));
  // terminadosEn holds one flag array per row, and each row is checked on its own.
  for (const auto& t : a.terminadosEn) EXPECT_TRUE(todoCero(t));
  EXPECT_TRUE(a.historicoAnio.empty());
  EXPECT_TRUE(a.historicoNumeros.empty());
}

TEST(Almacen, porcentajesApostadosSonLosDeLaTabla) {
  Almacen a;
  a.InicializarFiltros(2026);
  // The sum starts at index 1 because the numbers run 1..49 and slot 0 is not one of them.
  const double suma = std::accumulate(a.porcentajesApostados.begin() + 1,
                                      a.porcentajesApostados.end(), 0.0);
  // Summing 49 two-decimal values adds rounding error, hence the 1e-9 tolerance around 600.01.
  EXPECT_NEAR(suma, 600.01, 1e-9);
  EXPECT_DOUBLE_EQ(a.porcentajesApostados[7], 15.73);
  EXPECT_DOUBLE_EQ(a.porcentajesApostados[40], 9.92);
  for (int n = 1; n <= MAX_NUMERO; ++n) EXPECT_DOUBLE_EQ(a.porcentajesReales[n], 12.25);
}

TEST(Almacen, reinicioNoTocaLaCombinacionGanadoraNiLasApuestasNiElDocumento) {
  Almacen a;
  ensuciar(a);
  // The fields ensuciar set outside the filters must come through the reset unchanged: the winning
  // numbers, the 3 final bet rows, the unsaved flag and the path.
  a.InicializarFiltros(2026);
  EXPECT_EQ(a.combinacionGanadora[1], 7);
  EXPECT_EQ(a.complementarioGanador, 9);
  EXPECT_EQ(a.apuestasFinales.filas(), 3);
  EXPECT_FALSE(a.baseGuardada);
  EXPECT_EQ(a.rutaFichero, QStringLiteral("x.xml"));
}

TEST(Almacen, elAnioDeSorteosAnterioresEsElDelDiaDelReinicio) {
  Almacen a;
  // With no argument, the year comes from the system date, which the test compares with
  // QDate::currentDate().
  a.InicializarFiltros();
  const int hoy = QDate::currentDate().year();
  EXPECT_EQ(a.sorteoDesdeAnio[1], hoy);
  EXPECT_EQ(a.sorteoHastaAnio[MAX_GRUPOS_SORTEOSANTERIORES], hoy);
}

TEST(Almacen, tituloConYSinBase) {
  Almacen a;
  // With no nombreBase the title stands alone. With one, " - Fichero : " and the name follow.
  EXPECT_EQ(TituloPrincipal(a), QStringLiteral("VELTRAMIX 11.2"));
  a.nombreBase = QStringLiteral("Sin guardar.xml");
  EXPECT_EQ(TituloPrincipal(a), QStringLiteral("VELTRAMIX 11.2 - Fichero : Sin guardar.xml"));
}

}  // namespace
}  // namespace vx
