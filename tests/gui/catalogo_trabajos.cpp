// The works of the main window and the processing windows, and the lookup of
// every window's works.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QToolButton>
#include <QPushButton>
#include <QTest>
#include <random>

#include "gui/catalogo_ventanas.h"
#include "gui/main/etiqueta_pulsable.h"
#include "processing/reduccion_comun.h"

namespace vx::prueba {

// Builds the works of the processing window, the guarantees window and the main window; TrabajosDe
// merges this map with the results and tools groups.
TrabajosPorVentana TrabajosProcesoYPrincipal() {
  TrabajosPorVentana t;
  t["frmVentanaProceso"] = {Trabajo<frmVentanaProceso>(
      "Calcular",
      [](EntornoTrabajo& e) {
        // A fixed seed gives the same stored bets on every run, so each run of the work sees the
        // same store.
        std::mt19937_64 azar(1);
        e.almacen = *AlmacenConApuestas(PrimerosNumeros(12), 0.0, azar);
        e.almacen.tipoJuego = QStringLiteral("PRIMITIVA");
        e.almacen.maxNumeroJuego = MAX_NUMERO;
        // The store is filled and set up here, before the window is made, so the window opens on
        // these twelve numbers' bets and this game.
        AplicarAjustes(e.almacen, {.tipo = 1});
      },
      [](frmVentanaProceso& v, EntornoTrabajo&) {
        // The window's own first run, when it is shown, comes before.
        for (int i = 0; i < 50 && v.ejecuciones() == 0; ++i) QApplication::processEvents();
        QTest::mouseClick(v.imgCalcular, Qt::LeftButton);
      })};
  // Both guarantee works share this preparation; each std::function keeps its own copy of the
  // lambda.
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
  // The main window has no work guard: its toolbar, locked from the start of
  // a work to its end, says when it works.
  auto calculo = [](frmPrincipal& v, int numeros) {
    // Clicks the first `numeros` number labels in order, then one reintegro label; with 16 numbers
    // the bets are C(16,6) = 8008.
    for (int x = 1; x <= numeros; ++x) QTest::mouseClick(v.lblNumero[x - 1], Qt::LeftButton);
    QTest::mouseClick(v.lblReintegro[3], Qt::LeftButton);
  };
  std::vector<TrabajoDelCatalogo> principal = {
      Trabajo<frmPrincipal>(
          "Cálculo de Prueba", {}, [calculo](frmPrincipal& v, EntornoTrabajo&) { calculo(v, 10); },
          [](frmPrincipal& v, EntornoTrabajo&) { QTest::mouseClick(v.lblMenu[4], Qt::LeftButton); }),
      Trabajo<frmPrincipal>(
          "Cálculo Definitivo", {},
          [calculo](frmPrincipal& v, EntornoTrabajo&) {
            // 8008 bets: their save hands control out.
            calculo(v, 16);
            QTest::mouseClick(v.lblMenu[4], Qt::LeftButton);
          },
          [](frmPrincipal& v, EntornoTrabajo& e) {
            // The answer is queued before the click, so the save dialog that the click opens takes
            // x.VTX from the temporary folder.
            e.plataforma.dialogos.push_back({true, {e.carpeta.filePath(QStringLiteral("x.VTX"))}, 1});
            QTest::mouseClick(v.lblMenu[6], Qt::LeftButton);
          }),
      Trabajo<frmPrincipal>("Pronóstico Desde Archivo", {}, [](frmPrincipal& v, EntornoTrabajo& e) {
        const QString ruta = e.carpeta.filePath(QStringLiteral("apuestas.txt"));
        QFile f(ruta);
        // Two lines of six two-digit numbers each, ended by CR LF; if the file cannot be opened it
        // is not written and the work goes on without it.
        if (f.open(QIODevice::WriteOnly)) f.write("010203040506\r\n070809101112\r\n");
        f.close();
        e.plataforma.dialogos.push_back({true, {ruta}, 1});
        v.cboTipoCombinacion->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to run the
        // handler a player's choice would run.
        emit v.cboTipoCombinacion->activated(2);
      })};
  // Set after construction on every main-window work, since Trabajo leaves `trabajando` empty.
  for (TrabajoDelCatalogo& trabajo : principal)
    trabajo.trabajando = [](QWidget& w, EntornoTrabajo&) {
      // The work counts as running while the first menu label is disabled; the cast throws
      // std::bad_cast on any other window type.
      return !dynamic_cast<frmPrincipal&>(w).lblMenu[0]->isEnabled();
    };
  t["frmPrincipal"] = principal;
  return t;
}

std::vector<TrabajoDelCatalogo> TrabajosDe(const std::string& ventana) {
  // Built once, on the first call, and reused by every later call.
  static const TrabajosPorVentana todos = [] {
    TrabajosPorVentana t;
    // A window named in more than one group gets the works of each, appended in this group order.
    for (auto grupo : {TrabajosProcesoYPrincipal, TrabajosResultados, TrabajosHerramientas})
      for (auto& [nombre, trabajos] : grupo()) {
        auto& lista = t[nombre];
        lista.insert(lista.end(), trabajos.begin(), trabajos.end());
      }
    return t;
  }();
  const auto i = todos.find(ventana);
  // A name with no works gives an empty list, so such a window's catalogue row has no works; the
  // found list is returned as a copy.
  return i == todos.end() ? std::vector<TrabajoDelCatalogo>{} : i->second;
}

}  // namespace vx::prueba
