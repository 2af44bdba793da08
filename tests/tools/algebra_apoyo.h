#pragma once
// Small bet files for the algebra tests, written as text the users bring.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "core/almacen.h"
#include "core/formato.h"

namespace vx::prueba {

using Apuesta = std::array<int, 6>;

// One bet per line, "01 02 03 04 05 06", with an optional seventh value.
inline QString EscribirFicheroTexto(const QTemporaryDir& dir, const QString& nombre,
                                    const std::vector<Apuesta>& apuestas, int septimo = -1) {
  QString texto;
  for (const Apuesta& a : apuestas) {
    QStringList items;
    for (int v : a) items << FormatoDosDigitos(v);
    if (septimo >= 0) items << FormatoDosDigitos(septimo);
    texto += items.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
  }
  const QString ruta = dir.filePath(nombre);
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(texto.toUtf8());
  return ruta;
}

// Rows 1..n of a table as bets, columns 1..6.
inline std::vector<Apuesta> Apuestas(const TablaApuestas& t, int64_t n) {
  std::vector<Apuesta> r;
  for (int64_t i = 1; i <= n; ++i) {
    Apuesta a{};
    for (int c = 1; c <= 6; ++c) a[static_cast<size_t>(c - 1)] = t(i, c);
    r.push_back(a);
  }
  return r;
}

}  // namespace vx::prueba
