#pragma once
// The ticket viewer's paging: a bet file shown ticket by ticket, 8 bets a
// ticket for PRIMITIVA and BONOLOTO, 6 for EURODREAMS.

#include <QString>
#include <cstdint>
#include <optional>

namespace vx {

// The count divided by the bets of a ticket, rounded up.
int64_t NumeroDeBoletos(int64_t numApuestas, int apuestasPorBoleto);

// What showing ticket k asks of the window: the bets before it, how many
// columns it fills and whether the others are cleared first (a last ticket
// that is not full).
struct VistaBoleto {
  int64_t desplazamiento = 0;
  int columnas = 0;
  bool limpiar = false;
};
VistaBoleto CalcularBoleto(int64_t boleto, int apuestasPorBoleto, int64_t numApuestas);

// "Boleto actual : k/T".
QString TextoBoletoActual(int64_t boleto, int64_t totalBoletos);

// The ticket typed in the go-to box: nullopt for an empty box, 0, anything
// above `totalBoletos` or text that is not a whole number.
std::optional<int64_t> LeerBoletoPedido(const QString& texto, int64_t totalBoletos);
// "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y T".
QString MensajeBoletoFueraDeRango(int64_t totalBoletos);

}  // namespace vx
