#pragma once
// The two number-groups windows: 360 groups shown three at a time (blocks
// 1..120), each with a number grid and its accepted hit counts. Every edit
// goes to the store at once; the limits of the limits window when it closes.

#include <array>

#include "gui/filters/ventana_filtro.h"

class QComboBox;

namespace vx {

class EtiquetaPulsable;
class RejillaNumeros;

class VentanaBloquesGrupos : public VentanaFiltro {
  Q_OBJECT
 public:
  std::array<RejillaNumeros*, 3> rejillas{};  // lblNumero, lblNumero_G2, lblNumero_G3
  std::array<QLabel*, 3> lblTitGrupo{};
  std::array<QToolButton*, 3> imgININumeros{};
  std::array<QPushButton*, 3> cmdModificar{};
  std::array<QLineEdit*, 3> txtAciertos{};
  QPushButton* cmdMENOSBloque = nullptr;
  QPushButton* cmdMASBloque = nullptr;
  QLineEdit* txtNumeroGrupo = nullptr;

  // The group shown in panel k (0..2): 3 * block - 3 + k + 1.
  int grupoPanel(int k) const;

  void cmdMASBloque_Click();
  void cmdMENOSBloque_Click();
  void imgININumeros_Click(int k);
  void cmdModificar_Click(int k);
  void MostrarNumerosGrupos();

 protected:
  VentanaBloquesGrupos(Almacen& almacen, Plataforma& plataforma, int fila, const QString& titulo,
                       QWidget* padre);
  // Builds the panels and fills them from the store; the derived window calls
  // it once its own members are ready.
  void Construir();

  virtual int16_t& bloque() = 0;
  virtual uint8_t* numeros(int grupo) = 0;  // flags 1..49
  virtual Banderas06& aciertos(int grupo) = 0;
  // Extra controls of a panel (the positions box); none by default.
  virtual void PanelExtra(int, QVBoxLayout*) {}
  // Extra controls below the panels (the limits); none by default.
  virtual void Pie(QVBoxLayout*) {}
  // Runs before every change of block.
  virtual void AntesDeCambiarBloque() {}
  // Rewrites the texts (and positions) of the three groups shown.
  virtual void MostrarAciertos();

 private:
  void IrABloque(int nuevo);
};

// Row 3, "GRUPOS DE NUMEROS": groups with compared positions.
class frmFiltroGRUPOS : public VentanaBloquesGrupos {
  Q_OBJECT
 public:
  frmFiltroGRUPOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  // lblAciertosG1..G3: the six position labels of each panel; true = compared.
  std::array<std::array<EtiquetaPulsable*, 6>, 3> lblAciertosG{};
  bool comparada(int k, int i) const { return comparadas_[static_cast<size_t>(k)][static_cast<size_t>(i)]; }
  void lblAciertosG_Click(int k, int i);
  void GuardarPosiciones();

 protected:
  int16_t& bloque() override { return almacen.bloqueGRUPOS; }
  uint8_t* numeros(int g) override { return almacen.numerosGRUPOS[static_cast<size_t>(g)].data(); }
  Banderas06& aciertos(int g) override { return almacen.aciertosGRUPOS[static_cast<size_t>(g)]; }
  void PanelExtra(int k, QVBoxLayout* panel) override;
  void AntesDeCambiarBloque() override { GuardarPosiciones(); }
  void MostrarAciertos() override;
  bool Form_Unload() override;

 private:
  void DibujarPosicion(int k, int i, bool comparada);
  std::array<std::array<bool, 6>, 3> comparadas_{};
};

// Row 18, "GRUPOS ENTRE LIMITES": groups and the limits of groups hit.
class frmFiltroGRUPOSENTRELIMITES : public VentanaBloquesGrupos {
  Q_OBJECT
 public:
  frmFiltroGRUPOSENTRELIMITES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QComboBox* cboIntervalo1 = nullptr;  // minimum, items "0".."360"
  QComboBox* cboIntervalo2 = nullptr;  // maximum

 protected:
  int16_t& bloque() override { return almacen.bloqueGRUPOSENTRELIMITES; }
  uint8_t* numeros(int g) override {
    return almacen.numerosGRUPOSENTRELIMITES[static_cast<size_t>(g)].data();
  }
  Banderas06& aciertos(int g) override {
    return almacen.aciertosGRUPOSENTRELIMITES[static_cast<size_t>(g)];
  }
  void Pie(QVBoxLayout* cuerpo) override;
  bool Form_Unload() override;
};

}  // namespace vx
