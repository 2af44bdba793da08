// Number groups, related groups, positions and groups between limits. Only
// the groups in use are written; the reader sets flags and never clears one.
#include "documents/base_secciones.h"

namespace vx::base {
namespace {

// Names a number in the failures of lists of numbers 1..MAX_NUMERO.
const QString kNumero = QStringLiteral("Número");

// A group or condition row counts as in use when any of its seven count flags is set; the writers
// skip rows that are not in use.
bool EnUso(const std::array<uint8_t, 7>& aciertos) {
  for (uint8_t a : aciertos)
    if (a != 0) return true;
  return false;
}

// Starts at index 1, since numbers run from 1 and flag 0 is never consulted.
bool TieneNumeros(const std::array<uint8_t, MAX_NUMERO + 1>& numeros) {
  for (int n = 1; n <= MAX_NUMERO; ++n)
    if (numeros[n] != 0) return true;
  return false;
}

void EscribirNumerosYAciertos(const uint8_t* numeros, const uint8_t* aciertos, QString& t) {
  Linea(t, QStringLiteral("<numeros valores='%1' />").arg(ListaIndices(numeros, 1, MAX_NUMERO)));
  Linea(t, QStringLiteral("<aciertos valores='%1' />").arg(ListaIndices(aciertos, 0, 6)));
}

// The children `numeros` and `aciertos` of a group, shared by GRUPOS and
// GRUPOSENTRELIMITES. True when the child was one of them.
bool LeerNumerosOAciertos(const QDomNode& hijo, uint8_t* numeros, uint8_t* aciertos,
                          Fallos& fallos) {
  // Both lists only set flags, so a second `numeros` or `aciertos` child in the same group merges
  // with the first.
  const QString nombre = NombreMayusculas(hijo);
  if (nombre == QLatin1String("NUMEROS")) {
    if (const auto v = Atributo(hijo, "valores", fallos))
      LeerIndices(*v, 1, MAX_NUMERO, false, kNumero, fallos, [&](int n) { numeros[n] = 1; });
    return true;
  }
  if (nombre == QLatin1String("ACIERTOS")) {
    if (const auto v = Atributo(hijo, "valores", fallos)) LeerConteos(*v, aciertos, false, true, fallos);
    return true;
  }
  return false;
}

}  // namespace

// A group is written only when some accepted count is set, even if numbers or positions are set
// while no count is.
void EscribirGRUPOS(const Almacen& a, QString& t) {
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    if (!EnUso(a.aciertosGRUPOS[g])) continue;
    Linea(t, QStringLiteral("<grupo numero='%1'>").arg(g));
    EscribirNumerosYAciertos(a.numerosGRUPOS[g].data(), a.aciertosGRUPOS[g].data(), t);
    // Positions 1..6 are written in full, zeros included, so each item's place gives its ball.
    Linea(t, QStringLiteral("<posiciones valores='%1' />").arg(ListaValores(a.posicionesGRUPOS[g], 1, 6)));
    Linea(t, QStringLiteral("</grupo>"));
  }
}

// Children other than grupo are ignored through NingunOtro. Numbers and counts go through the
// shared reader, and only POSICIONES is handled here.
void LeerGRUPOS(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaGrupo(
      filtro, MAX_GRUPOS, fallos,
      [&](int g, const QDomNode& grupo) {
        ParaCadaHijo(grupo, [&](const QDomNode& hijo) {
          if (LeerNumerosOAciertos(hijo, a.numerosGRUPOS[g].data(), a.aciertosGRUPOS[g].data(),
                                   fallos))
            return;
          if (NombreMayusculas(hijo) != QLatin1String("POSICIONES")) return;
          const auto v = Atributo(hijo, "valores", fallos);
          // A blank positions list is skipped without a failure. Otherwise item i sets position i,
          // and a seventh item is a failure.
          if (!v || v->trimmed().isEmpty()) return;
          LeerValoresPorPosicion(*v, a.posicionesGRUPOS[g], 6, fallos,
                                 [&](const QString& item) { return Entero<uint8_t>(item, fallos); });
        });
      },
      NingunOtro);
}

// Group g owns rows base+1..base+SUBGRUPOS_POR_GRUPO, with base = SUBGRUPOS_POR_GRUPO*(g-1). With
// four rows per group, for example, group 2 owns rows 5..8.
void EscribirGRUPOSRELACIONADOS(const Almacen& a, QString& t) {
  for (int g = 1; g <= MAX_GRUPOS_RELACIONADOS; ++g) {
    const int base = SUBGRUPOS_POR_GRUPO * (g - 1);
    bool enUso = false;
    for (int j = 1; j <= SUBGRUPOS_POR_GRUPO; ++j)
      enUso = enUso || TieneNumeros(a.subgruposGRURELACIONADOS[base + j]);
    if (!enUso) continue;
    Linea(t, QStringLiteral("<grupo numero='%1'>").arg(g));
    Linea(t, QStringLiteral("<subgrupos>"));
    for (int j = 1; j <= SUBGRUPOS_POR_GRUPO; ++j) {
      const auto& fila = a.subgruposGRURELACIONADOS[base + j];
      if (!TieneNumeros(fila)) continue;
      // The `numero` written is the absolute row base+j, and the reader ignores it, placing
      // subgroups by their order instead.
      Linea(t, QStringLiteral("<subgrupo numero='%1' numeros='%2' />")
                   .arg(base + j)
                   .arg(ListaIndices(fila.data(), 1, MAX_NUMERO)));
    }
    Linea(t, QStringLiteral("</subgrupos>"));
    Linea(t, QStringLiteral("<condiciones>"));
    for (int j = 1; j <= SUBGRUPOS_POR_GRUPO; ++j) {
      const auto& fila = a.condicionesGRURELACIONADOS[base + j];
      if (!EnUso(fila)) continue;
      // The `bloque` written is j, relative to the group; the reader adds base back.
      Linea(t, QStringLiteral("<aciertos bloque='%1' valores='%2' />")
                   .arg(j)
                   .arg(ListaIndices(fila.data(), 0, 6)));
    }
    Linea(t, QStringLiteral("</condiciones>"));
    Linea(t, QStringLiteral("</grupo>"));
  }
}

void LeerGRUPOSRELACIONADOS(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  static const QString kBloque = QStringLiteral("Bloque");
  ParaCadaGrupo(
      filtro, MAX_GRUPOS_RELACIONADOS, fallos,
      [&](int g, const QDomNode& grupo) {
        const int base = SUBGRUPOS_POR_GRUPO * (g - 1);
        ParaCadaHijo(grupo, [&](const QDomNode& hijo) {
          const QString nombre = NombreMayusculas(hijo);
          if (nombre == QLatin1String("SUBGRUPOS")) {
            // The k-th child that names a number fills row k of the group,
            // whatever its `numero` says, so the filled subgroups stand first
            // as the window keeps them. A child naming none takes no row: the
            // writer leaves empty rows out, and a row left empty here would
            // move the later subgroups up at the next save and reopen.
            int k = 0;
            // Each subgroup is read into a scratch row first, so a subgroup that names no number
            // takes no row.
            ParaCadaHijo(hijo, [&](const QDomNode& subgrupo) {
              std::array<uint8_t, MAX_NUMERO + 1> leida{};
              if (const auto v = Atributo(subgrupo, "numeros", fallos))
                LeerIndices(*v, 1, MAX_NUMERO, false, kNumero, fallos, [&](int n) { leida[n] = 1; });
              if (!TieneNumeros(leida)) return;
              // A filled subgroup beyond the group's rows is a failure and is dropped; k keeps
              // counting, so each extra one notes again.
              if (++k > SUBGRUPOS_POR_GRUPO) {
                fallos.anotar(QStringLiteral("Más de %1 subgrupos en el grupo %2")
                                  .arg(SUBGRUPOS_POR_GRUPO)
                                  .arg(g));
                return;
              }
              auto& fila = a.subgruposGRURELACIONADOS[base + k];
              // Numbers are added into the row and never cleared, so the row keeps flags it
              // already had.
              for (int n = 1; n <= MAX_NUMERO; ++n)
                if (leida[n] != 0) fila[n] = 1;
            });
          } else if (nombre == QLatin1String("CONDICIONES")) {
            ParaCadaHijo(hijo, [&](const QDomNode& condicion) {
              if (NombreMayusculas(condicion) != QLatin1String("ACIERTOS")) return;
              const auto bloque = Atributo(condicion, "bloque", fallos);
              if (!bloque) return;
              // The block must lie in 1..SUBGRUPOS_POR_GRUPO. With four rows per group, for
              // example, block 2 of group 3 is row 8+2 = 10.
              const auto j = Indice<int32_t>(*bloque, 1, SUBGRUPOS_POR_GRUPO, kBloque, fallos);
              if (!j) return;
              // Uses blancoVacio false, so a blank-only value is one item that fails as not a
              // whole number.
              if (const auto v = Atributo(condicion, "valores", fallos))
                LeerConteos(*v, a.condicionesGRURELACIONADOS[base + *j].data(), false, false,
                            fallos);
            });
          }
        });
      },
      NingunOtro);
}

// One Bola line per ball 1..6, listing the numbers allowed in that place; a ball with none gets an
// empty list.
void EscribirPOSICIONES(const Almacen& a, QString& t) {
  for (int b = 1; b <= 6; ++b)
    Linea(t, QStringLiteral("<Bola id='%1' valores='%2' />")
                 .arg(b)
                 .arg(ListaIndices(a.numerosPOSICIONES[b].data(), 1, MAX_NUMERO)));
}

void LeerPOSICIONES(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  static const QString kBola = QStringLiteral("Bola");
  ParaCadaHijo(filtro, [&](const QDomNode& hijo) {
    if (NombreMayusculas(hijo) != QLatin1String("BOLA")) return;
    const auto id = Atributo(hijo, "id", fallos);
    if (!id) return;
    // Ball ids outside 1..6 are noted and skipped, and so are ids that do not fit int32_t.
    const auto b = Indice<int32_t>(*id, 1, 6, kBola, fallos);
    if (!b) return;
    auto& fila = a.numerosPOSICIONES[*b];
    // Uses blancoVacio true, so a blank-only list sets nothing and notes nothing.
    if (const auto v = Atributo(hijo, "valores", fallos))
      LeerIndices(*v, 1, MAX_NUMERO, true, kNumero, fallos, [&](int n) { fila[n] = 1; });
  });
}

void EscribirGRUPOSENTRELIMITES(const Almacen& a, QString& t) {
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    if (!EnUso(a.aciertosGRUPOSENTRELIMITES[g])) continue;
    Linea(t, QStringLiteral("<grupo numero='%1'>").arg(g));
    EscribirNumerosYAciertos(a.numerosGRUPOSENTRELIMITES[g].data(),
                             a.aciertosGRUPOSENTRELIMITES[g].data(), t);
    Linea(t, QStringLiteral("</grupo>"));
  }
  // Both limits are always written after the groups, even when no group is in use.
  Linea(t, QStringLiteral("<aciertosMinimoGRUPOSENTRELIMITES valor='%1' />")
               .arg(a.aciertosMinimoGRUPOSENTRELIMITES));
  Linea(t, QStringLiteral("<aciertosMaximoGRUPOSENTRELIMITES valor='%1' />")
               .arg(a.aciertosMaximoGRUPOSENTRELIMITES));
}

// Children not named grupo reach the second handler, which takes the two limits and drops any
// other name.
void LeerGRUPOSENTRELIMITES(const QDomNode& filtro, Almacen& a, Fallos& fallos) {
  ParaCadaGrupo(
      filtro, MAX_GRUPOS, fallos,
      [&](int g, const QDomNode& grupo) {
        ParaCadaHijo(grupo, [&](const QDomNode& hijo) {
          LeerNumerosOAciertos(hijo, a.numerosGRUPOSENTRELIMITES[g].data(),
                               a.aciertosGRUPOSENTRELIMITES[g].data(), fallos);
        });
      },
      [&](const QDomNode& hijo) {
        const QString nombre = NombreMayusculas(hijo);
        int32_t* destino = nullptr;
        if (nombre == QLatin1String("ACIERTOSMINIMOGRUPOSENTRELIMITES"))
          destino = &a.aciertosMinimoGRUPOSENTRELIMITES;
        else if (nombre == QLatin1String("ACIERTOSMAXIMOGRUPOSENTRELIMITES"))
          destino = &a.aciertosMaximoGRUPOSENTRELIMITES;
        if (!destino) return;
        // A missing `valor`, or one that does not fit int32_t, leaves that limit unchanged.
        if (const auto v = Atributo(hijo, "valor", fallos))
          if (const auto m = Entero<int32_t>(*v, fallos)) *destino = *m;
      });
}

}  // namespace vx::base
