/*
 * Builds the winning-tickets report by walking the bets in groups of the game's bets per ticket
 * and scoring each bet with the scrutiny's masks. A ticket gets a line only when one of its bets
 * has three or more hits, and every bet of that ticket gets a cell. InformeBoletosPremiados drops
 * the last line end and hands the text to the shared report writer.
 */
#include "results/informe_premios.h"

#include "core/informe.h"
#include "results/escrutinio.h"

namespace vx {

QByteArray TextoBoletosPremiados(const Almacen& almacen, const TablaApuestas& apuestas, int64_t n) {
  const int k = ApuestasPorBoleto(almacen.tipoJuego);
  const bool eurodreams = FamiliaDe(almacen.tipoJuego) == FamiliaJuego::Eurodreams;
  const uint64_t ganadora = MascaraGanadora(almacen);
  // A complementario of 0 for EURODREAMS means "5+C" never shows there.
  const uint8_t complementario = eurodreams ? 0 : almacen.complementarioGanador;

  QByteArray texto = eurodreams ? QByteArrayLiteral("BOLETO 01  02  03  04  05  06")
                                : QByteArrayLiteral("BOLETO 01  02  03  04  05  06  07  08");
  texto += "\r\n";
  QByteArray celdas;
  // The last ticket may be short: n = 10 and k = 8 give rows 1..8 and 9..10, and the second line
  // has two cells.
  for (int64_t primera = 1; primera <= n; primera += k) {
    const int64_t ultima = std::min<int64_t>(primera + k - 1, n);
    celdas.clear();
    bool premiado = false;
    for (int64_t i = primera; i <= ultima; ++i) {
      const uint64_t apuesta = MascaraApuesta(apuestas.fila(i));
      const int h = AciertosApuesta(apuesta, ganadora);
      // The cells of the whole ticket are built before the decision, and they are thrown away when
      // no bet reaches 3 hits.
      premiado = premiado || h >= 3;
      if (h < 3)
        celdas += "--  ";
      else if (h == 5 && ContieneNumero(apuesta, complementario))
        celdas += "5+C ";
      else
        celdas.append(' ').append(static_cast<char>('0' + h)).append("  ");  // h is 3..6
    }
    if (!premiado) continue;
    // Ticket number from the first row: with k = 8, row 17 is ticket 3.
    const int64_t boleto = (primera - 1) / k + 1;
    texto += QByteArray::number(boleto).rightJustified(6, ' ');
    texto += ' ';
    texto += celdas;
    texto += "\r\n";
  }
  return texto;
}

bool InformeBoletosPremiados(const Almacen& almacen, Plataforma& plataforma,
                             const TablaApuestas& apuestas, int64_t n) {
  QByteArray texto = TextoBoletosPremiados(almacen, apuestas, n);
  // The writer adds the closing line end of every report; this one has none.
  texto.chop(2);
  return InformeBlocNotasCodificado(plataforma, QStringLiteral("PREMIOS"), texto);
}

}  // namespace vx
