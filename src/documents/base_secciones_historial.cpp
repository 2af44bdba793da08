// Previous draws, valuations and the profitability coefficient.
#include "core/formato.h"
#include "documents/base_secciones.h"

namespace vx::base {
namespace {

// An exact comparison: every key passed below is uppercase, so it only matches a name that is
// already in that form.
bool Es(const QString& nombreMayusculas, const char* clave) {
  return nombreMayusculas == QLatin1String(clave);
}

// Reads the attribute `atributo` of `nodo` as a T into `destino`.
template <class T>
void LeerValor(const QDomNode& nodo, const char* atributo, T& destino, Fallos& fallos) {
  // When the attribute is absent or is not a whole number of type T, `destino` keeps the value it
  // had.
  if (const auto v = Atributo(nodo, atributo, fallos))
    if (const auto n = Entero<T>(*v, fallos)) destino = *n;
}

// The 49 percentages, "." as the decimal separator whatever the locale.
void LeerPorcentajes(const QDomNode& hijo, Desde1<double, MAX_NUMERO>& destino, Fallos& fallos) {
  // Without a "valores" attribute, no percentage is changed.
  const auto v = Atributo(hijo, "valores", fallos);
  if (!v) return;
  LeerValoresPorPosicion(*v, destino, MAX_NUMERO, fallos, [&](const QString& item) {
    const auto d = LeerDecimalDocumento(item);
    // The message carries the offending text, so "1,5" with a comma reads as "'1,5' no es un
    // número decimal".
    if (!d) fallos.anotar(QStringLiteral("'%1' no es un número decimal").arg(item));
    return d;
  });
}

// Positions 1..MAX_NUMERO joined by commas with no trailing comma; zeros are written too, so the
// list always has MAX_NUMERO items.
QString ListaDecimales(const Desde1<double, MAX_NUMERO>& valores) {
  QString r;
  for (int i = 1; i <= MAX_NUMERO; ++i) {
    if (i > 1) r += QLatin1Char(',');
    r += DecimalDocumento(valores[i]);
  }
  return r;
}

}  // namespace

// A group is written only when its list of hits is non-empty, so a group whose draw range and days
// are set but which has no hits is dropped from the output.
void EscribirSORTEOSANTERIORES(const Almacen& a, QString& t) {
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    const QString aciertos = ListaIndices(a.aciertosSORTEOSANTERIORES[g].data(), 0, 6);
    if (aciertos.isEmpty()) continue;
    Linea(t, QStringLiteral("<grupo numero='%1'>").arg(g));
    Linea(t, QStringLiteral("<sorteoDESDE numero='%1' anio='%2'/>")
                 .arg(a.sorteoDesdeNumero[g])
                 .arg(a.sorteoDesdeAnio[g]));
    Linea(t, QStringLiteral("<sorteoHASTA numero='%1' anio='%2'/>")
                 .arg(a.sorteoHastaNumero[g])
                 .arg(a.sorteoHastaAnio[g]));
    Linea(t, QStringLiteral("<sorteoDIAS valor='%1'/>").arg(a.sorteoDIAS[g]));
    Linea(t, QStringLiteral("<aciertosMinimoSORTEOS valor='%1' />").arg(a.aciertosMinimoSORTEOS[g]));
    Linea(t, QStringLiteral("<aciertosMaximoSORTEOS valor='%1' />").arg(a.aciertosMaximoSORTEOS[g]));
    Linea(t, QStringLiteral("<acertarEN valores='%1' />").arg(aciertos));
    Linea(t, QStringLiteral("</grupo>"));
  }
}

// Children are matched by uppercased name, and unknown children are ignored. A field whose child
// is absent keeps its previous value in `a`, so reading does not reset a group.
void LeerSORTEOSANTERIORES(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaGrupo(
      filtro, MAX_GRUPOS_SORTEOSANTERIORES, fallos,
      [&](int g, const QDomNode& grupo) {
        ParaCadaHijo(grupo, [&](const QDomNode& hijo) {
          const QString nombre = NombreMayusculas(hijo);
          if (Es(nombre, "SORTEODESDE")) {
            LeerValor(hijo, "numero", a.sorteoDesdeNumero[g], fallos);
            LeerValor(hijo, "anio", a.sorteoDesdeAnio[g], fallos);
          } else if (Es(nombre, "SORTEOHASTA")) {
            LeerValor(hijo, "numero", a.sorteoHastaNumero[g], fallos);
            LeerValor(hijo, "anio", a.sorteoHastaAnio[g], fallos);
          } else if (Es(nombre, "SORTEODIAS")) {
            LeerValor(hijo, "valor", a.sorteoDIAS[g], fallos);
          } else if (Es(nombre, "ACIERTOSMINIMOSORTEOS")) {
            LeerValor(hijo, "valor", a.aciertosMinimoSORTEOS[g], fallos);
          } else if (Es(nombre, "ACIERTOSMAXIMOSORTEOS")) {
            LeerValor(hijo, "valor", a.aciertosMaximoSORTEOS[g], fallos);
          } else if (Es(nombre, "ACERTAREN")) {
            LeerHijoConteos(hijo, a.aciertosSORTEOSANTERIORES[g].data(), false, fallos);
          }
        });
      },
      NingunOtro);
}

// A group counts as in use only if some interval has a non-zero minimum or maximum; per-number
// valuations alone do not cause it to be written.
void EscribirVALORACIONES(const Almacen& a, QString& t) {
  for (int g = 1; g <= MAX_GRUPOS_VALORACIONES; ++g) {
    bool enUso = false;
    for (int k = 1; k <= INTERVALOS_VALORACIONES; ++k)
      enUso = enUso || a.valoracionMinima[g][k] != 0 || a.valoracionMaxima[g][k] != 0;
    if (!enUso) continue;
    Linea(t, QStringLiteral("<grupo numero='%1'>").arg(g));
    Linea(t, QStringLiteral("<intervalos>"));
    // Once the group is in use, every interval is written, including those whose bounds are both
    // zero.
    for (int k = 1; k <= INTERVALOS_VALORACIONES; ++k)
      Linea(t, QStringLiteral("<intervalo numero='%1' valores='%2'/>")
                   .arg(k)
                   .arg(Rango(a.valoracionMinima[g][k], a.valoracionMaxima[g][k])));
    Linea(t, QStringLiteral("</intervalos>"));
    Linea(t, QStringLiteral("<valoraciones valores='%1'/>")
                 .arg(ListaValores(a.valoracionNumero[g], 1, MAX_NUMERO)));
    Linea(t, QStringLiteral("</grupo>"));
  }
}

void LeerVALORACIONES(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaGrupo(
      filtro, MAX_GRUPOS_VALORACIONES, fallos,
      [&](int g, const QDomNode& grupo) {
        ParaCadaHijo(grupo, [&](const QDomNode& hijo) {
          const QString nombre = NombreMayusculas(hijo);
          if (Es(nombre, "INTERVALOS")) {
            LeerIntervalos(hijo, "valores", a.valoracionMinima[g], a.valoracionMaxima[g],
                           INTERVALOS_VALORACIONES, fallos);
          } else if (Es(nombre, "VALORACIONES")) {
            const auto v = Atributo(hijo, "valores", fallos);
            // This return leaves only the handler for this child, and the loop goes on to the next
            // sibling.
            if (!v) return;
            LeerValoresPorPosicion(*v, a.valoracionNumero[g], MAX_NUMERO, fallos,
                                   [&](const QString& item) { return Entero<int16_t>(item, fallos); });
          }
        });
      },
      NingunOtro);
}

// RangosCR lists, starting from 0, the indices whose flag is exactly 1; flags {0,1,0,1} give
// "1,3", and no set flag gives an empty list.
void EscribirCOEFICIENTERENTABILIDAD(const Almacen& a, QString& t) {
  Linea(t, QStringLiteral("<PorcentajesApostados valores='%1'/>").arg(ListaDecimales(a.porcentajesApostados)));
  Linea(t, QStringLiteral("<PorcentajesReales valores='%1'/>").arg(ListaDecimales(a.porcentajesReales)));
  QString rangos;
  for (int c = 0; c < static_cast<int>(a.rangosCR.size()); ++c) {
    if (a.rangosCR[c] != 1) continue;
    if (!rangos.isEmpty()) rangos += QLatin1Char(',');
    rangos += QString::number(c);
  }
  Linea(t, QStringLiteral("<RangosCR valores='%1' />").arg(rangos));
}

void LeerCOEFICIENTERENTABILIDAD(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  static const QString kRango = QStringLiteral("Rango");
  // Indices from 0 to size()-1 are accepted, which is the full range of `rangosCR`.
  const int maximo = static_cast<int>(a.rangosCR.size()) - 1;
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    const QString nombre = NombreMayusculas(hijo);
    if (Es(nombre, "PORCENTAJESAPOSTADOS")) {
      LeerPorcentajes(hijo, a.porcentajesApostados, fallos);
    } else if (Es(nombre, "PORCENTAJESREALES")) {
      LeerPorcentajes(hijo, a.porcentajesReales, fallos);
    } else if (Es(nombre, "RANGOSCR")) {
      // Each listed index sets its flag to 1; flags that are not listed are not cleared, so
      // earlier values remain.
      if (const auto v = Atributo(hijo, "valores", fallos))
        LeerIndices(*v, 0, maximo, true, kRango, fallos, [&](int c) { a.rangosCR[c] = 1; });
    }
  });
}

}  // namespace vx::base
