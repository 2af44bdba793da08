// How the program shows itself to the desktop: the desktop entry its windows
// are grouped under and the icon they carry, the same the installed entry uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "gui/aplicacion.h"
#include "gui/main/frmPrincipal.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

TEST(Aplicacion, nombraSuEntradaDeEscritorioYLlevaSuIconoEnCadaTamano) {
  Aplicacion app(std::make_unique<prueba::PlataformaFalsa>());
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VX_ID_ESCRITORIO));
  const QIcon icono = app.ventanaPrincipal().windowIcon();
  ASSERT_FALSE(icono.isNull());
  // Each size the desktop is given is drawn for that size, not scaled from
  // another: a missing one would show blurred in the task bar.
  for (int t : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(icono.availableSizes().contains(QSize(t, t)));
    const QImage imagen = icono.pixmap(t, t).toImage();
    EXPECT_EQ(imagen.size(), QSize(t, t));
    // A drawn icon, not a blank square: its corners are clear, its middle is not.
    EXPECT_EQ(qAlpha(imagen.pixel(0, t - 1)), 0);
    EXPECT_GT(qAlpha(imagen.pixel(t / 2, t / 2)), 0);
  }
}

}  // namespace
}  // namespace vx
