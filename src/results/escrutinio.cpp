/*
 * Turns each bet and the winning combination into 64-bit masks of their numbers, so a bet's hits
 * are the population count of their AND. EscrutarApuestas fills one ResultadoEscrutinio in a
 * single pass over the rows. FilasPremios formats it for the window, and CategoriasCalculadora
 * reduces it to the calculator's five counts. Both read clasePrincipal as a part of a hit class,
 * never as a separate one: part of porAciertos[5] for PRIMITIVA and BONOLOTO, and of
 * porAciertos[6] for EURODREAMS.
 */
#include "results/escrutinio.h"

#include "core/formato.h"
#include "platform/api/plataforma.h"

namespace vx {

// The comparisons are exact and case-sensitive, so any other text, including an empty one, gives
// Ninguna.
FamiliaJuego FamiliaDe(const QString& tipoJuego) {
  if (tipoJuego == QLatin1String("PRIMITIVA") || tipoJuego == QLatin1String("BONOLOTO"))
    return FamiliaJuego::PrimitivaBonoloto;
  if (tipoJuego == QLatin1String("EURODREAMS")) return FamiliaJuego::Eurodreams;
  return FamiliaJuego::Ninguna;
}

bool ComplementarioEntreGanadores(const Almacen& almacen) {
  return ContieneNumero(MascaraGanadora(almacen), almacen.complementarioGanador);
}

ResultadoEscrutinio EscrutarApuestas(const Almacen& almacen, Plataforma& plataforma,
                                     const TablaApuestas& apuestas, int64_t n, int sorteado) {
  ResultadoEscrutinio r;
  const bool eurodreams = FamiliaDe(almacen.tipoJuego) == FamiliaJuego::Eurodreams;
  const uint64_t ganadora = MascaraGanadora(almacen);
  // For EURODREAMS the complementario is forced to 0, which ContieneNumero never finds in a mask.
  const uint8_t complementario = eurodreams ? 0 : almacen.complementarioGanador;
  const int claseAciertos = eurodreams ? 6 : 5;
  for (int64_t i = 1; i <= n; ++i) {
    // i starts at 1, so the first pump comes at bet 5000 and a run of fewer bets never pumps.
    if (i % PASO_BOMBEO_ESCRUTINIO == 0) plataforma.bombearEventos();
    const uint8_t* fila = apuestas.fila(i);
    const uint64_t apuesta = MascaraApuesta(fila);
    const int h = AciertosApuesta(apuesta, ganadora);
    // fila[6] is the column after the six numbers that MascaraApuesta reads from fila[0..5].
    const bool conSorteado = fila[6] == sorteado;
    ++r.porAciertos[h];
    if (h == claseAciertos &&
        (eurodreams ? conSorteado : ContieneNumero(apuesta, complementario)))
      ++r.clasePrincipal;
    // Reintegros are counted over every bet, whatever its hits.
    if (conSorteado) ++r.reintegros;
  }
  r.apuestas = n;
  const int k = ApuestasPorBoleto(almacen.tipoJuego);
  // Rounds up to whole tickets: n = 10 and k = 8 give (10 + 7) / 8 = 2 tickets.
  r.boletos = (n + k - 1) / k;
  return r;
}

QStringList FilasPremios(const QString& tipoJuego, const ResultadoEscrutinio& r) {
  auto fila = [](const QString& clase, int64_t cuenta) {
    return clase + QLatin1Char('\t') + FormatoMiles(cuenta);
  };
  QStringList filas;
  const auto& a = r.porAciertos;
  if (FamiliaDe(tipoJuego) == FamiliaJuego::Eurodreams) {
    // The "6" row is all of a[6], so it includes the bets already shown as 6+S.
    filas << fila(QStringLiteral("6+S"), r.clasePrincipal) << fila(QStringLiteral("6"), a[6]);
    for (int h = 5; h >= 0; --h) filas << fila(QString::number(h), a[h]);
    filas << QString(18, QLatin1Char('-'))
          << QStringLiteral("Sueños:\t") + QString::number(r.reintegros);
    return filas;
  }
  // The 5+C bets are taken out of the 5 row: a[5] = 12 with clasePrincipal = 3 gives 5+C 3 and 5
  // 9.
  filas << fila(QStringLiteral("6"), a[6]) << fila(QStringLiteral("5+C"), r.clasePrincipal)
        << fila(QStringLiteral("5"), a[5] - r.clasePrincipal);
  for (int h = 4; h >= 0; --h) filas << fila(QString::number(h), a[h]);
  // BONOLOTO, and any game of family Ninguna, ends its list at 0 hits.
  if (tipoJuego == QLatin1String("PRIMITIVA"))
    filas << QString(8, QLatin1Char('-')) << fila(QStringLiteral("Reinteg."), r.reintegros);
  return filas;
}

std::array<int64_t, 5> CategoriasCalculadora(const ResultadoEscrutinio& r) {
  const auto& a = r.porAciertos;
  return {a[6], r.clasePrincipal, a[5] - r.clasePrincipal, a[4], a[3]};
}

}  // namespace vx
