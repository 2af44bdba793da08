#pragma once
// The settings windows of the interval filters on sums. The typed bounds are
// checked when the window closes and reach the store only then, all at once.

#include <vector>

#include "gui/filters/ventana_filtro.h"

namespace vx {

// Row 8: ten intervals of the sum of the six numbers. Box k shows interval k + 1.
class frmFiltroSUMAS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroSUMAS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  std::vector<QLineEdit*> txtSumaMinima;  // 0..9
  std::vector<QLineEdit*> txtSumaMaxima;

 protected:
  bool Form_Unload() override;
};

// Row 15: five intervals of the sum of the three lowest numbers (T1) and five
// of the three highest (T2).
class frmFiltroSUMASPORTRIOS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroSUMASPORTRIOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  std::vector<QLineEdit*> txtSumaMinimaT1;  // 0..4
  std::vector<QLineEdit*> txtSumaMaximaT1;
  std::vector<QLineEdit*> txtSumaMinimaT2;
  std::vector<QLineEdit*> txtSumaMaximaT2;

 protected:
  bool Form_Unload() override;
};

}  // namespace vx
