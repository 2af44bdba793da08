#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "filters/apoyo_filtros.h"
#include "filters/motor_filtros.h"
#include "gui/filters/frmFiltroDISTANCIAS.h"
#include "gui/filters/ventanas_cuentas.h"
#include "gui/filters/ventanas_figuras.h"
#include "gui/filters/ventanas_sumas.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

using prueba::AlAbrirSelector;

int Conservadas(const Almacen& a) { return a.numApuestas - prueba::Eliminadas(a); }

// From the window to the rule: what the user sets is what the calculation
// applies, and the row is on.
TEST(VentanasYCalculo, loQueSeAjustaEnLaVentanaEsLoQueAplicaLaRegla) {
  prueba::PlataformaFalsa plataforma;
  {
    // 1..10: 5 even and 5 odd numbers; 3 evens in C(5,3)·C(5,3) = 100 bets of 210.
    auto a = prueba::AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, plataforma);
    frmFiltroPARESIMPARES ventana(*a, plataforma);
    ventana.show();
    ventana.chkParesImpares[3]->click();
    ASSERT_TRUE(ventana.imgVolver_Click());
    ASSERT_TRUE(a->filtroActivo[FILA_PARESIMPARES]);
    EXPECT_EQ(AplicarFiltroFila(FILA_PARESIMPARES, *a, plataforma), 110);
    EXPECT_EQ(Conservadas(*a), 100);
  }
  {
    // 1..7 with the sum 21..21: only 1-2-3-4-5-6 stays.
    auto a = prueba::AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7}, plataforma);
    frmFiltroSUMAS ventana(*a, plataforma);
    ventana.show();
    for (QLineEdit* caja : {ventana.txtSumaMinima[0], ventana.txtSumaMaxima[0]}) {
      caja->selectAll();
      QTest::keyClicks(caja, QStringLiteral("21"));
    }
    EXPECT_EQ(ventana.txtSumaMinima[0]->text(), QStringLiteral("21"));
    ASSERT_TRUE(ventana.imgVolver_Click());
    ASSERT_TRUE(a->filtroActivo[FILA_SUMAS]);
    EXPECT_EQ(AplicarFiltroFila(FILA_SUMAS, *a, plataforma), 6);
    ASSERT_EQ(Conservadas(*a), 1);
    EXPECT_EQ(a->apuestaEliminada[1], 0);
  }
  {
    // 1..10 with a spread of exactly 5: 1-6, 2-7, .., 5-10 as first and last,
    // each with C(4,4) = 1 middle: 5 bets.
    auto a = prueba::AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, plataforma);
    frmFiltroDISTANCIAS ventana(*a, plataforma);
    ventana.show();
    ventana.txtDistancia16Min->setText(QStringLiteral("5"));
    ventana.txtDistancia16Max->setText(QStringLiteral("5"));
    ASSERT_TRUE(ventana.imgVolver_Click());
    EXPECT_EQ(AplicarFiltroFila(FILA_DISTANCIAS, *a, plataforma), 205);
    EXPECT_EQ(Conservadas(*a), 5);
  }
  {
    // 1..10 with exactly five numbers of 01-09: the bets holding 10, C(9,5) = 126.
    auto a = prueba::AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, plataforma);
    frmFiltroDECENAS ventana(*a, plataforma);
    ventana.show();
    AlAbrirSelector([](frmAciertos& s) { QTest::mouseClick(s.lblAciertos[5], Qt::LeftButton); });
    ventana.cmdModificar0109->click();
    EXPECT_EQ(ventana.txtAciertos0109->text(), QStringLiteral("5"));
    ASSERT_TRUE(ventana.imgVolver_Click());
    ASSERT_TRUE(a->filtroActivo[FILA_DECENAS]);
    EXPECT_EQ(AplicarFiltroFila(FILA_DECENAS, *a, plataforma), 84);
    EXPECT_EQ(Conservadas(*a), 126);
  }
}

}  // namespace
}  // namespace vx
