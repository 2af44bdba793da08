// Importing a bet file from the main window: the marked-number count beside
// the counters follows the imported numbers, as it follows hand marks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWindow>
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

// What a file's name holds is shown as it is: markup is not read as markup,
// nor "[*]" as the title's unsaved-changes mark.
TEST(ImportarDesdeLaVentana, losNombresSeMuestranTalCual) {
  auto propia = std::make_unique<prueba::PlataformaFalsa>();
  prueba::PlataformaFalsa& plataforma = *propia;
  Aplicacion app(std::move(propia));
  frmPrincipal& v = app.ventanaPrincipal();
  v.show();
  v.chkReintegros->setChecked(false);
  // What a tooltip shows of its text.
  auto mostrado = [](const QString& ayuda) {
    if (!Qt::mightBeRichText(ayuda)) return ayuda;
    QTextDocument d;
    d.setHtml(ayuda);
    return d.toPlainText();
  };

  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("<b>mis &lt;[*].txt"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("010203040506\r\n");
  f.close();
  plataforma.dialogos.push_back({true, {ruta}, 1});
  v.cboTipoCombinacion->setCurrentIndex(2);
  emit v.cboTipoCombinacion->activated(2);
  ASSERT_EQ(app.almacen().numApuestasImportadas, 1) << plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(v.txtFicheroASCII->text(), QStringLiteral("<b>mis &lt;[*].txt"));
  EXPECT_EQ(mostrado(v.txtFicheroASCII->toolTip()), ruta);
  // An ordinary path stays the tooltip's very text.
  EXPECT_EQ(mostrado(QStringLiteral("/home/u/apuestas.txt")), QStringLiteral("/home/u/apuestas.txt"));

  app.almacen().nombreBase = QStringLiteral("copia[*].xml");
  v.ActualizarTitulo();
  ASSERT_NE(v.windowHandle(), nullptr);
  EXPECT_EQ(v.windowHandle()->title(), QStringLiteral("VELTRAMIX 11.2 - Fichero : copia[*].xml"));
}

}  // namespace
}  // namespace vx
