/*
 * Tests frmFiltroGRURELACIONADOS and frmFiltroPOSICIONES. Related group g covers subgroup rows 6(g
 * − 1) + 1 to 6g of subgruposGRURELACIONADOS and condicionesGRURELACIONADOS, and a close that
 * passes its checks moves the filled subgroups up while the conditions stay in place. The position
 * window keeps one grid per ball, stored at once under balls 1 to 6. The EURODREAMS layout and
 * CeldaNumero are checked at the end.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "gui/filters/frmFiltroGRURELACIONADOS.h"
#include "gui/filters/frmFiltroPOSICIONES.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/ventanasgrupo_apoyo.h"

namespace vx {
namespace {

using namespace prueba;

TEST(VentanaGruposRelacionados, editarCerrarYCompactarLosSubgrupos) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 20);
  frmFiltroGRURELACIONADOS v(e.almacen, e.plataforma);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("GRUPOS RELACIONADOS (Máx. 60)"));
  EXPECT_EQ(v.lblTitAciertos->text(), QStringLiteral("ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"));
  EXPECT_FALSE(v.cmdMENOSBloque->isEnabled());

  PulsarNumeros(v.rejillas[0], {1, 2, 3});
  // Subgroups 1 and 3 get numbers and subgroup 2 stays empty, which leaves a gap for the close to
  // compact.
  PulsarNumeros(v.rejillas[2], {10, 11});
  EXPECT_TRUE(e.activa(FILA_GRUPOSRELACIONADOS));
  ElegirAciertos(v.cmdModificar[0], {1});
  // Counts 0 and 1 go to the condition row of subgroup 5.
  ElegirAciertos(v.cmdModificar[4], {0, 1});
  EXPECT_EQ(v.txtAciertos[4]->text(), QStringLiteral("0,1"));

  // The close box does nothing; only the close image closes.
  v.show();
  // close() returns false because the close event is refused.
  EXPECT_FALSE(v.close());
  EXPECT_TRUE(v.isVisible());

  ASSERT_TRUE(v.imgVolver_Click());
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  // After compaction subgroup 1 keeps its numbers 1 to 3, subgroup 3's numbers 10 and 11 move up
  // to row 2 and row 3 is emptied.
  EXPECT_EQ(e.almacen.subgruposGRURELACIONADOS[1][3], 1);
  EXPECT_EQ(e.almacen.subgruposGRURELACIONADOS[2][10], 1);
  EXPECT_EQ(e.almacen.subgruposGRURELACIONADOS[2][11], 1);
  for (int x = 1; x <= MAX_NUMERO; ++x) EXPECT_EQ(e.almacen.subgruposGRURELACIONADOS[3][x], 0);
  EXPECT_EQ(e.almacen.condicionesGRURELACIONADOS[5][1], 1);  // conditions stay in place
  EXPECT_TRUE(FilaListaFiltros(e.almacen, FILA_GRUPOSRELACIONADOS).contains(QStringLiteral("1 de 60")));

  // The next opening shows the compacted rows in the first two grids.
  frmFiltroGRURELACIONADOS otra(e.almacen, e.plataforma);
  // Grid index 9 is number 10, now shown in the second grid.
  EXPECT_TRUE(otra.rejillas[1]->marcado(9));
  EXPECT_FALSE(otra.rejillas[2]->marcado(9));
  EXPECT_EQ(otra.txtAciertos[4]->text(), QStringLiteral("0,1"));
}

TEST(VentanaGruposRelacionados, comprobacionesDeCierre) {
  struct Caso {
    // Each case sets a number of filled subgroups and a number of condition rows in related group
    // 3.
    int llenas, condiciones;
    const char* mensaje;
  };
  // The rules are that conditions may not outnumber filled subgroups and that any filled subgroup
  // needs at least one condition. The case {2, 2} passes, so its message comes from group 9.
  const Caso casos[] = {
      {0, 1, "No puede haber más condiciones que subgrupos activados"},
      {2, 3, "No puede haber más condiciones que subgrupos activados"},
      {1, 0, "Si activa un subgrupo, debe de haber al menos una condición marcada"},
      {2, 2, nullptr},
  };
  for (const Caso& c : casos) {
    EntornoVentanas e;
    MarcarPrincipal(e.almacen, 1, 49);
    // Related group 3 (rows 13..18), never shown; group 9 also bad.
    for (int k = 0; k < c.llenas; ++k) e.almacen.subgruposGRURELACIONADOS[13 + 2 * k][5 + k] = 1;
    for (int k = 0; k < c.condiciones; ++k) e.almacen.condicionesGRURELACIONADOS[13 + k][1] = 1;
    // Row 53 lies in group 9 (rows 49 to 54) and holds a condition with no filled subgroup.
    e.almacen.condicionesGRURELACIONADOS[9 * 6 - 1][2] = 1;
    frmFiltroGRURELACIONADOS v(e.almacen, e.plataforma);
    EXPECT_FALSE(v.imgVolver_Click());
    const QString esperado =
        c.mensaje ? QStringLiteral("ERROR en GRUPO3 : ") + QString::fromUtf8(c.mensaje)
                  : QStringLiteral("ERROR en GRUPO9 : No puede haber más condiciones que subgrupos "
                                   "activados");
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
    EXPECT_EQ(e.plataforma.ultimoMensaje(), esperado);
    // A refused close compacts nothing.
    if (c.llenas == 2) { EXPECT_EQ(e.almacen.subgruposGRURELACIONADOS[15][6], 1); }
  }
}

TEST(VentanaGruposRelacionados, limpiarYNavegar) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 10);
  e.almacen.subgruposGRURELACIONADOS[7][30] = 1;  // group 2, 30 not marked
  e.almacen.condicionesGRURELACIONADOS[7][1] = 1;
  frmFiltroGRURELACIONADOS v(e.almacen, e.plataforma);
  // The plus button moves one whole related group, so the first grid now shows subgroup 7.
  v.cmdMASBloque_Click();
  EXPECT_EQ(v.lblTitGrupo[0]->text(), QStringLiteral("SUBGRUPO 7"));
  EXPECT_EQ(e.almacen.subgruposGRURELACIONADOS[7][30], 0);  // dropped when shown
  EXPECT_FALSE(e.activa(FILA_GRUPOSRELACIONADOS));
  // The "1" comes from the condition stored in row 7.
  EXPECT_EQ(v.txtAciertos[0]->text(), QStringLiteral("1"));
  PulsarNumeros(v.rejillas[0], {4});
  e.almacen.filtroActivo[FILA_GRUPOSRELACIONADOS] = false;
  // Clearing subgroup 7's numbers switches the row on and keeps its condition, so the close
  // refuses group 2.
  v.imgININumeros_Click(0);
  EXPECT_TRUE(e.activa(FILA_GRUPOSRELACIONADOS));
  EXPECT_EQ(e.almacen.subgruposGRURELACIONADOS[7][4], 0);
  EXPECT_EQ(e.almacen.condicionesGRURELACIONADOS[7][1], 1);
  v.cmdMENOSBloque_Click();
  EXPECT_FALSE(v.cmdMENOSBloque->isEnabled());
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR en GRUPO2 : No puede haber más condiciones que subgrupos activados"));
}

TEST(VentanaPosiciones, cadaBolaGuardaSusNumerosAlMomento) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 10);
  // Number 30 is not marked and is dropped at opening, while number 5 stays and shows as index 4
  // of the third grid.
  e.almacen.numerosPOSICIONES[3][30] = 1;  // not marked: dropped at opening
  e.almacen.numerosPOSICIONES[3][5] = 1;
  frmFiltroPOSICIONES v(e.almacen, e.plataforma);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("POSICIONES"));
  EXPECT_EQ(v.lblTitBola[5]->text(), QStringLiteral("BOLA 6"));
  EXPECT_EQ(e.almacen.numerosPOSICIONES[3][30], 0);
  EXPECT_TRUE(v.rejillas[2]->marcado(4));
  EXPECT_FALSE(e.activa(FILA_POSICIONES));

  PulsarNumeros(v.rejillas[1], {5, 6});
  EXPECT_TRUE(e.activa(FILA_POSICIONES));
  EXPECT_EQ(e.almacen.numerosPOSICIONES[2][5], 1);
  EXPECT_EQ(e.almacen.numerosPOSICIONES[2][6], 1);
  EXPECT_EQ(e.almacen.numerosPOSICIONES[1][5], 0);  // the other balls untouched
  EXPECT_EQ(e.almacen.numerosPOSICIONES[3][5], 1);

  e.almacen.filtroActivo[FILA_POSICIONES] = false;
  // Clearing ball 2 switches the row on although it was forced off; imgActivar_Click then turns it
  // off again, and the close passes.
  v.imgININumeros_Click(1);
  EXPECT_TRUE(e.activa(FILA_POSICIONES));
  EXPECT_EQ(e.almacen.numerosPOSICIONES[2][5], 0);
  EXPECT_EQ(v.imgININumeros[1]->toolTip(), QStringLiteral("Inicializa esta bola"));
  v.imgActivar_Click();
  EXPECT_FALSE(e.activa(FILA_POSICIONES));
  EXPECT_TRUE(v.imgVolver_Click());
  EXPECT_TRUE(e.plataforma.mensajes.empty());
}

TEST(VentanaPosiciones, euroDreamsOcultaDel41Al49EnOchoFilasDeCinco) {
  EntornoVentanas e;
  e.almacen.tipoJuego = QStringLiteral("EURODREAMS");
  e.almacen.maxNumeroJuego = MAX_NUMERO_EURODREAMS;
  frmFiltroPOSICIONES v(e.almacen, e.plataforma);
  for (int i = 0; i < MAX_NUMERO; ++i)
    EXPECT_EQ(v.rejillas[0]->lblNumero[i]->isHidden(), i >= 40) << i;
  // In eight rows of five, number 40 falls in the last cell, row 7 and column 4; the other layout
  // puts 10 in row 0, 1 in row 1 and 49 in column 4.
  const Celda c = CeldaNumero(40, true);
  EXPECT_EQ(c.fila, 7);
  EXPECT_EQ(c.columna, 4);
  EXPECT_EQ(CeldaNumero(10, false).fila, 0);
  EXPECT_EQ(CeldaNumero(1, false).fila, 1);
  EXPECT_EQ(CeldaNumero(49, false).columna, 4);
}

}  // namespace
}  // namespace vx
