/*
 * Builds the results service address, fetches the reply and walks its XML into combination and
 * draw records. The walk goes from the top nodes to the element named like the requested game,
 * then to its COMBINACIONES and SORTEOS lists, and then to each item. Every attribute read or
 * conversion that fails throws FalloValor. LeerRespuestaResultados catches it, records a Descarga
 * failure and keeps what was read before. XML that does not parse is reported as Analisis before
 * any walking. MensajeFalloResultados and AvisarFalloResultados turn either failure into the
 * client's message.
 */
#include "results/cliente_resultados.h"

#include "core/dias.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>
#include <QStringList>
#include <limits>
#include <optional>

#include "core/formato.h"
#include "documents/base_xml.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// The query string already starts with "?", so every part appended later begins with "&".
const QString kRuta = QStringLiteral("/servicios/v1/xml2/eurodreams?temporada=todas");

// A value that stops the walk; its text is the failure's description.
struct FalloValor {
  QString descripcion;
};

// Element names compare in upper case; text, comments and other non-element nodes never match.
bool MismoNombre(const QDomNode& nodo, const QString& nombre) {
  return nodo.isElement() && nodo.nodeName().toUpper() == nombre.toUpper();
}

// A missing attribute stops the walk; a present but empty one is returned as is, and each caller
// decides what blank means.
QString Atributo(const QDomElement& e, const QString& nombre) {
  if (!e.hasAttribute(nombre))
    throw FalloValor{QStringLiteral("falta el atributo '%1' en %2").arg(nombre, e.tagName())};
  return e.attribute(nombre);
}

int64_t Entero(const QDomElement& e, const QString& nombre, const QString& texto, int64_t minimo,
               int64_t maximo) {
  bool ok = false;
  // The text is trimmed and then read as a 64-bit integer, so an empty text, a decimal or a value
  // beyond that range counts as not a number.
  const qlonglong v = texto.trimmed().toLongLong(&ok);
  if (!ok)
    throw FalloValor{QStringLiteral("el valor '%1' del atributo '%2' de %3 no es un número")
                         .arg(texto, nombre, e.tagName())};
  // Range check. For example, "300" in a list of numbers limited to 0..255 throws the overflow
  // message with both bounds.
  if (v < minimo || v > maximo)
    throw FalloValor{QStringLiteral("desbordamiento: el valor %1 del atributo '%2' de %3 no está "
                                    "entre %4 y %5")
                         .arg(v)
                         .arg(nombre, e.tagName())
                         .arg(minimo)
                         .arg(maximo)};
  return v;
}

int64_t EnteroAtributo(const QDomElement& e, const QString& nombre, int64_t minimo, int64_t maximo) {
  return Entero(e, nombre, Atributo(e, nombre), minimo, maximo);
}

// Amounts come the Spanish way: "." groups thousands and "," starts the
// decimals ("1.000.000", "2.500", "1.234.567,5"). A "." is read as a decimal
// point only where the text cannot be a grouped number ("1234.56", "12.5",
// "0.05"): one to three digits, not starting with 0, then whole groups of
// three, each after a ".". So "0.500" is 0.5: no grouped number starts with 0.
std::optional<double> LeerImporte(const QString& texto) {
  static const QRegularExpression kMiles(QStringLiteral("^[+-]?[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
  // Any comma, or a text that is exactly a thousands-grouped integer such as "1.000", goes to the
  // Spanish reader; anything else, including plain digits, goes to the document reader.
  if (texto.contains(QLatin1Char(',')) || kMiles.match(texto).hasMatch()) return LeerDecimal(texto);
  return LeerDecimalDocumento(texto);
}

// Every amount of every client (premio, recaudacion, bote) is read here.
double Decimal(const QDomElement& e, const QString& nombre, bool blancoEsCero) {
  const QString texto = Atributo(e, nombre).trimmed();
  // Only callers passing blancoEsCero accept a blank: category prizes do, while recaudacion and
  // bote do not, so a blank there stops the walk.
  if (texto.isEmpty() && blancoEsCero) return 0;
  const auto v = LeerImporte(texto);
  if (!v)
    throw FalloValor{QStringLiteral("el valor '%1' del atributo '%2' de %3 no es un número")
                         .arg(texto, nombre, e.tagName())};
  return *v;
}

uint8_t Dia(const QDomElement& e) { return DiaDeLetra(Atributo(e, QStringLiteral("dia"))); }

void LeerFechaSorteo(const QDomElement& e, int16_t& anio, int16_t& sorteo, uint8_t& dia) {
  // Both values are range-checked against int16 before the casts, so the narrowing never wraps; a
  // draw number cannot be negative.
  anio = static_cast<int16_t>(EnteroAtributo(e, QStringLiteral("anio"),
                                             std::numeric_limits<int16_t>::min(),
                                             std::numeric_limits<int16_t>::max()));
  sorteo = static_cast<int16_t>(
      EnteroAtributo(e, QStringLiteral("sorteo"), 0, std::numeric_limits<int16_t>::max()));
  dia = Dia(e);
}

CombinacionSorteo LeerCombinacion(const QDomElement& e) {
  CombinacionSorteo c;
  const QString nombre = QStringLiteral("numeros");
  const QStringList items = Atributo(e, nombre).split(QLatin1Char(','));
  // Items land at indices 1..8, and index 0 stays unused, so a ninth item would have no slot.
  if (items.size() > 8)
    throw FalloValor{QStringLiteral("la lista de números '%1' tiene más de 8 valores")
                         .arg(e.attribute(nombre))};
  for (qsizetype k = 0; k < items.size(); ++k) {
    // Blank items are skipped and their slot stays 0: "1,,3" leaves slot 2 at 0, and a trailing
    // comma adds nothing.
    if (items.at(k).trimmed().isEmpty()) continue;
    c.numeros[static_cast<size_t>(k + 1)] = static_cast<uint8_t>(Entero(e, nombre, items.at(k), 0, 255));
  }
  LeerFechaSorteo(e, c.anio, c.sorteo, c.dia);
  return c;
}

void LeerCategorias(const QDomElement& sorteo, DatosSorteo& d, bool completa) {
  static const std::array<QString, NUM_CATEGORIAS> kNombres = {
      QStringLiteral("CAT6R"), QStringLiteral("CAT6"), QStringLiteral("CAT5C"),
      QStringLiteral("CAT5"),  QStringLiteral("CAT4"), QStringLiteral("CAT3")};
  // Every ESCRUTINIO child is searched; a category that appears again later overwrites the earlier
  // value.
  for (QDomNode esc = sorteo.firstChild(); !esc.isNull(); esc = esc.nextSibling()) {
    if (!MismoNombre(esc, QStringLiteral("ESCRUTINIO"))) continue;
    for (QDomNode cat = esc.firstChild(); !cat.isNull(); cat = cat.nextSibling()) {
      for (int k = 0; k < NUM_CATEGORIAS; ++k) {
        if (!MismoNombre(cat, kNombres[k])) continue;
        const QDomElement c = cat.toElement();
        d.categorias[k].premio = Decimal(c, QStringLiteral("premio"), true);
        // In Premios mode only premio is read. CAT6R never gets acertantes. A blank count is 0,
        // but a missing attribute throws.
        if (completa && k != CAT6R) {
          const QString a = Atributo(c, QStringLiteral("acertantes"));
          d.categorias[k].acertantes =
              a.trimmed().isEmpty()
                  ? 0
                  : static_cast<int32_t>(Entero(c, QStringLiteral("acertantes"), a,
                                                std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
        }
      }
    }
  }
}

DatosSorteo LeerSorteo(const QDomElement& e, LecturaSorteos lectura) {
  DatosSorteo d;
  // The date fields are read first, so a draw missing "anio" fails before its other attributes are
  // looked at.
  LeerFechaSorteo(e, d.anio, d.sorteo, d.dia);
  const bool completa = lectura == LecturaSorteos::Completa;
  if (completa) {
    d.fecha = Atributo(e, QStringLiteral("fecha")).trimmed();
    d.recaudacion = Decimal(e, QStringLiteral("recaudacion"), false);
    d.bote = Decimal(e, QStringLiteral("bote"), false);
  }
  LeerCategorias(e, d, completa);
  return d;
}

void RecorrerJuego(const QDomNode& juego, const PeticionResultados& p, ResultadosDescargados& r) {
  for (QDomNode lista = juego.firstChild(); !lista.isNull(); lista = lista.nextSibling()) {
    // Empty lists are passed over without a name check.
    if (!lista.hasChildNodes()) continue;
    if (p.leerCombinaciones && MismoNombre(lista, QStringLiteral("COMBINACIONES"))) {
      for (QDomNode c = lista.firstChild(); !c.isNull(); c = c.nextSibling())
        if (MismoNombre(c, QStringLiteral("COMBINACION")))
          r.combinaciones.push_back(LeerCombinacion(c.toElement()));
    } else if (p.sorteos != LecturaSorteos::Ninguna && MismoNombre(lista, QStringLiteral("SORTEOS"))) {
      for (QDomNode s = lista.firstChild(); !s.isNull(); s = s.nextSibling())
        if (MismoNombre(s, QStringLiteral("SORTEO")))
          r.sorteos.push_back(LeerSorteo(s.toElement(), p.sorteos));
    }
  }
}

}  // namespace

QString DireccionResultados(const QString& servidor, const QString& juego, bool sinCombinaciones) {
  QString base = servidor.trimmed();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  const QString parteJuego =
      sinCombinaciones ? QStringLiteral("&combinaciones=0&juego=") : QStringLiteral("&juego=");
  // The final trim only affects spaces trailing the game name, since the server part is already
  // trimmed.
  return (base + kRuta + parteJuego + juego).trimmed();
}

ResultadosDescargados LeerRespuestaResultados(const QByteArray& respuesta,
                                              const PeticionResultados& peticion) {
  ResultadosDescargados r;
  QDomDocument documento;
  QString razon;
  // A parse failure returns before any walking, with both lists empty.
  if (!CargarDocumentoXML(respuesta, documento, &razon)) {
    r.fallo = FalloResultados::Analisis;
    r.descripcion = razon;
    return r;
  }
  try {
    // The game element is looked for among the children of every top-level node, not at any deeper
    // level.
    for (QDomNode arriba = documento.firstChild(); !arriba.isNull(); arriba = arriba.nextSibling())
      for (QDomNode juego = arriba.firstChild(); !juego.isNull(); juego = juego.nextSibling())
        if (juego.hasChildNodes() && MismoNombre(juego, peticion.juego))
          RecorrerJuego(juego, peticion, r);
  } catch (const FalloValor& f) {
    r.fallo = FalloResultados::Descarga;
    r.descripcion = f.descripcion;
  }
  return r;
}

ResultadosDescargados DescargarResultados(Plataforma& plataforma,
                                          const PeticionResultados& peticion) {
  // Only a missing reply is treated as a download failure here; any body received goes to the
  // walk.
  const RespuestaHttp respuesta = plataforma.clienteHttp().get(DireccionResultados(
      plataforma.direccionServicio(), peticion.juego, peticion.sinCombinaciones));
  if (!respuesta.recibida) {
    ResultadosDescargados r;
    r.fallo = FalloResultados::Descarga;
    r.descripcion = respuesta.error;
    return r;
  }
  return LeerRespuestaResultados(respuesta.cuerpo, peticion);
}

QString MensajeFalloResultados(const QString& textoCliente, const ResultadosDescargados& r) {
  switch (r.fallo) {
    case FalloResultados::Ninguno:
      return {};
    case FalloResultados::Analisis:
      return textoCliente + QStringLiteral(" - ") + r.descripcion;
    case FalloResultados::Descarga:
      // Descarga falls through to the parenthesised form after the switch.
      break;
  }
  return textoCliente + QStringLiteral(" (") + r.descripcion + QLatin1Char(')');
}

bool AvisarFalloResultados(Plataforma& plataforma, const QString& textoCliente,
                           const ResultadosDescargados& r) {
  if (r.correcto()) return true;
  plataforma.mostrarMensaje(MensajeFalloResultados(textoCliente, r), Icono::Critico);
  return false;
}

}  // namespace vx
