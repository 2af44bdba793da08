/*
 * Implements the shared helpers of the Base document's writer and readers. It turns flag arrays
 * into comma lists, fetches attributes and whole numbers while recording the last failure in a
 * Fallos, reads accepted-count lists into seven flags, and holds the table that binds each filter
 * section's name to its row, log name, writer and reader. On the reading side, callers go through
 * Atributo, then EnteroEnRango or its wrappers. Each failed step calls fallos.anotar and returns
 * nullopt, so the caller just skips that item. Only the table and DesmarcarTodos touch Almacen;
 * the other helpers read their arguments or set the flags passed in.
 */
#include "documents/base_secciones.h"

#include "processing/calculo.h"

namespace vx::base {

// Walks desde..hasta inclusive, so banderas needs at least hasta+1 entries. For flags {0,1,0,1}
// read over 0..3 the result is "1,3". When no flag is set the result is an empty string.
QString ListaIndices(const uint8_t* banderas, int desde, int hasta) {
  QString r;
  for (int i = desde; i <= hasta; ++i) {
    if (banderas[i] == 0) continue;
    if (!r.isEmpty()) r += QLatin1Char(',');
    r += QString::number(i);
  }
  return r;
}

QString NombreMayusculas(const QDomNode& nodo) { return nodo.nodeName().toUpper(); }

// Fails both when the node is not an element, such as a text node, and when the element lacks the
// attribute. The description quotes the node's own name, not upper-cased. An attribute that is
// present but empty comes back as an empty string, not as a failure.
std::optional<QString> Atributo(const QDomNode& nodo, const char* nombre, Fallos& fallos) {
  const QString clave = QString::fromLatin1(nombre);
  const QDomElement e = nodo.toElement();
  if (e.isNull() || !e.hasAttribute(clave)) {
    fallos.anotar(QStringLiteral("Falta el atributo '%1' en <%2>").arg(clave, nodo.nodeName()));
    return std::nullopt;
  }
  return e.attribute(clave);
}

// Trims, then parses with toLongLong, so "  42 " reads as 42 while "4.2" or "" fail as not whole.
// The failure message quotes the untrimmed text. An empty `que` gives the overflow wording that
// Entero relies on; a named `que` reports the value as outside a table.
std::optional<int64_t> EnteroEnRango(const QString& texto, int64_t minimo, int64_t maximo,
                                     const QString& que, Fallos& fallos) {
  const QString t = texto.trimmed();
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok);
  if (!ok) {
    fallos.anotar(QStringLiteral("'%1' no es un número entero").arg(texto));
    return std::nullopt;
  }
  if (v < minimo || v > maximo) {
    if (que.isEmpty())
      fallos.anotar(QStringLiteral("Desbordamiento: %1 no cabe en el valor (%2..%3)")
                        .arg(v).arg(minimo).arg(maximo));
    else
      fallos.anotar(QStringLiteral("%1 %2 fuera de la tabla (%3..%4)")
                        .arg(que).arg(v).arg(minimo).arg(maximo));
    return std::nullopt;
  }
  return v;
}

// An empty value gives no items, but "," gives two empty items, and each of those later fails as
// not a whole number.
QStringList Elementos(const QString& valor) {
  if (valor.isEmpty()) return {};
  return valor.split(QLatin1Char(','));
}

// Each item is read as int32_t and then checked against 0..6 through its decimal text, so banderas
// needs seven entries and a count beyond them is a failure rather than a write. For example, "2,7"
// sets flag 2 and notes "Aciertos 7 fuera de la tabla". With desdeUno, "0,-1,3" sets only flag 3
// and notes nothing. Flags are only set here, never cleared.
void LeerConteos(const QString& valor, uint8_t* banderas, bool desdeUno, bool blancoVacio,
                 Fallos& fallos) {
  if (blancoVacio && valor.trimmed().isEmpty()) return;
  static const QString que = QStringLiteral("Aciertos");
  for (const QString& item : Elementos(valor)) {
    const auto v = Entero<int32_t>(item, fallos);
    if (!v) continue;
    if (desdeUno && *v <= 0) continue;
    if (const auto c = EnteroEnRango(QString::number(*v), 0, 6, que, fallos)) banderas[*c] = 1;
  }
}

// A missing `valores` attribute is a failure and leaves the flags as they were; a blank-only value
// sets nothing and notes nothing.
void LeerHijoConteos(const QDomNode& hijo, uint8_t* banderas, bool desdeUno, Fallos& fallos) {
  if (const auto valor = Atributo(hijo, "valores", fallos))
    LeerConteos(*valor, banderas, desdeUno, true, fallos);
}

// Built once, on the first call. Entries follow filter-list order, and each pairs a FILA_ row with
// its writer and reader. The fourth field is true for GRUPOS, GRUPOSRELACIONADOS,
// SORTEOSANTERIORES, VALORACIONES and GRUPOSENTRELIMITES.
const std::array<SeccionFiltro, NUM_FILTROS>& SeccionesFiltros() {
  static const std::array<SeccionFiltro, NUM_FILTROS> tabla = {{
      {"ALTOSBAJOS", FILA_ALTOSBAJOS, "BAJOS Y ALTOS", false, EscribirALTOSBAJOS, LeerALTOSBAJOS},
      {"DECENAS", FILA_DECENAS, "DECENAS", false, EscribirDECENAS, LeerDECENAS},
      {"DISTANCIAS", FILA_DISTANCIAS, "DISTANCIAS", false, EscribirDISTANCIAS, LeerDISTANCIAS},
      {"GRUPOS", FILA_GRUPOS, "GRUPOS DE NUMEROS", true, EscribirGRUPOS, LeerGRUPOS},
      {"GRUPOSRELACIONADOS", FILA_GRUPOSRELACIONADOS, "GRUPOSRELACIONADOS", true,
       EscribirGRUPOSRELACIONADOS, LeerGRUPOSRELACIONADOS},
      {"HOMOLOGOS", FILA_HOMOLOGOS, "HOMOLOGOS", false, EscribirHOMOLOGOS, LeerHOMOLOGOS},
      {"PARESIMPARES", FILA_PARESIMPARES, "PARES E IMPARES", false, EscribirPARESIMPARES,
       LeerPARESIMPARES},
      {"SEGUIDOS", FILA_SEGUIDOS, "SEGUIDOS", false, EscribirSEGUIDOS, LeerSEGUIDOS},
      {"SUMAS", FILA_SUMAS, "SUMAS", false, EscribirSUMAS, LeerSUMAS},
      {"TERMINACIONES", FILA_TERMINACIONES, "TERMINACIONES", false, EscribirTERMINACIONES,
       LeerTERMINACIONES},
      {"POSICIONES", FILA_POSICIONES, "POSICIONES", false, EscribirPOSICIONES, LeerPOSICIONES},
      {"EXTERIORESINTERIORES", FILA_EXTERIORESINTERIORES, "EXTERIORES INTERIORES", false,
       EscribirEXTERIORESINTERIORES, LeerEXTERIORESINTERIORES},
      {"SUPERIORESINFERIORES", FILA_SUPERIORESINFERIORES, "SUPERIORES INFERIORES", false,
       EscribirSUPERIORESINFERIORES, LeerSUPERIORESINFERIORES},
      {"COLINDANTES", FILA_COLINDANTES, "COLINDANTES", false, EscribirCOLINDANTES,
       LeerCOLINDANTES},
      {"SORTEOSANTERIORES", FILA_SORTEOSANTERIORES, "SORTEOS ANTERIORES", true,
       EscribirSORTEOSANTERIORES, LeerSORTEOSANTERIORES},
      {"SUMASPORTRIOS", FILA_SUMASPORTRIOS, "SUMASPORTRIOS", false, EscribirSUMASPORTRIOS,
       LeerSUMASPORTRIOS},
      {"VALORACIONES", FILA_VALORACIONES, "VALORACIONES", true, EscribirVALORACIONES,
       LeerVALORACIONES},
      {"COEFICIENTERENTABILIDAD", FILA_COEFICIENTERENTABILIDAD, "COEFICIENTERENTABILIDAD", false,
       EscribirCOEFICIENTERENTABILIDAD, LeerCOEFICIENTERENTABILIDAD},
      {"GRUPOSENTRELIMITES", FILA_GRUPOSENTRELIMITES, "GRUPOS ENTRE LIMITES", true,
       EscribirGRUPOSENTRELIMITES, LeerGRUPOSENTRELIMITES},
  }};
  return tabla;
}

// Clears every number mark, every reintegro mark and the reintegro type first, then calls
// ActualizarContadores, so the recount sees the cleared state.
void DesmarcarTodos(Almacen& almacen) {
  almacen.numeroMarcado.fill(0);
  almacen.reintegroMarcado.fill(0);
  almacen.tipoReintegro = 0;
  vx::ActualizarContadores(almacen);
}

}  // namespace vx::base
