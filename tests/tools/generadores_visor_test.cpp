/*
 * These tests cover how bets are split into tickets of ApuestasPorBoleto each: 8 for BONOLOTO and
 * 6 for EURODREAMS. NumeroDeBoletos rounds up. CalcularBoleto gives the offset of the first bet on
 * a ticket, the number of filled columns, and whether the rest of the ticket must be cleared.
 * LeerBoletoPedido accepts only a trimmed whole number from 1 to the total.
 */
#include <gtest/gtest.h>

#include "core/almacen.h"
#include "tools/visor_boletos.h"

namespace vx {
namespace {

TEST(VisorBoletos, reparteLasApuestasEnBoletos) {
  struct Caso { int porBoleto; int64_t apuestas, boleto, boletos, desplazamiento; int columnas; bool limpiar; };
  // For example, 17 bets at 8 per ticket make 3 tickets. The third starts at offset 16 with 1
  // column, so limpiar is true. Full tickets have limpiar false.
  for (const Caso c : {Caso{8, 17, 1, 3, 0, 8, false}, Caso{8, 17, 3, 3, 16, 1, true},
                       Caso{8, 16, 2, 2, 8, 8, false}, Caso{6, 13, 2, 3, 6, 6, false},
                       Caso{6, 13, 3, 3, 12, 1, true}, Caso{8, 3, 1, 1, 0, 3, true}}) {
    EXPECT_EQ(NumeroDeBoletos(c.apuestas, c.porBoleto), c.boletos);
    const VistaBoleto v = CalcularBoleto(c.boleto, c.porBoleto, c.apuestas);
    EXPECT_EQ(v.desplazamiento, c.desplazamiento);
    EXPECT_EQ(v.columnas, c.columnas);
    EXPECT_EQ(v.limpiar, c.limpiar) << c.apuestas << " boleto " << c.boleto;
  }
  EXPECT_EQ(NumeroDeBoletos(0, 8), 0);
  EXPECT_EQ(ApuestasPorBoleto(QStringLiteral("BONOLOTO")), 8);
  EXPECT_EQ(ApuestasPorBoleto(QStringLiteral("EURODREAMS")), 6);
}

TEST(VisorBoletos, elBoletoPedidoHaDeEstarEntre1YElTotal) {
  struct Caso { const char* texto; int64_t esperado; };
  // "4" is above the total of 3, and "-1", "0", "abc" and "" all give no value, which reads as 0
  // here. " 2 " is accepted after trimming.
  for (const Caso c : {Caso{"", 0}, Caso{"0", 0}, Caso{"4", 0}, Caso{"3", 3}, Caso{"1", 1},
                       Caso{"abc", 0}, Caso{" 2 ", 2}, Caso{"-1", 0}}) {
    EXPECT_EQ(LeerBoletoPedido(QString::fromLatin1(c.texto), 3).value_or(0), c.esperado) << c.texto;
  }
  EXPECT_EQ(MensajeBoletoFueraDeRango(3), QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3"));
  EXPECT_EQ(TextoBoletoActual(1, 3), QStringLiteral("Boleto actual : 1/3"));
}

}  // namespace
}  // namespace vx
