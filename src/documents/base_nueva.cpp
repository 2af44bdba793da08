// Starting a new Base, and saving the Base under a name the user chooses.
#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "documents/base_documento.h"
#include "documents/base_secciones.h"
#include "platform/api/plataforma.h"

namespace vx {

void CrearNuevaBase(Almacen& almacen, VistaBase* vista) {
  // Imported bets keep their marks, counters and file: the open of a Base
  // after an import must not lose them.
  if (almacen.tipoPronostico != 2) {
    base::DesmarcarTodos(almacen);
    almacen.ficheroImportado.clear();
  }
  almacen.InicializarFiltros();
  almacen.nombreBase = NOMBRE_BASE_NUEVA;
  almacen.baseEnUso = {};
  almacen.filtroActivo.fill(false);
  almacen.eliminadasPorFiltro.fill(SIN_CUENTA);
  almacen.combinacionGanadora.fill(0);
  almacen.complementarioGanador = 0;
  almacen.baseGuardada = true;
  if (vista) vista->refrescar();
}

bool GuardarBaseXML(Almacen& almacen, Plataforma& plataforma, VistaBase* vista) {
  TDialogoFichero& d = almacen.dialogoFichero;
  d.filtro = FILTRO_DIALOGO_BASE;
  d.indiceFiltro = 1;
  d.nombreFichero = almacen.nombreBase;
  d.titulo = QStringLiteral("Guardar Fichero BASE en XML");
  almacen.rutaFichero =
      MostrarDialogoGuardar(plataforma, d, almacen.resultadoDialogo, QStringLiteral(".xml"));
  if (almacen.rutaFichero.isEmpty()) return false;

  QString error;
  FicheroEnUso escrito;
  if (!GuardarDocumentoBase(almacen, almacen.rutaFichero, &error, &escrito)) {
    plataforma.mostrarMensaje(MENSAJE_ERROR_GUARDAR_BASE + QStringLiteral(" (") + error + QLatin1Char(')'),
                              Icono::Critico);
    return false;
  }
  almacen.nombreBase = NombreSinCarpeta(almacen.rutaFichero);
  almacen.baseEnUso = escrito;
  almacen.baseGuardada = true;
  if (vista) vista->refrescar();
  return true;
}

}  // namespace vx
