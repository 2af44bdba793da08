/*
 * Finds a line's separator and strips separator characters from a line; the two functions are
 * independent and share no state.
 */
#include "core/lineas.h"

namespace vx {

int DetectarSeparador(const QString& linea, QString& separador) {
  // A space is checked first, so a line such as "01, 02" reports " " and not ",".
  if (linea.contains(QLatin1Char(' '))) {
    separador = QStringLiteral(" ");
    return 0;
  }
  if (linea.contains(QLatin1Char(',')) || linea.contains(QLatin1Char('-'))) {
    separador = QStringLiteral(",");
    return 0;
  }
  separador.clear();
  return 1;
}

QString LimpiarLinea(QString& linea) {
  for (QChar c : {QLatin1Char('*'), QLatin1Char('-'), QLatin1Char(','), QLatin1Char('+'),
                  QLatin1Char(' ')})
    linea.remove(c);
  return linea;
}

}  // namespace vx
