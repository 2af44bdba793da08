// How the program shows itself to the desktop: the desktop entry its windows
// are grouped under and the icon they carry, the same the installed entry uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "gui/aplicacion.h"
#include "gui/main/frmPrincipal.h"
#include "platform/qt/plataforma_qt.h"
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

// A message that names a file shows the name as it is, whatever it holds.
TEST(Aplicacion, losMensajesSeMuestranComoTextoLlano) {
  PlataformaQt plataforma;
  const QString texto = QStringLiteral("AVISO : (/home/u/<b>mis</b>.txt)\r\nDebe importarlo");
  for (bool pregunta : {false, true}) {
    SCOPED_TRACE(pregunta);
    bool visto = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        if (!caja || !caja->isVisible()) continue;
        for (QLabel* l : caja->findChildren<QLabel*>()) {
          if (l->text() != texto) continue;
          visto = true;
          EXPECT_EQ(l->textFormat(), Qt::PlainText);
        }
        caja->reject();
      }
    });
    if (pregunta)
      plataforma.preguntarSiNo(texto, Icono::Pregunta);
    else
      plataforma.mostrarMensaje(texto, Icono::Exclamacion);
    EXPECT_TRUE(visto);
  }
}

}  // namespace
}  // namespace vx
