/*
 * Drives the own-systems and ticket viewer windows as a user would: through label clicks, combo
 * choices and key presses, with the fake platform answering each file dialog in queue order and
 * recording every message. Each test writes its input as a text bet file in the temporary folder,
 * then checks labels and counters. For own systems it also reads the saved .VTX file back with the
 * tool helpers. For the viewer it pages through the loaded tickets, checking which bet sits in
 * which column.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "gui/generadores_apoyo.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/tools/frmSistemasPropios.h"
#include "gui/tools/frmVisualizar.h"
#include "tools/generadores_apoyo.h"

namespace vx {
namespace {

using prueba::Clic;
using prueba::EntornoHerramientas;
using prueba::Marcada;

// ---------------------------------------------------------------- own systems

TEST(VentanaSistemasPropios, cargaElOrigenYGuardaElSistemaPorOrden) {
  // The base name sets the proposed save name: the ".xml" part is replaced, giving "Sin
  // guardar.VTX" below.
  EntornoHerramientas e;
  e.almacen.nombreBase = QStringLiteral("Sin guardar.xml");
  frmSistemasPropios v(e.almacen, e.plataforma);
  e.plataforma.dialogos.push_back(
      {true, {e.FicheroTexto(QStringLiteral("sistema.txt"), {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 9}})}, 1});
  Clic(v.cmdDesdeFichero);
  EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(e.plataforma.peticiones[0].titulo, QStringLiteral("Abrir Fichero"));
  EXPECT_EQ(e.plataforma.peticiones[0].indiceFiltro, 2);
  // Only the file name is shown, not the temporary folder path.
  EXPECT_EQ(v.txtFicheroASCII->text(), QStringLiteral("sistema.txt"));
  EXPECT_EQ(v.lblApuCargadas->text(), QStringLiteral("2"));
  EXPECT_EQ(v.lblTitNumerosORIGEN->text(), QStringLiteral("7 Números"));
  EXPECT_EQ(v.lblNumero[0]->toolTip(), QStringLiteral("100 %"));
  EXPECT_EQ(v.lblNumero[5]->toolTip(), QStringLiteral("50 %"));
  // Grid labels are zero-based, so index 8 is number 9 (loaded) and index 6 is number 7 (absent).
  EXPECT_TRUE(Marcada(v.lblNumero[8]));
  EXPECT_FALSE(Marcada(v.lblNumero[6]));
  EXPECT_TRUE(v.txtPorcentajesNumeros->toPlainText().startsWith(QStringLiteral("01-100%\n02-100%")));
  EXPECT_TRUE(v.txtPorcentajesNumeros->toPlainText().contains(QStringLiteral("09-50%")));

  // Six destination numbers against seven origin numbers, so the calculation below must refuse.
  for (int d : {10, 20, 30, 31, 40, 41}) Clic(v.lblNumeroFINAL[static_cast<size_t>(d - 1)]);
  EXPECT_EQ(v.lblTitNumerosDESTINO->text(), QStringLiteral("6 Números"));
  Clic(v.imgCalculoDefinitivo);
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: Cantidad de números seleccionados del sistema DESTINO distinto "
                           "del sistema ORIGEN"));
  // Index 44 is number 45, bringing the destination to seven, matching the origin.
  Clic(v.lblNumeroFINAL[44]);
  // The save dialog is queued before the click so it answers the save request.
  const QString ruta = e.Responder(QStringLiteral("propio.VTX"));
  e.plataforma.mensajes.clear();
  Clic(v.imgCalculoDefinitivo);
  ASSERT_EQ(e.plataforma.mensajes.size(), 1u);  // the reintegro warning only
  EXPECT_EQ(e.plataforma.peticiones.back().nombrePropuesto, QStringLiteral("Sin guardar.VTX"));
  // The header lists the destination numbers in two digits; the second bet shows the k-th origin
  // number becoming the k-th destination: 1..5 become 10,20,30,31,40 and 9 (seventh origin)
  // becomes 45.
  EXPECT_EQ(prueba::CabeceraFichero(ruta), QStringLiteral("10203031404145"));
  TablaApuestas t;
  ASSERT_EQ(prueba::LeerApuestas(ruta, t), 2);
  const int segunda[] = {10, 20, 30, 31, 40, 45};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(t(2, c), segunda[c - 1]);
  // The source lines had no seventh value, so column 7 stays 0.
  EXPECT_EQ(t(2, 7), 0);
  // After saving, the wait picture is hidden and the calculate button is enabled again.
  EXPECT_FALSE(v.picVentanaEspera->isVisibleTo(&v));
  EXPECT_TRUE(v.imgCalculoDefinitivo->isEnabled());
}

// Choosing the order by hand: each destination takes an origin position from its combo, and a
// position may be used only once.
TEST(VentanaSistemasPropios, lasListasNoRepitenYSeReinicianAlCargar) {
  EntornoHerramientas e;
  frmSistemasPropios v(e.almacen, e.plataforma);
  const QString fichero = e.FicheroTexto(QStringLiteral("s.txt"), {{1, 2, 3, 4, 5, 6}});
  e.plataforma.dialogos.push_back({true, {fichero}, 1});
  Clic(v.cmdDesdeFichero);
  // The order combos stay disabled until the order checkbox is ticked.
  EXPECT_FALSE(v.cboOrden[0]->isEnabled());
  v.chkElegirOrden->setChecked(true);
  EXPECT_TRUE(v.cboOrden[0]->isEnabled());
  // One bet gives six origin numbers, so each combo holds "---" plus positions 1 to 6.
  ASSERT_EQ(v.cboOrden[40]->count(), 7);
  EXPECT_EQ(v.cboOrden[40]->itemText(0), QStringLiteral("---"));
  EXPECT_EQ(v.cboOrden[40]->itemText(6), QStringLiteral("6"));

  // Pairs are destination number and combo index (origin position); number 10 is left without one.
  const int pares[][2] = {{41, 1}, {40, 2}, {31, 3}, {30, 4}, {20, 5}};
  for (const auto& par : pares) {
    Clic(v.lblNumeroFINAL[static_cast<size_t>(par[0] - 1)]);
    v.cboOrden[static_cast<size_t>(par[0] - 1)]->setCurrentIndex(par[1]);
  }
  Clic(v.lblNumeroFINAL[9]);
  // Destination 10 is marked but has no position yet, so the check fails.
  EXPECT_FALSE(v.chequearCOMBOS());
  v.cboOrden[9]->setCurrentIndex(1);  // already chosen for 41
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: Ese número del sistema ORIGEN ya esta seleccionado"));
  // The repeated choice is refused and the combo goes back to "---".
  EXPECT_EQ(v.cboOrden[9]->currentIndex(), 0);
  e.plataforma.mensajes.clear();
  Clic(v.imgCalculoDefinitivo);
  // The second message is the one about unfilled combos.
  ASSERT_EQ(e.plataforma.mensajes.size(), 2u);
  EXPECT_EQ(e.plataforma.mensajes[1].texto,
            QStringLiteral("ERROR: Algún número DESTINO no tiene asignado número ORIGEN (Rellene los Combos)"));

  v.cboOrden[9]->setCurrentIndex(6);
  EXPECT_TRUE(v.chequearCOMBOS());
  const QString ruta = e.Responder(QStringLiteral("listas.VTX"));
  Clic(v.imgCalculoDefinitivo);
  // Destinations are written in the order of their chosen positions: 41(1), 40(2), 31(3), 30(4),
  // 20(5), 10(6).
  EXPECT_EQ(prueba::CabeceraFichero(ruta), QStringLiteral("414031302010"));

  // Reloading the same file resets manual ordering: the checkbox is unticked and each combo is
  // left with one "----" item.
  e.plataforma.dialogos.push_back({true, {fichero}, 1});
  Clic(v.cmdDesdeFichero);
  EXPECT_FALSE(v.chkElegirOrden->isChecked());
  for (auto* c : v.cboOrden) {
    ASSERT_FALSE(c->isEnabled());
    ASSERT_EQ(c->count(), 1);
    ASSERT_EQ(c->itemText(0), QStringLiteral("----"));
  }
}

TEST(VentanaSistemasPropios, unFicheroSinApuestasDejaElOrigenVacio) {
  EntornoHerramientas e;
  frmSistemasPropios v(e.almacen, e.plataforma);
  // A file with no bet lines.
  e.plataforma.dialogos.push_back({true, {e.FicheroTexto(QStringLiteral("vacio.txt"), {})}, 1});
  Clic(v.cmdDesdeFichero);
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en "
                           "formato: 010203040506 o 01,02,03,04,05,06 o 01 02 03 04 05 06"));
  EXPECT_EQ(v.lblApuCargadas->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblTitNumerosORIGEN->text(), QStringLiteral("0 Números"));
  EXPECT_EQ(VentanaHerramienta::ContarMarcadas(v.lblNumero), 0);
  // The load button is enabled again even when nothing was imported.
  EXPECT_TRUE(v.cmdDesdeFichero->isEnabled());
  Clic(v.imgCalculoDefinitivo);
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: Hay 0 apuestas importadas"));
}

// ---------------------------------------------------------------- ticket viewer

std::vector<std::array<int, 6>> Apuestas(int n) {
  // Builds n consecutive bets, bet i being i..i+5; for n = 3: {1..6}, {2..7}, {3..8}.
  std::vector<std::array<int, 6>> r;
  for (int i = 1; i <= n; ++i) r.push_back({i, i + 1, i + 2, i + 3, i + 4, i + 5});
  return r;
}

QString Columna(const frmVisualizar& v, int c) {
  QStringList t;
  // Column c uses labels 6*c to 6*c+5, one per number of the bet.
  for (int f = 0; f < 6; ++f) t << v.lblColumna[static_cast<size_t>(6 * c + f)]->text();
  return t.join(QLatin1Char(' '));
}

TEST(VentanaVisualizar, pasaLosBoletosDeUnFicheroPequeno) {
  EntornoHerramientas e;
  frmVisualizar v(e.almacen, e.plataforma);
  v.show();
  EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 0/0"));
  EXPECT_FALSE(v.imgAvanzar->isEnabled());
  EXPECT_FALSE(v.txtIrboleto->isEnabled());
  std::vector<int> reintegros;
  // Seventh values are i % 10, so bet 10 gets 0 and bet 17 gets 7.
  for (int i = 1; i <= 17; ++i) reintegros.push_back(i % 10);
  e.plataforma.dialogos.push_back({true, {e.FicheroTexto(QStringLiteral("a.txt"), Apuestas(17), reintegros)}, 1});
  Clic(v.cmdDesdeFichero);
  EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(v.lblApuCargadas->text(), QStringLiteral("17"));
  // Eight bets per ticket here: 17 bets fill 3 tickets, with column 7 of the first holding bet 8.
  EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 1/3"));
  EXPECT_EQ(Columna(v, 0), QStringLiteral("01 02 03 04 05 06"));
  EXPECT_EQ(Columna(v, 7), QStringLiteral("08 09 10 11 12 13"));
  EXPECT_EQ(v.lblReintegro[0]->text(), QStringLiteral("01"));
  EXPECT_TRUE(v.imgAvanzar->isVisibleTo(&v));
  EXPECT_FALSE(v.imgRetroceder->isVisibleTo(&v));

  Clic(v.imgUltimo);
  EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 3/3"));
  EXPECT_EQ(Columna(v, 0), QStringLiteral("17 18 19 20 21 22"));
  // The last ticket holds only bet 17; the empty column joins six empty labels into five spaces.
  EXPECT_EQ(Columna(v, 1), QStringLiteral("     "));
  EXPECT_EQ(v.lblReintegro[1]->text(), QString());
  EXPECT_FALSE(v.imgAvanzar->isVisibleTo(&v));
  Clic(v.imgRetroceder);
  EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 2/3"));
  EXPECT_EQ(Columna(v, 7), QStringLiteral("16 17 18 19 20 21"));
  // The second ticket starts at bet 9, so reintegro label 1 shows bet 10, whose value 10 % 10 is
  // 0.
  EXPECT_EQ(v.lblReintegro[1]->text(), QStringLiteral("00"));

  // Empty, zero and past-the-end entries are each refused and leave the current ticket at 2.
  for (const char* texto : {"", "0", "4"}) {
    v.txtIrboleto->setText(QString::fromLatin1(texto));
    QTest::keyClick(v.txtIrboleto, Qt::Key_Return);
    EXPECT_EQ(e.plataforma.ultimoMensaje(),
              QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3"));
    EXPECT_EQ(v.boletoActual(), 2);
  }
  v.txtIrboleto->setText(QStringLiteral("1"));
  QTest::keyClick(v.txtIrboleto, Qt::Key_Return);
  EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 1/3"));

  v.chkReintegros->setChecked(false);
  // Unticking reintegros empties the labels, and they stay empty when moving to another ticket.
  for (auto* l : v.lblReintegro) EXPECT_TRUE(l->text().isEmpty());
  Clic(v.imgAvanzar);
  EXPECT_TRUE(v.lblReintegro[0]->text().isEmpty());

  v.close();
  // Closing the window does not hide it; only the return button does.
  EXPECT_TRUE(v.isVisible());
  Clic(v.imgVolver);
  EXPECT_FALSE(v.isVisible());
}

TEST(VentanaVisualizar, eurodreamsYBonolotoCambianElBoleto) {
  {
    EntornoHerramientas e(QStringLiteral("EURODREAMS"));
    frmVisualizar v(e.almacen, e.plataforma);
    // Six bets per ticket: 13 bets fill 3 tickets, and column 6 (label 36 onward) is hidden.
    EXPECT_EQ(v.apuestasPorBoleto(), 6);
    EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral("(TIPO DE JUEGO SELECCIONADO: EURODREAMS)")));
    EXPECT_EQ(v.lblEtqCargarReintegros->text(), QStringLiteral("Cargar Sueños"));
    EXPECT_TRUE(v.lblColumna[36]->isHidden());
    e.plataforma.dialogos.push_back(
        {true, {e.FicheroTexto(QStringLiteral("e.txt"), Apuestas(13), std::vector<int>(13, 2))}, 1});
    Clic(v.cmdDesdeFichero);
    EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 1/3"));
  }
  {
    EntornoHerramientas e(QStringLiteral("BONOLOTO"));
    frmVisualizar v(e.almacen, e.plataforma);
    // In this game the reintegro panel is hidden and unticked, so files without seventh values
    // load; 16 bets make 2 tickets of 8.
    EXPECT_TRUE(v.picReintegros->isHidden());
    EXPECT_FALSE(v.chkReintegros->isChecked());
    e.plataforma.dialogos.push_back({true, {e.FicheroTexto(QStringLiteral("b.txt"), Apuestas(16))}, 1});
    Clic(v.cmdDesdeFichero);
    EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 1/2"));
  }
  {
    // Reintegros asked for, and the lines have none: the reader refuses the file.
    EntornoHerramientas e;
    frmVisualizar v(e.almacen, e.plataforma);
    e.plataforma.dialogos.push_back({true, {e.FicheroTexto(QStringLiteral("s.txt"), Apuestas(5))}, 1});
    Clic(v.cmdDesdeFichero);
    // Only the start of the message is compared, 37 characters up to the line break.
    EXPECT_EQ(e.plataforma.ultimoMensaje().left(37), QStringLiteral("AVISO: Se han importado 0 apuestas.\r\n"));
    EXPECT_EQ(v.lblNumeroBoleto->text(), QStringLiteral("Boleto actual : 0/0"));
    EXPECT_FALSE(v.imgPrimero->isEnabled());
    EXPECT_FALSE(v.txtIrboleto->isEnabled());
    EXPECT_TRUE(v.cmdDesdeFichero->isEnabled());
  }
}

}  // namespace
}  // namespace vx
