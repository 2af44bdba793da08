#pragma once
// The settings windows of the filters that keep sets of accepted counts 0..6
// and nothing else: edited through the picker ("M") or as seven check boxes.

#include <vector>

#include "gui/filters/ventana_filtro.h"

namespace vx {

// Row 0: counts of numbers in 1..24 and in 25..49, through the picker.
class frmFiltroALTOSBAJOS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroALTOSBAJOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QLineEdit* txtAciertos0124 = nullptr;
  QLineEdit* txtAciertos2549 = nullptr;
  QPushButton* cmdModificar0124 = nullptr;
  QPushButton* cmdModificar2549 = nullptr;
};

// A set of counts shown as seven check boxes under two headings; a box
// changed (by a click or by the load) stores its flag and switches the row on.
class VentanaCasillasCuentas : public VentanaFiltro {
  Q_OBJECT
 protected:
  VentanaCasillasCuentas(Almacen& almacen, Plataforma& plataforma, int fila, const QString& titulo,
                         const QString& cabecera1, const QString& cabecera2,
                         const QString& nombreCasillas, Banderas06& banderas,
                         const QStringList& explicacion, QWidget* padre);
  std::vector<QCheckBox*> casillas_;
};

// Row 6: how many of the six numbers are even.
class frmFiltroPARESIMPARES : public VentanaCasillasCuentas {
  Q_OBJECT
 public:
  frmFiltroPARESIMPARES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  const std::vector<QCheckBox*>& chkParesImpares = casillas_;  // 0..6
};

// Row 11: how many numbers lie on the ticket's border.
class frmFiltroEXTERIORES : public VentanaCasillasCuentas {
  Q_OBJECT
 public:
  frmFiltroEXTERIORES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  const std::vector<QCheckBox*>& chkExterioresInteriores = casillas_;
};

// Row 12: how many numbers lie in the ticket's upper half.
class frmFiltroSUPERIORES : public VentanaCasillasCuentas {
  Q_OBJECT
 public:
  frmFiltroSUPERIORES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  const std::vector<QCheckBox*>& chkSuperioresInferiores = casillas_;
};

// Row 5: how many numbers fall in one homologous group; counts 1..6 only.
class frmFiltroHOMOLOGOS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroHOMOLOGOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QLineEdit* txtAciertos = nullptr;
  QPushButton* cmdModificar = nullptr;
};

// Row 13: how many numbers touch another of the bet on the ticket.
class frmFiltroCOLINDANTES : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroCOLINDANTES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QLineEdit* txtAciertos = nullptr;
  QPushButton* cmdModificar = nullptr;
};

}  // namespace vx
