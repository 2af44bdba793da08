/*
 * Exercises the scrutiny window frmEscrutar through its slots and widgets, against an Almacen and
 * a fake platform. It checks the prize-count list, the colours of marked numbers, bet loading from
 * plain and encrypted files, the prize-calculator hook and how the window locks while it
 * scrutinises. Entorno prepares each test's store, writes files into a temporary folder and queues
 * the dialog answers that the fake platform hands back when the window asks for a file. Most tests
 * set ApuestasATRATAR and then call Form_Activate, which already runs a first scrutiny, before
 * they work the controls. PlataformaQueMira records the window's state at each event pump the
 * scrutiny makes.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <initializer_list>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/comun/trabajo_ventana.h"
#include "documents/fichero_cifrado.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "gui/results/frmEscrutar.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// One test's store, fake platform and temporary folder; the folder and the files written into it
// are removed with the object. The game name defaults to PRIMITIVA.
struct Entorno {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  QTemporaryDir carpeta;
  explicit Entorno(const char* juego = "PRIMITIVA") {
    almacen.InicializarFiltros(2026);
    almacen.tipoJuego = QString::fromLatin1(juego);
    // EURODREAMS plays up to 40 and every other game up to 49; the EURODREAMS test relies on this
    // when it expects the label of number 41 to be hidden.
    almacen.maxNumeroJuego = almacen.tipoJuego == QLatin1String("EURODREAMS") ? 40 : 49;
  }
  void Seleccion(std::initializer_list<int> numeros) {
    // Position 0 holds a filler zero so the chosen numbers sit at positions 1 to n: Seleccion({3,
    // 17}) leaves {0, 3, 17} with a count of 2.
    almacen.numerosSeleccionados.assign(1, 0);
    for (int n : numeros) almacen.numerosSeleccionados.push_back(static_cast<uint8_t>(n));
    almacen.numNumerosSeleccionados = static_cast<int16_t>(numeros.size());
  }
  void Finales(std::initializer_list<std::initializer_list<int>> apuestas) {
    // Rows and columns are counted from 1: the second bet of {{1,2,3,4,5,6},{3,9,17,25,30,41}}
    // lands in row 2, columns 1 to 6, and column 7 is not written.
    almacen.apuestasFinales.redimensionar(static_cast<int64_t>(apuestas.size()));
    int64_t f = 0;
    for (auto a : apuestas) {
      ++f;
      int c = 1;
      for (int n : a) almacen.apuestasFinales(f, c++) = static_cast<uint8_t>(n);
    }
  }
  // Writes the bytes exactly as given, with no line-ending conversion, and returns the full path
  // to hand to ElegirFichero.
  QString Fichero(const QString& nombre, const QByteArray& contenido) {
    const QString ruta = carpeta.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return ruta;
  }
  // Queues one accepted answer carrying this path. Each file request the window makes takes the
  // next queued answer, and with none queued the request acts as cancelled.
  void ElegirFichero(const QString& ruta) {
    RespuestaDialogo r;
    r.aceptado = true;
    r.rutas << ruta;
    r.indiceFiltro = 1;
    plataforma.dialogos.push_back(r);
  }
};

// Rows come back in list order as category, tab, count. When the game shows reintegros, a
// separator and a Reinteg. row follow the eight categories.
QStringList Filas(const frmEscrutar& v) {
  QStringList filas;
  for (int i = 0; i < v.lstPremios->count(); ++i) filas << v.lstPremios->item(i)->text();
  return filas;
}

// With no final bets, activation falls back to file mode and disables the final-bets option, and
// every category reads zero. For BONOLOTO there are no reintegro rows and the reintegro box stays
// hidden.
TEST(EscrutarVentana, sinApuestasFinalesTrabajaConFicheros) {
  Entorno e("BONOLOTO");
  frmEscrutar v(e.almacen, e.plataforma);
  v.ApuestasATRATAR = 0;
  v.Form_Activate();
  EXPECT_TRUE(v.optModo[1]->isChecked());
  EXPECT_FALSE(v.optModo[0]->isEnabled());
  EXPECT_TRUE(v.cmdDesdeFichero->isEnabled());
  EXPECT_EQ(Filas(v), (QStringList{"6\t0", "5+C\t0", "5\t0", "4\t0", "3\t0", "2\t0", "1\t0", "0\t0"}));
  EXPECT_EQ(v.lblApuestas->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblBoletos->text(), QStringLiteral("0"));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("ESCRUTAR - BONOLOTO"));
  EXPECT_TRUE(v.chkReintegros->isHidden());
}

// Trace with winning numbers 3 17 25 30 41 44 and complementary 9. The first bet hits 3, 17, 25
// and 30 (category 4), the second hits five plus 9 (5+C), and the third hits none (0), which gives
// the counts checked below.
TEST(EscrutarVentana, abreConLaGanadoraGuardadaYEscruta) {
  Entorno e;
  e.Seleccion({3, 17, 20, 25, 30, 33});
  e.Finales({{3, 17, 20, 25, 30, 33}, {3, 9, 17, 25, 30, 41}, {1, 2, 4, 5, 6, 7}});
  const std::array<uint8_t, 6> ganadora = {3, 17, 25, 30, 41, 44};
  // combinacionGanadora is indexed from 1, like the selection.
  for (int p = 1; p <= 6; ++p) e.almacen.combinacionGanadora[p] = ganadora[p - 1];
  e.almacen.complementarioGanador = 9;
  frmEscrutar v(e.almacen, e.plataforma);
  v.ApuestasATRATAR = 3;
  v.Form_Activate();

  EXPECT_EQ(v.cboComplementario->currentText(), QStringLiteral("9"));
  EXPECT_EQ(v.ContarNumerosMarcados(), 6);
  EXPECT_EQ(v.lblTipoCombinacion->text(), QStringLiteral("6 Números Seleccionados"));
  EXPECT_EQ(v.FondoNumero(2), QColor(0, 128, 0));   // 3, in the selection
  EXPECT_EQ(v.FondoNumero(40), QColor(255, 0, 0));  // 41, not in it
  EXPECT_EQ(v.FondoComplementario(), QColor(255, 0, 0));
  EXPECT_EQ(v.lblApuCombinacionActual->text(), QStringLiteral("3"));
  EXPECT_EQ(Filas(v), (QStringList{"6\t0", "5+C\t1", "5\t0", "4\t1", "3\t0", "2\t0", "1\t0", "0\t1",
                                   "--------", "Reinteg.\t3"}));
  // The calculator boxes follow the list order from 6 downwards, so box 1 holds the 5+C count and
  // box 3 the count for 4.
  EXPECT_EQ(v.txtCalculadoraPremios[1]->text(), QStringLiteral("1"));
  EXPECT_EQ(v.txtCalculadoraPremios[3]->text(), QStringLiteral("1"));
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_TRUE(v.imgEscrutar->isEnabled());
  EXPECT_TRUE(v.lblEscrutando->isHidden());
}

// With a selection of 1 to 7, clicking all seven marks only the first six; the seventh is refused.
TEST(EscrutarVentana, marcasHastaSeisYColorSegunOrigen) {
  Entorno e;
  e.Seleccion({1, 2, 3, 4, 5, 6, 7});
  e.Finales({{1, 2, 3, 4, 5, 6}});
  frmEscrutar v(e.almacen, e.plataforma);
  v.ApuestasATRATAR = 1;
  v.Form_Activate();
  const QStringList antes = Filas(v);
  for (int i = 0; i < 7; ++i) v.lblNumero_Click(i);
  EXPECT_EQ(v.ContarNumerosMarcados(), 6);
  EXPECT_FALSE(v.NumeroMarcado(6));
  EXPECT_EQ(e.almacen.combinacionGanadora[6], 6);
  EXPECT_EQ(v.FondoNumero(0), QColor(0, 128, 0));
  EXPECT_EQ(Filas(v), antes);  // marking runs no scrutiny
  v.lblNumero_Click(0);
  v.lblNumero_Click(6);
  EXPECT_TRUE(v.NumeroMarcado(6));
  // After 1 is unmarked and 7 marked, the winning combination reads 2 3 4 5 6 7: the remaining
  // numbers move down one slot and the new one takes slot 6.
  EXPECT_EQ(e.almacen.combinacionGanadora[1], 2);
  EXPECT_EQ(e.almacen.combinacionGanadora[6], 7);

  // In file mode a new mark is red; the old ones keep their colour.
  v.optModo[1]->setChecked(true);
  // Clicking 2 twice unmarks it and marks it again; because the fresh mark is made in file mode,
  // it turns red.
  v.lblNumero_Click(1);
  v.lblNumero_Click(1);
  EXPECT_EQ(v.FondoNumero(1), QColor(255, 0, 0));
  EXPECT_EQ(v.FondoNumero(2), QColor(0, 128, 0));
}

// Here the complementary combo's index is the number itself, so index 7 selects 7. Since 7 is
// already marked, Escrutar refuses with a message, leaves the list as it was and produces no
// report.
TEST(EscrutarVentana, complementarioEntreLosNumerosSeRechaza) {
  Entorno e;
  e.Finales({{1, 2, 3, 4, 5, 6}});
  frmEscrutar v(e.almacen, e.plataforma);
  v.ApuestasATRATAR = 1;
  v.Form_Activate();
  const QStringList antes = Filas(v);
  v.lblNumero_Click(6);  // 7
  v.cboComplementario->setCurrentIndex(7);
  EXPECT_EQ(e.almacen.complementarioGanador, 7);
  EXPECT_FALSE(v.Escrutar());
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("El número complementario ha de ser distinto de los números elegidos"));
  EXPECT_EQ(Filas(v), antes);
  EXPECT_TRUE(v.imgEscrutar->isEnabled());
  // No report either.
  v.imgVerBoletosPremiados_Click();
  EXPECT_TRUE(e.plataforma.abiertosEnEditor.empty());
}

// Two text lines of six numbers load as two bets with reintegros off. Loading clears every mark
// and the stored winning combination, so both bets fall in category 0 (row 7); row 9 is the
// Reinteg. row after the separator.
TEST(EscrutarVentana, ficheroDeTextoSinReintegrosLimpiaLaGanadora) {
  Entorno e;
  e.Finales({{1, 2, 3, 4, 5, 6}});
  e.almacen.combinacionGanadora[1] = 1;
  frmEscrutar v(e.almacen, e.plataforma);
  v.ApuestasATRATAR = 1;
  v.Form_Activate();
  v.optModo[1]->setChecked(true);
  EXPECT_FALSE(v.chkReintegros->isHidden());
  v.chkReintegros->setChecked(false);
  const QString ruta = e.Fichero(QStringLiteral("apuestas.txt"),
                                 "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
  e.ElegirFichero(ruta);
  v.cmdDesdeFichero_Click();
  // The request itself names filter 2, while the queued answer reports 1; the test checks the
  // request.
  EXPECT_EQ(e.plataforma.peticiones.back().titulo, QStringLiteral("Abrir Fichero"));
  EXPECT_EQ(e.plataforma.peticiones.back().indiceFiltro, 2);
  EXPECT_EQ(v.ApuestasATRATAR, 2);
  EXPECT_EQ(v.lblApuCombinacionNueva->text(), QStringLiteral("2"));
  EXPECT_EQ(v.txtFicheroASCII->text(), QStringLiteral("apuestas.txt"));
  EXPECT_EQ(v.txtFicheroASCII->toolTip(), ruta);
  EXPECT_EQ(v.ContarNumerosMarcados(), 0);
  EXPECT_EQ(e.almacen.combinacionGanadora[1], 0);
  const QStringList filas = Filas(v);
  EXPECT_EQ(filas[7], QStringLiteral("0\t2"));
  EXPECT_EQ(filas[9], QStringLiteral("Reinteg.\t2"));  // reintegro 0 drawn, all have 0
  EXPECT_TRUE(v.cmdDesdeFichero->isEnabled());

  // Back to the final bets and again to a file: the file must be loaded again.
  v.optModo[0]->setChecked(true);
  // Final mode restores the count of final bets and clears the file name, and the file's bets are
  // not kept for a later return to file mode.
  EXPECT_EQ(v.ApuestasATRATAR, 1);
  EXPECT_TRUE(v.txtFicheroASCII->text().isEmpty());
  v.optModo[1]->setChecked(true);
  EXPECT_EQ(v.ApuestasATRATAR, 0);
  EXPECT_EQ(v.lblApuestas->text(), QStringLiteral("0"));
  e.ElegirFichero(ruta);
  v.cmdDesdeFichero_Click();
  EXPECT_EQ(v.ApuestasATRATAR, 2);

  // Changing "Cargar Reintegros" drops the file.
  v.chkReintegros->click();
  // The bet counters and the file name all return to zero together.
  EXPECT_EQ(v.ApuestasATRATAR, 0);
  EXPECT_TRUE(v.txtFicheroASCII->text().isEmpty());
  EXPECT_EQ(v.lblApuCombinacionNueva->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblApuestas->text(), QStringLiteral("0"));
}

// A single encrypted bet, 7 14 21 28 35 42, with 4 in column 7, is loaded with reintegros off. The
// window warns and writes 0 over column 7 of its own copy of the bets.
TEST(EscrutarVentana, ficheroCifradoSinReintegrosYFicheroVacio) {
  Entorno e;
  frmEscrutar v(e.almacen, e.plataforma);
  v.Form_Activate();
  TablaApuestas t;
  t.redimensionar(1);
  for (int c = 1; c <= 6; ++c) t(1, c) = static_cast<uint8_t>(c * 7);
  t(1, 7) = 4;
  const QString cifrado = e.carpeta.filePath(QStringLiteral("a.vtx"));
  ASSERT_TRUE(GuardarApuestasEncriptadas(e.plataforma, cifrado, QStringLiteral("x"), t, 1));
  v.chkReintegros->setChecked(false);
  e.ElegirFichero(cifrado);
  v.cmdDesdeFichero_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("AVISO: Se ha asignado al fichero cargado el REINTEGRO 0."));
  EXPECT_EQ(v.apuestasEscrutar()(1, 7), 0);
  EXPECT_EQ(v.ApuestasATRATAR, 1);

  // A text file with no line of numbers imports nothing. The warning then spells out the expected
  // format, and both the bet count and category 0 fall to zero.
  e.ElegirFichero(e.Fichero(QStringLiteral("vacio.txt"), "hola\r\n"));
  v.cmdDesdeFichero_Click();
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(
      QStringLiteral("AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: ")));
  EXPECT_EQ(v.ApuestasATRATAR, 0);
  EXPECT_EQ(Filas(v)[7], QStringLiteral("0\t0"));

  // A cancelled dialog changes nothing.
  const size_t mensajes = e.plataforma.mensajes.size();
  // No answer is queued this time, so the request is cancelled and no message is added.
  v.cmdDesdeFichero_Click();
  EXPECT_EQ(e.plataforma.mensajes.size(), mensajes);
}

// For EURODREAMS the window shows no complementary, a five-item reintegro combo labelled Sueño
// that starts at 1, reintegros forced on, numbers above 40 hidden and six bets per ticket. The
// calculator is refused with a message instead of being opened.
TEST(EscrutarVentana, eurodreamsSinComplementarioNiCalculadora) {
  Entorno e("EURODREAMS");
  frmEscrutar v(e.almacen, e.plataforma);
  bool abierta = false;
  // Replacing calculadoraPremios lets the test see whether the window would open the calculator.
  v.calculadoraPremios = [&](frmEscrutar&) { abierta = true; };
  v.Form_Activate();
  EXPECT_TRUE(v.cboComplementario->isHidden());
  EXPECT_EQ(v.cboReintegro->count(), 5);
  EXPECT_EQ(v.cboReintegro->currentText(), QStringLiteral("1"));
  EXPECT_EQ(v.lblReintegro->text(), QStringLiteral("Sueño:"));
  EXPECT_TRUE(v.chkReintegros->isChecked());
  EXPECT_FALSE(v.chkReintegros->isEnabled());
  EXPECT_TRUE(v.lblNumero[40]->isHidden());
  EXPECT_EQ(v.apuestasPorBoleto, 6);
  v.imgCalculadoraPremios_Click();
  EXPECT_FALSE(abierta);
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("CALCULADORA DE PREMIOS NO DISPONIBLE PARA EL JUEGO EURODREAMS"));
}

// Bets 1-6 and 1-5 plus 9 are checked against marked numbers 1 to 6 with complementary 9. One bet
// hits six and one hits five plus the complementary, so the five boxes read 1 1 0 0 0, followed by
// the bet count 2 and the complementary 9.
TEST(EscrutarVentana, calculadoraLeeLaVentanaYNoVuelveAEscrutar) {
  Entorno e("BONOLOTO");
  e.Finales({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 9}});
  frmEscrutar v(e.almacen, e.plataforma);
  v.ApuestasATRATAR = 2;
  QStringList leido;
  // The hook runs with vieneDeCalculadora set and reads the boxes and DatosCalculadora while the
  // window is still open.
  v.calculadoraPremios = [&](frmEscrutar& w) {
    EXPECT_TRUE(w.vieneDeCalculadora);
    for (auto* caja : w.txtCalculadoraPremios) leido << caja->text();
    leido << QString::number(w.ApuestasATRATAR) << w.cboComplementario->currentText();
    const DatosEscrutinio d = w.DatosCalculadora();
    EXPECT_EQ(d.numerosGanadores, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(d.complementario, 9);
    EXPECT_EQ(d.apuestasATratar, 2);
    EXPECT_EQ(d.cuentas[1], QStringLiteral("1"));
  };
  v.Form_Activate();
  for (int i : {0, 1, 2, 3, 4, 5}) v.lblNumero_Click(i);
  v.cboComplementario->setCurrentIndex(9);
  v.imgEscrutar->click();
  // Coming back from the calculator runs no scrutiny: the list stays as it is.
  v.lstPremios->addItem(QStringLiteral("marca"));
  // The extra row added just before this call shows that no scrutiny runs on the way back: the row
  // is still last afterwards, and the flag is cleared.
  v.imgCalculadoraPremios_Click();
  EXPECT_EQ(leido, (QStringList{"1", "1", "0", "0", "0", "2", "9"}));
  EXPECT_FALSE(v.vieneDeCalculadora);
  EXPECT_EQ(v.lstPremios->item(v.lstPremios->count() - 1)->text(), QStringLiteral("marca"));
  EXPECT_EQ(v.ContarNumerosMarcados(), 6);
}

// A desktop that looks at the window each time the scrutiny lets events run.
class PlataformaQueMira : public prueba::PlataformaFalsa {
 public:
  // The window to inspect; while it is null, pumps only record the modal name.
  frmEscrutar* ventana = nullptr;
  // Pumps that found the window fully locked go in bloqueada, and the others in libre.
  int bloqueada = 0;
  int libre = 0;
  QStringList modales;  // the modal window at each pump, by its name
  // Runs the base pump first, then records the active modal widget's object name (empty when there
  // is none), then classifies the pump.
  void bombearEventos() override {
    PlataformaFalsa::bombearEventos();
    const QWidget* modal = QApplication::activeModalWidget();
    modales << (modal ? modal->objectName() : QString());
    if (!ventana) return;
    // Every control that starts a scrutiny or closes the window waits, and so
    // does every other way of closing it.
    const bool parada = VentanaTrabaja(ventana) && !ventana->imgEscrutar->isEnabled() &&
                        !ventana->picNumeros->isEnabled() && !ventana->imgVolver->isEnabled() &&
                        !ventana->imgININumeros->isEnabled() &&
                        !ventana->cboComplementario->isEnabled() &&
                        !ventana->cboReintegro->isEnabled() && ventana->lblEscrutando->isVisibleTo(ventana);
    // Each pump counts once, in exactly one of the two counters.
    ++(parada ? bloqueada : libre);
  }
};

// 12,000 copies of 1 to 6 on BONOLOTO make the first scrutiny yield; every pump must find the
// window locked, and afterwards the window must be unlocked.
TEST(EscrutarVentana, laVentanaQuedaBloqueadaMientrasEscruta) {
  Almacen almacen;
  almacen.InicializarFiltros(2026);
  almacen.tipoJuego = QStringLiteral("BONOLOTO");
  almacen.maxNumeroJuego = 49;
  almacen.apuestasFinales.redimensionar(12000);
  for (int64_t i = 1; i <= 12000; ++i)
    for (int c = 1; c <= 6; ++c) almacen.apuestasFinales(i, c) = static_cast<uint8_t>(c);
  PlataformaQueMira plataforma;
  frmEscrutar v(almacen, plataforma);
  plataforma.ventana = &v;
  v.ApuestasATRATAR = 12000;
  v.Form_Activate();
  EXPECT_EQ(plataforma.bloqueada, 2);  // at bets 5000 and 10000
  EXPECT_EQ(plataforma.libre, 0);
  EXPECT_TRUE(v.imgEscrutar->isEnabled());
  EXPECT_TRUE(v.lblEscrutando->isHidden());
  // Counts use a dot for thousands; 12.000 bets over 1.500 tickets means eight bets a ticket for
  // BONOLOTO here.
  EXPECT_EQ(v.lblApuestas->text(), QStringLiteral("12.000"));
  EXPECT_EQ(v.lblBoletos->text(), QStringLiteral("1.500"));
}

// Opened from the menu, the first scrutiny runs while the window holds the
// main one: a calculation started there meanwhile would replace the bets.
TEST(EscrutarVentana, elPrimerEscrutinioCorreConLaVentanaPrincipalRetenida) {
  Almacen almacen;
  // ventana is never set here, so only the modal names are recorded.
  PlataformaQueMira plataforma;
  frmPrincipal principal(almacen, plataforma);
  ConectarResultados(principal, almacen, plataforma);
  principal.show();
  almacen.tipoJuego = QStringLiteral("BONOLOTO");
  almacen.apuestasFinales.redimensionar(12000);
  for (int64_t i = 1; i <= 12000; ++i)
    for (int c = 1; c <= 6; ++c) almacen.apuestasFinales(i, c) = static_cast<uint8_t>(c);
  QTimer cierre;
  // A zero-interval timer fires on every pass of the event loop, including passes inside the
  // window's modal loop. It presses Cerrar only once the bet count reads 12.000, so a pass made
  // during the scrutiny closes nothing.
  QObject::connect(&cierre, &QTimer::timeout, [] {
    auto* v = qobject_cast<frmEscrutar*>(QApplication::activeModalWidget());
    if (v && v->lblApuestas->text() == QStringLiteral("12.000")) v->imgVolver->click();
  });
  cierre.start(0);
  // Blocks until the window is closed. The store was filled after the main window was built but
  // before the menu callback runs.
  principal.ventanasMenu.escrutar(12000);
  cierre.stop();
  // At bets 5000 and 10000.
  EXPECT_EQ(plataforma.modales, (QStringList{QStringLiteral("frmEscrutar"), QStringLiteral("frmEscrutar")}));
}

// Showing the window activates it through the event loop. close() is refused, and the window stays
// visible until Cerrar is pressed.
TEST(EscrutarVentana, soloCerrarCierraLaVentana) {
  Entorno e;
  frmEscrutar v(e.almacen, e.plataforma);
  v.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(v.optModo[1]->isChecked());  // activated once shown
  EXPECT_FALSE(v.close());
  EXPECT_TRUE(v.isVisible());
  v.imgVolver->click();
  EXPECT_FALSE(v.isVisible());
}

// Goes through the main window's menu callback with one final bet, marks 1 to 6, scrutinises and
// then opens the real calculator.
TEST(EscrutarVentana, elMenuAbreLaVentanaYEstaLaCalculadora) {
  Entorno e;
  e.Finales({{1, 2, 3, 4, 5, 6}});
  frmPrincipal principal(e.almacen, e.plataforma);
  ConectarResultados(principal, e.almacen, e.plataforma);
  ASSERT_TRUE(principal.ventanasMenu.escrutar);
  QString apuestas;
  QString seisEnCalculadora;
  // After the window's own first scrutiny, which waits for the modal loop too.
  QTimer::singleShot(0, [&] { QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<frmEscrutar*>(QApplication::activeModalWidget());
    if (!v) return;
    apuestas = v->lblApuestas->text();
    for (int i : {0, 1, 2, 3, 4, 5}) v->lblNumero_Click(i);
    v->imgEscrutar->click();
    // This timer is queued before the calculator opens, so it fires inside the calculator's modal
    // loop. It reads box 0, the count of bets with six hits, and closes the calculator.
    QTimer::singleShot(0, [&] {
      auto* c = qobject_cast<frmCalculadoraPremios*>(QApplication::activeModalWidget());
      if (!c) return;
      seisEnCalculadora = c->txtCalculadoraPremios[0]->text();
      c->imgVolver->click();
    });
    v->imgCalculadoraPremios->click();
    // Once the calculator returns, Cerrar ends the scrutiny window's modal loop so the menu call
    // returns.
    v->imgVolver->click();
  }); });
  // The locals captured by reference stay valid because this call blocks until the window closes.
  principal.ventanasMenu.escrutar(1);
  EXPECT_EQ(apuestas, QStringLiteral("1"));
  EXPECT_EQ(seisEnCalculadora, QStringLiteral("1"));
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// Builds the whole application on a fake platform and triggers the real menu action. A repeating
// zero-interval timer records each modal window it meets and closes it through its imgVolver
// child, so exactly one frmEscrutar must appear.
TEST(EscrutarVentana, laAplicacionAbreYCierraLaVentanaDesdeElMenu) {
  Aplicacion app(std::make_unique<prueba::PlataformaFalsa>());
  app.ventanaPrincipal().show();
  app.ventanaPrincipal().lblNumero_Click(0);
  QStringList vistas;
  QTimer cierre;
  cierre.setInterval(0);
  QObject::connect(&cierre, &QTimer::timeout, [&vistas] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    vistas << w->objectName();
    if (auto* volver = w->findChild<QAbstractButton*>(QStringLiteral("imgVolver"))) volver->click();
  });
  cierre.start();
  app.ventanaPrincipal().menuEscrutinioApuestas->trigger();
  cierre.stop();
  EXPECT_EQ(vistas, QStringList{QStringLiteral("frmEscrutar")});
}

}  // namespace
}  // namespace vx
