#pragma once
// What the two multi-scrutiny windows share: their menu hooks and their
// progress box.

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace vx {

struct Almacen;
class Plataforma;
class frmPrincipal;

// Fills the main window's "MultiEscrutinio MultiFichero" and "MultiEscrutinio
// Estadístico" menu hooks.
void ConectarPremios(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma);

// The hidden progress box of a run: title "Escrutando ...", the bar over the
// full width of a run and the stop button "Detener el proceso".
struct CajaProgreso {
  QFrame* picVentanaEspera = nullptr;
  QLabel* lbltituloProgress = nullptr;
  QProgressBar* lblProgressBar = nullptr;
  QPushButton* cmdStop = nullptr;
};
CajaProgreso CrearCajaProgreso(QWidget* padre);

}  // namespace vx
