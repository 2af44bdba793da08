#pragma once
// Shared by the report tests: the store as the main window leaves it at
// start-up, and a written report's bytes.

#include <QFile>

#include "core/almacen.h"

namespace vx::prueba {

// A new Base named "Sin guardar.xml", game PRIMITIVA, every row off and "-".
inline Almacen AlmacenInicio() {
  Almacen a;
  a.InicializarFiltros(2025);
  a.tipoJuego = QStringLiteral("PRIMITIVA");
  a.maxNumeroJuego = MAX_NUMERO;
  a.nombreBase = QStringLiteral("Sin guardar.xml");
  a.baseGuardada = true;
  a.eliminadasPorFiltro.fill(SIN_CUENTA);
  return a;
}

// The file's bytes; empty when it cannot be read.
inline QByteArray LeerBytes(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace vx::prueba
