#pragma once
// Row 4: one related group of 60 at a time, its six subgroups as six grids
// and its six conditions as accepted hit counts. Edits go to the store at
// once; the close image checks every group and moves each group's filled
// subgroups to its first rows. The close box does not close it.

#include <array>

#include "gui/filters/ventana_filtro.h"

namespace vx {

class RejillaNumeros;

class frmFiltroGRURELACIONADOS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroGRURELACIONADOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  std::array<RejillaNumeros*, 6> rejillas{};  // lblNumero, lblNumero_G2 .. lblNumero_G6
  std::array<QLabel*, 6> lblTitGrupo{};
  std::array<QToolButton*, 6> imgININumeros{};
  std::array<QLineEdit*, 6> txtAciertos{};
  std::array<QPushButton*, 6> cmdModificar{};
  QLabel* lblTitAciertos = nullptr;
  QLabel* lblNumeroGrupo = nullptr;
  QPushButton* cmdMENOSBloque = nullptr;
  QPushButton* cmdMASBloque = nullptr;
  QLineEdit* txtNumeroGrupo = nullptr;

  // First row of the shown group: 6 * (group - 1).
  int base() const { return 6 * (almacen.grupoGRURELACIONADOS - 1); }

  void MostrarNumerosGrupos();
  void MostrarAciertosGrupos();
  void cmdMASBloque_Click();
  void cmdMENOSBloque_Click();
  void imgININumeros_Click(int k);
  void cmdModificar_Click(int k);

 protected:
  bool Form_Unload() override;

 private:
  void IrAGrupo(int g);
  void Compactar();
};

}  // namespace vx
