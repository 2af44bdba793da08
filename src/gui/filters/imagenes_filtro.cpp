/*
 * Draws the 28-pixel pictures of the settings windows, turns them into icons and tool buttons, and
 * keeps hover frames around chosen widgets. PintarImagen paints a fresh pixmap on every call.
 * IconoImagen prefers a desktop theme icon for three of the pictures and falls back to that
 * pixmap, and CrearBotonImagen puts the result on a flat button. BordesHover filters the events of
 * its window and of every widget passed to Agregar, keeping its target and frame vectors in step
 * so that index i names both.
 */
#include "gui/filters/imagenes_filtro.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

#include "gui/comun/iconos.h"

namespace vx {

QPixmap PintarImagen(Imagen imagen) {
  // The pixmap starts fully transparent, so only the drawn shapes cover the button.
  QPixmap p(28, 28);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Shared white 3-pixel round stroke for the tick, the bar and the cross drawn over the coloured
  // shapes.
  QPen trazo(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (imagen) {
    case Imagen::Activo:
      g.setBrush(QColor(0, 150, 0));
      g.setPen(QPen(QColor(0, 90, 0), 1));
      g.drawEllipse(2, 2, 24, 24);
      g.setPen(trazo);
      g.drawPolyline(QPolygon({QPoint(8, 14), QPoint(12, 19), QPoint(20, 9)}));
      break;
    case Imagen::Inactivo:
      g.setBrush(QColor(200, 0, 0));
      g.setPen(QPen(QColor(120, 0, 0), 1));
      g.drawEllipse(2, 2, 24, 24);
      g.setPen(trazo);
      g.drawLine(8, 14, 20, 14);
      break;
    case Imagen::Cerrar:
      g.setBrush(QColor(90, 90, 110));
      g.setPen(Qt::NoPen);
      g.drawRoundedRect(2, 2, 24, 24, 4, 4);
      g.setPen(trazo);
      g.drawLine(9, 9, 19, 19);
      g.drawLine(19, 9, 9, 19);
      break;
    case Imagen::Limpiar:
      // An eraser rubbing out marked cells of a ticket.
      g.setPen(QPen(QColor(200, 60, 60), 1));
      // Two rows of three 5-pixel cells at a 7-pixel pitch. The test f + c == 1 fills exactly
      // cells (0,1) and (1,0) red, and the other four stay white.
      for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 3; ++c) {
          g.setBrush(f + c == 1 ? QColor(230, 40, 40) : QColor(Qt::white));
          g.drawRect(2 + c * 7, 2 + f * 7, 5, 5);
        }
      // Moves the origin to (17, 18) and turns 40 degrees anticlockwise, so the eraser's two
      // rectangles, given around the origin, lie slanted over the lower right corner.
      g.translate(17, 18);
      g.rotate(-40);
      g.setPen(QPen(QColor(70, 70, 70), 1));
      g.setBrush(QColor(240, 130, 150));
      g.drawRoundedRect(QRectF(-9, -4.5, 11, 9), 1.5, 1.5);
      g.setBrush(QColor(60, 110, 200));
      g.drawRoundedRect(QRectF(2, -4.5, 7, 9), 1.5, 1.5);
      break;
    case Imagen::Todos:
      // Three ticked boxes: every one chosen.
      for (int i = 0; i < 3; ++i) {
        g.setPen(QPen(QColor(0, 90, 0), 1));
        g.setBrush(QColor(0, 140, 0));
        // Boxes sit at a 9-pixel pitch, at x = 1, 10 and 19, and the tick points are offset by the
        // same i * 9.
        g.drawRect(1 + i * 9, 9, 8, 10);
        g.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPolyline(QPolygonF({QPointF(2.5 + i * 9, 14), QPointF(4.5 + i * 9, 16.5),
                                  QPointF(7.5 + i * 9, 11)}));
      }
      break;
    case Imagen::Informe:
      // A written page.
      g.setBrush(Qt::white);
      g.setPen(QPen(QColor(90, 90, 90), 1));
      g.drawRect(5, 2, 18, 24);
      g.setPen(QPen(QColor(40, 70, 160), 1.5));
      // y runs 7, 11, 15, 19, giving four text lines.
      for (int y = 7; y <= 21; y += 4) g.drawLine(8, y, 20, y);
      break;
  }
  return p;
}

QIcon IconoImagen(Imagen imagen) {
  // The desktop's own icon where its theme has one, so the button reads as the
  // user's other programs do; ours otherwise.
  const QIcon propio(PintarImagen(imagen));
  switch (imagen) {
    case Imagen::Limpiar: return QIcon::fromTheme(QStringLiteral("edit-clear"), propio);
    case Imagen::Todos: return QIcon::fromTheme(QStringLiteral("edit-select-all"), propio);
    case Imagen::Informe: return QIcon::fromTheme(QStringLiteral("x-office-document"), propio);
    default: return propio;
  }
}

QToolButton* CrearBotonImagen(QWidget* padre, const QString& nombre, Imagen imagen,
                              const QString& ayuda) {
  auto* b = new QToolButton(padre);
  b->setObjectName(nombre);
  b->setIconSize(QSize(28, 28));
  b->setIcon(IconoConAspectoApagado(IconoImagen(imagen), b->iconSize()));
  b->setAutoRaise(true);
  b->setToolTip(ayuda);
  b->setAccessibleName(ayuda);
  return b;
}

BordesHover::BordesHover(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
  // Mouse tracking makes the window receive MouseMove without a pressed button, which eventFilter
  // needs in order to hide the frames.
  ventana_->setMouseTracking(true);
  ventana_->installEventFilter(this);
}

int BordesHover::Agregar(QWidget* objetivo) {
  // The frame is a sibling of the target, so the target's geometry is already in the frame's
  // coordinates. It lets mouse events through, so it never takes Enter or Leave away from the
  // target.
  auto* marco = new QFrame(objetivo->parentWidget());
  marco->setFrameShape(QFrame::Box);
  marco->setLineWidth(2);
  marco->setAttribute(Qt::WA_TransparentForMouseEvents);
  marco->setAccessibleName(QStringLiteral("ShapeBorde"));
  marco->hide();
  objetivo->setMouseTracking(true);
  objetivo->installEventFilter(this);
  objetivos_.push_back(objetivo);
  marcos_.push_back(marco);
  // Both vectors grow together, so the returned index is the position of this target and its frame
  // in each.
  return static_cast<int>(marcos_.size()) - 1;
}

void BordesHover::Mostrar(int i) {
  QFrame* marco = marcos_.at(static_cast<size_t>(i));
  // Three pixels larger than the target on each side and raised above its siblings; at() throws
  // for an index Agregar never returned.
  marco->setGeometry(objetivos_[static_cast<size_t>(i)]->geometry().adjusted(-3, -3, 3, 3));
  marco->raise();
  marco->show();
}

void BordesHover::OcultarTodos() {
  for (QFrame* marco : marcos_) marco->hide();
}

bool BordesHover::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == ventana_) {
    // A move reported to the window itself means the pointer is not over a filtered child, so any
    // frame still shown is hidden.
    if (tipo == QEvent::MouseMove) OcultarTodos();
    return false;
  }
  for (size_t i = 0; i < objetivos_.size(); ++i) {
    if (objetivos_[i] != objeto) continue;
    // MouseMove as well as Enter shows the frame, so it is placed at the target's current geometry
    // while the pointer stays on it.
    if (tipo == QEvent::Enter || tipo == QEvent::MouseMove) Mostrar(static_cast<int>(i));
    else if (tipo == QEvent::Leave) marcos_[i]->hide();
  }
  // Never consumes the event, so the window and the targets still handle it.
  return false;
}

}  // namespace vx
