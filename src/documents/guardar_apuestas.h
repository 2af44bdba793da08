#pragma once
// "Cálculo Definitivo": the final bets saved as an encrypted bet file with the
// Base beside it, under the same name with ".xml".

#include <QString>
#include <functional>

#include "core/dialogos.h"
#include "documents/avisos_ventana.h"

namespace vx {

struct Almacen;
class Plataforma;

inline const QString FILTRO_GUARDAR_APUESTAS =
    QStringLiteral("Fichero de VELTRAMIX (*.VTX)|*.VTX|todos los archivos (*.*)|*.*|");

// What the save needs from elsewhere, wired by the main window.
struct OperacionesGuardado {
  // ValidarReintegros of the calculation (PRIMITIVA and EURODREAMS): false
  // when it has refused the marks with its own message. Empty: no check.
  std::function<bool()> validarReintegros;
  // Writes the Base document to `ruta` whole; false with the cause in
  // `error`, else the file as written in `escrito`.
  std::function<bool(const QString& ruta, QString* error, FicheroEnUso* escrito)> guardarBase;
};

// The save dialog of a bet set ("Guardar Combinación") proposing `propuesto`;
// the chosen path with its extension forced to ".VTX", or "" when cancelled or
// when the player would not replace the file of that name (or `acompanante`,
// written beside it). rutaFichero keeps what the dialog returned.
QString PedirRutaGuardarApuestas(Almacen& almacen, Plataforma& plataforma,
                                 const QString& propuesto,
                                 const FicheroAcompanante* acompanante = nullptr);

// The marked numbers 1..maxNumeroJuego, ascending, two digits each, run
// together: the header of the saved bet file.
QString CabeceraApuestas(const Almacen& almacen);

// Saves final bets 1..contadorReducidas of apuestasFinales: checks, the
// question above 3,000,000 bets, the save dialog, the bet file and the Base.
// Reports every failure itself; nothing on success.
void GuardarCombinacion(Almacen& almacen, Plataforma& plataforma,
                        const OperacionesGuardado& operaciones, const AvisosVentana& avisos = {});

}  // namespace vx
