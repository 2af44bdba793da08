/*
 * Builds an icon whose disabled state is the normal pixmap repainted at 30% opacity.
 */
#include "gui/comun/iconos.h"

#include <QPainter>
#include <QPixmap>

namespace vx {

QIcon IconoConAspectoApagado(const QIcon& icono, const QSize& lado) {
  const QPixmap normal = icono.pixmap(lado);
  QPixmap apagado(normal.size());
  // Keeps the faded copy at the same pixel ratio, so it stays sharp on high-density screens.
  apagado.setDevicePixelRatio(normal.devicePixelRatio());
  apagado.fill(Qt::transparent);
  {
    QPainter g(&apagado);
    g.setOpacity(0.3);
    g.drawPixmap(0, 0, normal);
  }
  QIcon resultado;
  resultado.addPixmap(normal, QIcon::Normal);
  resultado.addPixmap(normal, QIcon::Active);
  resultado.addPixmap(apagado, QIcon::Disabled);
  return resultado;
}

}  // namespace vx
