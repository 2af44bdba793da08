/*
 * Drives frmGarantiasTOTAL on guarantee systems built by PrepararSistemaGarantias. It checks the
 * titles and options, compares the grid with what the engine computes alone, and covers the row
 * selector, the reports written for one size or for all, the stop button and the
 * extended-guarantees viewer. PlataformaConBombeo calls alBombear at each event pump during a run,
 * which lets a test look at the locked window or press Stop in the middle of the work; bombeos
 * counts those pumps. Each test calls Preparar before Abrir, and calling both again starts over
 * with a fresh store and window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <random>

#include "core/almacen.h"
#include "gui/processing/frmGarantiasTOTAL.h"
#include "processing/garantias_ejecucion_apoyo.h"

namespace vx {
namespace {

using prueba::LeerFichero;
using prueba::RutaInformeGarantias;

// The text box hands back lines split by \n, so engine text with \r\n is normalised before
// comparing; the argument is copied, not changed.
QString Caja(const QString& texto) {
  return QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class VentanaGarantias : public ::testing::Test {
 protected:
  // Replaces the store with a fresh one, then builds an n-number system over the given final bets
  // and the shared conditioned bets.
  void Preparar(int n = 10, const std::vector<std::array<uint8_t, 6>>& finales = prueba::FINALES_DIEZ) {
    a = Almacen();
    prueba::PrepararSistemaGarantias(a, n, finales, prueba::CONDICIONADAS_DIEZ);
  }
  void Abrir() {
    v = std::make_unique<frmGarantiasTOTAL>(a, p, nullptr);
    v->show();
  }
  void Pulsar(QAbstractButton* boton) { QTest::mouseClick(boton, Qt::LeftButton); }
  // Row c counts as shown only when its bets label, its percentage label and all seven of its
  // cells are visible.
  bool FilaVisible(int c) const {
    bool visible = v->lblApu[c]->isVisible() && v->lblPor[c]->isVisible();
    for (int j = 0; j <= 6; ++j) visible = visible && v->lblde[c][j]->isVisible();
    return visible;
  }
  bool ControlesHabilitados() const {
    for (QWidget* w : {static_cast<QWidget*>(v->txtResumen), static_cast<QWidget*>(v->picOpciones),
                       static_cast<QWidget*>(v->cboTipoGarantias),
                       static_cast<QWidget*>(v->imgCalcularGarantias),
                       static_cast<QWidget*>(v->imgVerInformeTabulado),
                       static_cast<QWidget*>(v->imgVolver),
                       static_cast<QWidget*>(v->imgGarantiasExtendidas)})
      if (!w->isEnabled()) return false;
    return true;
  }
  // The display of size k computed by the engine alone.
  TablaGarantias Esperada(int k) {
    Almacen copia = a;
    prueba::PlataformaFalsa otra;
    ControlGarantias control;
    EstadisticasGarantias e;
    TablaGarantias t;
    int64_t total = 0;
    MostrarFilasParaTamano(t, k);
    CalcularGarantiasSistemaTotal(copia, otra, control, static_cast<int32_t>(a.contadorReducidas),
                                  k, e, &total);
    MostrarTablaGarantias(t, e, total, k);
    return t;
  }
  // Each cell's tooltip must repeat its text, and the summary box must match the engine's summary.
  void EsperarRejilla(const TablaGarantias& t) {
    for (int c = 0; c <= 6; ++c) {
      EXPECT_EQ(v->lblApu[c]->text(), t.apuestas[c]) << c;
      EXPECT_EQ(v->lblPor[c]->text(), t.porcentajes[c]) << c;
      for (int j = 0; j <= 6; ++j) {
        EXPECT_EQ(v->lblde[c][j]->text(), t.celdas[c][j]) << c << j;
        EXPECT_EQ(v->lblde[c][j]->toolTip(), t.celdas[c][j]) << c << j;
      }
    }
    EXPECT_EQ(v->txtResumen->toPlainText(), Caja(t.resumen));
  }

  Almacen a;
  prueba::PlataformaConBombeo p;
  std::unique_ptr<frmGarantiasTOTAL> v;
};

// Case one: type 0 on 10 numbers gives 210 = C(10,6) total bets, puts the count on title 2 and
// disables option 1. Case two: type 2 on 49 numbers gives 13.983.816 = C(49,6), puts the count on
// title 1 and disables option 2.
TEST_F(VentanaGarantias, abreConLosTitulosDeCadaTipoDePronostico) {
  struct Caso {
    int n, tipoPronostico;
    QString total;
    int conCuenta, deshabilitada;
  };
  for (const Caso& caso : {Caso{10, 0, QStringLiteral("210"), 2, 1},
                           Caso{49, 2, QStringLiteral("13.983.816"), 1, 2}}) {
    Preparar(caso.n);
    a.tipoPronostico = static_cast<int16_t>(caso.tipoPronostico);
    // In the title that carries a count, this is shown with a thousands dot as 1.234.
    a.contadorCondicionadas = 1234;
    Abrir();
    const QString nombres[3] = {QStringLiteral("TOTAL"), QStringLiteral("IMPORTADO"),
                                QStringLiteral("CONDICIONADO")};
    EXPECT_EQ(v->lblTitulo[0]->text(),
              QStringLiteral("Garantías sobre el SISTEMA TOTAL (%1 Apuestas)").arg(caso.total));
    const int sinCuenta = 3 - caso.conCuenta;
    EXPECT_EQ(v->lblTitulo[caso.conCuenta]->text(),
              QStringLiteral("Garantías sobre el SISTEMA %1 (1.234 Apuestas)").arg(nombres[caso.conCuenta]));
    EXPECT_EQ(v->lblTitulo[sinCuenta]->text(),
              QStringLiteral("Garantías sobre el SISTEMA %1").arg(nombres[sinCuenta]));
    EXPECT_FALSE(v->optTipoGarantias[caso.deshabilitada]->isEnabled());
    EXPECT_TRUE(v->optTipoGarantias[3 - caso.deshabilitada]->isEnabled());
    EXPECT_TRUE(v->optTipoGarantias[0]->isChecked());
    // The title of the chosen option is black and the others are grey.
    EXPECT_EQ(v->lblTitulo[0]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(v->lblTitulo[1]->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(v->lblTituloApuestas->text(), QStringLiteral("Apuestas actuales : 4"));

    ASSERT_EQ(v->cboTipoGarantias->count(), 7);
    EXPECT_EQ(v->cboTipoGarantias->itemText(0), QStringLiteral("Todas"));
    EXPECT_EQ(v->cboTipoGarantias->itemText(3), QStringLiteral("si 3 Aciertos"));
    // The selector starts on its last item, si 6, and the grid starts visible and empty.
    EXPECT_EQ(v->cboTipoGarantias->currentIndex(), 6);
    EXPECT_FALSE(v->picVentanaGarantias->isVisible());
    EXPECT_FALSE(v->picVisorMiniGarantias->isVisible());
    for (int c = 0; c <= 6; ++c) {
      EXPECT_TRUE(FilaVisible(c));
      EXPECT_TRUE(v->lblPor[c]->text().isEmpty());
    }
    EXPECT_TRUE(v->txtResumen->toPlainText().isEmpty());
  }
}

TEST_F(VentanaGarantias, calculaLaGarantiaSi6YMuestraLoQueDaElMotor) {
  Preparar();
  Abrir();
  bool bloqueada = false;
  // Checked at each pump: the progress panel shows, Cerrar and the options are locked, Stop can be
  // used and the progress caption is set.
  p.alBombear = [&] {
    bloqueada = v->picVentanaGarantias->isVisible() && !v->imgVolver->isEnabled() &&
                !v->picOpciones->isEnabled() && !v->txtResumen->isEnabled() &&
                v->cmdStop->isEnabled() &&
                v->lbltituloProgress->text() == QStringLiteral("Calculando garantías y porcentajes ...");
  };

  Pulsar(v->imgCalcularGarantias);

  EXPECT_TRUE(bloqueada);
  EXPECT_FALSE(v->picVentanaGarantias->isVisible());
  EXPECT_TRUE(ControlesHabilitados());
  const TablaGarantias t = Esperada(6);
  EsperarRejilla(t);
  // Each of the 210 bets of the 10-number system lands in exactly one class, so the class counts
  // add up to 210.
  int suma = 0;
  for (int c = 0; c <= 6; ++c) suma += v->lblApu[c]->text().toInt();
  EXPECT_EQ(suma, 210);
  EXPECT_EQ(v->lblPor[0]->text(), QStringLiteral("100,000% 0 si 6"));
  // A single size writes no report until asked; the button writes and opens it.
  EXPECT_FALSE(QFile::exists(RutaInformeGarantias(p, 6)));
  Pulsar(v->imgVerInformeTabulado);
  ASSERT_EQ(p.abiertosEnEditor.size(), 1u);
  EXPECT_EQ(p.abiertosEnEditor[0], RutaInformeGarantias(p, 6));
  // The size 6 report has eight lines, and the Todas test finds k + 2 lines for every size k.
  EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, 6)).count('\n'), 8);
}

TEST_F(VentanaGarantias, elSelectorOcultaLasFilasYLaOpcionLasVacia) {
  Preparar();
  Abrir();
  // Rows shown for each selector item, class 6 first.
  const char* filas[7] = {"1111111", "0000011", "0000111", "0001111",
                          "0011111", "0111111", "1111111"};
  Pulsar(v->imgCalcularGarantias);
  const QString porcentaje6 = v->lblPor[6]->text();
  // Items 0 and 6 show every row, and item k from 1 to 5 shows rows 0 to k. The strings are read
  // with class 6 first, so item 2, 0000111, shows rows 0, 1 and 2.
  for (int item = 0; item <= 6; ++item) {
    v->cboTipoGarantias->setCurrentIndex(item);
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(FilaVisible(c), filas[item][6 - c] == '1') << item << c;
    EXPECT_EQ(v->lblPor[6]->text(), porcentaje6) << item;  // no caption changes
  }

  v->cboTipoGarantias->setCurrentIndex(2);
  // Choosing option 2 hides the selector, puts it back on si 6, empties the grid and recolours the
  // titles.
  v->optTipoGarantias[2]->setChecked(true);
  EXPECT_FALSE(v->cboTipoGarantias->isVisible());
  EXPECT_EQ(v->cboTipoGarantias->currentIndex(), 6);
  for (int c = 0; c <= 6; ++c) {
    EXPECT_TRUE(FilaVisible(c)) << c;
    EXPECT_TRUE(v->lblPor[c]->text().isEmpty()) << c;
  }
  EXPECT_EQ(v->lblTitulo[2]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(v->lblTitulo[0]->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));

  Pulsar(v->imgCalcularGarantias);
  EXPECT_EQ(v->lblApu[6]->text(), QStringLiteral("1"));  // the conditioned bet that is final
  EXPECT_EQ(v->lblPor[6]->text(), QStringLiteral("020,000% 6 si 6"));

  // Back on option 0 the selector returns, and the grid is emptied again.
  v->optTipoGarantias[0]->setChecked(true);
  EXPECT_TRUE(v->cboTipoGarantias->isVisible());
  EXPECT_TRUE(v->lblApu[6]->text().isEmpty());
}

// Item 0 computes every size, writing six reports and opening none. It then leaves the selector on
// Todas with the size 6 grid shown.
TEST_F(VentanaGarantias, todasEscribeSeisInformesYVuelveATodas) {
  Preparar();
  Abrir();
  v->cboTipoGarantias->setCurrentIndex(0);

  Pulsar(v->imgCalcularGarantias);

  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, k)).count('\n'), k + 2) << k;
  EXPECT_TRUE(p.abiertosEnEditor.empty());
  EXPECT_EQ(v->cboTipoGarantias->currentIndex(), 0);
  for (int c = 0; c <= 6; ++c) EXPECT_TRUE(FilaVisible(c)) << c;
  EsperarRejilla(Esperada(6));
  EXPECT_TRUE(ControlesHabilitados());
}

TEST_F(VentanaGarantias, detenerTodasConservaElInformeAnteriorDelTamanoInterrumpido) {
  // Size 3 of 14 numbers polls the Stop flag once it has measured 300 scenarios.
  Preparar(14, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {2, 5, 8, 11, 13, 14}});
  Abrir();
  const QByteArray anterior("informe anterior\r\n");
  // Every report starts with known text, so the test can tell which sizes were rewritten.
  for (int k = 1; k <= 6; ++k) prueba::EscribirFichero(RutaInformeGarantias(p, k), anterior);
  v->cboTipoGarantias->setCurrentIndex(0);
  // The selector follows the size being computed, so Stop is pressed once size 3 starts; the
  // detener check keeps it from being pressed twice.
  p.alBombear = [&] {
    if (v->cboTipoGarantias->currentIndex() == 3 && !v->detener) Pulsar(v->cmdStop);
  };

  Pulsar(v->imgCalcularGarantias);

  // Sizes 1 and 2 finished and were rewritten, while the interrupted size 3 and the sizes 4 to 6
  // that never started keep the old text.
  EXPECT_NE(LeerFichero(RutaInformeGarantias(p, 1)), anterior);
  EXPECT_NE(LeerFichero(RutaInformeGarantias(p, 2)), anterior);
  for (int k = 3; k <= 6; ++k) EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, k)), anterior) << k;
  EXPECT_EQ(v->txtResumen->toPlainText(), MENSAJE_GARANTIAS_DETENIDO);
  for (int c = 0; c <= 6; ++c) EXPECT_TRUE(v->lblApu[c]->text().isEmpty()) << c;
  EXPECT_EQ(v->cboTipoGarantias->currentIndex(), 0);
  EXPECT_TRUE(ControlesHabilitados());
}

TEST_F(VentanaGarantias, soloCerrarCierraLaVentana) {
  Preparar();
  Abrir();
  // close() and Escape are both refused. Only Cerrar hides the window, and the window ends as
  // Accepted.
  EXPECT_FALSE(v->close());
  QTest::keyClick(v.get(), Qt::Key_Escape);
  EXPECT_TRUE(v->isVisible());
  Pulsar(v->imgVolver);
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(v->result(), QDialog::Accepted);

  // The entry point shows it modally; "Cerrar" ends it.
  bool modal = false;
  // Fires inside MostrarGarantias's modal loop. The close() call is refused, and Cerrar then ends
  // the loop so that MostrarGarantias returns.
  QTimer::singleShot(0, [&] {
    auto* ventana = qobject_cast<frmGarantiasTOTAL*>(QApplication::activeModalWidget());
    modal = ventana != nullptr;
    if (ventana) {
      ventana->close();
      ventana->imgVolver->click();
    }
  });
  MostrarGarantias(a, p, nullptr);
  EXPECT_TRUE(modal);
}

TEST_F(VentanaGarantias, lasGarantiasExtendidasSeVenEnSuVisor) {
  Preparar();
  Abrir();
  v->activateWindow();
  // The window must be active for the focus checks below to mean anything.
  ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
  Pulsar(v->imgGarantiasExtendidas);
  // The focus follows what can be used: the viewer's "X", never the stop
  // button that went with the run.
  EXPECT_EQ(QApplication::focusWidget(), v->cmdCerrarpicMiniGarantias);

  EXPECT_TRUE(v->picVisorMiniGarantias->isVisible());
  EXPECT_FALSE(v->picVentanaGarantias->isVisible());
  ControlGarantias control;
  // The viewer text must equal the mini guarantees for size 6 computed straight from the engine.
  EXPECT_EQ(v->txtMiniGarantias->toPlainText(), Caja(CalcularMiniGarantias(a, p, control, 6)));
  EXPECT_FALSE(v->imgVolver->isEnabled());  // locked while the viewer is open
  EXPECT_EQ(v->cmdCerrarpicMiniGarantias->toolTip(), QStringLiteral("Cerrar cuadro"));

  Pulsar(v->cmdCerrarpicMiniGarantias);
  EXPECT_FALSE(v->picVisorMiniGarantias->isVisible());
  EXPECT_TRUE(v->txtResumen->isVisible());
  EXPECT_TRUE(ControlesHabilitados());
  // Closing the viewer unlocks the window and gives the focus back to the button that opened it.
  EXPECT_EQ(QApplication::focusWidget(), v->imgGarantiasExtendidas);
}

TEST_F(VentanaGarantias, detenerLasGarantiasExtendidasDeMuchasApuestasFinales) {
  // 40,000 final bets of 28 numbers: counting them is long work of its own,
  // then the subsets of every size are walked. Stop is pressed while the
  // bets are counted (the second turn the window gets) or once size 4 begins.
  std::mt19937 g(18);
  // The fixed seed above makes the 40,000 shuffled bets the same on every run.
  std::vector<std::array<uint8_t, 6>> finales(40000);
  std::array<uint8_t, 28> numeros;
  std::iota(numeros.begin(), numeros.end(), 1);
  for (auto& f : finales) {
    std::shuffle(numeros.begin(), numeros.end(), g);
    std::copy(numeros.begin(), numeros.begin() + 6, f.begin());
  }
  const QString detenido = QStringLiteral("Proceso de cálculo de mini garantías detenido");
  const std::function<bool()> momentos[] = {
      [&] { return p.bombeos >= 2; },
      [&] { return v->lbltituloProgress->text() == QStringLiteral("Calculando garantías (x si 4) ..."); }};
  // Each moment starts over with a fresh store, window and pump count.
  for (const auto& momento : momentos) {
    Preparar(28, finales);
    Abrir();
    p.bombeos = 0;
    bool stopAlAlcance = false;
    int64_t bombeosTrasParar = -1;
    // Before Stop is pressed, each pump tests the moment and notes whether Stop is within reach.
    // After it is pressed, pumps are counted to see how soon the run ends.
    p.alBombear = [&] {
      if (v->detener) {
        ++bombeosTrasParar;
      } else if (momento()) {
        stopAlAlcance = v->picVentanaGarantias->isVisible() && v->cmdStop->isEnabled() &&
                        !v->imgVolver->isEnabled();
        Pulsar(v->cmdStop);
        bombeosTrasParar = 0;
      }
    };

    Pulsar(v->imgGarantiasExtendidas);

    EXPECT_TRUE(stopAlAlcance);
    // The run ends at the next poll: no further size is started.
    EXPECT_GE(bombeosTrasParar, 0);
    EXPECT_LE(bombeosTrasParar, 1);
    EXPECT_TRUE(v->picVisorMiniGarantias->isVisible());
    EXPECT_EQ(v->txtMiniGarantias->toPlainText(), detenido);
    Pulsar(v->cmdCerrarpicMiniGarantias);
    EXPECT_TRUE(ControlesHabilitados());
    // Clears the hook so it no longer refers to this loop's locals or to the window that is about
    // to be replaced.
    p.alBombear = nullptr;
  }
}

}  // namespace
}  // namespace vx
