/*
 * Fills the main window's two multi-scrutiny menu hooks and builds the progress box that both
 * multi-scrutiny windows embed. Each hook captures the main window by pointer and the store and
 * platform by reference, so all three must outlive the hooks. CrearCajaProgreso hands back plain
 * widget pointers parented to the given widget. The caller keeps those pointers and drives the
 * bar, the title and the stop button during a run.
 */
#include "gui/results/frmMultiEscrutinioMenu.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "gui/comun/trabajo_ventana.h"
#include "gui/main/frmPrincipal.h"
#include "gui/results/frmMultiEscrutinioEstadistico.h"
#include "gui/results/frmMultiEscrutinioMultiFichero.h"
#include "results/multiescrutinio_comun.h"

namespace vx {

void ConectarPremios(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma) {
  frmPrincipal* ventana = &principal;
  // Each call builds a fresh window and blocks until it closes, so nothing carries over from one
  // opening to the next.
  principal.ventanasMenu.multiEscrutinioMultiFichero = [ventana, &almacen, &plataforma] {
    MostrarMultiEscrutinioMultiFichero(almacen, plataforma, ventana);
  };
  principal.ventanasMenu.multiEscrutinioEstadistico = [ventana, &almacen, &plataforma] {
    // No download function is passed here, so the declared default, an empty one, applies.
    MostrarMultiEscrutinioEstadistico(almacen, plataforma, ventana);
  };
}

CajaProgreso CrearCajaProgreso(QWidget* padre) {
  CajaProgreso c;
  c.picVentanaEspera = new QFrame(padre);
  c.picVentanaEspera->setObjectName(QStringLiteral("picVentanaEspera"));
  c.picVentanaEspera->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  c.lbltituloProgress = new QLabel(QStringLiteral("Escrutando ..."), c.picVentanaEspera);
  c.lbltituloProgress->setObjectName(QStringLiteral("lbltituloProgress"));
  c.lblProgressBar = new QProgressBar(c.picVentanaEspera);
  c.lblProgressBar->setObjectName(QStringLiteral("lblProgressBar"));
  // The bar spans the full width of a run; the windows' mostrarBarra clamps every value into this
  // range.
  c.lblProgressBar->setRange(0, ANCHO_BARRA_MULTIESCRUTINIO);
  c.lblProgressBar->setTextVisible(false);
  c.lblProgressBar->setAccessibleName(QStringLiteral("Progreso del escrutinio"));
  c.cmdStop = new QPushButton(QStringLiteral("Detener"), c.picVentanaEspera);
  c.cmdStop->setObjectName(QStringLiteral("cmdStop"));
  c.cmdStop->setToolTip(QStringLiteral("Detener el proceso"));
  c.cmdStop->setAutoDefault(false);
  // The title spans both columns of the first row, and the bar and stop button share the second
  // row.
  auto* caja = new QGridLayout(c.picVentanaEspera);
  caja->addWidget(c.lbltituloProgress, 0, 0, 1, 2);
  caja->addWidget(c.lblProgressBar, 1, 0);
  caja->addWidget(c.cmdStop, 1, 1);
  // The box comes and goes with each run; its place stays.
  QSizePolicy politica = c.picVentanaEspera->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  c.picVentanaEspera->setSizePolicy(politica);
  // The box starts hidden. mostrarProgreso uses this same call to show it and hide it again.
  MostrarControl(c.cmdStop, false, c.picVentanaEspera);
  return c;
}

}  // namespace vx
