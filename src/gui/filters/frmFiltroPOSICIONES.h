#pragma once
// Row 10: the numbers allowed at each of the six balls, one grid per ball.
// Every click is stored at once; the window has no close checks.

#include <array>
#include <vector>

#include "gui/filters/ventana_filtro.h"

class QGridLayout;

namespace vx {

class RejillaNumeros;

class frmFiltroPOSICIONES : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroPOSICIONES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  std::array<RejillaNumeros*, 6> rejillas{};  // lblNumero, lblNumero_G2 .. lblNumero_G6
  std::array<QLabel*, 6> lblTitBola{};
  std::array<QToolButton*, 6> imgININumeros{};

  void RefrescarBolas();
  void imgININumeros_Click(int k);
};

// Builds `n` grid columns side by side in rows 0..2 of `destino`: a title, a
// framed grid and a clear image each; shared by the windows whose grids are
// all shown at once.
struct ColumnasRejilla {
  std::vector<RejillaNumeros*> rejillas;
  std::vector<QLabel*> titulos;
  std::vector<QToolButton*> limpiar;
};
ColumnasRejilla CrearColumnasRejilla(VentanaFiltro* ventana, const Almacen& almacen, int n,
                                     const QString& titulo, const QString& ayudaLimpiar,
                                     QGridLayout* destino);

}  // namespace vx
