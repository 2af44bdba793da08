/*
 * Exercises the combination algebra window through a fake platform that answers file dialogs from
 * a queue and records every message. Bet systems are written as text files in a temporary
 * directory and loaded into slot 0 or 1. An operation chosen with the optTipo buttons is then run
 * by imgCalcular_Click. The tests cover which systems each operation needs, how a loaded system is
 * shown, when a result may be saved, and how the window locks itself while calculating and closes
 * only through its own image.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "documents/fichero_cifrado.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/tools/frmAlgebra.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// SetUp selects PRIMITIVA with MAX_NUMERO so the title and grids have a game, and Juego lets a
// test switch game before it builds the window.
class VentanaAlgebra : public ::testing::Test {
 protected:
  void SetUp() override { Juego(QStringLiteral("PRIMITIVA"), MAX_NUMERO); }
  void Juego(const QString& juego, int maximo) {
    almacen.tipoJuego = juego;
    almacen.maxNumeroJuego = static_cast<int16_t>(maximo);
  }
  // A text bet file, one "nn nn nn nn nn nn" line per bet.
  QString Fichero(const QString& nombre, const QStringList& lineas) {
    // Files live in the fixture's QTemporaryDir. Every line, the last one included, ends with
    // CRLF.
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return ruta;
  }
  // Each call queues one accepted answer carrying a single path, which the next file dialog takes.
  // A dialog with nothing queued acts as cancelled, as the second load in the dialog test relies
  // on.
  void Responder(const QString& ruta) {
    RespuestaDialogo r;
    r.aceptado = true;
    r.rutas = {ruta};
    plataforma.dialogos.push_back(r);
  }
  QString Resultados(const frmAlgebra& v) const { return v.txtVentanaResultados->toPlainText(); }

  QTemporaryDir dir;
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
};

// A fresh window shows the game in its title, the first option checked, ascending order, 0 loaded
// bets, and the five operation labels in the order of TEXTOS_OPERACIONES_ALGEBRA.
TEST_F(VentanaAlgebra, abreVaciaConElJuegoEnElTitulo) {
  frmAlgebra v(almacen, plataforma);
  EXPECT_EQ(v.windowTitle(),
            QStringLiteral("ALGEBRA DE COMBINACIONES (TIPO DE JUEGO SELECCIONADO: PRIMITIVA)"));
  EXPECT_TRUE(v.optTipo[0]->isChecked());
  EXPECT_EQ(v.cboTipoOrdenacion->currentText(), QStringLiteral("Ascendente"));
  EXPECT_EQ(v.txtApuCargadas[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblTitNumerosS2->text(), QStringLiteral("0 Números"));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(v.lblUtilidad[static_cast<size_t>(i)]->text(), TEXTOS_OPERACIONES_ALGEBRA[i]);
}

// Every operation first needs system 1. Once system 1 is loaded, options 1 to 4 still need system
// 2 and write no result, while option 0, the sort, runs on system 1 alone.
TEST_F(VentanaAlgebra, exigeLosSistemasCargados) {
  frmAlgebra v(almacen, plataforma);
  for (int op = 0; op < 5; ++op) {
    v.optTipo[static_cast<size_t>(op)]->click();
    v.imgCalcular_Click();
    EXPECT_EQ(plataforma.ultimoMensaje(), QStringLiteral("ERROR: NO ESTA CARGADO EL SISTEMA 1"));
  }
  // CargarSistema takes a path directly, bypassing the file dialog.
  v.CargarSistema(0, Fichero(QStringLiteral("a.txt"), {QStringLiteral("01 02 03 04 05 07"),
                                                       QStringLiteral("01 02 03 04 05 06")}));
  for (int op = 1; op < 5; ++op) {
    v.optTipo[static_cast<size_t>(op)]->click();
    v.imgCalcular_Click();
    EXPECT_EQ(plataforma.ultimoMensaje(), QStringLiteral("ERROR: NO ESTA CARGADO EL SISTEMA 2"));
    EXPECT_TRUE(Resultados(v).isEmpty());
  }
  plataforma.mensajes.clear();
  v.optTipo[0]->click();
  // Index 1 of the order list is the descending order, which the result text names.
  v.cboTipoOrdenacion->setCurrentIndex(1);
  v.imgCalcular_Click();
  EXPECT_TRUE(plataforma.mensajes.empty());
  EXPECT_EQ(Resultados(v), QStringLiteral("Proceso de ORDENACION (Descendente) terminado "
                                          "CORRECTAMENTE\nNº Apuestas Ordenadas : 2\n"));
  // After a run the calculate image is enabled again and the busy label is hidden.
  EXPECT_TRUE(v.imgCalcular->isEnabled());
  EXPECT_TRUE(v.lblCalculando->isHidden());
}

// Loading slot 1 through the dialog asks once, with the title "Abrir Fichero" and filter index 2.
// The window then shows the bet count, the file name with the full path as its tooltip, and the
// count of numbers, and it marks those numbers on system 2's grid only.
TEST_F(VentanaAlgebra, cargaDesdeElDialogoYMuestraElSistema) {
  frmAlgebra v(almacen, plataforma);
  const QString ruta = Fichero(QStringLiteral("sis.txt"), {QStringLiteral("01 02 03 04 05 06 07"),
                                                           QStringLiteral("01 02 03 04 05 49 03")});
  Responder(ruta);
  v.cmdDesdeFichero_Click(1);
  ASSERT_EQ(plataforma.peticiones.size(), 1u);
  EXPECT_EQ(plataforma.peticiones[0].titulo, QStringLiteral("Abrir Fichero"));
  EXPECT_EQ(plataforma.peticiones[0].indiceFiltro, 2);
  EXPECT_EQ(v.txtApuCargadas[1]->text(), QStringLiteral("2"));
  EXPECT_EQ(v.txtFicheroASCII[1]->text(), QStringLiteral("sis.txt"));
  EXPECT_EQ(v.txtFicheroASCII[1]->toolTip(), ruta);
  EXPECT_EQ(v.lblTitNumerosS2->text(), QStringLiteral("7 Números"));
  EXPECT_TRUE(VentanaHerramienta::Marcada(v.lblNumeroS2[48]));
  EXPECT_FALSE(VentanaHerramienta::Marcada(v.lblNumeroS2[6]));
  EXPECT_FALSE(VentanaHerramienta::Marcada(v.lblNumero[0]));  // system 1 untouched

  // A cancelled dialog changes nothing; a refused file leaves the system empty.
  v.cmdDesdeFichero_Click(1);
  EXPECT_EQ(v.txtApuCargadas[1]->text(), QStringLiteral("2"));
  // After this refused load the slot drops to 0 bets and 0 numbers but still shows the file name,
  // and the calculate image remains enabled.
  v.CargarSistema(1, Fichero(QStringLiteral("malo.txt"), {QStringLiteral("05 04 03 02 01 06")}));
  EXPECT_EQ(v.txtApuCargadas[1]->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblTitNumerosS2->text(), QStringLiteral("0 Números"));
  EXPECT_EQ(v.txtFicheroASCII[1]->text(), QStringLiteral("malo.txt"));
  EXPECT_EQ(v.sistema(1).numApuestas, 0);
  EXPECT_TRUE(v.imgCalcular->isEnabled());
}

// With 120000 bets the count is shown with a dot between thousands, as 120.000. Under EURODREAMS
// the grid label for 45, above the game's top number, is hidden.
TEST_F(VentanaAlgebra, cuentaConMilesYNumerosOcultosEnEurodreams) {
  Juego(QStringLiteral("EURODREAMS"), MAX_NUMERO_EURODREAMS);
  QStringList lineas;
  for (int i = 0; i < 120000; ++i) lineas << QStringLiteral("01 02 03 04 05 45");
  frmAlgebra v(almacen, plataforma);
  v.CargarSistema(0, Fichero(QStringLiteral("grande.txt"), lineas));
  EXPECT_EQ(v.txtApuCargadas[0]->text(), QStringLiteral("120.000"));
  EXPECT_EQ(v.lblTitNumerosS1->text(), QStringLiteral("6 Números"));
  EXPECT_TRUE(v.lblNumero[44]->isHidden());
}

// Option 2 over system 1 {10..15, 1..6} and system 2 {1..6} gives 2 bets.
TEST_F(VentanaAlgebra, guardaElResultadoSoloMientrasEstaVigente) {
  frmAlgebra v(almacen, plataforma);
  v.CargarSistema(0, Fichero(QStringLiteral("a.txt"), {QStringLiteral("10 11 12 13 14 15"),
                                                       QStringLiteral("01 02 03 04 05 06")}));
  v.CargarSistema(1, Fichero(QStringLiteral("b.txt"), {QStringLiteral("01 02 03 04 05 06")}));
  v.optTipo[2]->click();
  v.imgCalcular_Click();
  EXPECT_EQ(v.resultado().numApuestas, 2);

  // Although a .txt name is chosen, the file is written next to it under the .VTX extension and
  // read back with ImportarApuestasEncriptadas. Row 1 ends in 6 and row 2 starts at 10, and column
  // 7 holds 0.
  const QString destino = dir.filePath(QStringLiteral("suma.txt"));
  Responder(destino);
  v.imgGuardar_Click();
  const QString escrito = dir.filePath(QStringLiteral("suma.VTX"));
  TablaApuestas leidas;
  ASSERT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, escrito, leidas), 2);
  EXPECT_EQ(leidas(1, 6), 6);
  EXPECT_EQ(leidas(2, 1), 10);
  EXPECT_EQ(leidas(2, 7), 0);
  EXPECT_TRUE(v.picVentanaEspera->isHidden());
  EXPECT_TRUE(v.imgGuardar->isEnabled());

  // Clearing a system keeps the result but refuses to save it.
  v.imgINICombinacion_Click(1);
  // Clearing slot 1 empties its count and file name but keeps the 2-bet result, and saving is then
  // refused.
  EXPECT_EQ(v.resultado().numApuestas, 2);
  EXPECT_EQ(v.txtApuCargadas[1]->text(), QStringLiteral("0"));
  EXPECT_TRUE(v.txtFicheroASCII[1]->text().isEmpty());
  v.imgGuardar_Click();
  EXPECT_EQ(plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO"));

  // So does choosing another option.
  v.CargarSistema(1, Fichero(QStringLiteral("c.txt"), {QStringLiteral("20 21 22 23 24 25")}));
  // Option 3, run on system 1 against the new system {20..25}, finds no common bets. Saving that
  // empty result gives its own message, and going back to option 0 clears the result text.
  v.optTipo[3]->click();
  v.imgCalcular_Click();
  EXPECT_TRUE(Resultados(v).endsWith(QStringLiteral("Nº Apuestas COMUNES : 0\n")));
  v.imgGuardar_Click();
  EXPECT_EQ(plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS"));
  v.optTipo[0]->click();
  EXPECT_TRUE(Resultados(v).isEmpty());
}

// The window is locked before the calculation first hands control out, so a
// click already waiting can neither close it nor start the operation again.
TEST_F(VentanaAlgebra, calcularBloqueaAntesDeCederElControl) {
  // bombearEventos is the hook the window calls when it hands control to the event loop. Mirona
  // overrides it to note, at each call, whether the close image or the calculate image was still
  // enabled.
  struct Mirona : prueba::PlataformaFalsa {
    frmAlgebra* v = nullptr;
    std::vector<bool> libre;
    void bombearEventos() override {
      if (v) libre.push_back(v->imgVolver->isEnabled() || v->imgCalcular->isEnabled());
    }
  } mirona;
  frmAlgebra v(almacen, mirona);
  mirona.v = &v;
  v.CargarSistema(0, Fichero(QStringLiteral("a.txt"), {QStringLiteral("01 02 03 04 05 06")}));
  // The list is cleared after loading, so only the hand-outs made during the calculation are
  // recorded.
  mirona.libre.clear();
  v.imgCalcular_Click();
  ASSERT_FALSE(mirona.libre.empty());
  // At the very first hand-out both images must already be disabled, and once the calculation ends
  // the close image is enabled again.
  EXPECT_EQ(mirona.libre.front(), false);
  EXPECT_TRUE(v.imgVolver->isEnabled());
}

// close(), the same request the title bar box sends, is ignored and the window stays visible; only
// a click on imgVolver hides it.
TEST_F(VentanaAlgebra, soloSeCierraConSuImagen) {
  frmAlgebra v(almacen, plataforma);
  v.show();
  v.close();
  EXPECT_TRUE(v.isVisible());
  v.imgVolver->click();
  EXPECT_FALSE(v.isVisible());
}

}  // namespace
}  // namespace vx
