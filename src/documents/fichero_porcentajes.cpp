/*
 * Saves and loads one line of 49 percentage items, using the file dialog state kept in Almacen.
 * Saving asks for a path, builds the whole line from the caller's ValorNumero, and writes it ended
 * by CR LF. Loading reads the file up to a size cap, keeps only the text before the first line
 * end, and passes each item to PonerValorNumero. Both paths first reset the shared dialog through
 * PrepararDialogo, and both leave the chosen path in almacen.rutaFichero.
 */
#include "documents/fichero_porcentajes.h"

#include <QStringList>
#include <algorithm>

#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/guardar_apuestas.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

const QString kExtension = QStringLiteral(".txt");

// The dialog state is shared with other file dialogs, so the name is cleared; otherwise a name
// proposed elsewhere would appear here.
void PrepararDialogo(Almacen& almacen, const QString& titulo) {
  TDialogoFichero& d = almacen.dialogoFichero;
  d.filtro = FILTRO_PORCENTAJES;
  d.titulo = titulo;
  d.nombreFichero.clear();
}

}  // namespace

QString RutaPorcentajes(const QString& ruta) {
  return RutaConExtensionForzada(ruta, kExtension);
}

std::optional<double> LeerValorPorcentaje(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Without a comma a point is the decimal mark: a file written where "." is
  // the decimal separator ("12.6") must not read as 126.
  const qsizetype coma = t.indexOf(QLatin1Char(','));
  if (coma < 0) return LeerDecimalDocumento(t);
  // Group points stand before the decimal comma, never after it ("1.2,3.4").
  if (t.indexOf(QLatin1Char('.'), coma) >= 0) return std::nullopt;
  // The dot check above has passed, so any points stand before the comma: "1.234,5" and "12,6"
  // reach LeerDecimal, while "1,2.3" was refused.
  return LeerDecimal(t);
}

// Numbers are asked for in order 1..49, and the first failure stops the loop; its cause is left in
// *error for the caller.
std::optional<QString> LineaPorcentajes(const ValorNumero& valorNumero, QString* error) {
  QStringList items;
  items.reserve(ITEMS_PORCENTAJES);
  for (int i = 1; i <= ITEMS_PORCENTAJES; ++i) {
    std::optional<QString> item = valorNumero(i, error);
    if (!item) return std::nullopt;
    items.push_back(*item);
  }
  return items.join(QLatin1Char(' '));
}

bool AplicarLineaPorcentajes(const QString& linea, const PonerValorNumero& ponerValorNumero) {
  // Splitting on single spaces turns a double space into an empty item, which LeerValorPorcentaje
  // refuses, so that line fails.
  const QStringList items = linea.trimmed().split(QLatin1Char(' '));
  for (int i = 1; i <= ITEMS_PORCENTAJES; ++i) {
    // A short line fails at its first missing number, after the numbers before it were applied;
    // items past the 49th are ignored.
    if (i > items.size()) return false;
    const QString& item = items.at(i - 1);
    const std::optional<double> valor = LeerValorPorcentaje(item);
    if (!valor) return false;
    // Any text that reads as zero ("0", "0,0", "0.0") is skipped; for the others the original item
    // text, not the parsed value, is handed to the control.
    if (*valor == 0) continue;
    if (!ponerValorNumero(i, item)) return false;
  }
  return true;
}

void EscribirFicheroPorcentajes(Almacen& almacen, Plataforma& plataforma,
                                const ValorNumero& valorNumero, const MensajesPorcentajes& textos) {
  PrepararDialogo(almacen, QStringLiteral("Guardar Porcentajes"));
  almacen.rutaFichero = MostrarDialogoGuardar(plataforma, almacen.dialogoFichero,
                                              almacen.resultadoDialogo, kExtension);
  // An empty path is a cancelled dialog.
  if (almacen.rutaFichero.isEmpty()) return;

  // For example, errorGuardar "No se pudo guardar" with cause "disco lleno" becomes "No se pudo
  // guardar (disco lleno)" when conDescripcion is set.
  const auto fallo = [&](const QString& causa) {
    QString texto = textos.errorGuardar;
    if (textos.conDescripcion) texto += QStringLiteral(" (") + causa + QLatin1Char(')');
    plataforma.mostrarMensaje(texto, Icono::Critico);
  };
  QString error;
  // Built whole before the file is touched: a bad item leaves no empty file.
  const std::optional<QString> linea = LineaPorcentajes(valorNumero, &error);
  if (!linea) return fallo(error);
  if (!EscribirFicheroCompleto(almacen.rutaFichero, CodificarTextoCRLF(*linea + QLatin1Char('\n')),
                               &error))
    fallo(error);
}

void LeerFicheroPorcentajes(Almacen& almacen, Plataforma& plataforma,
                            const PonerValorNumero& ponerValorNumero,
                            const MensajesPorcentajes& textos) {
  PrepararDialogo(almacen, QStringLiteral("Cargar Porcentajes"));
  almacen.rutaFichero =
      MostrarDialogoAbrir(plataforma, almacen.dialogoFichero, almacen.resultadoDialogo);
  if (almacen.rutaFichero.isEmpty()) return;

  QByteArray datos;
  QString error;
  // Reading stops at TAM_MAXIMO_PORCENTAJES (64 KiB); a larger file, like a read error, ends in
  // the single load failure message.
  bool bien = LeerFicheroCompleto(almacen.rutaFichero, &datos, &error, TAM_MAXIMO_PORCENTAJES);
  if (bien) {
    QString texto = DecodificarTexto(datos);
    // CR, LF and CR LF alike end the line: a lone CR kept inside an item
    // would become a line end when the values are saved again.
    const auto fin = std::find_if(texto.cbegin(), texto.cend(), [](QChar c) {
      return c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    // A file with no line end at all is kept whole as its only line.
    texto.truncate(fin - texto.cbegin());
    // A blank first line fails before any control is touched.
    bien = !texto.trimmed().isEmpty() && AplicarLineaPorcentajes(texto, ponerValorNumero);
  }
  // Read errors, a blank line and a refused item all show the same text, without the cause.
  if (!bien) plataforma.mostrarMensaje(textos.errorCargar, Icono::Critico);
}

}  // namespace vx
