/*
 * Provides the shared base of the tool dialogs: a modal window, its hover frames and a close
 * image, plus helpers that build and mark number grids, count combos, the generate row and
 * progress bars. When the window is built with cierreSoloConVolver, imgVolver_Click is the only
 * path that closes it. That method raises cerrando_ around QDialog::reject so the overridden
 * closeEvent and reject let that one call through. While VentanaTrabaja reports work in progress,
 * both imgVolver_Click and done refuse to end the window. A grid label's mark lives in its
 * "marcado" property, and its stylesheet follows from that property, so Marcada and ContarMarcadas
 * read it back without checking colours.
 */
#include "gui/tools/ventana_herramienta.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

#include "filters/geometria.h"
#include "gui/comun/filtro_teclas.h"
#include "gui/comun/limite_escritura.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/main/etiqueta_pulsable.h"

namespace vx {
namespace {

// Marked labels are filled red with white text; unmarked labels are transparent with red text and
// a pale border, so both states keep the same border width and size.
const QString kEstiloMarcado =
    QStringLiteral("background-color: rgb(255,0,0); color: white; border: 1px solid rgb(255,0,0);");
const QString kEstiloDesmarcado =
    QStringLiteral("background: transparent; color: rgb(255,0,0); border: 1px solid rgb(255,160,160);");

}  // namespace

VentanaHerramienta::VentanaHerramienta(Almacen& almacen_, Plataforma& plataforma_,
                                       const QString& titulo, bool cierreSoloConVolver,
                                       QWidget* padre)
    : QDialog(padre),
      almacen(almacen_),
      plataforma(plataforma_),
      cierreSoloConVolver_(cierreSoloConVolver) {
  setWindowTitle(titulo);
  setModal(true);
  // bordes_ must exist before the first AgregarBorde, and imgVolver is added first so that its
  // hover frame is index 0.
  bordes_ = new BordesHover(this);
  imgVolver = CrearBotonImagen(this, QStringLiteral("imgVolver"), Imagen::Cerrar,
                               QStringLiteral("Cerrar"));
  AgregarBorde(imgVolver);
  connect(imgVolver, &QToolButton::clicked, this, [this] { imgVolver_Click(); });
}

VentanaHerramienta::~VentanaHerramienta() = default;

QFrame* VentanaHerramienta::ShapeBorde(int i) const { return bordes_->marco(i); }
int VentanaHerramienta::AgregarBorde(QWidget* objetivo) { return bordes_->Agregar(objetivo); }

// The flag is set only for the duration of the reject call, so a later close box or Escape is
// refused again.
void VentanaHerramienta::imgVolver_Click() {
  if (VentanaTrabaja(this)) return;
  cerrando_ = true;
  QDialog::reject();
  cerrando_ = false;
}

// With cierreSoloConVolver the window's close box is ignored unless the close comes from
// imgVolver_Click.
void VentanaHerramienta::closeEvent(QCloseEvent* evento) {
  if (cierreSoloConVolver_ && !cerrando_) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

// Escape reaches the dialog through reject, so under the same flag Escape does not close the
// window either.
void VentanaHerramienta::reject() {
  if (!cierreSoloConVolver_ || cerrando_) QDialog::reject();
}

// QDialog's own end does not go through the close event the work guard
// refuses; a work still writes into the window.
void VentanaHerramienta::done(int resultado) {
  if (!VentanaTrabaja(this)) QDialog::done(resultado);
}

// Skipping an unchanged mark avoids restyling every label on each refresh. A label that has never
// been marked has no valid property, so its first call always applies a style; CrearRejilla relies
// on this to give each new label the unmarked look.
void VentanaHerramienta::PonerMarca(QLabel* etiqueta, bool marcada) {
  const QVariant actual = etiqueta->property("marcado");
  if (actual.isValid() && actual.toBool() == marcada) return;
  etiqueta->setProperty("marcado", marcada);
  etiqueta->setStyleSheet(marcada ? kEstiloMarcado : kEstiloDesmarcado);
}

// A label without the property reads as unmarked.
bool VentanaHerramienta::Marcada(const QLabel* etiqueta) {
  return etiqueta->property("marcado").toBool();
}

int VentanaHerramienta::ContarMarcadas(const RejillaEtiquetas& rejilla) {
  int n = 0;
  for (const auto* l : rejilla) n += Marcada(l) ? 1 : 0;
  return n;
}

// With a companion widget each number takes two grid columns. For example, a cell in ticket column
// 3 puts the label at grid column 6 and its companion at 7. Object names are zero-based: number 1
// becomes nombre_0. With juego40, numbers above MAX_NUMERO_EURODREAMS are still placed by
// CeldaBoleto49.
RejillaEtiquetas VentanaHerramienta::CrearRejilla(
    QWidget* padre, QGridLayout* rejilla, const QString& nombre, bool juego40,
    const std::function<QWidget*(int numero)>& acompanante) {
  RejillaEtiquetas etiquetas{};
  const int ancho = acompanante ? 2 : 1;
  for (int x = 1; x <= MAX_NUMERO; ++x) {
    auto* l = new EtiquetaPulsable(QString::number(x), padre);
    l->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(x - 1));
    l->setAccessibleName(QString::number(x));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumSize(26, 20);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    PonerMarca(l, false);
    const CeldaBoleto c =
        juego40 && x <= MAX_NUMERO_EURODREAMS ? CeldaBoletoEurodreams(x) : CeldaBoleto49(x);
    rejilla->addWidget(l, c.fila, c.columna * ancho);
    if (acompanante) rejilla->addWidget(acompanante(x), c.fila, c.columna * ancho + 1);
    etiquetas[static_cast<size_t>(x - 1)] = l;
  }
  return etiquetas;
}

// The preselected index is capped at the last item. With maximo 49 the combo shows "6"; with
// maximo 3 it shows "3".
QComboBox* VentanaHerramienta::CrearComboNumeros(QWidget* padre, int maximo) {
  auto* combo = new QComboBox(padre);
  combo->setObjectName(QStringLiteral("cboNumeros"));
  for (int i = 1; i <= maximo; ++i) combo->addItem(QString::number(i));
  combo->setCurrentIndex(std::min(5, maximo - 1));
  return combo;
}

// The three out-parameters receive widgets owned by this window; the row is added before the bar,
// so the bar sits below it in marco.
void VentanaHerramienta::CrearFilaGenerar(QBoxLayout* marco, QLineEdit*& txtApuestas,
                                          QPushButton*& cmdGenerar, QProgressBar*& lblProgressBar) {
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QStringLiteral("Nº Apuestas a Generar :"), this));
  txtApuestas = new QLineEdit(QStringLiteral("1"), this);
  txtApuestas->setObjectName(QStringLiteral("txtApuestas"));
  txtApuestas->setAccessibleName(QStringLiteral("Nº Apuestas a Generar"));
  LimitarEscritura(txtApuestas, 8);
  InstalarValidarTecla(txtApuestas, 1);
  fila->addWidget(txtApuestas);
  cmdGenerar = new QPushButton(QStringLiteral("&Generar"), this);
  cmdGenerar->setObjectName(QStringLiteral("cmdGenerar"));
  fila->addWidget(cmdGenerar);
  marco->addLayout(fila);
  lblProgressBar = CrearBarraProgreso(this);
  marco->addWidget(lblProgressBar);
}

QProgressBar* VentanaHerramienta::CrearBarraProgreso(QWidget* padre) {
  auto* barra = new QProgressBar(padre);
  barra->setObjectName(QStringLiteral("lblProgressBar"));
  barra->setRange(0, 100);
  barra->setValue(0);
  barra->setTextVisible(false);
  return barra;
}

// Multiplying before dividing keeps whole percentages; for example, 250 of 1000 sets 25. A total
// of zero or less sets 0 instead of dividing. The returned function keeps only the pointer, so it
// must not be called after the bar is destroyed.
std::function<void(int64_t, int64_t)> VentanaHerramienta::Progreso(QProgressBar* barra) {
  return [barra](int64_t hechas, int64_t total) {
    barra->setValue(total > 0 ? static_cast<int>(hechas * 100 / total) : 0);
  };
}

void VentanaHerramienta::Habilitar(std::initializer_list<QWidget*> controles, bool activos) {
  for (QWidget* w : controles) w->setEnabled(activos);
}

// A maxNumeroJuego of zero or less means no limit is set and gives MAX_NUMERO; any larger value is
// capped at MAX_NUMERO.
int VentanaHerramienta::maximoJuego() const {
  return almacen.maxNumeroJuego > 0 ? std::min<int>(almacen.maxNumeroJuego, MAX_NUMERO) : MAX_NUMERO;
}

// The comparison is exact and case-sensitive.
bool VentanaHerramienta::esEurodreams() const {
  return almacen.tipoJuego == QLatin1String("EURODREAMS");
}

}  // namespace vx
