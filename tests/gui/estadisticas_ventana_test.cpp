// The statistics window driven as the user does: opening a file, choosing a
// statistic and a query, forgetting the file, updating it from a canned reply,
// and its place as the main window's one modeless window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QCloseEvent>
#include <qtestspontaneevent.h>
#include <memory>
#include <new>

#include "core/almacen.h"
#include "gui/estadisticas_apoyo.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/tools/frmEstadisticas.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// The path is built from the VX_FIXTURES definition; the tests show it loads as five draws, from
// 2010 draw 1 to 2012 draw 1.
const QString kFixture = QStringLiteral(VX_FIXTURES "/estadisticas_pequeno.txt");

// Each test opens a fresh window over its own store and fake platform.
class VentanaEstadisticas : public ::testing::Test {
 protected:
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  std::unique_ptr<frmEstadisticas> v;

  void Abrir(const char* juego = "PRIMITIVA") {
    almacen.tipoJuego = QString::fromLatin1(juego);
    v = std::make_unique<frmEstadisticas>(almacen, plataforma);
    // Closing through Cerrar then only hides the window, so the unique_ptr stays its sole owner.
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->show();
  }
  void AbrirFichero(const QString& ruta) {
    // Queues an accepted answer with the path and filter index 1, then clicks open, so the dialog
    // request takes that answer.
    plataforma.dialogos.push_back({true, {ruta}, 1});
    v->cmdAbrirEstadisticas->click();
  }
  void Consultar(const char* desde, const char* hasta, const char* sorteoDesde,
                 const char* sorteoHasta, int dia, int estadistica) {
    v->txtTemporadaDESDE->setText(QString::fromLatin1(desde));
    v->txtTemporadaHASTA->setText(QString::fromLatin1(hasta));
    v->txtSorteoDESDE->setText(QString::fromLatin1(sorteoDesde));
    v->txtSorteoHASTA->setText(QString::fromLatin1(sorteoHasta));
    v->cboDia->setCurrentIndex(dia);
    QTest::mouseClick(v->lblFiltro[static_cast<size_t>(estadistica)], Qt::LeftButton);
  }
  // The labels in order are the loaded count, the first season and draw, then the last season and
  // draw; with nothing loaded they read 0 and dashes.
  QStringList Etiquetas() {
    return {v->lblSorteosCargados->text(), v->lblTemporadaDESDE->text(), v->lblSorteoDESDE->text(),
            v->lblTemporadaHASTA->text(), v->lblSorteoHASTA->text()};
  }
};

// EURODREAMS disables statistics 8 and 9 and starts on statistic 0; the HASTA season defaults to
// the current year.
TEST_F(VentanaEstadisticas, abreConElJuegoDeLaVentanaPrincipal) {
  Abrir("EURODREAMS");
  EXPECT_EQ(v->windowTitle(), "ESTADISTICAS - VELTRAMIX");
  EXPECT_EQ(v->cboTipoJuego->currentText(), "EURODREAMS");
  EXPECT_FALSE(v->optFiltro[8]->isEnabled());
  EXPECT_FALSE(v->optFiltro[9]->isEnabled());
  EXPECT_TRUE(v->optFiltro[0]->isChecked());
  EXPECT_TRUE(v->cboTipoJuego->styleSheet().contains("#c000c0"));
  EXPECT_EQ(v->cboDia->currentText(), "Todos");
  EXPECT_EQ(v->txtTemporadaHASTA->text(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(Etiquetas(), (QStringList{"0", "-", "-", "-", "-"}));
  EXPECT_TRUE(plataforma.mensajes.empty());
  EXPECT_FALSE(v->picVentanaEspera->isVisible());

  // Choosing another statistic, then PRIMITIVA and back to EURODREAMS: Números again.
  QTest::mouseClick(v->lblFiltro[5], Qt::LeftButton);
  // Switching games re-enables statistic 8, and returning to EURODREAMS puts statistic 0 back
  // together with its heading.
  v->cboTipoJuego->setCurrentIndex(0);
  EXPECT_TRUE(v->optFiltro[8]->isEnabled());
  v->cboTipoJuego->setCurrentIndex(2);
  EXPECT_TRUE(v->optFiltro[0]->isChecked());
  EXPECT_EQ(v->lblDatos->text(), "Número     Apariciones");
}

// Without a file, clicking Decenas still changes the heading, but it shows only one warning and no
// data.
TEST_F(VentanaEstadisticas, sinFicheroLaConsultaSoloAvisa) {
  Abrir();
  QTest::mouseClick(v->lblFiltro[2], Qt::LeftButton);
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(plataforma.ultimoMensaje(), "No hay ningún fichero de sorteos cargado");
  EXPECT_TRUE(v->txtDatos->toPlainText().isEmpty());
  EXPECT_EQ(v->lblDatos->text(), "Decena            Apariciones");
}

// The open request carries its title and two filters. The chosen path is shown, set as the tooltip
// and stored in the Almacen.
TEST_F(VentanaEstadisticas, abreElFicheroYConsulta) {
  Abrir();
  AbrirFichero(kFixture);
  ASSERT_EQ(plataforma.peticiones.size(), 1u);
  EXPECT_EQ(plataforma.peticiones[0].titulo, "Abrir Fichero");
  EXPECT_EQ(plataforma.peticiones[0].filtros.size(), 2);
  EXPECT_TRUE(plataforma.mensajes.empty());
  EXPECT_EQ(Etiquetas(), (QStringList{"5", "2010", "1", "2012", "1"}));
  EXPECT_EQ(v->txtFicheroASCII->text(), kFixture);
  EXPECT_EQ(v->txtFicheroASCII->toolTip(), kFixture);
  EXPECT_EQ(almacen.rutaFichero, kFixture);

  // Statistic 2 over season 2010, draws 1 to 999, on every day: two draws match, and their decade
  // counts follow.
  Consultar("2010", "2010", "1", "999", 0, 2);
  EXPECT_EQ(v->txtDatos->toPlainText(),
            "01-09 ---> 7\n10-19 ---> 1\n20-29 ---> 1\n30-39 ---> 1\n40-49 ---> 2");
  EXPECT_EQ(v->lblSorteosConsultados->text(), "2");
  // The query read from the boxes keeps the HASTA season as a number.
  EXPECT_EQ(v->consulta().hastaAnio, 2010);

  // Lunes over every year: draws 1 of 2010 and 1 of 2011.
  Consultar("1985", "2026", "1", "999", 1, 0);
  EXPECT_EQ(v->lblSorteosConsultados->text(), "2");
  EXPECT_TRUE(v->txtDatos->toPlainText().startsWith("01 ---> 1\n02 ---> 1\n03 ---> 1\n04 ---> 1\n05 ---> 2\n"));

  // Nothing matches: Sumas is empty with a notice.
  Consultar("2000", "2001", "1", "999", 0, 6);
  EXPECT_EQ(plataforma.ultimoMensaje(), "Ningún dato coincide con la consulta realizada");
  EXPECT_EQ(v->lblSorteosConsultados->text(), "0");
  EXPECT_TRUE(v->txtDatos->toPlainText().isEmpty());

  // The query button runs the chosen statistic again; a refusal keeps the result.
  Consultar("2011", "2012", "1", "1", 0, 6);
  const QString sumas = v->txtDatos->toPlainText();
  EXPECT_FALSE(sumas.isEmpty());
  v->txtTemporadaDESDE->setText("2013");
  // The button re-reads the boxes. 2013 as the first season exceeds 2012, so an error is shown and
  // the previous text stays.
  v->cmdConsultar->click();
  EXPECT_EQ(plataforma.ultimoMensaje(), "ERROR: Año mínimo mayor que año máximo");
  EXPECT_EQ(v->txtDatos->toPlainText(), sumas);
}

// The filter drops letters and signs as they are typed, and the box stops at three characters.
TEST_F(VentanaEstadisticas, lasCajasDeConsultaSoloAceptanCifras) {
  Abrir();
  v->txtSorteoDESDE->clear();
  QTest::keyClicks(v->txtSorteoDESDE, "1a2-b3");
  EXPECT_EQ(v->txtSorteoDESDE->text(), "123");
  QTest::keyClicks(v->txtSorteoDESDE, "4");
  EXPECT_EQ(v->txtSorteoDESDE->text(), "123");  // three characters at most
}

// The reset image forgets the file, the labels and the results, so a later query behaves as if no
// file had been loaded.
TEST_F(VentanaEstadisticas, inicializarOlvidaElFichero) {
  Abrir();
  AbrirFichero(kFixture);
  Consultar("2010", "2012", "1", "999", 0, 1);
  QTest::mouseClick(v->imgINIFichero, Qt::LeftButton);
  EXPECT_TRUE(v->txtFicheroASCII->text().isEmpty());
  EXPECT_TRUE(v->txtFicheroASCII->toolTip().isEmpty());
  EXPECT_EQ(Etiquetas(), (QStringList{"0", "-", "-", "-", "-"}));
  EXPECT_TRUE(v->txtDatos->toPlainText().isEmpty());
  v->cmdConsultar->click();
  EXPECT_EQ(plataforma.ultimoMensaje(), "No hay ningún fichero de sorteos cargado");
}

// A second open with no queued answer is cancelled, which keeps the loaded file and its labels.
TEST_F(VentanaEstadisticas, unDialogoCanceladoNoCambiaNada) {
  Abrir();
  AbrirFichero(kFixture);
  v->cmdAbrirEstadisticas->click();  // no answer queued: cancelled
  EXPECT_EQ(Etiquetas(), (QStringList{"5", "2010", "1", "2012", "1"}));
  EXPECT_EQ(v->txtFicheroASCII->text(), kFixture);
}

// Answers the request with two draws of the game it names, noting how the
// window looked while it waited.
class ServicioObservado : public ClienteHttp {
 public:
  // Keeps a reference to the caller's pointer variable, which must outlive the service and is read
  // again on each request.
  explicit ServicioObservado(frmEstadisticas*& v) : v_(v) {}
  // Called while the window waits. It records whether the update button, the queries frame, Cerrar
  // and the game combo are all disabled and whether the waiting picture is shown.
  RespuestaHttp get(const QString& direccion) override {
    bloqueada = !v_->cmdActualizar->isEnabled() && !v_->fraConsultas->isEnabled() &&
                !v_->imgVolver->isEnabled() && !v_->cboTipoJuego->isEnabled();
    esperaVisible = v_->picVentanaEspera->isVisible();
    // Takes everything after the first juego= in the address and uses it as the name of the
    // element that wraps the two canned draws.
    const QString juego = direccion.section(QStringLiteral("juego="), 1);
    RespuestaHttp r;
    r.recibida = true;
    r.cuerpo = QStringLiteral(
                   "<r><%1><COMBINACIONES>"
                   "<COMBINACION numeros=\"1,2,3,4,5,6,7,8\" anio=\"2024\" sorteo=\"1\" dia=\"L\"/>"
                   "<COMBINACION numeros=\"7,8,9,10,11,12,1\" anio=\"2024\" sorteo=\"2\" dia=\"J\"/>"
                   "</COMBINACIONES></%1></r>")
                   .arg(juego)
                   .toUtf8();
    return r;
  }
  bool bloqueada = false;
  bool esperaVisible = false;

 private:
  frmEstadisticas*& v_;
};

// Game index 1 is chosen before updating. With no file loaded, the two downloaded draws go to
// estadisticas_local.txt in the program folder, which the window then loads.
TEST_F(VentanaEstadisticas, actualizarBloqueaLaVentanaYCargaElFicheroNuevo) {
  Abrir();
  frmEstadisticas* ventana = v.get();
  ServicioObservado servicio(ventana);
  // Routes the window's HTTP requests to the observing service.
  plataforma.clienteHttpPropio = &servicio;
  v->cboTipoJuego->setCurrentIndex(1);
  plataforma.respuestas = {true};
  v->cmdActualizar->click();
  EXPECT_TRUE(servicio.bloqueada);
  EXPECT_TRUE(servicio.esperaVisible);
  const QString local = QDir(plataforma.carpetaPrograma()).filePath("estadisticas_local.txt");
  EXPECT_EQ(plataforma.ultimoMensaje(), "SE HAN ACTUALIZADO 2 COMBINACIONES EN EL FICHERO: " + local);
  EXPECT_EQ(Etiquetas(), (QStringList{"2", "2024", "1", "2024", "2"}));
  EXPECT_EQ(v->txtFicheroASCII->text(), local);
  EXPECT_FALSE(v->picVentanaEspera->isVisible());
  EXPECT_TRUE(v->cmdActualizar->isEnabled());
  EXPECT_TRUE(v->fraEstadisticas->isEnabled());
}

// A name may end in a blank; "sorteos.txt" beside it is another file, which
// neither the load nor the update may take in its place.
TEST_F(VentanaEstadisticas, elFicheroElegidoEsElQueSeLeeYSeActualiza) {
  // The chosen name has a leading and a trailing blank.
  Abrir();
  const QDir carpeta(plataforma.carpetaPrograma());
  const QString elegido = carpeta.filePath(" sorteos.txt ");
  const QString otro = carpeta.filePath("sorteos.txt");
  // QFile::copy does not overwrite an existing file, so one left by an earlier run is removed
  // first.
  QFile::remove(elegido);
  ASSERT_TRUE(QFile::copy(kFixture, elegido));
  QFile f(otro);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\r\n01,02,03,04,05,06,07,08 1999 1 L\r\n");
  f.close();

  AbrirFichero(elegido);
  EXPECT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(Etiquetas(), (QStringList{"5", "2010", "1", "2012", "1"}));

  frmEstadisticas* ventana = v.get();
  ServicioObservado servicio(ventana);
  plataforma.clienteHttpPropio = &servicio;
  plataforma.respuestas = {true};
  v->cmdActualizar->click();
  EXPECT_EQ(plataforma.ultimoMensaje(), "SE HAN ACTUALIZADO 2 COMBINACIONES EN EL FICHERO: " + elegido);
  EXPECT_EQ(Etiquetas(), (QStringList{"2", "2024", "1", "2024", "2"}));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The neighbouring file is unchanged byte for byte, so the update wrote to the chosen name.
  EXPECT_EQ(f.readAll(), "\r\n01,02,03,04,05,06,07,08 1999 1 L\r\n");
}

// The fake platform offers no network, so the update reports the error and restores the window
// while keeping EURODREAMS's statistic 8 disabled.
TEST_F(VentanaEstadisticas, actualizarSinServicioAvisaYDesbloquea) {
  Abrir("EURODREAMS");
  v->cmdActualizar->click();  // the fake desktop has no network
  EXPECT_EQ(plataforma.ultimoMensaje(), "ERROR AL ABRIR EL FICHERO DE ACTUALIZACION (no hay conexión de red)");
  EXPECT_TRUE(v->cmdActualizar->isEnabled());
  EXPECT_FALSE(v->optFiltro[8]->isEnabled());  // the game's own restriction stays
  EXPECT_FALSE(v->picVentanaEspera->isVisible());
}

// A spontaneous close event stands for the title-bar close box. The window ignores it, and only
// Cerrar hides the window.
TEST_F(VentanaEstadisticas, laCasillaDeCierreNoLaCierraYLaImagenSi) {
  Abrir();
  // The close box: a close that comes from the window system.
  QCloseEvent cierre;
  QSpontaneKeyEvent::setSpontaneous(&cierre);
  // notify() keeps the event's origin, which sendEvent() would reset.
  QApplication::instance()->notify(v.get(), &cierre);
  EXPECT_FALSE(cierre.isAccepted());
  EXPECT_TRUE(v->isVisible());
  QTest::mouseClick(v->imgVolver, Qt::LeftButton);
  EXPECT_FALSE(v->isVisible());
}

// Memory running out in the middle of a load: the window says so and ends
// unlocked, with the focus on a control the player can use rather than on
// none, where no key would reach the window's controls.
TEST(CargaEstadisticasFallida, dejaLaVentanaLibreYElFocoEnUnControl) {
  // Every pump throws, so the load fails as if memory ran out the first time it hands control out.
  struct PlataformaSinMemoria : prueba::PlataformaFalsa {
    void bombearEventos() override { throw std::bad_alloc(); }
  };
  Almacen almacen;
  almacen.tipoJuego = QStringLiteral("PRIMITIVA");
  PlataformaSinMemoria plataforma;
  // Enough draws for the load to hand control out.
  const QByteArray texto = prueba::SorteosEstadisticas(3000);
  const QString ruta = QDir(plataforma.carpetaPrograma()).filePath("sorteos.txt");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(texto);
  f.close();
  frmEstadisticas v(almacen, plataforma);
  v.setAttribute(Qt::WA_DeleteOnClose, false);
  v.show();
  v.activateWindow();
  // Waiting for activation gives the window a real focus, so the focus check after the failure
  // tests something.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  plataforma.dialogos.push_back({true, {ruta}, 1});
  // The load fails inside the click; the message keeps the fixed prefix and adds the cause in
  // parentheses.
  QTest::mouseClick(v.cmdAbrirEstadisticas, Qt::LeftButton);
  EXPECT_TRUE(plataforma.ultimoMensaje().startsWith(
      "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("))
      << plataforma.ultimoMensaje().toStdString();
  EXPECT_TRUE(v.imgVolver->isEnabled());
  EXPECT_TRUE(v.cmdAbrirEstadisticas->isEnabled());
  QWidget* foco = QApplication::focusWidget();
  ASSERT_TRUE(foco);
  EXPECT_EQ(foco->window(), &v);
  EXPECT_TRUE(foco->isVisible() && foco->isEnabled()) << foco->objectName().toStdString();
}

// The menu creates the window as a non-modal child of the main window, with no messages.
TEST(MenuEstadisticas, elMenuAbreUnaSolaVentanaNoModal) {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  frmPrincipal principal(almacen, plataforma);
  ConectarEstadisticas(principal, almacen, plataforma);
  principal.show();
  principal.menuEstadisticas->trigger();
  auto* ventana = principal.findChild<frmEstadisticas*>();
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_FALSE(ventana->isModal());
  EXPECT_TRUE(plataforma.mensajes.empty());

  // Triggering the menu again reuses the one window and restores it from its minimised state.
  ventana->showMinimized();
  principal.menuEstadisticas->trigger();
  EXPECT_EQ(principal.findChildren<frmEstadisticas*>().size(), 1);
  EXPECT_FALSE(ventana->windowState() & Qt::WindowMinimized);
}

}  // namespace
}  // namespace vx
