/*
 * Builds the modal author dialog: a portrait painted in code above a row that holds a single close
 * button. The button shows one of two pixmaps, imagenNormal or imagenEncima. eventFilter watches
 * both the button and the frame around it. Entering or moving over the button switches to the lit
 * look, and moving over the frame switches back. encima_ records which look is on, so each switch
 * happens once per crossing and not on every mouse move. Clicking the button accepts the dialog.
 */
#include "gui/tools/frmAutor.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/filters/imagenes_filtro.h"

namespace vx {
namespace {

// The picture is 160x160 on a dark blue fill, with a skin-toned ellipse centred at (80,62) for a
// head and a rounded rectangle from y=110 for shoulders; the rectangle runs past the bottom edge
// and is clipped.
QPixmap Retrato() {
  QPixmap p(160, 160);
  p.fill(QColor(20, 40, 90));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(230, 200, 160));
  g.drawEllipse(QPointF(80, 62), 32, 36);
  g.drawRoundedRect(QRectF(30, 110, 100, 60), 30, 30);
  return p;
}

// The hover look: the close picture on a lit background.
QPixmap Iluminada(const QPixmap& base) {
  // The lit copy keeps the base's size, so the icon size set from imagenNormal fits both looks;
  // transparent parts of the base let the light fill show through.
  QPixmap p(base.size());
  p.fill(QColor(255, 230, 150));
  QPainter g(&p);
  g.drawPixmap(0, 0, base);
  return p;
}

}  // namespace

frmAutor::frmAutor(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAutor"));
  setWindowTitle(QStringLiteral("AUTOR"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(Retrato());
  Image1->setAccessibleName(QStringLiteral("Autor"));
  raiz->addWidget(Image1, 0, Qt::AlignCenter);

  picICONOS = new QFrame(this);
  picICONOS->setObjectName(QStringLiteral("picICONOS"));
  // Mouse tracking lets the frame receive MouseMove with no button pressed, which is how moving
  // off the button onto the frame restores the normal look.
  picICONOS->setMouseTracking(true);
  auto* fila = new QHBoxLayout(picICONOS);
  imagenNormal = PintarImagen(Imagen::Cerrar);
  imagenEncima = Iluminada(imagenNormal);
  cmdVolver = new QToolButton(picICONOS);
  cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
  cmdVolver->setAutoRaise(true);
  cmdVolver->setIcon(imagenNormal);
  cmdVolver->setIconSize(imagenNormal.size());
  cmdVolver->setToolTip(QStringLiteral("Vuelve al Menú anterior"));
  cmdVolver->setAccessibleName(QStringLiteral("Vuelve al Menú anterior"));
  fila->addStretch();
  fila->addWidget(cmdVolver);
  raiz->addWidget(picICONOS);

  picICONOS->installEventFilter(this);
  cmdVolver->installEventFilter(this);
  connect(cmdVolver, &QToolButton::clicked, this, [this] { cmdVolver_Click(); });
}

frmAutor::~frmAutor() = default;

bool frmAutor::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type t = evento->type();
  if (objeto == cmdVolver && (t == QEvent::Enter || t == QEvent::MouseMove))
    cmdVolver_MouseMove();
  else if (objeto == picICONOS && (t == QEvent::MouseMove || t == QEvent::Enter))
    picICONOS_MouseMove();
  // Events are never consumed here, so the button still gets its own enter and click handling
  // after the look is switched.
  return QDialog::eventFilter(objeto, evento);
}

void frmAutor::picICONOS_MouseMove() {
  // The icon is only reset when the lit look is on, so the many moves over the frame cost nothing.
  if (!encima_) return;
  encima_ = false;
  cmdVolver->setIcon(imagenNormal);
}

void frmAutor::cmdVolver_MouseMove() {
  if (encima_) return;
  encima_ = true;
  cmdVolver->setIcon(imagenEncima);
}

void frmAutor::cmdVolver_Click() { accept(); }

}  // namespace vx
