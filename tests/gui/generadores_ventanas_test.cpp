/*
 * Runs the generator windows: random picks opened from the main window, the hooks that open each
 * tool, the bet generator and the percentage generator. Tests that need the main window build a
 * whole application with a fake platform. In those tests, a zero-delay timer acts inside the modal
 * window once its event loop is running, then closes it with the return button. The other tests
 * build a window alone from the helper store set to one game, then check counters, grid marks and
 * the .VTX files written through the queued dialog answers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "gui/aplicacion.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/tools/conectar_generadores.h"
#include "gui/tools/frmAlazar.h"
#include "gui/tools/frmGeneradorApuestas.h"
#include "gui/tools/frmGeneradorApuestasXPorcentaje.h"
#include "gui/generadores_apoyo.h"
#include "tools/generadores_apoyo.h"

namespace vx {
namespace {

using prueba::Clic;
using prueba::EntornoHerramientas;
using prueba::Marcada;

// Counts the marked labels from number desde up to MAX_NUMERO; called with the game maximum plus
// one, it reports marks outside the game's range.
int MarcadasHasta(const RejillaEtiquetas& rejilla, int desde) {
  int n = 0;
  for (int v = desde; v <= MAX_NUMERO; ++v) n += Marcada(rejilla[static_cast<size_t>(v - 1)]) ? 1 : 0;
  return n;
}

TEST(VentanaAlazar, pronosticoAleatorioMarcaLaRejillaPrincipalYSusContadores) {
  Aplicacion app(std::make_unique<prueba::PlataformaFalsa>());
  frmPrincipal& principal = app.ventanaPrincipal();
  ConectarGeneradores(principal, app.almacen(), app.plataforma());
  principal.show();
  // These two hand marks must be gone once the random pick is made.
  Clic(principal.lblNumero[0]);  // marked by hand: cleared by the pick
  Clic(principal.lblNumero[1]);

  bool vista = false;
  // The timer fires inside the modal loop opened below, so it sees the random pick window as the
  // active modal widget.
  QTimer::singleShot(0, [&] {
    auto* ventana = qobject_cast<frmAlazar*>(QApplication::activeModalWidget());
    vista = ventana != nullptr;
    if (!ventana) return;
    EXPECT_EQ(ventana->cboNumeros->count(), 49);
    EXPECT_EQ(ventana->cboNumeros->currentText(), QStringLiteral("6"));
    // Index 7 gives eight numbers, as the label check below shows.
    ventana->cboNumeros->setCurrentIndex(7);
    Clic(ventana->cmdAlazar);
    // The main window follows each press while the window stays open.
    EXPECT_EQ(principal.lblTipoCombinacion->text(), QStringLiteral("8 Números"));
    Clic(ventana->imgVolver);
  });
  principal.cboTipoCombinacion->setCurrentIndex(1);
  principal.cboTipoCombinacion_Click();
  // Fails if the timer ran without finding the modal window.
  ASSERT_TRUE(vista);
  int marcados = 0;
  for (auto* l : principal.lblNumero) marcados += Marcada(l) ? 1 : 0;
  EXPECT_EQ(marcados, 8);
  EXPECT_EQ(principal.lblTipoCombinacion->text(), QStringLiteral("8 Números"));
  // Eight numbers taken six at a time give C(8,6) = 28 initial bets, all of which are still
  // counted after conditioning, and none are reduced.
  EXPECT_EQ(principal.lblApuestasIniciales->text(), QStringLiteral("28"));
  EXPECT_EQ(principal.lblApuestasCondicionadas->text(), QStringLiteral("28"));
  EXPECT_EQ(principal.lblApuestasReducidas->text(), QStringLiteral("0"));
}

TEST(ConectarGeneradores, cadaGanchoAbreSuVentanaConElJuegoDelMomento) {
  Aplicacion app(std::make_unique<prueba::PlataformaFalsa>());
  frmPrincipal& principal = app.ventanaPrincipal();
  ConectarGeneradores(principal, app.almacen(), app.plataforma());
  // The game chosen here must reach each window: the windows with a number combo are expected to
  // offer 40 options.
  principal.cboTipoJuego->setCurrentIndex(2);
  principal.cboTipoJuego_Click();
  struct Caso { std::function<void()> gancho; const char* ventana; };
  const Caso casos[] = {
      {principal.servicios.ventanaAlazar, "frmAlazar"},
      {principal.ventanasMenu.generadorApuestas, "frmGeneradorApuestas"},
      {principal.ventanasMenu.generadorApuestasXPorcentaje, "frmGeneradorApuestasXPorcentaje"},
      {principal.ventanasMenu.sistemasPropios, "frmSistemasPropios"},
      {principal.ventanasMenu.visualizar, "frmVisualizar"},
  };
  // Each hook should open its window as a modal; the timer records the window's object name and
  // combo size, then closes it.
  for (const Caso& c : casos) {
    // A hook left unset would fail here instead of throwing when called.
    ASSERT_TRUE(c.gancho) << c.ventana;
    QString vista;
    int opciones = 0;
    QTimer::singleShot(0, [&] {
      auto* ventana = qobject_cast<VentanaHerramienta*>(QApplication::activeModalWidget());
      if (!ventana) return;
      vista = ventana->objectName();
      if (auto* numeros = ventana->findChild<QComboBox*>(QStringLiteral("cboNumeros")))
        opciones = numeros->count();
      Clic(ventana->imgVolver);
    });
    c.gancho();
    EXPECT_EQ(vista, QString::fromLatin1(c.ventana));
    // Windows with no "cboNumeros" combo leave the count at 0 and skip this check.
    if (opciones) { EXPECT_EQ(opciones, 40) << c.ventana; }
  }
}

TEST(VentanaGeneradorApuestas, contadoresMarcasYAzar) {
  // The same checks run for a 49-number game and a 40-number game.
  for (const char* juego : {"PRIMITIVA", "EURODREAMS"}) {
    EntornoHerramientas e(QString::fromLatin1(juego));
    frmGeneradorApuestas v(e.almacen, e.plataforma);
    const int maximo = e.almacen.maxNumeroJuego;
    EXPECT_EQ(v.lblTipoCombinacion->text(), QStringLiteral("0 Números"));
    EXPECT_EQ(v.lblApuestasIniciales->text(), QStringLiteral("0 Apuestas"));
    EXPECT_EQ(v.txtApuestas->text(), QStringLiteral("1"));
    EXPECT_EQ(v.cboNumeros->count(), maximo);
    // Labels past the game maximum are hidden.
    for (int i = 0; i < MAX_NUMERO; ++i) EXPECT_EQ(v.lblNumero[static_cast<size_t>(i)]->isHidden(), i + 1 > maximo);
    // Clicks numbers 1, 6, 11, ..., 31; seven numbers give C(7,6) = 7 bets.
    for (int i = 0; i < 7; ++i) v.lblNumero_Click(i * 5);
    EXPECT_EQ(v.lblTipoCombinacion->text(), QStringLiteral("7 Números"));
    EXPECT_EQ(v.lblApuestasIniciales->text(), QStringLiteral("7 Apuestas"));
    // The last combo entry picks every number of the game.
    v.cboNumeros->setCurrentIndex(maximo - 1);
    Clic(v.cmdAlazar);
    EXPECT_EQ(v.lblTipoCombinacion->text(), QString::number(maximo) + QStringLiteral(" Números"));
    EXPECT_EQ(MarcadasHasta(v.lblNumero, maximo + 1), 0);
    v.cboNumeros->setCurrentIndex(5);
    // Each of 20 random picks of six must mark exactly six numbers, all within the game range.
    for (int vez = 0; vez < 20; ++vez) {
      Clic(v.cmdAlazar);
      ASSERT_EQ(VentanaHerramienta::ContarMarcadas(v.lblNumero), 6);
      ASSERT_EQ(MarcadasHasta(v.lblNumero, maximo + 1), 0);
    }
    Clic(v.imgININumeros);
    EXPECT_EQ(v.lblTipoCombinacion->text(), QStringLiteral("0 Números"));
    EXPECT_EQ(v.lblApuestasIniciales->text(), QStringLiteral("0 Apuestas"));
  }
}

TEST(VentanaGeneradorApuestas, generaElFicheroYSoloCierraConVolver) {
  EntornoHerramientas e(QStringLiteral("EURODREAMS"));
  frmGeneradorApuestas v(e.almacen, e.plataforma);
  v.show();
  for (int numero : {3, 9, 14, 22, 27, 33, 40}) Clic(v.lblNumero[static_cast<size_t>(numero - 1)]);
  QTest::keyClick(v.txtApuestas, Qt::Key_End);
  // Letters are refused and digits appended, so "1" becomes "10".
  QTest::keyClick(v.txtApuestas, 'a');  // refused
  QTest::keyClick(v.txtApuestas, '0');
  EXPECT_EQ(v.txtApuestas->text(), QStringLiteral("10"));
  v.txtApuestas->setText(QStringLiteral("7"));
  const QString ruta = e.Responder(QStringLiteral("siete"));
  Clic(v.cmdGenerar);
  EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  TablaApuestas t;
  // The window appends ".VTX" to the name returned by the dialog.
  ASSERT_EQ(prueba::LeerApuestas(ruta + QStringLiteral(".VTX"), t), 7);
  EXPECT_EQ(prueba::CabeceraFichero(ruta + QStringLiteral(".VTX")), QStringLiteral("03091422273340"));
  // Each of the seven bets has 1 in column 7.
  for (int j = 1; j <= 7; ++j) EXPECT_EQ(t(j, 7), 1);
  EXPECT_TRUE(v.cmdGenerar->isEnabled());
  EXPECT_TRUE(v.picNumeros->isEnabled());
  EXPECT_EQ(v.lblProgressBar->value(), 0);

  v.close();
  // Neither closing the window nor pressing Escape hides it; only the return button does.
  EXPECT_TRUE(v.isVisible());
  QTest::keyClick(&v, Qt::Key_Escape);
  EXPECT_TRUE(v.isVisible());
  Clic(v.imgVolver);
  EXPECT_FALSE(v.isVisible());
}

TEST(VentanaGeneradorXPorcentaje, cuentaAlMomentoYSumaAlRecibirElFoco) {
  EntornoHerramientas e(QStringLiteral("EURODREAMS"));
  frmGeneradorApuestasXPorcentaje v(e.almacen, e.plataforma);
  v.show();
  for (int i = 0; i < MAX_NUMERO; ++i) {
    EXPECT_EQ(v.cboPorcentaje[static_cast<size_t>(i)]->isHidden(), i + 1 > 40);
    // Each number has a combo of 101 entries; numbers above 40 are hidden.
    EXPECT_EQ(v.cboPorcentaje[static_cast<size_t>(i)]->count(), 101);
  }
  EXPECT_EQ(v.lblTitNumeros->text(), QStringLiteral("0 Porcentajes de Números Seleccionados"));
  const int elegidos[][2] = {{1, 50}, {7, 20}, {14, 30}, {22, 10}, {35, 80}, {40, 100}};
  for (const auto& par : elegidos) v.cboPorcentaje[static_cast<size_t>(par[0] - 1)]->setCurrentIndex(par[1]);
  EXPECT_EQ(v.lblTitNumeros->text(), QStringLiteral("6 Porcentajes de Números Seleccionados"));
  // The count follows each choice, but the sum is only updated when a combo receives focus.
  EXPECT_EQ(v.lblSumaPorcentajes->text(), QStringLiteral("0"));
  v.activateWindow();
  v.cboPorcentaje[3]->setFocus();
  QApplication::processEvents();
  // 50 + 20 + 30 + 10 + 80 + 100 = 290.
  EXPECT_EQ(v.lblSumaPorcentajes->text(), QStringLiteral("290"));

  const QString ruta = e.Responder(QStringLiteral("lote.txt"));
  v.txtApuestas->setText(QStringLiteral("40"));
  Clic(v.cmdGenerar);
  EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  // The window writes "lote.VTX", not the name returned by the dialog.
  const QString escrito = e.dir.filePath(QStringLiteral("lote.VTX"));
  EXPECT_EQ(prueba::CabeceraFichero(escrito), QStringLiteral("010714223540"));
  TablaApuestas t;
  ASSERT_EQ(prueba::LeerApuestas(escrito, t), 40);
  int veces40 = 0;
  // Number 40 has 100 %, and column 6 of each of the 40 bets holds 40.
  for (int j = 1; j <= 40; ++j) veces40 += t(j, 6) == 40 ? 1 : 0;
  EXPECT_EQ(veces40, 40);
  EXPECT_TRUE(v.fraPorcentajes->isEnabled());

  // While the bets are written the percentages cannot be cleared.
  v.BloquearControles();
  EXPECT_FALSE(v.imgININumeros->isEnabled());
  v.DesbloquearControles();
  Clic(v.imgININumeros);
  EXPECT_EQ(v.lblSumaPorcentajes->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblTitNumeros->text(), QStringLiteral("0 Porcentajes de Números Seleccionados"));
  Clic(v.cmdGenerar);
  // After clearing, no percentages remain, so generating warns that at least six are needed.
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 6 PORCENTAJES DE NUMEROS"));
}

}  // namespace
}  // namespace vx
