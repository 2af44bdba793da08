/*
 * Base dialog of the filter row windows: modal, of fixed size, with a body layout for the subclass
 * above a row holding the activate and close images. The store's filtroActivo entry for the row is
 * the row's state. ActivarFiltro only switches it on, the activate image toggles it, and each
 * change emits filaCambiada. Closing through the close image, done() or the close box goes through
 * Form_Unload, which a subclass can use to refuse. The helpers build the repeated widgets (hit
 * rows, figure and count checkboxes, value boxes, group navigation) and wire their edits to
 * ActivarFiltro.
 */
#include "gui/filters/ventana_filtro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/texto_aciertos.h"
#include "gui/comun/filtro_teclas.h"
#include "gui/comun/limite_escritura.h"
#include "gui/filters/frmAciertos.h"
#include "gui/filters/imagenes_filtro.h"
#include "platform/api/plataforma.h"

namespace vx {

// Eleven figure patterns whose parts each add up to six; FilasFiguras numbers them from 1.
const QStringList TEXTOS_FIGURAS = {
    QStringLiteral("6-0"),       QStringLiteral("5-1"),       QStringLiteral("4-2"),
    QStringLiteral("4-1-1"),     QStringLiteral("3-3"),       QStringLiteral("3-2-1"),
    QStringLiteral("3-1-1-1"),   QStringLiteral("2-2-2"),     QStringLiteral("2-2-1-1"),
    QStringLiteral("2-1-1-1-1"), QStringLiteral("1-1-1-1-1-1")};

namespace {

// Switches the row on for every key that types a character into a value box,
// a key the key filter refuses included. Installed after the key filter so it
// sees the key before the filter may swallow it.
class ActivacionPorTecla : public QObject {
 public:
  ActivacionPorTecla(QObject* caja, VentanaFiltro* ventana) : QObject(caja), ventana_(ventana) {}

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    // Returns false in every case, so the key still reaches the key filter and the box.
    if (escribeCaracter(static_cast<QKeyEvent*>(evento))) ventana_->ActivarFiltro();
    return false;
  }

 private:
  static bool escribeCaracter(const QKeyEvent* tecla) {
    switch (tecla->key()) {
      case Qt::Key_Backspace:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      // Backspace, Return, Enter and Escape count as typing even though they carry no printable
      // text.
      case Qt::Key_Escape: return true;
      default: break;
    }
    const QString texto = tecla->text();
    // Only a single character without Ctrl or Alt counts, so shortcuts such as Ctrl+V do not
    // activate the row.
    if (texto.size() != 1 || tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
      return false;
    // Code points below 32 are control characters: 'a' activates the row, while a Tab, whose text
    // is a control character, does not.
    return texto.at(0).unicode() >= 32;
  }

  VentanaFiltro* ventana_;
};

}  // namespace

VentanaFiltro::VentanaFiltro(Almacen& almacen_, Plataforma& plataforma_, int fila,
                             const QString& titulo, QWidget* padre)
    : QDialog(padre), almacen(almacen_), plataforma(plataforma_), fila_(fila) {
  setWindowTitle(titulo);
  setModal(true);

  imgVolver = CrearBotonImagen(this, QStringLiteral("imgVolver"), Imagen::Cerrar,
                               QStringLiteral("Cerrar condición"));
  imgActivar = CrearBotonImagen(this, QStringLiteral("imgActivar"), Imagen::Inactivo,
                                QStringLiteral("Activar/Desactivar condición"));
  // The state is exposed as a checked state to accessibility tools; only the
  // store decides it, so the button never toggles itself.
  imgActivar->setCheckable(true);
  connect(imgActivar, &QToolButton::clicked, this, [this] { imgActivar_Click(); });
  connect(imgVolver, &QToolButton::clicked, this, [this] { imgVolver_Click(); });

  cuerpo_ = new QVBoxLayout;
  auto* imagenes = new QHBoxLayout;
  imagenes->addStretch();
  imagenes->addWidget(imgActivar);
  imagenes->addSpacing(8);
  imagenes->addWidget(imgVolver);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cuerpo_);
  raiz->addLayout(imagenes);
  // The dialog takes the size its layouts ask for and cannot be resized.
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  // Frames 0 and 1 belong to the close and activate images, so frames a subclass adds through
  // AgregarBorde start at 2.
  bordes_ = new BordesHover(this);
  bordes_->Agregar(imgVolver);
  bordes_->Agregar(imgActivar);
  // Starts out showing inactive; MostrarEstadoFiltro later shows the store's value.
  PonerImagen(false);
}

VentanaFiltro::~VentanaFiltro() = default;

QFrame* VentanaFiltro::ShapeBorde(int i) const { return bordes_->marco(i); }

int VentanaFiltro::AgregarBorde(QWidget* objetivo) { return bordes_->Agregar(objetivo); }

void VentanaFiltro::PonerImagen(bool activo) {
  imagenActivo_ = activo;
  // Uses the drawn picture directly, never a theme icon, so the colour always tells the state.
  imgActivar->setIcon(PintarImagen(activo ? Imagen::Activo : Imagen::Inactivo));
  imgActivar->setChecked(activo);
  imgActivar->setAccessibleDescription(activo ? QStringLiteral("Sí") : QStringLiteral("No"));
}

void VentanaFiltro::ActivarFiltro() {
  // Only ever switches the row on; switching it off is left to imgActivar_Click.
  almacen.filtroActivo[static_cast<size_t>(fila_)] = true;
  PonerImagen(true);
  emit filaCambiada();
}

void VentanaFiltro::imgActivar_Click() {
  bool& activo = almacen.filtroActivo[static_cast<size_t>(fila_)];
  // Flips the store's flag and then redraws from it, so the image follows the store.
  activo = !activo;
  PonerImagen(activo);
  emit filaCambiada();
}

bool VentanaFiltro::imgVolver_Click() {
  // Calls QDialog::done directly rather than the override below, so Form_Unload runs once. A false
  // result means the subclass refused and the window stays open.
  if (!Form_Unload()) return false;
  QDialog::done(QDialog::Accepted);
  return true;
}

void VentanaFiltro::MostrarEstadoFiltro() {
  PonerImagen(almacen.filtroActivo[static_cast<size_t>(fila_)]);
}

bool VentanaFiltro::RechazarCierre(const QString& mensaje) {
  plataforma.mostrarMensaje(mensaje, Icono::Critico);
  return false;
}

// Every way out (close image, close box, closing from code) comes here.
void VentanaFiltro::done(int resultado) {
  // A refusing Form_Unload keeps the dialog open, whatever the result code.
  if (!Form_Unload()) return;
  QDialog::done(resultado);
}

void VentanaFiltro::keyPressEvent(QKeyEvent* evento) {
  // No cancel: Esc neither closes nor undoes, and Enter presses no button.
  switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    // These keys are accepted and dropped, so the base dialog neither rejects on Esc nor presses a
    // default button on Enter.
    case Qt::Key_Enter: evento->accept(); return;
    default: QDialog::keyPressEvent(evento);
  }
}

void VentanaFiltro::EditarAciertos(Banderas06& banderas, QLineEdit* caja, int minimo,
                                   int primera) {
  // The selector works on the store's aciertosMarcados, so flags primera..6 are copied in before
  // it runs and back out after it; lower slots are left alone.
  for (int c = primera; c <= 6; ++c)
    almacen.aciertosMarcados[static_cast<size_t>(c)] = banderas[static_cast<size_t>(c)] == 1;
  {
    // The selector lives only in this block and is destroyed before the results are read back.
    frmAciertos selector(almacen, this);
    selector.MinimoAcierto = static_cast<int16_t>(minimo);
    selector.MaximoAcierto = 6;
    // With a minimum above 0, the selector's first hit label is hidden.
    if (minimo > 0) selector.lblAciertos[0]->setVisible(false);
    selector.exec();
  }
  for (int c = primera; c <= 6; ++c)
    banderas[static_cast<size_t>(c)] = almacen.aciertosMarcados[static_cast<size_t>(c)] == 1;
  caja->setText(TextoAciertos(banderas, primera));
  // The row is switched on even when the selector closes with nothing changed.
  ActivarFiltro();
}

void VentanaFiltro::CargarCasillas(const std::vector<QCheckBox*>& casillas,
                                   const uint8_t* banderas) {
  // Null entries are skipped, so slot 0 of a vector from FilasFiguras leaves flag 0 as it is.
  for (size_t i = 0; i < casillas.size(); ++i)
    if (casillas[i]) casillas[i]->setChecked(banderas[i] == 1);
}

void VentanaFiltro::GuardarCasillas(const std::vector<QCheckBox*>& casillas, uint8_t* banderas) {
  // Writes 1 or 0 only for boxes that exist; every other flag keeps its value.
  for (size_t i = 0; i < casillas.size(); ++i)
    if (casillas[i]) banderas[i] = casillas[i]->isChecked() ? 1 : 0;
}

void VentanaFiltro::PrepararCajaValor(QLineEdit* caja, int largo, int modo, bool activa) {
  // Pasted text that is not made of digits never reaches the box.
  if (modo == 1)
    caja->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                       caja));
  LimitarEscritura(caja, largo);
  InstalarValidarTecla(caja, modo);
  // Only boxes prepared with activa switch the row on when typed into.
  if (activa) caja->installEventFilter(new ActivacionPorTecla(caja, this));
  caja->setAlignment(Qt::AlignRight);
  // Boxes of up to two characters get the narrower width.
  caja->setFixedWidth(largo <= 2 ? 36 : 44);
}

std::optional<int> VentanaFiltro::LeerCota(const QLineEdit* caja) {
  const QString texto = caja->text().trimmed();
  // Blank or space-only text means there is no bound.
  if (texto.isEmpty()) return std::nullopt;
  bool ok = false;
  const int valor = texto.toInt(&ok);
  // Accepts 0..32767: " 40 " gives 40, while "-3", "40000" or "abc" give no value.
  if (!ok || valor < 0 || valor > 32767) return std::nullopt;
  return valor;
}

QString VentanaFiltro::TituloConMaximo(const QString& titulo, int maximo) {
  // For example, ("GRUPO", 10) gives "GRUPO (Máx. 10)".
  return titulo + QStringLiteral(" (Máx. %1)").arg(maximo);
}

void VentanaFiltro::closeEvent(QCloseEvent* evento) {
  // While soloCierrePorImagen_ is set, the close box is ignored before done() is reached.
  if (soloCierrePorImagen_) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

QLineEdit* VentanaFiltro::CajaIrGrupo(int maximo, std::function<void(int)> irA) {
  auto* caja = new QLineEdit(QStringLiteral("1"), this);
  caja->setObjectName(QStringLiteral("txtNumeroGrupo"));
  caja->setAccessibleName(QStringLiteral("Ir al grupo"));
  PrepararCajaValor(caja, 3, 17, false);
  // irA is moved into the handler and is called only with a value in 1..maximo.
  connect(caja, &QLineEdit::returnPressed, this, [this, caja, maximo, irA = std::move(irA)] {
    bool ok = false;
    const int v = caja->text().trimmed().toInt(&ok);
    if (!ok || v < 1 || v > maximo) {
      plataforma.mostrarMensaje(
          QStringLiteral("ERROR: EL NUMERO DE GRUPO DEBE ESTAR ENTRE 1 y %1").arg(maximo),
          Icono::Critico);
    } else {
      irA(v);
    }
    // Focus returns to the box with its text selected after an error as well as after a jump, so
    // the next number can be typed straight away.
    caja->setFocus();
    caja->selectAll();
  });
  return caja;
}

QLineEdit* VentanaFiltro::CajaAciertos(QWidget* padre, const QString& nombre,
                                       const QString& accesible, int ancho) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(nombre);
  caja->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
  caja->setFixedWidth(ancho);
  caja->setAccessibleName(accesible);
  return caja;
}

QHBoxLayout* VentanaFiltro::Navegacion(QWidget* padre, QPushButton*& menos, QLabel** numero,
                                       QPushButton*& mas, std::function<void()> menosClick,
                                       std::function<void()> masClick) {
  auto* fila = new QHBoxLayout;
  menos = new QPushButton(QStringLiteral("-"), padre);
  menos->setObjectName(QStringLiteral("cmdMENOSBloque"));
  menos->setAccessibleName(QStringLiteral("Anterior"));
  mas = new QPushButton(QStringLiteral("+"), padre);
  mas->setObjectName(QStringLiteral("cmdMASBloque"));
  mas->setAccessibleName(QStringLiteral("Siguiente"));
  for (QPushButton* b : {menos, mas}) {
    // Not auto-default, so neither button becomes the dialog's default button.
    b->setAutoDefault(false);
    b->setFixedWidth(32);
  }
  connect(menos, &QPushButton::clicked, this, std::move(menosClick));
  connect(mas, &QPushButton::clicked, this, std::move(masClick));
  fila->addWidget(menos);
  // numero may be null, which gives a row with just the two buttons.
  if (numero) {
    *numero = Rotulo(QStringLiteral("GRUPO 1"), padre, true);
    (*numero)->setObjectName(QStringLiteral("lblNumeroGrupo"));
    fila->addWidget(*numero);
  }
  fila->addWidget(mas);
  return fila;
}

QLabel* VentanaFiltro::Rotulo(const QString& texto, QWidget* padre, bool titulo) {
  auto* l = new QLabel(texto, padre);
  if (titulo) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

void VentanaFiltro::FilaAciertos(QGridLayout* rejilla, int linea, const QString& rotulo,
                                 Banderas06& banderas, const QString& nombreCaja,
                                 QLineEdit*& caja, const QString& nombreBoton, QPushButton*& boton,
                                 int minimo, int primera) {
  QLabel* l = Rotulo(rotulo, this);
  // The box is read-only and takes no focus; only the M button changes it, through EditarAciertos.
  caja = CajaAciertos(this, nombreCaja, rotulo.trimmed(), 110);
  caja->setText(TextoAciertos(banderas, primera));
  l->setBuddy(caja);
  boton = new QPushButton(QStringLiteral("M"), this);
  boton->setObjectName(nombreBoton);
  boton->setAutoDefault(false);
  boton->setFixedWidth(32);
  boton->setAccessibleName(QStringLiteral("Modificar ") + rotulo.trimmed());
  QLineEdit* cajaFija = caja;
  // banderas is captured by reference, so the caller's flags must outlive the button.
  connect(boton, &QPushButton::clicked, this, [this, &banderas, cajaFija, minimo, primera] {
    EditarAciertos(banderas, cajaFija, minimo, primera);
  });
  rejilla->addWidget(l, linea, 0);
  rejilla->addWidget(caja, linea, 1);
  rejilla->addWidget(boton, linea, 2);
}

std::vector<QCheckBox*> VentanaFiltro::FilasFiguras(QGridLayout* rejilla, const QStringList& textos,
                                                    std::vector<QLabel*>& lblTipoFigura) {
  // One slot more than textos, with slot 0 left null, so pattern n sits at index n; lblTipoFigura
  // gets the same layout.
  std::vector<QCheckBox*> casillas(static_cast<size_t>(textos.size()) + 1, nullptr);
  lblTipoFigura.assign(casillas.size(), nullptr);
  // Rows go below whatever the grid already holds.
  const int base = rejilla->rowCount();
  for (int n = 1; n <= textos.size(); ++n) {
    const QString& texto = textos.at(n - 1);
    auto* numero = Rotulo(QStringLiteral("%1.").arg(n), this);
    auto* tipo = Rotulo(texto, this);
    tipo->setObjectName(QStringLiteral("lblTipoFigura(%1)").arg(n));
    auto* chk = new QCheckBox(this);
    chk->setObjectName(QStringLiteral("chkFigura(%1)").arg(n));
    chk->setAccessibleName(QStringLiteral("Figura %1").arg(texto));
    // Toggling only switches the row on; the states reach the flags when the caller runs
    // GuardarCasillas.
    connect(chk, &QCheckBox::toggled, this, [this] { ActivarFiltro(); });
    rejilla->addWidget(numero, base + n - 1, 0, Qt::AlignRight);
    rejilla->addWidget(tipo, base + n - 1, 1);
    rejilla->addWidget(chk, base + n - 1, 2);
    casillas[static_cast<size_t>(n)] = chk;
    lblTipoFigura[static_cast<size_t>(n)] = tipo;
  }
  return casillas;
}

std::vector<QCheckBox*> VentanaFiltro::FilasCuentas(QGridLayout* rejilla, const QString& cabecera1,
                                                    const QString& cabecera2, const QString& nombre,
                                                    Banderas06& banderas) {
  rejilla->addWidget(Rotulo(cabecera1, this, true), 0, 0, Qt::AlignCenter);
  rejilla->addWidget(Rotulo(cabecera2, this, true), 0, 1, Qt::AlignCenter);
  // Seven rows, i = 0..6, each paired with 6 - i, so row 2 reads 2 and 4. The headers take grid
  // row 0, so box i sits on row i + 1.
  std::vector<QCheckBox*> casillas(7, nullptr);
  for (int i = 0; i <= 6; ++i) {
    rejilla->addWidget(Rotulo(QString::number(i), this), i + 1, 0, Qt::AlignCenter);
    rejilla->addWidget(Rotulo(QString::number(6 - i), this), i + 1, 1, Qt::AlignCenter);
    auto* chk = new QCheckBox(this);
    chk->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i));
    chk->setAccessibleName(QStringLiteral("%1 %2, %3 %4")
                               .arg(i).arg(cabecera1.toLower()).arg(6 - i).arg(cabecera2.toLower()));
    // Unlike FilasFiguras, each toggle writes its flag at once; banderas is captured by reference
    // and must outlive the boxes.
    connect(chk, &QCheckBox::toggled, this, [this, &banderas, i](bool marcada) {
      banderas[static_cast<size_t>(i)] = marcada ? 1 : 0;
      ActivarFiltro();
    });
    rejilla->addWidget(chk, i + 1, 2);
    casillas[static_cast<size_t>(i)] = chk;
  }
  return casillas;
}

}  // namespace vx
