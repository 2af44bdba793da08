#pragma once
// Row 17: the two per-number percentage tables (bet and real) and the
// accepted coefficient values 0,0 .. 9,9. Edits stay in the controls; the
// close image stores both tables and the selection. The close box does not
// close the window.

#include <array>

#include "gui/filters/ventana_filtro.h"

class QListWidget;

namespace vx {

class frmFiltroCR : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroCR(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QListWidget* lstCR = nullptr;  // entry c is the value c / 10
  std::array<QLineEdit*, 49> txtPorcentajesApostados{};
  std::array<QLineEdit*, 49> txtPorcentajesReales{};
  QToolButton* imgAbrirPorcentajesApostados = nullptr;
  QToolButton* imgGuardarPorcentajesApostados = nullptr;
  QToolButton* imgINIPorcentajesApostados = nullptr;
  QToolButton* imgAbrirPorcentajesReales = nullptr;
  QToolButton* imgGuardarPorcentajesReales = nullptr;
  QToolButton* imgINIPorcentajesReales = nullptr;
  QToolButton* imgCalcular = nullptr;

  bool ValidarPorcentajesApostados();
  bool ValidarPorcentajesReales();
  void imgCalcular_Click();
  // Table 0 the bet percentages, 1 the real ones.
  void imgINIPorcentajes_Click(int tabla);
  void imgAbrirPorcentajes_Click(int tabla);
  void imgGuardarPorcentajes_Click(int tabla);

 protected:
  bool Form_Unload() override;

 private:
  std::array<QLineEdit*, 49>& tabla(int t) { return t == 0 ? txtPorcentajesApostados : txtPorcentajesReales; }
};

}  // namespace vx
