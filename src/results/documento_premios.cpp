/*
 * Saves and opens the prize calculator's values as a small XML document. Writing lays the text out
 * with EscritorXML, which keeps attributes in a fixed order, and returns nothing unless the result
 * parses again. Reading goes three element levels down to SORTEOS and SORTEO and copies attribute
 * texts into ValoresPremios without converting them. GuardarPremiosXML and AbrirPremiosXML set up
 * the shared Almacen's file dialog and overwrite its rutaFichero. They then write or read the file
 * and show any error with the critical icon.
 */
#include "results/documento_premios.h"

#include "core/dias.h"

#include <QDomDocument>
#include <QDomElement>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "documents/base_xml.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// One draw with its seven categories takes about one kilobyte.
constexpr qint64 kTamMaximoDocumento = qint64{1} << 20;

const QString kFiltroPremios =
    QStringLiteral("Fichero de premios (*.XML)|*.XML|todos los archivos (*.*)|*.*|");
// Indexed in calculator row order, the same order as the cuentas and euros arrays.
const std::array<QString, CATEGORIAS_CALCULADORA> kElementos = {
    QStringLiteral("Premios_De6"), QStringLiteral("Premios_De5C"), QStringLiteral("Premios_De5"),
    QStringLiteral("Premios_De4"), QStringLiteral("Premios_De3")};

// Unlike a throwing reader, this records the reason and returns an empty text. Since falta is
// never reset here, callers check it after each call and stop at the first missing attribute.
QString Atributo(const QDomElement& e, const QString& nombre, bool& falta, QString& motivo) {
  if (!e.hasAttribute(nombre)) {
    falta = true;
    motivo = QStringLiteral("falta el atributo '%1' en %2").arg(nombre, e.tagName());
  }
  return e.attribute(nombre);
}

// The document laid out as Qt's DOM writer lays it out (one space of
// indentation per level, double quotes, its escapes, "\n" line ends, no
// declaration), with the attributes in the order given: the DOM writer orders
// them by a hash seeded per process, so two saves would differ.
class EscritorXML {
 public:
  using Atributos = std::initializer_list<std::pair<QString, QString>>;

  void Abrir(const QString& nombre, Atributos atributos = {}) {
    // The tag is written at the current depth before the name is pushed, so its children get one
    // more space of indentation.
    Etiqueta(nombre, atributos, QStringLiteral(">"));
    abiertos_.push_back(nombre);
  }
  void Vacio(const QString& nombre, Atributos atributos) { Etiqueta(nombre, atributos, QStringLiteral("/>")); }
  // Needs an open element. Popping before Sangria lines the closing tag up with its opening tag.
  void Cerrar() {
    const QString nombre = abiertos_.back();
    abiertos_.pop_back();
    texto_ += Sangria() + QStringLiteral("</") + nombre + QStringLiteral(">\n");
  }
  QByteArray Bytes() const { return texto_.toUtf8(); }

 private:
  QString Sangria() const { return QString(static_cast<qsizetype>(abiertos_.size()), QLatin1Char(' ')); }
  // Only attribute values are escaped; element and attribute names are written exactly as given.
  void Etiqueta(const QString& nombre, Atributos atributos, const QString& cierre) {
    texto_ += Sangria() + QLatin1Char('<') + nombre;
    for (const auto& [atributo, valor] : atributos)
      texto_ += QLatin1Char(' ') + atributo + QStringLiteral("=\"") + EscaparAtributoComillasXML(valor) +
                QLatin1Char('"');
    texto_ += cierre + QLatin1Char('\n');
  }

  QString texto_;
  std::vector<QString> abiertos_;
};

}  // namespace

QByteArray DocumentoPremiosXML(const ValoresPremios& v, const QDateTime& ahora, QString* error) {
  EscritorXML x;
  x.Abrir(QStringLiteral("XML"));
  x.Abrir(QStringLiteral("BASE"));
  // Date and time come from the ahora argument, so the bytes depend only on the inputs.
  x.Vacio(QStringLiteral("DatosGeneracionFicheroXML"),
          {{QStringLiteral("fecha"), ahora.date().toString(QStringLiteral("dd/MM/yyyy"))},
           {QStringLiteral("hora"), ahora.time().toString(QStringLiteral("HH:mm:ss"))}});
  x.Vacio(QStringLiteral("Programa"),
          {{QStringLiteral("nombre"), QStringLiteral("VELTRAMIX")}, {QStringLiteral("version"), VERSION_PROGRAMA}});
  x.Abrir(QStringLiteral("Sorteos"));
  x.Abrir(QStringLiteral("Sorteo"),
          {{QStringLiteral("anio"), v.anio}, {QStringLiteral("numero"), v.numero}, {QStringLiteral("dia"), v.dia}});
  x.Vacio(QStringLiteral("NumerosGanadores"), {{QStringLiteral("valor"), ListaNumeros(v.numerosGanadores)}});
  // A complementario of 0 is written as "0".
  x.Vacio(QStringLiteral("Complementario"), {{QStringLiteral("valor"), QString::number(v.complementario)}});
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k)
    x.Vacio(kElementos[k],
            {{QStringLiteral("numeroPremios"), v.cuentas[k]}, {QStringLiteral("euros"), v.euros[k]}});
  // These four closes match XML, BASE, Sorteos and Sorteo, in reverse order.
  x.Cerrar();
  x.Cerrar();
  x.Cerrar();
  x.Cerrar();
  const QByteArray datos = x.Bytes();
  // A document the reader could not load is never written.
  QDomDocument documento;
  // On failure the result is empty and error holds the parser's reason; callers treat empty as
  // failure.
  if (!CargarDocumentoXML(datos, documento, error)) return {};
  return datos;
}

LecturaPremios LeerDocumentoPremios(const QByteArray& datos, ValoresPremios& v, QString& motivo) {
  QDomDocument documento;
  if (!CargarDocumentoXML(datos, documento, &motivo)) return LecturaPremios::NoParsea;
  bool falta = false;
  // The names of the first two levels are not checked. Each SORTEO found overwrites v, so the last
  // one wins. v changes as it is read, so a failure partway leaves it partly updated.
  for (QDomNode arriba = documento.firstChild(); !arriba.isNull(); arriba = arriba.nextSibling()) {
    if (!arriba.hasChildNodes()) continue;
    for (QDomElement medio = arriba.firstChildElement(); !medio.isNull(); medio = medio.nextSiblingElement()) {
      if (!medio.hasChildNodes()) continue;
      for (QDomElement sorteos = medio.firstChildElement(); !sorteos.isNull();
           sorteos = sorteos.nextSiblingElement()) {
        if (sorteos.tagName().toUpper() != QLatin1String("SORTEOS")) continue;
        for (QDomElement s = sorteos.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
          if (s.tagName().toUpper() != QLatin1String("SORTEO")) continue;
          const QString anio = Atributo(s, QStringLiteral("anio"), falta, motivo);
          if (falta) return LecturaPremios::Fallo;
          v.anio = anio;
          const QString dia = Atributo(s, QStringLiteral("dia"), falta, motivo);
          if (falta) return LecturaPremios::Fallo;
          // A weekday left unselected is written empty and read back so.
          if (!dia.isEmpty() && (dia.size() != 1 || !LETRAS_DIA.contains(dia))) {
            motivo = QStringLiteral("el día '%1' no es válido").arg(dia);
            return LecturaPremios::Fallo;
          }
          v.dia = dia;
          const QString numero = Atributo(s, QStringLiteral("numero"), falta, motivo);
          if (falta) return LecturaPremios::Fallo;
          v.numero = numero;
          // Categories missing from the file keep their previous values in v. Counts and euros are
          // stored as text without being checked.
          for (QDomElement p = s.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
            for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
              if (p.tagName().toUpper() != kElementos[k].toUpper()) continue;
              const QString cuenta = Atributo(p, QStringLiteral("numeroPremios"), falta, motivo);
              if (falta) return LecturaPremios::Fallo;
              v.cuentas[k] = cuenta;
              const QString euros = Atributo(p, QStringLiteral("euros"), falta, motivo);
              if (falta) return LecturaPremios::Fallo;
              v.euros[k] = euros;
            }
          }
        }
      }
    }
  }
  // Also returned when no SORTEO is found, in which case v is left untouched.
  return LecturaPremios::Bien;
}

bool GuardarPremiosXML(Almacen& almacen, Plataforma& plataforma, const ValoresPremios& v) {
  TDialogoFichero& d = almacen.dialogoFichero;
  d.filtro = kFiltroPremios;
  d.indiceFiltro = 1;
  d.titulo = QStringLiteral("Guardar Premios en formato XML");
  d.nombreFichero = QStringLiteral("Sin guardar.xml");
  int32_t resultado = 0;
  almacen.rutaFichero = MostrarDialogoGuardar(plataforma, d, resultado, QStringLiteral(".xml"));
  // An empty path means the dialog was cancelled, so nothing is written.
  if (almacen.rutaFichero.isEmpty()) return false;
  QString error;
  const QByteArray datos = DocumentoPremiosXML(v, QDateTime::currentDateTime(), &error);
  // An empty result from DocumentoPremiosXML means the text did not parse again; error then holds
  // the reason.
  if (datos.isEmpty() || !EscribirFicheroCompleto(almacen.rutaFichero, datos, &error)) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML (") + error + QLatin1Char(')'), Icono::Critico);
    return false;
  }
  return true;
}

bool AbrirPremiosXML(Almacen& almacen, Plataforma& plataforma, ValoresPremios& v) {
  TDialogoFichero& d = almacen.dialogoFichero;
  d.filtro = kFiltroPremios;
  d.indiceFiltro = 1;
  d.titulo = QStringLiteral("Abrir Premios en formato XML");
  d.nombreFichero.clear();
  int32_t resultado = 0;
  almacen.rutaFichero = MostrarDialogoAbrir(plataforma, d, resultado);
  if (almacen.rutaFichero.trimmed().isEmpty()) return false;
  QByteArray datos;
  QString motivo;
  // Files larger than kTamMaximoDocumento are refused before any parsing.
  if (!LeerFicheroCompleto(almacen.rutaFichero, &datos, &motivo, kTamMaximoDocumento)) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR AL ABRIR EL FICHERO EN XML (") + motivo + QLatin1Char(')'), Icono::Critico);
    return false;
  }
  switch (LeerDocumentoPremios(datos, v, motivo)) {
    case LecturaPremios::Bien:
      return true;
    case LecturaPremios::NoParsea:
      plataforma.mostrarMensaje(
          QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (") + motivo + QLatin1Char(')'), Icono::Critico);
      return true;
    case LecturaPremios::Fallo:
      break;
  }
  // Reached on Fallo, with motivo naming the missing attribute or the invalid day.
  plataforma.mostrarMensaje(
      QStringLiteral("ERROR AL ABRIR EL FICHERO EN XML (") + motivo + QLatin1Char(')'), Icono::Critico);
  return false;
}

}  // namespace vx
