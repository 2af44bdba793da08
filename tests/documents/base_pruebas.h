#pragma once
// Helpers shared by the Base document tests.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/almacen.h"
#include "documents/base_documento.h"

namespace vx::prueba {

inline QDateTime MomentoFijo() { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); }

// A store as the main window leaves it at start-up: PRIMITIVA, new Base.
inline void PrepararNueva(Almacen& a, int juego = 0) {
  AplicarJuego(a, juego);
  CrearNuevaBase(a);
}

// A view that records the game switches asked of it.
class VistaGrabadora : public VistaBase {
 public:
  void seleccionarJuego(Almacen& almacen, int indice) override {
    juegos.push_back(indice);
    VistaBase::seleccionarJuego(almacen, indice);
  }
  void refrescar() override { ++refrescos; }
  std::vector<int> juegos;
  int refrescos = 0;
};

// Reads `texto` on top of a new Base, as opening a file does.
inline LecturaBase LeerTexto(Almacen& a, const QString& texto) {
  VistaBase vista;
  CrearNuevaBase(a);
  return LeerBaseXML(a, texto.toUtf8(), vista);
}

// The log's lines without their CRLF.
inline QStringList LineasLog(const QString& errores) {
  QStringList l = errores.split(QStringLiteral("\r\n"));
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

}  // namespace vx::prueba
