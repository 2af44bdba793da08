#pragma once
// The settings windows that combine sets of accepted counts with accepted
// figures. Counts go to the store when the picker closes; the figure boxes
// only switch the row on, and their flags are stored when the window closes.

#include <vector>

#include "gui/filters/ventana_filtro.h"

namespace vx {

// Row 1: counts per decade and the decade figures.
class frmFiltroDECENAS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroDECENAS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QLineEdit* txtAciertos0109 = nullptr;
  QLineEdit* txtAciertos1019 = nullptr;
  QLineEdit* txtAciertos2029 = nullptr;
  QLineEdit* txtAciertos3039 = nullptr;
  QLineEdit* txtAciertos4049 = nullptr;
  QPushButton* cmdModificar0109 = nullptr;
  QPushButton* cmdModificar1019 = nullptr;
  QPushButton* cmdModificar2029 = nullptr;
  QPushButton* cmdModificar3039 = nullptr;
  QPushButton* cmdModificar4049 = nullptr;
  std::vector<QCheckBox*> chkFigura;   // 1..10
  std::vector<QLabel*> lblTipoFigura;  // 1..10

 protected:
  bool Form_Unload() override;
};

// Row 7: length of the longest run (1..6) and the run figures.
class frmFiltroSEGUIDOS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroSEGUIDOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QLineEdit* txtNumero = nullptr;
  QPushButton* cmdModificar = nullptr;
  std::vector<QCheckBox*> chkFigura;   // 1..11
  std::vector<QLabel*> lblTipoFigura;  // 1..11

 protected:
  bool Form_Unload() override;
};

}  // namespace vx
