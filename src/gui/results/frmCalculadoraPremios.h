#pragma once
// "Calculadora de Premios": what a scrutinized set of bets won in one draw,
// from the counts of its last scrutiny and the euros paid per winning bet,
// typed or taken from a draw of the results service found by its date.

#include <array>
#include <vector>

#include "gui/results/dialogo_cierre_volver.h"
#include "results/calculadora_premios.h"
#include "results/documento_premios.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {

struct Almacen;
class Plataforma;
class BordesHover;

class frmCalculadoraPremios : public DialogoCierreConVolver {
  Q_OBJECT
 public:
  frmCalculadoraPremios(Almacen& almacen, Plataforma& plataforma, const DatosEscrutinio& escrutinio,
                        DescargaResultados descargar, QWidget* padre = nullptr);
  ~frmCalculadoraPremios() override;

  // ---- Controls ----
  QGroupBox* fraCalculadora = nullptr;
  std::array<QLineEdit*, CATEGORIAS_CALCULADORA> txtCalculadoraPremios{};
  std::array<QLineEdit*, CATEGORIAS_CALCULADORA> txtCalculadoraEuros{};
  QLineEdit* txtPremiosTOTAL = nullptr;
  QLineEdit* txtPorcentajeTOTAL = nullptr;
  QToolButton* cmdIniCalculadoraPremios = nullptr;
  QToolButton* cmdVerInformePremios = nullptr;
  QGroupBox* frmPremiosSorteo = nullptr;
  std::array<QLineEdit*, CATEGORIAS_CALCULADORA> txtSorteoAciertos{};
  std::array<QLineEdit*, CATEGORIAS_CALCULADORA> txtSorteoPremios{};
  QLineEdit* txtDia = nullptr;
  QLineEdit* txtMes = nullptr;
  QLineEdit* txtAnio = nullptr;
  QComboBox* cboDia = nullptr;
  QLineEdit* txtNumeroSorteo = nullptr;
  QLineEdit* txtRecaudacion = nullptr;
  QLineEdit* txtBote = nullptr;
  QPushButton* cmdConsultarSorteo = nullptr;
  QToolButton* imgVolver = nullptr;
  QFrame* ShapeBorde() const;

  // The draws of the last query.
  const std::vector<DatosSorteo>& sorteos() const { return sorteos_; }
  // Green when 100% or more of the stake came back.
  bool porcentajeVerde() const { return verde_; }

  // ---- Procedures and handlers ----
  double CalcularTotalPremios() const;
  void ActualizarTotales();
  void cmdIniCalculadoraPremios_Click();
  void cmdConsultarSorteo_Click();
  void cmdVerInformePremios_Click();
  void BloquearControles();
  void DesbloquearControles();
  void imgVolver_Click();
  // The prize document; the window offers no command for them.
  void GuardarPremiosXML();
  void AbrirPremiosXML();

 private:
  void Habilitar(bool activos);
  void ConstruirControles();
  void Form_Load();
  TextosCategorias Textos(const std::array<QLineEdit*, CATEGORIAS_CALCULADORA>& cajas) const;
  void ReiniciarSorteoDescargado();
  ValoresPremios Valores() const;

  Almacen& almacen_;
  Plataforma& plataforma_;
  DatosEscrutinio escrutinio_;
  DescargaResultados descargar_;
  std::vector<DatosSorteo> sorteos_;
  BordesHover* bordes_ = nullptr;
  bool verde_ = false;
};

// Shows the calculator modally over `padre` (the scrutiny window) with what
// that window scrutinized. An empty `descargar` fetches from the service.
void MostrarCalculadoraPremios(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                               const DatosEscrutinio& escrutinio, DescargaResultados descargar = {});

// The real fetch of the results service.
DescargaResultados DescargaDelServicio(Plataforma& plataforma);

}  // namespace vx
