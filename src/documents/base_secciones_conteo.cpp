// The six count filters: each section is one or two accepted-count sets.
#include "documents/base_secciones.h"

namespace vx::base {

// Writes one self-closed element whose `valores` lists the set counts. With desdeUno the list
// starts at 1, so flag 0 of such a set is never written. With flags 2 and 5 set the result is
// <Bajos valores='2,5' />, and an empty set gives valores=''.
void EscribirHijoConteos(const Almacen& almacen, const HijoConteos& hijo, QString& texto) {
  const Banderas06& b = almacen.*(hijo.banderas);
  Linea(texto, QStringLiteral("<%1 valores='%2' />")
                   .arg(QLatin1String(hijo.nombre), ListaIndices(b.data(), hijo.desdeUno ? 1 : 0, 6)));
}

// Compares the upper-cased node name with each entry's upper-cased name, so "bajos" matches
// "Bajos". The first match is read and ends the search. A false result lets callers go on to test
// their own child names.
bool LeerHijoConteosDe(const QDomNode& nodo, const HijoConteos* hijos, int n, Almacen& almacen,
                       Fallos& fallos) {
  const QString nombre = NombreMayusculas(nodo);
  for (int i = 0; i < n; ++i) {
    if (nombre != QString::fromLatin1(hijos[i].nombre).toUpper()) continue;
    LeerHijoConteos(nodo, (almacen.*(hijos[i].banderas)).data(), hijos[i].desdeUno, fallos);
    return true;
  }
  return false;
}

namespace {

// The children are written in table order, one line each.
template <size_t N>
void Escribir(const std::array<HijoConteos, N>& hijos, const Almacen& almacen, QString& texto) {
  for (const HijoConteos& h : hijos) EscribirHijoConteos(almacen, h, texto);
}

// Every child of the filter is offered to the table, and unmatched names are passed over without a
// failure. A repeated child adds its flags to those already set, because the reading never clears
// a flag.
template <size_t N>
void Leer(const std::array<HijoConteos, N>& hijos, const QDomNode& filtro, Almacen& almacen,
          Fallos& fallos) {
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    LeerHijoConteosDe(hijo, hijos.data(), static_cast<int>(N), almacen, fallos);
  });
}

// Two sets that share one section; both list the counts 0..6.
const std::array<HijoConteos, 2> kAltosBajos = {{
    {"Bajos", &Almacen::aciertos0124, false},
    {"Altos", &Almacen::aciertos2549, false},
}};
// The only count set here with desdeUno, so its count 0 is neither written nor taken on reading.
const std::array<HijoConteos, 1> kHomologos = {{
    {"HomologosAcertados", &Almacen::homologosAcertados, true},
}};
const std::array<HijoConteos, 1> kParesImpares = {{
    {"ParesActivos", &Almacen::paresActivos, false},
}};
const std::array<HijoConteos, 1> kExterioresInteriores = {{
    {"ExterioresInterioresActivos", &Almacen::exterioresInterioresActivos, false},
}};
const std::array<HijoConteos, 1> kSuperioresInferiores = {{
    {"SuperioresInferioresActivos", &Almacen::superioresInferioresActivos, false},
}};
const std::array<HijoConteos, 1> kColindantes = {{
    {"ColindantesAcertados", &Almacen::colindantesAcertados, false},
}};

}  // namespace

void EscribirALTOSBAJOS(const Almacen& a, QString& t) { Escribir(kAltosBajos, a, t); }
void LeerALTOSBAJOS(const QDomNode& f, Almacen& a, Fallos& e) { Leer(kAltosBajos, f, a, e); }
void EscribirHOMOLOGOS(const Almacen& a, QString& t) { Escribir(kHomologos, a, t); }
void LeerHOMOLOGOS(const QDomNode& f, Almacen& a, Fallos& e) { Leer(kHomologos, f, a, e); }
void EscribirPARESIMPARES(const Almacen& a, QString& t) { Escribir(kParesImpares, a, t); }
void LeerPARESIMPARES(const QDomNode& f, Almacen& a, Fallos& e) { Leer(kParesImpares, f, a, e); }
void EscribirEXTERIORESINTERIORES(const Almacen& a, QString& t) {
  Escribir(kExterioresInteriores, a, t);
}
void LeerEXTERIORESINTERIORES(const QDomNode& f, Almacen& a, Fallos& e) {
  Leer(kExterioresInteriores, f, a, e);
}
void EscribirSUPERIORESINFERIORES(const Almacen& a, QString& t) {
  Escribir(kSuperioresInferiores, a, t);
}
void LeerSUPERIORESINFERIORES(const QDomNode& f, Almacen& a, Fallos& e) {
  Leer(kSuperioresInferiores, f, a, e);
}
void EscribirCOLINDANTES(const Almacen& a, QString& t) { Escribir(kColindantes, a, t); }
void LeerCOLINDANTES(const QDomNode& f, Almacen& a, Fallos& e) { Leer(kColindantes, f, a, e); }

}  // namespace vx::base
