#pragma once
// Helpers of the statistics tests: files written from text, and the draws a
// load left, as rows easy to compare.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/plataforma_falsa.h"
#include "tools/estadisticas_fichero.h"

namespace vx::prueba {

inline QString EscribirTexto(const QTemporaryDir& dir, const QString& nombre, const QByteArray& bytes) {
  const QString ruta = QDir(dir.path()).filePath(nombre);
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(bytes);
  return ruta;
}

inline QByteArray LeerBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "1 2 3 4 5 6 / 2007 1 4" for draw `fila`.
inline std::string Fila(const SorteosCargados& s, int32_t fila) {
  std::string r;
  for (int k = 1; k <= 6; ++k) r += std::to_string(s.numero(fila, k)) + (k < 6 ? " " : "");
  r += " / " + std::to_string(s.anio[static_cast<size_t>(fila)]) + " " +
       std::to_string(s.sorteo[static_cast<size_t>(fila)]) + " " +
       std::to_string(s.dia[static_cast<size_t>(fila)]);
  return r;
}

inline std::vector<std::string> Filas(const SorteosCargados& s) {
  std::vector<std::string> r;
  for (int32_t i = 1; i <= s.n; ++i) r.push_back(Fila(s, i));
  return r;
}

}  // namespace vx::prueba
