// The progress bars draw no text of their own: the style would draw the
// percentage in the system's digits (Arabic-Indic under ar_EG, Persian under
// fa_IR), where every other number of the program is in Latin digits.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <functional>
#include <memory>

#include "gui/generadores_apoyo.h"
#include "gui/processing/frmGarantiasTOTAL.h"
#include "gui/processing/frmVentanaProceso.h"
#include "gui/results/frmMultiEscrutinioEstadistico.h"
#include "gui/results/frmMultiEscrutinioMultiFichero.h"
#include "gui/tools/frmAlgebra.h"
#include "gui/tools/frmGeneradorApuestas.h"
#include "gui/tools/frmGeneradorApuestasXPorcentaje.h"
#include "gui/tools/frmSistemasPropios.h"

namespace vx {
namespace {

// Makes a window of class Ventana over a test's store and desktop.
template <class Ventana, class... Extra>
std::function<std::unique_ptr<QWidget>(Almacen&, Plataforma&)> Crear(Extra... extra) {
  return [=](Almacen& a, Plataforma& p) -> std::unique_ptr<QWidget> {
    return std::make_unique<Ventana>(a, p, extra...);
  };
}

TEST(BarrasProgreso, ningunaDibujaTexto) {
  struct Caso {
    const char* ventana;
    std::function<std::unique_ptr<QWidget>(Almacen&, Plataforma&)> crear;
  };
  // Every window that holds a progress bar.
  const Caso casos[] = {
      {"frmVentanaProceso", Crear<frmVentanaProceso>()},
      {"frmGarantiasTOTAL", Crear<frmGarantiasTOTAL>()},
      {"frmMultiEscrutinioMultiFichero", Crear<frmMultiEscrutinioMultiFichero>()},
      {"frmMultiEscrutinioEstadistico", Crear<frmMultiEscrutinioEstadistico>(DescargaResultados{})},
      {"frmGeneradorApuestas", Crear<frmGeneradorApuestas>()},
      {"frmGeneradorApuestasXPorcentaje", Crear<frmGeneradorApuestasXPorcentaje>()},
      {"frmSistemasPropios", Crear<frmSistemasPropios>()},
      {"frmAlgebra", Crear<frmAlgebra>()},
  };
  for (const Caso& caso : casos) {
    prueba::EntornoHerramientas e;
    const std::unique_ptr<QWidget> ventana = caso.crear(e.almacen, e.plataforma);
    const auto barras = ventana->findChildren<QProgressBar*>();
    EXPECT_FALSE(barras.isEmpty()) << caso.ventana;
    for (const QProgressBar* barra : barras)
      EXPECT_FALSE(barra->isTextVisible()) << caso.ventana << " " << barra->objectName().toStdString();
  }
}

}  // namespace
}  // namespace vx
