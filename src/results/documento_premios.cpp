#include "results/documento_premios.h"

#include "core/dias.h"

#include <QDomDocument>
#include <QDomElement>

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
const std::array<QString, CATEGORIAS_CALCULADORA> kElementos = {
    QStringLiteral("Premios_De6"), QStringLiteral("Premios_De5C"), QStringLiteral("Premios_De5"),
    QStringLiteral("Premios_De4"), QStringLiteral("Premios_De3")};

QString Atributo(const QDomElement& e, const QString& nombre, bool& falta, QString& motivo) {
  if (!e.hasAttribute(nombre)) {
    falta = true;
    motivo = QStringLiteral("falta el atributo '%1' en %2").arg(nombre, e.tagName());
  }
  return e.attribute(nombre);
}

}  // namespace

QByteArray DocumentoPremiosXML(const ValoresPremios& v, const QDateTime& ahora) {
  const QString fin = QStringLiteral("\r\n");
  auto a = [](const QString& valor) { return EscaparAtributoXML(valor); };
  QString t;
  t += QStringLiteral("<XML>") + fin + QStringLiteral("<BASE>") + fin;
  t += QStringLiteral("<DatosGeneracionFicheroXML fecha='%1' hora='%2'/>")
           .arg(ahora.date().toString(QStringLiteral("dd/MM/yyyy")),
                ahora.time().toString(QStringLiteral("HH:mm:ss"))) + fin;
  t += QStringLiteral("<Programa nombre='VELTRAMIX' version='") + VERSION_PROGRAMA +
       QStringLiteral("'/>") + fin;
  t += QStringLiteral("<Sorteos>") + fin;
  t += QStringLiteral("<Sorteo anio='%1' numero='%2' dia='%3'>").arg(a(v.anio), a(v.numero), a(v.dia)) + fin;
  t += QStringLiteral("<NumerosGanadores valor='") + ListaNumeros(v.numerosGanadores) +
       QStringLiteral("'/>") + fin;
  t += QStringLiteral("<Complementario valor='%1'/>").arg(v.complementario) + fin;
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k)
    t += QStringLiteral("<%1 numeroPremios='%2' euros='%3'/>")
             .arg(kElementos[k], a(v.cuentas[k]), a(v.euros[k])) + fin;
  t += QStringLiteral("</Sorteo>") + fin + QStringLiteral("</Sorteos>") + fin;
  t += QStringLiteral("</BASE>") + fin + QStringLiteral("</XML>") + fin;
  QDomDocument documento;
  QString error;
  if (!CargarDocumentoXML(t.toUtf8(), documento, &error)) return t.toUtf8();
  return documento.toByteArray(1);
}

LecturaPremios LeerDocumentoPremios(const QByteArray& datos, ValoresPremios& v, QString& motivo) {
  QDomDocument documento;
  if (!CargarDocumentoXML(datos, documento, &motivo)) return LecturaPremios::NoParsea;
  bool falta = false;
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
  if (almacen.rutaFichero.isEmpty()) return false;
  QString error;
  if (!EscribirFicheroCompleto(almacen.rutaFichero,
                               DocumentoPremiosXML(v, QDateTime::currentDateTime()), &error)) {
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
  plataforma.mostrarMensaje(
      QStringLiteral("ERROR AL ABRIR EL FICHERO EN XML (") + motivo + QLatin1Char(')'), Icono::Critico);
  return false;
}

}  // namespace vx
