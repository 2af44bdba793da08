// Keys while a window works. A work hands control to the event loop with its
// handler still on the stack, and hides or locks controls meanwhile; Qt
// leaves the focus on a hidden control when no other can take it, and Space
// would still press that control. Every work of every window is started as
// the player starts it, with the mouse, and Space and Return are sent to the
// focus while it runs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "gui/catalogo_ventanas.h"
#include "gui/comun/trabajo_ventana.h"

namespace vx {
namespace {

std::string Nombre(const QWidget* w) {
  if (!w) return "(ninguno)";
  return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                    : w->objectName())
      .toStdString();
}

bool Utilizable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

TEST(TeclasTrabajando, ningunaLlegaAUnControlQueNoSeVeNiCierraLaVentana) {
  int trabajos = 0;
  for (const prueba::VentanaDelCatalogo& caso : prueba::TodasLasVentanas()) {
    for (const prueba::TrabajoDelCatalogo& trabajo : caso.trabajos) {
      SCOPED_TRACE(caso.nombre + " / " + trabajo.nombre);
      ++trabajos;
      prueba::EntornoTrabajo e;
      if (trabajo.preparar) trabajo.preparar(e);
      const std::unique_ptr<QWidget> ventana = caso.crear(e.almacen, e.plataforma);
      ASSERT_TRUE(ventana);
      auto trabajando = [&] {
        return trabajo.trabajando ? trabajo.trabajando(*ventana, e) : VentanaTrabaja(ventana.get());
      };
      ventana->show();
      ventana->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
      if (trabajo.antes) trabajo.antes(*ventana, e);
      ASSERT_FALSE(trabajando());

      int vistas = 0;
      QTimer espia;
      espia.setInterval(0);
      QObject::connect(&espia, &QTimer::timeout, [&] {
        if (vistas > 0 || !trabajando()) return;
        ++vistas;
        EXPECT_EQ(QApplication::activeWindow(), ventana.get());
        QWidget* foco = QApplication::focusWidget();
        EXPECT_TRUE(!foco || Utilizable(foco)) << "el foco está en " << Nombre(foco);
        for (Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return}) {
          QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : ventana.get();
          QTest::keyClick(destino, tecla);
          EXPECT_TRUE(ventana->isVisible()) << QTest::toString(tecla);
        }
        // Nor does the program itself close the window under its work.
        EXPECT_FALSE(ventana->close());
        if (auto* dialogo = qobject_cast<QDialog*>(ventana.get())) {
          dialogo->reject();
          dialogo->accept();
          dialogo->done(QDialog::Rejected);
        }
        EXPECT_TRUE(ventana->isVisible());
      });
      espia.start();
      trabajo.empezar(*ventana, e);
      espia.stop();
      EXPECT_EQ(vistas, 1) << "el trabajo no cedió el control mientras la ventana trabajaba";
      EXPECT_FALSE(trabajando());
      EXPECT_TRUE(ventana->isVisible());

      // After the work the focus is on a control the player sees and uses.
      QWidget* foco = QApplication::focusWidget();
      EXPECT_TRUE(Utilizable(foco)) << "el foco está en " << Nombre(foco);
      if (foco) {
        EXPECT_EQ(foco->window(), ventana.get()) << Nombre(foco);
      }

      // And the window's "Cerrar" closes it, where it is free to.
      auto* cerrar = ventana->findChild<QAbstractButton*>(QStringLiteral("imgVolver"));
      if (cerrar && cerrar->isEnabled()) {
        e.plataforma.respuestas = {true};
        cerrar->click();
        EXPECT_FALSE(ventana->isVisible());
      }
    }
  }
  // Every window that works while it hands control out: main, processing,
  // guarantees, the results windows, statistics, previous draws and tools.
  EXPECT_GE(trabajos, 28);
}

}  // namespace
}  // namespace vx
