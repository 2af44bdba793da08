#pragma once
// The prize document: one draw (year, number, weekday), the scrutiny's winning
// numbers and complementario, and the calculator's five categories with their
// number of prizes and euros, as an XML file.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "results/calculadora_premios.h"

namespace vx {

struct Almacen;
class Plataforma;

struct ValoresPremios {
  QString anio, numero, dia;  // the boxes' texts; dia one weekday letter or empty
  std::vector<int> numerosGanadores;
  int complementario = 0;
  TextosCategorias cuentas, euros;
};

// The document's bytes in the XML writer's format, attributes in a fixed
// order. Empty, with the parser's reason in `error`, when the reader could
// not load them.
QByteArray DocumentoPremiosXML(const ValoresPremios& v, const QDateTime& ahora, QString* error = nullptr);

enum class LecturaPremios { Bien, NoParsea, Fallo };
// Fills year, number, weekday, counts and euros from every SORTEO met (the
// last one stands). Fallo: a missing attribute or an unknown weekday; what was
// set before it stays. `motivo` describes NoParsea and Fallo.
LecturaPremios LeerDocumentoPremios(const QByteArray& datos, ValoresPremios& v, QString& motivo);

// Asks where and writes; a failure shows "ERROR AL GUARDAR EL FICHERO EN XML (...)".
bool GuardarPremiosXML(Almacen& almacen, Plataforma& plataforma, const ValoresPremios& v);
// Asks which file and reads it into `v`. True when the caller recomputes its
// totals (after a read, also one that did not parse); false on cancel or
// after a failure of the walk.
bool AbrirPremiosXML(Almacen& almacen, Plataforma& plataforma, ValoresPremios& v);

}  // namespace vx
