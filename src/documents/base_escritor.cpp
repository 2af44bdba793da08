// The Base document's text, and its writing to a file.
#include <QDomDocument>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "documents/base_documento.h"
#include "documents/base_secciones.h"
#include "documents/base_xml.h"

namespace vx {
namespace {

// Indexed by tipoReintegro 0..2; any other value writes an empty tipoDescripcion.
const QString kTiposReintegro[] = {QStringLiteral("Al directo"), QStringLiteral("Secuenciales"),
                                   QStringLiteral("Aleatorios")};

// Levels 1..4 map to "al 5".."al 2"; 0 and any unknown level write "-".
QString DescripcionReduccion(int16_t tipo) {
  switch (tipo) {
    case 1: return QStringLiteral("al 5");
    case 2: return QStringLiteral("al 4");
    case 3: return QStringLiteral("al 3");
    case 4: return QStringLiteral("al 2");
    default: return QStringLiteral("-");
  }
}

// One self-closing element with a numeric valor attribute: Valor("NuApuestas", 20) gives
// <NuApuestas valor='20' />.
QString Valor(const char* elemento, int64_t valor) {
  return QStringLiteral("<%1 valor='%2' />").arg(QLatin1String(elemento)).arg(valor);
}

}  // namespace

// An index outside 0..2 leaves the store untouched. A valid one switches the game and then clears
// every number and reintegro mark, so marks never carry over to another game.
void AplicarJuego(Almacen& almacen, int indice) {
  if (indice < 0 || indice > 2) return;
  CambiarJuego(almacen, indice);
  almacen.numeroMarcado.fill(0);
  almacen.reintegroMarcado.fill(0);
}

// The default view does only the store's part, with nothing redrawn.
void VistaBase::seleccionarJuego(Almacen& almacen, int indice) { AplicarJuego(almacen, indice); }

// The section order matters because the reader applies sections in document order. Programa comes
// first, so the game switch, which clears the marks, runs before Combinacion sets them and before
// the winning numbers are range-checked against the game.
QString GenerarXMLBase(const Almacen& a, const QDateTime& momento) {
  using base::Linea;
  QString t;
  Linea(t, QStringLiteral("<XML>"));
  Linea(t, QStringLiteral("<BASE>"));
  Linea(t, QStringLiteral("<DatosGeneracionFicheroXML fecha='%1' hora='%2'/>")
               .arg(momento.toString(QStringLiteral("dd/MM/yyyy")),
                    momento.toString(QStringLiteral("HH:mm:ss"))));
  Linea(t, QStringLiteral("<Programa nombre='VELTRAMIX' version='%1' IDtipojuego='%2' tipojuego='%3' />")
               .arg(EscaparAtributoXML(VERSION_PROGRAMA))
               .arg(IndiceJuego(a.tipoJuego))
               .arg(EscaparAtributoXML(a.tipoJuego)));

  Linea(t, QStringLiteral("<Combinacion>"));
  // Numbers are listed over 1..MAX_NUMERO and reintegros over 0..9 whatever the game, so only the
  // marks set in the store appear.
  Linea(t, QStringLiteral("<Base_Numeros numeros='%1' />")
               .arg(base::ListaIndices(a.numeroMarcado.data(), 1, MAX_NUMERO)));
  const int tipo = a.tipoReintegro;
  Linea(t, QStringLiteral("<Base_Reintegros numeros='%1' tipo='%2' tipoDescripcion='%3' />")
               .arg(base::ListaIndices(a.reintegroMarcado.data(), 0, 9))
               .arg(tipo)
               .arg(tipo >= 0 && tipo <= 2 ? kTiposReintegro[tipo] : QString()));
  Linea(t, QStringLiteral("</Combinacion>"));

  Linea(t, QStringLiteral("<CombinacionGanadora valor='%1' />")
               .arg(base::ListaValores(a.combinacionGanadora, 1, 6)));
  Linea(t, Valor("Complementario", a.complementarioGanador));
  // The file name is free text placed inside a quoted attribute, so it is escaped like the version
  // and game name.
  Linea(t, QStringLiteral("<BaseASCII valor='%1' />").arg(EscaparAtributoXML(a.ficheroImportado)));

  Linea(t, QStringLiteral("<Filtros>"));
  // Each filter section writes its own children between the Filtro tags; activado comes from that
  // filter's row in filtroActivo.
  for (const base::SeccionFiltro& s : base::SeccionesFiltros()) {
    Linea(t, QStringLiteral("<Filtro nombre='%1' activado='%2'>")
                 .arg(QLatin1String(s.nombre))
                 .arg(a.filtroActivo[s.fila] ? 1 : 0));
    s.escribir(a, t);
    Linea(t, QStringLiteral("</Filtro>"));
  }
  Linea(t, QStringLiteral("</Filtros>"));

  Linea(t, QStringLiteral("<Reduccion>"));
  Linea(t, QStringLiteral("<Tipo descripcion='%1' valor='%2' />")
               .arg(DescripcionReduccion(a.tipoReduccion))
               .arg(a.tipoReduccion));
  Linea(t, Valor("Porcentaje", a.porcentajeReduccion));
  Linea(t, Valor("ActivarNumeroApuestas", a.activarNumeroApuestas));
  Linea(t, Valor("NuApuestas", a.numApuestasReduccion));
  Linea(t, Valor("ApuestasExactas", a.apuestasExactas));
  Linea(t, Valor("ActivarCiclos", a.activarCiclos));
  Linea(t, Valor("Aleatorio", a.reduccionAleatoria));
  Linea(t, QStringLiteral("</Reduccion>"));
  Linea(t, QStringLiteral("</BASE>"));
  Linea(t, QStringLiteral("</XML>"));
  return t;
}

bool GuardarDocumentoBase(const Almacen& almacen, const QString& ruta, QString* error,
                          FicheroEnUso* escrito) {
  const QByteArray datos = GenerarXMLBase(almacen).toUtf8();
  // The text is parsed before it replaces the user's file, so a document the
  // reader could not load is never written.
  QDomDocument documento;
  // Either failure returns false with error filled by the step that failed; when the write fails,
  // nothing is recorded as written.
  if (!CargarDocumentoXML(datos, documento, error) || !EscribirFicheroCompleto(ruta, datos, error))
    return false;
  // escrito is filled only after the whole write has succeeded, with the exact bytes that went to
  // disk.
  if (escrito) *escrito = RecordarFichero(ruta, datos);
  return true;
}

}  // namespace vx
