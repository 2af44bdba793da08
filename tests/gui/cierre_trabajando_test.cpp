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
#include <utility>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/estadisticas_apoyo.h"
#include "gui/main/frmPrincipal.h"
#include "gui/tools/frmEstadisticas.h"
#include "gui/principal_apoyo.h"
#include "results/servidor_https.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

const QString kAviso = QStringLiteral(
    "AVISO: No se puede salir mientras trabaja la ventana 'ESTADISTICAS - VELTRAMIX'. Espere a "
    "que termine.");

// The whole program on a desktop whose event pump runs Qt's, as the real one
// does, with the statistics window open.
class CierreConTrabajo : public prueba::PruebaPrincipal<> {
 protected:
  void SetUp() override {
    PruebaPrincipal::SetUp();
    plataforma->alBombear = [this] {
      if (alPrimerBombeo) std::exchange(alPrimerBombeo, nullptr)();
      QCoreApplication::processEvents();
    };
    v().menuEstadisticas->trigger();
    ventana = v().findChild<frmEstadisticas*>();
    ASSERT_TRUE(ventana);
  }

  // Every way of ending the program or the window while it works: the main
  // window's close box, Archivo > Salir, and a close the program orders.
  void IntentarCerrar() {
    QCloseEvent cierre;
    QSpontaneKeyEvent::setSpontaneous(&cierre);
    QApplication::instance()->notify(&v(), &cierre);
    v().menuSalir->trigger();
    ventana->close();
    // Whatever was posted for deletion is due now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cerradaDuranteElTrabajo = ventana.isNull() || !ventana->isVisible() || !v().isVisible();
  }

  // After the work, the program closes as always and the window with it.
  void CerrarAlTerminar() {
    const size_t avisos = plataforma->mensajes.size();
    v().menuSalir->trigger();
    EXPECT_FALSE(v().isVisible());
    EXPECT_EQ(plataforma->mensajes.size(), avisos);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull());
  }

  int Avisos() const {
    int n = 0;
    for (const auto& m : plataforma->mensajes) n += m.texto == kAviso;
    return n;
  }

  std::function<void()> alPrimerBombeo;  // the test's hook, at the first pump
  QPointer<frmEstadisticas> ventana;
  bool cerradaDuranteElTrabajo = false;
};

TEST_F(CierreConTrabajo, duranteLaCargaDelFicheroElProgramaEsperaALaVentana) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("sorteos.txt"));
  const int kSorteos = 10000;
  const QByteArray texto = "\r\n" + prueba::SorteosEstadisticas(kSorteos);
  QFile fichero(ruta);
  ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
  ASSERT_EQ(fichero.write(texto), texto.size());
  fichero.close();

  alPrimerBombeo = [this] { IntentarCerrar(); };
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
