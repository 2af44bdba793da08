// The percentages report of the processing window, from the cells as shown.
#include <gtest/gtest.h>

#include <QFile>

#include "core/informe.h"
#include "processing/informe_porcentajes.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// The first `visibles` numbers are marked visible and every cell's text is left empty.
CeldasPorcentajes Celdas(const QString& titulo, int visibles) {
  CeldasPorcentajes c;
  c.titulo = titulo;
  for (int n = 1; n <= MAX_NUMERO; ++n) c.visible[n] = n <= visibles;
  return c;
}

// Empty cells print as "--". In the PRIMITIVA/BONOLOTO layout each row groups numbers with the
// same units digit, and the first row leaves a blank slot where 0 would go. BONOLOTO must give the
// same text.
TEST(InformePorcentajes, primitivaComoElBoletoConCeldasVacias) {
  CeldasPorcentajes c = Celdas(QStringLiteral("Porcentajes ANTES de reducir"), 49);
  c.texto[7] = QStringLiteral("57%");
  c.texto[10] = QStringLiteral("0 %");
  c.texto[27] = QStringLiteral("100%");
  const QString esperado = QStringLiteral(
      "VELTRAMIX Porcentajes ANTES de reducir:\n"
      "\n"
      "            10 0 %       20 --        30 --        40 --        \n"
      "1 --        11 --        21 --        31 --        41 --        \n"
      "2 --        12 --        22 --        32 --        42 --        \n"
      "3 --        13 --        23 --        33 --        43 --        \n"
      "4 --        14 --        24 --        34 --        44 --        \n"
      "5 --        15 --        25 --        35 --        45 --        \n"
      "6 --        16 --        26 --        36 --        46 --        \n"
      "7 57%       17 --        27 100%      37 --        47 --        \n"
      "8 --        18 --        28 --        38 --        48 --        \n"
      "9 --        19 --        29 --        39 --        49 --        \n"
      "\n");
  EXPECT_EQ(TextoInformePorcentajes(QStringLiteral("PRIMITIVA"), c), esperado);
  EXPECT_EQ(TextoInformePorcentajes(QStringLiteral("BONOLOTO"), c), esperado);
}

// EuroDreams numbers go in order with two digits, five per row. Hiding 38 drops its cell, so the
// last row holds four cells.
TEST(InformePorcentajes, eurodreamsOchoLineasDeCincoConDosCifras) {
  CeldasPorcentajes c = Celdas(QStringLiteral("Porcentajes DESPUES de reducir"), 40);
  for (int n = 1; n <= 40; ++n) c.texto[n] = QStringLiteral("0 %");
  c.texto[1] = QStringLiteral("100%");
  c.texto[9] = QStringLiteral("33%");
  c.visible[38] = false;  // only visible cells are written
  const QString esperado = QStringLiteral(
      "VELTRAMIX Porcentajes DESPUES de reducir:\n"
      "\n"
      "01 100%      02 0 %       03 0 %       04 0 %       05 0 %       \n"
      "06 0 %       07 0 %       08 0 %       09 33%       10 0 %       \n"
      "11 0 %       12 0 %       13 0 %       14 0 %       15 0 %       \n"
      "16 0 %       17 0 %       18 0 %       19 0 %       20 0 %       \n"
      "21 0 %       22 0 %       23 0 %       24 0 %       25 0 %       \n"
      "26 0 %       27 0 %       28 0 %       29 0 %       30 0 %       \n"
      "31 0 %       32 0 %       33 0 %       34 0 %       35 0 %       \n"
      "36 0 %       37 0 %       39 0 %       40 0 %       \n"
      "\n");
  EXPECT_EQ(TextoInformePorcentajes(QStringLiteral("EURODREAMS"), c), esperado);
}

TEST(InformePorcentajes, seEscribeEnteroConCRLFYSeAbre) {
  prueba::PlataformaFalsa p;
  CeldasPorcentajes c = Celdas(QStringLiteral("Porcentajes ANTES de reducir"), 49);
  ASSERT_TRUE(InformePorcentajes(p, QStringLiteral("PRIMITIVA"), c));
  const QString ruta = RutaInforme(p, QStringLiteral("ANALISIS"));
  ASSERT_EQ(p.abiertosEnEditor.size(), 1u);
  EXPECT_EQ(p.abiertosEnEditor[0], ruta);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("VELTRAMIX Porcentajes ANTES de reducir:\r\n\r\n            10 --"));
  EXPECT_TRUE(bytes.endsWith("49 --        \r\n\r\n\r\n"));
  // The 14 CRLFs are the title, the blank line, ten grid rows, the final blank line and the one
  // the writer adds.
  EXPECT_EQ(bytes.count("\r\n"), 14);  // 2 + 10 lines + final + writer's
  // Every '\n' belongs to a CRLF, so no bare line feed is left after conversion.
  EXPECT_EQ(bytes.count('\n'), 14);
}

}  // namespace
}  // namespace vx
