#pragma once
// What the bet-set tools (generators, own systems, ticket viewer) share around
// their bet files: the open and save dialogs, the count of bets the user types
// and the header text of the numbers a file was made from.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "documents/guardar_apuestas.h"
#include "documents/importar_apuestas.h"

namespace vx {

struct Almacen;
class Plataforma;

inline const QString MENSAJE_APUESTAS_MAYOR_QUE_CERO =
    QStringLiteral("ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0");
inline const QString MENSAJE_IMPORTADAS_CERO = QStringLiteral(
    "AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: 010203040506 o "
    "01,02,03,04,05,06 o 01 02 03 04 05 06");

// The open and save dialogs of bet files (PedirFicheroApuestas,
// PedirRutaGuardarApuestas) are the documents' own, shared with the main
// window's import and save: see the two headers included above.

// The count typed in a "Nº Apuestas a Generar" box: a whole number of at
// least 1. An empty box, 0 or anything that is not a number shows
// MENSAJE_APUESTAS_MAYOR_QUE_CERO and gives nullopt.
std::optional<int64_t> LeerNumeroApuestas(Plataforma& plataforma, const QString& texto);

// The numbers in the order given, two digits each, run together: "010723".
QString CabeceraNumeros(std::span<const uint8_t> numeros);

// "ERROR AL GUARDAR EL FICHERO (<descripcion>)", critical icon.
void MostrarErrorGuardarFichero(Plataforma& plataforma, const QString& descripcion);

// Runs `guardado` (from the save dialog to the end of the writing); an error
// it throws, running out of memory included, ends in the message above.
// Returns what it returned, false after an error.
bool ProtegerGuardado(Plataforma& plataforma, const std::function<bool()>& guardado);

}  // namespace vx
