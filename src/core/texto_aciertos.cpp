/*
 * Scans the flags from primera up to 6 and joins the counts whose flag is 1 with commas; flags set
 * at 0, 2 and 3 give "0,2,3".
 */
#include "core/texto_aciertos.h"

#include <QStringList>

namespace vx {

QString TextoAciertos(const std::array<uint8_t, 7>& banderas, int primera) {
  QStringList cuentas;
  for (int c = primera; c <= 6; ++c)
    if (banderas[c] == 1) cuentas << QString::number(c);
  return cuentas.join(QLatin1Char(','));
}

}  // namespace vx
