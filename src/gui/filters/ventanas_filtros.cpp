/*
 * Maps a row of the filter list to its settings window and opens it as a modal dialog.
 * CrearVentanaFiltro picks the window class by row. AbrirVentanaFiltro checks the row range and
 * marks the base as not saved. It refuses rows not allowed for EURODREAMS with a warning.
 * Otherwise it forwards the window's filaCambiada signal to the caller's callback and runs the
 * window until it closes. The window is destroyed when AbrirVentanaFiltro returns.
 */
#include "gui/filters/ventanas_filtros.h"

#include "core/almacen.h"
#include "gui/filters/frmFiltroCR.h"
#include "gui/filters/frmFiltroDISTANCIAS.h"
#include "gui/filters/frmFiltroGRUPOS.h"
#include "gui/filters/frmFiltroGRURELACIONADOS.h"
#include "gui/filters/frmFiltroPOSICIONES.h"
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"
#include "gui/filters/frmFiltroVALORACIONES.h"
#include "gui/filters/frmFiltroTERMINACIONES.h"
#include "gui/filters/ventanas_cuentas.h"
#include "gui/filters/ventanas_figuras.h"
#include "gui/filters/ventanas_sumas.h"
#include "platform/api/plataforma.h"
#include "processing/calculo.h"

namespace vx {

std::unique_ptr<VentanaFiltro> CrearVentanaFiltro(int fila, Almacen& a, Plataforma& p,
                                                  QWidget* padre) {
  // Any row without a window here, including values outside the known rows, yields nullptr.
  switch (fila) {
    case FILA_ALTOSBAJOS: return std::make_unique<frmFiltroALTOSBAJOS>(a, p, padre);
    case FILA_DECENAS: return std::make_unique<frmFiltroDECENAS>(a, p, padre);
    case FILA_DISTANCIAS: return std::make_unique<frmFiltroDISTANCIAS>(a, p, padre);
    case FILA_HOMOLOGOS: return std::make_unique<frmFiltroHOMOLOGOS>(a, p, padre);
    case FILA_PARESIMPARES: return std::make_unique<frmFiltroPARESIMPARES>(a, p, padre);
    case FILA_SEGUIDOS: return std::make_unique<frmFiltroSEGUIDOS>(a, p, padre);
    case FILA_SUMAS: return std::make_unique<frmFiltroSUMAS>(a, p, padre);
    case FILA_TERMINACIONES: return std::make_unique<frmFiltroTERMINACIONES>(a, p, padre);
    case FILA_EXTERIORESINTERIORES: return std::make_unique<frmFiltroEXTERIORES>(a, p, padre);
    case FILA_SUPERIORESINFERIORES: return std::make_unique<frmFiltroSUPERIORES>(a, p, padre);
    case FILA_COLINDANTES: return std::make_unique<frmFiltroCOLINDANTES>(a, p, padre);
    case FILA_SUMASPORTRIOS: return std::make_unique<frmFiltroSUMASPORTRIOS>(a, p, padre);
    case FILA_GRUPOS: return std::make_unique<frmFiltroGRUPOS>(a, p, padre);
    case FILA_GRUPOSENTRELIMITES: return std::make_unique<frmFiltroGRUPOSENTRELIMITES>(a, p, padre);
    case FILA_GRUPOSRELACIONADOS: return std::make_unique<frmFiltroGRURELACIONADOS>(a, p, padre);
    case FILA_POSICIONES: return std::make_unique<frmFiltroPOSICIONES>(a, p, padre);
    case FILA_SORTEOSANTERIORES: return std::make_unique<frmFiltroSORTEOSANTERIORES>(a, p, padre);
    case FILA_VALORACIONES: return std::make_unique<frmFiltroVALORACIONES>(a, p, padre);
    case FILA_COEFICIENTERENTABILIDAD: return std::make_unique<frmFiltroCR>(a, p, padre);
    default: return nullptr;
  }
}

bool AbrirVentanaFiltro(int fila, Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                        const std::function<void()>& filaCambiada) {
  // An out-of-range row returns false before the store is touched.
  if (fila < 0 || fila >= NUM_FILTROS) return false;
  // This is set before the EURODREAMS check. A refused row still leaves the base marked as not
  // saved.
  almacen.baseGuardada = false;
  if (almacen.tipoJuego == QLatin1String("EURODREAMS") && FilaNoPermitidaEurodreams(fila)) {
    plataforma.mostrarMensaje(QString::fromUtf8(AVISO_FILTRO_EURODREAMS), Icono::Exclamacion);
    // Returns true even though no window opened: the row counts as handled once the warning is
    // shown.
    return true;
  }
  std::unique_ptr<VentanaFiltro> ventana = CrearVentanaFiltro(fila, almacen, plataforma, padre);
  // False means the row is in range but has no window.
  if (!ventana) return false;
  // Using the window as the connection's context ends the connection when the window is destroyed.
  // An empty callback is simply not connected.
  if (filaCambiada)
    QObject::connect(ventana.get(), &VentanaFiltro::filaCambiada, ventana.get(), filaCambiada);
  // exec blocks until the window closes. The unique_ptr then deletes it on return.
  ventana->exec();
  return true;
}

}  // namespace vx
