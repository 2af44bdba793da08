#include "gui/filters/imagenes_filtro.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

namespace vx {

QPixmap PintarImagen(Imagen imagen) {
  QPixmap p(28, 28);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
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
      g.setBrush(Qt::white);
      g.setPen(QPen(QColor(120, 120, 120), 1));
      g.drawRect(5, 3, 18, 22);
      g.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
      g.drawLine(9, 9, 19, 19);
      g.drawLine(19, 9, 9, 19);
      break;
    case Imagen::Todos:
    case Imagen::Ninguno:
      g.setPen(QPen(Qt::black, 1));
      for (int i = 0; i < 3; ++i) {
        g.setBrush(imagen == Imagen::Todos ? QColor(0, 128, 0) : QColor(Qt::white));
        g.drawRect(3 + i * 8, 9, 6, 10);
      }
      break;
  }
  return p;
}

QToolButton* CrearBotonImagen(QWidget* padre, const QString& nombre, Imagen imagen,
                              const QString& ayuda) {
  auto* b = new QToolButton(padre);
  b->setObjectName(nombre);
  b->setIcon(PintarImagen(imagen));
  b->setIconSize(QSize(28, 28));
  b->setAutoRaise(true);
  b->setToolTip(ayuda);
  b->setAccessibleName(ayuda);
  return b;
}

BordesHover::BordesHover(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
  ventana_->setMouseTracking(true);
  ventana_->installEventFilter(this);
}

int BordesHover::Agregar(QWidget* objetivo) {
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
  return static_cast<int>(marcos_.size()) - 1;
}

void BordesHover::Mostrar(int i) {
  QFrame* marco = marcos_.at(static_cast<size_t>(i));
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
    if (tipo == QEvent::MouseMove) OcultarTodos();
    return false;
  }
  for (size_t i = 0; i < objetivos_.size(); ++i) {
    if (objetivos_[i] != objeto) continue;
    if (tipo == QEvent::Enter || tipo == QEvent::MouseMove) Mostrar(static_cast<int>(i));
    else if (tipo == QEvent::Leave) marcos_[i]->hide();
  }
  return false;
}

}  // namespace vx
