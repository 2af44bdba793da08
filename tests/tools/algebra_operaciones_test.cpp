/*
 * Exercises the bet-system algebra from file to file. Each system is written as a text file of
 * bets, loaded into a SistemaAlgebra by CargarSistemaAlgebra, and combined by
 * EjecutarOperacionAlgebra into a ResultadoAlgebra of rows, a count and report lines. The
 * operations are sorting, direct sum, union without repeats, intersection and subtraction. Results
 * are saved with GuardarResultadoAlgebra and read back both as encrypted bets and as systems.
 * Further tests cover the rank of one bet, the pumping of the window system during long walks, and
 * the block sort of ranks.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/combinatoria.h"
#include "documents/fichero_cifrado.h"
#include "support/plataforma_falsa.h"
#include "tools/algebra.h"
#include "tools/algebra_apoyo.h"

namespace vx {
namespace {

using prueba::Apuesta;
using prueba::Apuestas;

const Apuesta A{1, 2, 3, 4, 5, 6};
const Apuesta B{1, 2, 3, 4, 5, 7};
const Apuesta C{10, 20, 30, 40, 41, 49};
const Apuesta D{44, 45, 46, 47, 48, 49};
const Apuesta E{3, 9, 17, 22, 35, 40};

// Every test in this fixture runs under PRIMITIVA with that game's highest number. The temporary
// folder and the fake platform live as long as the test.
class Algebra : public ::testing::Test {
 protected:
  void SetUp() override {
    almacen.tipoJuego = QStringLiteral("PRIMITIVA");
    almacen.maxNumeroJuego = MAX_NUMERO;
  }
  // Writes the bets to a new file, named s1.txt, s2.txt and so on from the counter, and expects
  // the loader to return the same count, so a refused file fails the test right here.
  SistemaAlgebra Cargar(const std::vector<Apuesta>& apuestas, int septimo = -1) {
    SistemaAlgebra s;
    const QString ruta = prueba::EscribirFicheroTexto(
        dir, QStringLiteral("s%1.txt").arg(++ficheros), apuestas, septimo);
    EXPECT_EQ(CargarSistemaAlgebra(almacen, plataforma, ruta, s),
              static_cast<int32_t>(apuestas.size()));
    return s;
  }
  // An empty second list gives an empty system instead of a file, which is what the sort case
  // needs.
  ResultadoAlgebra Ejecutar(OperacionAlgebra op, const std::vector<Apuesta>& s1,
                            const std::vector<Apuesta>& s2, bool descendente = false) {
    ResultadoAlgebra r;
    const SistemaAlgebra a = Cargar(s1);
    const SistemaAlgebra b = s2.empty() ? SistemaAlgebra{} : Cargar(s2);
    EjecutarOperacionAlgebra(op, a, b, descendente, r, plataforma);
    return r;
  }

  QTemporaryDir dir;
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  int ficheros = 0;
};

struct CasoOperacion {
  const char* nombre;
  OperacionAlgebra operacion;
  bool descendente;
  std::vector<Apuesta> sistema1, sistema2, esperado;
  QStringList lineas;
};

TEST_F(Algebra, cadaOperacionSobreSistemasPequenos) {
  // Sort keeps repeats, and direct sum keeps file order and repeats (3+4=7). Union reports the
  // combined size, the repeats and the rest in ascending order: 3+3=6, 3 repeats, 3 final. The
  // internal E twice also counts as a repeat (3+1=4, 1 repeat). Intersection reports 3+5=8 and
  // keeps A and C once each, although C appears twice. Subtraction collapses the two E's and sorts
  // the rest.
  const std::vector<CasoOperacion> casos = {
      {"ordenar ascendente", OperacionAlgebra::Ordenar, false, {B, A, D}, {}, {A, B, D},
       {QStringLiteral("Proceso de ORDENACION (Ascendente) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Ordenadas : 3")}},
      {"ordenar descendente", OperacionAlgebra::Ordenar, true, {B, A, D}, {}, {D, B, A},
       {QStringLiteral("Proceso de ORDENACION (Descendente) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Ordenadas : 3")}},
      {"ordenar conserva repetidas", OperacionAlgebra::Ordenar, false, {C, A, C}, {}, {A, C, C},
       {QStringLiteral("Proceso de ORDENACION (Ascendente) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Ordenadas : 3")}},
      {"suma directa en orden de fichero", OperacionAlgebra::SumarDirecto, false, {D, A, C},
       {C, B, A, A}, {D, A, C, C, B, A, A},
       {QStringLiteral("Proceso de SUMA de Sistemas (directo) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Sistema Resultante : 7")}},
      {"union de un sistema consigo mismo", OperacionAlgebra::SumarSinRepetidas, false,
       {D, C, A}, {D, C, A}, {A, C, D},
       {QStringLiteral("Proceso de SUMA de sistemas (quitar repetidas) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Sistema Sumado : 6"),
        QStringLiteral("Nº Apuestas repetidas : 3"), QStringLiteral("Nº Apuestas FINALES : 3")}},
      {"union cuenta repetidas internas", OperacionAlgebra::SumarSinRepetidas, false,
       {E, E, D}, {B}, {B, E, D},
       {QStringLiteral("Proceso de SUMA de sistemas (quitar repetidas) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Sistema Sumado : 4"),
        QStringLiteral("Nº Apuestas repetidas : 1"), QStringLiteral("Nº Apuestas FINALES : 3")}},
      {"interseccion", OperacionAlgebra::Interseccion, false, {D, A, C}, {C, B, B, A, C}, {A, C},
       {QStringLiteral(
            "Proceso de INTERSECCION de sistemas (coger comunes) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Sistema Sumado : 8"),
        QStringLiteral("Nº Apuestas COMUNES : 2")}},
      {"interseccion vacia", OperacionAlgebra::Interseccion, false, {A}, {B, B}, {},
       {QStringLiteral(
            "Proceso de INTERSECCION de sistemas (coger comunes) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Sistema Sumado : 3"),
        QStringLiteral("Nº Apuestas COMUNES : 0")}},
      {"resta", OperacionAlgebra::Restar, false, {D, E, E, A, C}, {C, B}, {A, E, D},
       {QStringLiteral(
            "Proceso de RESTA de sistemas (sistema 1 - sistema 2) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Sistema Resultante : 3")}},
      {"resta de sistemas iguales", OperacionAlgebra::Restar, false, {A, C}, {C, A}, {},
       {QStringLiteral(
            "Proceso de RESTA de sistemas (sistema 1 - sistema 2) terminado CORRECTAMENTE"),
        QStringLiteral("Nº Apuestas Sistema Resultante : 0")}},
  };
  // SCOPED_TRACE names the failing case, since every case shares the same checks.
  for (const CasoOperacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoAlgebra r = Ejecutar(c.operacion, c.sistema1, c.sistema2, c.descendente);
    EXPECT_EQ(r.numApuestas, static_cast<int32_t>(c.esperado.size()));
    EXPECT_EQ(Apuestas(r.apuestas, r.numApuestas), c.esperado);
    EXPECT_EQ(r.lineas, c.lineas);
    // Column 7 is cleared in every result row, whatever the inputs held there.
    for (int64_t i = 1; i <= r.numApuestas; ++i) EXPECT_EQ(r.apuestas(i, 7), 0);
  }
}

// System 1 carries 3 in column 7 and system 2 carries 7. Subtraction still removes everything and
// intersection keeps both bets, so only the six numbers decide equality.
TEST_F(Algebra, elSeptimoValorNoDistingueApuestas) {
  ResultadoAlgebra r;
  const SistemaAlgebra s1 = Cargar({A, C}, 3);
  const SistemaAlgebra s2 = Cargar({C, A}, 7);
  EjecutarOperacionAlgebra(OperacionAlgebra::Restar, s1, s2, false, r, plataforma);
  EXPECT_EQ(r.numApuestas, 0);
  // The same r is written again, so the check below sees only the intersection.
  EjecutarOperacionAlgebra(OperacionAlgebra::Interseccion, s1, s2, false, r, plataforma);
  EXPECT_EQ(Apuestas(r.apuestas, r.numApuestas), (std::vector<Apuesta>{A, C}));
}

TEST_F(Algebra, cargaOrdenaYCuentaNumeros) {
  // A, C and D hold 49 twice (in C and D) and 1 once. The distinct count is 6 from A, 6 from C,
  // then 5 from D, because 49 is already counted.
  SistemaAlgebra s = Cargar({A, C, D});
  EXPECT_EQ(s.aparicionesNumero[49], 2);
  EXPECT_EQ(s.aparicionesNumero[1], 1);
  EXPECT_EQ(s.numerosDistintos(), 6 + 6 + 5);
  // A refused file leaves the system empty, after the reader's message.
  const QString malo = prueba::EscribirFicheroTexto(dir, QStringLiteral("malo.txt"),
                                                    {{6, 5, 4, 3, 2, 1}});
  // The descending bet is refused, and the reused system s is emptied, counts included, instead of
  // keeping the three bets it held.
  EXPECT_EQ(CargarSistemaAlgebra(almacen, plataforma, malo, s), 0);
  EXPECT_EQ(s.numApuestas, 0);
  EXPECT_EQ(s.numerosDistintos(), 0);
  EXPECT_TRUE(plataforma.ultimoMensaje().startsWith(
      QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO")));
}

TEST_F(Algebra, resultadoEscritoSeLeeDeNuevo) {
  // Union of {D,E} and {A,E} gives A, E, D, which is 3 bets.
  const ResultadoAlgebra r = Ejecutar(OperacionAlgebra::SumarSinRepetidas, {D, E}, {A, E});
  const QString ruta = dir.filePath(QStringLiteral("r.VTX"));
  ASSERT_TRUE(GuardarResultadoAlgebra(plataforma, ruta, r));
  TablaApuestas leidas;
  ASSERT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, ruta, leidas), 3);
  EXPECT_EQ(Apuestas(leidas, 3), (std::vector<Apuesta>{A, E, D}));
  for (int64_t i = 1; i <= 3; ++i) EXPECT_EQ(leidas(i, 7), 0);
  // The result file is also a system the window loads, by its extension in
  // any case; with any other ending it is read as text, and refused.
  SistemaAlgebra s;
  // The same encrypted file loads as a system under a lowercase .vtx. Under ".vtx.bak" it is
  // parsed as text and refused with exactly one message.
  const QString minusculas = dir.filePath(QStringLiteral("r.vtx"));
  ASSERT_TRUE(QFile::copy(ruta, minusculas));
  EXPECT_EQ(CargarSistemaAlgebra(almacen, plataforma, minusculas, s), 3);
  const QString copia = dir.filePath(QStringLiteral("r.vtx.bak"));
  ASSERT_TRUE(QFile::copy(ruta, copia));
  plataforma.mensajes.clear();
  EXPECT_EQ(CargarSistemaAlgebra(almacen, plataforma, copia, s), 0);
  EXPECT_EQ(plataforma.mensajes.size(), 1u);
  // Saved under EURODREAMS, the result (written without sueños) loads again
  // in the same game.
  almacen.tipoJuego = QStringLiteral("EURODREAMS");
  almacen.maxNumeroJuego = MAX_NUMERO_EURODREAMS;
  // A and E stay within 1..40, so this two-bet result fits the EURODREAMS range and must reload
  // without any message.
  const ResultadoAlgebra bajos = Ejecutar(OperacionAlgebra::SumarSinRepetidas, {A}, {E});
  const QString rutaBajos = dir.filePath(QStringLiteral("bajos.VTX"));
  ASSERT_TRUE(GuardarResultadoAlgebra(plataforma, rutaBajos, bajos));
  plataforma.mensajes.clear();
  EXPECT_EQ(CargarSistemaAlgebra(almacen, plataforma, rutaBajos, s), 2);
  EXPECT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().toStdString();
}

TEST_F(Algebra, apuestasEurodreamsVuelvenIguales) {
  almacen.tipoJuego = QStringLiteral("EURODREAMS");
  almacen.maxNumeroJuego = MAX_NUMERO_EURODREAMS;
  // The six highest EURODREAMS numbers must survive the union unchanged. E ranks below f, so it
  // comes first.
  const Apuesta f{35, 36, 37, 38, 39, 40};
  const ResultadoAlgebra r = Ejecutar(OperacionAlgebra::SumarSinRepetidas, {f, E}, {E});
  EXPECT_EQ(Apuestas(r.apuestas, r.numApuestas), (std::vector<Apuesta>{E, f}));
}

TEST_F(Algebra, rangoRechazaApuestasSinRango) {
  const uint8_t buena[6] = {1, 2, 3, 4, 5, 6};
  const uint8_t ultima[6] = {44, 45, 46, 47, 48, 49};
  const uint8_t repetida[6] = {1, 2, 3, 3, 5, 6};
  const uint8_t fuera[6] = {1, 2, 3, 4, 5, 50};
  const uint8_t cero[6] = {0, 2, 3, 4, 5, 6};
  // A valid bet gets its rank from 1 to TOTAL_COMBINACIONES. A repeated number, a number above 49
  // or a zero gives 0.
  EXPECT_EQ(RangoApuesta(buena), 1);
  EXPECT_EQ(RangoApuesta(ultima), TOTAL_COMBINACIONES);
  EXPECT_EQ(RangoApuesta(repetida), 0);
  EXPECT_EQ(RangoApuesta(fuera), 0);
  EXPECT_EQ(RangoApuesta(cero), 0);
}

TEST_F(Algebra, bombeaDuranteLasOperacionesGrandes) {
  // Two one-bet systems are enough: the pump count does not depend on how many bets the inputs
  // hold.
  const ResultadoAlgebra r = Ejecutar(OperacionAlgebra::SumarSinRepetidas, {A}, {D});
  // The walk over every rank hands control to the window system.
  EXPECT_GT(plataforma.bombeos, 100);
  EXPECT_EQ(r.numApuestas, 2);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// Many bets whose ranks lie both close together and far apart: the sort
// gives, in either order, the combinations of the sorted ranks.
TEST(AlgebraOrdenar, coincideConLosRangosOrdenados) {
  // The ranks are 1..300, the highest 300, and 2000 values from the formula reduced into
  // 1..TOTAL_COMBINACIONES. k=0 gives rank 1 again, so repeats are present. The largest product,
  // at k=1999, is about 1.4e8 and still fits in int32.
  prueba::PlataformaFalsa plataforma;
  SistemaAlgebra s;
  std::vector<int32_t> rangos;
  for (int32_t r = 1; r <= 300; ++r) rangos.push_back(r);
  for (int32_t r = TOTAL_COMBINACIONES; r > TOTAL_COMBINACIONES - 300; --r) rangos.push_back(r);
  for (int32_t k = 0; k < 2000; ++k) rangos.push_back(1 + (k * 7919 + k * k * 31) % TOTAL_COMBINACIONES);
  s.numApuestas = static_cast<int32_t>(rangos.size());
  s.apuestas.redimensionar(s.numApuestas);
  for (int32_t i = 1; i <= s.numApuestas; ++i)
    ASSERT_TRUE(ObtenerCombinacionCSN(rangos[static_cast<size_t>(i - 1)], 6, 49, s.apuestas.fila(i)));
  for (const bool descendente : {false, true}) {
    std::vector<int32_t> esperados = rangos;
    // Sorting must agree with plain rank order, and descending is the exact reverse.
    std::sort(esperados.begin(), esperados.end());
    if (descendente) std::reverse(esperados.begin(), esperados.end());
    ResultadoAlgebra r;
    EjecutarOperacionAlgebra(OperacionAlgebra::Ordenar, s, SistemaAlgebra{}, descendente, r,
                             plataforma);
    ASSERT_EQ(r.numApuestas, s.numApuestas);
    for (int32_t i = 1; i <= r.numApuestas; ++i)
      ASSERT_EQ(CalcularCSN(6, 49, r.apuestas.fila(i)), esperados[static_cast<size_t>(i - 1)])
          << i << (descendente ? " descendente" : " ascendente");
  }
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(AlgebraOrdenar, porBloquesOrdenaTodoYConservaRepetidos) {
  prueba::PlataformaFalsa plataforma;
  // Block sizes run from 1 up to 1000, more than the 500 entries, so both many blocks and a single
  // block are covered.
  for (const int64_t bloque : {1, 3, 7, 64, 1000}) {
    for (const bool descendente : {false, true}) {
      std::vector<int32_t> rangos(1);  // entry 0 is not sorted
      // 500 values in 1..97 must repeat. For example, k=1 gives 1 + 7950 % 97 = 94 and k=0 gives
      // 1.
      for (int32_t k = 0; k < 500; ++k) rangos.push_back(1 + (k * 7919 + k * k * 31) % 97);
      std::vector<int32_t> esperados(rangos.begin() + 1, rangos.end());
      std::sort(esperados.begin(), esperados.end());
      if (descendente) std::reverse(esperados.begin(), esperados.end());
      OrdenarRangosPorBloques(rangos, 500, descendente, plataforma, bloque);
      // The vector is used from index 1, so the sort must not touch entry 0.
      EXPECT_EQ(rangos[0], 0);
      EXPECT_EQ(std::vector<int32_t>(rangos.begin() + 1, rangos.end()), esperados)
          << bloque << (descendente ? " descendente" : " ascendente");
    }
  }
}

}  // namespace
}  // namespace vx
