#pragma once
// The shared file-dialog record: a caller fills it, calls one of the two
// dialogs and reads back the chosen path (empty when cancelled).

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/ficheros.h"

namespace vx {

class Plataforma;

struct TDialogoFichero {
  // Pairs of description and pattern, each followed by "|":
  // "Ficheros de Apuestas (*.TXT)|*.TXT|".
  QString filtro;
  QString tituloFichero;      // out: chosen file's name without its folder
  int32_t indiceFiltro = 0;   // in: 1-based pair shown first; out: pair in force
  QString nombreFichero;      // in (save): name proposed; out: chosen path or ""
  // out: every chosen file's full path, exactly as chosen. A multiple choice
  // must be read from here: a name may hold the ";" that joins
  // `nombreFichero`.
  QStringList rutasElegidas;
  bool multiSeleccion = false;  // open only; applies to one call
  QString directorioInicial;
  QString titulo;
};

// "desc|pat|desc|pat|" -> Qt name filters "desc (pat)". A description that
// already names its pattern is kept as it is; several patterns separated by
// ";" become a space-separated list.
QStringList ConvertirFiltro(const QString& filtro);

// Sets `resultado` (0 on cancel), fills the record's out fields and returns
// the chosen path. Several chosen files come back as the folder followed by
// the file names, separated by ";" (for display only: `rutasElegidas` holds
// them whole). The multi-select flag is cleared after the call, so it never
// leaks into the next dialog.
QString MostrarDialogoAbrir(Plataforma& plataforma, TDialogoFichero& dialogo, int32_t& resultado);

// The save dialog of a file whose name always ends in `extension` (".VTX",
// ".xml", ".txt"). The desktop's dialog is told the extension, so a name typed
// without one is completed and confirmed there; it returns the path the file
// is to be written to: the dialog's answer through RutaConExtensionForzada.
// The dialog only asked about the name it answered. When forcing the
// extension names another file and that file exists, "El fichero <nombre> ya
// existe. ¿Desea reemplazarlo?" is asked here, and "No" ends as a cancelled
// dialog does: "" returned, `resultado` 0, the record's out fields cleared.
// Otherwise the record's out fields hold the dialog's own answer.
//
// `acompanante`: a file the save writes beside the chosen one, under the same
// name with its own extension. When that file exists it is asked about the
// same way, unless it is still `enUso` as the program last read or wrote it
// (the player's own, replaced as intended) or the name the dialog answered
// (the dialog asked already); each file is asked about once, and "No" to
// either question writes neither.
struct FicheroAcompanante {
  QString extension;
  FicheroEnUso enUso;
};
QString MostrarDialogoGuardar(Plataforma& plataforma, TDialogoFichero& dialogo, int32_t& resultado,
                              const QString& extension,
                              const FicheroAcompanante* acompanante = nullptr);

// The text up to its first character 0, or all of it.
QString CortarEnNulo(const QString& texto);

}  // namespace vx
