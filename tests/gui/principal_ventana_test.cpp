// The main window as the user drives it: marking, counters, the filter list,
// the test calculation and closing. Questions and messages go through the fake
// desktop, so nothing modal opens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"
#include "gui/main/lista_filtros.h"
#include "gui/accesible_apoyo.h"
#include "gui/principal_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// The exact question the window asks when closing with an unsaved Base. It is compared verbatim
// with the fake desktop's last message, so its wording must match the window's text character for
// character.
const QString kPreguntaSalir = QStringLiteral(
    "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");

// The fixture runs on the default pumping desktop. Its helpers drive the window only through
// clicks and signals, as a user would, and read the results back from the widgets and the store.
class VentanaPrincipal : public prueba::PruebaPrincipal<> {
 protected:
  // Number x sits in cell x-1. Each click toggles a cell, so calling this again over the same
  // range unmarks those numbers.
  void marcarNumeros(int desde, int hasta) {
    for (int x = desde; x <= hasta; ++x) clic(v().lblNumero[x - 1]);
  }
  // The toolbar's fifth button is what these tests use as the test calculation.
  void calcular() { clic(v().lblMenu[4]); }
  QString fila(int f) { return v().lstFiltros->item(f)->text(); }
  // Scrolls the row into view first: visualItemRect gives viewport coordinates, and a row scrolled
  // out of view would yield a point the click never reaches.
  QRect rectFila(int f) {
    v().lstFiltros->scrollToItem(v().lstFiltros->item(f));
    return v().lstFiltros->visualItemRect(v().lstFiltros->item(f));
  }
  void clicDerechoEnFila(int f) {
    QTest::mouseClick(v().lstFiltros->viewport(), Qt::RightButton, {}, rectFila(f).center());
  }
  // A single click comes before the double click, as it does when a user double-clicks, so the row
  // is already under the pointer when the double click arrives.
  void dobleClicEnFila(int f) {
    const QPoint centro = rectFila(f).center();
    QTest::mouseClick(v().lstFiltros->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(v().lstFiltros->viewport(), Qt::LeftButton, {}, centro);
  }
  // setCurrentIndex alone does not emit activated, which Qt sends only on user choice. It is
  // emitted by hand so that the window's handler runs.
  void elegirJuego(int indice) {
    v().cboTipoJuego->setCurrentIndex(indice);
    emit v().cboTipoJuego->activated(indice);
  }
  // A cell reads as marked only when its style sheet holds both the red background and the white
  // text.
  bool marcada(QLabel* l) {
    return l->styleSheet().contains(QStringLiteral("background-color: rgb(255,0,0)")) &&
           l->styleSheet().contains(QStringLiteral("color: white"));
  }
  // Cross-checks every cell's look against numeroMarcado, which is indexed from 1, and reports
  // each mismatch with its number. It returns the marked numbers in ascending order, so each call
  // is also a check.
  std::vector<int> marcados() {
    std::vector<int> r;
    for (int x = 1; x <= MAX_NUMERO; ++x) {
      EXPECT_EQ(marcada(v().lblNumero[x - 1]), a().numeroMarcado[x] != 0) << x;
      if (a().numeroMarcado[x]) r.push_back(x);
    }
    return r;
  }
  // Exact text of the four counters. Large counts use dot separators, for example "13.983.816".
  void contadores(const char* numeros, const char* iniciales, const char* condicionadas,
                  const char* reducidas) {
    EXPECT_EQ(v().lblTipoCombinacion->text(), QString::fromUtf8(numeros));
    EXPECT_EQ(v().lblApuestasIniciales->text(), QString::fromUtf8(iniciales));
    EXPECT_EQ(v().lblApuestasCondicionadas->text(), QString::fromUtf8(condicionadas));
    EXPECT_EQ(v().lblApuestasReducidas->text(), QString::fromUtf8(reducidas));
  }
  // True only when the calculate button, the grid, the filter list, both selectors and the File
  // menu are all enabled. The tests use it to see that the window was unlocked after a
  // calculation.
  bool controlesLibres() {
    return v().lblMenu[4]->isEnabled() && v().picNumeros->isEnabled() &&
           v().lstFiltros->isEnabled() && v().cboTipoJuego->isEnabled() &&
           v().cboTipoCombinacion->isEnabled() && v().menuArchivo->menuAction()->isEnabled();
  }
};

// On a fresh start the Base is untouched, so closing at the end must ask nothing.
TEST_F(VentanaPrincipal, arrancaConPrimitivaSinMarcasYTodosLosFiltrosApagados) {
  EXPECT_EQ(v().windowTitle(), QStringLiteral("VELTRAMIX 11.2 - Fichero : Sin guardar.xml"));
  EXPECT_EQ(v().cboTipoJuego->currentText(), QStringLiteral("PRIMITIVA"));
  EXPECT_EQ(v().cboTipoCombinacion->currentText(), QStringLiteral("Pronóstico Manual"));
  EXPECT_EQ(v().cboTipoReintegro->currentText(), QStringLiteral("Al directo"));
  for (int x = 1; x <= MAX_NUMERO; ++x) {
    EXPECT_TRUE(v().lblNumero[x - 1]->isVisible()) << x;
    EXPECT_EQ(v().lblNumero[x - 1]->text(), QString::number(x));
  }
  EXPECT_TRUE(marcados().empty());
  contadores("0 Números", "0", "0", "0");

  // Every row has the same fixed width. It starts with "No" and a padding of spaces while the
  // filter is off, and ends with "-" until a calculation gives it a count.
  ASSERT_EQ(v().lstFiltros->count(), NUM_FILAS_LISTA);
  for (int f = 0; f < NUM_FILAS_LISTA; ++f) {
    EXPECT_EQ(fila(f).size(), LONGITUD_FILA_FILTROS) << f;
    EXPECT_TRUE(fila(f).startsWith(QStringLiteral("No   "))) << f;
    EXPECT_TRUE(fila(f).endsWith(QLatin1Char('-'))) << f;
  }
  EXPECT_EQ(fila(0), QStringLiteral("No   Bajos y Altos         -                  -"));
  EXPECT_EQ(fila(3), QStringLiteral("No   Grupos de Números     0 de 360           -"));
  EXPECT_EQ(fila(4), QStringLiteral("No   Grupos Relacionados   0 de 60            -"));
  EXPECT_EQ(fila(19), QStringLiteral("No   Reducción             -                  -"));
  // The coefficient row starts as the current row, not the first one.
  EXPECT_EQ(v().lstFiltros->currentRow(), FILA_COEFICIENTERENTABILIDAD);

  v().close();
  EXPECT_FALSE(v().isVisible());
  EXPECT_TRUE(plataforma->mensajes.empty());
}

TEST_F(VentanaPrincipal, marcaPorFilaColumnaYTodos) {
  // Row button 9 holds the numbers ending in 0 (10, 20, 30, 40). Row button 0 holds those ending
  // in 1 (1, 11, 21, 31, 41).
  clic(v().imgINIFila[9]);
  EXPECT_EQ(marcados(), (std::vector<int>{10, 20, 30, 40}));
  clic(v().imgINIFila[0]);
  EXPECT_EQ(marcados(), (std::vector<int>{1, 10, 11, 20, 21, 30, 31, 40, 41}));
  clic(v().imgINIFila[9]);  // number 10 is marked: the row is unmarked
  EXPECT_EQ(marcados(), (std::vector<int>{1, 11, 21, 31, 41}));
  clic(v().imgINIFila[0]);
  EXPECT_TRUE(marcados().empty());

  // Column 4 is decided by number 41: with only 40 marked it marks 40..49.
  clic(v().lblNumero[39]);
  clic(v().imgINIColumna[4]);
  EXPECT_EQ(marcados(), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
  clic(v().imgINIColumna[4]);
  EXPECT_TRUE(marcados().empty());
  // Column 0 holds 1..9 only, since there is no number 0, so it marks nine numbers.
  clic(v().imgINIColumna[0]);
  EXPECT_EQ(marcados(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(v().lblTipoCombinacion->text(), QStringLiteral("9 Números"));

  // Mark-all unmarks when anything is marked, reintegros included.
  clic(v().lblReintegro[3]);
  clic(v().lblMarcarDesmarcarTODOS);
  EXPECT_TRUE(marcados().empty());
  EXPECT_EQ(a().reintegroMarcado[3], 0);
  clic(v().lblReintegro[3]);
  // With nothing marked, the same button marks all 49 numbers. 13.983.816 is the number of
  // six-number choices from 49. Reducidas stays 0 because no calculation has run.
  clic(v().lblMarcarDesmarcarTODOS);
  EXPECT_EQ(marcados().size(), 49u);
  contadores("49 Números", "13.983.816", "13.983.816", "0");
  // Any mark leaves the Base unsaved.
  EXPECT_FALSE(a().baseGuardada);
}

// Counters follow every click at once, with no calculation in between.
TEST_F(VentanaPrincipal, losContadoresSiguenALasMarcas) {
  marcarNumeros(1, 10);
  // C(10,6) = 210 initial bets. Reducidas stays 0 until a calculation runs.
  contadores("10 Números", "210", "210", "0");
  EXPECT_TRUE(marcada(v().lblNumero[0]));
  EXPECT_FALSE(marcada(v().lblNumero[10]));
  EXPECT_FALSE(a().baseGuardada);
  clic(v().lblNumero[9]);
  // Unmarking 10 leaves nine numbers, and C(9,6) = 84.
  contadores("9 Números", "84", "84", "0");
  // Reintegro cell r sets reintegroMarcado[r]: cells and store share the same indices.
  clic(v().lblReintegro[7]);
  EXPECT_TRUE(marcada(v().lblReintegro[7]));
  EXPECT_EQ(a().reintegroMarcado[7], 1);
}

// Each refused mark layout gives exactly one message, and the window stays unlocked.
TEST_F(VentanaPrincipal, elCalculoCompruebaLasMarcas) {
  struct Caso {
    int numeros;
    std::vector<int> reintegros;
    const char* mensaje;
  };
  const Caso casos[] = {
      {5, {7}, "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"},
      {8, {}, "AVISO: Hay que seleccionar mínimo 1 reintegro"},
      {8, {2, 7}, "ERROR: Con el tipo de reintegro 'Al directo' sólo se puede seleccionar 1 reintegro"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    // Clears the grid whatever the previous case left. Mark-all unmarks when anything is marked;
    // with nothing marked it marks all 49, and the second click undoes that. In the first case:
    // empty, then 49 marked, then empty again.
    clic(v().lblMarcarDesmarcarTODOS);
    if (!marcados().empty()) clic(v().lblMarcarDesmarcarTODOS);
    marcarNumeros(1, c.numeros);
    for (int r : c.reintegros) clic(v().lblReintegro[r]);
    // Cleared so that the size check counts only the calculation's own message.
    plataforma->mensajes.clear();
    calcular();
    ASSERT_EQ(plataforma->mensajes.size(), 1u);
    EXPECT_EQ(plataforma->ultimoMensaje(), QString::fromUtf8(c.mensaje));
    // A refused calculation leaves Reducidas at 0 and the window unlocked.
    EXPECT_EQ(v().lblApuestasReducidas->text(), QStringLiteral("0"));
    EXPECT_TRUE(controlesLibres());
  }
}

// With no filter on, every initial bet survives the calculation.
TEST_F(VentanaPrincipal, calculoDePruebaSinFiltros) {
  marcarNumeros(1, 10);
  clic(v().lblReintegro[7]);
  calcular();
  EXPECT_TRUE(plataforma->mensajes.empty()) << plataforma->ultimoMensaje().toStdString();
  // 210 bets from ten numbers, and the same 210 condicionadas and reducidas.
  contadores("10 Números", "210", "210", "210");
  ASSERT_EQ(a().apuestasFinales.filas(), 210);
  // apuestasFinales is read from row 1. Column 7 carries the marked reintegro, 7 here, in every
  // bet.
  for (int64_t b = 1; b <= 210; ++b) ASSERT_EQ(a().apuestasFinales(b, 7), 7) << b;
  EXPECT_TRUE(controlesLibres());
  // Once the calculation ends, the progress timer is stopped, the condicionadas counter is painted
  // black again and enProceso is cleared.
  EXPECT_FALSE(v().Timer1->isActive());
  EXPECT_EQ(v().lblApuestasCondicionadas->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_FALSE(a().enProceso);
}

// A right click toggles the row under the pointer and makes it current, whichever row was current
// before.
TEST_F(VentanaPrincipal, elBotonDerechoCambiaLaFilaBajoElPuntero) {
  // Makes the viewport taller than all the rows, so that an empty area exists below the last one.
  v().resize(v().width(), 1400);  // room below the last row
  QCoreApplication::processEvents();
  // Another row is made current first, to show that the right click moves the selection.
  v().lstFiltros->setCurrentRow(FILA_ALTOSBAJOS);
  clicDerechoEnFila(FILA_PARESIMPARES);
  EXPECT_TRUE(a().filtroActivo[FILA_PARESIMPARES]);
  EXPECT_FALSE(a().filtroActivo[FILA_ALTOSBAJOS]);
  EXPECT_EQ(v().lstFiltros->currentRow(), FILA_PARESIMPARES);
  EXPECT_FALSE(a().baseGuardada);

  // Below every row nothing changes, not even the selection.
  a().baseGuardada = true;
  // These asserts guard the premise: the point must lie inside the viewport and on no row. If the
  // window could not grow, the test stops here instead of testing nothing.
  const QRect ultima = rectFila(NUM_FILAS_LISTA - 1);
  const QPoint fuera(ultima.center().x(), ultima.bottom() + 10);
  ASSERT_TRUE(v().lstFiltros->viewport()->rect().contains(fuera));
  ASSERT_FALSE(v().lstFiltros->indexAt(fuera).isValid());
  QTest::mouseClick(v().lstFiltros->viewport(), Qt::RightButton, {}, fuera);
  EXPECT_EQ(v().lstFiltros->currentRow(), FILA_PARESIMPARES);
  for (int f = 0; f < NUM_FILAS_LISTA; ++f) EXPECT_EQ(a().filtroActivo[f], f == FILA_PARESIMPARES) << f;
  EXPECT_TRUE(a().baseGuardada);

  // A second right click on the same row turns that filter off again.
  clicDerechoEnFila(FILA_PARESIMPARES);
  EXPECT_FALSE(a().filtroActivo[FILA_PARESIMPARES]);
}

// A screen reader hears each counter's caption and its value.
TEST_F(VentanaPrincipal, losContadoresSeOyenConSuValor) {
  marcarNumeros(1, 10);
  clic(v().lblReintegro[7]);
  calcular();
  // Each counter's accessible name must hold both its caption and the value 210 computed above.
  const std::pair<QLabel*, const char*> contadores[] = {
      {v().lblApuestasIniciales, "Iniciales"},
      {v().lblApuestasCondicionadas, "Condicionadas"},
      {v().lblApuestasReducidas, "Reducidas"}};
  for (const auto& [etiqueta, titulo] : contadores) {
    const QString oido = prueba::NombreAccesible(etiqueta);
    EXPECT_TRUE(oido.contains(QString::fromUtf8(titulo))) << oido.toStdString();
    EXPECT_TRUE(oido.contains(QStringLiteral("210"))) << oido.toStdString();
  }
  EXPECT_TRUE(
      prueba::NombreAccesible(v().lblTipoCombinacion).contains(QStringLiteral("10 Números")));
}

// After a calculation, an active filter's row ends with how many bets it removed.
TEST_F(VentanaPrincipal, laFilaDeUnFiltroMuestraLoQueElimino) {
  clicDerechoEnFila(FILA_PARESIMPARES);
  EXPECT_TRUE(a().filtroActivo[FILA_PARESIMPARES]);
  // Switched on but not yet run, so both count columns still show "-".
  EXPECT_EQ(fila(FILA_PARESIMPARES), QStringLiteral("Sí   Pares e Impares       -                  -"));

  a().paresActivos[3] = 1;  // exactly three even numbers
  // Of 1..10, five numbers are even and five odd. Exactly three even gives C(5,3)·C(5,3) = 10·10 =
  // 100 kept bets, so 210 − 100 = 110 removed.
  marcarNumeros(1, 10);
  clic(v().lblReintegro[1]);
  calcular();
  EXPECT_TRUE(plataforma->mensajes.empty()) << plataforma->ultimoMensaje().toStdString();
  contadores("10 Números", "210", "100", "100");
  // The removed count, 110, is right-aligned at the row's end, and the row keeps its fixed width.
  EXPECT_EQ(fila(FILA_PARESIMPARES), QStringLiteral("Sí   Pares e Impares       -                110"));
  EXPECT_EQ(fila(FILA_ALTOSBAJOS), QStringLiteral("No   Bajos y Altos         -                  -"));
  for (int f = 0; f < NUM_FILAS_LISTA; ++f) EXPECT_EQ(fila(f).size(), LONGITUD_FILA_FILTROS) << f;

  clicDerechoEnFila(FILA_PARESIMPARES);
  EXPECT_FALSE(a().filtroActivo[FILA_PARESIMPARES]);
  // When the filter is off, the row shows "-" again in place of its count.
  EXPECT_TRUE(fila(FILA_PARESIMPARES).endsWith(QStringLiteral("  -")));
}

TEST_F(VentanaPrincipal, unFalloDejaLosContadoresACeroYLaVentanaLibre) {
  // The reduction step is replaced with one that throws. With the reduction on, the calculation
  // calls this step (the next test counts exactly one call), so the error reaches the window.
  v().servicios.ventanaProceso = []() -> bool { throw std::runtime_error("Desbordamiento"); };
  a().filtroActivo[FILA_REDUCCION] = true;
  a().tipoReduccion = 2;
  marcarNumeros(1, 8);
  clic(v().lblReintegro[0]);
  calcular();
  // The exception's text is shown after "ERROR: ".
  EXPECT_EQ(plataforma->ultimoMensaje(), QStringLiteral("ERROR: Desbordamiento"));
  // A failed calculation zeroes the counts it had not finished, and unlocks the window.
  EXPECT_EQ(v().lblApuestasCondicionadas->text(), QStringLiteral("0"));
  EXPECT_EQ(v().lblApuestasReducidas->text(), QStringLiteral("0"));
  EXPECT_TRUE(controlesLibres());
  EXPECT_FALSE(a().enProceso);
}

// The reduction and the save run after the filters have finished; the window
// stays locked through them, and is free again however the calculation ends.
TEST_F(VentanaPrincipal, sigueBloqueadaDuranteLaReduccionYSeLiberaAlAcabar) {
  // Broader than controlesLibres: true when any control is enabled, including the reintegro grid,
  // the reintegro selector and every toolbar button.
  auto algunoLibre = [this] {
    bool libre = v().picNumeros->isEnabled() || v().picCuadroReintegros->isEnabled() ||
                 v().lstFiltros->isEnabled() || v().cboTipoJuego->isEnabled() ||
                 v().cboTipoCombinacion->isEnabled() || v().cboTipoReintegro->isEnabled() ||
                 v().menuArchivo->menuAction()->isEnabled();
    for (QToolButton* b : v().lblMenu) libre = libre || b->isEnabled();
    return libre;
  };
  a().filtroActivo[FILA_REDUCCION] = true;
  a().tipoReduccion = 2;
  marcarNumeros(1, 8);
  clic(v().lblReintegro[0]);

  // Each case stands in for the reduction step: one that finishes, one that stops after zeroing
  // the reduced count, and one that throws.
  struct Final {
    const char* nombre;
    std::function<bool()> reducir;
  };
  const Final finales[] = {
      {"completo", [] { return false; }},
      {"detenido", [this] {
         a().contadorReducidas = 0;
         return false;
       }},
      {"con error", []() -> bool { throw std::runtime_error("Desbordamiento"); }},
  };
  // A marked cell, a filter row and the banner are painted faded while locked.
  auto fondo = [this] {
    QLabel* celda = v().lblNumero[0];
    return std::make_tuple(celda->grab().toImage().pixelColor(celda->width() / 2, 3),
                           v().lstFiltros->viewport()->grab(rectFila(0)).toImage(),
                           v().picBanner2->grab().toImage().pixelColor(2, 2));
  };
  // Taken before any calculation, while the window is unlocked.
  const auto fondoLibre = fondo();
  for (const Final& f : finales) {
    bool libreDurante = false;
    decltype(fondo()) fondoDurante;
    int llamadas = 0;
    // This step runs inside the calculation. processEvents lets pending repaints land, so the
    // samples show the locked look and not a stale one.
    v().servicios.ventanaProceso = [&] {
      ++llamadas;
      QCoreApplication::processEvents();
      libreDurante = algunoLibre();
      fondoDurante = fondo();
      return f.reducir();
    };
    calcular();
    // The reduction step runs exactly once per calculation, whatever way it ends.
    EXPECT_EQ(llamadas, 1) << f.nombre;
    EXPECT_FALSE(libreDurante) << f.nombre;
    // Each sample must differ from the unlocked one while locked.
    EXPECT_NE(std::get<0>(fondoDurante), std::get<0>(fondoLibre)) << f.nombre;
    EXPECT_NE(std::get<1>(fondoDurante), std::get<1>(fondoLibre)) << f.nombre;
    EXPECT_NE(std::get<2>(fondoDurante), std::get<2>(fondoLibre)) << f.nombre;
    // Afterwards all three samples must match the unlocked pictures exactly, so nothing stays
    // faded.
    EXPECT_TRUE(fondo() == fondoLibre) << f.nombre;
    EXPECT_TRUE(controlesLibres()) << f.nombre;
    for (QToolButton* b : v().lblMenu) EXPECT_TRUE(b->isEnabled()) << f.nombre;
  }
}

// A locked toolbar looks locked: every icon is drawn faded, none as usual.
TEST_F(VentanaPrincipal, losIconosDeLaBarraSeVenApagadosAlBloquear) {
  // Mean opacity-weighted ink: how strongly a pixmap marks the background.
  auto tinta = [](const QPixmap& p) {
    const QImage img = p.toImage().convertToFormat(QImage::Format_ARGB32);
    double suma = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        suma += c.alphaF() * std::abs(c.lightnessF() - 0.94);  // against the window grey
      }
    return suma / (img.width() * img.height());
  };
  for (QToolButton* b : v().lblMenu) {
    const QSize lado = b->iconSize();
    // The normal icon must leave some ink, and the disabled one less than 70% of it. For example,
    // normal 0.2 needs disabled below 0.14.
    const double normal = tinta(b->icon().pixmap(lado, QIcon::Normal));
    const double apagado = tinta(b->icon().pixmap(lado, QIcon::Disabled));
    EXPECT_GT(normal, 0.0) << b->text().toStdString();
    EXPECT_LT(apagado, 0.7 * normal) << b->text().toStdString();
  }
}

TEST_F(VentanaPrincipal, eurodreamsCambiaElBoletoYRechazaSusFiltros) {
  clic(v().lblNumero[0]);
  // Index 2 of the game selector is EURODREAMS.
  elegirJuego(2);
  EXPECT_EQ(a().tipoJuego, QStringLiteral("EURODREAMS"));
  // EURODREAMS has 40 numbers, and the switch clears the marks.
  EXPECT_EQ(a().maxNumeroJuego, 40);
  EXPECT_TRUE(marcados().empty());
  EXPECT_EQ(v().lblTipoCombinacion->text(), QStringLiteral("1 Números"));  // kept until the next gesture
  // Only cells 1..40 stay visible.
  for (int x = 1; x <= MAX_NUMERO; ++x) EXPECT_EQ(v().lblNumero[x - 1]->isVisible(), x <= 40) << x;
  // Only reintegro cells 1..5 are shown; they serve as the sueños.
  for (int r = 0; r < 10; ++r) EXPECT_EQ(v().lblReintegro[r]->isVisible(), r >= 1 && r <= 5) << r;
  EXPECT_EQ(v().lblTituloReintegros->text(), QStringLiteral("SUEÑOS"));
  // The row buttons are hidden in this game.
  EXPECT_FALSE(v().imgINIFila[0]->isVisible());
  // Rows of five: 6 sits under 1.
  EXPECT_EQ(v().lblNumero[5]->x(), v().lblNumero[0]->x());
  EXPECT_GT(v().lblNumero[5]->y(), v().lblNumero[0]->y());

  // The row colour is read from the item's data under the delegate's colour role. Grey marks a
  // filter the game does not allow.
  const QColor gris = v().lstFiltros->item(FILA_HOMOLOGOS)->data(DelegadoListaFiltros::ROL_COLOR_FILA).value<QColor>();
  EXPECT_EQ(gris, COLOR_FILA_NO_PERMITIDA);
  EXPECT_EQ(v().lstFiltros->currentRow(), FILA_COEFICIENTERENTABILIDAD);

  // Even a refused filter row leaves the Base unsaved, and its warning carries the exclamation
  // icon.
  a().baseGuardada = true;
  dobleClicEnFila(FILA_HOMOLOGOS);
  EXPECT_EQ(plataforma->ultimoMensaje(),
            QStringLiteral("AVISO: FILTRO NO PERMITIDO PARA EL JUEGO EURODREAMS"));
  EXPECT_EQ(plataforma->mensajes.back().icono, Icono::Exclamacion);
  EXPECT_FALSE(a().baseGuardada);

  // Sueños 1 and 3 "Al directo" are refused like two reintegros.
  marcarNumeros(1, 6);
  clic(v().lblReintegro[1]);
  clic(v().lblReintegro[3]);
  // Two sueños "Al directo" are refused like two reintegros, with the game's own wording.
  calcular();
  EXPECT_EQ(plataforma->ultimoMensaje(),
            QStringLiteral("ERROR: Con el tipo de sueño 'Al directo' sólo se puede seleccionar 1 sueño"));

  // Back on PRIMITIVA, the row regains its odd-row colour, the title reads REINTEGROS again and
  // all 49 cells are shown.
  elegirJuego(0);
  EXPECT_EQ(v().lstFiltros->item(FILA_HOMOLOGOS)->data(DelegadoListaFiltros::ROL_COLOR_FILA).value<QColor>(),
            COLOR_FILA_IMPAR);
  EXPECT_EQ(v().lblTituloReintegros->text(), QStringLiteral("REINTEGROS"));
  for (int x = 1; x <= MAX_NUMERO; ++x) EXPECT_TRUE(v().lblNumero[x - 1]->isVisible()) << x;
}

// Every filter row has its window now: the double click opens it modally.
TEST_F(VentanaPrincipal, unaFilaAbreSuVentanaYMarcaLaBase) {
  a().baseGuardada = true;
  QString abierta;
  // Fires once the dialog's own modal loop runs, since the double click blocks until it closes. If
  // no modal dialog is found, abierta stays empty and the check fails.
  QTimer::singleShot(0, [&abierta] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      abierta = d->windowTitle();
      d->done(QDialog::Accepted);
    }
  });
  dobleClicEnFila(FILA_POSICIONES);
  EXPECT_EQ(abierta, QStringLiteral("POSICIONES"));
  EXPECT_TRUE(plataforma->mensajes.empty());
  // Opening a filter window leaves the Base unsaved, with no message.
  EXPECT_FALSE(a().baseGuardada);
}

// The row shows the state the calculation will use at every moment, also
// while a settings window is open: the previous-draws window cannot be left
// without draws while a group accepts hit counts, and its picture switches
// the rule meanwhile.
TEST_F(VentanaPrincipal, laFilaSigueAlInterruptorDeUnaVentanaAbierta) {
  a().aciertosSORTEOSANTERIORES[1][6] = 1;  // group 1 in use, no draws loaded
  // First two characters of the row: "Sí" or "No".
  auto estado = [this](int f) { return fila(f).left(2).toStdString(); };
  std::vector<std::string> vistos;
  // Runs inside the open modal window. Each step reads the row at once, while the window is still
  // open.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<frmFiltroSORTEOSANTERIORES*>(QApplication::activeModalWidget());
    ASSERT_TRUE(w);
    // Clicking the picture switches the rule on, and the row says so immediately.
    clic(w->imgActivar);
    vistos.push_back(estado(FILA_SORTEOSANTERIORES));
    EXPECT_FALSE(w->imgVolver_Click());  // refused: no draws loaded
    // A second click switches it off, and then the group is emptied so the window may close.
    clic(w->imgActivar);
    vistos.push_back(estado(FILA_SORTEOSANTERIORES));
    w->imgINIGrupo_Click();  // the group accepts nothing now: it may be left
    EXPECT_TRUE(w->imgVolver_Click());
  });
  dobleClicEnFila(FILA_SORTEOSANTERIORES);
  EXPECT_EQ(vistos, (std::vector<std::string>{"Sí", "No"}));
  // The refused close left its message behind.
  EXPECT_EQ(plataforma->ultimoMensaje(),
            QStringLiteral("ERROR en GRUPO 1: No se ha cargado el fichero general de sorteos"));

  // Any window's picture and edits, the reduction's included.
  for (const int f : {FILA_PARESIMPARES, FILA_REDUCCION}) {
    vistos.clear();
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<VentanaFiltro*>(QApplication::activeModalWidget());
      ASSERT_TRUE(w);
      clic(w->imgActivar);
      vistos.push_back(estado(f));
      // ActivarFiltro leaves an already active rule on, so the row stays "Sí".
      w->ActivarFiltro();
      vistos.push_back(estado(f));
      clic(w->imgActivar);
      vistos.push_back(estado(f));
      EXPECT_TRUE(w->imgVolver_Click());
    });
    dobleClicEnFila(f);
    EXPECT_EQ(vistos, (std::vector<std::string>{"Sí", "Sí", "No"})) << f;
  }

  // What the row says is what the calculation does.
  marcarNumeros(1, 7);
  clic(v().lblReintegro[0]);
  calcular();
  // The rule was left off, so the row keeps "-" and its count holds SIN_CUENTA: the calculation
  // did not run it.
  EXPECT_EQ(fila(FILA_SORTEOSANTERIORES).right(2), QStringLiteral(" -"));
  EXPECT_EQ(a().eliminadasPorFiltro[FILA_SORTEOSANTERIORES], SIN_CUENTA);
}

// Draws downloaded for one game are never another game's: after a switch the
// previous-draws window and its rule find none until the new game's are
// downloaded, and the group settings stay.
TEST_F(VentanaPrincipal, losSorteosDescargadosSonDeSuJuego) {
  a().aciertosSORTEOSANTERIORES[1][6] = 1;  // no draw of the range may hold a bet whole
  // The draw range covers 2020 up to draw 10, so the downloaded draw, number 7 of 2020, can fall
  // in it.
  a().sorteoDesdeAnio[1] = a().sorteoHastaAnio[1] = 2020;
  a().sorteoHastaNumero[1] = 10;
  // What the window showed just before its close was tried, and whether the close succeeded.
  struct Vista {
    QString datos, cargados, desde;
    bool cerrada = false;
  };
  // Opens the window, downloads the draws of `antes` when given, and closes
  // it; when the close is refused, downloads those of `despues` first.
  auto abrir = [this](const char* antes, const char* despues = nullptr) {
    Vista vista;
    // Queues one HTTP reply on the fake desktop: a single combination under the game's own
    // element. Then it presses load, which fetches it.
    auto descargar = [this](frmFiltroSORTEOSANTERIORES* w, const char* juego) {
      plataforma->http.responder(QByteArray("<r><") + juego + "><COMBINACIONES>" +
                                 "<COMBINACION numeros='1,2,3,4,5,6,9,0' anio='2020' sorteo='7' "
                                 "dia='L'/></COMBINACIONES></" + juego + "></r>");
      w->cmdCargar_Click();
    };
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<frmFiltroSORTEOSANTERIORES*>(QApplication::activeModalWidget());
      ASSERT_TRUE(w);
      if (antes) descargar(w, antes);
      // The rule is switched on if it is off, so that closing checks for draws.
      if (!w->imagenActivo()) clic(w->imgActivar);
      vista.datos = w->fraDatosSorteos->title();
      vista.cargados = w->lblSorteosCargados->text();
      vista.desde = w->lblSorteoDESDE->text();
      // imgVolver_Click returns whether the window closed. A refusal leaves it open for the second
      // download.
      vista.cerrada = w->imgVolver_Click();
      if (!vista.cerrada && despues) {
        descargar(w, despues);
        w->imgVolver_Click();
      }
    });
    dobleClicEnFila(FILA_SORTEOSANTERIORES);
    return vista;
  };
  auto eliminadas = [this] {
    plataforma->respuestas = {true};  // go on despite the slow filter
    calcular();
    return a().eliminadasPorFiltro[FILA_SORTEOSANTERIORES];
  };
  const QString kDatos = QStringLiteral("Datos de sorteos (común a todos los grupos) : ");

  // One draw loaded for PRIMITIVA, and the window closes.
  const Vista primitiva = abrir("PRIMITIVA");
  EXPECT_EQ(primitiva.cargados, QStringLiteral("1"));
  EXPECT_TRUE(primitiva.cerrada);
  marcarNumeros(1, 7);
  clic(v().lblReintegro[0]);
  EXPECT_EQ(eliminadas(), 1);  // 1-2-3-4-5-6 was drawn

  // Index 1 is BONOLOTO. The PRIMITIVA draws do not apply here, so nothing is removed.
  elegirJuego(1);
  marcarNumeros(1, 7);
  EXPECT_EQ(eliminadas(), 0);
  // Clears the answers, so no leftover Yes reaches the window's questions.
  plataforma->mensajes.clear();
  plataforma->respuestas.clear();
  // The settings stay; the new game's own draws, once downloaded, count.
  const Vista bonoloto = abrir(nullptr, "BONOLOTO");
  // The window names the current game, and finds no draws, and no first draw, for it.
  EXPECT_EQ(bonoloto.datos, kDatos + QStringLiteral("BONOLOTO"));
  EXPECT_EQ(bonoloto.cargados, QStringLiteral("0"));
  EXPECT_EQ(bonoloto.desde, QStringLiteral("-"));
  EXPECT_FALSE(bonoloto.cerrada);
  ASSERT_FALSE(plataforma->mensajes.empty());
  EXPECT_EQ(plataforma->mensajes.front().texto,
            QStringLiteral("ERROR en GRUPO 1: No se ha cargado el fichero general de sorteos"));
  // The group's hit setting survives the switch, and after the Bonoloto download its own draw
  // counts.
  EXPECT_EQ(a().aciertosSORTEOSANTERIORES[1][6], 1);
  EXPECT_EQ(SorteosHistorico(a()), 1);
  EXPECT_EQ(eliminadas(), 1);

  // EURODREAMS finds no draws. Its reintegro cell 1 is used because cell 0 is hidden in this game.
  elegirJuego(2);
  marcarNumeros(1, 7);
  clic(v().lblReintegro[1]);
  EXPECT_EQ(eliminadas(), 0);
}

// The final bets and the winning combination of one game are not another's:
// after a switch the counters stay, but the bets are not saved, analysed or
// measured as the new game's, and the winning draw is forgotten.
TEST_F(VentanaPrincipal, lasApuestasYElSorteoGanadorNoPasanAOtroJuego) {
  // Seven numbers give C(7,6) = 7 bets.
  marcarNumeros(40, 46);
  clic(v().lblReintegro[3]);
  calcular();
  ASSERT_EQ(a().contadorReducidas, 7);
  // Slot 0 is unused: combinacionGanadora is counted from 1.
  a().combinacionGanadora = {0, 40, 41, 42, 43, 44, 45};
  a().complementarioGanador = 46;
  // Whatever window might open is closed again.
  QTimer cierre;
  QObject::connect(&cierre, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(QDialog::Rejected);
  });
  cierre.start(0);

  // Games 1 and 2 are BONOLOTO and EURODREAMS.
  for (int juego : {1, 2}) {
    SCOPED_TRACE(juego);
    elegirJuego(juego);
    // The counter keeps 7, but the bets are not usable in this game.
    EXPECT_EQ(v().lblApuestasReducidas->text(), QStringLiteral("7"));
    plataforma->mensajes.clear();
    clic(v().lblMenu[6]);  // Cálculo Definitivo
    clic(v().lblMenu[5]);  // Análisis
    v().menuGarantias->trigger();
    std::vector<std::string> textos;
    for (const auto& m : plataforma->mensajes) textos.push_back(m.texto.toStdString());
    // In order: the final calculation, the analysis, and the guarantees.
    EXPECT_EQ(textos, (std::vector<std::string>{"ERROR: No se han generado apuestas",
                                                "ERROR: No hay apuestas generadas",
                                                "ERROR: No hay apuestas generadas"}));
    EXPECT_TRUE(plataforma->peticiones.empty());  // no save dialog
    // The winning draw is cleared to all zeros.
    EXPECT_EQ(a().combinacionGanadora, (Desde1<uint8_t, 6>{}));
    EXPECT_EQ(a().complementarioGanador, 0);
  }
  // Back in their own game they are there again.
  elegirJuego(0);
  // The 7 bets are still stored under PRIMITIVA.
  EXPECT_EQ(ApuestasFinalesDelJuego(a()), 7);
}

// With no calculation run, the analysis refuses with the critical icon.
TEST_F(VentanaPrincipal, analisisSinApuestasDaError) {
  clic(v().lblMenu[5]);
  EXPECT_EQ(plataforma->ultimoMensaje(), QStringLiteral("ERROR: No hay apuestas generadas"));
  EXPECT_EQ(plataforma->mensajes.back().icono, Icono::Critico);
}

TEST_F(VentanaPrincipal, cerrarConLaBaseSinGuardarPregunta) {
  // A single mark leaves the Base unsaved, so closing asks first.
  clic(v().lblNumero[4]);
  v().close();
  ASSERT_EQ(plataforma->mensajes.size(), 1u);
  EXPECT_EQ(plataforma->ultimoMensaje(), kPreguntaSalir);
  EXPECT_TRUE(plataforma->mensajes.back().pregunta);
  EXPECT_TRUE(v().isVisible());  // No is the default answer

  a().enProceso = true;  // a calculation running: refused without a question
  v().close();
  // While a calculation runs, no second question is asked.
  EXPECT_EQ(plataforma->mensajes.size(), 1u);
  EXPECT_TRUE(v().isVisible());
  a().enProceso = false;

  // A queued Yes lets the close go on: the question is asked again and the window hides.
  plataforma->respuestas.push_back(true);
  v().close();
  EXPECT_EQ(plataforma->mensajes.size(), 2u);
  EXPECT_FALSE(v().isVisible());
}

TEST_F(VentanaPrincipal, nuevoPreguntaYEmpiezaUnaBaseVacia) {
  marcarNumeros(1, 7);
  clic(v().lblReintegro[2]);
  // The sums row is made current and switched on, so there is a filter for "new" to clear.
  v().lstFiltros->setCurrentRow(FILA_SUMAS);
  clicDerechoEnFila(FILA_SUMAS);
  // Toolbar button 0 starts a new Base after asking. With no answer queued, the answer is No.
  clic(v().lblMenu[0]);
  EXPECT_TRUE(plataforma->mensajes.back().pregunta);
  EXPECT_EQ(marcados().size(), 7u);  // answered No

  plataforma->respuestas.push_back(true);
  clic(v().lblMenu[0]);
  EXPECT_TRUE(marcados().empty());
  EXPECT_EQ(a().reintegroMarcado[2], 0);
  // The new Base clears marks, reintegros and filters, counts as saved and resets the title.
  EXPECT_TRUE(fila(FILA_SUMAS).startsWith(QStringLiteral("No   ")));
  contadores("0 Números", "0", "0", "0");
  EXPECT_TRUE(a().baseGuardada);
  EXPECT_EQ(v().windowTitle(), QStringLiteral("VELTRAMIX 11.2 - Fichero : Sin guardar.xml"));
}

TEST_F(VentanaPrincipal, volverAlPronosticoManualPreguntaAntesDePerderLaBase) {
  auto elegirPronostico = [&](int indice) {
    v().cboTipoCombinacion->setCurrentIndex(indice);
    emit v().cboTipoCombinacion->activated(indice);
  };
  // The question says CONTINUAR here, not SALIR as on closing.
  const QString pregunta = QStringLiteral(
      "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
  marcarNumeros(1, 6);

  // From a file: the dialog is cancelled, the grid stays closed.
  elegirPronostico(2);
  EXPECT_FALSE(v().picNumeros->isEnabled());
  EXPECT_TRUE(v().txtFicheroASCII->isVisibleTo(&v()));
  EXPECT_EQ(v().cmdCuadroApuDirecto->text(), QStringLiteral("Apuestas Importadas"));
  // Declining to lose the Base puts the selector back on "Desde Archivo".
  elegirPronostico(0);
  EXPECT_EQ(plataforma->ultimoMensaje(), pregunta);
  EXPECT_EQ(v().cboTipoCombinacion->currentIndex(), 2);
  EXPECT_EQ(a().tipoPronostico, 2);
  EXPECT_FALSE(v().picNumeros->isEnabled());
  EXPECT_EQ(marcados().size(), 6u);

  // After any other forecast the selector stays on "Manual", marks kept.
  // The random-marks window has tests of its own; here it must not open.
  v().servicios.ventanaAlazar = [] {};
  // Index 1 opens the grid again. Declining then leaves the selector on 0 with the marks kept.
  elegirPronostico(1);
  EXPECT_TRUE(v().picNumeros->isEnabled());
  elegirPronostico(0);
  EXPECT_EQ(plataforma->ultimoMensaje(), pregunta);
  EXPECT_EQ(v().cboTipoCombinacion->currentIndex(), 0);
  EXPECT_EQ(marcados().size(), 6u);
  // The Base is still unsaved after declining.
  EXPECT_FALSE(a().baseGuardada);

  // With Yes queued, the Base is emptied and the file controls are hidden again.
  plataforma->respuestas.push_back(true);
  elegirPronostico(0);
  EXPECT_TRUE(marcados().empty());
  EXPECT_TRUE(a().baseGuardada);
  EXPECT_EQ(v().cmdCuadroApuDirecto->text(), QStringLiteral("Apuestas en Directo"));
  EXPECT_FALSE(v().txtFicheroASCII->isVisibleTo(&v()));
}

TEST_F(VentanaPrincipal, losCuarentaYNueveNumerosDanTodasLasCombinaciones) {
  // Marks all 49 numbers, so the full run of 13.983.816 bets is produced.
  clic(v().lblMarcarDesmarcarTODOS);
  clic(v().lblReintegro[0]);
  int repintados = 0;
  bool siempreBloqueada = true;
  // Called on each event pump of the long calculation. Every pump must find the window locked,
  // Timer1 running at 5 ms and enProceso set.
  plataforma->alBombear = [&] {
    QCoreApplication::processEvents();
    ++repintados;
    siempreBloqueada = siempreBloqueada && !controlesLibres() && !v().lblMenu[4]->isEnabled() &&
                       !v().lstFiltros->isEnabled() && v().Timer1->isActive() &&
                       v().Timer1->interval() == 5 && a().enProceso;
  };
  calcular();
  EXPECT_TRUE(siempreBloqueada);
  EXPECT_TRUE(controlesLibres());
  EXPECT_TRUE(plataforma->mensajes.empty()) << plataforma->ultimoMensaje().toStdString();
  contadores("49 Números", "13.983.816", "13.983.816", "13.983.816");
  // More than 1000 pumps show that the long loop kept handing control back.
  EXPECT_GT(repintados, 1000);
  // The last bet is 44..49, with reintegro 0 in column 7.
  const uint8_t ultima[] = {44, 45, 46, 47, 48, 49, 0};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(a().apuestasFinales(13983816, c), ultima[c - 1]);
}

}  // namespace
}  // namespace vx

