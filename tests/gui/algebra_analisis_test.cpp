// The analysis window over the final bets, and how the main window opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "core/informe.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/tools/frmAlgebra.h"
#include "gui/tools/frmAnalisis.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// SetUp selects PRIMITIVA with MAX_NUMERO as the top number, and Juego lets a test switch game
// before it opens a window.
class VentanaAnalisis : public ::testing::Test {
 protected:
  void SetUp() override { Juego(QStringLiteral("PRIMITIVA"), MAX_NUMERO); }
  void Juego(const QString& juego, int maximo) {
    almacen.tipoJuego = juego;
    almacen.maxNumeroJuego = static_cast<int16_t>(maximo);
  }
  // Rows are written 1-based in both row and column, and column 7 is the value the reintegro grid
  // counts. contadorReducidas is set to the row count and juegoApuestasFinales is stamped with the
  // current game, so the bets match the game being shown.
  void Finales(const std::vector<std::array<int, 7>>& filas) {
    almacen.apuestasFinales.redimensionar(static_cast<int64_t>(filas.size()));
    for (size_t i = 0; i < filas.size(); ++i)
      for (int c = 1; c <= 7; ++c)
        almacen.apuestasFinales(static_cast<int64_t>(i + 1), c) = static_cast<uint8_t>(filas[i][c - 1]);
    almacen.contadorReducidas = static_cast<int64_t>(filas.size());
    almacen.juegoApuestasFinales = almacen.tipoJuego;
  }
  // The number of leading rows to analyse has to be set before Form_Activate, which fills the
  // labels from those rows.
  std::unique_ptr<frmAnalisis> Abrir(int32_t apuestas) {
    auto v = std::make_unique<frmAnalisis>(almacen, plataforma);
    v->publicApuestasAnalizar = apuestas;
    v->Form_Activate();
    return v;
  }
  // The style sheet carries the label's background, so two equal sheets mean the same colour.
  static QString Fondo(const QLabel* l) { return l->styleSheet(); }

  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
};

// Three rows are written and the first 2 are analysed. Number 1 is in rows 1 and 2, so lblN[0]
// shows 2, and number 10 is only in row 2, so lblN[9] shows 1. Number 7 appears only in row 3 and
// stays blank. Extra value 3 is in both rows, so lblR[3] shows 2, while the 9 from row 3 is left
// uncounted.
TEST_F(VentanaAnalisis, cuentaLasPrimerasApuestasYCambiaDeModo) {
  Finales({{1, 2, 3, 4, 5, 6, 3}, {1, 10, 20, 30, 40, 49, 3}, {7, 8, 9, 10, 11, 12, 9}});
  auto v = Abrir(2);
  EXPECT_EQ(v->windowTitle(), QStringLiteral("ANALISIS"));
  EXPECT_EQ(v->lblN[0]->text(), QStringLiteral("2"));
  EXPECT_EQ(v->lblN[9]->text(), QStringLiteral("1"));
  EXPECT_EQ(v->lblN[6]->text(), QString());  // row 3 is not analysed
  EXPECT_EQ(v->lblR[3]->text(), QStringLiteral("2"));
  EXPECT_EQ(v->lblR[9]->text(), QString());
  EXPECT_NE(Fondo(v->lblN[0]), Fondo(v->lblN[6]));  // yellow against white
  EXPECT_EQ(Fondo(v->lblN[6]), Fondo(v->lblR[9]));
  EXPECT_EQ(v->imgSwitch->toolTip(), QStringLiteral("Ver porcentajes"));
  EXPECT_EQ(v->fraReintegros->title(), QStringLiteral("Análisis de los Reintegros"));

  // In percentage mode each count is divided by the 2 analysed bets: 2/2 shows 100% and number 2's
  // 1/2 shows 50%. Blank labels stay blank.
  v->imgSwitch->click();
  EXPECT_EQ(v->imgSwitch->toolTip(), QStringLiteral("Ver número de apuestas"));
  EXPECT_EQ(v->lblN[0]->text(), QStringLiteral("100%"));
  EXPECT_EQ(v->lblN[1]->text(), QStringLiteral("50%"));
  EXPECT_EQ(v->lblN[6]->text(), QString());

  // The report follows the mode shown.
  v->imgVerAnalisis->click();
  // The report goes to the path RutaInforme builds for ANALISIS and is handed to the editor
  // exactly once. Its lines end in CRLF, each value takes a ten-character column, and a count of
  // zero shows as --.
  const QString ruta = RutaInforme(plataforma, QStringLiteral("ANALISIS"));
  ASSERT_EQ(plataforma.abiertosEnEditor, std::vector<QString>{ruta});
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(texto.contains(QStringLiteral("\r\n1 100%      11 --        ")));
  EXPECT_TRUE(texto.contains(QStringLiteral("REINTEGROS\r\n0 --        1 --        2 --        3 100%")));

  // A second click goes back to plain counts.
  v->imgSwitch->click();
  EXPECT_EQ(v->imgSwitch->toolTip(), QStringLiteral("Ver porcentajes"));
  EXPECT_EQ(v->lblN[0]->text(), QStringLiteral("2"));
}

// The grids follow the game set before each Abrir. BONOLOTO hides the reintegro frame, leaves its
// title empty and keeps number 49 visible. EURODREAMS titles the frame for dreams, hides numbers
// above 40 and shows extra values 1 to 5 only.
TEST_F(VentanaAnalisis, rejillasSegunElJuego) {
  Finales({{1, 2, 3, 4, 5, 40, 5}});
  Juego(QStringLiteral("BONOLOTO"), MAX_NUMERO);
  auto b = Abrir(1);
  EXPECT_TRUE(b->fraReintegros->isHidden());
  EXPECT_TRUE(b->fraReintegros->title().isEmpty());
  EXPECT_FALSE(b->lblNumero[48]->isHidden());

  Juego(QStringLiteral("EURODREAMS"), MAX_NUMERO_EURODREAMS);
  auto e = Abrir(1);
  EXPECT_EQ(e->fraReintegros->title(), QStringLiteral("Análisis de los Sueños"));
  for (int i = 0; i < MAX_NUMERO; ++i) {
    EXPECT_EQ(e->lblNumero[static_cast<size_t>(i)]->isHidden(), i >= 40) << i;
    EXPECT_EQ(e->lblN[static_cast<size_t>(i)]->isHidden(), i >= 40) << i;
  }
  for (int k = 0; k <= 9; ++k)
    EXPECT_EQ(e->lblR[static_cast<size_t>(k)]->isHidden(), k < 1 || k > 5) << k;
  // The single row's extra value 5 is counted under lblR[5].
  EXPECT_EQ(e->lblR[5]->text(), QStringLiteral("1"));
}

// With contadorReducidas at 0 the main window shows an error and opens no window.
TEST_F(VentanaAnalisis, laVentanaPrincipalLaAbreConSusApuestas) {
  frmPrincipal principal(almacen, plataforma);
  ConectarAlgebra(principal, almacen, plataforma);
  almacen.contadorReducidas = 0;
  principal.AnalizarApuestas();
  EXPECT_EQ(plataforma.ultimoMensaje(), QStringLiteral("ERROR: No hay apuestas generadas"));

  Finales({{1, 2, 3, 4, 5, 6, 3}, {1, 2, 3, 4, 5, 7, 3}});
  almacen.tipoJuego = QStringLiteral("PRIMITIVA");
  int32_t vistas = -1;
  QString numeroUno;
  // AnalizarApuestas shows the window modally, so a zero-delay timer inspects it from inside that
  // modal loop. It records how many bets were passed in and the count for number 1, then closes
  // the window so the call can return.
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<frmAnalisis*>(QApplication::activeModalWidget());
    if (!v) return;
    vistas = v->publicApuestasAnalizar;
    numeroUno = v->lblN[0]->text();
    v->close();  // its close box closes it
  });
  principal.AnalizarApuestas();
  // Both generated bets are passed in, and number 1 is in both.
  EXPECT_EQ(vistas, 2);
  EXPECT_EQ(numeroUno, QStringLiteral("2"));
}

}  // namespace
}  // namespace vx
