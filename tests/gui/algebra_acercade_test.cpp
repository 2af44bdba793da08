// The about and author boxes, and the menu hooks that open the algebra window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/almacen.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/tools/frmAcercaDe.h"
#include "gui/tools/frmAlgebra.h"
#include "gui/tools/frmAutor.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// The about box is built on the fake platform, so clicking the two link labels records each
// address in direccionesAbiertas instead of opening it, and the expected list also fixes the order
// of the clicks.
TEST(AcercaDe, muestraVersionFechaYAbreSusDirecciones) {
  prueba::PlataformaFalsa plataforma;
  frmAcercaDe v(plataforma);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Acerca de ..."));
  EXPECT_EQ(v.lblPrograma->text(), QStringLiteral("VELTRAMIX 11.2"));
  EXPECT_EQ(v.lblFecha->text(), QStringLiteral("(10/01/2024)"));
  EXPECT_EQ(v.lblLinkVeltramix->text(), DIRECCION_VELTRAMIX);
  EXPECT_EQ(v.lblLinkVeltramix->toolTip(), QStringLiteral("Ir a ") + DIRECCION_VELTRAMIX);
  EXPECT_EQ(v.lblLinkKestoban->toolTip(), QStringLiteral("Ir a ") + DIRECCION_KESTOBAN);
  QTest::mouseClick(v.lblLinkVeltramix, Qt::LeftButton);
  QTest::mouseClick(v.lblLinkKestoban, Qt::LeftButton);
  EXPECT_EQ(plataforma.direccionesAbiertas,
            (std::vector<QString>{DIRECCION_VELTRAMIX, DIRECCION_KESTOBAN}));
}

TEST(AcercaDe, lasEstrellasAvanzanYVuelvenAEntrar) {
  prueba::PlataformaFalsa plataforma;
  CampoEstrellas c;
  c.Colocar(plataforma.aleatorio(), 300, 200);
  // After Colocar every star starts at or left of x 0, at a y of 0 or more, with a size below 3.
  for (int i = 0; i < CampoEstrellas::NUM_ESTRELLAS; ++i) {
    EXPECT_LE(c.posicionXEstrella[static_cast<size_t>(i)], 0.0f);
    EXPECT_GE(c.posicionYEstrella[static_cast<size_t>(i)], 0.0f);
    EXPECT_LT(c.tamanoEstrella[static_cast<size_t>(i)], 3.0f);
  }
  // Three stars are set by hand to pin down one step of Pasada in a field 300 wide: one inside it,
  // one still left of it, and one just short of its right edge.
  c.posicionXEstrella[0] = 100;
  c.tamanoEstrella[0] = 2.5f;
  c.posicionXEstrella[1] = -50;
  c.tamanoEstrella[1] = 1;
  c.posicionXEstrella[2] = 299.9f;
  c.tamanoEstrella[2] = 2;
  // Traced from the expectations, star 0 moves by a fifth of its size, 2.5 / 5 = 0.5, to 100.5.
  // Star 1 goes from -50 to -39.8, which is 10 plus the fifth of its size 1. Star 2 at 299.9 would
  // pass 300 and is placed again at 0 or less.
  c.Pasada(plataforma.aleatorio(), 300, 200);
  EXPECT_FLOAT_EQ(c.posicionXEstrella[0], 100.5f);  // a fifth of its size
  EXPECT_FLOAT_EQ(c.posicionXEstrella[1], -39.8f);  // comes in at 10 per pass
  EXPECT_LE(c.posicionXEstrella[2], 0.0f);          // left on the right: placed again
}

// Closing the shown window sets animacionDetenida. A PasadaAnimacion call made after that, such as
// a tick already queued, must leave every star where it was, which is checked against a copy of
// the whole position array.
TEST(AcercaDe, cerrarDetieneLaAnimacion) {
  prueba::PlataformaFalsa plataforma;
  frmAcercaDe v(plataforma);
  v.show();
  EXPECT_FALSE(v.animacionDetenida);
  v.close();
  EXPECT_TRUE(v.animacionDetenida);
  const auto antes = v.estrellas.posicionXEstrella;
  v.PasadaAnimacion();
  EXPECT_EQ(v.estrellas.posicionXEstrella, antes);
}

// An Enter event sent to cmdVolver switches it to its hover image, and moving the mouse onto
// picICONOS switches it back. A click on cmdVolver then hides the window.
TEST(Autor, laImagenDeCierreCambiaAlPasarPorEncimaYCierra) {
  frmAutor v;
  EXPECT_EQ(v.windowTitle(), QStringLiteral("AUTOR"));
  EXPECT_EQ(v.cmdVolver->toolTip(), QStringLiteral("Vuelve al Menú anterior"));
  v.show();
  QEvent entrar(QEvent::Enter);
  QApplication::sendEvent(v.cmdVolver, &entrar);
  EXPECT_TRUE(v.encima());
  QTest::mouseMove(v.picICONOS, QPoint(2, 2));
  EXPECT_FALSE(v.encima());
  v.cmdVolver->click();
  EXPECT_FALSE(v.isVisible());
}

// ConectarAlgebra must fill the main window's algebra, about and author slots and its analysis
// service before any menu handler runs, and the asserts stop the test rather than use an empty
// slot.
TEST(ConexionAlgebra, losMenusAbrenSusVentanas) {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  frmPrincipal principal(almacen, plataforma);
  ConectarAlgebra(principal, almacen, plataforma);
  ASSERT_TRUE(principal.ventanasMenu.algebra);
  ASSERT_TRUE(principal.ventanasMenu.acercaDe);
  ASSERT_TRUE(principal.ventanasMenu.autor);
  ASSERT_TRUE(principal.servicios.ventanaAnalisis);

  // Each handler opens a modal window and blocks in its event loop. A zero-delay timer queued
  // before the call fires inside that loop, records the modal window's object name and closes it
  // through imgVolver, else cmdVolver, else close().
  QStringList vistas;
  const auto cerrarAlAbrir = [&vistas] {
    QTimer::singleShot(0, [&vistas] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      vistas << w->objectName();
      if (auto* volver = w->findChild<QToolButton*>(QStringLiteral("imgVolver")))
        volver->click();
      else if (auto* cerrar = w->findChild<QToolButton*>(QStringLiteral("cmdVolver")))
        cerrar->click();
      else
        w->close();
    });
  };
  // A timer is queued again before each handler, because one shot closes only one window.
  cerrarAlAbrir();
  principal.menuAlgebra_Click();
  cerrarAlAbrir();
  principal.menuAcercaDe_Click();
  cerrarAlAbrir();
  // A right click with Alt held on the combination type label is what opens the author box.
  principal.lblTipoCombinacion_MouseDown(Qt::RightButton, Qt::AltModifier);
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("frmAlgebra"), QStringLiteral("frmAcercaDe"),
                                 QStringLiteral("frmAutor")}));
  // No message was raised while the three windows were opened; on failure the last one is printed.
  EXPECT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().toStdString();
}

}  // namespace
}  // namespace vx
