#pragma once
// "Generar combinación aleatoria": marks k random numbers on the main
// window's grid and sets its counters as if the user had marked them.

#include <functional>

#include "gui/tools/ventana_herramienta.h"

class QComboBox;
class QPushButton;

namespace vx {

class frmAlazar : public VentanaHerramienta {
  Q_OBJECT
 public:
  // `alMarcar` lets the main window show the new marks and counters.
  frmAlazar(Almacen& almacen, Plataforma& plataforma, std::function<void()> alMarcar,
            QWidget* padre = nullptr);

  QPushButton* cmdAlazar = nullptr;
  QComboBox* cboNumeros = nullptr;

  void cmdAlazar_Click();

 private:
  std::function<void()> alMarcar_;
};

}  // namespace vx
