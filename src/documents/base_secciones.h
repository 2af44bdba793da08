#pragma once
// Shared pieces of the Base document's writer and reader: line and list
// writing, the guarded reading steps, and the table of the 19 filter
// sections. Internal to the Base document.

#include <QDomNode>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/almacen.h"

namespace vx::base {

// ---------------------------------------------------------------- writing

// Appends `linea` and CRLF.
inline void Linea(QString& texto, const QString& linea) {
  texto += linea;
  texto += QLatin1String("\r\n");
}

// The indexes desde..hasta whose flag is not 0, ascending, joined by ",".
QString ListaIndices(const uint8_t* banderas, int desde, int hasta);

// Every value desde..hasta in index order, joined by ",".
template <class C>
QString ListaValores(const C& valores, int desde, int hasta) {
  QString r;
  for (int i = desde; i <= hasta; ++i) {
    if (i > desde) r += QLatin1Char(',');
    r += QString::number(valores[i]);
  }
  return r;
}

// "minimo-maximo".
inline QString Rango(int64_t minimo, int64_t maximo) {
  return QString::number(minimo) + QLatin1Char('-') + QString::number(maximo);
}

// ---------------------------------------------------------------- reading

// The last failure met while a section is read; each section logs at most
// one line, with the description of its last failure.
class Fallos {
 public:
  void anotar(const QString& descripcion) { ultimo_ = descripcion; }
  bool hay() const { return !ultimo_.isEmpty(); }
  // The description, and the failure forgotten.
  QString tomar() {
    QString r = ultimo_;
    ultimo_.clear();
    return r;
  }

 private:
  QString ultimo_;
};

// The node's name upper-cased: element names are matched regardless of case.
QString NombreMayusculas(const QDomNode& nodo);

// The attribute (name matched exactly); a failure when absent.
std::optional<QString> Atributo(const QDomNode& nodo, const char* nombre, Fallos& fallos);

// A whole number, blanks around it allowed, that fits [minimo, maximo]; a
// failure otherwise. `que` names the value in the failure's description.
std::optional<int64_t> EnteroEnRango(const QString& texto, int64_t minimo, int64_t maximo,
                                     const QString& que, Fallos& fallos);

// A whole number that fits the width of T ("no cabe" otherwise).
template <class T>
std::optional<T> Entero(const QString& texto, Fallos& fallos) {
  const auto v = EnteroEnRango(texto, std::numeric_limits<T>::min(),
                               std::numeric_limits<T>::max(), QString(), fallos);
  if (!v) return std::nullopt;
  return static_cast<T>(*v);
}

// A number used as an index of a table of `minimo..maximo`: read into the
// variable's width first, then checked against the table.
template <class T>
std::optional<int> Indice(const QString& texto, int minimo, int maximo, const QString& que,
                          Fallos& fallos) {
  const auto v = Entero<T>(texto, fallos);
  if (!v) return std::nullopt;
  const auto r = EnteroEnRango(QString::number(*v), minimo, maximo, que, fallos);
  if (!r) return std::nullopt;
  return static_cast<int>(*r);
}

// The items of a list value: none for the empty value, else split at ",".
QStringList Elementos(const QString& valor);

// Reads the list `valor` of table indexes minimo..maximo and calls
// `poner(indice)` for each good item; a bad item is a failure and skipped.
// With `blancoVacio` a value of blanks only holds no item.
template <class F>
void LeerIndices(const QString& valor, int minimo, int maximo, bool blancoVacio,
                 const QString& que, Fallos& fallos, F&& poner) {
  if (blancoVacio && valor.trimmed().isEmpty()) return;
  for (const QString& item : Elementos(valor))
    if (const auto i = Indice<int32_t>(item, minimo, maximo, que, fallos)) poner(*i);
}

// An accepted-count list into the seven flags of `banderas`. With
// `desdeUno` the counts 0 and below are passed over without a failure.
void LeerConteos(const QString& valor, uint8_t* banderas, bool desdeUno, bool blancoVacio,
                 Fallos& fallos);

// The child `nombre` attribute of a count element into `banderas`; the value
// is skipped when it holds only blanks.
void LeerHijoConteos(const QDomNode& hijo, uint8_t* banderas, bool desdeUno, Fallos& fallos);

// Item i (from 1) of the list into valores[i], for i up to `maximo`; items
// beyond are a failure. `leer` converts one item (nullopt = failure noted).
template <class C, class Leer>
void LeerValoresPorPosicion(const QString& valor, C& valores, int maximo, Fallos& fallos,
                            Leer&& leer) {
  const QStringList items = Elementos(valor);
  for (int i = 1; i <= items.size(); ++i) {
    if (i > maximo) {
      fallos.anotar(QStringLiteral("La lista tiene más de %1 elementos").arg(maximo));
      break;
    }
    if (const auto v = leer(items.at(i - 1))) valores[i] = *v;
  }
}

// A child holding one accepted-count set: "<nombre valores='list' />".
struct HijoConteos {
  const char* nombre;
  Banderas06 Almacen::*banderas;
  bool desdeUno;  // the counts 1..6 only (the count 0 is never written)
};
void EscribirHijoConteos(const Almacen& almacen, const HijoConteos& hijo, QString& texto);
// Reads `nodo` when its upper-cased name is one of hijos[0..n-1]; true if so.
bool LeerHijoConteosDe(const QDomNode& nodo, const HijoConteos* hijos, int n, Almacen& almacen,
                       Fallos& fallos);

// Calls `f(hijo)` for every child node, in document order.
template <class F>
void ParaCadaHijo(const QDomNode& nodo, F&& f) {
  for (QDomNode n = nodo.firstChild(); !n.isNull(); n = n.nextSibling()) f(n);
}

// For each child named "grupo" (any case) whose `numero` reads as a group
// 1..maximo, calls `leer(numero, grupo)`; every other child goes to `otro`.
template <class Leer, class Otro>
void ParaCadaGrupo(const QDomNode& filtro, int maximo, Fallos& fallos, Leer&& leer, Otro&& otro) {
  static const QString kGrupo = QStringLiteral("Grupo");
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    if (NombreMayusculas(hijo) != QLatin1String("GRUPO")) {
      otro(hijo);
      return;
    }
    const auto numero = Atributo(hijo, "numero", fallos);
    if (!numero) return;
    if (const auto g = Indice<int32_t>(*numero, 1, maximo, kGrupo, fallos)) leer(*g, hijo);
  });
}
inline void NingunOtro(const QDomNode&) {}

// "a-b" split at "-": exactly two parts, each handed on its own to
// `poner(parte, texto)`. Any other number of parts sets nothing and is no
// failure (a negative bound gives three).
template <class F>
void LeerRango(const QString& valor, F&& poner) {
  const QStringList partes = valor.split(QLatin1Char('-'));
  if (partes.size() != 2) return;
  poner(0, partes.at(0));
  poner(1, partes.at(1));
}

// Every child node of `contenedor`, whatever its name, is one interval: its
// `numero` (1..n) and its range in the attribute `atributo`, each bound a
// 16-bit number stored on its own.
template <class C>
void LeerIntervalos(const QDomNode& contenedor, const char* atributo, C& minimos, C& maximos,
                    int n, Fallos& fallos) {
  static const QString que = QStringLiteral("Intervalo");
  ParaCadaHijo(contenedor, [&](const QDomNode& intervalo) {
    const auto numero = Atributo(intervalo, "numero", fallos);
    if (!numero) return;
    const auto i = Indice<int16_t>(*numero, 1, n, que, fallos);
    if (!i) return;
    const auto rango = Atributo(intervalo, atributo, fallos);
    if (!rango) return;
    LeerRango(*rango, [&](int parte, const QString& texto) {
      if (const auto v = Entero<int16_t>(texto, fallos)) (parte == 0 ? minimos : maximos)[*i] = *v;
    });
  });
}

// ------------------------------------------------------- filter sections

using EscritorSeccion = void (*)(const Almacen&, QString&);
using LectorSeccion = void (*)(const QDomNode& filtro, Almacen&, Fallos&);

struct SeccionFiltro {
  const char* nombre;      // `nombre` of the Filtro element
  int fila;                // filter-list row
  const char* seccionLog;  // section name in the error log
  bool grupo;              // children read before `activado` is applied
  EscritorSeccion escribir;
  LectorSeccion leer;
};

// The 19 sections in filter-list order.
const std::array<SeccionFiltro, NUM_FILTROS>& SeccionesFiltros();

// Count filters.
void EscribirALTOSBAJOS(const Almacen&, QString&);
void LeerALTOSBAJOS(const QDomNode&, Almacen&, Fallos&);
void EscribirHOMOLOGOS(const Almacen&, QString&);
void LeerHOMOLOGOS(const QDomNode&, Almacen&, Fallos&);
void EscribirPARESIMPARES(const Almacen&, QString&);
void LeerPARESIMPARES(const QDomNode&, Almacen&, Fallos&);
void EscribirEXTERIORESINTERIORES(const Almacen&, QString&);
void LeerEXTERIORESINTERIORES(const QDomNode&, Almacen&, Fallos&);
void EscribirSUPERIORESINFERIORES(const Almacen&, QString&);
void LeerSUPERIORESINFERIORES(const QDomNode&, Almacen&, Fallos&);
void EscribirCOLINDANTES(const Almacen&, QString&);
void LeerCOLINDANTES(const QDomNode&, Almacen&, Fallos&);

// Figure and interval filters.
void EscribirDECENAS(const Almacen&, QString&);
void LeerDECENAS(const QDomNode&, Almacen&, Fallos&);
void EscribirDISTANCIAS(const Almacen&, QString&);
void LeerDISTANCIAS(const QDomNode&, Almacen&, Fallos&);
void EscribirSEGUIDOS(const Almacen&, QString&);
void LeerSEGUIDOS(const QDomNode&, Almacen&, Fallos&);
void EscribirSUMAS(const Almacen&, QString&);
void LeerSUMAS(const QDomNode&, Almacen&, Fallos&);
void EscribirTERMINACIONES(const Almacen&, QString&);
void LeerTERMINACIONES(const QDomNode&, Almacen&, Fallos&);
void EscribirSUMASPORTRIOS(const Almacen&, QString&);
void LeerSUMASPORTRIOS(const QDomNode&, Almacen&, Fallos&);

// Group and position filters.
void EscribirGRUPOS(const Almacen&, QString&);
void LeerGRUPOS(const QDomNode&, Almacen&, Fallos&);
void EscribirGRUPOSRELACIONADOS(const Almacen&, QString&);
void LeerGRUPOSRELACIONADOS(const QDomNode&, Almacen&, Fallos&);
void EscribirPOSICIONES(const Almacen&, QString&);
void LeerPOSICIONES(const QDomNode&, Almacen&, Fallos&);
void EscribirGRUPOSENTRELIMITES(const Almacen&, QString&);
void LeerGRUPOSENTRELIMITES(const QDomNode&, Almacen&, Fallos&);

// Previous draws, valuations and profitability.
void EscribirSORTEOSANTERIORES(const Almacen&, QString&);
void LeerSORTEOSANTERIORES(const QDomNode&, Almacen&, Fallos&);
void EscribirVALORACIONES(const Almacen&, QString&);
void LeerVALORACIONES(const QDomNode&, Almacen&, Fallos&);
void EscribirCOEFICIENTERENTABILIDAD(const Almacen&, QString&);
void LeerCOEFICIENTERENTABILIDAD(const QDomNode&, Almacen&, Fallos&);

// ------------------------------------------------------ main-window state

// Every number and reintegro unmarked, reintegro type 0, counters recounted.
void DesmarcarTodos(Almacen& almacen);

}  // namespace vx::base
