#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"
#include "gui/ventanasgrupo_apoyo.h"
#include "results/historico.h"

namespace vx {
namespace {

using namespace prueba;

// Draws (year, number, weekday letter index) of a small history.
void PonerHistorico(Almacen& a, const std::vector<std::array<int, 3>>& sorteos) {
  const size_t n = sorteos.size();
  a.historicoNumeros.assign(n + 1, {});
  a.historicoAnio.assign(n + 1, 0);
  a.historicoSorteo.assign(n + 1, 0);
  a.historicoDia.assign(n + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    a.historicoAnio[i + 1] = static_cast<int16_t>(sorteos[i][0]);
    a.historicoSorteo[i + 1] = static_cast<int16_t>(sorteos[i][1]);
    a.historicoDia[i + 1] = static_cast<uint8_t>(sorteos[i][2]);
    for (int p = 1; p <= 6; ++p) a.historicoNumeros[i + 1][static_cast<size_t>(p)] = static_cast<uint8_t>(p);
  }
  a.juegoHistorico = a.tipoJuego;
}

// The hook is program-wide: every test leaves it empty.
struct GanchoCarga {
  explicit GanchoCarga(frmFiltroSORTEOSANTERIORES::CargaHistorico f) {
    frmFiltroSORTEOSANTERIORES::cargarHistorico() = std::move(f);
  }
  ~GanchoCarga() { frmFiltroSORTEOSANTERIORES::cargarHistorico() = nullptr; }
};

void Elegir(QComboBox* c, int valor) { c->setCurrentIndex(c->findText(QString::number(valor))); }

TEST(VentanaSorteosAnteriores, sinDescargaUnGrupoConAciertosNoSePuedeDejar) {
  // A test that built the application before this one left its hook behind.
  GanchoCarga sinDescarga(nullptr);
  EntornoVentanas e;
  frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("SORTEOS ANTERIORES (Máx. 20)"));
  EXPECT_EQ(v.fraDatosSorteos->title(),
            QStringLiteral("Datos de sorteos (común a todos los grupos) : PRIMITIVA"));
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblSorteoDESDE->text(), QStringLiteral("-"));
  EXPECT_EQ(v.lblSorteosConsultados->text(), QStringLiteral("0"));
  EXPECT_EQ(v.cboAnioINI->itemText(0), QStringLiteral("1985"));
  EXPECT_EQ(v.cboAnioFIN->currentText(), QStringLiteral("2026"));
  EXPECT_EQ(v.cboSorteoFIN->count(), 2000);
  EXPECT_FALSE(v.cmdMENOSBloque->isEnabled());

  v.cmdMASBloque_Click();  // no accepted counts: stored without checks
  EXPECT_EQ(e.almacen.grupoSORTEOSANTERIORES, 2);
  v.cmdMENOSBloque_Click();
  EXPECT_FALSE(e.activa(FILA_SORTEOSANTERIORES));

  ElegirAciertos(v.cmdModificar, {5, 6});
  EXPECT_TRUE(e.activa(FILA_SORTEOSANTERIORES));
  EXPECT_EQ(v.txtAciertos->text(), QStringLiteral("5,6"));
  EXPECT_EQ(e.almacen.aciertosSORTEOSANTERIORES[1][5], 1);
  const QString sinSorteos =
      QStringLiteral("ERROR en GRUPO 1: No se ha cargado el fichero general de sorteos");
  v.cmdMASBloque_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), sinSorteos);
  EXPECT_EQ(e.almacen.grupoSORTEOSANTERIORES, 1);
  v.show();
  EXPECT_FALSE(v.close());  // the close box does nothing
  EXPECT_FALSE(v.imgVolver_Click());
  EXPECT_EQ(e.plataforma.ultimoMensaje(), sinSorteos);

  // Without the download service the button only says so.
  v.cmdCargar_Click();
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(QStringLiteral("AVISO: ")));
  EXPECT_TRUE(v.imgVolver->isEnabled());
}

TEST(VentanaSorteosAnteriores, comprobacionesAlDejarElGrupo) {
  struct Caso {
    int anioIni, sorteoIni, anioFin, sorteoFin;
    const char* minimo;
    const char* maximo;
    const char* mensaje;
  };
  const Caso casos[] = {
      {2020, 1, 2019, 5, "0", "0", "El número de año inicial es mayor que el final"},
      {2020, 9, 2020, 5, "0", "0", "El número de sorteo inicial es mayor que el final"},
      {2020, 1, 2020, 5, "4", "3", "El condición de mínimo de sorteos es mayor que el máximo de sorteos"},
      {2020, 1, 2020, 5, "0", "99999999999", "El número de sorteos no es válido (máximo 2147483647)"},
      {2020, 1, 2020, 5, "", " ", nullptr},  // blank boxes become 0
  };
  for (const Caso& c : casos) {
    EntornoVentanas e;
    PonerHistorico(e.almacen, {{2020, 1, 1}});
    e.almacen.aciertosSORTEOSANTERIORES[1][0] = 1;
    frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
    Elegir(v.cboAnioINI, c.anioIni);
    Elegir(v.cboSorteoINI, c.sorteoIni);
    Elegir(v.cboAnioFIN, c.anioFin);
    Elegir(v.cboSorteoFIN, c.sorteoFin);
    v.txtSorteoMINIMO->setText(QString::fromLatin1(c.minimo));
    v.txtSorteoMAXIMO->setText(QString::fromLatin1(c.maximo));
    const bool cerrada = v.imgVolver_Click();
    if (!c.mensaje) {
      EXPECT_TRUE(cerrada);
      EXPECT_TRUE(e.plataforma.mensajes.empty());
      EXPECT_EQ(v.txtSorteoMINIMO->text(), QStringLiteral("0"));
      EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], 0);
      EXPECT_EQ(e.almacen.sorteoHastaNumero[1], 5);
      continue;
    }
    EXPECT_FALSE(cerrada);
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
    EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR en GRUPO 1: ") + QString::fromUtf8(c.mensaje));
    EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Critico);
    EXPECT_EQ(e.almacen.sorteoDesdeAnio[1], 2026);  // nothing stored
  }
}

TEST(VentanaSorteosAnteriores, descargaCuentaEnVivoYGuardaAlCambiarDeGrupo) {
  EntornoVentanas e;
  e.almacen.aciertosMaximoSORTEOS[4] = 7;
  int llamadas = 0;
  GanchoCarga gancho([&llamadas](Almacen& a, Plataforma&, const QString& juego) {
    ++llamadas;
    EXPECT_EQ(juego, QStringLiteral("PRIMITIVA"));
    PonerHistorico(a, {{2019, 100, 6}, {2020, 90, 4}, {2020, 99, 6}, {2020, 105, 4}, {2020, 110, 4},
                       {2020, 111, 6}, {2021, 1, 0}});
    return true;
  });
  frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
  v.cmdCargar_Click();
  EXPECT_EQ(llamadas, 1);
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("7"));
  EXPECT_EQ(v.lblSorteoDESDE->text(), QStringLiteral("100"));
  EXPECT_EQ(v.lblTemporadaDESDE->text(), QStringLiteral("2019"));
  EXPECT_EQ(v.lblSorteoHASTA->text(), QStringLiteral("1"));
  EXPECT_EQ(v.lblTemporadaHASTA->text(), QStringLiteral("2021"));
  EXPECT_EQ(v.txtSorteoMAXIMO->text(), QStringLiteral("7"));
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[20], 7);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[4], 7);
  EXPECT_TRUE(v.imgVolver->isEnabled());

  // Draw 90 to draw 110 of 2020 consults 90, 99, 105 and 110; on Thursdays three.
  Elegir(v.cboAnioINI, 2020);
  Elegir(v.cboSorteoINI, 90);
  Elegir(v.cboAnioFIN, 2020);
  Elegir(v.cboSorteoFIN, 110);
  EXPECT_EQ(v.lblSorteosConsultados->text(), QStringLiteral("4"));
  v.cboDia->setCurrentIndex(4);
  EXPECT_EQ(v.lblSorteosConsultados->text(), QStringLiteral("3"));
  v.cboDia->setCurrentIndex(0);
  Elegir(v.cboAnioFIN, 2021);
  EXPECT_EQ(v.lblSorteosConsultados->text(), QStringLiteral("6"));  // the weekless draw counts on "Todos"
  EXPECT_EQ(e.almacen.sorteoDesdeNumero[1], 1);  // the count follows the controls only

  ElegirAciertos(v.cmdModificar, {0});
  v.txtSorteoMINIMO->setText(QStringLiteral("1"));
  v.cmdMASBloque_Click();
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(e.almacen.grupoSORTEOSANTERIORES, 2);
  EXPECT_EQ(e.almacen.sorteoDesdeAnio[1], 2020);
  EXPECT_EQ(e.almacen.sorteoDesdeNumero[1], 90);
  EXPECT_EQ(e.almacen.sorteoHastaAnio[1], 2021);
  EXPECT_EQ(e.almacen.aciertosMinimoSORTEOS[1], 1);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], 7);
  EXPECT_EQ(v.lblNumeroGrupo->text(), QStringLiteral("GRUPO 2"));
  EXPECT_EQ(v.txtAciertos->text(), QString());

  // Resetting a group sets its maximum back to 0, draws or not.
  v.cmdMENOSBloque_Click();
  v.imgINIGrupo_Click();
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], 0);
  EXPECT_EQ(e.almacen.aciertosSORTEOSANTERIORES[1][0], 0);
  EXPECT_EQ(v.txtSorteoMAXIMO->text(), QStringLiteral("0"));
  EXPECT_EQ(v.cboAnioINI->currentText(), QStringLiteral("2026"));

  // The table of times shows on its image and hides on a click elsewhere.
  v.show();
  v.imgInformacion->click();
  EXPECT_TRUE(v.picImagenTabla->isVisible());
  QTest::mouseClick(v.fraConsultas, Qt::LeftButton);
  EXPECT_FALSE(v.picImagenTabla->isVisible());

  ASSERT_TRUE(v.imgVolver_Click());
  EXPECT_TRUE(FilaListaFiltros(e.almacen, FILA_SORTEOSANTERIORES).contains(QStringLiteral("0 de 20")));
}

// The download hands control to the event loop with its handler on the stack:
// while it runs, nothing that would start it again, change the group it fills
// or close the window acts, the key of the click that started it included,
// and after it the focus is back on a control the player can use.
TEST(VentanaSorteosAnteriores, duranteLaDescargaNadaLaRepiteNiCierraLaVentana) {
  EntornoVentanas e;
  frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
  int llamadas = 0;
  GanchoCarga gancho([&](Almacen& a, Plataforma&, const QString&) {
    PonerHistorico(a, {{2020, 7, 1}, {2021, 3, 4}});
    if (++llamadas > 1) return true;
    EXPECT_TRUE(VentanaTrabaja(&v));
    for (QPushButton* b : {v.cmdCargar, v.cmdMASBloque, v.cmdMENOSBloque, v.cmdModificar})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(!foco || (foco->isVisible() && foco->isEnabled()))
        << foco->objectName().toStdString();
    QTest::keyClick(foco ? foco : &v, Qt::Key_Space);
    v.cmdCargar->click();
    v.cmdMASBloque->click();
    EXPECT_FALSE(v.imgVolver_Click());
    static_cast<QDialog&>(v).done(QDialog::Accepted);
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    return true;
  });
  v.show();
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  QTest::mouseClick(v.cmdCargar, Qt::LeftButton);
  EXPECT_EQ(llamadas, 1);
  EXPECT_EQ(e.almacen.grupoSORTEOSANTERIORES, 1);
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("2"));
  EXPECT_TRUE(v.isVisible());
  // The group buttons keep their own state: there is no group before the first.
  EXPECT_FALSE(v.cmdMENOSBloque->isEnabled());
  EXPECT_TRUE(v.cmdMASBloque->isEnabled());
  EXPECT_TRUE(v.cmdCargar->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), v.cmdCargar);
  EXPECT_TRUE(v.imgVolver_Click());
}

// The history is downloaded as the application wires it: through the results
// service, here the fake desktop's.
GanchoCarga GanchoDelServicio() {
  return GanchoCarga([](Almacen& a, Plataforma& p, const QString&) {
    return CargarHistoricoSorteos(a, p).correcta;
  });
}

QByteArray RespuestaSorteos(const char* juego, const QByteArray& combinaciones) {
  return QByteArray("<r><") + juego + "><COMBINACIONES>" + combinaciones + "</COMBINACIONES></" +
         juego + "></r>";
}

const QByteArray kDosSorteos =
    "<COMBINACION numeros='1,2,3,4,5,6' anio='2020' sorteo='7' dia='L'/>"
    "<COMBINACION numeros='7,8,9,10,11,12' anio='2021' sorteo='3' dia='J'/>";

// After a download that fails, the window shows the history the store kept
// (the one the calculation will use), and a group with hit counts can be left.
TEST(VentanaSorteosAnteriores, unaDescargaFallidaMuestraElHistoricoQueQueda) {
  const GanchoCarga gancho = GanchoDelServicio();
  const QByteArray fallidas[] = {
      QByteArray(),                                 // the service cannot be reached
      QByteArray("<html><p>caído</html>"),          // not XML
      RespuestaSorteos("BONOLOTO", kDosSorteos),    // no draw of the game
  };
  for (const QByteArray& fallida : fallidas) {
    SCOPED_TRACE(fallida.toStdString());
    EntornoVentanas e;
    frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
    e.plataforma.http.responder(RespuestaSorteos("PRIMITIVA", kDosSorteos));
    v.cmdCargar_Click();
    ASSERT_EQ(v.lblSorteosCargados->text(), QStringLiteral("2"));
    ElegirAciertos(v.cmdModificar, {6});
    if (!fallida.isEmpty()) e.plataforma.http.responder(fallida);
    v.cmdCargar_Click();
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
    EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS")));
    EXPECT_EQ(e.almacen.historicoSorteo.size(), 3u);
    EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("2"));
    EXPECT_EQ(v.lblSorteoDESDE->text(), QStringLiteral("7"));
    EXPECT_EQ(v.lblTemporadaDESDE->text(), QStringLiteral("2020"));
    EXPECT_EQ(v.lblSorteoHASTA->text(), QStringLiteral("3"));
    EXPECT_EQ(v.lblTemporadaHASTA->text(), QStringLiteral("2021"));
    EXPECT_TRUE(v.cboDia->isEnabled());  // unlocked on the failure road too
    v.cmdMASBloque_Click();
    EXPECT_EQ(e.almacen.grupoSORTEOSANTERIORES, 2);
    EXPECT_EQ(e.plataforma.mensajes.size(), 1u);
  }
  // With no history before it, a failure leaves the window without one.
  EntornoVentanas e;
  frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
  v.cmdCargar_Click();
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblTemporadaHASTA->text(), QStringLiteral("-"));
  EXPECT_EQ(v.lblSorteosConsultados->text(), QStringLiteral("0"));
}

// A Base reopened with a group that accepts 6 hits in at most 0 draws keeps
// that condition when the history is downloaded; groups not in use take the
// number of draws.
TEST(VentanaSorteosAnteriores, laDescargaNoCambiaElMaximoDeUnGrupoEnUso) {
  const GanchoCarga gancho = GanchoDelServicio();
  EntornoVentanas e;
  e.almacen.aciertosSORTEOSANTERIORES[1][6] = 1;
  e.almacen.sorteoDesdeAnio[1] = 2020;
  frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
  ASSERT_EQ(v.txtSorteoMAXIMO->text(), QStringLiteral("0"));
  e.plataforma.http.responder(RespuestaSorteos("PRIMITIVA", kDosSorteos));
  v.cmdCargar_Click();
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(v.txtSorteoMAXIMO->text(), QStringLiteral("0"));
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[2], 2);
  v.cmdMASBloque_Click();
  EXPECT_EQ(v.txtSorteoMAXIMO->text(), QStringLiteral("2"));
  ASSERT_TRUE(v.imgVolver_Click());
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], 0);
}

// An emptied maximum box counts as 0 at the download as it does when the group
// is saved: it takes the number of draws, and leaving stores that number.
TEST(VentanaSorteosAnteriores, unaCajaDeMaximoVaciaCuentaComoCeroAlDescargar) {
  const GanchoCarga gancho = GanchoDelServicio();
  struct Caso {
    const char* caja;
    int32_t guardado;  // the group's maximum in the store before the download
    bool enUso;
    const char* despues;
    int32_t alSalir;
  };
  const Caso casos[] = {
      {"", 0, false, "2", 2},    {" ", 0, false, "2", 2},   {"0", 0, false, "2", 2},
      {"", 9, false, "2", 2},    {"00", 9, false, "2", 2},  {"5", 0, false, "5", 5},
      {"", 0, true, "", 0},      {"", 9, true, "", 0},      {"0", 9, true, "0", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "'" << c.caja << "' " << c.guardado << " " << c.enUso);
    EntornoVentanas e;
    e.almacen.aciertosMaximoSORTEOS[1] = c.guardado;
    e.almacen.aciertosSORTEOSANTERIORES[1][6] = c.enUso;
    frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
    v.show();
    v.txtSorteoMAXIMO->selectAll();
    QTest::keyClick(v.txtSorteoMAXIMO, Qt::Key_Delete);
    QTest::keyClicks(v.txtSorteoMAXIMO, QString::fromUtf8(c.caja));
    e.plataforma.http.responder(RespuestaSorteos("PRIMITIVA", kDosSorteos));
    v.cmdCargar->click();
    ASSERT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
    EXPECT_EQ(v.txtSorteoMAXIMO->text(), QString::fromUtf8(c.despues));
    EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[2], 2);
    if (c.enUso) {
      // The group in use is left as the player set it.
      v.txtSorteoMINIMO->setText(QStringLiteral("0"));
    }
    ASSERT_TRUE(v.imgVolver_Click()) << e.plataforma.ultimoMensaje().toStdString();
    EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], c.alSalir);
  }
}

// BONOLOTO years run past draw 255; the lists offer up to draw 2000, and a
// draw is placed by its year first, then its number.
TEST(VentanaSorteosAnteriores, cargaYCuentaSorteosDeMasDeUnByte) {
  const GanchoCarga gancho = GanchoDelServicio();
  EntornoVentanas e;
  e.almacen.tipoJuego = QStringLiteral("BONOLOTO");
  frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
  e.plataforma.http.responder(RespuestaSorteos(
      "BONOLOTO", "<COMBINACION numeros='1,2,3,4,5,6' anio='2024' sorteo='300' dia='L'/>"
                  "<COMBINACION numeros='1,2,3,4,5,7' anio='2024' sorteo='1500' dia='M'/>"
                  "<COMBINACION numeros='1,2,3,4,5,8' anio='2025' sorteo='1' dia='X'/>"));
  v.cmdCargar_Click();
  ASSERT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("3"));
  EXPECT_EQ(v.lblSorteoDESDE->text(), QStringLiteral("300"));
  EXPECT_EQ(v.lblSorteoHASTA->text(), QStringLiteral("1"));
  Elegir(v.cboAnioINI, 2025);
  Elegir(v.cboSorteoINI, 1);
  Elegir(v.cboAnioFIN, 2025);
  Elegir(v.cboSorteoFIN, 2000);
  EXPECT_EQ(v.lblSorteosConsultados->text(), QStringLiteral("1"));
  Elegir(v.cboAnioINI, 2024);
  Elegir(v.cboSorteoINI, 256);
  Elegir(v.cboAnioFIN, 2024);
  EXPECT_EQ(v.lblSorteosConsultados->text(), QStringLiteral("2"));
}

TEST(VentanaSorteosAnteriores, unRangoGuardadoQueLasListasNoOfrecenSeMantiene) {
  EntornoVentanas e;
  e.almacen.sorteoDesdeAnio[1] = 1970;  // only a Base brings one
  e.almacen.sorteoHastaNumero[1] = 3000;
  frmFiltroSORTEOSANTERIORES v(e.almacen, e.plataforma, nullptr, 2026);
  EXPECT_EQ(v.cboAnioINI->currentText(), QStringLiteral("1970"));
  EXPECT_EQ(v.cboSorteoFIN->currentText(), QStringLiteral("3000"));
  ASSERT_TRUE(v.imgVolver_Click());
  EXPECT_EQ(e.almacen.sorteoDesdeAnio[1], 1970);
  EXPECT_EQ(e.almacen.sorteoHastaNumero[1], 3000);
}

}  // namespace
}  // namespace vx
