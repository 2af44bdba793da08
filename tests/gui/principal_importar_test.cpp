// Importing a bet file from the main window: the marked-number count beside
// the counters follows the imported numbers, as it follows hand marks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

TEST(ImportarDesdeLaVentana, elRotuloDeNumerosCuentaLosImportados) {
  auto propia = std::make_unique<prueba::PlataformaFalsa>();
  prueba::PlataformaFalsa& plataforma = *propia;
  Aplicacion app(std::move(propia));
  frmPrincipal& v = app.ventanaPrincipal();
  Almacen& a = app.almacen();
  v.show();
  v.chkReintegros->setChecked(false);

  QTemporaryDir dir;
  auto importar = [&](const QByteArray& contenido) {
    const QString ruta = dir.filePath(QStringLiteral("apuestas.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    f.close();
    RespuestaDialogo r;
    r.aceptado = true;
    r.rutas = {ruta};
    plataforma.dialogos.push_back(r);
    plataforma.respuestas.push_back(true);  // leave the marked Base
    v.cboTipoCombinacion->setCurrentIndex(2);
    emit v.cboTipoCombinacion->activated(2);
  };

  for (int x = 1; x <= 3; ++x) QTest::mouseClick(v.lblNumero[x - 1], Qt::LeftButton);
  EXPECT_EQ(v.lblTipoCombinacion->text().toStdString(), "3 Números");

  // Twelve numbers over two bets, one of them twice.
  importar("010203040506\r\n070809101112\r\n010203040506\r\n");
  EXPECT_EQ(a.numApuestasImportadas, 2);
  EXPECT_EQ(a.contadorNumeros, 12);
  EXPECT_EQ(v.lblTipoCombinacion->text().toStdString(), "12 Números");

  // A file with no bets leaves no marks, and the count says so.
  importar("esto no es una apuesta\r\n");
  EXPECT_EQ(a.numApuestasImportadas, 0);
  EXPECT_EQ(v.lblTipoCombinacion->text().toStdString(), "0 Números");
}

}  // namespace
}  // namespace vx
