/*
 * Checks the eliminated-bets summary and the final-bets listing. calcularDiezMarcados runs the
 * real combination generator and filter rows over numbers 1..10, so one summary is built from
 * counts the calculation produced. The other summary tests set the counters by hand and compare
 * TextoInformeApuestasEliminadas directly. The listing tests fill apuestasFinales through
 * ponerFinales. They then check MostrarApuestasBlocNotas: the packed lines it writes, the error
 * when no bets exist, and the question above UMBRAL_AVISO_APUESTAS, which the fake platform
 * answers no by default.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "core/informe.h"
#include "filters/motor_filtros.h"
#include "processing/informe_resumen.h"
#include "processing/informe_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::AlmacenInicio;
using prueba::LeerBytes;

// Numbers 1..10 marked and the bets conditioned by the real rules, leaving the
// counts where the calculation leaves them (no reduction: final = conditioned).
void calcularDiezMarcados(Almacen& a, Plataforma& p) {
  // Eleven entries so the selected numbers sit at positions 1..10, with index 0 unused.
  a.numerosSeleccionados.assign(11, 0);
  for (int x = 1; x <= 10; ++x) {
    a.numeroMarcado[x] = 1;
    a.numerosSeleccionados[x] = static_cast<uint8_t>(x);
  }
  a.numNumerosSeleccionados = 10;
  a.numApuestas = GenerarCombinaciones(a, p, 6, 6);
  // One removal flag per bet plus one, so bets can be indexed from 1 up to numApuestas.
  a.apuestaEliminada.assign(static_cast<size_t>(a.numApuestas) + 1, 0);
  int64_t eliminadas = 0;
  for (int fila = 0; fila < NUM_FILTROS; ++fila) {
    // Every row is reset to SIN_CUENTA first. Only active rows get a count and add to the total
    // removed.
    a.eliminadasPorFiltro[fila] = SIN_CUENTA;
    if (!a.filtroActivo[fila]) continue;
    a.eliminadasPorFiltro[fila] = AplicarFiltroFila(fila, a, p);
    eliminadas += a.eliminadasPorFiltro[fila];
  }
  a.contadorIniciales = a.numApuestas;
  a.contadorCondicionadas = a.numApuestas - eliminadas;
  a.contadorReducidas = a.contadorCondicionadas;
}

// Spread 5 between the first and sixth number leaves only 1-6 through 5-10, so DISTANCIAS removes
// 210 − 5 = 205.
TEST(InformeApuestasEliminadas, diezMarcadosConDistanciasYPares) {
  prueba::PlataformaFalsa p;
  Almacen a = AlmacenInicio();
  // Spread 5 leaves only the five runs of six consecutive numbers, each with
  // three even numbers, so PARES E IMPARES "3-3" removes none of them.
  a.distancia16Minima = 5;
  a.distancia16Maxima = 5;
  a.paresActivos[3] = 1;
  a.filtroActivo[FILA_DISTANCIAS] = true;
  a.filtroActivo[FILA_PARESIMPARES] = true;
  calcularDiezMarcados(a, p);
  ASSERT_EQ(a.contadorCondicionadas, 5);

  ASSERT_TRUE(InformeApuestasEliminadas(a, p));
  const QString ruta = RutaInforme(p, QStringLiteral("RESUMEN"));
  EXPECT_EQ(LeerBytes(ruta), QByteArray("TOTAL Apuestas Iniciales     : 210\r\n"
                                   "TOTAL Apuestas Eliminadas    : 205\r\n"
                                   "TOTAL Apuestas Condicionadas : 5\r\n"
                                   "TOTAL Apuestas Reducidas     : 5\r\n"
                                   "\r\n"
                                   "Eliminadas por cada Filtro Activo:\r\n"
                                   "DISTANCIAS: 205\r\n"
                                   "PARES E IMPARES: 0\r\n"
                                   "\r\n"));
  EXPECT_EQ(p.abiertosEnEditor, std::vector<QString>{ruta});
  EXPECT_TRUE(p.mensajes.empty());
}

TEST(InformeApuestasEliminadas, filasCambiadasDespuesDelCalculo) {
  Almacen a = AlmacenInicio();
  a.numApuestas = 13983816;
  // The total removed is 1234567 + 2500 = 1.237.067. This shows that every counted row adds to the
  // total, active or not, while only active rows get a line. Rows still at SIN_CUENTA add nothing
  // and print as 0.
  a.eliminadasPorFiltro[FILA_DECENAS] = 1234567;       // switched off since: counts, no line
  a.eliminadasPorFiltro[FILA_TERMINACIONES] = 2500;    // still on
  a.filtroActivo[FILA_TERMINACIONES] = true;
  a.filtroActivo[FILA_COEFICIENTERENTABILIDAD] = true; // switched on since: a line with 0
  a.filtroActivo[FILA_REDUCCION] = true;               // never has a line
  a.contadorCondicionadas = 12747749;
  a.contadorReducidas = 1500;
  EXPECT_EQ(TextoInformeApuestasEliminadas(a),
            QStringLiteral("TOTAL Apuestas Iniciales     : 13.983.816\r\n"
                           "TOTAL Apuestas Eliminadas    : 1.237.067\r\n"
                           "TOTAL Apuestas Condicionadas : 12.747.749\r\n"
                           "TOTAL Apuestas Reducidas     : 1.500\r\n"
                           "\r\n"
                           "Eliminadas por cada Filtro Activo:\r\n"
                           "TERMINACIONES: 2.500\r\n"
                           "COEFICIENTE RENTABILIDAD: 0\r\n"));
}

TEST(InformeApuestasEliminadas, antesDeCualquierCalculoYSinFiltros) {
  Almacen a = AlmacenInicio();
  // Initial comes from numApuestas (0). Removed is 0 because every row is still SIN_CUENTA.
  a.contadorCondicionadas = 210;  // ten marks, no calculation yet
  EXPECT_EQ(TextoInformeApuestasEliminadas(a),
            QStringLiteral("TOTAL Apuestas Iniciales     : 0\r\n"
                           "TOTAL Apuestas Eliminadas    : 0\r\n"
                           "TOTAL Apuestas Condicionadas : 210\r\n"
                           "TOTAL Apuestas Reducidas     : 0\r\n"
                           "\r\n"
                           "Eliminadas por cada Filtro Activo:\r\n"));
}

TEST(InformeApuestasEliminadas, nombresDeLasFilas) {
  const char* esperados[] = {
      "BAJOS Y ALTOS",       "DECENAS",           "DISTANCIAS",
      "GRUPOS DE NUMEROS",   "GRUPOS RELACIONADOS", "HOMOLOGOS",
      "PARES E IMPARES",     "SEGUIDOS",          "SUMAS",
      "TERMINACIONES",       "POSICIONES",        "EXTERIORES/INTERIORES",
      "SUPERIORES/INFERIORES", "COLINDANTES",     "SORTEOS ANTERIORES",
      "SUMAS POR TRIOS",     "VALORACIONES",      "COEFICIENTE RENTABILIDAD",
      "GRUPOS ENTRE LIMITES"};
  // Names are looked up by row index from 0 to NUM_FILTROS − 1. FILA_REDUCCION and a negative row
  // both give an empty name.
  for (int fila = 0; fila < NUM_FILTROS; ++fila)
    EXPECT_EQ(NombreFiltroInforme(fila), QString::fromLatin1(esperados[fila])) << fila;
  EXPECT_TRUE(NombreFiltroInforme(FILA_REDUCCION).isEmpty());
  EXPECT_TRUE(NombreFiltroInforme(-1).isEmpty());
}

// ---- The final-bets listing ----

void ponerFinales(Almacen& a, int64_t filas, int64_t contador) {
  // Rows 1..filas get 1..6 in columns 1..6. Column 7 is left for each test to set.
  a.apuestasFinales.redimensionar(filas);
  for (int64_t b = 1; b <= filas; ++b)
    for (int c = 1; c <= 6; ++c) a.apuestasFinales(b, c) = static_cast<uint8_t>(c);
  a.contadorReducidas = contador;
  a.juegoApuestasFinales = a.tipoJuego;
}

TEST(ListadoApuestasFinales, unaLineaEmpaquetadaPorApuestaSinReintegro) {
  prueba::PlataformaFalsa p;
  Almacen a = AlmacenInicio();
  ponerFinales(a, 2, 2);
  const uint8_t primera[7] = {3, 14, 22, 30, 31, 48, 7};
  for (int c = 1; c <= 7; ++c) a.apuestasFinales(1, c) = primera[c - 1];
  a.apuestasFinales(2, 7) = 9;

  ASSERT_TRUE(MostrarApuestasBlocNotas(a, p));
  const QString ruta = RutaInforme(p, QStringLiteral("TEMP"));
  // Each bet is written as six two-digit numbers with nothing between them. Column 7 (7 and 9
  // here) is not written.
  EXPECT_EQ(LeerBytes(ruta), QByteArray("031422303148\r\n010203040506\r\n"));
  EXPECT_EQ(p.abiertosEnEditor, std::vector<QString>{ruta});
  EXPECT_TRUE(p.mensajes.empty());
}

TEST(ListadoApuestasFinales, sinApuestasAvisaYNoEscribe) {
  struct Caso {
    int64_t filas, contador;
  };
  // A counter above the rows held never makes the listing read past them.
  for (const Caso c : {Caso{0, 0}, Caso{5, 0}, Caso{0, 3}}) {
    prueba::PlataformaFalsa p;
    Almacen a = AlmacenInicio();
    ponerFinales(a, c.filas, c.contador);
    EXPECT_FALSE(MostrarApuestasBlocNotas(a, p));
    ASSERT_EQ(p.mensajes.size(), 1u);
    EXPECT_EQ(p.mensajes[0].texto, QStringLiteral("ERROR: No hay apuestas generadas"));
    EXPECT_EQ(p.mensajes[0].icono, Icono::Critico);
    EXPECT_FALSE(QFile::exists(RutaInforme(p, QStringLiteral("TEMP"))));
  }

  prueba::PlataformaFalsa p;
  Almacen a = AlmacenInicio();
  // The counter is 9 but only 2 rows exist, so exactly two lines are written.
  ponerFinales(a, 2, 9);
  ASSERT_TRUE(MostrarApuestasBlocNotas(a, p));
  EXPECT_EQ(LeerBytes(RutaInforme(p, QStringLiteral("TEMP"))),
            QByteArray("010203040506\r\n010203040506\r\n"));
}

TEST(ListadoApuestasFinales, masDeTresMillonesPreguntaAntes) {
  const QString pregunta =
      QStringLiteral("Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?");
  Almacen a = AlmacenInicio();
  ponerFinales(a, UMBRAL_AVISO_APUESTAS + 1, UMBRAL_AVISO_APUESTAS + 1);

  prueba::PlataformaFalsa no;  // the default answer
  EXPECT_FALSE(MostrarApuestasBlocNotas(a, no));
  ASSERT_EQ(no.mensajes.size(), 1u);
  EXPECT_TRUE(no.mensajes[0].pregunta);
  EXPECT_EQ(no.mensajes[0].texto, pregunta);
  EXPECT_FALSE(QFile::exists(RutaInforme(no, QStringLiteral("TEMP"))));

  // Exactly at the threshold nothing is asked.
  a.contadorReducidas = UMBRAL_AVISO_APUESTAS;
  prueba::PlataformaFalsa umbral;
  EXPECT_TRUE(MostrarApuestasBlocNotas(a, umbral));
  EXPECT_TRUE(umbral.mensajes.empty());
  const QByteArray escrito = LeerBytes(RutaInforme(umbral, QStringLiteral("TEMP")));
  // Each line is 12 digits plus CRLF, 14 bytes, so the file is 14 times the threshold.
  EXPECT_EQ(escrito.size(), qsizetype{14} * UMBRAL_AVISO_APUESTAS);
  EXPECT_TRUE(escrito.endsWith("010203040506\r\n"));
}

}  // namespace
}  // namespace vx
