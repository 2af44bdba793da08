#include <gtest/gtest.h>

#include "core/almacen.h"
#include "processing/garantias_ejecucion.h"
#include "processing/garantias_ejecucion_apoyo.h"

namespace vx {
namespace {

using prueba::LeerFichero;
using prueba::RutaInformeGarantias;

// Records the sizes the run showed, and presses Stop at the first event pump
// once the selector is on `detenerEnTamano`.
struct Ejecucion : ControlEjecucionGarantias {
  Ejecucion(prueba::PlataformaConBombeo& p, int detenerEnTamano) {
    p.alBombear = [this, detenerEnTamano] {
      if (!detener && estado.indiceSelector == detenerEnTamano) DetenerGarantias(*this, estado.tabla);
    };
  }
  void mostrarEstado() override {
    if (tamanos.empty() || tamanos.back() != estado.indiceSelector) tamanos.push_back(estado.indiceSelector);
  }
  void mostrarTituloProgreso(const QString& t) override { titulo = t; }

  EstadoGarantias estado;
  std::vector<int> tamanos;
  QString titulo;
};

// What a single size computed on its own shows and reports.
struct UnTamano {
  TablaGarantias tabla;
  QByteArray informe;
};

UnTamano CalcularUnTamano(const Almacen& original, int k) {
  Almacen a = original;
  prueba::PlataformaConBombeo p;
  Ejecucion e(p, -1);
  SeleccionarTamano(e.estado, k);
  EXPECT_EQ(EjecutarGarantias(a, p, e, e.estado), FinCalculo::Completado);
  EXPECT_FALSE(QFile::exists(RutaInformeGarantias(p, k)));  // a single size writes no report
  GenerarInformeTabulado(p, e.estado.tabla, e.estado.estadisticas, false, false);
  return {e.estado.tabla, LeerFichero(RutaInformeGarantias(p, k))};
}

TEST(EjecucionGarantias, todasEscribeElInformeDeCadaTamanoSinAbrirloYVuelveATodas) {
  Almacen a;
  prueba::PrepararSistemaGarantias(a, 10, prueba::FINALES_DIEZ, {});
  prueba::PlataformaConBombeo p;
  Ejecucion e(p, -1);
  SeleccionarTamano(e.estado, SELECTOR_TODAS);

  EXPECT_EQ(EjecutarGarantias(a, p, e, e.estado), FinCalculo::Completado);

  EXPECT_EQ(e.titulo, QStringLiteral("Calculando garantías y porcentajes ..."));
  EXPECT_EQ(e.tamanos, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
  EXPECT_TRUE(p.abiertosEnEditor.empty());
  for (int k = 1; k <= 6; ++k) {
    const UnTamano solo = CalcularUnTamano(a, k);
    EXPECT_FALSE(solo.informe.isEmpty()) << k;
    EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, k)), solo.informe) << k;
    // One line per shown class (k..0) and the final empty line.
    EXPECT_EQ(solo.informe.count('\n'), k + 2) << k;
  }
  // Every row shown again, with the results of the last size.
  const UnTamano seis = CalcularUnTamano(a, 6);
  EXPECT_EQ(e.estado.indiceSelector, SELECTOR_TODAS);
  EXPECT_EQ(e.estado.tabla.visible, (std::array<bool, 7>{true, true, true, true, true, true, true}));
  EXPECT_EQ(e.estado.tabla.porcentajes, seis.tabla.porcentajes);
  EXPECT_EQ(e.estado.tabla.celdas, seis.tabla.celdas);
  EXPECT_EQ(e.estado.tabla.resumen, seis.tabla.resumen);
}

TEST(EjecucionGarantias, unaParadaEnTodasNoEstropeaElInformeDelTamanoInterrumpido) {
  // 14 numbers: size 3 has 364 scenarios, so its loop polls the flag at 300.
  Almacen a;
  prueba::PrepararSistemaGarantias(
      a, 14, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {2, 5, 8, 11, 13, 14}}, {});
  prueba::PlataformaConBombeo p;
  const QByteArray anterior("informe anterior\r\n");
  for (int k = 1; k <= 6; ++k) prueba::EscribirFichero(RutaInformeGarantias(p, k), anterior);
  Ejecucion e(p, 3);
  SeleccionarTamano(e.estado, SELECTOR_TODAS);

  EXPECT_EQ(EjecutarGarantias(a, p, e, e.estado), FinCalculo::Detenido);

  EXPECT_EQ(e.tamanos, (std::vector<int>{1, 2, 3, 0}));  // no size after the stop
  EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, 1)), CalcularUnTamano(a, 1).informe);
  EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, 2)), CalcularUnTamano(a, 2).informe);
  for (int k = 3; k <= 6; ++k) EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, k)), anterior) << k;
  // The stopped size shows nothing but the stop message.
  EXPECT_EQ(e.estado.tabla.resumen, MENSAJE_GARANTIAS_DETENIDO);
  for (int c = 0; c <= 6; ++c) {
    EXPECT_TRUE(e.estado.tabla.apuestas[c].isEmpty()) << c;
    EXPECT_TRUE(e.estado.tabla.porcentajes[c].isEmpty()) << c;
  }
  EXPECT_EQ(e.estado.indiceSelector, SELECTOR_TODAS);
}

TEST(EjecucionGarantias, unaParadaAntesDelPrimerSondeoDejaTerminarEseTamanoYAcabaTodas) {
  // Size 1 of ten numbers never polls: the stop pressed while it starts lets
  // it finish, its results follow the stop message (row 6 is hidden), its
  // report is written, and no further size starts.
  Almacen a;
  prueba::PrepararSistemaGarantias(a, 10, prueba::FINALES_DIEZ, {});
  prueba::PlataformaConBombeo p;
  Ejecucion e(p, 1);
  SeleccionarTamano(e.estado, SELECTOR_TODAS);

  EXPECT_EQ(EjecutarGarantias(a, p, e, e.estado), FinCalculo::Completado);

  const UnTamano uno = CalcularUnTamano(a, 1);
  EXPECT_EQ(e.tamanos, (std::vector<int>{1, 0}));
  EXPECT_EQ(e.estado.tabla.resumen, MENSAJE_GARANTIAS_DETENIDO + uno.tabla.resumen);
  EXPECT_EQ(LeerFichero(RutaInformeGarantias(p, 1)), uno.informe);
  EXPECT_FALSE(QFile::exists(RutaInformeGarantias(p, 2)));
}

TEST(EjecucionGarantias, lasOpcionesDeApuestasCondicionadasMidenElTamanoSeis) {
  Almacen a;
  prueba::PrepararSistemaGarantias(a, 10, prueba::FINALES_DIEZ, prueba::CONDICIONADAS_DIEZ);
  for (int opcion : {OPCION_SISTEMA_IMPORTADO, OPCION_SISTEMA_CONDICIONADO}) {
    prueba::PlataformaConBombeo p;
    Ejecucion e(p, -1);
    SeleccionarTamano(e.estado, 2);
    CambiarOpcion(e.estado, opcion);
    EXPECT_EQ(e.estado.indiceSelector, 6);

    EXPECT_EQ(EjecutarGarantias(a, p, e, e.estado), FinCalculo::Completado);

    EstadisticasGarantias esperadas;
    ControlGarantias control;
    int64_t total = 0;
    CalcularGarantiasSistemaCondicionado(a, p, control, 5, 4, esperadas, &total);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(e.estado.estadisticas.combinacionesPorClase, esperadas.combinacionesPorClase);
    EXPECT_EQ(e.estado.estadisticas.minimoApuestas, esperadas.minimoApuestas);
    EXPECT_EQ(e.estado.tabla.apuestas[6], QStringLiteral("1"));  // the bet that is also final
    EXPECT_EQ(e.estado.tabla.porcentajes[6], QStringLiteral("020,000% 6 si 6"));
    EXPECT_TRUE(QDir(p.carpetaPrograma()).entryList(QDir::Files).isEmpty());

    // A change of option empties the results.
    CambiarOpcion(e.estado, OPCION_SISTEMA_TOTAL);
    EXPECT_TRUE(e.estado.tabla.resumen.isEmpty());
    EXPECT_EQ(e.estado.estadisticas.combinacionesPorClase, (std::array<int32_t, 7>{}));
  }
}

}  // namespace
}  // namespace vx
