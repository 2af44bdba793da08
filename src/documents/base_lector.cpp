// Opening a Base: every section the reader knows is applied in document
// order on top of a new Base; failures are logged per section and shown once.
#include <QDomDocument>
#include <exception>

#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "documents/base_documento.h"
#include "documents/base_secciones.h"
#include "documents/base_xml.h"
#include "platform/api/plataforma.h"
#include "processing/calculo.h"

namespace vx {
namespace {

using base::Atributo;
using base::Fallos;
using base::NombreMayusculas;

// The name is already upper-cased and the keys are upper-case, so section names match regardless
// of their case in the file.
bool Es(const QString& nombreMayusculas, const char* clave) {
  return nombreMayusculas == QLatin1String(clave);
}

// Counts as the attribute reads: a failure when absent or not a number.
std::optional<int16_t> Activado(const QDomNode& filtro, Fallos& fallos) {
  // A missing attribute or a non-number yields nullopt, with the failure recorded in fallos.
  const auto v = Atributo(filtro, "activado", fallos);
  if (!v) return std::nullopt;
  return base::Entero<int16_t>(*v, fallos);
}

// Only element children with a nombre attribute count. Names are matched upper-cased against the
// known sections, an unknown name is skipped without a log line, and each matched section logs its
// failures under its own heading.
void CargarFiltrosXML(const QDomNode& filtros, Almacen& almacen, QString& errores) {
  base::ParaCadaHijo(filtros, [&](const QDomNode& nodo) {
    const QDomElement e = nodo.toElement();
    if (e.isNull() || !e.hasAttribute(QStringLiteral("nombre"))) return;
    const QString nombre = e.attribute(QStringLiteral("nombre")).toUpper();
    for (const base::SeccionFiltro& s : base::SeccionesFiltros()) {
      if (nombre != QLatin1String(s.nombre)) continue;
      Fallos fallos;
      if (s.grupo) {
        // A group row is rebuilt off after its children, then switched on.
        s.leer(nodo, almacen, fallos);
        const auto activado = Activado(nodo, fallos);
        // A missing or non-numeric activado switches the group off, whatever its children set.
        almacen.filtroActivo[s.fila] = activado && *activado == 1;
      } else {
        // For an ordinary filter, activado=1 switches the row on before its values are read; any
        // other value leaves the row as it was.
        const auto activado = Activado(nodo, fallos);
        if (activado && *activado == 1) almacen.filtroActivo[s.fila] = true;
        s.leer(nodo, almacen, fallos);
      }
      // An empty failure text adds no log line.
      AnotarErrorXML(errores, fallos.tomar(), QLatin1String(s.seccionLog));
      // Stops at the first section with this name. A filter repeated in the document is applied
      // again, and the later values overwrite the earlier ones.
      return;
    }
  });
}

// Holds the store, the view, the pending failures and the result. seccion is called once per
// section node in document order, and each handler logs its failures under its own heading through
// anotar.
class LectorBase {
 public:
  LectorBase(Almacen& almacen, VistaBase& vista) : a_(almacen), vista_(vista) {}

  void seccion(const QDomNode& nodo) {
    const QString nombre = NombreMayusculas(nodo);
    // Programa is dispatched on its own and never sets conBase, so a document holding only
    // Programa reads as no Base.
    if (Es(nombre, "PROGRAMA")) {
      programa(nodo);
      return;
    }
    // With imported bets (tipoPronostico 2), the document's marks and ASCII file name are ignored,
    // so the imported marks and file stay.
    const bool importado = a_.tipoPronostico == 2;
    bool deBase = true;
    if (Es(nombre, "COMBINACION")) {
      if (!importado) combinacion(nodo);
    } else if (Es(nombre, "COMBINACIONGANADORA")) {
      combinacionGanadora(nodo);
    } else if (Es(nombre, "COMPLEMENTARIO")) {
      complementario(nodo);
    } else if (Es(nombre, "BASEASCII")) {
      if (!importado) baseASCII(nodo);
    } else if (Es(nombre, "REDUCCION")) {
      reduccion(nodo);
    } else if (Es(nombre, "FILTROS")) {
      CargarFiltrosXML(nodo, a_, r_.errores);
    } else {
      // An unknown section is skipped silently and does not count as Base content.
      deBase = false;
    }
    r_.conBase = r_.conBase || deBase;
  }

  LecturaBase& resultado() { return r_; }

 private:
  // Every handler ends here, so failures are logged under the heading of the section that produced
  // them.
  void anotar(const char* seccion) {
    AnotarErrorXML(r_.errores, fallos_.tomar(), QLatin1String(seccion));
  }

  void programa(const QDomNode& nodo) {
    const QDomElement e = nodo.toElement();
    // An absent game index leaves the game as it is, and is no failure.
    if (!e.isNull() && e.hasAttribute(QStringLiteral("IDtipojuego"))) {
      const auto indice = base::Entero<int16_t>(e.attribute(QStringLiteral("IDtipojuego")), fallos_);
      // The switch unmarks the grid: it runs only when the game changes, so
      // the marks of imported bets survive the same game.
      if (indice && *indice >= 0 && *indice <= 2 && *indice != IndiceJuego(a_.tipoJuego))
        vista_.seleccionarJuego(a_, *indice);
    }
    // A non-numeric game index is logged under TIPOJUEGO.
    anotar("TIPOJUEGO");
  }

  // The highest number of the game the Base is for.
  int MaximoNumero() const {
    // Falls back to MAX_NUMERO when the game's maximum is unset or out of range, so no accepted
    // number exceeds MAX_NUMERO.
    return a_.maxNumeroJuego >= 1 && a_.maxNumeroJuego <= MAX_NUMERO ? a_.maxNumeroJuego : MAX_NUMERO;
  }

  void combinacion(const QDomNode& nodo) {
    static const QString kNumero = QStringLiteral("Número");
    static const QString kReintegro = QStringLiteral("Reintegro");
    static const QString kTipo = QStringLiteral("Tipo de reintegro");
    // The limit reflects the game set when this section is met; the writer puts Programa before
    // it, so a switched game's maximum applies.
    const int maxNumero = MaximoNumero();
    // EURODREAMS shows the sueños 1..5 on the reintegro labels.
    const bool suenos = a_.tipoJuego == QLatin1String("EURODREAMS");
    base::ParaCadaHijo(nodo, [&](const QDomNode& hijo) {
      const QString nombre = NombreMayusculas(hijo);
      if (Es(nombre, "BASE_NUMEROS")) {
        // Marks are only ever set here, never cleared, because the store was unmarked by
        // CrearNuevaBase when the bets are not imported.
        if (const auto v = Atributo(hijo, "numeros", fallos_))
          base::LeerIndices(*v, 1, maxNumero, false, kNumero, fallos_,
                            [&](int n) { a_.numeroMarcado[n] = 1; });
      } else if (Es(nombre, "BASE_REINTEGROS")) {
        if (const auto v = Atributo(hijo, "numeros", fallos_))
          base::LeerIndices(*v, suenos ? 1 : 0, suenos ? 5 : 9, false, kReintegro, fallos_,
                            [&](int r) { a_.reintegroMarcado[r] = 1; });
        // A missing or out-of-range tipo is logged, and tipoReintegro keeps its value.
        if (const auto v = Atributo(hijo, "tipo", fallos_))
          if (const auto t = base::Indice<int16_t>(*v, 0, 2, kTipo, fallos_))
            a_.tipoReintegro = static_cast<int16_t>(*t);
      }
    });
    // The counters are recomputed from the new marks before the failures are logged.
    ActualizarContadores(a_);
    anotar("NUMEROS-REINTEGROS");
  }

  void combinacionGanadora(const QDomNode& nodo) {
    static const QString kNumero = QStringLiteral("Número ganador");
    // Each of the six positions accepts 0..MaximoNumero; a missing valor attribute is logged and
    // the winning combination is left unchanged.
    if (const auto v = Atributo(nodo, "valor", fallos_))
      base::LeerValoresPorPosicion(*v, a_.combinacionGanadora, 6, fallos_,
                                   [&](const QString& item) -> std::optional<uint8_t> {
                                     const auto n = base::Indice<uint8_t>(item, 0, MaximoNumero(),
                                                                          kNumero, fallos_);
                                     if (!n) return std::nullopt;
                                     return static_cast<uint8_t>(*n);
                                   });
    anotar("COMBINACION GANADORA");
  }

  void complementario(const QDomNode& nodo) {
    static const QString kComplementario = QStringLiteral("Complementario");
    // The complementario has the same range as the winning numbers; a bad value leaves
    // complementarioGanador unchanged.
    if (const auto v = Atributo(nodo, "valor", fallos_))
      if (const auto c = base::Indice<uint8_t>(*v, 0, MaximoNumero(), kComplementario, fallos_))
        a_.complementarioGanador = static_cast<uint8_t>(*c);
    anotar("COMPLEMENTARIO");
  }

  void baseASCII(const QDomNode& nodo) {
    if (const auto v = Atributo(nodo, "valor", fallos_))
      if (!v->isEmpty()) r_.ficheroASCII = *v;
    anotar("BASE ASCII");
  }

  // Parses valor as the destination's own integer type; a missing or unparsable value is logged
  // and the current value kept.
  template <class T>
  void valorReduccion(const QDomNode& hijo, T& destino) {
    if (const auto v = Atributo(hijo, "valor", fallos_))
      if (const auto n = base::Entero<T>(*v, fallos_)) destino = *n;
  }

  void reduccion(const QDomNode& nodo) {
    static const QString kTipo = QStringLiteral("Tipo de reducción");
    base::ParaCadaHijo(nodo, [&](const QDomNode& hijo) {
      const QString nombre = NombreMayusculas(hijo);
      if (Es(nombre, "TIPO")) {
        // Only the levels the reduction knows: 0 none, 1..4 "al 5".."al 2".
        if (const auto v = Atributo(hijo, "valor", fallos_))
          if (const auto t = base::Indice<int16_t>(*v, 0, 4, kTipo, fallos_))
            a_.tipoReduccion = static_cast<int16_t>(*t);
        // The reduction row follows tipoReduccion even when valor was bad and the old type was
        // kept.
        a_.filtroActivo[FILA_REDUCCION] = a_.tipoReduccion != 0;
      } else if (Es(nombre, "PORCENTAJE")) {
        valorReduccion(hijo, a_.porcentajeReduccion);
      } else if (Es(nombre, "ACTIVARNUMEROAPUESTAS")) {
        valorReduccion(hijo, a_.activarNumeroApuestas);
      } else if (Es(nombre, "NUAPUESTAS")) {
        valorReduccion(hijo, a_.numApuestasReduccion);
      } else if (Es(nombre, "APUESTASEXACTAS")) {
        valorReduccion(hijo, a_.apuestasExactas);
      } else if (Es(nombre, "ACTIVARCICLOS")) {
        valorReduccion(hijo, a_.activarCiclos);
      } else if (Es(nombre, "ALEATORIO")) {
        valorReduccion(hijo, a_.reduccionAleatoria);
      }
      // The log is written after every child, not once for the whole section.
      anotar("REDUCCION");
    });
  }

  Almacen& a_;
  VistaBase& vista_;
  Fallos fallos_;
  LecturaBase r_;
};

}  // namespace

void AnotarErrorXML(QString& errores, const QString& mensaje, const QString& seccion) {
  if (mensaje.isEmpty()) return;
  errores += seccion + QStringLiteral(" : ") + mensaje + QStringLiteral("\r\n");
}

LecturaBase LeerBaseXML(Almacen& almacen, const QByteArray& datos, VistaBase& vista) {
  LectorBase lector(almacen, vista);
  QDomDocument documento;
  // A parse failure does not stop the read: the walk below still runs over documento, and one
  // FICHERO line is added afterwards.
  const bool cargado = CargarDocumentoXML(datos, documento, nullptr);
  // Every element two levels down is a section; the names of the two outer
  // levels are not checked.
  base::ParaCadaHijo(documento, [&](const QDomNode& raiz) {
    base::ParaCadaHijo(raiz, [&](const QDomNode& nivel) {
      base::ParaCadaHijo(nivel, [&](const QDomNode& seccion) { lector.seccion(seccion); });
    });
  });
  if (!cargado)
    AnotarErrorXML(lector.resultado().errores, MENSAJE_ERROR_ABRIR_BASE, QStringLiteral("FICHERO"));
  return lector.resultado();
}

void AbrirBaseXML(Almacen& almacen, Plataforma& plataforma, VistaBase* vista) {
  // Without a window, a default VistaBase does the store's part of the game switch and redraws
  // nothing.
  VistaBase porDefecto;
  VistaBase& v = vista ? *vista : porDefecto;

  TDialogoFichero& d = almacen.dialogoFichero;
  d.filtro = FILTRO_DIALOGO_BASE;
  d.indiceFiltro = 1;
  d.nombreFichero.clear();
  d.titulo = QStringLiteral("Abrir Fichero BASE en XML");
  almacen.rutaFichero = MostrarDialogoAbrir(plataforma, d, almacen.resultadoDialogo);
  const QString ruta = almacen.rutaFichero;
  // A cancelled dialog, or a blank path, changes nothing.
  if (ruta.trimmed().isEmpty()) return;

  try {
    // The store is reset before the file is read. If the reset throws, the open stops with one
    // message and nothing is read.
    CrearNuevaBase(almacen, &v);
    almacen.nombreBase = NombreSinCarpeta(ruta);
  } catch (const std::exception&) {
    plataforma.mostrarMensaje(MENSAJE_ERROR_ABRIR_BASE, Icono::Critico);
    return;
  }

  // From here on the open runs to its end whatever the file holds.
  LecturaBase lectura;
  try {
    QByteArray datos;
    // A file that cannot be read whole within TAM_MAXIMO_BASE goes to the reader as empty data, so
    // the same log path reports it.
    if (!LeerFicheroCompleto(ruta, &datos, nullptr, TAM_MAXIMO_BASE)) datos.clear();
    lectura = LeerBaseXML(almacen, datos, v);
    // Only a Base read whole is the player's own to replace: a file the open
    // could not read, or that holds no Base, may be all he has of it.
    if (lectura.errores.isEmpty() && lectura.conBase) almacen.baseEnUso = RecordarFichero(ruta, datos);
  } catch (const std::exception&) {
    // An exception during the read is logged like a parse failure; values already applied to the
    // store stay.
    AnotarErrorXML(lectura.errores, MENSAJE_ERROR_ABRIR_BASE, QStringLiteral("FICHERO"));
  }

  // All section failures are shown together in one message.
  if (!lectura.errores.isEmpty())
    plataforma.mostrarMensaje(
        QStringLiteral("ERRORES detectados al abrir la BASE:\r\n\r\n") + lectura.errores,
        Icono::Critico);
  if (!lectura.ficheroASCII.isEmpty())
    plataforma.mostrarMensaje(
        QStringLiteral("AVISO : La Base fue importada desde el fichero en ASCII: (") +
            lectura.ficheroASCII +
            QStringLiteral(")\r\nDebe importarlo de nuevo con la opción 'Desde Archivo' si quiere "
                           "que su Combinación parta de dicho fichero."),
        Icono::Exclamacion);
  // The opened Base is marked as saved even when errors were shown, and the window is redrawn from
  // the store.
  almacen.baseGuardada = true;
  v.refrescar();
}

}  // namespace vx
