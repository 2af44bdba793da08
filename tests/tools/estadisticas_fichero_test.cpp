/*
 * Checks the statistics file in both directions. EscribirFicheroEstadisticas writes each draw as
 * eight two-digit values followed by year, draw and a weekday letter. CargarFicheroEstadisticas
 * reads such a file into datos.sorteos and records the year and number of the first and last
 * lines. The Carga fixture writes the given bytes to a temporary file and loads it with a progress
 * callback and an optional limit on draws. The tests cover which lines are taken or skipped, how
 * one bad line cancels the whole load, the warnings for files with no draws or too many, and write
 * failures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/estadisticas_apoyo.h"
#include "tools/estadisticas_fichero.h"

namespace vx {
namespace {

using prueba::Filas;
using prueba::PlataformaFalsa;
using Lista = std::vector<std::string>;

// A description of the cause follows this prefix in parentheses.
const QString kError = QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");
// Warning, with an exclamation icon, shown when no line of the file was a draw.
const QString kAvisoCero = QStringLiteral(
    "AVISO: Se han importado 0 apuestas.\n"
    "El fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J");

struct Carga {
  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  DatosFicheroEstadisticas datos;
  QString ruta;
  std::vector<int32_t> progresos;

  // Each progress report is stored in progresos; limite defaults to TOTAL_COMBINACIONES.
  explicit Carga(const QByteArray& contenido, int32_t limite = TOTAL_COMBINACIONES) {
    ruta = prueba::EscribirTexto(dir, QStringLiteral("sorteos.txt"), contenido);
    CargarFicheroEstadisticas(datos, ruta, plataforma,
                              [this](int32_t i) { progresos.push_back(i); }, limite);
  }
};

TEST(FicheroEstadisticas, idaYVueltaDelFicheroQueEscribeLaActualizacion) {
  // Element 0 of each array of nine is not written; elements 1 to 8 fill the eight fields,
  // followed by year, draw and weekday number.
  const std::vector<CombinacionSorteo> d = {
      {{0, 3, 11, 24, 30, 41, 47, 9, 5}, 2024, 12, 4},
      {{0, 1, 2, 3, 4, 5, 6, 7, 0}, 2024, 13, 1},
      {{0, 10, 20, 30, 31, 32, 40, 0, 0}, 1985, 255, 0}};

  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(QStringLiteral("e.txt"));
  QString error;
  ASSERT_TRUE(EscribirFicheroEstadisticas(ruta, d, &error)) << error.toStdString();
  // An empty first line, eight two-digit values, CRLF; a draw with no known
  // weekday keeps its line with a mark the reader takes as no weekday.
  EXPECT_EQ(prueba::LeerBytes(ruta),
            QByteArray("\r\n"
                       "03,11,24,30,41,47,09,05 2024 12 J\r\n"
                       "01,02,03,04,05,06,07,00 2024 13 L\r\n"
                       "10,20,30,31,32,40,00,00 1985 255 -\r\n"));

  PlataformaFalsa p;
  DatosFicheroEstadisticas datos;
  CargarFicheroEstadisticas(datos, ruta, p);
  EXPECT_TRUE(p.mensajes.empty());
  EXPECT_EQ(Filas(datos.sorteos), (Lista{"3 11 24 30 41 47 / 2024 12 4", "1 2 3 4 5 6 / 2024 13 1",
                                         "10 20 30 31 32 40 / 1985 255 0"}));
  EXPECT_EQ(datos.rutaFichero, ruta);
  // The bounds come from the first and last lines in file order, not from the lowest and highest
  // year, so temporadaDesde is 2024 and temporadaHasta is 1985.
  EXPECT_EQ(datos.temporadaDesde, "2024");
  EXPECT_EQ(datos.sorteoDesde, "12");
  EXPECT_EQ(datos.temporadaHasta, "1985");
  EXPECT_EQ(datos.sorteoHasta, "255");
}

TEST(FicheroEstadisticas, lineasAceptadas) {
  struct Caso {
    const char* contenido;
    Lista filas;
  };
  // As these cases load them, the letters L, M, X, J, S and D are weekdays 1, 2, 3, 4, 6 and 7.
  const Caso casos[] = {
      {"01,02,03,04,05,06 2007 1 J", {"1 2 3 4 5 6 / 2007 1 4"}},
      // Values after the sixth are neither kept nor tested; so are fields after the fourth.
      {"01,02,03,04,05,06,07,08 2024 1 L\r\n", {"1 2 3 4 5 6 / 2024 1 1"}},
      {"01,02,03,04,05,06,99,ZZ 2024 1 L extra", {"1 2 3 4 5 6 / 2024 1 1"}},
      // BONOLOTO years run past draw 255.
      {"01,02,03,04,05,06,00,00 2024 256 L\r\n01,02,03,04,05,07,00,00 2024 1500 M",
       {"1 2 3 4 5 6 / 2024 256 1", "1 2 3 4 5 7 / 2024 1500 2"}},
      // Either case; an unknown letter is weekday 0. The numbers keep file order.
      {"49,2,3,4,5,6,0,0 2010 7 j\n09,8,7,6,5,4,0,0 2010 8 Q\r\n",
       {"49 2 3 4 5 6 / 2010 7 4", "9 8 7 6 5 4 / 2010 8 0"}},
      // Lines under 25 characters are skipped, also a correct short one; a lone CR ends a line.
      {"\r\n1,2,3,4,5,6 2007 12 J\r\n01,02,03,04,05,06 2007 2 D\r01,02,03,04,05,07 2007 3 S",
       {"1 2 3 4 5 6 / 2007 2 7", "1 2 3 4 5 7 / 2007 3 6"}},
  };
  for (const Caso& c : casos) {
    Carga carga(c.contenido);
    SCOPED_TRACE(c.contenido);
    // An accepted file raises no message.
    EXPECT_TRUE(carga.plataforma.mensajes.empty());
    EXPECT_EQ(Filas(carga.datos.sorteos), c.filas);
  }
}

TEST(FicheroEstadisticas, unaLineaMalFormadaNoCargaNada) {
  struct Caso {
    const char* linea;
    const char* enParentesis;  // nullptr: any description naming the line
  };
  const Caso casos[] = {
      {"00,02,03,04,05,06,07,08 2024 1 L", ""},
      {"01,02,03,04,05,50,07,08 2024 1 L", ""},
      {"01,02,03,04,05,06,07,08 2024 40000 L", nullptr},
      {"01,02,03,04,05,06,07,08 40000 1 L", nullptr},
      {"01,02,03,04,05,0x,07,08 2024 1 L", nullptr},
      {"01,02,03,04,05,06,07,08  2024 1 L", nullptr},  // two spaces: an empty year
      {"01,02,03,04,05 2024 1 L xxxxxxxxx", nullptr},   // five numbers
      {"01,02,03,04,05,06,07,08 2024 1", nullptr},     // three fields
      {"01,02,03,04,05,06,07,08 2024 -1 L", nullptr},
  };
  for (const Caso& c : casos) {
    // A good line first: a failure later still leaves nothing loaded.
    Carga carga(QByteArray("\r\n01,02,03,04,05,06 2007 1 J\r\n") + c.linea + "\r\n");
    SCOPED_TRACE(c.linea);
    ASSERT_EQ(carga.plataforma.mensajes.size(), 1u);
    const QString m = carga.plataforma.ultimoMensaje();
    EXPECT_EQ(carga.plataforma.mensajes[0].icono, Icono::Critico);
    if (c.enParentesis) {
      EXPECT_EQ(m, kError + " (" + c.enParentesis + ")");
    } else {
      EXPECT_TRUE(m.startsWith(kError + " (línea 3: ")) << m.toStdString();
    }
    // After a rejection nothing is loaded and both bounds read "-", yet rutaFichero is still set
    // to the file.
    EXPECT_EQ(carga.datos.sorteos.n, 0);
    EXPECT_EQ(carga.datos.temporadaDesde, "-");
    EXPECT_EQ(carga.datos.sorteoHasta, "-");
    EXPECT_EQ(carga.datos.rutaFichero, carga.ruta);
  }
}

TEST(FicheroEstadisticas, sinLineasValidasAvisaDelFormato) {
  // An empty file, and one holding only blank lines and a line under 25 characters, both count
  // zero draws.
  for (const char* contenido : {"", "\r\n\r\n1,2,3,4,5,6 2007 12 J\r\n"}) {
    Carga carga(contenido);
    ASSERT_EQ(carga.plataforma.mensajes.size(), 1u);
    EXPECT_EQ(carga.plataforma.ultimoMensaje(), kAvisoCero);
    EXPECT_EQ(carga.plataforma.mensajes[0].icono, Icono::Exclamacion);
    EXPECT_EQ(carga.datos.sorteos.n, 0);
    EXPECT_EQ(carga.datos.temporadaHasta, "-");
    EXPECT_EQ(carga.datos.rutaFichero, carga.ruta);
  }
}

TEST(FicheroEstadisticas, ficheroQueNoExisteSeNotificaYNoCargaNada) {
  PlataformaFalsa p;
  DatosFicheroEstadisticas datos;
  // The previous count of 5 is reset even though the file cannot be opened.
  datos.sorteos.n = 5;
  CargarFicheroEstadisticas(datos, QStringLiteral("/no/existe/sorteos.txt"), p);
  EXPECT_TRUE(p.ultimoMensaje().startsWith(kError + " (no se puede leer '/no/existe/sorteos.txt'"));
  EXPECT_EQ(datos.sorteos.n, 0);
}

TEST(FicheroEstadisticas, muchosSorteosCarganConProgresoYTope) {
  QByteArray contenido("\r\n");
  // For the last line, i = 6499 gives first number 6499 % 9 + 1 = 2, year 1988 + 6499 / 104 = 2050
  // and draw 6499 % 104 + 1 = 52, the row checked below.
  for (int i = 0; i < 6500; ++i)
    contenido += QStringLiteral("%1,12,23,34,45,49,01,02 %2 %3 X\r\n")
                     .arg(i % 9 + 1, 2, 10, QLatin1Char('0'))
                     .arg(1988 + i / 104)
                     .arg(i % 104 + 1)
                     .toLatin1();
  {
    Carga carga(contenido);
    EXPECT_TRUE(carga.plataforma.mensajes.empty());
    EXPECT_EQ(carga.datos.sorteos.n, 6500);
    // Progress is reported every 3000 draws, so 6500 draws give 3000 and 6000, and the fake
    // platform's bombeos counter reaches at least 2.
    EXPECT_EQ(carga.progresos, (std::vector<int32_t>{3000, 6000}));
    EXPECT_GE(carga.plataforma.bombeos, 2);
    EXPECT_EQ(prueba::Fila(carga.datos.sorteos, 6500), "2 12 23 34 45 49 / 2050 52 3");
  }
  {
    // Past the most draws the program holds, the first ones stay loaded.
    Carga carga(contenido, 2);
    // With a limit of 2 the load stops with a warning, and the bounds come from the second draw of
    // 1988.
    EXPECT_EQ(carga.plataforma.ultimoMensaje(), "SOLO SE PUEDEN IMPORTAR 2 APUESTAS");
    EXPECT_EQ(carga.datos.sorteos.n, 2);
    EXPECT_EQ(carga.datos.temporadaHasta, "1988");
    EXPECT_EQ(carga.datos.sorteoHasta, "2");
  }
}

TEST(FicheroEstadisticas, elLimiteAvisaSoloSiQuedaFueraOtroSorteo) {
  const QByteArray tres =
      "\r\n"
      "01,02,03,04,05,06,07,08 2024 1 J\r\n"
      "02,03,04,05,06,07,08,09 2024 2 L\r\n"
      "03,04,05,06,07,08,09,01 2024 3 J\r\n";
  // Lines shorter than a draw are skipped and leave nothing out; a line long
  // enough to be one is left out, read or not.
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    int32_t limite;
    bool aviso;
  };
  // "01,02,03 2024 4 J" has 17 characters, under 25, so it causes no warning; "sorteos descargados
  // el lunes" has 28, long enough to count as left out although it is no draw.
  const std::vector<Caso> casos = {
      {"antes del último", tres, 2, true},
      {"en el último", tres, 3, false},
      {"más allá del último", tres, 4, false},
      {"seguido de líneas vacías o cortas", tres + "\r\n\r\n01,02,03 2024 4 J\r\n", 3, false},
      {"seguido de otro sorteo", tres + "\r\n04,05,06,07,08,09,01,02 2024 4 L", 3, true},
      {"seguido de una línea que no es sorteo", tres + "sorteos descargados el lunes\r\n", 3, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Carga carga(caso.contenido, caso.limite);
    // The file holds three draws, so fewer than three load only when the limit is lower.
    const int32_t cargados = std::min(caso.limite, 3);
    ASSERT_EQ(carga.plataforma.mensajes.size(), caso.aviso ? 1u : 0u);
    if (caso.aviso) {
      EXPECT_EQ(carga.plataforma.ultimoMensaje(),
                QStringLiteral("SOLO SE PUEDEN IMPORTAR %1 APUESTAS").arg(caso.limite));
      EXPECT_EQ(carga.plataforma.mensajes[0].icono, Icono::Exclamacion);
    }
    EXPECT_EQ(carga.datos.sorteos.n, cargados);
    // Draws are numbered 1, 2 and 3, so the last loaded draw number equals the count.
    EXPECT_EQ(carga.datos.sorteoHasta, QString::number(cargados));
  }
}

TEST(FicheroEstadisticas, unaEscrituraFallidaNoTocaNada) {
  const std::vector<CombinacionSorteo> d = {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, 2024, 1, 1}};
  QString error;
  // The missing folder makes the write fail, so the call returns false and fills the error text.
  EXPECT_FALSE(EscribirFicheroEstadisticas(QStringLiteral("/no/existe/e.txt"), d, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace vx
