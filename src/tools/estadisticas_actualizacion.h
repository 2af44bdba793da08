#pragma once
// Rewriting the loaded statistics file with every draw of a game that the
// results service lists, then loading it again.

#include <QString>

#include "tools/estadisticas_fichero.h"

namespace vx {

class Plataforma;

// The update as the window's button runs it: download and read the reply,
// choose the file (the loaded one after a question, else the default file in
// the program's folder, loaded when it exists and created after a question
// when it does not), write it whole and load it again. Reports every outcome
// by message. The result box is emptied unless the reply could not be used,
// the user said No or the file could not be written.
void ActualizarFicheroEstadisticas(DatosFicheroEstadisticas& datos, const QString& juego,
                                   Plataforma& plataforma, const ProgresoCarga& progreso = {});

}  // namespace vx
