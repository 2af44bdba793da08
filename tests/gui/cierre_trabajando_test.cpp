// Closing the program while a window's work hands control to the event loop:
// the statistics window's load and its download go on writing into the
// window, so the program waits for them, and the window outlives its work.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <qtestspontaneevent.h>
#include <functional>
#include <memory>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/main/frmPrincipal.h"
#include "gui/tools/frmEstadisticas.h"
#include "results/servidor_https.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// A desktop whose event pump runs Qt's, as the real one does; a test's hook
// runs at the first pump.
class PlataformaBombeoReal : public prueba::PlataformaFalsa {
 public:
  void bombearEventos() override {
    PlataformaFalsa::bombearEventos();
    if (alPrimerBombeo) std::exchange(alPrimerBombeo, nullptr)();
    QCoreApplication::processEvents();
  }
  std::function<void()> alPrimerBombeo;
};

const QString kAviso = QStringLiteral(
    "AVISO: No se puede salir mientras trabaja la ventana 'ESTADISTICAS - VELTRAMIX'. Espere a "
    "que termine.");

class CierreConTrabajo : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<PlataformaBombeoReal>();
    plataforma = p.get();
    app = std::make_unique<Aplicacion>(std::move(p));
    principal().show();
    principal().menuEstadisticas->trigger();
    ventana = principal().findChild<frmEstadisticas*>();
    ASSERT_TRUE(ventana);
  }

  frmPrincipal& principal() { return app->ventanaPrincipal(); }

  // Every way of ending the program or the window while it works: the main
  // window's close box, Archivo > Salir, and a close the program orders.
  void IntentarCerrar() {
    QCloseEvent cierre;
    QSpontaneKeyEvent::setSpontaneous(&cierre);
    QApplication::instance()->notify(&principal(), &cierre);
    principal().menuSalir->trigger();
    ventana->close();
    // Whatever was posted for deletion is due now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cerradaDuranteElTrabajo = ventana.isNull() || !ventana->isVisible() || !principal().isVisible();
  }

  // After the work, the program closes as always and the window with it.
  void CerrarAlTerminar() {
    const size_t avisos = plataforma->mensajes.size();
    principal().menuSalir->trigger();
    EXPECT_FALSE(principal().isVisible());
    EXPECT_EQ(plataforma->mensajes.size(), avisos);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull());
  }

  int Avisos() const {
    int n = 0;
    for (const auto& m : plataforma->mensajes) n += m.texto == kAviso;
    return n;
  }

  PlataformaBombeoReal* plataforma = nullptr;
  std::unique_ptr<Aplicacion> app;
  QPointer<frmEstadisticas> ventana;
  bool cerradaDuranteElTrabajo = false;
};

TEST_F(CierreConTrabajo, duranteLaCargaDelFicheroElProgramaEsperaALaVentana) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("sorteos.txt"));
  QByteArray texto = "\r\n";
  const int kSorteos = 10000;
  for (int i = 0; i < kSorteos; ++i)
    texto += QStringLiteral("01,02,03,04,05,06,07,08 %1 %2 J\r\n")
                 .arg(1985 + i / 100)
                 .arg(i % 100 + 1)
                 .toLatin1();
  QFile fichero(ruta);
  ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
  ASSERT_EQ(fichero.write(texto), texto.size());
  fichero.close();

  plataforma->alPrimerBombeo = [this] { IntentarCerrar(); };
  plataforma->dialogos.push_back({true, {ruta}, 1});
  ventana->cmdAbrirEstadisticas->click();

  ASSERT_FALSE(ventana.isNull());
  EXPECT_FALSE(cerradaDuranteElTrabajo);
  EXPECT_EQ(Avisos(), 2);  // the close box and the menu
  EXPECT_EQ(ventana->lblSorteosCargados->text(), QString::number(kSorteos));
  EXPECT_TRUE(ventana->imgVolver->isEnabled());
  CerrarAlTerminar();
}

TEST_F(CierreConTrabajo, duranteUnaDescargaLentaElProgramaEsperaALaVentana) {
  prueba::ServidorHttpsPrueba servidor;
  ASSERT_TRUE(servidor.escuchando());
  servidor.cuerpo = prueba::kDosSorteosBonoloto;
  servidor.retrasoMs = 400;
  ClienteHttpQt cliente(prueba::ConfiguracionConfianza());
  plataforma->clienteHttpPropio = &cliente;
  plataforma->setDireccionServicio(servidor.direccion());
  ventana->cboTipoJuego->setCurrentIndex(1);  // BONOLOTO
  plataforma->respuestas = {true};            // create the local file

  QTimer::singleShot(100, ventana, [this] { IntentarCerrar(); });
  ventana->cmdActualizar->click();

  ASSERT_FALSE(ventana.isNull());
  EXPECT_FALSE(cerradaDuranteElTrabajo);
  EXPECT_EQ(Avisos(), 2);
  EXPECT_EQ(ventana->lblSorteosCargados->text(), QStringLiteral("2"));
  EXPECT_TRUE(plataforma->ultimoMensaje().startsWith(QStringLiteral("SE HAN ACTUALIZADO 2")))
      << plataforma->ultimoMensaje().toStdString();
  CerrarAlTerminar();
}

}  // namespace
}  // namespace vx
