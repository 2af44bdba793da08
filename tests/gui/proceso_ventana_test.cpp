// The processing window: the run as the window shows it, Stop, recalculation,
// the guarantees button, the percentages report and closing; and the whole
// road from the main window through the reduction settings to the save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <random>

#include "core/almacen.h"
#include "core/formato.h"
#include "core/informe.h"
#include "gui/aplicacion.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/processing/frmGarantiasTOTAL.h"
#include "gui/processing/frmReduccion.h"
#include "gui/processing/frmVentanaProceso.h"
#include "gui/accesible_apoyo.h"
#include "gui/principal_apoyo.h"
#include "processing/garantias_ejecucion_apoyo.h"
#include "processing/informe_porcentajes.h"
#include "processing/reduccion.h"
#include "processing/reduccion_comun.h"

namespace vx {
namespace {

using prueba::Ajustes;

// Acts on the window while a run hands control out.
using PlataformaObservada = prueba::PlataformaConBombeo;

// The final bets and counts the engine alone gives for the same store.
struct Esperado {
  int64_t reducidas = 0;
  std::vector<std::vector<int>> finales;
  PorcentajesNumeros porcentajes;
  QString ciclos;
};

Esperado EjecutarMotor(const Almacen& original) {
  Almacen a = original;
  prueba::PlataformaFalsa p;
  ProgresoReduccion progreso;
  MotorReduccion motor(a, p, progreso);
  motor.ProcesarSistema();
  if (a.apuestasExactas == 1 && motor.resultadoEscrito()) {
    motor.AjustarApuestas();
    motor.MostrarPorcentajesDespues();
  }
  return {a.contadorReducidas, prueba::Filas(a.apuestasFinales), progreso.porcentajes,
          progreso.ciclos};
}

// Acts on the modal window of type T once it is open and `lista` says it is
// ready; polls, so it does not matter what runs before the window opens.
template <class T>
void CuandoSeAbra(std::function<bool(T&)> accion) {
  auto* t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, accion] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w || !accion(*w)) return;
    t->stop();
    t->deleteLater();
  });
  t->start();
}

class VentanaProceso : public ::testing::Test {
 protected:
  void Preparar(int numeros, double eliminar, const Ajustes& ajustes, uint64_t semilla = 1) {
    std::mt19937_64 azar(semilla);
    a = prueba::AlmacenConApuestas(prueba::PrimerosNumeros(numeros), eliminar, azar);
    a->tipoJuego = QStringLiteral("PRIMITIVA");
    a->maxNumeroJuego = MAX_NUMERO;
    prueba::AplicarAjustes(*a, ajustes);
  }
  // Shows the window; the show itself starts the run.
  void Abrir() {
    v = std::make_unique<frmVentanaProceso>(*a, p, nullptr);
    v->alCambiarReducidas = [this] { ++avisosReducidas; };
    v->show();
    for (int i = 0; i < 20 && v->ejecuciones() == 0; ++i) QApplication::processEvents();
    ASSERT_EQ(v->ejecuciones(), 1);
  }
  bool BotonesLibres() const {
    for (QWidget* w : {v->imgCalcular, v->imgCalculoDefinitivo, v->imgGarantias,
                       v->imgVerPorcentajes, v->imgVolver})
      if (w->isHidden()) return false;
    return v->imgDetener->isHidden();
  }
  void EsperarPorcentajes(const PorcentajesNumeros& esperado) {
    EXPECT_EQ(v->fraPorcentajes->title(), esperado.titulo);
    for (int n = 1; n <= MAX_NUMERO; ++n) {
      QLabel* celda = v->lblN[n - 1];
      EXPECT_EQ(celda->text(), esperado.texto[n]) << n;
      EXPECT_EQ(celda->palette().color(QPalette::Window),
                esperado.presente[n] ? QColor(255, 255, 192) : QColor(255, 255, 255))
          << n;
    }
  }

  std::unique_ptr<Almacen> a;
  PlataformaObservada p;
  std::unique_ptr<frmVentanaProceso> v;
  int avisosReducidas = 0;
};

TEST_F(VentanaProceso, muestraLasCuentasElCicloYLosPorcentajesDelMotor) {
  Preparar(10, 0.3, {.tipo = 1});
  const Esperado esperado = EjecutarMotor(*a);
  Abrir();
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Cálculo del sistema"));
  EXPECT_EQ(v->lblDirecto->text(), QStringLiteral("En directo"));
  EXPECT_EQ(v->lblApuestasInicialesVP->text(), QStringLiteral("210"));
  EXPECT_EQ(v->lblApuestasCondicionadasVP->text(), FormatoMiles(a->contadorCondicionadas));
  EXPECT_EQ(v->lblApuestasVP->text(), FormatoMiles(esperado.reducidas));
  EXPECT_EQ(v->lblCiclos->text(), esperado.ciclos);
  EXPECT_EQ(v->lblCiclos->text(), QStringLiteral("1"));
  EXPECT_EQ(v->lblProgressBar->value(), 0);
  EXPECT_EQ(a->contadorReducidas, esperado.reducidas);
  EXPECT_EQ(prueba::Filas(a->apuestasFinales), esperado.finales);
  EXPECT_LT(esperado.reducidas, a->contadorCondicionadas);
  EsperarPorcentajes(esperado.porcentajes);
  EXPECT_EQ(v->fraPorcentajes->title(), QStringLiteral("Porcentajes DESPUES de reducir"));
  EXPECT_TRUE(BotonesLibres());
  EXPECT_TRUE(v->detener);
  EXPECT_GE(avisosReducidas, 1);
  EXPECT_TRUE(p.mensajes.empty()) << p.ultimoMensaje().toStdString();
  // The ticket grid: every number of the game, 1 in column 0 row 1.
  for (int i = 0; i < MAX_NUMERO; ++i) {
    EXPECT_TRUE(v->lblN[i]->isVisible()) << i;
    EXPECT_EQ(v->lblNumero[i]->text(), QString::number(i + 1));
  }

  // Recalculating on the same set and settings gives the same result.
  v->imgCalcular->click();
  EXPECT_EQ(v->ejecuciones(), 2);
  EXPECT_EQ(prueba::Filas(a->apuestasFinales), esperado.finales);
  EXPECT_EQ(v->lblApuestasVP->text(), FormatoMiles(esperado.reducidas));
  EXPECT_TRUE(BotonesLibres());
}

// A screen reader hears each count and percentage cell with its value.
TEST_F(VentanaProceso, lasCuentasYLosPorcentajesSeOyenConSuValor) {
  Preparar(10, 0.3, {.tipo = 1});
  Abrir();
  const std::pair<QLabel*, const char*> cuentas[] = {
      {v->lblApuestasInicialesVP, "iniciales"},
      {v->lblApuestasCondicionadasVP, "condicionadas"},
      {v->lblCiclos, "Ciclo"},
      {v->lblApuestasVP, "reducidas"}};
  for (const auto& [etiqueta, titulo] : cuentas) {
    const QString oido = prueba::NombreAccesible(etiqueta);
    EXPECT_TRUE(oido.contains(QString::fromUtf8(titulo))) << oido.toStdString();
    EXPECT_FALSE(etiqueta->text().isEmpty());
    EXPECT_TRUE(oido.contains(etiqueta->text())) << oido.toStdString();
  }
  for (int n : {1, 7, 49}) {
    QLabel* celda = v->lblN[n - 1];
    const QString oido = prueba::NombreAccesible(celda);
    EXPECT_TRUE(oido.contains(QStringLiteral("número %1").arg(n))) << oido.toStdString();
    EXPECT_TRUE(celda->text().contains(QLatin1Char('%'))) << celda->text().toStdString();
    EXPECT_TRUE(oido.contains(celda->text())) << oido.toStdString();
  }
}

TEST_F(VentanaProceso, sinCambioLosPorcentajesQuedanLosDeAntes) {
  // Radius 0 at 100 %: every conditioned bet is kept.
  Preparar(8, 0.2, {.tipo = 0, .numeroApuestas = true, .pedidas = 1000});
  Abrir();
  EXPECT_EQ(v->lblApuestasVP->text(), v->lblApuestasCondicionadasVP->text());
  EXPECT_EQ(v->fraPorcentajes->title(), QStringLiteral("Porcentajes ANTES de reducir"));
  // Nothing to measure: the guarantees window is refused.
  v->imgGarantias->click();
  EXPECT_EQ(p.ultimoMensaje(),
            QStringLiteral("AVISO: No se pueden calcular las garantías, el sistema reducido es "
                           "igual al sistema condicionado"));
  EXPECT_EQ(p.mensajes.back().icono, Icono::Exclamacion);
}

TEST_F(VentanaProceso, detenerAcabaLaEjecucionConElMejorCicloTerminado) {
  // Percentage mode with cycles never ends by itself.
  Preparar(12, 0.0, {.tipo = 2, .porcentaje = 100, .ciclos = true});
  bool pulsado = false;
  p.alBombear = [&] {
    if (!pulsado && v && v->lblCiclos->text() == QStringLiteral("2")) {
      ASSERT_FALSE(v->imgDetener->isHidden());
      ASSERT_TRUE(v->imgVolver->isHidden());
      QTest::mouseClick(v->imgDetener, Qt::LeftButton);
      pulsado = true;
    }
  };
  Abrir();
  EXPECT_TRUE(pulsado);
  EXPECT_EQ(v->lblCiclos->text(), QStringLiteral("2"));
  EXPECT_TRUE(BotonesLibres());
  EXPECT_GT(a->contadorReducidas, 0);
  EXPECT_EQ(v->lblApuestasVP->text(), FormatoMiles(a->contadorReducidas));
  EXPECT_EQ(a->apuestasFinales.filas(), a->contadorReducidas);
}

TEST_F(VentanaProceso, detenerMientrasSeRehaceElConjuntoNoSePierde) {
  // 16 numbers: the generation of 8008 bets hands control out.
  Preparar(16, 0.0, {.tipo = 1, .porcentaje = 90, .ciclos = true});
  a->apuestasFinales.redimensionar(1);
  a->apuestasFinales(1, 1) = 42;
  p.alBombear = [&] {
    if (v && !v->detener && !v->imgDetener->isHidden()) v->imgDetener_Click();
  };
  Abrir();
  EXPECT_EQ(v->lblCiclos->text(), QStringLiteral("0"));
  EXPECT_EQ(a->contadorReducidas, 0);
  EXPECT_EQ(a->apuestasFinales(1, 1), 42);  // as it was before the run
  EXPECT_TRUE(BotonesLibres());
}

// Number of bets with the exact count, sequential, no cycles: the run ends on
// its first cycle (no cycle counted) and the adjustment still follows.
TEST_F(VentanaProceso, elNumeroExactoSeAlcanzaTrasTerminarEnElPrimerCiclo) {
  Preparar(10, 0.0, {.tipo = 4, .numeroApuestas = true, .pedidas = 5, .exactas = true});
  const Esperado esperado = EjecutarMotor(*a);
  Abrir();
  EXPECT_EQ(v->lblCiclos->text(), QStringLiteral("0"));
  EXPECT_EQ(a->contadorReducidas, 5);
  EXPECT_EQ(a->apuestasFinales.filas(), 5);
  EXPECT_EQ(v->lblApuestasVP->text(), QStringLiteral("5"));
  EXPECT_EQ(prueba::Filas(a->apuestasFinales), esperado.finales);
  EsperarPorcentajes(esperado.porcentajes);
  EXPECT_TRUE(BotonesLibres());
}

TEST_F(VentanaProceso, lasGarantiasSeAbrenYAlVolverNoSeCalculaOtraVez) {
  Preparar(10, 0.0, {.tipo = 1});
  Abrir();
  const auto finales = prueba::Filas(a->apuestasFinales);
  bool vista = false;
  CuandoSeAbra<frmGarantiasTOTAL>([&](frmGarantiasTOTAL& g) {
    vista = true;
    g.imgVolver_Click();
    return true;
  });
  v->imgGarantias->click();
  EXPECT_TRUE(vista);
  QApplication::processEvents();
  EXPECT_EQ(v->ejecuciones(), 1);
  EXPECT_EQ(prueba::Filas(a->apuestasFinales), finales);
  EXPECT_TRUE(v->isVisible());
}

TEST_F(VentanaProceso, soloSusBotonesLaCierranYGrabarLoPide) {
  Preparar(9, 0.0, {.tipo = 1});
  Abrir();
  EXPECT_FALSE(v->close());
  QTest::keyClick(v.get(), Qt::Key_Escape);
  EXPECT_TRUE(v->isVisible());
  v->imgCalculoDefinitivo->click();
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(v->chkGuardarAutomaticamente);
  // The calculation's flags are released; the conditioned and final bets stay.
  EXPECT_TRUE(a->apuestaEliminada.empty());
  EXPECT_EQ(a->apuestasFinales.filas(), a->contadorReducidas);
  EXPECT_EQ(a->apuestasCondicionadas.filas(), a->contadorCondicionadas);
}

// A run started with the mouse, then Space and Return while it works: the
// run hides the buttons one after another, and a key must never reach one of
// them ("Cerrar" would close the window and free the running engine).
TEST_F(VentanaProceso, lasTeclasDuranteLaEjecucionNoLleganABotonesOcultos) {
  // Percentage mode with cycles runs until Stop.
  Preparar(12, 0.0, {.tipo = 2, .porcentaje = 100, .ciclos = true});
  bool enSegunda = false;
  bool pulsadas = false;
  QString focoDuranteLaEjecucion;
  p.alBombear = [&] {
    if (!v || v->lblCiclos->text() != QStringLiteral("2")) return;
    if (!enSegunda) {
      v->imgDetener_Click();
      return;
    }
    if (pulsadas) return;
    pulsadas = true;
    QWidget* foco = QApplication::focusWidget();
    focoDuranteLaEjecucion = foco ? foco->objectName() : QStringLiteral("(ninguno)");
    EXPECT_TRUE(!foco || (foco->isVisible() && foco->isEnabled())) << foco->objectName().toStdString();
    // Nor may the program itself close the window under its run.
    QDialog& dialogo = *v;
    dialogo.accept();
    dialogo.done(QDialog::Rejected);
    dialogo.reject();
    EXPECT_FALSE(v->close());
    EXPECT_TRUE(v->isVisible());
    for (Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return}) {
      QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : v.get();
      QTest::keyClick(destino, tecla);
      EXPECT_TRUE(v->isVisible()) << QTest::toString(tecla);
    }
    // Space on "Detener el proceso" has stopped the run; else the mouse does.
    if (!v->detener) QTest::mouseClick(v->imgDetener, Qt::LeftButton);
  };
  Abrir();
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
  enSegunda = true;
  QTest::mouseClick(v->imgCalcular, Qt::LeftButton);
  ASSERT_TRUE(pulsadas);
  EXPECT_EQ(focoDuranteLaEjecucion, QStringLiteral("imgDetener"));
  EXPECT_EQ(v->ejecuciones(), 2);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(BotonesLibres());
  EXPECT_EQ(v->lblApuestasVP->text(), FormatoMiles(a->contadorReducidas));
  EXPECT_EQ(a->apuestasFinales.filas(), a->contadorReducidas);
  EXPECT_FALSE(v->chkGuardarAutomaticamente);
  // After the run the focus is on a visible button again, and "Cerrar" closes.
  QWidget* foco = QApplication::focusWidget();
  ASSERT_TRUE(foco);
  EXPECT_EQ(foco->window(), v.get());
  EXPECT_EQ(foco, v->imgCalcular) << foco->objectName().toStdString();
  QTest::mouseClick(v->imgVolver, Qt::LeftButton);
  EXPECT_FALSE(v->isVisible());
  EXPECT_TRUE(a->apuestaEliminada.empty());
}

TEST_F(VentanaProceso, elInformeDePorcentajesEsLoQueMuestraLaVentana) {
  Preparar(7, 0.0, {.tipo = 1});  // one bet: 1..6 at 100 %, 7 at 0 %
  Abrir();
  v->imgVerPorcentajes->click();
  const QString ruta = RutaInforme(p, QStringLiteral("ANALISIS"));
  EXPECT_TRUE(ruta.endsWith(QStringLiteral("VELTRAMIX_ANALISIS.txt")));
  ASSERT_EQ(p.abiertosEnEditor.size(), 1u);
  EXPECT_EQ(p.abiertosEnEditor[0], ruta);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(f.readAll());
  EXPECT_EQ(texto, QString(TextoInformePorcentajes(QStringLiteral("PRIMITIVA"), v->Celdas()))
                           .replace(QStringLiteral("\n"), QStringLiteral("\r\n")) +
                       QStringLiteral("\r\n"));
  EXPECT_TRUE(texto.startsWith(QStringLiteral("VELTRAMIX Porcentajes DESPUES de reducir:\r\n\r\n")));
  // Line of the numbers 1, 11, 21, 31, 41.
  EXPECT_TRUE(texto.contains(QStringLiteral("\r\n1 100%      11 0 %       21 0 %       31 0 %       "
                                            "41 0 %       \r\n")));

  // A failure to open the editor is reported with its reason and where the
  // report was written.
  p.editorFunciona = false;
  QFile::remove(ruta);
  v->imgVerPorcentajes->click();
  EXPECT_TRUE(p.ultimoMensaje().startsWith(
      QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (")));
  EXPECT_TRUE(p.ultimoMensaje().contains(QDir::toNativeSeparators(ruta)))
      << p.ultimoMensaje().toStdString();
  EXPECT_TRUE(QFile::exists(ruta));
}

TEST_F(VentanaProceso, eurodreamsOcultaDel41Al49YColocaCincoPorFila) {
  Preparar(8, 0.0, {.tipo = 1});
  a->tipoJuego = QStringLiteral("EURODREAMS");
  a->maxNumeroJuego = 40;
  Abrir();
  for (int i = 0; i < MAX_NUMERO; ++i) EXPECT_EQ(v->lblN[i]->isVisible(), i < 40) << i;
  EXPECT_EQ(v->lblNumero[6]->text(), QStringLiteral("07"));
  // Five to a row: 6 starts the second row under 1, and 7 follows it.
  v->layout()->activate();
  v->fraPorcentajes->layout()->activate();
  EXPECT_EQ(v->lblNumero[5]->x(), v->lblNumero[0]->x());
  EXPECT_GT(v->lblNumero[5]->y(), v->lblNumero[0]->y());
  EXPECT_EQ(v->lblNumero[6]->y(), v->lblNumero[5]->y());
  EXPECT_GT(v->lblNumero[6]->x(), v->lblNumero[5]->x());
  v->imgVerPorcentajes->click();
  QFile f(RutaInforme(p, QStringLiteral("ANALISIS")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
  ASSERT_GE(lineas.size(), 10);
  EXPECT_TRUE(lineas[2].startsWith(QStringLiteral("01 ")));
  EXPECT_TRUE(lineas[9].startsWith(QStringLiteral("36 0 %       37 ")));
  EXPECT_TRUE(lineas[10].isEmpty());
}

// ---------------------------------------------------------------- whole road

class RutaCompleta : public prueba::PruebaPrincipal<> {
 protected:
  void dobleClicEnFila(int f) {
    QListWidget* lista = v().lstFiltros;
    lista->scrollToItem(lista->item(f));
    const QPoint centro = lista->visualItemRect(lista->item(f)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
  }
};

// 1..10 "al 5" at 100 % without cycles: the settings window sets it, the
// processing window runs it, and leaving with the save button asks where to save.
TEST_F(RutaCompleta, alCincoDeDiezNumerosSinCiclosHastaGrabar) {
  bool ajustada = false;
  CuandoSeAbra<frmReduccion>([&](frmReduccion& r) {
    r.cboTipoReduccion->setCurrentIndex(1);
    r.chkActivarCiclos->setChecked(false);
    ajustada = r.imgVolver_Click();
    return true;
  });
  dobleClicEnFila(FILA_REDUCCION);
  ASSERT_TRUE(ajustada);
  EXPECT_EQ(v().lstFiltros->item(FILA_REDUCCION)->text(),
            QStringLiteral("Sí   Reducción             al 5               -"));
  EXPECT_EQ(a().tipoReduccion, 1);
  EXPECT_EQ(a().porcentajeReduccion, 100);
  EXPECT_EQ(a().activarCiclos, 0);

  for (int x = 1; x <= 10; ++x) QTest::mouseClick(v().lblNumero[x - 1], Qt::LeftButton);
  QTest::mouseClick(v().lblReintegro[3], Qt::LeftButton);

  std::mt19937_64 azar(1);
  auto referencia = prueba::AlmacenConApuestas(prueba::PrimerosNumeros(10), 0, azar);
  prueba::AplicarAjustes(*referencia, {.tipo = 1});
  const Esperado esperado = EjecutarMotor(*referencia);

  QString reducidasDuranteLaVentana;
  QString apuestasVP;
  QString ciclos;
  PorcentajesNumeros porcentajes;
  CuandoSeAbra<frmVentanaProceso>([&](frmVentanaProceso& w) {
    if (w.ejecuciones() == 0 || w.imgVolver->isHidden()) return false;  // still running
    reducidasDuranteLaVentana = v().lblApuestasReducidas->text();
    apuestasVP = w.lblApuestasVP->text();
    ciclos = w.lblCiclos->text();
    porcentajes = w.porcentajes;
    w.imgCalculoDefinitivo->click();
    return true;
  });
  QTest::mouseClick(v().lblMenu[4], Qt::LeftButton);  // "Cálculo de Prueba"

  EXPECT_GT(esperado.reducidas, 1);
  EXPECT_LT(esperado.reducidas, 210);
  EXPECT_EQ(apuestasVP, FormatoMiles(esperado.reducidas));
  EXPECT_EQ(reducidasDuranteLaVentana, FormatoMiles(esperado.reducidas));
  EXPECT_EQ(ciclos, QStringLiteral("1"));
  EXPECT_EQ(porcentajes.titulo, QStringLiteral("Porcentajes DESPUES de reducir"));
  for (int n = 1; n <= MAX_NUMERO; ++n) EXPECT_EQ(porcentajes.texto[n], esperado.porcentajes.texto[n]);
  EXPECT_EQ(v().lblApuestasReducidas->text(), FormatoMiles(esperado.reducidas));
  EXPECT_EQ(v().lblApuestasCondicionadas->text(), QStringLiteral("210"));
  ASSERT_EQ(a().apuestasFinales.filas(), esperado.reducidas);
  for (int64_t b = 1; b <= esperado.reducidas; ++b) {
    for (int c = 1; c <= 6; ++c)
      EXPECT_EQ(a().apuestasFinales(b, c), esperado.finales[b - 1][c - 1]) << b << c;
    EXPECT_EQ(a().apuestasFinales(b, 7), 3) << b;  // the reintegro, after the reduction
  }
  // The save button handed over to saving: its dialog was asked (and cancelled).
  ASSERT_EQ(plataforma->peticiones.size(), 1u);
  EXPECT_FALSE(a().enProceso);
}

}  // namespace
}  // namespace vx
