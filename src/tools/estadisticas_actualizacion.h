#pragma once
// Rewriting the loaded statistics file with every draw of a game that the
// results service lists, then loading it again.

#include <QString>
#include <functional>
#include <optional>

#include "tools/estadisticas_fichero.h"

class QDomDocument;

namespace vx {

class Plataforma;

// Fetches the service's XML reply of every draw of `juego` ("PRIMITIVA",
// "BONOLOTO", "EURODREAMS"); nullopt when the service could not be asked,
// with the cause in `error`.
using DescargaXmlSorteos =
    std::function<std::optional<QString>(const QString& juego, QString& error)>;

// Reads the draws of `juego` from a reply: the COMBINACION elements under
// COMBINACIONES under the game's element (names compared in capitals). False
// with a description in `error` when an attribute is missing or a value is not
// a number in its range; `descargados` then holds nothing of use.
bool LeerSorteosXml(const QDomDocument& documento, const QString& juego,
                    SorteosDescargados& descargados, QString* error);

// The update as the window's button runs it: download, parse, choose the file
// (the loaded one after a question, else the default file in the program's
// folder, loaded when it exists and created after a question when it does
// not), write it whole and load it again. Reports every outcome by message.
// The result box is emptied unless the reply could not be parsed, the user
// said No or an error stopped it.
void ActualizarFicheroEstadisticas(DatosFicheroEstadisticas& datos, const QString& juego,
                                   Plataforma& plataforma, const DescargaXmlSorteos& descargar,
                                   const ProgresoCarga& progreso = {});

}  // namespace vx
