/*
 * Turns the store's filter state into one fixed-width text line and a background colour per
 * filter-list row, and draws those rows. FilaListaFiltros builds each line from three parts: a
 * Sí/No status, the padded name, and one of a reduction detail, a plain count, or a group summary
 * followed by the count stretched to LONGITUD_FILA_FILTROS. The delegate reads the text from the
 * display role and the background from ROL_COLOR_FILA, so both must be stored on each item before
 * painting.
 */
#include "gui/main/lista_filtros.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

#include "core/almacen.h"
#include "core/formato.h"
#include "filters/resumen_grupos.h"
#include "processing/calculo.h"

namespace vx {
namespace {

// "Sí   " and "No   " are five characters each, matching this width; names are padded or cut to
// exactly 22.
constexpr int kAnchoEstado = 5;
constexpr int kAnchoNombre = 22;
constexpr int kAnchoCuentaSimple = 12;

// One name per list row, indexed by the FILA_ constants, so this order must follow theirs.
const char* const kNombres[NUM_FILAS_LISTA] = {
    "Bajos y Altos",         "Decenas",           "Distancias",
    "Grupos de Números",     "Grupos Relacionados", "Homólogos",
    "Pares e Impares",       "Seguidos",          "Sumas",
    "Terminaciones",         "Posiciones",        "Exteriores/Interiores",
    "Superiores/Inferiores", "Colindantes",       "Sorteos Anteriores",
    "Sumas por Trios",       "Valoraciones",      "Coefici. Rentabilidad",
    "Grupos entre Límites",  "Reducción"};

// The five rows whose middle column is a group summary instead of a dash.
bool esFilaGrupo(int fila) {
  return fila == FILA_GRUPOS || fila == FILA_GRUPOSRELACIONADOS ||
         fila == FILA_SORTEOSANTERIORES || fila == FILA_VALORACIONES ||
         fila == FILA_GRUPOSENTRELIMITES;
}

// The group-summary keyword of each group row.
QString claveGrupo(int fila) {
  // Only group rows reach this; any other row gets an empty keyword.
  switch (fila) {
    case FILA_GRUPOS: return QStringLiteral("GRUPOS DE NUMEROS");
    case FILA_GRUPOSRELACIONADOS: return QStringLiteral("GRUPOS RELACIONADOS");
    case FILA_SORTEOSANTERIORES: return QStringLiteral("SORTEOS ANTERIORES");
    case FILA_VALORACIONES: return QStringLiteral("VALORACIONES");
    case FILA_GRUPOSENTRELIMITES: return QStringLiteral("GRUPOS ENTRE LIMITES");
    default: return {};
  }
}

// Every result is four characters wide, which the "- 4" in the reduction row's padding relies on.
QString detalleReduccion(int16_t tipoReduccion) {
  switch (tipoReduccion) {
    case 1: return QStringLiteral("al 5");
    case 2: return QStringLiteral("al 4");
    case 3: return QStringLiteral("al 3");
    case 4: return QStringLiteral("al 2");
    default: return QStringLiteral("-   ");
  }
}

// The count right-aligned in `ancho` characters: the last characters win when
// it does not fit, as the field keeps its place in the row.
QString campoCuenta(const Almacen& a, int fila, int ancho) {
  // Shows "-" when the filter is off or has no count (SIN_CUENTA), otherwise the count formatted
  // with thousands separators.
  const int64_t cuenta = a.eliminadasPorFiltro[fila];
  const QString texto = (!a.filtroActivo[fila] || cuenta == SIN_CUENTA)
                            ? QStringLiteral("-")
                            : FormatoMiles(cuenta);
  const QString relleno = QString(ancho, QLatin1Char(' ')) + texto;
  // Example: ancho 12 and a five-character text give seven leading spaces; a longer text keeps
  // only its last 12 characters.
  return relleno.right(ancho);
}

}  // namespace

QString FilaListaFiltros(const Almacen& almacen, int fila) {
  // Out-of-range rows give an empty line.
  if (fila < 0 || fila >= NUM_FILAS_LISTA) return {};
  QString texto = almacen.filtroActivo[fila] ? QStringLiteral("Sí   ") : QStringLiteral("No   ");
  texto += QString::fromUtf8(kNombres[fila]).leftJustified(kAnchoNombre, QLatin1Char(' '), true);
  if (fila == FILA_REDUCCION) {
    texto += detalleReduccion(almacen.tipoReduccion);
    // Padding of 5 + 22 + 4 + 1 less than the row length, so the final "-" lands in the last
    // column.
    texto += QString(LONGITUD_FILA_FILTROS - kAnchoEstado - kAnchoNombre - 4 - 1, QLatin1Char(' '));
    return texto + QLatin1Char('-');
  }
  if (!esFilaGrupo(fila)) {
    // A dash and seven spaces, then the count in a fixed 12-character field.
    texto += QStringLiteral("-       ");
    return texto + campoCuenta(almacen, fila, kAnchoCuentaSimple);
  }
  const QString resumen = ResumirCondicionesFiltro(almacen, claveGrupo(fila));
  texto += resumen;
  // Rows 3 and 18 start the count right after the summary; the other group
  // rows keep one space between them.
  const bool conEspacio = fila != FILA_GRUPOS && fila != FILA_GRUPOSENTRELIMITES;
  if (conEspacio) texto += QLatin1Char(' ');
  // The count takes whatever width the summary leaves, so each line ends at LONGITUD_FILA_FILTROS.
  return texto + campoCuenta(almacen, fila, LONGITUD_FILA_FILTROS - static_cast<int>(texto.size()));
}

QColor ColorFilaFiltros(const Almacen& almacen, int fila) {
  // On EURODREAMS, rows that game does not allow get their own colour; all others alternate by row
  // parity.
  if (almacen.tipoJuego == QStringLiteral("EURODREAMS") && FilaNoPermitidaEurodreams(fila))
    return COLOR_FILA_NO_PERMITIDA;
  return fila % 2 == 0 ? COLOR_FILA_PAR : COLOR_FILA_IMPAR;
}

void DelegadoListaFiltros::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                                 const QModelIndex& indice) const {
  const QString texto = indice.data(Qt::DisplayRole).toString();
  const QColor fondo = indice.data(ROL_COLOR_FILA).value<QColor>();
  const QPalette& paleta = opcion.palette;
  const bool foco = opcion.state & QStyle::State_HasFocus;

  // Saving and restoring keeps pen and font changes from leaking into the next item painted.
  pintor->save();
  if (foco) {
    pintor->fillRect(opcion.rect, paleta.color(QPalette::Highlight));
    pintor->setPen(paleta.color(QPalette::HighlightedText));
  } else {
    pintor->fillRect(opcion.rect, fondo.isValid() ? fondo : COLOR_FILA_PAR);
    // White text when the background equals the usual text colour, so the row stays readable.
    pintor->setPen(fondo == COLOR_TEXTO_FILA ? QColor(Qt::white) : COLOR_TEXTO_FILA);
  }
  // A locked list must look locked.
  if (!(opcion.state & QStyle::State_Enabled))
    pintor->setPen(paleta.color(QPalette::Disabled, QPalette::Text));
  pintor->setFont(opcion.font);
  pintor->drawText(opcion.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texto);
  if (foco) {
    QStyleOptionFocusRect marco;
    // Copies only the base QStyleOption part (rect, state, palette) into the focus-frame option.
    marco.QStyleOption::operator=(opcion);
    marco.backgroundColor = paleta.color(QPalette::Highlight);
    QWidget* vista = const_cast<QWidget*>(opcion.widget);
    // Without a widget the application style draws the focus frame.
    QStyle* estilo = vista ? vista->style() : QApplication::style();
    estilo->drawPrimitive(QStyle::PE_FrameFocusRect, &marco, pintor, vista);
  }
  pintor->restore();
}

QSize DelegadoListaFiltros::sizeHint(const QStyleOptionViewItem& opcion,
                                     const QModelIndex& indice) const {
  const QFontMetrics medidas(opcion.font);
  const QString texto = indice.data(Qt::DisplayRole).toString();
  // Text width plus 4 pixels, font height plus 2.
  return {medidas.horizontalAdvance(texto) + 4, medidas.height() + 2};
}

}  // namespace vx
