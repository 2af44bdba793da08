/*
 * Computes the ticket viewer's paging from a bet count and a ticket size: how many tickets there
 * are, which slice of bets a ticket shows, its position text and the go-to box's reading and error
 * text. The window calls NumeroDeBoletos for the total, then CalcularBoleto for each ticket it
 * shows.
 */
#include "tools/visor_boletos.h"

#include "core/almacen.h"

namespace vx {

int64_t NumeroDeBoletos(int64_t numApuestas, int apuestasPorBoleto) {
  if (numApuestas <= 0 || apuestasPorBoleto <= 0) return 0;
  // Ceiling division: 20 bets at 8 a ticket gives (20 + 7) / 8 = 3 tickets.
  return (numApuestas + apuestasPorBoleto - 1) / apuestasPorBoleto;
}

VistaBoleto CalcularBoleto(int64_t boleto, int apuestasPorBoleto, int64_t numApuestas) {
  VistaBoleto vista;
  vista.desplazamiento = (boleto - 1) * apuestasPorBoleto;
  // Only a ticket that runs past the last bet clears. With 20 bets at 8, ticket 3 has offset 16
  // and fills 20 - 16 = 4 columns. With 24 bets it fills all 8 and clears nothing.
  if (boleto * apuestasPorBoleto > numApuestas) {
    vista.limpiar = true;
    vista.columnas = static_cast<int>(numApuestas - vista.desplazamiento);
  } else {
    vista.columnas = apuestasPorBoleto;
  }
  return vista;
}

QString TextoBoletoActual(int64_t boleto, int64_t totalBoletos) {
  return QStringLiteral("Boleto actual : %1/%2").arg(boleto).arg(totalBoletos);
}

std::optional<int64_t> LeerBoletoPedido(const QString& texto, int64_t totalBoletos) {
  const QString limpio = texto.trimmed();
  // An empty box counts as read, with the value 0, so the range check below turns it into nullopt
  // just as it does for a typed 0.
  bool ok = limpio.isEmpty();
  const qlonglong valor = limpio.isEmpty() ? 0 : limpio.toLongLong(&ok);
  if (!ok || valor <= 0 || valor > totalBoletos) return std::nullopt;
  return static_cast<int64_t>(valor);
}

QString MensajeBoletoFueraDeRango(int64_t totalBoletos) {
  return QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y %1").arg(totalBoletos);
}

}  // namespace vx
