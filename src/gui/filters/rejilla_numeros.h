#pragma once
// The number grid of the group, position and valuation windows: 49 labels,
// label i for the number i + 1, laid out like the paper ticket. A label is
// enabled only when its number is marked in the main grid; its marked state
// is the group's flag for that number.

#include <QWidget>
#include <array>
#include <cstdint>

#include "filters/geometria.h"

namespace vx {

struct Almacen;
class EtiquetaPulsable;

// Cell of number x on the ticket: five columns by tens with the units digit
// as the row, or for EURODREAMS (`ochoFilas`) eight rows of five.
using Celda = CeldaBoleto;
constexpr Celda CeldaNumero(int numero, bool ochoFilas) {
  return ochoFilas ? CeldaBoletoEurodreams(numero) : CeldaBoleto49(numero);
}
bool EsEuroDreams(const Almacen& almacen);

class RejillaNumeros : public QWidget {
  Q_OBJECT
 public:
  // `nombre` names the labels "nombre(i)" for accessibility tools and tests.
  RejillaNumeros(const Almacen& almacen, const QString& nombre, QWidget* padre);

  std::array<EtiquetaPulsable*, 49> lblNumero{};

  bool marcado(int i) const { return marcados_[static_cast<size_t>(i)]; }
  void Dibujar(int i, bool marcado);
  // Grid refresh: a flag (index 1..49) shows marked when its label is
  // enabled; otherwise it is set to 0 and shown unmarked.
  void Refrescar(uint8_t* banderas);
  // The 49 flags (index 1..49) from the labels.
  void Guardar(uint8_t* banderas) const;
  void Limpiar();
  // A click on label i: toggles it when enabled and reports it.
  void Pulsar(int i);

 signals:
  void numeroPulsado(int i);

 private:
  std::array<bool, 49> marcados_{};
};

}  // namespace vx
