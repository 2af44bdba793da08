// The progress bars draw no text of their own: the style would draw the
// percentage in the system's digits (Arabic-Indic under ar_EG, Persian under
// fa_IR), where every other number of the program is in Latin digits.
#include <gtest/gtest.h>

#include <QProgressBar>

#include "gui/catalogo_ventanas.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

TEST(BarrasProgreso, ningunaDibujaTexto) {
  int barras = 0;
  for (const prueba::VentanaDelCatalogo& caso : prueba::TodasLasVentanas()) {
    prueba::EntornoVentanas e;
    const std::unique_ptr<QWidget> ventana = caso.crear(e.almacen, e.plataforma);
    if (!ventana) continue;  // a row of the list without a window
    for (const QProgressBar* barra : ventana->findChildren<QProgressBar*>()) {
      ++barras;
      EXPECT_FALSE(barra->isTextVisible()) << caso.nombre << " " << barra->objectName().toStdString();
    }
  }
  // The processing window, the guarantees, both multi-scrutinies and the four
  // tools that generate bets.
  EXPECT_GE(barras, 8);
}

}  // namespace
}  // namespace vx
