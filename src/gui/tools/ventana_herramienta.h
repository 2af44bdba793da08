#pragma once
// What the generator, own-systems and ticket-viewer windows share: a modal
// window whose close box may be refused (only its close image closes it), its
// hover frames, the number grids marked red on white, the combo of counts for
// "Azar", and the caption that names the game.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/almacen.h"

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;

namespace vx {

class BordesHover;
class EtiquetaPulsable;
class Plataforma;

using RejillaEtiquetas = std::array<EtiquetaPulsable*, MAX_NUMERO>;  // element i: number i + 1

class VentanaHerramienta : public QDialog {
  Q_OBJECT
 public:
  VentanaHerramienta(Almacen& almacen, Plataforma& plataforma, const QString& titulo,
                     bool cierreSoloConVolver, QWidget* padre);
  ~VentanaHerramienta() override;

  QToolButton* imgVolver = nullptr;  // "Cerrar"
  // Hover frame i, in the order the window added them; 0 is imgVolver's.
  QFrame* ShapeBorde(int i) const;
  void imgVolver_Click();

  // Grid helpers: the mark convention of every number grid.
  static void PonerMarca(QLabel* etiqueta, bool marcada);
  static bool Marcada(const QLabel* etiqueta);
  static int ContarMarcadas(const RejillaEtiquetas& rejilla);

 protected:
  // 49 labels "1".."49" into `rejilla`, laid out as the ticket (columns by
  // tens, the row from the units digit) or, with `juego40`, eight rows of five.
  // `acompanante`, when given, makes a widget placed just right of each label.
  RejillaEtiquetas CrearRejilla(QWidget* padre, QGridLayout* rejilla, const QString& nombre,
                                bool juego40,
                                const std::function<QWidget*(int numero)>& acompanante = {});
  // "1".."maximo", index 5 selected: the count of numbers "Azar" picks.
  static QComboBox* CrearComboNumeros(QWidget* padre, int maximo);
  int AgregarBorde(QWidget* objetivo);
  // The row "Nº Apuestas a Generar : [box] &Generar" (box of 8 digits, "1"),
  // then the progress bar, added to `marco`.
  void CrearFilaGenerar(QBoxLayout* marco, QLineEdit*& txtApuestas, QPushButton*& cmdGenerar,
                        QProgressBar*& lblProgressBar);
  // A progress bar at rest (0 of 100) and a progress report that moves it.
  static QProgressBar* CrearBarraProgreso(QWidget* padre);
  static std::function<void(int64_t, int64_t)> Progreso(QProgressBar* barra);
  // Enables or disables the controls a window locks during a long operation.
  static void Habilitar(std::initializer_list<QWidget*> controles, bool activos);
  int maximoJuego() const;
  bool esEurodreams() const;

  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
  void done(int resultado) override;

  Almacen& almacen;
  Plataforma& plataforma;

 private:
  BordesHover* bordes_ = nullptr;
  bool cierreSoloConVolver_;
  bool cerrando_ = false;
};

}  // namespace vx
