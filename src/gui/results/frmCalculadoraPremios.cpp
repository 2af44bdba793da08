/*
 * Shows a modal dialog that works out what a scrutinized set of bets won in one draw. The
 * calculator rows pair each category's winning-bet count, taken from the `DatosEscrutinio` copy
 * given at construction, with the euros paid per bet. The free `vx::` helpers turn those two
 * columns into a total and a percentage of the bets handled. A query sends a request through the
 * injected `descargar_` fetch and keeps the draws in `sorteos_`. It then looks up the draw of the
 * typed date, fills the read-only draw boxes and copies that draw's prizes into the euros column.
 * The report and the prize document read the same boxes. `ConstruirControles` must run before
 * `Form_Load`, since `Form_Load` writes into the boxes it creates.
 */
#include "gui/results/frmCalculadoraPremios.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/almacen.h"
#include "core/informe.h"
#include "core/teclas.h"
#include "gui/comun/filtro_teclas.h"
#include "gui/comun/limite_escritura.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// Row captions, in the same order as `kCategorias`; index k addresses row k of all four box
// arrays.
const std::array<QString, CATEGORIAS_CALCULADORA> kFilas = {
    QStringLiteral("De 6 :"), QStringLiteral("De 5+C :"), QStringLiteral("De 5 :"),
    QStringLiteral("De 4 :"), QStringLiteral("De 3 :")};
// The category of each row, as the boxes' names say it.
const std::array<QString, CATEGORIAS_CALCULADORA> kCategorias = {
    QStringLiteral("6"), QStringLiteral("5+C"), QStringLiteral("5"), QStringLiteral("4"),
    QStringLiteral("3")};
// Items of `cboDia`; the query selects position `dia - 1`, so a draw's weekday number 1 selects
// the first letter, and `AbrirPremiosXML` maps the text back through `indexOf`.
const QStringList kDias = {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("X"),
                           QStringLiteral("J"), QStringLiteral("V"), QStringLiteral("S"),
                           QStringLiteral("D")};

// `rotulo`: the caption beside the box, which a screen reader names it by.
QLineEdit* Caja(QWidget* padre, const QString& nombre, const QString& rotulo, const QString& texto,
                int largo, bool soloLectura = false, bool derecha = false) {
  // A `largo` of 0 or less sets no typing limit, which the total, percentage, takings and jackpot
  // boxes use. `derecha` right-aligns amounts.
  auto* c = new QLineEdit(texto, padre);
  c->setObjectName(nombre);
  c->setAccessibleName(rotulo);
  if (largo > 0) LimitarEscritura(c, largo);
  c->setReadOnly(soloLectura);
  if (derecha) c->setAlignment(Qt::AlignRight);
  return c;
}

}  // namespace

// An empty `descargar` falls back to `DescargaDelServicio`, so the query always has a fetch to
// call. The scrutiny data is held by value in `escrutinio_`.
frmCalculadoraPremios::frmCalculadoraPremios(Almacen& almacen, Plataforma& plataforma,
                                             const DatosEscrutinio& escrutinio,
                                             DescargaResultados descargar, QWidget* padre)
    : DialogoCierreConVolver(padre),
      almacen_(almacen),
      plataforma_(plataforma),
      escrutinio_(escrutinio),
      descargar_(descargar ? std::move(descargar) : DescargaDelServicio(plataforma)) {
  setObjectName(QStringLiteral("frmCalculadoraPremios"));
  setModal(true);
  ConstruirControles();
  Form_Load();
}

frmCalculadoraPremios::~frmCalculadoraPremios() = default;

// Valid only after `ConstruirControles`, because `bordes_` is null before it and holds just
// `imgVolver`.
QFrame* frmCalculadoraPremios::ShapeBorde() const { return bordes_->marco(0); }

void frmCalculadoraPremios::ConstruirControles() {
  fraCalculadora = new QGroupBox(QStringLiteral("Calculadora"), this);
  fraCalculadora->setObjectName(QStringLiteral("fraCalculadora"));
  auto* calc = new QGridLayout(fraCalculadora);
  // The header spans columns 1 and 2, over both box columns of each category row.
  calc->addWidget(new QLabel(QStringLiteral("Aciertos        Premios"), fraCalculadora), 0, 1, 1, 2);
  frmPremiosSorteo = new QGroupBox(QStringLiteral("Premios Sorteo"), this);
  frmPremiosSorteo->setObjectName(QStringLiteral("frmPremiosSorteo"));
  auto* sorteo = new QGridLayout(frmPremiosSorteo);
  sorteo->addWidget(new QLabel(QStringLiteral("Acertantes     Premios"), frmPremiosSorteo), 0, 1, 1, 2);
  // Row 0 holds the header, so category k goes on grid row k + 1; `i` is the same index as
  // `size_t` for `std::array`.
  for (int k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
    const size_t i = static_cast<size_t>(k);
    calc->addWidget(new QLabel(kFilas[i], fraCalculadora), k + 1, 0);
    const QString de = QStringLiteral(" de ") + kCategorias[i];
    // Counts take up to 8 digits and euros up to 16 characters in decimal mode. For k = 1 the
    // accessible names read "Aciertos de 5+C" and "Premios de 5+C".
    txtCalculadoraPremios[i] = Caja(fraCalculadora, QStringLiteral("txtCalculadoraPremios%1").arg(k),
                                    QStringLiteral("Aciertos") + de, QStringLiteral("0"), 8);
    txtCalculadoraEuros[i] = Caja(fraCalculadora, QStringLiteral("txtCalculadoraEuros%1").arg(k),
                                  QStringLiteral("Premios") + de, QStringLiteral("0"), 16, false,
                                  true);
    InstalarValidarTecla(txtCalculadoraPremios[i], MODO_TECLA_DIGITOS);
    InstalarValidarTecla(txtCalculadoraEuros[i], MODO_TECLA_DECIMAL);
    // Typing alone does not recompute: leaving a box does.
    connect(txtCalculadoraPremios[i], &QLineEdit::editingFinished, this, [this] { ActualizarTotales(); });
    connect(txtCalculadoraEuros[i], &QLineEdit::editingFinished, this, [this] { ActualizarTotales(); });
    calc->addWidget(txtCalculadoraPremios[i], k + 1, 1);
    calc->addWidget(txtCalculadoraEuros[i], k + 1, 2);

    sorteo->addWidget(new QLabel(kFilas[i], frmPremiosSorteo), k + 1, 0);
    // The draw side is read-only: only a successful query or `ReiniciarSorteoDescargado` writes
    // it.
    txtSorteoAciertos[i] = Caja(frmPremiosSorteo, QStringLiteral("txtSorteoAciertos%1").arg(k),
                                QStringLiteral("Acertantes") + de, QStringLiteral("0"), 8, true);
    txtSorteoPremios[i] = Caja(frmPremiosSorteo, QStringLiteral("txtSorteoPremios%1").arg(k),
                               QStringLiteral("Premios del sorteo") + de, QStringLiteral("0"), 16,
                               true, true);
    sorteo->addWidget(txtSorteoAciertos[i], k + 1, 1);
    sorteo->addWidget(txtSorteoPremios[i], k + 1, 2);
  }
  // The totals are computed, never typed. They sit on rows 6 and 7, below the category rows, with
  // the two buttons on row 8.
  txtPremiosTOTAL = Caja(fraCalculadora, QStringLiteral("txtPremiosTOTAL"),
                         QStringLiteral("Total de premios"), QString(), 0, true, true);
  txtPorcentajeTOTAL = Caja(fraCalculadora, QStringLiteral("txtPorcentajeTOTAL"),
                            QStringLiteral("Porcentaje del total"), QString(), 0, true, true);
  calc->addWidget(new QLabel(QStringLiteral("Total :"), fraCalculadora), 6, 0);
  calc->addWidget(txtPremiosTOTAL, 6, 2);
  calc->addWidget(txtPorcentajeTOTAL, 7, 2);
  cmdIniCalculadoraPremios = CrearBotonImagen(fraCalculadora, QStringLiteral("cmdIniCalculadoraPremios"),
                                              Imagen::Limpiar,
                                              QStringLiteral("Inicializa los datos de la calculadora"));
  cmdVerInformePremios = CrearBotonImagen(fraCalculadora, QStringLiteral("cmdVerInformePremios"),
                                          Imagen::Informe,
                                          QStringLiteral("Ver informe resumen de los premios"));
  connect(cmdIniCalculadoraPremios, &QToolButton::clicked, this, [this] { cmdIniCalculadoraPremios_Click(); });
  connect(cmdVerInformePremios, &QToolButton::clicked, this, [this] { cmdVerInformePremios_Click(); });
  calc->addWidget(cmdIniCalculadoraPremios, 8, 0);
  calc->addWidget(cmdVerInformePremios, 8, 1);

  auto* consulta = new QGridLayout;
  txtDia = Caja(this, QStringLiteral("txtDia"), QStringLiteral("Día del sorteo"), QString(), 4);
  txtMes = Caja(this, QStringLiteral("txtMes"), QStringLiteral("Mes del sorteo"), QString(), 4);
  txtAnio = Caja(this, QStringLiteral("txtAnio"), QStringLiteral("Año del sorteo"), QString(), 4);
  for (QLineEdit* c : {txtDia, txtMes, txtAnio}) InstalarValidarTecla(c, MODO_TECLA_DIGITOS);
  cboDia = new QComboBox(this);
  cboDia->setObjectName(QStringLiteral("cboDia"));
  cboDia->setAccessibleName(QStringLiteral("Día"));
  cboDia->addItems(kDias);
  // `Habilitar` leaves this combo and the draw number out of its list, so they stay disabled and
  // show only what a query set.
  cboDia->setEnabled(false);
  txtNumeroSorteo = Caja(this, QStringLiteral("txtNumeroSorteo"), QStringLiteral("Nº de Sorteo"),
                         QStringLiteral("0"), 4);
  InstalarValidarTecla(txtNumeroSorteo, MODO_TECLA_DIGITOS);
  txtNumeroSorteo->setEnabled(false);
  txtRecaudacion = Caja(this, QStringLiteral("txtRecaudacion"), QStringLiteral("Recaudación"),
                        QStringLiteral("0"), 0, true);
  txtBote = Caja(this, QStringLiteral("txtBote"), QStringLiteral("Fondo de Bote"),
                 QStringLiteral("0"), 0, true);
  cmdConsultarSorteo = new QPushButton(QStringLiteral("&Consultar por Fecha de Sorteo"), this);
  cmdConsultarSorteo->setObjectName(QStringLiteral("cmdConsultarSorteo"));
  cmdConsultarSorteo->setToolTip(QStringLiteral("Consultar un sorteo por Fecha"));
  // Keeps the button from becoming the dialog's default, so Enter in a date box does not start a
  // download.
  cmdConsultarSorteo->setAutoDefault(false);
  connect(cmdConsultarSorteo, &QPushButton::clicked, this, [this] { cmdConsultarSorteo_Click(); });
  auto* fecha = new QHBoxLayout;
  fecha->addWidget(txtDia);
  fecha->addWidget(txtMes);
  fecha->addWidget(txtAnio);
  consulta->addWidget(new QLabel(QStringLiteral("Fecha Sorteo   :"), this), 0, 0);
  consulta->addLayout(fecha, 0, 1);
  consulta->addWidget(new QLabel(QStringLiteral("Día :"), this), 0, 2);
  consulta->addWidget(cboDia, 0, 3);
  consulta->addWidget(new QLabel(QStringLiteral("Nº de Sorteo :"), this), 1, 0);
  consulta->addWidget(txtNumeroSorteo, 1, 1);
  consulta->addWidget(new QLabel(QStringLiteral("Recaudación    :"), this), 2, 0);
  consulta->addWidget(txtRecaudacion, 2, 1);
  consulta->addWidget(new QLabel(QStringLiteral("Fondo de Bote :"), this), 3, 0);
  consulta->addWidget(txtBote, 3, 1);
  consulta->addWidget(cmdConsultarSorteo, 4, 0, 1, 4);

  imgVolver = CrearBotonImagen(this, QStringLiteral("imgVolver"), Imagen::Cerrar, QStringLiteral("Cerrar"));
  connect(imgVolver, &QToolButton::clicked, this, [this] { imgVolver_Click(); });

  auto* cuadros = new QHBoxLayout;
  cuadros->addWidget(fraCalculadora);
  cuadros->addWidget(frmPremiosSorteo);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(consulta);
  raiz->addLayout(cuadros);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(imgVolver);
  raiz->addLayout(pie);

  bordes_ = new BordesHover(this);
  bordes_->Agregar(imgVolver);
}

// The date boxes start at today, as two-digit day and month and four-digit year. The euros stay at
// "0" from construction, so the first total is zero until prizes are typed or queried.
void frmCalculadoraPremios::Form_Load() {
  setWindowTitle(QStringLiteral("Calculadora de Premios : ") + almacen_.tipoJuego);
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k)
    txtCalculadoraPremios[k]->setText(escrutinio_.cuentas[k]);
  cboDia->setCurrentIndex(0);
  const QDate hoy = QDate::currentDate();
  txtAnio->setText(hoy.toString(QStringLiteral("yyyy")));
  txtMes->setText(hoy.toString(QStringLiteral("MM")));
  txtDia->setText(hoy.toString(QStringLiteral("dd")));
  ActualizarTotales();
}

// Snapshots the box texts in category order; parsing is left to the `vx::` helpers.
TextosCategorias frmCalculadoraPremios::Textos(
    const std::array<QLineEdit*, CATEGORIAS_CALCULADORA>& cajas) const {
  TextosCategorias t;
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k) t[k] = cajas[k]->text();
  return t;
}

double frmCalculadoraPremios::CalcularTotalPremios() const {
  // The `vx::` qualifier is needed: unqualified, the name would find this member again.
  return vx::CalcularTotalPremios(Textos(txtCalculadoraPremios), Textos(txtCalculadoraEuros));
}

// The percentage is taken against the bets handled by the scrutiny. `verde_` keeps the result for
// `porcentajeVerde()`, and the percentage text turns green (0,128,0) or red.
void frmCalculadoraPremios::ActualizarTotales() {
  const Totales t = vx::ActualizarTotales(Textos(txtCalculadoraPremios), Textos(txtCalculadoraEuros),
                                          escrutinio_.apuestasATratar);
  txtPremiosTOTAL->setText(t.total);
  txtPorcentajeTOTAL->setText(t.porcentaje);
  verde_ = t.verde;
  QPalette p = txtPorcentajeTOTAL->palette();
  p.setColor(QPalette::Text, verde_ ? QColor(0, 128, 0) : QColor(255, 0, 0));
  txtPorcentajeTOTAL->setPalette(p);
}

// Clears only the calculator columns; the downloaded draw boxes keep their values.
void frmCalculadoraPremios::cmdIniCalculadoraPremios_Click() {
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
    txtCalculadoraPremios[k]->setText(QStringLiteral("0"));
    txtCalculadoraEuros[k]->setText(QStringLiteral("0"));
  }
  ActualizarTotales();
}

// Resets the draw side only. The calculator euros, which a successful query overwrote, keep
// whatever they hold.
void frmCalculadoraPremios::ReiniciarSorteoDescargado() {
  for (QLineEdit* c : {txtRecaudacion, txtBote, txtNumeroSorteo}) c->setText(QStringLiteral("0"));
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
    txtSorteoPremios[k]->setText(QStringLiteral("0"));
    txtSorteoAciertos[k]->setText(QStringLiteral("0"));
  }
  cboDia->setCurrentIndex(0);
}

void frmCalculadoraPremios::cmdConsultarSorteo_Click() {
  // The download waits in the event loop; until it returns nothing closes the
  // window it fills.
  const TrabajoVentana trabajo(this);
  // Controls stay locked for the whole download and lookup; every road below reaches
  // `DesbloquearControles` at the end.
  BloquearControles();
  // Asks for the whole draw list of the current game, without combinations.
  PeticionResultados peticion;
  peticion.juego = almacen_.tipoJuego;
  peticion.leerCombinaciones = false;
  peticion.sorteos = LecturaSorteos::Completa;
  peticion.sinCombinaciones = true;
  ResultadosDescargados r = descargar_(peticion);
  // A reply that does not parse leaves the list as it was; any other empties
  // it, and a walk that failed keeps the draws read before the failure.
  if (r.fallo != FalloResultados::Analisis) sorteos_ = std::move(r.sorteos);
  // A download that succeeded but brought no draws is turned into a download failure naming the
  // game, so it is reported like any other.
  if (r.fallo == FalloResultados::Ninguno && sorteos_.empty()) {
    r.fallo = FalloResultados::Descarga;
    r.descripcion = QStringLiteral("no hay ningún sorteo de ") + almacen_.tipoJuego;
  }
  // A false return takes the failure road and the draw boxes go back to zero.
  if (!AvisarFalloResultados(plataforma_, ERROR_CARGAR_SORTEOS, r)) {
    ReiniciarSorteoDescargado();
  } else if (!FechaConsultaValida(txtDia->text(), txtMes->text(), txtAnio->text())) {
    plataforma_.mostrarMensaje(QStringLiteral("ERROR: FECHA DE SORTEO INCORRECTA"), Icono::Critico);
    ReiniciarSorteoDescargado();
  } else {
    // A negative index means no draw in `sorteos_` has the typed date; the draw boxes then keep
    // what an earlier query put there.
    const int i = BuscarSorteoPorFecha(sorteos_, FechaConsulta(txtDia->text(), txtMes->text(), txtAnio->text()));
    if (i < 0) {
      plataforma_.mostrarMensaje(QStringLiteral("ERROR: SORTEO NO ENCONTRADO"), Icono::Critico);
    } else {
      const CajasSorteo c = CajasDeSorteo(sorteos_[static_cast<size_t>(i)]);
      txtRecaudacion->setText(c.recaudacion);
      txtBote->setText(c.bote);
      txtNumeroSorteo->setText(c.numeroSorteo);
      for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
        txtSorteoPremios[k]->setText(c.premios[k]);
        txtSorteoAciertos[k]->setText(c.acertantes[k]);
        // The calculator takes the draw's real prize per category, so the totals below price the
        // scrutinized counts with it.
        txtCalculadoraEuros[k]->setText(c.premios[k]);
      }
      cboDia->setCurrentIndex(c.dia - 1);  // weekday 0 selects nothing
      ActualizarTotales();
    }
  }
  DesbloquearControles();
}

// Only the year and the draw number are checked for blanks; day and month go into the report as
// typed.
void frmCalculadoraPremios::cmdVerInformePremios_Click() {
  if (txtAnio->text().trimmed().isEmpty() || txtNumeroSorteo->text().trimmed().isEmpty()) {
    plataforma_.mostrarMensaje(QStringLiteral("ERROR: ALGUN CAMPO ESTA VACIO"), Icono::Critico);
    return;
  }
  // Recomputes first, so the total and percentage in the report match the boxes even if a box
  // never lost focus.
  ActualizarTotales();
  DatosInformePremios d;
  d.tipoJuego = almacen_.tipoJuego;
  d.dia = txtDia->text();
  d.mes = txtMes->text();
  d.anio = txtAnio->text();
  d.numeroSorteo = txtNumeroSorteo->text();
  // With no weekday selected (index -1) the report gets an empty day text.
  d.textoDia = cboDia->currentIndex() < 0 ? QString() : cboDia->currentText();
  d.combinacionEscrutada = CombinacionEscrutada(almacen_);
  d.apuestas = escrutinio_.apuestasATratar;
  d.numerosGanadores = escrutinio_.numerosGanadores;
  d.textoComplementario = TextoComplementario(escrutinio_.complementario);
  d.cuentas = Textos(txtCalculadoraPremios);
  d.euros = Textos(txtCalculadoraEuros);
  d.total = txtPremiosTOTAL->text();
  d.porcentaje = txtPorcentajeTOTAL->text();
  // The text is written to `INFORME_TEMP` and shown through `InformeBlocNotas`.
  InformeBlocNotas(plataforma_, INFORME_TEMP, TextoInformePremios(d));
}

// Gathers the values the prize document holds: the typed boxes plus the winning numbers and
// complementario of the scrutiny.
ValoresPremios frmCalculadoraPremios::Valores() const {
  ValoresPremios v;
  v.anio = txtAnio->text();
  v.numero = txtNumeroSorteo->text();
  v.dia = cboDia->currentIndex() < 0 ? QString() : cboDia->currentText();
  v.numerosGanadores = escrutinio_.numerosGanadores;
  v.complementario = escrutinio_.complementario;
  v.cuentas = Textos(txtCalculadoraPremios);
  v.euros = Textos(txtCalculadoraEuros);
  return v;
}

void frmCalculadoraPremios::GuardarPremiosXML() { vx::GuardarPremiosXML(almacen_, plataforma_, Valores()); }

void frmCalculadoraPremios::AbrirPremiosXML() {
  // Starting from the current values means any field the document does not set keeps its present
  // value when written back below.
  ValoresPremios v = Valores();
  const bool recalcular = vx::AbrirPremiosXML(almacen_, plataforma_, v);
  // Values read before a failure stay, as they were set.
  txtAnio->setText(v.anio);
  txtNumeroSorteo->setText(v.numero);
  // An empty day clears the selection; a day text not in `kDias` yields -1 from `indexOf` and
  // clears it too.
  cboDia->setCurrentIndex(v.dia.isEmpty() ? -1 : static_cast<int>(kDias.indexOf(v.dia)));
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
    txtCalculadoraPremios[k]->setText(v.cuentas[k]);
    txtCalculadoraEuros[k]->setText(v.euros[k]);
  }
  // Totals are recomputed only when the document call asks for it; otherwise the total boxes keep
  // their last text.
  if (recalcular) ActualizarTotales();
}

void frmCalculadoraPremios::BloquearControles() { Habilitar(false); }

void frmCalculadoraPremios::DesbloquearControles() { Habilitar(true); }

// Disabling the two group boxes disables every box and button inside them. The takings, jackpot,
// draw number and weekday combo are not in the list and keep their own state.
void frmCalculadoraPremios::Habilitar(bool activos) {
  for (QWidget* w : std::initializer_list<QWidget*>{imgVolver, cmdConsultarSorteo, frmPremiosSorteo,
                                                    fraCalculadora, txtDia, txtMes, txtAnio})
    w->setEnabled(activos);
}

void frmCalculadoraPremios::imgVolver_Click() {
  CerrarConVolver();
}

void MostrarCalculadoraPremios(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                               const DatosEscrutinio& escrutinio, DescargaResultados descargar) {
  // `exec` blocks until the dialog closes; the dialog lives on the stack for that call only.
  frmCalculadoraPremios ventana(almacen, plataforma, escrutinio, std::move(descargar), padre);
  ventana.exec();
}

DescargaResultados DescargaDelServicio(Plataforma& plataforma) {
  // Captures the platform by reference, so it must outlive the returned function and every dialog
  // holding it.
  return [&plataforma](const PeticionResultados& p) { return DescargarResultados(plataforma, p); };
}

}  // namespace vx
