/*
 * Tests two filter windows, each opened on its own EntornoVentanas, whose store receives what the
 * window saves and whose fake platform records every message and answers queued file dialogs. In
 * the first window, each number has a combo box holding a percentage, and a set of min/max
 * interval boxes sits beside them. Its tests move between groups, check what leaving a group
 * refuses, and read and write a percentage file. In the second window, the tests edit two tables
 * of percentage boxes and a 100-item selection list. They then check what closing stores, what the
 * key filter and the length limit accept, and how files fill either table.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "gui/filters/frmFiltroCR.h"
#include "gui/filters/frmFiltroVALORACIONES.h"
#include "gui/ventanasgrupo_apoyo.h"

namespace vx {
namespace {

using namespace prueba;

// Numbers are 1-based and the combo array is 0-based, so number 1 is cboPorcentaje[0]. The entry
// is found by its text, so a value the list lacks gives index -1 and leaves no entry selected.
void Valorar(frmFiltroVALORACIONES& v, int numero, int valor) {
  QComboBox* c = v.cboPorcentaje[static_cast<size_t>(numero - 1)];
  c->setCurrentIndex(c->findText(QString::number(valor)));
}

// Sends a FocusIn event straight to the widget without moving the real focus; the sum label is
// recomputed only on such an event, as the next test shows.
void Enfocar(QWidget* w) {
  QFocusEvent foco(QEvent::FocusIn);
  QApplication::sendEvent(w, &foco);
}

// Group 2 starts in the store with number 7 at 40 and number 30 at 9, so moving to it shows what a
// loaded group looks like.
TEST(VentanaValoraciones, valorarIntervalosYNavegarGuardaElGrupo) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 10);
  e.almacen.valoracionNumero[2][7] = 40;
  e.almacen.valoracionNumero[2][30] = 9;  // 30 no longer marked
  e.almacen.valoracionMinima[2][1] = 10;
  e.almacen.valoracionMaxima[2][1] = 90;
  frmFiltroVALORACIONES v(e.almacen, e.plataforma);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("VALORACIONES (Máx. 10)"));
  // A marked number offers 101 entries, while number 30, not marked, gets a single disabled
  // "------" entry.
  EXPECT_EQ(v.cboPorcentaje[0]->count(), 101);
  EXPECT_EQ(v.cboPorcentaje[29]->count(), 1);
  EXPECT_FALSE(v.cboPorcentaje[29]->isEnabled());
  EXPECT_EQ(v.cboPorcentaje[29]->currentText(), QStringLiteral("------"));
  EXPECT_FALSE(v.cmdMENOSBloque->isEnabled());
  EXPECT_FALSE(e.activa(FILA_VALORACIONES));

  Valorar(v, 1, 50);
  Valorar(v, 2, 20);
  EXPECT_EQ(v.lblTitNumeros->text(), QStringLiteral("2 Valoraciones Seleccionadas"));
  EXPECT_EQ(v.lblSumaPorcentajes->text(), QStringLiteral("0"));  // follows at the next focus
  // After this focus event, the sum becomes 50 + 20 = 70.
  Enfocar(v.cboPorcentaje[2]);
  EXPECT_EQ(v.lblSumaPorcentajes->text(), QStringLiteral("70"));
  EXPECT_TRUE(e.activa(FILA_VALORACIONES));
  v.txtValoracionMinima[0]->setText(QStringLiteral("60"));
  v.txtValoracionMaxima[0]->setText(QStringLiteral("80"));

  // Moving on stores group 1 (numbers 1 and 2, interval 1 as 60..80) and loads group 2. On load,
  // the sum is shown at once (40) without waiting for a focus event.
  v.cmdMASBloque_Click();
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(e.almacen.valoracionNumero[1][1], 50);
  EXPECT_EQ(e.almacen.valoracionNumero[1][2], 20);
  EXPECT_EQ(e.almacen.valoracionMinima[1][1], 60);
  EXPECT_EQ(e.almacen.valoracionMaxima[1][1], 80);
  EXPECT_EQ(v.lblNumeroGrupo->text(), QStringLiteral("GRUPO 2"));
  EXPECT_TRUE(v.cmdMENOSBloque->isEnabled());
  EXPECT_EQ(v.cboPorcentaje[6]->currentText(), QStringLiteral("40"));
  EXPECT_EQ(v.cboPorcentaje[0]->currentText(), QStringLiteral("------"));
  EXPECT_EQ(v.lblSumaPorcentajes->text(), QStringLiteral("40"));

  // FilaListaFiltros reporting "2 de 10" matches the two groups filled out of the window's maximum
  // of 10.
  ASSERT_TRUE(v.imgVolver_Click());
  EXPECT_EQ(e.almacen.valoracionNumero[2][30], 0);  // dropped when its group is left
  EXPECT_EQ(e.almacen.valoracionNumero[2][7], 40);
  EXPECT_TRUE(FilaListaFiltros(e.almacen, FILA_VALORACIONES).contains(QStringLiteral("2 de 10")));
}

TEST(VentanaValoraciones, comprobacionesAlDejarElGrupo) {
  struct Caso {
    const char* minimo;
    const char* maximo;
    bool valorado;
    const char* mensaje;
  };
  // Each case sets interval 3 and may give number 3 the value 7. A blank minimum is refused as
  // null. An interval with a nonzero bound counts as active and needs a valued number, and a
  // valued number needs an active interval. An interval of 0..0 with no value passes, as does 0..5
  // with a value.
  const Caso casos[] = {
      {"", "0", false, "No se permiten valores nulos en los intervalos"},
      {"5", "0", true, "El valor mínimo de un intervalo no puede ser mayor que el valor máximo"},
      {"0", "5", false, "Hay intervalos activos y no ha seleccionado ninguna valoración en los números"},
      {"0", "0", true, "Hay seleccionadas valoraciones de números y no ha activado ningún intervalo"},
      {"0", "0", false, nullptr},
      {"0", "5", true, nullptr},
  };
  for (const Caso& c : casos) {
    EntornoVentanas e;
    MarcarPrincipal(e.almacen, 1, 10);
    frmFiltroVALORACIONES v(e.almacen, e.plataforma);
    v.txtValoracionMinima[2]->setText(QString::fromLatin1(c.minimo));
    v.txtValoracionMaxima[2]->setText(QString::fromLatin1(c.maximo));
    if (c.valorado) Valorar(v, 3, 7);
    v.cmdMASBloque_Click();
    if (!c.mensaje) {
      EXPECT_TRUE(e.plataforma.mensajes.empty());
      EXPECT_EQ(e.almacen.grupoVALORACIONES, 2);
      continue;
    }
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u) << c.mensaje;
    EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR GRUPO 1: ") + QString::fromUtf8(c.mensaje));
    EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Critico);
    // A refused case stays on group 1 and stores nothing for number 3.
    EXPECT_EQ(e.almacen.grupoVALORACIONES, 1);
    EXPECT_EQ(e.almacen.valoracionNumero[1][3], 0);
    EXPECT_FALSE(v.imgVolver_Click());  // the same checks refuse the close
  }
}

TEST(VentanaValoraciones, reinicioTeclasCasillaDeCierreYEuroDreams) {
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 10);
  e.almacen.tipoJuego = QStringLiteral("EURODREAMS");
  e.almacen.maxNumeroJuego = MAX_NUMERO_EURODREAMS;
  // With EURODREAMS and its maximum number, the combo for number 41 (index 40) and onward is
  // hidden, while number 40 stays visible.
  frmFiltroVALORACIONES v(e.almacen, e.plataforma);
  EXPECT_TRUE(v.cboPorcentaje[40]->isHidden());
  EXPECT_TRUE(v.lblNumeroFINAL[48]->isHidden());
  EXPECT_FALSE(v.cboPorcentaje[39]->isHidden());

  QTest::keyClick(v.txtValoracionMinima[1], Qt::Key_A);  // refused, still switches the row on
  EXPECT_TRUE(e.activa(FILA_VALORACIONES));
  // The refused letter leaves the minimum box at its "0".
  EXPECT_EQ(v.txtValoracionMinima[1]->text(), QStringLiteral("0"));

  Valorar(v, 4, 30);
  v.txtValoracionMaxima[0]->setText(QStringLiteral("50"));
  // This reset clears only the numbers' values and the sum; interval 1 keeps its maximum of 50.
  v.imgININumeros_Click();
  EXPECT_EQ(v.cboPorcentaje[3]->currentText(), QStringLiteral("------"));
  EXPECT_EQ(v.lblSumaPorcentajes->text(), QStringLiteral("0"));
  EXPECT_EQ(v.txtValoracionMaxima[0]->text(), QStringLiteral("50"));  // intervals kept
  v.show();
  // Both ways of leaving are refused because interval 1 (0..50) is active while no number has a
  // value.
  EXPECT_FALSE(v.close());
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR GRUPO 1: Hay intervalos activos y no ha seleccionado ninguna "
                           "valoración en los números"));
}

TEST(VentanaValoraciones, ficheroDePorcentajesIdaYVueltaYNumeroNoMarcado) {
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(QStringLiteral("val.txt"));
  EntornoVentanas e;
  MarcarPrincipal(e.almacen, 1, 10);
  {
    frmFiltroVALORACIONES v(e.almacen, e.plataforma);
    Valorar(v, 1, 100);
    Valorar(v, 10, 5);
    // Queues one accepted answer for the fake file dialog, naming "val" without an extension; the
    // file is then read back as "val.txt".
    e.plataforma.dialogos.push_back({true, {QDir(dir.path()).filePath(QStringLiteral("val"))}, 1});
    v.cmdGuardarPorcentajes_Click();
    EXPECT_TRUE(e.plataforma.mensajes.empty());
  }
  // The file is read only after the first window has gone out of scope.
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray linea = f.readAll();
  f.close();
  // The line holds one value per number, separated by spaces, with number 1 at 100 and number 10
  // at 5, and ends with CRLF.
  EXPECT_TRUE(linea.startsWith("100 0 0 0 0 0 0 0 0 5 0 "));
  EXPECT_TRUE(linea.endsWith(" 0\r\n"));

  frmFiltroVALORACIONES w(e.almacen, e.plataforma);
  e.plataforma.dialogos.push_back({true, {ruta}, 1});
  w.cmdAbrirPorcentajes_Click();
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(w.cboPorcentaje[0]->currentText(), QStringLiteral("100"));
  // The sum after loading is 100 + 5 = 105.
  EXPECT_EQ(w.lblSumaPorcentajes->text(), QStringLiteral("105"));
  EXPECT_FALSE(e.activa(FILA_VALORACIONES));  // file buttons do not switch the row on

  // A value for number 20, not marked: the load stops there; 1..19 keep theirs.
  QByteArray otra = "7";
  // Builds 49 values: 7 for number 1, then 0 for numbers 2 to 49, except 3 for number 20.
  for (int i = 2; i <= 49; ++i) otra += i == 20 ? " 3" : " 0";
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(otra);
  f.close();
  e.plataforma.dialogos.push_back({true, {ruta}, 1});
  w.cmdAbrirPorcentajes_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES"));
  EXPECT_EQ(w.cboPorcentaje[0]->currentText(), QStringLiteral("7"));
  EXPECT_EQ(w.cboPorcentaje[9]->currentText(), QStringLiteral("5"));  // its 0 left it alone
  // The sum is 7 from the file plus the 5 that number 10 kept.
  EXPECT_EQ(w.lblSumaPorcentajes->text(), QStringLiteral("12"));
}

// ---- Profitability coefficient ----

TEST(VentanaCR, abrirEditarYCerrarGuardaTablasYSeleccion) {
  EntornoVentanas e;
  {
    frmFiltroCR v(e.almacen, e.plataforma);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("COEFICIENTE RENTABILIDAD"));
    // The list has 100 items, written with a decimal comma, and item index i maps to rangosCR[i],
    // as the stored entries 7 and 24 below show.
    EXPECT_EQ(v.lstCR->count(), 100);
    EXPECT_EQ(v.lstCR->item(99)->text(), QStringLiteral("9,9"));
    EXPECT_TRUE(v.lstCR->selectedItems().isEmpty());
    EXPECT_FALSE(e.activa(FILA_COEFICIENTERENTABILIDAD));
    EXPECT_EQ(v.txtPorcentajesApostados[0]->text(), QStringLiteral("12,6"));
    EXPECT_EQ(v.txtPorcentajesReales[0]->text(), QStringLiteral("12,25"));

    v.lstCR->item(7)->setSelected(true);
    v.lstCR->item(24)->setSelected(true);
    EXPECT_TRUE(e.activa(FILA_COEFICIENTERENTABILIDAD));
    v.txtPorcentajesApostados[0]->setText(QStringLiteral("13,5"));
    // A decimal point is also accepted and is stored as 12.5; box index k goes to the store at k +
    // 1.
    v.txtPorcentajesReales[1]->setText(QStringLiteral("12.5"));
    v.txtPorcentajesReales[2]->setText(QStringLiteral(" "));
    v.show();
    EXPECT_FALSE(v.close());
    ASSERT_TRUE(v.imgVolver_Click());
  }
  EXPECT_EQ(e.almacen.porcentajesApostados[1], 13.5);
  EXPECT_EQ(e.almacen.porcentajesReales[2], 12.5);
  EXPECT_EQ(e.almacen.porcentajesReales[3], 0.0);  // blank: 0 without a message
  // A box left untouched still stores its shown default value.
  EXPECT_EQ(e.almacen.porcentajesApostados[7], 15.73);
  EXPECT_EQ(e.almacen.rangosCR[7], 1);
  EXPECT_EQ(e.almacen.rangosCR[24], 1);
  EXPECT_EQ(e.almacen.rangosCR[8], 0);
  EXPECT_TRUE(e.plataforma.mensajes.empty());

  // An accepted value switches the row on at opening.
  e.almacen.filtroActivo[FILA_COEFICIENTERENTABILIDAD] = false;
  e.almacen.rangosCR[100] = 1;  // not in the list: left as it is
  frmFiltroCR otra(e.almacen, e.plataforma);
  EXPECT_TRUE(e.activa(FILA_COEFICIENTERENTABILIDAD));
  EXPECT_TRUE(otra.imagenActivo());
  EXPECT_TRUE(otra.lstCR->item(24)->isSelected());
  // Resets table 0 (the bet percentages), which leaves every number at 0.0 once the window is
  // left.
  otra.imgINIPorcentajes_Click(0);
  ASSERT_TRUE(otra.imgVolver_Click());
  for (int i = 1; i <= MAX_NUMERO; ++i) EXPECT_EQ(e.almacen.porcentajesApostados[i], 0.0);
  EXPECT_EQ(e.almacen.rangosCR[100], 1);
}

TEST(VentanaCR, calcularYCajasQueNoSonNumeros) {
  EntornoVentanas e;
  frmFiltroCR v(e.almacen, e.plataforma);
  v.txtPorcentajesApostados[4]->clear();
  v.txtPorcentajesReales[1]->clear();
  // The bet table is checked before the real table, so number 5's blank bet box is reported before
  // number 2's blank real box.
  v.imgCalcular_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR EN NUMERO 5: EL % ESTA EN BLANCO (% APOSTADOS)"));
  v.txtPorcentajesApostados[4]->setText(QStringLiteral("1"));
  v.imgCalcular_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR EN NUMERO 2: EL % ESTA EN BLANCO (% REALES)"));
  EXPECT_EQ(e.plataforma.mensajes.size(), 2u);
  EXPECT_FALSE(e.activa(FILA_COEFICIENTERENTABILIDAD));

  // Key filter 4 on the bet boxes only.
  v.txtPorcentajesApostados[0]->clear();
  QTest::keyClicks(v.txtPorcentajesApostados[0], QStringLiteral("1a,2,"));
  // The letter and the second comma are refused by the bet boxes' filter.
  EXPECT_EQ(v.txtPorcentajesApostados[0]->text(), QStringLiteral("1,2"));
  v.txtPorcentajesReales[0]->clear();
  QTest::keyClicks(v.txtPorcentajesReales[0], QStringLiteral("ab"));
  EXPECT_EQ(v.txtPorcentajesReales[0]->text(), QStringLiteral("ab"));
  // The unfiltered real box accepts letters, so the check happens on leaving; it refuses the close
  // and stores nothing.
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR EN NUMERO 1: EL % NO ES UN NUMERO (% REALES)"));
  EXPECT_EQ(e.almacen.porcentajesReales[1], 12.25);  // nothing stored
}

TEST(VentanaCR, ficheroDePorcentajesDeCadaTabla) {
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(QStringLiteral("cr.txt"));
  EntornoVentanas e;
  frmFiltroCR v(e.almacen, e.plataforma);
  // The box holding "0,0" is written to the file as "0".
  v.txtPorcentajesReales[1]->setText(QStringLiteral("0,0"));
  e.plataforma.dialogos.push_back({true, {ruta}, 1});
  v.imgGuardarPorcentajes_Click(1);
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("12,25 0 12,25 "));
  f.close();

  e.plataforma.dialogos.push_back({true, {ruta}, 1});
  // A 0 in the file leaves the target box's current value in place, so only nonzero items replace
  // text.
  v.imgAbrirPorcentajes_Click(0);  // into the other table
  EXPECT_EQ(v.txtPorcentajesApostados[0]->text(), QStringLiteral("12,25"));
  EXPECT_EQ(v.txtPorcentajesApostados[1]->text(), QStringLiteral("11,87"));  // 0 leaves it

  v.txtPorcentajesApostados[3]->clear();
  e.plataforma.dialogos.push_back({true, {QDir(dir.path()).filePath(QStringLiteral("otro"))}, 1});
  // Saving with a blank box fails with a message ending in a parenthesis, and no "otro.txt" is
  // created.
  v.imgGuardarPorcentajes_Click(0);
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES (")));
  EXPECT_TRUE(e.plataforma.ultimoMensaje().endsWith(QLatin1Char(')')));
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("otro.txt"))));
  EXPECT_FALSE(e.activa(FILA_COEFICIENTERENTABILIDAD));
}

// The boxes show the stored values whole, whatever their length: opening and
// closing the window, touching nothing, stores every value back unchanged.
TEST(VentanaCR, abrirYCerrarNoCambiaNingunValor) {
  // Values with long or inexact fractions must come back equal with ==, so the boxes cannot round
  // them.
  const double valores[] = {1.0 / 3.0, 1237.5, 12.345, 99.875, 100000, 0.1 + 0.2};
  EntornoVentanas e;
  for (size_t k = 0; k < std::size(valores); ++k) {
    e.almacen.porcentajesApostados[k + 1] = valores[k];
    e.almacen.porcentajesReales[k + 11] = valores[k];
  }
  const auto apostados = e.almacen.porcentajesApostados;
  const auto reales = e.almacen.porcentajesReales;
  {
    frmFiltroCR v(e.almacen, e.plataforma);
    EXPECT_EQ(v.txtPorcentajesApostados[1]->text(), QStringLiteral("1237,5"));
    EXPECT_EQ(v.txtPorcentajesReales[14]->text(), QStringLiteral("100000"));
    ASSERT_TRUE(v.imgVolver_Click());
  }
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  for (int i = 1; i <= MAX_NUMERO; ++i) {
    EXPECT_EQ(e.almacen.porcentajesApostados[i], apostados[i]) << i;
    EXPECT_EQ(e.almacen.porcentajesReales[i], reales[i]) << i;
  }
}

// A loaded item replaces the box's text unchanged; the box's limit holds what
// the player types and pastes, also into a box that holds a longer text.
TEST(VentanaCR, ficheroConElementosLargosYTecleoHastaCinco) {
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(QStringLiteral("largos.txt"));
  QStringList items;
  for (int i = 1; i <= MAX_NUMERO; ++i) items << QStringLiteral("1");
  items[0] = QStringLiteral("1234,5");
  items[1] = QStringLiteral("33,333");
  items[2] = QStringLiteral("100000");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Writes one line of MAX_NUMERO space-separated items, the first three longer than the boxes'
  // typing limit.
  f.write(items.join(QLatin1Char(' ')).toUtf8() + "\r\n");
  f.close();

  EntornoVentanas e;
  frmFiltroCR v(e.almacen, e.plataforma);
  for (int t : {0, 1}) {
    e.plataforma.dialogos.push_back({true, {ruta}, 1});
    v.imgAbrirPorcentajes_Click(t);
  }
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  for (auto* tabla : {&v.txtPorcentajesApostados, &v.txtPorcentajesReales})
    for (int k = 0; k < 3; ++k) EXPECT_EQ((*tabla)[static_cast<size_t>(k)]->text(), items[k]);

  v.show();
  QLineEdit* caja = v.txtPorcentajesApostados[0];
  caja->setFocus();
  caja->end(false);
  // Typing at the end of "1234,5" is refused because the box allows five characters at most, and
  // that text is already longer.
  QTest::keyClicks(caja, QStringLiteral("7"));
  EXPECT_EQ(caja->text(), QStringLiteral("1234,5"));  // no longer than it was
  caja->clear();
  QTest::keyClicks(caja, QStringLiteral("1234567"));
  // Only the first five typed characters are kept.
  EXPECT_EQ(caja->text(), QStringLiteral("12345"));
  // The refused keys leave the box's history as it was.
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(caja->text(), QString());
  caja->redo();
  EXPECT_EQ(caja->text(), QStringLiteral("12345"));
  // A pasted number too long for the box is refused, never cut to another.
  QLineEdit* real = v.txtPorcentajesReales[3];
  real->clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("98,7654"));
  // The seven-character paste is refused whole rather than truncated; the five-character "98,76"
  // below fits.
  QTest::keyClick(real, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(real->text(), QString());
  QGuiApplication::clipboard()->setText(QStringLiteral("98,76"));
  QTest::keyClick(real, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(real->text(), QStringLiteral("98,76"));

  ASSERT_TRUE(v.imgVolver_Click());
  // The typed "12345" is stored in the bet table, while the loaded items stay in the real table as
  // 1234.5 and 100000.
  EXPECT_EQ(e.almacen.porcentajesApostados[1], 12345);
  EXPECT_EQ(e.almacen.porcentajesApostados[2], 33.333);
  EXPECT_EQ(e.almacen.porcentajesReales[1], 1234.5);
  EXPECT_EQ(e.almacen.porcentajesReales[4], 98.76);
  EXPECT_EQ(e.almacen.porcentajesReales[3], 100000);
}

}  // namespace
}  // namespace vx
