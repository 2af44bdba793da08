#pragma once
// Importing a bet file as the starting bets of the calculation ("Pronóstico
// Desde Archivo"), and the choice of reader by a file's extension.

#include <QString>
#include <cstdint>

#include "core/almacen.h"
#include "documents/avisos_ventana.h"
#include "documents/lectura_apuestas.h"

namespace vx {

class Plataforma;

inline const QString FILTRO_ABRIR_APUESTAS = QStringLiteral(
    "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros en formato VELTRAMIX (*.VTX)|*.VTX|"
    "todos los archivos (*.*)|*.*|");

// The open dialog of a bet file ("Abrir Fichero", encrypted files offered
// first); the chosen path, also left in rutaFichero, or "" when cancelled.
QString PedirFicheroApuestas(Almacen& almacen, Plataforma& plataforma);

// True when the extension (the text after the last ".") is "VTX" in any case.
bool EsFicheroCifrado(const QString& ruta);

// The encrypted reader for "VTX" files; otherwise the text reader with the
// seventh value when `conReintegros`, without it when not.
int32_t ImportarFicheroApuestas(const Almacen& almacen, Plataforma& plataforma,
                                const QString& ruta, TablaApuestas& destino, bool conReintegros,
                                const ProgresoApuestas& progreso = {},
                                int64_t tope = TOTAL_COMBINACIONES);

// Asks for a bet file and makes its bets, without repeats (compared by their
// six numbers; the first stays), the imported and the final bets: marks every
// number and reintegro or sueño that occurs, sets the selection, the three
// counters, the imported file and the filter counts. `cargarReintegros` is
// the main window's "Cargar Reintegros" / "Cargar Sueños" box (never for
// BONOLOTO). A cancelled dialog changes nothing. `tope` bounds the bets read.
void ImportarApuestas(Almacen& almacen, Plataforma& plataforma, bool cargarReintegros,
                      const AvisosVentana& avisos = {}, int64_t tope = TOTAL_COMBINACIONES);

}  // namespace vx
