/*
 * Tests the behaviour shared by the filter windows, each built from a fresh EntornoVentanas whose
 * store (almacen) holds the row switches and settings and whose platform records the messages
 * shown. Opening a window must show its row's state without changing it, unless a check box set
 * from the store runs its handler. The activation image toggles the row. Simple boxes write to the
 * store at once, while figures and ranges wait for a close that passes its checks. Typing into
 * value boxes switches the row on, and hover frames follow the pointer. AbrirVentanaFiltro, the
 * list's double-click entry point, marks the Base unsaved and opens the others modally.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "gui/filters/frmFiltroTERMINACIONES.h"
#include "gui/filters/ventanas_cuentas.h"
#include "gui/filters/ventanas_figuras.h"
#include "gui/ventanas_apoyo.h"
#include "processing/calculo.h"

namespace vx {
namespace {

using prueba::AlAbrirSelector;
using prueba::EntornoVentanas;

// One row of the list and the title its window must show; the VENTANAS table drives the opening
// test over twelve rows.
struct Ventana {
  int fila;
  const char* titulo;
};
const Ventana VENTANAS[] = {
    {FILA_ALTOSBAJOS, "BAJOS Y ALTOS"},
    {FILA_DECENAS, "DECENAS"},
    {FILA_DISTANCIAS, "DISTANCIAS"},
    {FILA_HOMOLOGOS, "HOMOLOGOS"},
    {FILA_PARESIMPARES, "PARES E IMPARES"},
    {FILA_SEGUIDOS, "SEGUIDOS"},
    {FILA_SUMAS, "SUMAS"},
    {FILA_TERMINACIONES, "TERMINACIONES"},
    {FILA_EXTERIORESINTERIORES, "EXTERIORES/INTERIORES"},
    {FILA_SUPERIORESINFERIORES, "SUPERIORES/INFERIORES"},
    {FILA_COLINDANTES, "COLINDANTES"},
    {FILA_SUMASPORTRIOS, "SUMAS POR TRIOS"},
};

// Opening shows the row's state and does not change it when no box is set,
// whatever the other settings hold; the state image toggles the row and
// follows it.
TEST(PatronVentana, abrirMuestraElEstadoYLaImagenLoConmuta) {
  for (const Ventana& v : VENTANAS) {
    // Each row is tried both off and on, so the test proves that opening keeps either state rather
    // than forcing one.
    for (bool encendida : {false, true}) {
      SCOPED_TRACE(v.titulo);
      // A new environment per iteration keeps store changes and messages from one case out of the
      // next.
      EntornoVentanas e;
      // Settings that are not check boxes never switch the row on at opening.
      e.almacen.aciertos0124[2] = e.almacen.homologosAcertados[3] = 1;
      e.almacen.colindantesAcertados[0] = e.almacen.aciertos4049[1] = 1;
      e.almacen.terminadosEn[7][2] = e.almacen.numerosSeguidos[4] = 1;
      e.almacen.sumaMinima[1] = 30;
      e.almacen.sumaMaxima[1] = 40;
      // filtroActivo is indexed by list row; this is the only switch set before the window is
      // built.
      e.almacen.filtroActivo[v.fila] = encendida;
      auto ventana = e.Crear(v.fila);
      ASSERT_TRUE(ventana);
      EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8(v.titulo));
      EXPECT_EQ(e.activa(v.fila), encendida);
      EXPECT_EQ(ventana->imagenActivo(), encendida);
      ventana->imgActivar->click();
      EXPECT_EQ(e.activa(v.fila), !encendida);
      EXPECT_EQ(ventana->imagenActivo(), !encendida);
      EXPECT_EQ(ventana->imgActivar->isChecked(), !encendida);
      ventana->imgActivar->click();
      EXPECT_EQ(e.activa(v.fila), encendida);
      EXPECT_EQ(ventana->imagenActivo(), encendida);
      // Clicking one window's image must touch only its own row, so every other row stays off.
      for (int otra = 0; otra < NUM_FILAS_LISTA; ++otra)
        if (otra != v.fila) { EXPECT_FALSE(e.activa(otra)) << otra; }
    }
  }
}

// A check box set from the store at opening runs its handler as a click
// would: the row goes on before the user does anything.
TEST(PatronVentana, abrirConUnaCasillaMarcadaEnciendeLaFila) {
  // Each case names a row, the object name of one of its check boxes and a function that sets that
  // box's flag in the store before opening.
  struct Caso {
    int fila;
    const char* casilla;
    void (*marcar)(Almacen&);
  };
  const Caso casos[] = {
      {FILA_PARESIMPARES, "chkParesImpares(3)", [](Almacen& a) { a.paresActivos[3] = 1; }},
      {FILA_EXTERIORESINTERIORES, "chkExterioresInteriores(0)",
       [](Almacen& a) { a.exterioresInterioresActivos[0] = 1; }},
      {FILA_SUPERIORESINFERIORES, "chkSuperioresInferiores(6)",
       [](Almacen& a) { a.superioresInferioresActivos[6] = 1; }},
      {FILA_DECENAS, "chkFigura(10)", [](Almacen& a) { a.figurasDecenas[10] = 1; }},
      {FILA_SEGUIDOS, "chkFigura(11)", [](Almacen& a) { a.figurasSeguidos[11] = 1; }},
      {FILA_TERMINACIONES, "chkFigura(1)", [](Almacen& a) { a.figurasTerminaciones[1] = 1; }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.casilla);
    EntornoVentanas e;
    caso.marcar(e.almacen);
    auto ventana = e.Crear(caso.fila);
    // Boxes are found by object name, for example "chkFigura(10)"; the ASSERT stops the case if
    // the window names the box differently.
    auto* casilla = ventana->findChild<QCheckBox*>(QLatin1String(caso.casilla));
    ASSERT_TRUE(casilla);
    EXPECT_TRUE(casilla->isChecked());
    // The row is on although nothing was clicked, because the box's handler ran while the window
    // was being built.
    EXPECT_TRUE(e.activa(caso.fila));
    EXPECT_TRUE(ventana->imagenActivo());
  }
}

TEST(PatronVentana, unaCasillaSimpleSeGuardaAlMomentoYUnaFiguraAlCerrar) {
  EntornoVentanas e;
  frmFiltroPARESIMPARES pares(e.almacen, e.plataforma);
  // A simple box writes paresActivos[2] at the click and switches the row on.
  pares.chkParesImpares[2]->click();
  EXPECT_EQ(e.almacen.paresActivos[2], 1);
  EXPECT_TRUE(e.activa(FILA_PARESIMPARES));
  pares.chkParesImpares[2]->click();
  EXPECT_EQ(e.almacen.paresActivos[2], 0);
  // Unchecking clears the flag but leaves the row on, so unchecking never switches a row off.
  EXPECT_TRUE(e.activa(FILA_PARESIMPARES));

  frmFiltroDECENAS decenas(e.almacen, e.plataforma);
  decenas.show();
  decenas.chkFigura[3]->click();
  // Figure 5 is clicked twice and ends unchecked, so the close stores 0 for it while figure 3 ends
  // at 1.
  decenas.chkFigura[5]->click();
  decenas.chkFigura[5]->click();
  EXPECT_TRUE(e.activa(FILA_DECENAS));
  EXPECT_EQ(e.almacen.figurasDecenas[3], 0);  // not before the close
  EXPECT_TRUE(decenas.close());
  EXPECT_EQ(e.almacen.figurasDecenas[3], 1);
  EXPECT_EQ(e.almacen.figurasDecenas[5], 0);
}

// Counts changed with "M" are in the store at once; the figures and the sum
// range wait for a close that passes its checks.
TEST(PatronVentana, terminacionesGuardaLasCuentasYEsperaAlCierreParaLoDemas) {
  EntornoVentanas e;
  frmFiltroTERMINACIONES ventana(e.almacen, e.plataforma);
  ventana.show();
  // The sum range box opens at 2 and 53 with a default store.
  EXPECT_EQ(ventana.txtSumaTerminacionesMinimo->text(), QStringLiteral("2"));
  EXPECT_EQ(ventana.txtSumaTerminacionesMaximo->text(), QStringLiteral("53"));
  EXPECT_EQ(ventana.lblTitTerminados[4]->text(), QStringLiteral("Terminados en 4 :"));
  // The callback runs when the counts picker opens and clicks count 2, so the "M" button of ending
  // 3 stores terminadosEn[3][2] = 1 at once.
  AlAbrirSelector([](frmAciertos& s) { QTest::mouseClick(s.lblAciertos[2], Qt::LeftButton); });
  ventana.cmdModificar[3]->click();
  ventana.chkFigura[7]->click();
  // An empty maximum makes the close fail its checks, so the window stays open and figure 7 is
  // still 0 in the store.
  ventana.txtSumaTerminacionesMaximo->clear();
  EXPECT_FALSE(ventana.close());
  EXPECT_EQ(e.almacen.terminadosEn[3][2], 1);
  EXPECT_EQ(e.almacen.figurasTerminaciones[7], 0);
  // A valid maximum of 40 lets the close pass, and only then are the figure and the range written.
  ventana.txtSumaTerminacionesMaximo->setText(QStringLiteral("40"));
  EXPECT_TRUE(ventana.close());
  EXPECT_EQ(e.almacen.figurasTerminaciones[7], 1);
  EXPECT_EQ(e.almacen.sumaTerminacionesMaximo, 40);
}

// Every key that types a character into a value box switches the row on, a
// refused one included; keys that type none do not.
TEST(PatronVentana, cadaTeclaEscritaEnUnaCajaEnciendeLaFila) {
  struct Caso {
    int fila;
    const char* caja;
  };
  const Caso casos[] = {{FILA_SUMAS, "txtSumaMinima(4)"},
                        {FILA_SUMASPORTRIOS, "txtSumaMaximaT2(1)"},
                        {FILA_DISTANCIAS, "txtDistancia45Max"},
                        {FILA_TERMINACIONES, "txtSumaTerminacionesMinimo"}};
  // Each key is paired with whether it must switch the row on. Key A is refused by the box (the
  // text stays "1") but still switches the row on, while Delete and Left type nothing.
  struct Tecla {
    Qt::Key tecla;
    bool enciende;
  };
  const Tecla teclas[] = {{Qt::Key_A, true},      {Qt::Key_7, true},     {Qt::Key_Backspace, true},
                          {Qt::Key_Escape, true}, {Qt::Key_Return, true}, {Qt::Key_Delete, false},
                          {Qt::Key_Left, false}};
  for (const Caso& caso : casos) {
    for (const Tecla& t : teclas) {
      SCOPED_TRACE(std::string(caso.caja) + " tecla " + std::to_string(t.tecla));
      EntornoVentanas e;
      auto ventana = e.Crear(caso.fila);
      ventana->show();
      auto* caja = ventana->findChild<QLineEdit*>(QLatin1String(caso.caja));
      ASSERT_TRUE(caja);
      // The text "1" with the cursor at its end makes 7 append to "17" and gives Backspace a
      // character to delete, while Delete at the end removes nothing.
      caja->setText(QStringLiteral("1"));
      caja->setCursorPosition(1);
      QTest::keyClick(caja, t.tecla);
      EXPECT_EQ(e.activa(caso.fila), t.enciende);
      EXPECT_EQ(ventana->imagenActivo(), t.enciende);
      EXPECT_TRUE(ventana->isVisible());  // neither Esc nor Enter closes or cancels
      if (t.tecla == Qt::Key_A) { EXPECT_EQ(caja->text(), QStringLiteral("1")); }
      if (t.tecla == Qt::Key_7) { EXPECT_EQ(caja->text(), QStringLiteral("17")); }
    }
  }
}

// Enter in a value box must not open the counts picker.
TEST(PatronVentana, introEnUnaCajaNoAbreElSelector) {
  EntornoVentanas e;
  frmFiltroTERMINACIONES ventana(e.almacen, e.plataforma);
  ventana.show();
  bool visto = false;
  AlAbrirSelector([](frmAciertos&) {}, &visto);
  QTest::keyClick(ventana.txtSumaTerminacionesMinimo, Qt::Key_Return);
  // Pending events are run first, so a picker opened by a queued call would still set visto before
  // the check.
  QCoreApplication::processEvents();
  EXPECT_FALSE(visto);
}

// ShapeBorde(0) belongs to imgVolver and ShapeBorde(1) to imgActivar. Both are hidden at show,
// entering an image shows its frame, and moving over the window itself hides both.
TEST(PatronVentana, losMarcosAparecenSobreLasImagenesYSeOcultanSobreLaVentana) {
  EntornoVentanas e;
  frmFiltroALTOSBAJOS ventana(e.almacen, e.plataforma);
  ventana.show();
  EXPECT_FALSE(ventana.ShapeBorde(0)->isVisible());
  EXPECT_FALSE(ventana.ShapeBorde(1)->isVisible());
  QEvent entrar(QEvent::Enter);
  QApplication::sendEvent(ventana.imgVolver, &entrar);
  EXPECT_TRUE(ventana.ShapeBorde(0)->isVisible());
  QApplication::sendEvent(ventana.imgActivar, &entrar);
  EXPECT_TRUE(ventana.ShapeBorde(1)->isVisible());
  QMouseEvent mover(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&ventana, &mover);
  EXPECT_FALSE(ventana.ShapeBorde(0)->isVisible());
  EXPECT_FALSE(ventana.ShapeBorde(1)->isVisible());
}

// The list's double click: the Base is marked unsaved, rows that do not apply
// to EURODREAMS are refused with the warning, the others open modally.
TEST(AbrirVentanaFiltro, marcaLaBaseRechazaEuroDreamsYAbreLasDemas) {
  // Every filter row is tried under both games; whether a row has a window comes from Crear, so
  // the expectations follow from the row itself.
  for (const char* juego : {"PRIMITIVA", "EURODREAMS"}) {
    for (int fila = 0; fila < NUM_FILTROS; ++fila) {
      SCOPED_TRACE(std::string(juego) + " fila " + std::to_string(fila));
      EntornoVentanas e;
      e.almacen.tipoJuego = QLatin1String(juego);
      e.almacen.baseGuardada = true;
      // A row is refused only when the game is EURODREAMS and FilaNoPermitidaEurodreams accepts
      // the row.
      const bool rechazada = e.almacen.tipoJuego == QLatin1String("EURODREAMS") &&
                             FilaNoPermitidaEurodreams(fila);
      const bool tieneVentana = e.Crear(fila) != nullptr;
      QString abierta;
      // A zero-delay timer fires inside the modal loop that AbrirVentanaFiltro starts; it records
      // the active modal window's title and closes it with imgVolver_Click, so the call can
      // return.
      QTimer::singleShot(0, [&abierta] {
        if (auto* v = qobject_cast<VentanaFiltro*>(QApplication::activeModalWidget())) {
          abierta = v->windowTitle();
          v->imgVolver_Click();
        }
      });
      const bool r = AbrirVentanaFiltro(fila, e.almacen, e.plataforma, nullptr);
      QCoreApplication::processEvents();
      EXPECT_FALSE(e.almacen.baseGuardada);
      // The call reports true when it refused the row or opened a window. For example, a refused
      // EURODREAMS row gives r true, no title and one warning with the exclamation icon, while a
      // row with no window gives false.
      EXPECT_EQ(r, rechazada || tieneVentana);
      EXPECT_EQ(!abierta.isEmpty(), !rechazada && tieneVentana);
      if (rechazada) {
        ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
        EXPECT_EQ(e.plataforma.mensajes[0].texto,
                  QStringLiteral("AVISO: FILTRO NO PERMITIDO PARA EL JUEGO EURODREAMS"));
        EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Exclamacion);
      } else {
        EXPECT_TRUE(e.plataforma.mensajes.empty());
      }
    }
  }
  EntornoVentanas e;
  e.almacen.baseGuardada = true;
  // Outside the loop, FILA_REDUCCION and -1 open nothing and the call returns false.
  EXPECT_FALSE(AbrirVentanaFiltro(FILA_REDUCCION, e.almacen, e.plataforma, nullptr));
  EXPECT_FALSE(AbrirVentanaFiltro(-1, e.almacen, e.plataforma, nullptr));
}

}  // namespace
}  // namespace vx
