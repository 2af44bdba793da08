#pragma once
// Row 16: ten valuation groups, one shown at a time: a valuation 1..100 for
// each number marked in the main grid and four intervals of sums. The shown
// group reaches the store when the user leaves it, after its checks. The
// close box does not close the window.

#include <array>

#include "gui/filters/ventana_filtro.h"

class QComboBox;

namespace vx {

class frmFiltroVALORACIONES : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroVALORACIONES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  std::array<QLabel*, 49> lblNumeroFINAL{};
  std::array<QComboBox*, 49> cboPorcentaje{};  // "------", then "1".."100" when marked
  std::array<QLineEdit*, 4> txtValoracionMinima{};
  std::array<QLineEdit*, 4> txtValoracionMaxima{};
  QLabel* lblNumeroGrupo = nullptr;
  QLabel* lblTitNumeros = nullptr;
  QLabel* lblSumaPorcentajes = nullptr;
  QPushButton* cmdMENOSBloque = nullptr;
  QPushButton* cmdMASBloque = nullptr;
  QPushButton* cmdAbrirPorcentajes = nullptr;
  QPushButton* cmdGuardarPorcentajes = nullptr;
  QToolButton* imgININumeros = nullptr;

  void MostrarGrupo();
  bool ValidarGrupo();
  int ContarValoraciones() const;
  void SumarValoraciones();
  void cmdMASBloque_Click();
  void cmdMENOSBloque_Click();
  void imgININumeros_Click();
  void cmdAbrirPorcentajes_Click();
  void cmdGuardarPorcentajes_Click();

 protected:
  bool Form_Unload() override { return ValidarGrupo(); }
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace vx
