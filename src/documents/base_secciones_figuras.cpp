// Filters whose settings go beyond one accepted-count set: figures,
// distances, sum intervals and last digits.
#include "documents/base_secciones.h"

namespace vx::base {
namespace {

// "<nombre valores='v1,...,vN'/>": every figure flag, figure 1 first.
template <class C>
void EscribirFiguras(const char* nombre, const C& figuras, int n, QString& texto) {
  // Every figure 1..n is written, zeros included, so each value's place in the list is its figure
  // number. For example, three figures holding 1, 0 and 2 give valores='1,0,2'.
  Linea(texto,
        QStringLiteral("<%1 valores='%2'/>").arg(QLatin1String(nombre), ListaValores(figuras, 1, n)));
}

// Item i to figure i as a byte; a list longer than the figures is a failure.
template <class C>
void LeerFiguras(const QDomNode& hijo, C& figuras, int n, Fallos& fallos) {
  // A missing `valores` attribute is a failure and leaves every figure unchanged.
  const auto valor = Atributo(hijo, "valores", fallos);
  if (!valor) return;
  // Items land by position from figure 1. A bad item keeps that figure's old value while later
  // items still land in their own places. With n at 10, an eleventh item stops the reading and
  // notes a failure.
  LeerValoresPorPosicion(*valor, figuras, n, fallos,
                         [&](const QString& item) { return Entero<uint8_t>(item, fallos); });
}

// "<intervalo numero='i' suma='min-max'/>" for i = 1..n.
template <class C>
void EscribirIntervalos(const C& minimos, const C& maximos, int n, QString& texto) {
  // Both arrays are indexed 1..n, so they need n+1 entries. Bounds 10 and 150 for interval 1 give
  // the line <intervalo numero='1' suma='10-150'/>.
  for (int i = 1; i <= n; ++i)
    Linea(texto, QStringLiteral("<intervalo numero='%1' suma='%2'/>")
                     .arg(i)
                     .arg(Rango(minimos[i], maximos[i])));
}

// Five count sets, one per tens band, which share the DECENAS section with its figure list.
const std::array<HijoConteos, 5> kDecenas = {{
    {"Decena0109", &Almacen::aciertos0109, false},
    {"Decena1019", &Almacen::aciertos1019, false},
    {"Decena2029", &Almacen::aciertos2029, false},
    {"Decena3039", &Almacen::aciertos3039, false},
    {"Decena4049", &Almacen::aciertos4049, false},
}};
// Uses desdeUno, so a run count of 0 is neither written nor taken on reading.
const HijoConteos kNumerosSeguidos = {"NumerosSeguidos", &Almacen::numerosSeguidos, true};

// Binds one element name to the 16-bit Almacen member that is written and read under it.
struct Distancia {
  const char* nombre;
  int16_t Almacen::*valor;
};
// The writer follows this order, but the reader matches by name, so the order of children in the
// file does not matter.
const std::array<Distancia, 12> kDistancias = {{
    {"Distancia12Minima", &Almacen::distancia12Minima},
    {"Distancia12Maxima", &Almacen::distancia12Maxima},
    {"Distancia23Minima", &Almacen::distancia23Minima},
    {"Distancia23Maxima", &Almacen::distancia23Maxima},
    {"Distancia34Minima", &Almacen::distancia34Minima},
    {"Distancia34Maxima", &Almacen::distancia34Maxima},
    {"Distancia45Minima", &Almacen::distancia45Minima},
    {"Distancia45Maxima", &Almacen::distancia45Maxima},
    {"Distancia56Minima", &Almacen::distancia56Minima},
    {"Distancia56Maxima", &Almacen::distancia56Maxima},
    {"Distancia16Minima", &Almacen::distancia16Minima},
    {"Distancia16Maxima", &Almacen::distancia16Maxima},
}};

// The caller passes a name that is already upper-cased, so every key given here must be upper-case
// as well.
bool Es(const QString& nombreMayusculas, const char* clave) {
  return nombreMayusculas == QLatin1String(clave);
}

}  // namespace

void EscribirDECENAS(const Almacen& a, QString& t) {
  for (const HijoConteos& h : kDecenas) EscribirHijoConteos(a, h, t);
  EscribirFiguras("FigurasDecenas", a.figurasDecenas, 10, t);
}

// Count children are tried first. A child that is neither a tens set nor FIGURASDECENAS is ignored
// without a failure.
void LeerDECENAS(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    if (LeerHijoConteosDe(hijo, kDecenas.data(), static_cast<int>(kDecenas.size()), a, fallos))
      return;
    if (Es(NombreMayusculas(hijo), "FIGURASDECENAS")) LeerFiguras(hijo, a.figurasDecenas, 10, fallos);
  });
}

void EscribirDISTANCIAS(const Almacen& a, QString& t) {
  for (const Distancia& d : kDistancias)
    Linea(t, QStringLiteral("<%1 valor='%2' />").arg(QLatin1String(d.nombre)).arg(a.*(d.valor)));
}

// A matched name ends the search even when its `valor` is missing or does not fit 16 bits, and
// that distance is left unchanged. Unknown children are ignored.
void LeerDISTANCIAS(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    const QString nombre = NombreMayusculas(hijo);
    for (const Distancia& d : kDistancias) {
      if (nombre != QString::fromLatin1(d.nombre).toUpper()) continue;
      if (const auto valor = Atributo(hijo, "valor", fallos))
        if (const auto v = Entero<int16_t>(*valor, fallos)) a.*(d.valor) = *v;
      return;
    }
  });
}

void EscribirSEGUIDOS(const Almacen& a, QString& t) {
  EscribirHijoConteos(a, kNumerosSeguidos, t);
  EscribirFiguras("FigurasSeguidos", a.figurasSeguidos, 11, t);
}

void LeerSEGUIDOS(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    if (LeerHijoConteosDe(hijo, &kNumerosSeguidos, 1, a, fallos)) return;
    if (Es(NombreMayusculas(hijo), "FIGURASSEGUIDOS"))
      LeerFiguras(hijo, a.figurasSeguidos, 11, fallos);
  });
}

// The intervals sit inside one container element, which the reader looks up by name.
void EscribirSUMAS(const Almacen& a, QString& t) {
  Linea(t, QStringLiteral("<intervalos>"));
  EscribirIntervalos(a.sumaMinima, a.sumaMaxima, INTERVALOS_SUMAS, t);
  Linea(t, QStringLiteral("</intervalos>"));
}

// Every INTERVALOS child is read. If two containers appear, the later one overwrites the intervals
// it names.
void LeerSUMAS(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    if (Es(NombreMayusculas(hijo), "INTERVALOS"))
      LeerIntervalos(hijo, "suma", a.sumaMinima, a.sumaMaxima, INTERVALOS_SUMAS, fallos);
  });
}

// For each last digit 0..9 the accepted counts 0..6 are listed; the sum range and the figures
// follow.
void EscribirTERMINACIONES(const Almacen& a, QString& t) {
  for (int d = 0; d <= 9; ++d)
    Linea(t, QStringLiteral("<TerminadosEn id='%1' valores='%2' />")
                 .arg(d)
                 .arg(ListaIndices(a.terminadosEn[d].data(), 0, 6)));
  Linea(t, QStringLiteral("<SumaTerminaciones suma='%1'/>")
               .arg(Rango(a.sumaTerminacionesMinimo, a.sumaTerminacionesMaximo)));
  EscribirFiguras("FigurasTerminaciones", a.figurasTerminaciones, 10, t);
}

void LeerTERMINACIONES(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  static const QString que = QStringLiteral("Terminación");
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    const QString nombre = NombreMayusculas(hijo);
    if (Es(nombre, "TERMINADOSEN")) {
      const auto id = Atributo(hijo, "id", fallos);
      if (!id) return;
      // The id is read as int16_t and must lie in 0..9. For example, id='10' is noted as
      // "Terminación 10 fuera de la tabla" and the child is skipped.
      const auto d = Indice<int16_t>(*id, 0, 9, que, fallos);
      if (!d) return;
      LeerHijoConteos(hijo, a.terminadosEn[*d].data(), false, fallos);
    } else if (Es(nombre, "SUMATERMINACIONES")) {
      const auto suma = Atributo(hijo, "suma", fallos);
      if (!suma) return;
      // Each bound must fit a byte. "3-40" sets minimum 3 and maximum 40, while "-3-40" splits
      // into three parts and changes nothing. A bound that fails only leaves its own bound
      // unchanged.
      LeerRango(*suma, [&](int parte, const QString& texto) {
        if (const auto v = Entero<uint8_t>(texto, fallos))
          (parte == 0 ? a.sumaTerminacionesMinimo : a.sumaTerminacionesMaximo) = *v;
      });
    } else if (Es(nombre, "FIGURASTERMINACIONES")) {
      LeerFiguras(hijo, a.figurasTerminaciones, 10, fallos);
    }
  });
}

// Two containers, one per trio, each with INTERVALOS_SUMASPORTRIOS intervals.
void EscribirSUMASPORTRIOS(const Almacen& a, QString& t) {
  Linea(t, QStringLiteral("<intervalosT1>"));
  EscribirIntervalos(a.sumaMinimaT1, a.sumaMaximaT1, INTERVALOS_SUMASPORTRIOS, t);
  Linea(t, QStringLiteral("</intervalosT1>"));
  Linea(t, QStringLiteral("<intervalosT2>"));
  EscribirIntervalos(a.sumaMinimaT2, a.sumaMaximaT2, INTERVALOS_SUMASPORTRIOS, t);
  Linea(t, QStringLiteral("</intervalosT2>"));
}

void LeerSUMASPORTRIOS(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    const QString nombre = NombreMayusculas(hijo);
    // Each container fills its own pair of arrays; any other child is ignored.
    if (Es(nombre, "INTERVALOST1"))
      LeerIntervalos(hijo, "suma", a.sumaMinimaT1, a.sumaMaximaT1, INTERVALOS_SUMASPORTRIOS, fallos);
    else if (Es(nombre, "INTERVALOST2"))
      LeerIntervalos(hijo, "suma", a.sumaMinimaT2, a.sumaMaximaT2, INTERVALOS_SUMASPORTRIOS, fallos);
  });
}

}  // namespace vx::base
