/*
 * Shows the about box: a black window with clover pictures in its four corners, the program name
 * and date, two clickable addresses, and grey dots drifting rightwards across it. CampoEstrellas
 * keeps each dot's x, y and size in parallel arrays. Colocar seeds them, and a QTimer calls
 * PasadaAnimacion, which advances them with Pasada and repaints. paintEvent then draws them.
 * Showing the window starts the timer; done stops it for good through animacionDetenida.
 */
#include "gui/tools/frmAcercaDe.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "core/almacen.h"
#include "gui/main/etiqueta_pulsable.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// About sixty passes a second: the stars advance one step per pass.
constexpr int kMilisegundosPasada = 16;

// Four discs of radius 6, each 6 pixels from the centre (14,14), span 2 to 26 and so fit inside
// the 28-pixel square.
QPixmap Trebol() {
  QPixmap p(28, 28);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 160, 0));
  for (const QPointF c : {QPointF(14, 8), QPointF(8, 14), QPointF(20, 14), QPointF(14, 20)})
    g.drawEllipse(c, 6, 6);
  return p;
}

// The label shows the address itself; its pulsada signal is connected in the constructor.
EtiquetaPulsable* Enlace(QWidget* padre, const QString& nombre, const QString& direccion) {
  auto* l = new EtiquetaPulsable(direccion, padre);
  l->setObjectName(nombre);
  l->setToolTip(QStringLiteral("Ir a ") + direccion);
  l->setStyleSheet(QStringLiteral("color: rgb(128,192,255); text-decoration: underline;"));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

void CampoEstrellas::ColocarEstrella(int i, Aleatorio& aleatorio, double ancho, double alto) {
  const double r1 = aleatorio.siguiente();
  const double r2 = aleatorio.siguiente();
  const double r3 = aleatorio.siguiente();
  // With r1 = 0.5 and width 460, x is -230: the star starts off the left edge and drifts in.
  posicionXEstrella[static_cast<size_t>(i)] = static_cast<float>(-r1 * ancho);
  posicionYEstrella[static_cast<size_t>(i)] = static_cast<float>(r2 * alto);
  // With tamanoMaximoEstrella 3, r3 = 0.5 gives a size of 1.5, which is also the drawn radius.
  tamanoEstrella[static_cast<size_t>(i)] = static_cast<float>(r3 * tamanoMaximoEstrella);
}

void CampoEstrellas::Colocar(Aleatorio& aleatorio, double ancho, double alto) {
  for (int i = 0; i < NUM_ESTRELLAS; ++i) ColocarEstrella(i, aleatorio, ancho, alto);
}

void CampoEstrellas::Pasada(Aleatorio& aleatorio, double ancho, double alto) {
  for (int i = 0; i < NUM_ESTRELLAS; ++i) {
    float& x = posicionXEstrella[static_cast<size_t>(i)];
    // While a star is left of -5 it jumps 10 per pass, so one at -230 gets back near the edge in
    // about 23 passes instead of crawling in.
    if (x < -5) x += 10;
    // The speed is size over divisor, so bigger stars move faster. For example, size 2.5 with
    // divisor 5 advances 0.5 pixels per pass.
    const float nueva = x + tamanoEstrella[static_cast<size_t>(i)] / static_cast<float>(divisorVelocidad);
    // A star past the right edge is placed again with new random x, y and size.
    if (nueva > ancho)
      ColocarEstrella(i, aleatorio, ancho, alto);
    else
      x = nueva;
  }
}

frmAcercaDe::frmAcercaDe(Plataforma& plataforma, QWidget* padre)
    : QDialog(padre), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmAcercaDe"));
  setWindowTitle(QStringLiteral("Acerca de ..."));
  setModal(true);
  setMinimumSize(460, 300);
  // Auto-fill makes the black window colour actually paint the background under the stars.
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::black);
  paleta.setColor(QPalette::WindowText, Qt::white);
  setPalette(paleta);

  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  auto* abajo = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    auto* t = new QLabel(this);
    t->setObjectName(QStringLiteral("picTrebol_%1").arg(i + 1));
    t->setPixmap(Trebol());
    picTrebol[static_cast<size_t>(i)] = t;
  }
  arriba->addWidget(picTrebol[0]);
  arriba->addStretch();
  arriba->addWidget(picTrebol[1]);
  abajo->addWidget(picTrebol[2]);
  abajo->addStretch();
  abajo->addWidget(picTrebol[3]);

  lblPrograma = new QLabel(this);
  lblPrograma->setObjectName(QStringLiteral("lblPrograma"));
  QFont grande = lblPrograma->font();
  grande.setPointSize(grande.pointSize() * 2);
  grande.setBold(true);
  lblPrograma->setFont(grande);
  lblPrograma->setAlignment(Qt::AlignCenter);
  lblFecha = new QLabel(this);
  lblFecha->setObjectName(QStringLiteral("lblFecha"));
  lblFecha->setAlignment(Qt::AlignCenter);
  lblLinkVeltramix = Enlace(this, QStringLiteral("lblLinkVeltramix"), DIRECCION_VELTRAMIX);
  lblLinkKestoban = Enlace(this, QStringLiteral("lblLinkKestoban"), DIRECCION_KESTOBAN);
  connect(lblLinkVeltramix, &EtiquetaPulsable::pulsada, this, [this] { lblLinkVeltramix_Click(); });
  connect(lblLinkKestoban, &EtiquetaPulsable::pulsada, this, [this] { lblLinkKestoban_Click(); });

  raiz->addLayout(arriba);
  raiz->addStretch();
  raiz->addWidget(lblPrograma);
  raiz->addWidget(lblFecha);
  raiz->addSpacing(12);
  raiz->addWidget(lblLinkVeltramix);
  raiz->addWidget(lblLinkKestoban);
  raiz->addStretch();
  raiz->addLayout(abajo);

  // Form_Load.
  lblPrograma->setText(QStringLiteral("VELTRAMIX ") + VERSION_PROGRAMA);
  lblFecha->setText(QStringLiteral("(") + FECHA_VERSION + QStringLiteral(")"));
  estrellas.divisorVelocidad = 5;
  estrellas.tamanoMaximoEstrella = 3;
  // The real size is unknown before the window shows, so the first placement uses the minimum 460
  // by 300.
  estrellas.Colocar(plataforma_.aleatorio(), minimumWidth(), minimumHeight());
  animacionDetenida = false;

  // Created stopped; showEvent starts it.
  animacion_ = new QTimer(this);
  animacion_->setInterval(kMilisegundosPasada);
  connect(animacion_, &QTimer::timeout, this, [this] { PasadaAnimacion(); });
}

frmAcercaDe::~frmAcercaDe() = default;

void frmAcercaDe::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Once done has run, showing the window again does not restart the animation.
  if (!animacionDetenida) animacion_->start();
}

void frmAcercaDe::done(int resultado) {
  // Form_Unload: the animation stops and draws nothing more.
  animacionDetenida = true;
  animacion_->stop();
  QDialog::done(resultado);
}

void frmAcercaDe::PasadaAnimacion() {
  // Guards against a timeout that arrives after done has stopped the animation.
  if (animacionDetenida) {
    animacion_->stop();
    return;
  }
  // The current size is used, so after a resize the stars spread over the new area.
  estrellas.Pasada(plataforma_.aleatorio(), width(), height());
  update();
}

void frmAcercaDe::paintEvent(QPaintEvent* evento) {
  // The base paints first and the dots go on top. Each dot's radius equals its size, so its
  // diameter is twice its size.
  QDialog::paintEvent(evento);
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0xC0, 0xC0, 0xC0));
  for (int i = 0; i < CampoEstrellas::NUM_ESTRELLAS; ++i) {
    const float r = estrellas.tamanoEstrella[static_cast<size_t>(i)];
    g.drawEllipse(QPointF(estrellas.posicionXEstrella[static_cast<size_t>(i)],
                          estrellas.posicionYEstrella[static_cast<size_t>(i)]),
                  r, r);
  }
}

// A browser that does not start is of no consequence here.
void frmAcercaDe::lblLinkVeltramix_Click() { plataforma_.abrirDireccion(DIRECCION_VELTRAMIX); }
void frmAcercaDe::lblLinkKestoban_Click() { plataforma_.abrirDireccion(DIRECCION_KESTOBAN); }

}  // namespace vx
