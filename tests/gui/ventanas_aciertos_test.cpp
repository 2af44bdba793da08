/*
 * Tests the modal hit-count picker frmAciertos and the filter windows that open it. The picker
 * shows flags for counts 0 to 6 from the store's aciertosMarcados buffer, lets the user toggle
 * those inside MinimoAcierto..MaximoAcierto, and leaves the result in that buffer when closed with
 * imgVolver. Each filter window offers one of its own flag arrays through a button, takes the
 * picker's result back into the store, lists the chosen counts in its text box and switches its
 * row on. AlAbrirSelector is queued before the click because the modal picker holds that click
 * until it closes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "gui/filters/frmFiltroTERMINACIONES.h"
#include "gui/filters/ventanas_cuentas.h"
#include "gui/filters/ventanas_figuras.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

using prueba::AlAbrirSelector;
using prueba::EntornoVentanas;

// Banderas({2, 4}) sets indexes 2 and 4 to 1 and leaves 0, 1, 3, 5 and 6 at zero; an empty list
// gives all zeros.
Banderas06 Banderas(std::initializer_list<int> cuentas) {
  Banderas06 b{};
  for (int c : cuentas) b[static_cast<size_t>(c)] = 1;
  return b;
}

// Only counts 0..6 are read, so the value the first test puts in slot 20 never enters a
// comparison.
Banderas06 Buffer(const Almacen& a) {
  Banderas06 b{};
  for (int c = 0; c <= 6; ++c) b[static_cast<size_t>(c)] = a.aciertosMarcados[static_cast<size_t>(c)];
  return b;
}

// The picker on its own: what the caller writes is what it shows, and what
// it leaves in the buffer is what the user last chose within the bounds.
TEST(Selector, muestraElBufferYLoDevuelveSinCambiosAlCerrarSinClic) {
  EntornoVentanas e;
  e.almacen.aciertosMarcados[2] = e.almacen.aciertosMarcados[4] = 1;
  e.almacen.aciertosMarcados[20] = 7;  // beyond 0..6: never touched
  frmAciertos selector(e.almacen);
  selector.show();
  for (int c = 0; c <= 6; ++c) {
    EXPECT_EQ(selector.lblAciertos[c]->isChecked(), c == 2 || c == 4) << c;
    EXPECT_TRUE(selector.lblAciertos[c]->isEnabled()) << c;
  }
  EXPECT_EQ(selector.windowTitle(), QStringLiteral("ACIERTOS"));
  // Closing with no click must leave exactly the flags the picker was given.
  selector.imgVolver->click();
  EXPECT_FALSE(selector.isVisible());
  EXPECT_EQ(Buffer(e.almacen), Banderas({2, 4}));
  EXPECT_EQ(e.almacen.aciertosMarcados[20], 7);
}

TEST(Selector, losLimitesAcotanTodosNingunoYLosClics) {
  struct Caso {
    int minimo, maximo;
    Banderas06 entrada;
    bool todos;  // imgTodos, else imgNinguno
    Banderas06 salida;
  };
  const Caso casos[] = {
      {1, 6, Banderas({0}), true, Banderas({0, 1, 2, 3, 4, 5, 6})},
      {1, 6, Banderas({}), true, Banderas({1, 2, 3, 4, 5, 6})},
      {1, 6, Banderas({0, 3}), false, Banderas({0})},
      {0, 4, Banderas({6}), true, Banderas({0, 1, 2, 3, 4, 6})},
      {0, 4, Banderas({1, 5}), false, Banderas({5})},
  };
  for (const Caso& caso : casos) {
    EntornoVentanas e;
    for (int c = 0; c <= 6; ++c) e.almacen.aciertosMarcados[c] = caso.entrada[c];
    frmAciertos selector(e.almacen);
    selector.MinimoAcierto = static_cast<int16_t>(caso.minimo);
    selector.MaximoAcierto = static_cast<int16_t>(caso.maximo);
    selector.show();
    for (int c = 0; c <= 6; ++c)
      EXPECT_EQ(selector.lblAciertos[c]->isEnabled(), c >= caso.minimo && c <= caso.maximo) << c;
    (caso.todos ? selector.imgTodos : selector.imgNinguno)->click();
    // A count outside the bounds cannot be clicked.
    const int fuera = caso.minimo > 0 ? 0 : 6;
    // With the minimum above 0 the outside count is 0; otherwise 6, which lies above the maximum 4
    // in every case that starts at 0. The click must change nothing.
    QTest::mouseClick(selector.lblAciertos[fuera], Qt::LeftButton);
    selector.imgVolver->click();
    EXPECT_EQ(Buffer(e.almacen), caso.salida) << caso.minimo << ".." << caso.maximo;
  }
}

// Each click toggles its count: 3 off and 5 on give {5}; then 3 on and 5 off give {3}.
TEST(Selector, dosClicsEnUnaCuentaLaDejanComoEstaba) {
  EntornoVentanas e;
  e.almacen.aciertosMarcados[3] = 1;
  frmAciertos selector(e.almacen);
  selector.show();
  QTest::mouseClick(selector.lblAciertos[3], Qt::LeftButton);
  QTest::mouseClick(selector.lblAciertos[5], Qt::LeftButton);
  EXPECT_EQ(Buffer(e.almacen), Banderas({5}));
  EXPECT_FALSE(selector.lblAciertos[3]->isChecked());
  QTest::mouseClick(selector.lblAciertos[3], Qt::LeftButton);
  QTest::mouseClick(selector.lblAciertos[5], Qt::LeftButton);
  EXPECT_EQ(Buffer(e.almacen), Banderas({3}));
  EXPECT_TRUE(selector.lblAciertos[3]->isChecked());
}

// The windows' side: flags go into the picker, come back into the store at
// once, the box shows them, and every use switches the row on.
TEST(EditarAciertos, llevaYTraeLasBanderasDeCadaVentana) {
  // banderas returns a reference to the store array the window edits, so the test can seed it
  // before opening and read it after; minimoOfrecido is the MinimoAcierto the window sets on the
  // picker.
  struct Caso {
    const char* nombre;
    int fila;
    const char* boton;
    const char* caja;
    Banderas06& (*banderas)(Almacen&);
    Banderas06 entrada;
    std::vector<int> clics;  // counts clicked in the picker, in order
    int minimoOfrecido;
    Banderas06 salida;
    const char* texto;
  };
  // Traced: altosbajos starts {1,3}; clicking 5 adds it and clicking 1 removes it, giving {3,5}
  // and "3,5". Colindantes clicked 5, 0, 2 still shows "0,2,5", so the box lists counts in
  // ascending order, not click order. Homologos starts {0,2}; clicks remove 2 and add 4, count 0
  // lies below the minimum 1 and stays, and the box shows "4".
  const Caso casos[] = {
      {"altosbajos", FILA_ALTOSBAJOS, "cmdModificar0124", "txtAciertos0124",
       [](Almacen& a) -> Banderas06& { return a.aciertos0124; }, Banderas({1, 3}), {5, 1}, 0,
       Banderas({3, 5}), "3,5"},
      {"colindantes en orden 5, 0, 2", FILA_COLINDANTES, "cmdModificar", "txtAciertos",
       [](Almacen& a) -> Banderas06& { return a.colindantesAcertados; }, Banderas({}), {5, 0, 2},
       0, Banderas({0, 2, 5}), "0,2,5"},
      {"decenas sin clic", FILA_DECENAS, "cmdModificar3039", "txtAciertos3039",
       [](Almacen& a) -> Banderas06& { return a.aciertos3039; }, Banderas({6}), {}, 0,
       Banderas({6}), "6"},
      {"decenas vaciada", FILA_DECENAS, "cmdModificar0109", "txtAciertos0109",
       [](Almacen& a) -> Banderas06& { return a.aciertos0109; }, Banderas({0, 1}), {0, 1}, 0,
       Banderas({}), ""},
      // Count 0 is neither offered nor shown, nor changed, by these two.
      {"homologos", FILA_HOMOLOGOS, "cmdModificar", "txtAciertos",
       [](Almacen& a) -> Banderas06& { return a.homologosAcertados; }, Banderas({0, 2}), {2, 4},
       1, Banderas({0, 4}), "4"},
      {"seguidos", FILA_SEGUIDOS, "cmdModificar", "txtNumero",
       [](Almacen& a) -> Banderas06& { return a.numerosSeguidos; }, Banderas({0}), {3}, 1,
       Banderas({0, 3}), "0,3"},
      {"terminaciones digito 5", FILA_TERMINACIONES, "cmdModificar(5)", "txtAciertos(5)",
       [](Almacen& a) -> Banderas06& { return a.terminadosEn[5]; }, Banderas({}), {2, 1}, 0,
       Banderas({1, 2}), "1,2"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EntornoVentanas e;
    caso.banderas(e.almacen) = caso.entrada;
    auto ventana = e.Crear(caso.fila);
    ASSERT_TRUE(ventana);
    ventana->show();
    EXPECT_FALSE(e.activa(caso.fila));  // opening does not switch these rows on
    auto* boton = ventana->findChild<QPushButton*>(QLatin1String(caso.boton));
    auto* caja = ventana->findChild<QLineEdit*>(QLatin1String(caso.caja));
    ASSERT_TRUE(boton && caja);

    bool visto = false;
    Banderas06 mostradas{};
    bool ceroVisible = true;
    int minimoVisto = -1;
    // The hook records the checked states before clicking, because the clicks change them.
    AlAbrirSelector(
        [&](frmAciertos& s) {
          for (int c = 0; c <= 6; ++c) mostradas[c] = s.lblAciertos[c]->isChecked();
          ceroVisible = s.lblAciertos[0]->isVisibleTo(&s);
          minimoVisto = s.MinimoAcierto;
          for (int c : caso.clics) QTest::mouseClick(s.lblAciertos[c], Qt::LeftButton);
        },
        &visto);
    // The click returns only after the hook has closed the picker, so everything below sees the
    // final store and box.
    boton->click();
    ASSERT_TRUE(visto);
    // Counts below the offered minimum are skipped, since those boxes are hidden when the minimum
    // is 1.
    for (int c = caso.minimoOfrecido; c <= 6; ++c) EXPECT_EQ(mostradas[c], caso.entrada[c]) << c;
    EXPECT_EQ(minimoVisto, caso.minimoOfrecido);
    EXPECT_EQ(ceroVisible, caso.minimoOfrecido == 0);
    EXPECT_EQ(caso.banderas(e.almacen), caso.salida);
    EXPECT_EQ(caja->text(), QLatin1String(caso.texto));
    // Any use of the picker, even one with no clicks, switches the row on and sets the window's
    // active image.
    EXPECT_TRUE(e.activa(caso.fila));
    EXPECT_TRUE(ventana->imagenActivo());
  }
}

}  // namespace
}  // namespace vx
