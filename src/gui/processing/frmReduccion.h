#pragma once
#include <array>

#include "gui/filters/ventana_filtro.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vx {

// "Reducción": the settings window of the filter list's last row. Unlike the
// filter windows it keeps the values in its controls and writes the store only
// when the close image is pressed; closing any other way stores nothing. Any
// edit but the exact-count box and the typed number switches the row on.
class frmReduccion : public VentanaFiltro {
  Q_OBJECT
 public:
  frmReduccion(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QGroupBox* fraOpciones = nullptr;  // "Opciones Generales"
  QComboBox* cboTipoReduccion = nullptr;
  std::array<QRadioButton*, 2> optTipo{};  // 0 "Nº de Apuestas", 1 "Porcentaje"
  QLineEdit* txtNColumnas = nullptr;
  QComboBox* cboPorcentaje = nullptr;
  QCheckBox* chkApuestasExactas = nullptr;
  QCheckBox* chkActivarCiclos = nullptr;
  QCheckBox* chkAleatorio = nullptr;

  void optTipo_Click(int indice);
  // Stores the seven settings and closes; refuses (with a message) a number of
  // bets that does not fit a 32-bit integer. False when refused.
  bool imgVolver_Click();

 private:
  void Form_Load();
  // Any edit of a control that counts: switches the row on, except while the
  // window fills its controls.
  void Editado();

  bool cargando_ = false;
};

// Shows the window modally over `padre`.
void MostrarReduccion(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                      const std::function<void()>& filaCambiada = {});

}  // namespace vx
