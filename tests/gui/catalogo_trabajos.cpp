// The works of the main window and the processing windows, and the lookup of
// every window's works.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <random>

#include "gui/catalogo_ventanas.h"
#include "processing/reduccion_comun.h"

namespace vx::prueba {

TrabajosPorVentana TrabajosProcesoYPrincipal() {
  TrabajosPorVentana t;
  t["frmVentanaProceso"] = {Trabajo<frmVentanaProceso>(
      "Calcular",
      [](EntornoTrabajo& e) {
        std::mt19937_64 azar(1);
        e.almacen = *AlmacenConApuestas(PrimerosNumeros(12), 0.0, azar);
        e.almacen.tipoJuego = QStringLiteral("PRIMITIVA");
        e.almacen.maxNumeroJuego = MAX_NUMERO;
        AplicarAjustes(e.almacen, {.tipo = 1});
      },
      [](frmVentanaProceso& v, EntornoTrabajo&) {
        // The window's own first run, when it is shown, comes before.
        for (int i = 0; i < 50 && v.ejecuciones() == 0; ++i) QApplication::processEvents();
        QTest::mouseClick(v.imgCalcular, Qt::LeftButton);
      })};
  auto garantias = [](EntornoTrabajo& e) {
    PrepararSistemaGarantias(e.almacen, 10, FINALES_DIEZ, CONDICIONADAS_DIEZ);
  };
  t["frmGarantiasTOTAL"] = {
      Trabajo<frmGarantiasTOTAL>("Calcular Garantías", garantias,
                                 [](frmGarantiasTOTAL& v, EntornoTrabajo&) {
                                   QTest::mouseClick(v.imgCalcularGarantias, Qt::LeftButton);
                                 }),
      Trabajo<frmGarantiasTOTAL>("Garantías extendidas", garantias,
                                 [](frmGarantiasTOTAL& v, EntornoTrabajo&) {
                                   QTest::mouseClick(v.imgGarantiasExtendidas, Qt::LeftButton);
                                 })};
  return t;
}

std::vector<TrabajoDelCatalogo> TrabajosDe(const std::string& ventana) {
  static const TrabajosPorVentana todos = [] {
    TrabajosPorVentana t;
    for (auto grupo : {TrabajosProcesoYPrincipal, TrabajosResultados, TrabajosHerramientas})
      for (auto& [nombre, trabajos] : grupo()) {
        auto& lista = t[nombre];
        lista.insert(lista.end(), trabajos.begin(), trabajos.end());
      }
    return t;
  }();
  const auto i = todos.find(ventana);
  return i == todos.end() ? std::vector<TrabajoDelCatalogo>{} : i->second;
}

// Filled by the groups' own files as their windows get works.
TrabajosPorVentana TrabajosHerramientas() { return {}; }

}  // namespace vx::prueba
