// Every text box of the windows: a limit holds what the player types, never a
// text the program puts in the box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "gui/catalogo_ventanas.h"
#include "gui/comun/limite_escritura.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

TEST(CajasConLimite, muestranEnteroLoQueElProgramaPoneYLimitanLoTecleado) {
  int conLimite = 0;
  for (const prueba::VentanaDelCatalogo& caso : prueba::TodasLasVentanas()) {
    SCOPED_TRACE(caso.nombre);
    prueba::EntornoVentanas e;
    std::unique_ptr<QWidget> ventana = caso.crear(e.almacen, e.plataforma);
    if (!ventana) continue;  // a row without a window
    ventana->show();
    for (QLineEdit* caja : ventana->findChildren<QLineEdit*>()) {
      SCOPED_TRACE(caja->objectName().toStdString());
      // Qt's own limit would cut any text set: no box has one.
      EXPECT_EQ(caja->maxLength(), 32767);
      const int limite = LimiteEscritura(caja);
      if (limite == 0) continue;
      ++conLimite;
      const QString largo(limite + 3, QLatin1Char('7'));
      caja->setText(largo);
      EXPECT_EQ(caja->text(), largo);
      if (!caja->isEnabled() || caja->isReadOnly() || !caja->isVisible()) continue;
      caja->clear();
      QTest::keyClicks(caja, largo);
      EXPECT_EQ(caja->text(), largo.left(limite));
    }
  }
  EXPECT_GT(conLimite, 100);
}

}  // namespace
}  // namespace vx
