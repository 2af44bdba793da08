#pragma once
#include <vector>

#include "gui/filters/ventana_filtro.h"

namespace vx {

// Row 9: per last digit 0..9 the accepted counts (stored when the picker
// closes), the last-digit figures and the range of the sum of the six last
// digits (both stored when the window closes with a valid range).
class frmFiltroTERMINACIONES : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroTERMINACIONES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  std::vector<QLabel*> lblTitTerminados;   // 0..9
  std::vector<QLineEdit*> txtAciertos;     // 0..9
  std::vector<QPushButton*> cmdModificar;  // 0..9
  std::vector<QCheckBox*> chkFigura;       // 1..10
  std::vector<QLabel*> lblTipoFigura;      // 1..10
  QLineEdit* txtSumaTerminacionesMinimo = nullptr;
  QLineEdit* txtSumaTerminacionesMaximo = nullptr;

 protected:
  bool Form_Unload() override;
};

}  // namespace vx
