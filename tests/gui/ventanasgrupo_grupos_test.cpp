/*
 * Tests frmFiltroGRUPOS, frmFiltroGRUPOSENTRELIMITES and the go-to box shared by the group
 * windows. The store's group arrays are indexed by group number from 1, number arrays by number
 * and position arrays by positions 1 to 6. On screen each block shows three groups, and each
 * grid's index is the number minus one. Numbers not marked in the main selection are dropped from
 * the groups shown and disabled in their grids. Closing through imgVolver_Click runs the checks in
 * group order and reports only the first error.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "gui/filters/frmFiltroGRUPOS.h"
#include "gui/filters/frmFiltroGRURELACIONADOS.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/ventanasgrupo_apoyo.h"

namespace vx {
namespace {

using namespace prueba;

TEST(VentanaGrupos, editarNumerosAciertosYPosicionesLlegaAlAlmacenYALaFila) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 10);
  MarcarPrincipal(e.almacen, {40, 44});
  // Group 2 sits in block 1 with groups 1 and 3, so it is shown when the window is built.
  e.almacen.numerosGRUPOS[2][30] = 1;  // 30 is no longer marked: dropped when shown
  frmFiltroGRUPOS v(e.almacen, e.plataforma);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (Máx. 360)"));
  EXPECT_EQ(e.almacen.numerosGRUPOS[2][30], 0);
  EXPECT_FALSE(e.activa(FILA_GRUPOS));  // showing drops it without switching on
  // Grid index 29 is number 30, which is disabled because it is not marked in the main selection;
  // index 0 is number 1.
  EXPECT_FALSE(v.rejillas[0]->lblNumero[29]->isEnabled());
  EXPECT_TRUE(v.rejillas[0]->lblNumero[0]->isEnabled());

  v.rejillas[0]->Pulsar(29);  // a disabled number cannot be put into a group
  EXPECT_EQ(e.almacen.numerosGRUPOS[1][30], 0);
  EXPECT_FALSE(e.activa(FILA_GRUPOS));

  // Only position 6 compared: position edits do not switch the row on.
  for (int i = 0; i < 5; ++i) v.lblAciertosG_Click(0, i);
  EXPECT_FALSE(e.activa(FILA_GRUPOS));
  // Every position starts compared. Clicking grid positions 0 to 4 clears positions 1 to 5 of
  // group 1, leaving only position 6 set.
  EXPECT_EQ(e.almacen.posicionesGRUPOS[1][1], 0);
  EXPECT_EQ(e.almacen.posicionesGRUPOS[1][6], 1);

  PulsarNumeros(v.rejillas[0], {40, 44, 2});
  // Number 2 ends outside the group after two clicks, but the first change to the numbers has
  // already switched the row on.
  PulsarNumeros(v.rejillas[0], {2});  // a second click takes it out again
  EXPECT_TRUE(e.activa(FILA_GRUPOS));
  EXPECT_EQ(e.almacen.numerosGRUPOS[1][40], 1);
  EXPECT_EQ(e.almacen.numerosGRUPOS[1][44], 1);
  EXPECT_EQ(e.almacen.numerosGRUPOS[1][2], 0);
  ElegirAciertos(v.cmdModificar[0], {1});
  EXPECT_EQ(v.txtAciertos[0]->text(), QStringLiteral("1"));

  // Group 2 of the worked example: 1..10, all positions, counts {1, 2}.
  PulsarNumeros(v.rejillas[1], {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // The counts are picked as {2, 1} but are shown in rising order as "1,2"; aciertosGRUPOS holds
  // one flag per count from 0 to 6.
  ElegirAciertos(v.cmdModificar[1], {2, 1});
  EXPECT_EQ(v.txtAciertos[1]->text(), QStringLiteral("1,2"));
  EXPECT_EQ(e.almacen.aciertosGRUPOS[2], (Banderas06{0, 1, 1, 0, 0, 0, 0}));

  // Positions survive a block change (they are saved before it).
  v.cmdMASBloque_Click();
  EXPECT_EQ(v.lblTitGrupo[0]->text(), QStringLiteral("GRUPO 4"));
  v.cmdMENOSBloque_Click();
  // comparada takes the grid and a zero-based position, so (0, 0) is position 1 cleared earlier
  // and (0, 5) is position 6; marcado(39) is number 40.
  EXPECT_FALSE(v.comparada(0, 0));
  EXPECT_TRUE(v.comparada(0, 5));
  EXPECT_TRUE(v.rejillas[0]->marcado(39));

  // Group 1 has numbers, count 1 and position 6 set, and group 2 has numbers, counts 1 and 2 and
  // every position set, so every check passes.
  ASSERT_TRUE(v.imgVolver_Click()) << v.windowTitle().toStdString();
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  // The list row starts with "Sí" while the row is on, and "2 de 360" counts the groups with
  // content out of 360.
  EXPECT_TRUE(FilaListaFiltros(e.almacen, FILA_GRUPOS).startsWith(QStringLiteral("Sí   Grupos de Números")));
  EXPECT_TRUE(FilaListaFiltros(e.almacen, FILA_GRUPOS).contains(QStringLiteral("2 de 360")));
}

// Grid 2 is group 3. Clearing its numbers switches the row on although it was forced off, and it
// keeps the counts, so the close then refuses the group.
TEST(VentanaGrupos, limpiarUnGrupoConservaSusAciertosYElCierreLoRechaza) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 10);
  frmFiltroGRUPOS v(e.almacen, e.plataforma);
  PulsarNumeros(v.rejillas[2], {3, 4});
  ElegirAciertos(v.cmdModificar[2], {1});
  e.almacen.filtroActivo[FILA_GRUPOS] = false;
  v.imgININumeros_Click(2);
  EXPECT_TRUE(e.activa(FILA_GRUPOS));
  EXPECT_EQ(e.almacen.numerosGRUPOS[3][3], 0);
  EXPECT_EQ(e.almacen.aciertosGRUPOS[3][1], 1);
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR en GRUPO3 : No ha marcado ningún número y hay aciertos seleccionados"));
}

// Each close check once. Group 7 is never shown, so the grid refresh leaves it.
TEST(VentanaGrupos, comprobacionesDeCierre) {
  struct Caso {
    std::vector<int> numeros;
    Banderas06 aciertos;
    // Positions 1 to posiciones are set and the rest cleared, for example 3 leaves 4 to 6 off.
    int posiciones;  // positions 1..posiciones compared
    const char* mensaje;  // null: accepted
  };
  // Worked example: numbers 1 to 4 with counts 0 and 4 but three positions gives a maximum count
  // of 4 over 3 positions and is refused, while four positions is accepted. With no numbers, every
  // position must be set and no count chosen.
  const Caso casos[] = {
      {{1, 2}, {}, 6, " : Debe rellenar al menos un acierto"},
      {{1, 2}, {1, 0, 0, 0, 0, 0, 0}, 0, " : Debe rellenar al menos una posición"},
      {{1, 2, 3, 4}, {1, 0, 0, 0, 1, 0, 0}, 3,
       " : El acierto máximo es mayor que las posiciones marcadas"},
      {{1, 2, 3, 4}, {1, 0, 0, 0, 1, 0, 0}, 4, nullptr},
      {{1, 2}, {1, 0, 0, 0, 0, 0, 0}, 1, nullptr},
      {{}, {0, 1, 0, 0, 0, 0, 0}, 6, " : No ha marcado ningún número y hay aciertos seleccionados"},
      {{}, {}, 5,
       " : No ha marcado ningún número por tanto todas las posiciones del grupo tienen que estar "
       "marcadas"},
      {{}, {}, 6, nullptr},
  };
  for (const Caso& c : casos) {
    EntornoVentanas e;
    MarcarPrincipal(e.almacen, 1, 10);
    for (int x : c.numeros) e.almacen.numerosGRUPOS[7][static_cast<size_t>(x)] = 1;
    e.almacen.aciertosGRUPOS[7] = c.aciertos;
    for (int p = 1; p <= 6; ++p) e.almacen.posicionesGRUPOS[7][p] = p <= c.posiciones;
    // A later bad group: only the lowest one is reported.
    e.almacen.aciertosGRUPOS[200][3] = 1;
    frmFiltroGRUPOS v(e.almacen, e.plataforma);
    const bool cerrada = v.imgVolver_Click();
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
    const QString esperado =
        c.mensaje ? QStringLiteral("ERROR en GRUPO7") + QString::fromUtf8(c.mensaje)
                  : QStringLiteral("ERROR en GRUPO200 : No ha marcado ningún número y hay aciertos "
                                   "seleccionados");
    EXPECT_EQ(e.plataforma.mensajes[0].texto, esperado);
    // Close errors use the critical icon, unlike the exclamation icon of the EURODREAMS warning.
    EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Critico);
    EXPECT_FALSE(cerrada);
  }
  EntornoVentanas e;  // every group at its defaults
  frmFiltroGRUPOS v(e.almacen, e.plataforma);
  EXPECT_TRUE(v.imgVolver_Click());
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  // A close that passes does not switch the row on by itself.
  EXPECT_FALSE(e.activa(FILA_GRUPOS));
}

TEST(VentanaGruposEntreLimites, limitesYGruposSeComprueban) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 30);
  frmFiltroGRUPOSENTRELIMITES v(e.almacen, e.plataforma);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("GRUPOS ENTRE LIMITES (Máx. 360)"));
  // Each limit list holds the values 0 to 360, so an index equals its value; this window has no
  // positions panel.
  ASSERT_EQ(v.cboIntervalo1->count(), 361);
  EXPECT_EQ(v.cboIntervalo1->currentText(), QStringLiteral("0"));
  EXPECT_EQ(v.cboIntervalo2->currentText(), QStringLiteral("360"));
  EXPECT_FALSE(v.findChild<QWidget*>(QStringLiteral("picPosiciones(0)")));

  PulsarNumeros(v.rejillas[0], {1, 2, 3});
  EXPECT_TRUE(e.activa(FILA_GRUPOSENTRELIMITES));
  // Numbers without a chosen count are refused even for group 1.
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR en GRUPO1 : Debe rellenar al menos un acierto"));
  ElegirAciertos(v.cmdModificar[0], {1, 2});
  ElegirAciertos(v.cmdModificar[1], {0});  // counts without numbers
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR en GRUPO2 : No ha marcado ningún número y hay aciertos seleccionados"));
  // The group checks run before the limits are stored, so this refusal leaves the maximum at 360.
  EXPECT_EQ(e.almacen.aciertosMaximoGRUPOSENTRELIMITES, 360);  // limits untouched by a refusal
  PulsarNumeros(v.rejillas[1], {11, 12});

  v.cboIntervalo1->setCurrentIndex(5);
  v.cboIntervalo2->setCurrentIndex(3);
  // A minimum of 5 over a maximum of 3 is refused, but only after both values have been stored.
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR en LIMITE DE GRUPOS : El número de aciertos máximo es menor que el mínimo"));
  EXPECT_EQ(e.almacen.aciertosMinimoGRUPOSENTRELIMITES, 5);  // stored as chosen
  EXPECT_EQ(e.almacen.aciertosMaximoGRUPOSENTRELIMITES, 3);
  // Equal limits of 3 and 3 pass.
  v.cboIntervalo1->setCurrentIndex(3);
  EXPECT_TRUE(v.imgVolver_Click());
  EXPECT_EQ(e.almacen.aciertosMinimoGRUPOSENTRELIMITES, 3);
  EXPECT_TRUE(FilaListaFiltros(e.almacen, FILA_GRUPOSENTRELIMITES).contains(QStringLiteral("2 de 360")));
}

TEST(VentanaGruposEntreLimites, unLimiteFueraDeLasListasSeMuestraAcotado) {
  EntornoVentanas e;
  // Values outside 0 to 360 are shown clamped to the ends of the lists.
  e.almacen.aciertosMaximoGRUPOSENTRELIMITES = 9999;  // only a Base brings one
  e.almacen.aciertosMinimoGRUPOSENTRELIMITES = -4;
  frmFiltroGRUPOSENTRELIMITES v(e.almacen, e.plataforma);
  EXPECT_EQ(v.cboIntervalo2->currentText(), QStringLiteral("360"));
  EXPECT_EQ(v.cboIntervalo1->currentText(), QStringLiteral("0"));
}

// The go-to boxes of the three group windows: key filter 17, Enter acts.
TEST(CajaIrGrupo, valoresDentroYFueraDelIntervalo) {
  struct Caso {
    const char* texto;
    int bloque;  // expected block afterwards; 0: refused
    const char* titulo;
    bool menos, mas;
  };
  // Worked examples: "8" goes to block 3, which shows groups 7 to 9, and "360" goes to the last
  // block, 120, which starts at group 358. The minus button is off at the first block and the plus
  // button at the last.
  const Caso casos[] = {
      {"0", 0, "GRUPO 1", false, true},     {"", 0, "GRUPO 1", false, true},
      {"361", 0, "GRUPO 1", false, true},   {"999", 0, "GRUPO 1", false, true},
      {"1", 1, "GRUPO 1", false, true},     {"4", 2, "GRUPO 4", true, true},
      {"8", 3, "GRUPO 7", true, true},      {"360", 120, "GRUPO 358", true, false},
  };
  for (int fila : {FILA_GRUPOS, FILA_GRUPOSENTRELIMITES}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(fila) + " " + c.texto);
      EntornoVentanas e;
      auto ventana = e.Crear(fila);
      auto* v = dynamic_cast<VentanaBloquesGrupos*>(ventana.get());
      ASSERT_TRUE(v);
      EXPECT_EQ(v->txtNumeroGrupo->text(), QStringLiteral("1"));
      IrAGrupo(v->txtNumeroGrupo, QString::fromLatin1(c.texto));
      if (c.bloque == 0) {
        ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
        EXPECT_EQ(e.plataforma.ultimoMensaje(),
                  QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y 360"));
      } else {
        EXPECT_TRUE(e.plataforma.mensajes.empty());
      }
      const int16_t bloque = fila == FILA_GRUPOS ? e.almacen.bloqueGRUPOS : e.almacen.bloqueGRUPOSENTRELIMITES;
      EXPECT_EQ(bloque, std::max(c.bloque, 1));
      EXPECT_EQ(v->lblTitGrupo[0]->text(), QString::fromLatin1(c.titulo));
      EXPECT_EQ(v->cmdMENOSBloque->isEnabled(), c.menos);
      EXPECT_EQ(v->cmdMASBloque->isEnabled(), c.mas);
      // After Enter the whole text is selected, so the next typing replaces it.
      EXPECT_EQ(v->txtNumeroGrupo->selectedText(), v->txtNumeroGrupo->text());
      EXPECT_FALSE(e.activa(fila));  // navigation never switches the row on
    }
  }
  // Letters are swallowed; pasted text that is no number is group 0.
  EntornoVentanas e;
  frmFiltroGRUPOS v(e.almacen, e.plataforma);
  v.txtNumeroGrupo->clear();
  // The key filter drops the letters of "a1b2" and keeps "12".
  QTest::keyClicks(v.txtNumeroGrupo, QStringLiteral("a1b2"));
  EXPECT_EQ(v.txtNumeroGrupo->text(), QStringLiteral("12"));
  // setText bypasses the key filter; "x" is read as group 0 and refused.
  v.txtNumeroGrupo->setText(QStringLiteral("x"));
  QTest::keyClick(v.txtNumeroGrupo, Qt::Key_Return);
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y 360"));
}

// Related groups run from 1 to 60, each with six subgroups, so group 7 shows subgroups 37 to 42,
// that is (7 − 1) × 6 + 1 to 7 × 6.
TEST(CajaIrGrupo, gruposRelacionados) {
  for (const char* malo : {"0", "61", ""}) {
    EntornoVentanas e;
    frmFiltroGRURELACIONADOS v(e.almacen, e.plataforma);
    IrAGrupo(v.txtNumeroGrupo, QString::fromLatin1(malo));
    EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y 60"));
    // Each refused entry leaves the current group at 1.
    EXPECT_EQ(e.almacen.grupoGRURELACIONADOS, 1);
  }
  EntornoVentanas e;
  frmFiltroGRURELACIONADOS v(e.almacen, e.plataforma);
  IrAGrupo(v.txtNumeroGrupo, QStringLiteral("7"));
  EXPECT_EQ(e.almacen.grupoGRURELACIONADOS, 7);
  EXPECT_EQ(v.lblNumeroGrupo->text(), QStringLiteral("GRUPO 7"));
  EXPECT_EQ(v.lblTitGrupo[0]->text(), QStringLiteral("SUBGRUPO 37"));
  EXPECT_EQ(v.lblTitGrupo[5]->text(), QStringLiteral("SUBGRUPO 42"));
  EXPECT_TRUE(v.cmdMENOSBloque->isEnabled());
  EXPECT_TRUE(v.cmdMASBloque->isEnabled());
  IrAGrupo(v.txtNumeroGrupo, QStringLiteral("60"));
  // Group 60 is the last one, so the plus button is disabled.
  EXPECT_FALSE(v.cmdMASBloque->isEnabled());
  EXPECT_TRUE(e.plataforma.mensajes.empty());
}

}  // namespace
}  // namespace vx
