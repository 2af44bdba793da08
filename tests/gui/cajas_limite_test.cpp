// Every text box of the windows: a limit holds what the player types, never a
// text the program puts in the box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "gui/comun/limite_escritura.h"
#include "gui/generadores_apoyo.h"
#include "gui/main/frmPrincipal.h"
#include "gui/processing/frmReduccion.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "gui/results/frmEscrutar.h"
#include "gui/results/frmMultiEscrutinioEstadistico.h"
#include "gui/results/frmMultiEscrutinioMultiFichero.h"
#include "gui/tools/frmAlgebra.h"
#include "gui/tools/frmEstadisticas.h"
#include "gui/tools/frmGeneradorApuestas.h"
#include "gui/tools/frmGeneradorApuestasXPorcentaje.h"
#include "gui/tools/frmSistemasPropios.h"
#include "gui/tools/frmVisualizar.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

using Fabrica = std::function<std::unique_ptr<QWidget>(Almacen&, Plataforma&)>;

template <class Ventana>
Fabrica De() {
  return [](Almacen& a, Plataforma& p) { return std::make_unique<Ventana>(a, p); };
}

std::vector<std::pair<std::string, Fabrica>> Ventanas() {
  std::vector<std::pair<std::string, Fabrica>> v = {
      {"frmPrincipal", De<frmPrincipal>()},
      {"frmReduccion", De<frmReduccion>()},
      {"frmEscrutar", De<frmEscrutar>()},
      {"frmCalculadoraPremios",
       [](Almacen& a, Plataforma& p) {
         return std::make_unique<frmCalculadoraPremios>(a, p, DatosEscrutinio{}, DescargaResultados{});
       }},
      {"frmMultiEscrutinioEstadistico",
       [](Almacen& a, Plataforma& p) {
         return std::make_unique<frmMultiEscrutinioEstadistico>(a, p, DescargaResultados{});
       }},
      {"frmMultiEscrutinioMultiFichero", De<frmMultiEscrutinioMultiFichero>()},
      {"frmEstadisticas", De<frmEstadisticas>()},
      {"frmGeneradorApuestas", De<frmGeneradorApuestas>()},
      {"frmGeneradorApuestasXPorcentaje", De<frmGeneradorApuestasXPorcentaje>()},
      {"frmSistemasPropios", De<frmSistemasPropios>()},
      {"frmAlgebra", De<frmAlgebra>()},
      {"frmVisualizar", De<frmVisualizar>()},
  };
  for (int fila = 0; fila < NUM_FILAS_LISTA; ++fila)
    v.push_back({"fila " + std::to_string(fila), [fila](Almacen& a, Plataforma& p) {
                   return std::unique_ptr<QWidget>(CrearVentanaFiltro(fila, a, p, nullptr));
                 }});
  return v;
}

TEST(CajasConLimite, muestranEnteroLoQueElProgramaPoneYLimitanLoTecleado) {
  int conLimite = 0;
  for (const auto& [nombre, crear] : Ventanas()) {
    SCOPED_TRACE(nombre);
    prueba::EntornoVentanas e;
    std::unique_ptr<QWidget> ventana = crear(e.almacen, e.plataforma);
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
