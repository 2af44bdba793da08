/*
 * Counts how often each number 1..49 and each column-7 value 0..9 occurs in the rows of a bet
 * table, then turns those counts into the label texts of the analysis window, as plain counts or
 * as percentages of the bets counted. From those texts it builds the report that InformeAnalisis
 * hands to InformeBlocNotas under the name ANALISIS. Data moves in one direction:
 * ContarApariciones, then ValoresMostrados (one TextoValorAnalisis call per label), then
 * TextoInformeAnalisis.
 */
#include "tools/analisis.h"

#include <algorithm>
#include <cmath>

#include "core/informe.h"
#include "processing/informe_porcentajes.h"

namespace vx {

ConteoAnalisis ContarApariciones(const TablaApuestas& finales, int64_t numApuestas) {
  ConteoAnalisis c;
  // A negative count gives no rows, and a count above the table's rows stops at the last row, so
  // fila(q) is only asked for rows the table holds.
  const int64_t n = std::clamp<int64_t>(numApuestas, 0, finales.filas());
  c.apuestas = static_cast<int32_t>(n);
  for (int64_t q = 1; q <= n; ++q) {
    const uint8_t* bet = finales.fila(q);
    for (int col = 0; col < 6; ++col)
      if (bet[col] >= 1 && bet[col] <= MAX_NUMERO) ++c.aparicionesNumero[bet[col]];
    if (bet[6] <= 9) ++c.aparicionesReintegro[bet[6]];
  }
  return c;
}

QString TextoValorAnalisis(int32_t cuenta, int32_t apuestas, bool porcentajes) {
  if (cuenta == 0) return {};
  if (!porcentajes || apuestas <= 0) return QString::number(cuenta);
  // nearbyint rounds halves to the even digit in the default rounding mode.
  const double centesimas = std::nearbyint(static_cast<double>(cuenta) * 100.0 * 100.0 / apuestas);
  QString t = QString::number(centesimas / 100.0, 'f', 2);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t + QLatin1Char('%');
}

ValoresAnalisis ValoresMostrados(const ConteoAnalisis& conteo, bool porcentajes) {
  ValoresAnalisis v;
  for (int n = 1; n <= MAX_NUMERO; ++n)
    v.numero[n] = TextoValorAnalisis(conteo.aparicionesNumero[n], conteo.apuestas, porcentajes);
  for (int k = 0; k <= 9; ++k)
    v.reintegro[k] =
        TextoValorAnalisis(conteo.aparicionesReintegro[k], conteo.apuestas, porcentajes);
  return v;
}

QString TextoInformeAnalisis(const QString& tipoJuego, const ValoresAnalisis& valores) {
  const bool eurodreams = tipoJuego == QStringLiteral("EURODREAMS");
  const auto entrada = [](int etiqueta, const QString& valor) {
    return EntradaInformeBoleto(QString::number(etiqueta), valor);
  };
  QString t = QStringLiteral("VELTRAMIX ANALISIS:\n\nNUMEROS\n");
  t += LineasInformeBoleto(eurodreams,
                           [&](int n) { return entrada(n, valores.numero[static_cast<size_t>(n)]); });
  if (eurodreams) {
    t += QStringLiteral("\nSUEÑOS\n");
    for (int k = 1; k <= 5; ++k) t += entrada(k, valores.reintegro[static_cast<size_t>(k)]);
    t += QLatin1Char('\n');
  } else if (tipoJuego == QStringLiteral("PRIMITIVA")) {
    t += QStringLiteral("\nREINTEGROS\n");
    for (int k = 0; k <= 9; ++k) {
      t += entrada(k, valores.reintegro[static_cast<size_t>(k)]);
      // The newline after 4 and after 9 lays the reintegros out as two lines of five.
      if (k == 4 || k == 9) t += QLatin1Char('\n');
    }
  }
  return t;
}

bool InformeAnalisis(Plataforma& plataforma, const QString& tipoJuego,
                     const ValoresAnalisis& valores) {
  return InformeBlocNotas(plataforma, QStringLiteral("ANALISIS"),
                          TextoInformeAnalisis(tipoJuego, valores));
}

}  // namespace vx
