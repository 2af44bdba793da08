/*
 * Tests what happens when the sum, sum-by-trios, distance and ending windows close. Both the
 * window's own close and imgVolver_Click run the same checks in a fixed order; the first failure
 * shows one critical message through the platform, refuses the close and writes nothing to the
 * store. When every check passes the window hides and stores all the typed values. Escribir types
 * into boxes found by object name, and Ajustes snapshots every setting these windows may write, so
 * a refused close can be compared against the store as a whole.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "gui/filters/frmFiltroDISTANCIAS.h"
#include "gui/filters/frmFiltroTERMINACIONES.h"
#include "gui/filters/ventanas_sumas.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

using prueba::EntornoVentanas;

// Typed values: (box name, text). Every other box keeps what the store showed.
using Tecleo = std::vector<std::pair<const char*, const char*>>;

// A missing box ends only this helper through ASSERT_TRUE, not the test case, so the later checks
// still run and report.
void Escribir(QWidget& ventana, const Tecleo& tecleo) {
  for (const auto& [nombre, texto] : tecleo) {
    auto* caja = ventana.findChild<QLineEdit*>(QLatin1String(nombre));
    ASSERT_TRUE(caja) << nombre;
    caja->setText(QString::fromUtf8(texto));
  }
}

// A copy of every setting a closing window may write.
struct Ajustes {
  Desde1<int16_t, INTERVALOS_SUMAS> sumaMinima, sumaMaxima;
  Desde1<int16_t, INTERVALOS_SUMASPORTRIOS> t1Min, t1Max, t2Min, t2Max;
  // Six minima, then six maxima, each in pair order 12, 23, 34, 45, 56, 16.
  std::array<int16_t, 12> distancias;
  uint8_t terminacionesMinimo, terminacionesMaximo;
  Desde1<uint8_t, 10> figurasTerminaciones;
  explicit Ajustes(const Almacen& a)
      : sumaMinima(a.sumaMinima), sumaMaxima(a.sumaMaxima), t1Min(a.sumaMinimaT1),
        t1Max(a.sumaMaximaT1), t2Min(a.sumaMinimaT2), t2Max(a.sumaMaximaT2),
        distancias{a.distancia12Minima, a.distancia23Minima, a.distancia34Minima,
                   a.distancia45Minima, a.distancia56Minima, a.distancia16Minima,
                   a.distancia12Maxima, a.distancia23Maxima, a.distancia34Maxima,
                   a.distancia45Maxima, a.distancia56Maxima, a.distancia16Maxima},
        terminacionesMinimo(a.sumaTerminacionesMinimo),
        terminacionesMaximo(a.sumaTerminacionesMaximo),
        figurasTerminaciones(a.figurasTerminaciones) {}
  // The defaulted comparison checks every member, so a single written field makes the snapshot
  // differ.
  bool operator==(const Ajustes&) const = default;
};

// Each check's message once; the first failing check wins, the close is
// refused and nothing at all is written, valid intervals included.
TEST(CierreVentanas, elPrimerValorMaloRechazaElCierreConSuMensaje) {
  struct Caso {
    int fila;
    Tecleo tecleo;
    const char* mensaje;
  };
  // Order traced from the cases: in SUMAS, interval 0 (30..40) passes and interval 1 with minimum
  // 10 fails before interval 4's blank is reached. In SUMAS POR TRIOS, a blank in T2 is reported
  // before an inverted T1, so blank checks of both trios come before any order check, and a lone
  // space counts as blank. In DISTANCIAS, a blank maximum is reported before an inverted pair.
  // Sums of 21 and 279 pass, so 20 and 280 are the first values refused.
  const Caso casos[] = {
      // SUMAS: intervals in ascending order, blank first within an interval.
      {FILA_SUMAS, {{"txtSumaMaxima(0)", ""}},
       "ERROR: No se permiten valores nulos en los intervalos"},
      {FILA_SUMAS, {{"txtSumaMinima(0)", "0"}, {"txtSumaMaxima(0)", "100"}},
       "ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21"},
      {FILA_SUMAS, {{"txtSumaMinima(0)", "20"}, {"txtSumaMaxima(0)", "300"}},
       "ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21"},
      {FILA_SUMAS, {{"txtSumaMinima(0)", "21"}, {"txtSumaMaxima(0)", "280"}},
       "ERROR: La suma máxima de los intervalos activados(<>0) debe ser menor que 279"},
      {FILA_SUMAS, {{"txtSumaMinima(3)", "100"}, {"txtSumaMaxima(3)", "0"}},
       "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima"},
      {FILA_SUMAS,
       {{"txtSumaMinima(0)", "30"}, {"txtSumaMaxima(0)", "40"}, {"txtSumaMinima(4)", ""},
        {"txtSumaMinima(1)", "10"}},
       "ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21"},
      // SUMAS POR TRIOS: T1 blank, T2 blank, T1 inverted, T2 inverted.
      {FILA_SUMASPORTRIOS, {{"txtSumaMinimaT1(2)", " "}},
       "ERROR: No se permiten valores nulos en los intervalos (Tres primeros números)"},
      {FILA_SUMASPORTRIOS,
       {{"txtSumaMinimaT1(0)", "12"}, {"txtSumaMaximaT1(0)", "11"}, {"txtSumaMaximaT2(0)", ""}},
       "ERROR: No se permiten valores nulos en los intervalos (Tres últimos números)"},
      {FILA_SUMASPORTRIOS, {{"txtSumaMinimaT1(0)", "12"}, {"txtSumaMaximaT1(0)", "11"}},
       "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima (Tres "
       "primeros números)"},
      {FILA_SUMASPORTRIOS, {{"txtSumaMinimaT2(4)", "100"}, {"txtSumaMaximaT2(4)", "99"}},
       "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima (Tres "
       "últimos números)"},
      // DISTANCIAS: all minima blank-checked, then all maxima, then rows in order.
      {FILA_DISTANCIAS, {{"txtDistancia12Max", ""}, {"txtDistancia16Min", ""}},
       "ERROR: algún valor de distancia mínima esta en blanco"},
      {FILA_DISTANCIAS,
       {{"txtDistancia12Max", ""}, {"txtDistancia23Min", "5"}, {"txtDistancia23Max", "2"}},
       "ERROR: algún valor de distancia máxima esta en blanco"},
      {FILA_DISTANCIAS, {{"txtDistancia12Min", "5"}, {"txtDistancia12Max", "0"}},
       "ERROR: La distancia máxima debe ser mayor que la mínima(números 1 y 2)"},
      {FILA_DISTANCIAS, {{"txtDistancia23Min", "3"}, {"txtDistancia23Max", "2"}},
       "ERROR: La distancia máxima debe ser mayor que la mínima(números 2 y 3)"},
      {FILA_DISTANCIAS, {{"txtDistancia34Min", "9"}, {"txtDistancia34Max", "8"}},
       "ERROR: La distancia máxima debe ser mayor que la mínima(números 3 y 4)"},
      {FILA_DISTANCIAS, {{"txtDistancia45Min", "2"}, {"txtDistancia45Max", "1"}},
       "ERROR: La distancia máxima debe ser mayor que la mínima(números 4 y 5)"},
      {FILA_DISTANCIAS, {{"txtDistancia56Min", "2"}, {"txtDistancia56Max", "1"}},
       "ERROR: La distancia máxima debe ser mayor que la mínima(números 5 y 6)"},
      {FILA_DISTANCIAS, {{"txtDistancia16Min", "48"}, {"txtDistancia16Max", "10"}},
       "ERROR: La distancia máxima debe ser mayor que la mínima(números del 1 al 6)"},
      // TERMINACIONES.
      {FILA_TERMINACIONES,
       {{"txtSumaTerminacionesMinimo", ""}, {"txtSumaTerminacionesMaximo", ""}},
       "ERROR: el valor de la suma de terminaciones mínima esta en blanco"},
      {FILA_TERMINACIONES, {{"txtSumaTerminacionesMaximo", ""}},
       "ERROR: el valor de la suma de terminaciones máxima esta en blanco"},
      {FILA_TERMINACIONES,
       {{"txtSumaTerminacionesMinimo", "53"}, {"txtSumaTerminacionesMaximo", "2"}},
       "ERROR: la suma de terminaciones máxima debe ser mayor que la mínima"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    EntornoVentanas e;
    const Ajustes antes(e.almacen);
    auto ventana = e.Crear(caso.fila);
    ventana->show();
    Escribir(*ventana, caso.tecleo);
    // Each endings case also toggles figure check 4, so the snapshot proves a refused close does
    // not write figurasTerminaciones either.
    if (caso.fila == FILA_TERMINACIONES) ventana->findChild<QCheckBox*>("chkFigura(4)")->click();
    // close() returns false when the window ignores the close event.
    EXPECT_FALSE(ventana->close());
    EXPECT_TRUE(ventana->isVisible());
    // Exactly one message: the checks stop at the first failure.
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
    EXPECT_EQ(e.plataforma.mensajes[0].texto, QString::fromUtf8(caso.mensaje));
    EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Critico);
    EXPECT_TRUE(Ajustes(e.almacen) == antes);
    // The close image runs the same checks.
    EXPECT_FALSE(ventana->imgVolver_Click());
    // The second attempt shows the message again instead of remembering the first.
    EXPECT_EQ(e.plataforma.mensajes.size(), 2u);
  }
}

// Valid values, including both boundaries of each range, must close the window silently and reach
// the store.
TEST(CierreVentanas, losValoresValidosSeGuardanTodosAlCerrar) {
  struct Caso {
    const char* nombre;
    int fila;
    Tecleo tecleo;
    std::function<void(const Almacen&)> comprobar;
  };
  const Caso casos[] = {
      {"sumas en los dos limites", FILA_SUMAS,
       {{"txtSumaMinima(0)", "21"}, {"txtSumaMaxima(0)", "279"}, {"txtSumaMinima(1)", "21"},
        {"txtSumaMaxima(1)", "21"}, {"txtSumaMinima(9)", "279"}, {"txtSumaMaxima(9)", "279"}},
       [](const Almacen& a) {
         // The cases read box (0) from slot 1 and box (9) from slot 10, so each box n lands in
         // slot n+1.
         EXPECT_EQ(a.sumaMinima[1], 21);
         EXPECT_EQ(a.sumaMaxima[1], 279);
         EXPECT_EQ(a.sumaMaxima[2], 21);
         EXPECT_EQ(a.sumaMinima[10], 279);
         // Interval 4 was not typed and keeps the 0 it has after InicializarFiltros.
         EXPECT_EQ(a.sumaMinima[5], 0);
       }},
      {"trios sin limite inferior", FILA_SUMASPORTRIOS,
       {{"txtSumaMinimaT1(0)", "0"}, {"txtSumaMaximaT1(0)", "10"}, {"txtSumaMinimaT2(4)", "120"},
        {"txtSumaMaximaT2(4)", "144"}},
       [](const Almacen& a) {
         // A T1 minimum of 0 is accepted with any maximum above it.
         EXPECT_EQ(a.sumaMaximaT1[1], 10);
         EXPECT_EQ(a.sumaMinimaT2[5], 120);
         EXPECT_EQ(a.sumaMaximaT2[5], 144);
       }},
      {"distancias iguales y desde cero", FILA_DISTANCIAS,
       {{"txtDistancia12Min", "0"}, {"txtDistancia12Max", "5"}, {"txtDistancia34Min", "7"},
        {"txtDistancia34Max", "7"}, {"txtDistancia16Min", "10"}, {"txtDistancia16Max", "48"}},
       [](const Almacen& a) {
         EXPECT_EQ(a.distancia12Maxima, 5);
         // Equal minimum and maximum pass, so the distance check refuses only a minimum above the
         // maximum.
         EXPECT_EQ(a.distancia34Minima, 7);
         EXPECT_EQ(a.distancia34Maxima, 7);
         EXPECT_EQ(a.distancia16Minima, 10);
         EXPECT_EQ(a.distancia16Maxima, 48);
       }},
      {"terminaciones 0 a 99", FILA_TERMINACIONES,
       {{"txtSumaTerminacionesMinimo", "0"}, {"txtSumaTerminacionesMaximo", "99"}},
       [](const Almacen& a) {
         // The endings sum accepts the full 0..99 range.
         EXPECT_EQ(a.sumaTerminacionesMinimo, 0);
         EXPECT_EQ(a.sumaTerminacionesMaximo, 99);
       }},
      {"terminaciones 10 a 10", FILA_TERMINACIONES,
       {{"txtSumaTerminacionesMinimo", "10"}, {"txtSumaTerminacionesMaximo", "10"}},
       [](const Almacen& a) { EXPECT_EQ(a.sumaTerminacionesMaximo, 10); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EntornoVentanas e;
    auto ventana = e.Crear(caso.fila);
    ventana->show();
    Escribir(*ventana, caso.tecleo);
    // A passing check makes imgVolver_Click return true and hide the window.
    EXPECT_TRUE(ventana->imgVolver_Click());
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_TRUE(e.plataforma.mensajes.empty());
    caso.comprobar(e.almacen);
  }
}

// A refused close keeps what the user typed; once corrected, the next check
// speaks, and the close that passes stores everything.
TEST(CierreVentanas, corregirUnValorLlevaAlSiguienteMensajeYLuegoAlCierre) {
  // Traced: 20..300 fails on the minimum; 22..300 then fails on the maximum; 22..200 closes and
  // stores both values.
  EntornoVentanas e;
  frmFiltroSUMAS ventana(e.almacen, e.plataforma);
  ventana.show();
  ventana.txtSumaMinima[0]->setText(QStringLiteral("20"));
  ventana.txtSumaMaxima[0]->setText(QStringLiteral("300"));
  EXPECT_FALSE(ventana.imgVolver_Click());
  // A refused close leaves the typed text in the box for the user to correct.
  EXPECT_EQ(ventana.txtSumaMinima[0]->text(), QStringLiteral("20"));
  ventana.txtSumaMinima[0]->setText(QStringLiteral("22"));
  EXPECT_FALSE(ventana.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: La suma máxima de los intervalos activados(<>0) debe ser "
                           "menor que 279"));
  ventana.txtSumaMaxima[0]->setText(QStringLiteral("200"));
  EXPECT_TRUE(ventana.imgVolver_Click());
  EXPECT_EQ(e.almacen.sumaMinima[1], 22);
  EXPECT_EQ(e.almacen.sumaMaxima[1], 200);
}

}  // namespace
}  // namespace vx
