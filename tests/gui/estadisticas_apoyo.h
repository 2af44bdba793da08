#pragma once
// A statistics file of `n` draws (the same numbers, one draw a line, from
// 1985 on), for a load long enough to hand control to the event loop.

#include <QByteArray>
#include <QString>

namespace vx::prueba {

inline QByteArray SorteosEstadisticas(int n) {
  QByteArray texto;
  for (int i = 0; i < n; ++i)
    texto += QStringLiteral("01,02,03,04,05,06,07,08 %1 %2 J\r\n")
                 .arg(1985 + i / 100)
                 .arg(i % 100 + 1)
                 .toLatin1();
  return texto;
}

}  // namespace vx::prueba
