#pragma once
// The filter list of the main window: one row of 47 characters per filter and
// a last row for the reduction, built from the store each time it is shown,
// and the delegate that draws the rows in the colours of the current game.

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

namespace vx {

struct Almacen;

inline constexpr int LONGITUD_FILA_FILTROS = 47;

inline const QColor COLOR_FILA_PAR{255, 255, 255};
inline const QColor COLOR_FILA_IMPAR{224, 224, 224};
inline const QColor COLOR_FILA_NO_PERMITIDA{192, 192, 192};
inline const QColor COLOR_TEXTO_FILA{0, 0, 128};

// "Sí   " or "No   ", the name padded to 22, the detail and the count field.
QString FilaListaFiltros(const Almacen& almacen, int fila);
// The row's background: white or light grey by parity, mid grey for the
// filters EURODREAMS does not allow while that is the game.
QColor ColorFilaFiltros(const Almacen& almacen, int fila);

// Draws a row in its colour with a monospaced font; the focused row in the
// highlight colours with a focus rectangle.
class DelegadoListaFiltros : public QStyledItemDelegate {
 public:
  static constexpr int ROL_COLOR_FILA = Qt::UserRole + 1;
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
};

}  // namespace vx
