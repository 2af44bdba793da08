#pragma once
// The percentages file: one line of 49 items, the value of each number 1..49
// ("0" for an unset number) separated by single spaces, ended by CR LF. The
// valuations window and both tables of the profitability-coefficient window
// save and load a column of their controls through it.

#include <QString>
#include <functional>
#include <optional>

namespace vx {

struct Almacen;
class Plataforma;

inline const QString FILTRO_PORCENTAJES =
    QStringLiteral("Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|");
inline constexpr int ITEMS_PORCENTAJES = 49;
// One line of 49 short items; a longer file is not one of these.
inline constexpr qint64 TAM_MAXIMO_PORCENTAJES = qint64{64} << 10;

// The item text of number 1..49, or nullopt when the control cannot give one
// (the cause, if any, in *error).
using ValorNumero = std::function<std::optional<QString>(int numero, QString* error)>;
// Puts item text t into the control of number 1..49; false when it cannot.
using PonerValorNumero = std::function<bool(int numero, const QString& texto)>;

// The failure texts of the owning window. `conDescripcion` appends
// " (" + cause + ")" to the save failure.
struct MensajesPorcentajes {
  QString errorCargar;
  QString errorGuardar;
  bool conDescripcion = false;
};

// The saved name always ends in ".txt": a short extension (up to five
// characters) is replaced, a longer one kept in front of it.
QString RutaPorcentajes(const QString& ruta);

// A number as a percentages item or box holds it: with a comma, the Spanish
// form ("12,6", "1.234,5"); without one, a "." decimal ("12.6", "12").
// nullopt when it is not a number (an empty text included).
std::optional<double> LeerValorPorcentaje(const QString& texto);

// The 49 items joined by single spaces, without the line end; nullopt at the
// first item that fails.
std::optional<QString> LineaPorcentajes(const ValorNumero& valorNumero, QString* error);

// Applies a file's first line: items 1..49 in order, a zero item leaving its
// number as it was. Stops at the first failing item (missing, not a number,
// refused by the control) and returns false; the items before it stay applied.
bool AplicarLineaPorcentajes(const QString& linea, const PonerValorNumero& ponerValorNumero);

// Save: the dialog "Guardar Porcentajes", the extension rule, the line built
// whole and written atomically. Cancel does nothing; failures show the
// window's text (critical icon).
void EscribirFicheroPorcentajes(Almacen& almacen, Plataforma& plataforma,
                                const ValorNumero& valorNumero, const MensajesPorcentajes& textos);
// Load: the dialog "Cargar Porcentajes", then the first line applied. Cancel
// does nothing; failures show the window's text (critical icon).
void LeerFicheroPorcentajes(Almacen& almacen, Plataforma& plataforma,
                            const PonerValorNumero& ponerValorNumero,
                            const MensajesPorcentajes& textos);

}  // namespace vx
