/*
 * These tests cover the tools for building a user's own system from imported bets. They check the
 * percentage text, counting how often each number 1..49 appears, and mapping source numbers onto
 * the marked destination numbers. GenerarSistemaPropio takes a PeticionSistemaPropio: the source
 * table, its bet count, the counts, the destination marks, and an optional list order in eleccion.
 * It warns that the reintegro will be 0, asks for a path using the base name, and writes a mapped
 * .VTX file. Tabla and Marcas build the inputs with 1-based rows and numbers.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "documents/importar_apuestas.h"
#include "tools/sistemas_propios.h"
#include "tools/generadores_apoyo.h"

namespace vx {
namespace {

using prueba::EntornoGeneradores;

// Rows and columns are 1-based, and only columns 1..6 are filled.
TablaApuestas Tabla(const std::vector<std::array<int, 6>>& filas) {
  TablaApuestas t;
  t.redimensionar(static_cast<int64_t>(filas.size()));
  for (size_t j = 0; j < filas.size(); ++j)
    for (int c = 0; c < 6; ++c) t(static_cast<int64_t>(j + 1), c + 1) = static_cast<uint8_t>(filas[j][static_cast<size_t>(c)]);
  return t;
}

MapaNumeros Marcas(std::initializer_list<int> numeros) {
  MapaNumeros m{};
  for (int v : numeros) m[static_cast<size_t>(v)] = 1;
  return m;
}

TEST(TextoPorcentajeAparicion, redondeaADosDecimalesConLaMitadAlPar) {
  struct Caso { int apariciones, total; const char* texto; };
  // Ties round to the even digit: 0.125 becomes 0,12 and 0.375 becomes 0,38. A comma is the
  // decimal mark and trailing zeros are dropped, as in 12,5 and 100.
  for (const Caso c : {Caso{1, 1, "100"}, Caso{1, 3, "33,33"}, Caso{2, 3, "66,67"},
                       Caso{1, 8, "12,5"}, Caso{1, 16, "6,25"}, Caso{1, 800, "0,12"},
                       Caso{3, 800, "0,38"}, Caso{0, 5, "0"}, Caso{7, 10, "70"}}) {
    EXPECT_EQ(TextoPorcentajeAparicion(c.apariciones, c.total), QString::fromLatin1(c.texto))
        << c.apariciones << "/" << c.total;
  }
}

TEST(ContarApariciones, cuentaSoloNumerosDe1A49) {
  // 60 and 0 lie outside 1..49 and are not counted. 1 appears in two rows and 2 in all three.
  const TablaApuestas t = Tabla({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 60}, {0, 2, 3, 4, 5, 49}});
  const CuentaNumeros c = ContarApariciones(t, 3);
  EXPECT_EQ(c[1], 2);
  EXPECT_EQ(c[2], 3);
  EXPECT_EQ(c[6], 1);
  EXPECT_EQ(c[49], 1);
  EXPECT_EQ(c[0], 0);
  // Only numbers with a nonzero count are listed, in ascending order.
  EXPECT_EQ(ListarNumerosOrigen(c), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 49}));
}

TEST(GenerarSistemaPropio, porOrdenYPorListasEscribeElSistemaMapeado) {
  struct Caso { bool elegir; MapaNumeros eleccion; const char* cabecera; };
  MapaNumeros listas{};
  // With elegirOrden the header follows the list numbers (41 first, 10 last). Without it the
  // header follows ascending order. Either way the bet itself is written sorted.
  listas[41] = 1; listas[40] = 2; listas[31] = 3; listas[30] = 4; listas[20] = 5; listas[10] = 6;
  for (const Caso c : {Caso{false, {}, "102030314041"}, Caso{true, listas, "414031302010"}}) {
    EntornoGeneradores e;
    const TablaApuestas origen = Tabla({{1, 2, 3, 4, 5, 6}});
    PeticionSistemaPropio p;
    p.origen = &origen;
    p.numApuestas = 1;
    p.apariciones = ContarApariciones(origen, 1);
    p.destinoMarcado = Marcas({10, 20, 30, 31, 40, 41});
    p.elegirOrden = c.elegir;
    p.eleccion = c.eleccion;
    e.almacen.nombreBase = QStringLiteral("mi base.xml");
    const QString ruta = e.Responder(QStringLiteral("propio.VTX"));
    ASSERT_TRUE(GenerarSistemaPropio(e.almacen, e.plataforma, p));
    ASSERT_EQ(e.Textos(), std::vector<QString>{QStringLiteral(
                              "AVISO: El nuevo Sistema Propio generado se creará con el REINTEGRO igual a 0.")});
    // The proposed name is the base name with its .xml replaced by .VTX.
    EXPECT_EQ(e.plataforma.peticiones[0].nombrePropuesto, QStringLiteral("mi base.VTX"));
    EXPECT_EQ(prueba::CabeceraFichero(ruta), QString::fromLatin1(c.cabecera));
    TablaApuestas t;
    ASSERT_EQ(prueba::LeerApuestas(ruta, t), 1);
    const int esperada[] = {10, 20, 30, 31, 40, 41};
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(t(1, col), esperada[col - 1]);
    // Column 7 holds the reintegro, which is 0.
    EXPECT_EQ(t(1, 7), 0);
  }
}

TEST(GenerarSistemaPropio, elSistemaGuardadoEnEurodreamsSeAbreEnEurodreams) {
  EntornoGeneradores e(QStringLiteral("EURODREAMS"));
  const TablaApuestas origen = Tabla({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}});
  PeticionSistemaPropio p;
  p.origen = &origen;
  p.numApuestas = 2;
  p.apariciones = ContarApariciones(origen, 2);
  // The source numbers 1..7 map in order onto the sorted destination: 1→10, 2→20, 3→30, 4→31,
  // 5→38, 6→39, 7→40. So bet {1,2,3,4,5,7} becomes 10,20,30,31,38,40.
  p.destinoMarcado = Marcas({10, 20, 30, 31, 38, 39, 40});
  const QString ruta = e.Responder(QStringLiteral("propio.VTX"));
  ASSERT_TRUE(GenerarSistemaPropio(e.almacen, e.plataforma, p));
  e.plataforma.mensajes.clear();
  TablaApuestas t;
  ASSERT_EQ(ImportarFicheroApuestas(e.almacen, e.plataforma, ruta, t, true), 2)
      << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  const int esperada[] = {10, 20, 30, 31, 38, 40};
  for (int col = 1; col <= 6; ++col) EXPECT_EQ(t(2, col), esperada[col - 1]);
  EXPECT_EQ(t(2, 7), 1);
}

TEST(GenerarSistemaPropio, cadaRechazoDaSusMensajesYNoGuarda) {
  const TablaApuestas origen = Tabla({{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}});
  const QString aviso = QStringLiteral("AVISO: El nuevo Sistema Propio generado se creará con el REINTEGRO igual a 0.");
  struct Caso { int32_t apuestas; MapaNumeros destino; bool elegir; std::vector<QString> mensajes; };
  MapaNumeros siete = Marcas({10, 11, 12, 13, 14, 15, 16});
  // Cases: zero bets; five destination numbers against the seven source numbers 1..7; and a list
  // order with only one list filled. In the last case the reintegro warning comes before the
  // error.
  const Caso casos[] = {
      {0, siete, false, {QStringLiteral("ERROR: Hay 0 apuestas importadas")}},
      {2, Marcas({10, 11, 12, 13, 14}), false,
       {QStringLiteral("ERROR: Cantidad de números seleccionados del sistema DESTINO distinto del sistema ORIGEN")}},
      {2, siete, true,
       {aviso, QStringLiteral("ERROR: Algún número DESTINO no tiene asignado número ORIGEN (Rellene los Combos)")}},
  };
  for (const Caso& c : casos) {
    EntornoGeneradores e;
    PeticionSistemaPropio p;
    p.origen = &origen;
    p.numApuestas = c.apuestas;
    p.apariciones = ContarApariciones(origen, 2);
    p.destinoMarcado = c.destino;
    p.elegirOrden = c.elegir;
    p.eleccion[10] = 1;  // only one list filled
    e.Responder(QStringLiteral("no.VTX"));
    EXPECT_FALSE(GenerarSistemaPropio(e.almacen, e.plataforma, p));
    EXPECT_EQ(e.Textos(), c.mensajes);
    EXPECT_TRUE(e.plataforma.peticiones.empty());
  }
}

TEST(MapearApuestas, ordenaCadaApuestaYNoSaleDeLaTabla) {
  const TablaApuestas origen = Tabla({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 77}});
  MapaNumeros mapa{};
  // Each source number v maps to 50 - v, so 1..6 become 49..44.
  for (int v = 1; v <= 6; ++v) mapa[static_cast<size_t>(v)] = static_cast<uint8_t>(50 - v);
  TablaApuestas t;
  MapearApuestas(origen, 2, mapa, t);
  // After sorting, the first bet reads 44..49, that is, 43 + c.
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(t(1, c), 43 + c);
  EXPECT_EQ(t(2, 1), 0);  // the number outside 1..49 maps to nothing
  // The mapped table's column 7 is 0.
  EXPECT_EQ(t(2, 7), 0);
}

}  // namespace
}  // namespace vx
