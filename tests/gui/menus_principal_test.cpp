// The main window's menus as the user drives them: every item with its
// caption and its effect, the reports, the windows they open, the author-box
// shortcut, and that no command answers while a calculation runs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/processing/frmGarantiasTOTAL.h"
#include "gui/principal_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// The question NUEVO and ABRIR put while the Base is unsaved; with a Yes queued, kCasos expects it
// first in both of their traces.
const QString kPreguntaContinuar = QStringLiteral(
    "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
// The question Salir puts while the Base is unsaved; salirSoloPreguntaConLaBaseSinGuardarYUnaVez
// expects it once for each unsaved exit.
const QString kPreguntaSalir =
    QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");
const QString kTituloEstadisticas = QStringLiteral("ESTADISTICAS - VELTRAMIX");

// The warning a command shows when the window has no function to run for it; the author-shortcut
// test expects it with "Autor" after clearing that hook.
QString NoDisponible(const char* funcion) {
  return QStringLiteral("AVISO: LA FUNCIÓN '%1' TODAVÍA NO ESTÁ DISPONIBLE")
      .arg(QString::fromUtf8(funcion));
}

// A desktop whose browser can fail and whose event pump a test can watch.
struct PlataformaMenus : prueba::PlataformaConBombeo {
  // Empty means every address opens. Tests set it to return false or to throw, so the window's
  // handling of each browser failure can be checked.
  std::function<bool(const QString&)> navegador;
  // The base class still handles the address first; only the success value comes from navegador.
  bool abrirDireccion(const QString& direccion) override {
    PlataformaFalsa::abrirDireccion(direccion);
    return navegador ? navegador(direccion) : true;
  }
};

// Fixture over the main window with the desktop above. v() is the window, a() its store and
// plataforma the fake desktop.
class MenusPrincipal : public prueba::PruebaPrincipal<PlataformaMenus> {
 protected:
  // Marks `desde`..`hasta` and reintegro 1, and runs the test calculation.
  void calcular(int desde, int hasta) {
    // Numbers count from 1 and labels from 0, so calcular(1, 7) clicks labels 0 to 6.
    for (int x = desde; x <= hasta; ++x) clic(v().lblNumero[x - 1]);
    clic(v().lblReintegro[1]);
    // Menu button 4 runs the test calculation. It returns only when that is over, which the assert
    // below checks through the store's flag.
    clic(v().lblMenu[4]);
    ASSERT_FALSE(a().enProceso);
  }

  // Every command the menu bar offers: each menu's own title action followed by its items, without
  // separators. A disabled title action counts, so disabling a whole menu shows in activas().
  std::vector<QAction*> acciones() {
    std::vector<QAction*> r;
    for (QMenu* m : {v().menuArchivo, v().menuDatos, v().menuUtilidades, v().menuAyuda}) {
      r.push_back(m->menuAction());
      for (QAction* accion : m->actions())
        if (!accion->isSeparator()) r.push_back(accion);
    }
    return r;
  }
  // How many of acciones() are enabled. It equals acciones().size() when nothing is blocked.
  int activas() {
    int n = 0;
    for (QAction* accion : acciones()) n += accion->isEnabled() ? 1 : 0;
    return n;
  }

  // What the desktop saw, one event per line, then the marks left and
  // whether the window is still open.
  QString rastro() {
    // Lines go in a fixed order: messages, dialog requests, editor files, web addresses, the mark
    // count, then "cerrada". The efecto strings in kCasos follow that order.
    QStringList r;
    for (const auto& m : plataforma->mensajes)
      r << (m.pregunta ? QStringLiteral("pregunta:") : QStringLiteral("mensaje:")) + m.texto;
    for (const auto& p : plataforma->peticiones) r << QStringLiteral("dialogo:") + p.titulo;
    for (const auto& ruta : plataforma->abiertosEnEditor)
      r << QStringLiteral("editor:") + ruta.section(QLatin1Char('/'), -1);
    for (const auto& d : plataforma->direccionesAbiertas) r << QStringLiteral("web:") + d;
    int marcados = 0;
    // numeroMarcado is indexed from 1 to MAX_NUMERO, so index 0 is never counted.
    for (int x = 1; x <= MAX_NUMERO; ++x) marcados += a().numeroMarcado[x] ? 1 : 0;
    r << QStringLiteral("marcados:%1").arg(marcados);
    if (!v().isVisible()) r << QStringLiteral("cerrada");
    return r.join(QLatin1Char('\n'));
  }
};

// One menu item, named through pointers to members. The table can then be built before any window
// exists and read against each fresh window.
struct CasoMenu {
  QMenu* frmPrincipal::*menu;
  QAction* frmPrincipal::*accion;
  const char* nombre;
  // Null for the credit lines, whose text is only checked to be non-empty.
  const char* titulo;
  // The trace of rastro() after the item is chosen with one number marked (so
  // the Base is unsaved) and every question answered Yes; null: no action.
  QString efecto;
};

// The one number each case marks before choosing its item. It stays marked unless the item clears
// the grid, as NUEVO does, which leaves "marcados:0".
const QString kUnMarcado = QStringLiteral("marcados:1");

// Within each menu the cases are listed in menu order. The test checks each item's position
// against that order and then checks that no item was left out.
const CasoMenu kCasos[] = {
    {&frmPrincipal::menuArchivo, &frmPrincipal::menuNuevo, "menuNuevo", "Nuevo fichero XML",
     "pregunta:" + kPreguntaContinuar + "\nmarcados:0"},
    {&frmPrincipal::menuArchivo, &frmPrincipal::menuAbrir, "menuAbrir", "Abrir fichero XML",
     "pregunta:" + kPreguntaContinuar + "\ndialogo:Abrir Fichero BASE en XML\n" + kUnMarcado},
    {&frmPrincipal::menuArchivo, &frmPrincipal::menuGuardar, "menuGuardar", "Guardar fichero XML",
     "dialogo:Guardar Fichero BASE en XML\n" + kUnMarcado},
    {&frmPrincipal::menuArchivo, &frmPrincipal::menuSalir, "menuSalir", "Salir",
     "pregunta:" + kPreguntaSalir + "\nmarcados:1\ncerrada"},
    {&frmPrincipal::menuDatos, &frmPrincipal::menuEstadisticas, "menuEstadisticas",
     "Estadísticas de Sorteos",
     kUnMarcado},  // a modeless window: nothing modal to close, no message
    {&frmPrincipal::menuDatos, &frmPrincipal::menuVerResumenFiltros, "menuVerResumenFiltros",
     "Ver Resumen de Filtros y Base", "editor:VELTRAMIX_INFORME.txt\n" + kUnMarcado},
    {&frmPrincipal::menuDatos, &frmPrincipal::menuInformeApuestasEliminadas,
     "menuInformeApuestasEliminadas", "Ver Informe Apuestas Eliminadas",
     "editor:VELTRAMIX_RESUMEN.txt\n" + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuVisualizarArchivo, "menuVisualizarArchivo",
     "Visualizar Archivo", "ventana:frmVisualizar\n" + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuEscrutinioApuestas, "menuEscrutinioApuestas",
     "Realizar Escrutinios", "ventana:frmEscrutar\n" + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuMultiEscrutinioMultiFichero,
     "menuMultiEscrutinioMultiFichero", "MultiEscrutinio MultiFichero",
     QStringLiteral("ventana:frmMultiEscrutinioMultiFichero\npregunta:Se perderán todos los "
                    "cálculos, ¿ SEGURO QUE DESEAS VOLVER ? \n") +
         kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuMultiEscrutinioEstadistico,
     "menuMultiEscrutinioEstadistico", "MultiEscrutinio Estadístico",
     QStringLiteral("ventana:frmMultiEscrutinioEstadistico\n") + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuAlgebra, "menuAlgebra",
     "Algebra de Combinaciones", "ventana:frmAlgebra\n" + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuGarantias, "menuGarantias", "Garantías",
     "mensaje:ERROR: No hay apuestas generadas\n" + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menusSistemasPropios, "menusSistemasPropios",
     "Sistemas Propios", "ventana:frmSistemasPropios\n" + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuGeneradorAleatoriasXNumero,
     "menuGeneradorAleatoriasXNumero", "Generador Apuestas Aleatorias por Números",
     "ventana:frmGeneradorApuestas\n" + kUnMarcado},
    {&frmPrincipal::menuUtilidades, &frmPrincipal::menuGeneradorAleatoriasXPorcentaje,
     "menuGeneradorAleatoriasXPorcentaje", "Generador Apuestas Aleatorias por Porcentajes",
     "ventana:frmGeneradorApuestasXPorcentaje\n" + kUnMarcado},
    {&frmPrincipal::menuAyuda, &frmPrincipal::menuAyudaOnline, "menuAyudaOnline", "Ayuda Online",
     "web:" VX_DIRECCION_WEB "\n" + kUnMarcado},
    {&frmPrincipal::menuAyuda, &frmPrincipal::menuGentileza, "menuGentileza", nullptr, kUnMarcado},
    {&frmPrincipal::menuAyuda, &frmPrincipal::menuProgramacion, "menuProgramacion", nullptr,
     kUnMarcado},
    {&frmPrincipal::menuAyuda, &frmPrincipal::menuAcercaDe, "menuAcercaDe",
     "Acerca de VELTRAMIX ...", "ventana:frmAcercaDe\n" + kUnMarcado},
};

TEST_F(MenusPrincipal, cadaElementoEstaEnSuMenuEnOrdenYHaceLoSuyo) {
  // A missing title starts at 0, so a menu's first case must be its first item, the next one its
  // second, and so on.
  std::map<QString, int> siguiente;  // position expected of the next item, by menu
  for (const CasoMenu& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();  // a fresh window per item: some of them close it
    // Dereferences the member pointers on the window SetUp just made, not on an earlier one.
    QMenu* menu = v().*caso.menu;
    QAction* accion = v().*caso.accion;
    ASSERT_NE(accion, nullptr);
    EXPECT_EQ(accion->objectName().toStdString(), caso.nombre);
    // The menus carry no key shortcuts; the one shortcut is the author box's.
    EXPECT_TRUE(accion->shortcut().isEmpty());
    if (caso.titulo)
      EXPECT_EQ(accion->text().toStdString(), caso.titulo);
    else
      EXPECT_FALSE(accion->text().isEmpty());  // a credit line: text only

    QList<QAction*> elementos = menu->actions();
    elementos.removeIf([](QAction* x) { return x->isSeparator(); });
    // Checks the position and then advances the counter. The second Archivo case, for example,
    // must sit at index 1 once separators are removed.
    EXPECT_EQ(elementos.indexOf(accion), siguiente[menu->title()]++);

    // One marked number leaves the Base unsaved, so the items that guard unsaved work ask their
    // question.
    clic(v().lblNumero[0]);
    ASSERT_FALSE(a().baseGuardada);
    // Three Yes answers, more than the one question any expected trace holds.
    plataforma->respuestas.assign(3, true);
    ASSERT_TRUE(accion->isEnabled());
    // A window the item opens modally is named in the trace and closed at
    // once, through its close image when it has one.
    QStringList ventanas;
    // A zero-interval timer fires inside the nested event loop of any modal window the item opens.
    // Without it, trigger() would wait on that window and never return.
    QTimer cierre;
    cierre.setInterval(0);
    QObject::connect(&cierre, &QTimer::timeout, [&ventanas] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      ventanas << QStringLiteral("ventana:") + w->objectName();
      // Going through imgVolver runs the window's own way out. For MultiEscrutinio MultiFichero
      // that way asks a question, and the trace shows it.
      if (auto* volver = w->findChild<QAbstractButton*>(QStringLiteral("imgVolver")))
        volver->click();
      else
        w->close();
      // A dialog still shown after the click or close is rejected, so its exec() returns.
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(QDialog::Rejected);
    });
    cierre.start();
    accion->trigger();
    // Stopped so that rastro() and later cases never see a window closed by this timer.
    cierre.stop();
    // The window lines come before the desktop's lines, as every efecto string expects.
    ventanas << rastro();
    EXPECT_EQ(ventanas.join(QLatin1Char('\n')).toStdString(), caso.efecto.toStdString());
  }
  // Each menu must hold exactly as many items as kCasos listed for it, so an item added without a
  // case fails here.
  for (QMenu* m : {v().menuArchivo, v().menuDatos, v().menuUtilidades, v().menuAyuda}) {
    QList<QAction*> elementos = m->actions();
    elementos.removeIf([](QAction* x) { return x->isSeparator(); });
    EXPECT_EQ(elementos.size(), siguiente[m->title()]) << m->title().toStdString();
  }
  // Exactly the four menus that acciones() walks.
  EXPECT_EQ(v().menuBar()->actions().size(), 4);
}

TEST_F(MenusPrincipal, losInformesSeEscribenEnLaCarpetaDelProgramaYSeAbren) {
  calcular(1, 7);
  const QString carpeta = plataforma->carpetaPrograma();
  auto leer = [](const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };

  v().menuVerResumenFiltros->trigger();
  const QString informe = carpeta + QStringLiteral("/VELTRAMIX_INFORME.txt");
  ASSERT_EQ(plataforma->abiertosEnEditor.size(), 1u);
  EXPECT_EQ(plataforma->abiertosEnEditor.back().toStdString(), informe.toStdString());
  EXPECT_TRUE(leer(informe).contains(QStringLiteral("PRIMITIVA")));

  v().menuInformeApuestasEliminadas->trigger();
  const QString resumen = carpeta + QStringLiteral("/VELTRAMIX_RESUMEN.txt");
  ASSERT_EQ(plataforma->abiertosEnEditor.size(), 2u);
  EXPECT_EQ(plataforma->abiertosEnEditor.back().toStdString(), resumen.toStdString());
  const QString texto = leer(resumen);
  // Seven marked numbers give C(7,6) = 7 bets of six. The report uses CRLF line ends, and with no
  // filter on, all seven stay as reduced bets.
  EXPECT_TRUE(texto.startsWith(QStringLiteral("TOTAL Apuestas Iniciales     : 7\r\n")))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL Apuestas Reducidas     : 7\r\n")));
  // Neither report asks or warns.
  EXPECT_TRUE(plataforma->mensajes.empty()) << plataforma->ultimoMensaje().toStdString();
}

TEST_F(MenusPrincipal, ningunaOrdenDelMenuRespondeMientrasDuraUnCalculo) {
  // Before any calculation every title and item must be enabled, or the later zero counts would
  // prove nothing.
  const int total = static_cast<int>(acciones().size());
  ASSERT_EQ(activas(), total);

  int autor = 0;
  v().ventanasMenu.autor = [&] { ++autor; };
  // Every way in: the actions, the handlers themselves and the author shortcut.
  auto intentarTodo = [&] {
    for (QAction* accion : acciones()) accion->trigger();
    v().menuSalir_Click();
    v().menuGarantias_Click();
    v().menuVerResumenFiltros_Click();
    QTest::mouseClick(v().lblTipoCombinacion, Qt::RightButton, Qt::AltModifier);
  };
  int bombeosVistos = 0;
  int bombeosConAlgoActivo = 0;
  // Runs each time the calculation hands control to the event loop. Every pump must find nothing
  // enabled, and must withstand every command tried there.
  plataforma->alBombear = [&] {
    ++bombeosVistos;
    if (activas() != 0) ++bombeosConAlgoActivo;
    intentarTodo();
  };
  // The calculation is not over until the processing window closes.
  bool enReduccion = false;
  int activasEnReduccion = -1;
  // Runs in place of the processing window. It checks the blocking while reduction is under way
  // and returns false to the calculation.
  v().servicios.ventanaProceso = [&] {
    enReduccion = true;
    activasEnReduccion = activas();
    EXPECT_FALSE(v().lblMenu[4]->isEnabled());
    intentarTodo();
    return false;
  };
  // Turning reduction on makes the calculation reach the processing-window hook, as the assert on
  // enReduccion confirms.
  a().filtroActivo[FILA_REDUCCION] = true;
  a().tipoReduccion = 2;
  // C(20,6) = 38,760 bets, enough for many pumps.
  calcular(1, 20);  // 38,760 bets: the generation hands control out many times

  EXPECT_GT(bombeosVistos, 0);
  EXPECT_EQ(bombeosConAlgoActivo, 0);
  ASSERT_TRUE(enReduccion);
  EXPECT_EQ(activasEnReduccion, 0);
  EXPECT_EQ(autor, 0);
  EXPECT_TRUE(v().isVisible());
  EXPECT_TRUE(plataforma->mensajes.empty()) << plataforma->ultimoMensaje().toStdString();
  EXPECT_TRUE(plataforma->abiertosEnEditor.empty());
  // Once the calculation ends, everything is enabled again.
  EXPECT_EQ(activas(), total);
}

TEST_F(MenusPrincipal, laBanderaDeCalculoSeMiraAlAbrirUnMenu) {
  // The engine sets the flag without telling the window.
  a().enProceso = true;
  // Emitting the signal directly stands in for opening the menu. The window recomputes what is
  // enabled from enProceso at that moment, not from any notice the engine sent.
  emit v().menuUtilidades->aboutToShow();
  EXPECT_EQ(activas(), 0);
  a().enProceso = false;
  emit v().menuUtilidades->aboutToShow();
  EXPECT_EQ(activas(), static_cast<int>(acciones().size()));
}

TEST_F(MenusPrincipal, altYBotonDerechoSobreElContadorAbrenElAutor) {
  int autor = 0;
  v().ventanasMenu.autor = [&] { ++autor; };
  struct Caso {
    Qt::MouseButton boton;
    Qt::KeyboardModifiers teclas;
    int abre;
  };
  // Only the right button with Alt as the sole modifier opens the author box. KeypadModifier is
  // ignored, while Ctrl, Shift, no modifier or the left button open nothing.
  const Caso casos[] = {
      {Qt::RightButton, Qt::AltModifier, 1},
      {Qt::RightButton, Qt::AltModifier | Qt::KeypadModifier, 1},
      {Qt::RightButton, Qt::NoModifier, 0},
      {Qt::RightButton, Qt::AltModifier | Qt::ControlModifier, 0},
      {Qt::RightButton, Qt::AltModifier | Qt::ShiftModifier, 0},
      {Qt::LeftButton, Qt::AltModifier, 0},
  };
  for (const Caso& c : casos) {
    autor = 0;
    QTest::mouseClick(v().lblTipoCombinacion, c.boton, c.teclas);
    EXPECT_EQ(autor, c.abre) << c.boton << " " << c.teclas.toInt();
  }
  // With no author hook the shortcut still answers, with the not-available warning.
  v().ventanasMenu.autor = nullptr;
  QTest::mouseClick(v().lblTipoCombinacion, Qt::RightButton, Qt::AltModifier);
  EXPECT_EQ(plataforma->ultimoMensaje().toStdString(), NoDisponible("Autor").toStdString());
}

TEST_F(MenusPrincipal, salirSoloPreguntaConLaBaseSinGuardarYUnaVez) {
  // Nothing marked, so the Base counts as saved and Salir closes without asking.
  v().menuSalir->trigger();
  EXPECT_FALSE(v().isVisible());
  EXPECT_TRUE(plataforma->mensajes.empty());

  // SetUp builds a new window after the first one closed.
  SetUp();
  clic(v().lblNumero[4]);
  v().menuSalir->trigger();  // answered No
  EXPECT_TRUE(v().isVisible());
  plataforma->respuestas = {true};
  v().menuSalir->trigger();
  EXPECT_FALSE(v().isVisible());
  // One question for the No and one for the Yes, both the exit question.
  ASSERT_EQ(plataforma->mensajes.size(), 2u);
  for (const auto& m : plataforma->mensajes)
    EXPECT_EQ(m.texto.toStdString(), kPreguntaSalir.toStdString());
}

TEST_F(MenusPrincipal, estadisticasEsUnaSolaVentanaQueVuelveAlFrente) {
  int creadas = 0;
  QWidget* estadisticas = nullptr;
  // Counts creations and makes a top-level child of the main window, so that closing the main
  // window can take it along.
  v().ventanasMenu.estadisticas = [&]() -> QWidget* {
    ++creadas;
    estadisticas = new QWidget(&v(), Qt::Window);
    estadisticas->setWindowTitle(kTituloEstadisticas);
    return estadisticas;
  };
  v().menuEstadisticas->trigger();
  ASSERT_EQ(creadas, 1);
  EXPECT_TRUE(estadisticas->isVisible());
  EXPECT_FALSE(estadisticas->isModal());

  // A second trigger must restore the minimized window instead of building another, so creadas
  // stays at 1.
  estadisticas->showMinimized();
  v().menuEstadisticas->trigger();
  EXPECT_EQ(creadas, 1);
  EXPECT_TRUE(estadisticas->isVisible());
  EXPECT_FALSE(estadisticas->windowState() & Qt::WindowMinimized);

  // Leaving the program closes it.
  v().menuSalir->trigger();
  EXPECT_FALSE(estadisticas->isVisible());
}

TEST_F(MenusPrincipal, escrutiniosRecibeCuantasApuestasFinalesHay) {
  std::vector<int32_t> recibidas;
  v().ventanasMenu.escrutar = [&](int32_t n) { recibidas.push_back(n); };
  v().menuEscrutinioApuestas->trigger();  // with no bets it opens all the same
  calcular(1, 8);
  v().menuEscrutinioApuestas->trigger();
  // With no bets the window gets 0. Eight numbers give C(8,6) = 28 final bets.
  EXPECT_EQ(recibidas, (std::vector<int32_t>{0, 28}));
}

TEST_F(MenusPrincipal, garantiasConApuestasAbreSuVentana) {
  calcular(1, 7);
  bool modal = false;
  // Fires inside the modal loop of the guarantees window. It records whether that window is the
  // active modal one and leaves through imgVolver so trigger() returns.
  QTimer::singleShot(0, [&] {
    auto* ventana = qobject_cast<frmGarantiasTOTAL*>(QApplication::activeModalWidget());
    modal = ventana != nullptr;
    if (ventana) ventana->imgVolver->click();
  });
  v().menuGarantias->trigger();
  EXPECT_TRUE(modal);
  EXPECT_TRUE(plataforma->mensajes.empty()) << plataforma->ultimoMensaje().toStdString();
}

TEST_F(MenusPrincipal, ayudaOnlineInformaDeCadaFallo) {
  struct Caso {
    std::function<bool(const QString&)> navegador;
    QString mensaje;
  };
  // The browser can succeed silently, report failure, or throw. Each failure gets its own message
  // with the critical icon.
  const Caso casos[] = {
      {[](const QString&) { return true; }, QString()},
      {[](const QString&) { return false; },
       QStringLiteral("ERROR: FICHERO DE AYUDA NO ENCONTRADO O ERRONEO")},
      {[](const QString&) -> bool { throw std::runtime_error("sin navegador"); },
       QStringLiteral("ERROR: FICHERO DE AYUDA ERRONEO")},
  };
  for (const Caso& c : casos) {
    // Cleared so ultimoMensaje() only reflects this case.
    plataforma->mensajes.clear();
    plataforma->navegador = c.navegador;
    v().menuAyudaOnline->trigger();
    EXPECT_EQ(plataforma->ultimoMensaje().toStdString(), c.mensaje.toStdString());
    if (!c.mensaje.isEmpty()) { EXPECT_EQ(plataforma->mensajes.back().icono, Icono::Critico); }
  }
}


// Each game's "VALIDAR ON LINE" opens that game's results page, and the
// banner the results provider's page, as configured for this build.
TEST_F(MenusPrincipal, validarOnLineYElBannerAbrenSuPaginaConfigurada) {
  // Takes and empties the opened addresses, so each check sees only the page its own click opened.
  auto abiertas = [this] {
    QStringList r(plataforma->direccionesAbiertas.begin(), plataforma->direccionesAbiertas.end());
    plataforma->direccionesAbiertas.clear();
    return r.join(QLatin1Char(' ')).toStdString();
  };
  // One page for each index of cboTipoJuego, in the combo's order.
  const char* const paginas[] = {VX_DIRECCION_VALIDAR_PRIMITIVA, VX_DIRECCION_VALIDAR_BONOLOTO,
                                 VX_DIRECCION_VALIDAR_EURODREAMS};
  for (int juego = 0; juego < 3; ++juego) {
    SCOPED_TRACE(juego);
    v().cboTipoJuego->setCurrentIndex(juego);
    v().cboTipoJuego_Click();
    // Menu button 3 is the game's VALIDAR ON LINE.
    clic(v().lblMenu[3]);
    EXPECT_EQ(abiertas(), paginas[juego]);
  }
  // The banner's page is the same whichever game is selected last.
  clic(v().picBanner2);
  EXPECT_EQ(abiertas(), VX_DIRECCION_BANNER);
}

}  // namespace
}  // namespace vx
