#pragma once
// The Base document: the user's forecast (game, marks, winning combination,
// imported file, the 19 filters and the reduction) as an XML file.
//
// The engine keeps every value in the store; the main window implements
// VistaBase to lay out its grids for a game and to redraw itself from the
// store when an operation has changed it.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "core/ficheros.h"

namespace vx {

struct Almacen;
class Plataforma;

inline const QString NOMBRE_BASE_NUEVA = QStringLiteral("Sin guardar.xml");
inline const QString FILTRO_DIALOGO_BASE =
    QStringLiteral("Fichero BASE de VELTRAMIX (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
// A Base holds settings, never bets: far less than this, which a bad file
// may not exceed to be read.
inline constexpr qint64 TAM_MAXIMO_BASE = qint64{64} << 20;
inline const QString MENSAJE_ERROR_ABRIR_BASE = QStringLiteral("ERROR AL ABRIR EL FICHERO");
inline const QString MENSAJE_ERROR_GUARDAR_BASE =
    QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML");

class VistaBase {
 public:
  virtual ~VistaBase() = default;
  // The game selector set to `indice` (0 PRIMITIVA, 1 BONOLOTO, 2 EURODREAMS):
  // the game switch, which sets the game, lays out the grids and unmarks every
  // number and reintegro. The default does the store's part of it.
  virtual void seleccionarJuego(Almacen& almacen, int indice);
  // The store changed: grids, counters, filter list and title are drawn again.
  virtual void refrescar() {}
};

// The game switch's effect on the store: the game (CambiarJuego), no marks.
void AplicarJuego(Almacen& almacen, int indice);

// The whole document text: one element per line, CRLF after every line.
// `momento` fills the generation date and time (no reader uses them).
QString GenerarXMLBase(const Almacen& almacen,
                       const QDateTime& momento = QDateTime::currentDateTime());

// Writes the Base of `almacen` to `ruta`, whole or not at all. On failure
// returns false with the cause in `error`; on success `escrito`, when given,
// is the file as written. Shows nothing.
bool GuardarDocumentoBase(const Almacen& almacen, const QString& ruta, QString* error,
                          FicheroEnUso* escrito);

// What one read of a Base document gave.
struct LecturaBase {
  QString errores;       // "SECCION : descripcion" lines, each ended by CRLF
  QString ficheroASCII;  // the imported bet file named by the document, or ""
  // A section of a Base was met, applied or not. `Programa` is not one: every
  // document the program writes, a prize document too, has it.
  bool conBase = false;
};

// Applies the document `datos` to a store that has just been made a new Base
// (CrearNuevaBase). Never stops on bad content; every failure is logged.
LecturaBase LeerBaseXML(Almacen& almacen, const QByteArray& datos, VistaBase& vista);

// Appends "seccion : mensaje" and CRLF to `errores` when `mensaje` is not empty.
void AnotarErrorXML(QString& errores, const QString& mensaje, const QString& seccion);

// The new, unnamed Base: marks (unless the bets were imported), filters,
// reduction, winning combination and filter list back to their start.
void CrearNuevaBase(Almacen& almacen, VistaBase* vista = nullptr);

// "Abrir fichero XML": dialog, new Base, read, log and warning shown at the
// end. The caller has already asked about unsaved changes.
void AbrirBaseXML(Almacen& almacen, Plataforma& plataforma, VistaBase* vista = nullptr);

// "Guardar fichero XML": dialog, forced ".xml" extension, whole write.
// True when the Base was saved; a failure shows "ERROR AL GUARDAR EL FICHERO
// EN XML (<reason>)", the file already there left as it was.
bool GuardarBaseXML(Almacen& almacen, Plataforma& plataforma, VistaBase* vista = nullptr);

}  // namespace vx
