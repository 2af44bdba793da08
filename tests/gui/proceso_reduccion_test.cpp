// The reduction settings window: what it shows of the store, which edits
// switch the reduction row on, and what its close image stores.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "core/almacen.h"
#include "gui/processing/frmReduccion.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// Each test builds a fresh store and fake platform, and sets the game type and highest number
// before any window is built, because the window fills its controls from the store in its
// constructor.
struct Entorno {
  Almacen a;
  prueba::PlataformaFalsa p;
  Entorno() {
    a.InicializarFiltros(2026);
    a.tipoJuego = QStringLiteral("PRIMITIVA");
    a.maxNumeroJuego = MAX_NUMERO;
  }
};

TEST(VentanaReduccion, muestraElAlmacenYElModoPorcentajeBorraElNumeroExacto) {
  Entorno e;
  // With activarNumeroApuestas at 0 the window opens in percentage mode, so optTipo[1] is checked
  // and the number box is hidden although it still shows 40.
  e.a.tipoReduccion = 3;
  e.a.porcentajeReduccion = 85;
  e.a.numApuestasReduccion = 40;
  e.a.apuestasExactas = 1;  // only meaningful with a number of bets
  e.a.activarCiclos = 0;
  e.a.reduccionAleatoria = 1;
  e.a.activarNumeroApuestas = 0;
  frmReduccion v(e.a, e.p);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Reducción"));
  EXPECT_EQ(v.cboTipoReduccion->currentText(), QStringLiteral("Reducción al 3"));
  EXPECT_EQ(v.cboPorcentaje->count(), 100);
  // The percentage list runs downwards: index 0 is 100 % and index 99 is 1 %, so 85 % sits at
  // index 15.
  EXPECT_EQ(v.cboPorcentaje->itemText(0), QStringLiteral("Asegurar el 100%"));
  EXPECT_EQ(v.cboPorcentaje->itemText(99), QStringLiteral("Asegurar el 1%"));
  EXPECT_EQ(v.cboPorcentaje->currentText(), QStringLiteral("Asegurar el 85%"));
  EXPECT_EQ(v.txtNColumnas->text(), QStringLiteral("40"));
  EXPECT_TRUE(v.optTipo[1]->isChecked());
  EXPECT_TRUE(v.txtNColumnas->isHidden());
  EXPECT_TRUE(v.cboPorcentaje->isEnabled());
  EXPECT_FALSE(v.chkApuestasExactas->isEnabled());
  // The stored exact-count flag of 1 is not shown, because the exact-count box is disabled and
  // unchecked outside number mode.
  EXPECT_FALSE(v.chkApuestasExactas->isChecked());
  EXPECT_FALSE(v.chkActivarCiclos->isChecked());
  EXPECT_TRUE(v.chkAleatorio->isChecked());
  // Filling the controls does not switch the row on.
  EXPECT_FALSE(e.a.filtroActivo[FILA_REDUCCION]);
  EXPECT_FALSE(v.imagenActivo());

  // The store is written only by the close image.
  EXPECT_EQ(e.a.apuestasExactas, 1);
  // imgVolver_Click returns whether the close was accepted; only then are the controls copied back
  // into the store.
  ASSERT_TRUE(v.imgVolver_Click());
  EXPECT_EQ(e.a.tipoReduccion, 3);
  EXPECT_EQ(e.a.porcentajeReduccion, 85);
  EXPECT_EQ(e.a.numApuestasReduccion, 40);
  // The close image stores the box as it stands, so the 1 set above becomes 0.
  EXPECT_EQ(e.a.apuestasExactas, 0);
  EXPECT_EQ(e.a.activarCiclos, 0);
  EXPECT_EQ(e.a.reduccionAleatoria, 1);
  EXPECT_EQ(e.a.activarNumeroApuestas, 0);
  EXPECT_FALSE(e.a.filtroActivo[FILA_REDUCCION]);
  EXPECT_TRUE(e.p.mensajes.empty());
}

TEST(VentanaReduccion, elNumeroDeApuestasPermiteElNumeroExactoSinMarcarlo) {
  Entorno e;
  frmReduccion v(e.a, e.p);
  // With no settings given, the window opens in percentage mode.
  EXPECT_TRUE(v.optTipo[1]->isChecked());  // defaults: percentage mode
  v.optTipo[0]->click();
  EXPECT_FALSE(v.txtNColumnas->isHidden());
  EXPECT_FALSE(v.cboPorcentaje->isEnabled());
  EXPECT_TRUE(v.chkApuestasExactas->isEnabled());
  EXPECT_FALSE(v.chkApuestasExactas->isChecked());
  // Checking the box and then going back to percentage mode must both clear and disable it; the
  // check here is what is undone.
  v.chkApuestasExactas->click();
  v.optTipo[1]->click();
  EXPECT_FALSE(v.chkApuestasExactas->isChecked());
  EXPECT_FALSE(v.chkApuestasExactas->isEnabled());
}

// Which edits switch the row on: all but the exact-count box and the number.
TEST(VentanaReduccion, lasEdicionesQueEnciendenLaFila) {
  struct Caso {
    const char* edicion;
    std::function<void(frmReduccion&)> hacer;
    bool enciende;
  };
  // Each case edits one control of a freshly shown window and states whether that edit alone
  // switches the reduction row on.
  const Caso casos[] = {
      {"tipo", [](frmReduccion& v) { v.cboTipoReduccion->setCurrentIndex(2); }, true},
      {"porcentaje", [](frmReduccion& v) { v.cboPorcentaje->setCurrentIndex(5); }, true},
      {"opción", [](frmReduccion& v) { v.optTipo[1]->click(); }, true},
      {"ciclos", [](frmReduccion& v) { v.chkActivarCiclos->click(); }, true},
      {"aleatorio", [](frmReduccion& v) { v.chkAleatorio->click(); }, true},
      {"exactas", [](frmReduccion& v) { v.chkApuestasExactas->click(); }, false},
      {"número", [](frmReduccion& v) { QTest::keyClicks(v.txtNColumnas, QStringLiteral("7")); },
       false},
  };
  for (const Caso& c : casos) {
    // A new store and window for each case, so a row switched on by one edit cannot carry into the
    // next.
    Entorno e;
    e.a.activarNumeroApuestas = 1;  // the exact-count box is enabled
    frmReduccion v(e.a, e.p);
    v.show();
    c.hacer(v);
    // Both the store's row flag and the window's state image must agree with the expected value.
    EXPECT_EQ(e.a.filtroActivo[FILA_REDUCCION], c.enciende) << c.edicion;
    EXPECT_EQ(v.imagenActivo(), c.enciende) << c.edicion;
  }
}

// The number box: digits only, blank stores 1, and what does not fit a
// 32-bit count refuses the close with a message.
TEST(VentanaReduccion, loQueGuardaLaCajaDelNumeroDeApuestas) {
  const QString kDemasiado =
      QStringLiteral("ERROR: El número de apuestas no puede ser mayor que 2.147.483.647");
  struct Caso {
    const char* tecleado;
    bool cierra;
    int32_t guardado;
  };
  // Letters are dropped ("a1b2" stores 12); 2147483647 is the largest value accepted, one more is
  // refused, and a refused close keeps the earlier 9.
  const Caso casos[] = {
      {"", true, 1},           {"25", true, 25},          {"0", true, 0},
      {"a1b2", true, 12},      {"2147483647", true, 2147483647},
      {"2147483648", false, 9}, {"99999999999", false, 9},
  };
  for (const Caso& c : casos) {
    Entorno e;
    e.a.activarNumeroApuestas = 1;
    e.a.numApuestasReduccion = 9;
    frmReduccion v(e.a, e.p);
    v.show();
    // The box opens holding the stored 9; without clearing it, the typed text would be added to
    // that value.
    v.txtNColumnas->clear();
    QTest::keyClicks(v.txtNColumnas, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(v.imgVolver_Click(), c.cierra) << c.tecleado;
    EXPECT_EQ(e.a.numApuestasReduccion, c.guardado) << c.tecleado;
    // An accepted close hides the window; a refused one leaves it open with exactly one critical
    // message.
    EXPECT_EQ(v.isVisible(), !c.cierra) << c.tecleado;
    if (c.cierra) {
      EXPECT_TRUE(e.p.mensajes.empty()) << c.tecleado;
    } else {
      ASSERT_EQ(e.p.mensajes.size(), 1u) << c.tecleado;
      EXPECT_EQ(e.p.mensajes[0].texto, kDemasiado);
      EXPECT_EQ(e.p.mensajes[0].icono, Icono::Critico);
    }
  }
}

// Closing by the window's own close leaves every reduction value as the fresh store had it,
// whatever was edited.
TEST(VentanaReduccion, cerrarSinLaImagenNoGuardaNada) {
  Entorno e;
  frmReduccion v(e.a, e.p);
  v.show();
  v.cboTipoReduccion->setCurrentIndex(1);
  v.optTipo[0]->click();
  v.txtNColumnas->setText(QStringLiteral("12"));
  EXPECT_TRUE(v.close());
  EXPECT_EQ(e.a.tipoReduccion, 0);
  EXPECT_EQ(e.a.activarNumeroApuestas, 0);
  EXPECT_EQ(e.a.numApuestasReduccion, 1);
  // The row's state is the list's and was switched by the edits.
  EXPECT_TRUE(e.a.filtroActivo[FILA_REDUCCION]);
}

// Values with no matching entry in the lists are shown as no selection (index -1) rather than
// changed to a listed entry.
TEST(VentanaReduccion, laImagenDeEstadoConmutaLaFilaYUnValorDesconocidoSeConserva) {
  Entorno e;
  e.a.tipoReduccion = 7;           // only a Base document brings such values
  e.a.porcentajeReduccion = 150;
  frmReduccion v(e.a, e.p);
  EXPECT_EQ(v.cboTipoReduccion->currentIndex(), -1);
  EXPECT_EQ(v.cboPorcentaje->currentIndex(), -1);
  // The state image switches the row directly, each click flipping it.
  v.imgActivar->click();
  EXPECT_TRUE(e.a.filtroActivo[FILA_REDUCCION]);
  v.imgActivar->click();
  EXPECT_FALSE(e.a.filtroActivo[FILA_REDUCCION]);
  // The lists had no selection, so the close keeps 7 and 150 in the store unchanged.
  ASSERT_TRUE(v.imgVolver_Click());
  EXPECT_EQ(e.a.tipoReduccion, 7);
  EXPECT_EQ(e.a.porcentajeReduccion, 150);
}

}  // namespace
}  // namespace vx
