/*
 * Edits the past-draws filter. The top panel shows the draw history held in the store, and
 * "Cargar" refills it through the hook that cargarHistorico() returns. Below it, the conditions of
 * one group are shown at a time and chosen with the navigation buttons. MostrarGrupo copies the
 * current group from the store into the controls and recounts the draws its range matches;
 * SalirDelGrupo validates the controls and writes them back with GuardarGrupo before every group
 * change and on close. While a download runs, the controls are locked and Form_Unload refuses to
 * close because VentanaTrabaja reports the window busy.
 */
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "core/texto_aciertos.h"
#include "filters/reglas.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "platform/api/plataforma.h"
#include "results/historico.h"

namespace vx {
namespace {

// First year in both year lists; the last year is anioActual_.
constexpr int PRIMER_ANIO = 1985;
// Each year list offers draw numbers 1 to 2000; Seleccionar inserts any other stored number so
// that it is still shown.
constexpr int MAX_SORTEO_LISTA = 2000;
// The index of each entry is the code stored in sorteoDIAS, with 0 meaning every day; MostrarGrupo
// shows index 0 for any stored code outside 0..7.
const char* const kDias[] = {"Todos",   "Lunes",  "Martes", "Miércoles",
                             "Jueves",  "Viernes", "Sábado", "Domingo"};

// Rich text for picImagenTabla. The info button shows it, and a mouse press on the window or on
// fraConsultas hides it again.
const char* const kTablaTiempos =
    "<table border='1' cellspacing='0' cellpadding='3'>"
    "<tr><th>Números</th><th>Apuestas</th><th>Filtro</th><th>NºSorteos</th><th>Tiempo</th>"
    "<th>Resultado</th></tr>"
    "<tr><td>49</td><td>13.983.816</td><td>01/1985-01/2015</td><td>2.768</td><td>48 minutos</td>"
    "<td>2.767</td></tr>"
    "<tr><td>49</td><td>13.983.816</td><td>01/1985-01/1985</td><td>1</td><td>4 segundos</td>"
    "<td>1</td></tr>"
    "<tr><td>49</td><td>13.983.816</td><td>01/1985-02/1985</td><td>2</td><td>6 segundos</td>"
    "<td>2</td></tr>"
    "<tr><td>29</td><td>475.020</td><td>01/1985-46/2015</td><td>2.858</td><td>2 minutos</td>"
    "<td>88</td></tr>"
    "<tr><td>33</td><td>1.107.568</td><td>01/1985-01/2000</td><td>1.203</td><td>2 minutos</td>"
    "<td>90</td></tr>"
    "<tr><td>33</td><td>1.107.568</td><td>01/1985-46/2015</td><td>2.858</td>"
    "<td>4 min. 40 segundos</td><td>223</td></tr></table>";

// One item per integer from desde to hasta inclusive, each carrying its integer as item data, so
// Valor and Seleccionar work by value rather than by index. If desde is greater than hasta the
// list is empty.
QComboBox* Lista(QWidget* padre, const QString& nombre, const QString& accesible, int desde,
                 int hasta) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  c->setAccessibleName(accesible);
  for (int v = desde; v <= hasta; ++v) c->addItem(QString::number(v), v);
  return c;
}

// Selects the item of value v; a value the list does not offer (only a Base
// can store one) is added in its place so that it is shown and kept.
void Seleccionar(QComboBox* c, int v) {
  // The item is found by its data, not by its text.
  int i = c->findData(v);
  if (i < 0) {
    // Finds the first item whose value is not below v, so the list stays in ascending order.
    // Example: v = 2500 in a list of 1..2000 scans to the end and is appended as the last item.
    i = 0;
    while (i < c->count() && c->itemData(i).toInt() < v) ++i;
    c->insertItem(i, QString::number(v), v);
  }
  c->setCurrentIndex(i);
}

// With no current item, currentData is invalid and toInt gives 0.
int Valor(const QComboBox* c) { return c->currentData().toInt(); }

// The typed number of a minimum or maximum box, an empty box counting as 0
// at every step that reads it; nullopt above the 32-bit range.
std::optional<int32_t> LeerSorteos(const QLineEdit* caja) {
  // Leading and trailing spaces are ignored, so "  12 " reads as 12.
  const QString texto = caja->text().trimmed();
  if (texto.isEmpty()) return 0;
  bool ok = false;
  // Text that is not a number, or that is too long for qlonglong, fails here. Negative values are
  // refused as well, so "-1" gives nullopt just as "2147483648" does.
  const qlonglong v = texto.toLongLong(&ok);
  if (!ok || v < 0 || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(v);
}

}  // namespace

// A function-local static, so every window shares one hook, created on the first call. It stays an
// empty std::function until something assigns it, and cmdCargar_Click checks for that.
frmFiltroSORTEOSANTERIORES::CargaHistorico& frmFiltroSORTEOSANTERIORES::cargarHistorico() {
  static CargaHistorico gancho;
  return gancho;
}

frmFiltroSORTEOSANTERIORES::frmFiltroSORTEOSANTERIORES(Almacen& a, Plataforma& p, QWidget* padre,
                                                       int anioActual)
    : VentanaFiltro(a, p, FILA_SORTEOSANTERIORES,
                    TituloConMaximo(QStringLiteral("SORTEOS ANTERIORES"),
                                    MAX_GRUPOS_SORTEOSANTERIORES),
                    padre),
      anioActual_(anioActual > 0 ? anioActual : QDate::currentDate().year()) {
  setObjectName(QStringLiteral("frmFiltroSORTEOSANTERIORES"));
  SoloCierrePorImagen();
  // While this flag is set, ContarSorteosConsulta returns at once. It is cleared just before
  // MostrarGrupo, so that call's own count runs.
  actualizandoControles = true;
  MostrarEstadoFiltro();

  // ---- Common draw data ----
  fraDatosSorteos = new QGroupBox(
      QStringLiteral("Datos de sorteos (común a todos los grupos) : ") + almacen.tipoJuego, this);
  fraDatosSorteos->setObjectName(QStringLiteral("fraDatosSorteos"));
  auto* datos = new QGridLayout(fraDatosSorteos);
  cmdCargar = new QPushButton(QStringLiteral("Cargar"), fraDatosSorteos);
  cmdCargar->setObjectName(QStringLiteral("cmdCargar"));
  // Keeps Enter in the dialog's boxes from pressing this button and starting a download.
  cmdCargar->setAutoDefault(false);
  connect(cmdCargar, &QPushButton::clicked, this, [this] { cmdCargar_Click(); });
  auto etiqueta = [this](const char* nombre, const char* texto) {
    QLabel* l = Rotulo(QString::fromUtf8(texto), fraDatosSorteos, true);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  lblSorteosCargados = etiqueta("lblSorteosCargados", "0");
  lblSorteoDESDE = etiqueta("lblSorteoDESDE", "-");
  lblTemporadaDESDE = etiqueta("lblTemporadaDESDE", "-");
  lblSorteoHASTA = etiqueta("lblSorteoHASTA", "-");
  lblTemporadaHASTA = etiqueta("lblTemporadaHASTA", "-");
  // The button spans both label rows.
  datos->addWidget(cmdCargar, 0, 0, 2, 1);
  datos->addWidget(Rotulo(QStringLiteral("Sorteos cargados : "), fraDatosSorteos), 0, 1);
  datos->addWidget(lblSorteosCargados, 0, 2);
  datos->addWidget(Rotulo(QStringLiteral("Desde :"), fraDatosSorteos), 0, 3);
  datos->addWidget(lblSorteoDESDE, 0, 4);
  datos->addWidget(lblTemporadaDESDE, 0, 5);
  datos->addWidget(Rotulo(QStringLiteral("Hasta :"), fraDatosSorteos), 1, 3);
  datos->addWidget(lblSorteoHASTA, 1, 4);
  datos->addWidget(lblTemporadaHASTA, 1, 5);
  // The stretch in the column after the labels keeps them packed to the left.
  datos->setColumnStretch(6, 1);
  cuerpo()->addWidget(fraDatosSorteos);

  // ---- Conditions of the shown group ----
  fraConsultas = new QGroupBox(QStringLiteral("Condiciones"), this);
  fraConsultas->setObjectName(QStringLiteral("fraConsultas"));
  // Presses on the frame reach eventFilter, which hides the timing table just as mousePressEvent
  // does for presses on the window.
  fraConsultas->installEventFilter(this);
  auto* consultas = new QVBoxLayout(fraConsultas);

  // Navegacion sets the two button members and lblNumeroGrupo, and wires the lambdas to the
  // buttons; later code relies on these members being non-null.
  QHBoxLayout* navegacion =
      Navegacion(fraConsultas, cmdMENOSBloque, &lblNumeroGrupo, cmdMASBloque,
                 [this] { cmdMENOSBloque_Click(); }, [this] { cmdMASBloque_Click(); });
  imgINIGrupo = CrearBotonImagen(fraConsultas, QStringLiteral("imgINIGrupo"), Imagen::Limpiar,
                                 QStringLiteral("Inicializa este grupo"));
  connect(imgINIGrupo, &QToolButton::clicked, this, [this] { imgINIGrupo_Click(); });
  navegacion->addSpacing(16);
  navegacion->addWidget(imgINIGrupo);
  navegacion->addStretch();
  consultas->addLayout(navegacion);

  auto* rango = new QHBoxLayout;
  // Both draw-number lists run from 1 to 2000, and both year lists run from PRIMER_ANIO to
  // anioActual_.
  cboSorteoINI = Lista(fraConsultas, QStringLiteral("cboSorteoINI"),
                       QStringLiteral("Primer sorteo"), 1, MAX_SORTEO_LISTA);
  cboAnioINI = Lista(fraConsultas, QStringLiteral("cboAnioINI"), QStringLiteral("Año del primer sorteo"),
                     PRIMER_ANIO, anioActual_);
  cboSorteoFIN = Lista(fraConsultas, QStringLiteral("cboSorteoFIN"),
                       QStringLiteral("Último sorteo"), 1, MAX_SORTEO_LISTA);
  cboAnioFIN = Lista(fraConsultas, QStringLiteral("cboAnioFIN"),
                     QStringLiteral("Año del último sorteo"), PRIMER_ANIO, anioActual_);
  rango->addWidget(Rotulo(QStringLiteral("Desde el sorteo"), fraConsultas));
  rango->addWidget(cboSorteoINI);
  rango->addWidget(Rotulo(QStringLiteral("de"), fraConsultas));
  rango->addWidget(cboAnioINI);
  rango->addWidget(Rotulo(QStringLiteral("hasta el sorteo"), fraConsultas));
  rango->addWidget(cboSorteoFIN);
  rango->addWidget(Rotulo(QStringLiteral("de"), fraConsultas));
  rango->addWidget(cboAnioFIN);
  rango->addStretch();
  consultas->addLayout(rango);

  auto* condicion = new QHBoxLayout;
  cboDia = new QComboBox(fraConsultas);
  cboDia->setObjectName(QStringLiteral("cboDia"));
  cboDia->setAccessibleName(QStringLiteral("Día"));
  // Items are added in kDias order, so the current index is the day code itself.
  for (const char* d : kDias) cboDia->addItem(QString::fromUtf8(d));
  txtAciertos = CajaAciertos(fraConsultas, QStringLiteral("txtAciertos"),
                             QStringLiteral("Se han de acertar"), 90);
  txtAciertos->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(224,224,224); }"));
  cmdModificar = new QPushButton(QStringLiteral("M"), fraConsultas);
  cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
  cmdModificar->setAccessibleName(QStringLiteral("Modificar aciertos"));
  cmdModificar->setAutoDefault(false);
  cmdModificar->setFixedWidth(32);
  // cmdModificar opens the hits picker for the shown group.
  connect(cmdModificar, &QPushButton::clicked, this, [this] { cmdModificar_Click(); });
  txtSorteoMINIMO = new QLineEdit(fraConsultas);
  txtSorteoMINIMO->setObjectName(QStringLiteral("txtSorteoMINIMO"));
  txtSorteoMINIMO->setAccessibleName(QStringLiteral("Mínimo de sorteos"));
  txtSorteoMAXIMO = new QLineEdit(fraConsultas);
  txtSorteoMAXIMO->setObjectName(QStringLiteral("txtSorteoMAXIMO"));
  txtSorteoMAXIMO->setAccessibleName(QStringLiteral("Máximo de sorteos"));
  for (QLineEdit* c : {txtSorteoMINIMO, txtSorteoMAXIMO}) {
    PrepararCajaValor(c, 10, 1, false);
    c->setFixedWidth(84);
  }
  condicion->addWidget(Rotulo(QStringLiteral("Día :"), fraConsultas));
  condicion->addWidget(cboDia);
  condicion->addSpacing(12);
  condicion->addWidget(Rotulo(QStringLiteral("Se han de acertar"), fraConsultas));
  condicion->addWidget(txtAciertos);
  condicion->addWidget(cmdModificar);
  condicion->addWidget(Rotulo(QStringLiteral("En mínimo"), fraConsultas));
  condicion->addWidget(txtSorteoMINIMO);
  condicion->addWidget(Rotulo(QStringLiteral("y máximo"), fraConsultas));
  condicion->addWidget(txtSorteoMAXIMO);
  condicion->addWidget(Rotulo(QStringLiteral("sorteos"), fraConsultas));
  condicion->addStretch();
  consultas->addLayout(condicion);

  auto* cuenta = new QHBoxLayout;
  lblSorteosConsultados = Rotulo(QStringLiteral("0"), fraConsultas, true);
  lblSorteosConsultados->setObjectName(QStringLiteral("lblSorteosConsultados"));
  imgInformacion = new QToolButton(fraConsultas);
  imgInformacion->setObjectName(QStringLiteral("imgInformacion"));
  imgInformacion->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  imgInformacion->setAutoRaise(true);
  imgInformacion->setToolTip(QStringLiteral("Tiempos aproximados de cálculo"));
  imgInformacion->setAccessibleName(imgInformacion->toolTip());
  // This button only shows the table; hiding it is left to the mouse handlers.
  connect(imgInformacion, &QToolButton::clicked, this, [this] { picImagenTabla->setVisible(true); });
  cuenta->addWidget(Rotulo(QStringLiteral("Número de sorteos de la consulta : "), fraConsultas));
  cuenta->addWidget(lblSorteosConsultados);
  cuenta->addStretch();
  cuenta->addWidget(imgInformacion);
  consultas->addLayout(cuenta);
  cuerpo()->addWidget(fraConsultas);
  AgregarBorde(imgInformacion);

  picImagenTabla = new QLabel(QString::fromUtf8(kTablaTiempos), this);
  picImagenTabla->setObjectName(QStringLiteral("picImagenTabla"));
  picImagenTabla->setAccessibleName(QStringLiteral("Tiempos aproximados de cálculo"));
  picImagenTabla->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255,255,225); }"));
  // The table stays hidden until the info button is pressed.
  picImagenTabla->setVisible(false);
  cuerpo()->addWidget(picImagenTabla);

  // Any change to the range or the day recounts the matching draws. The minimum, maximum and hits
  // boxes do not trigger a recount.
  for (QComboBox* c : {cboSorteoINI, cboAnioINI, cboSorteoFIN, cboAnioFIN, cboDia})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { ContarSorteosConsulta(); });

  // The labels must be filled before the first count, because ContarSorteosConsulta and
  // ValidarGrupo read lblSorteosCargados.
  MostrarDatosHistorico();
  // The store's group number is 1-based: the "less" button is off at group 1 and the "more" button
  // is off at the last group.
  cmdMENOSBloque->setEnabled(almacen.grupoSORTEOSANTERIORES > 1);
  cmdMASBloque->setEnabled(almacen.grupoSORTEOSANTERIORES < MAX_GRUPOS_SORTEOSANTERIORES);
  actualizandoControles = false;
  // Shows the stored group, now that recounting is allowed.
  MostrarGrupo();
}

// The labels show the history the store holds, the one the calculation uses.
void frmFiltroSORTEOSANTERIORES::MostrarDatosHistorico() {
  // The history arrays are read from index 1 to n. Example: with n = 2858, "Desde" comes from
  // entry 1 and "Hasta" from entry 2858.
  const int n = SorteosHistorico(almacen);
  // An empty history, or a count of zero or below, resets the labels to "0" and "-".
  if (n <= 0) {
    lblSorteosCargados->setText(QStringLiteral("0"));
    for (QLabel* l : {lblSorteoDESDE, lblTemporadaDESDE, lblSorteoHASTA, lblTemporadaHASTA})
      l->setText(QStringLiteral("-"));
    return;
  }
  lblSorteosCargados->setText(QString::number(n));
  lblSorteoDESDE->setText(QString::number(almacen.historicoSorteo[1]));
  lblTemporadaDESDE->setText(QString::number(almacen.historicoAnio[1]));
  lblSorteoHASTA->setText(QString::number(almacen.historicoSorteo[static_cast<size_t>(n)]));
  lblTemporadaHASTA->setText(QString::number(almacen.historicoAnio[static_cast<size_t>(n)]));
}

void frmFiltroSORTEOSANTERIORES::MostrarGrupo() {
  // The 1-based group number indexes every per-group array in the store.
  const size_t g = static_cast<size_t>(almacen.grupoSORTEOSANTERIORES);
  lblNumeroGrupo->setText(QStringLiteral("GRUPO %1").arg(g));
  txtSorteoMINIMO->setText(QString::number(almacen.aciertosMinimoSORTEOS[g]));
  txtSorteoMAXIMO->setText(QString::number(almacen.aciertosMaximoSORTEOS[g]));
  // The hits box only shows the store's array; cmdModificar_Click edits that array directly.
  txtAciertos->setText(TextoAciertos(almacen.aciertosSORTEOSANTERIORES[g]));
  // Each Seleccionar can emit currentIndexChanged and recount partway through loading; the call at
  // the end counts once everything is set.
  Seleccionar(cboAnioINI, almacen.sorteoDesdeAnio[g]);
  Seleccionar(cboAnioFIN, almacen.sorteoHastaAnio[g]);
  Seleccionar(cboSorteoINI, almacen.sorteoDesdeNumero[g]);
  Seleccionar(cboSorteoFIN, almacen.sorteoHastaNumero[g]);
  const int dia = almacen.sorteoDIAS[g];
  cboDia->setCurrentIndex(dia >= 0 && dia <= 7 ? dia : 0);
  ContarSorteosConsulta();
}

void frmFiltroSORTEOSANTERIORES::GuardarGrupo() {
  const size_t g = static_cast<size_t>(almacen.grupoSORTEOSANTERIORES);
  // value_or(0) only takes effect for text that ValidarGrupo would refuse, and SalirDelGrupo runs
  // ValidarGrupo before this.
  almacen.aciertosMinimoSORTEOS[g] = LeerSorteos(txtSorteoMINIMO).value_or(0);
  almacen.aciertosMaximoSORTEOS[g] = LeerSorteos(txtSorteoMAXIMO).value_or(0);
  // The combo values are years and draw numbers up to 2000, so they fit in int16_t.
  almacen.sorteoDesdeAnio[g] = static_cast<int16_t>(Valor(cboAnioINI));
  almacen.sorteoHastaAnio[g] = static_cast<int16_t>(Valor(cboAnioFIN));
  almacen.sorteoDesdeNumero[g] = static_cast<int16_t>(Valor(cboSorteoINI));
  almacen.sorteoHastaNumero[g] = static_cast<int16_t>(Valor(cboSorteoFIN));
  almacen.sorteoDIAS[g] = static_cast<int16_t>(cboDia->currentIndex());
}

bool frmFiltroSORTEOSANTERIORES::ValidarGrupo() {
  const int g = almacen.grupoSORTEOSANTERIORES;
  // Every message names the group that is shown.
  const QString prefijo = QStringLiteral("ERROR en GRUPO %1: ").arg(g);
  // A number beyond the stored range would be stored wrong: refused whatever
  // the group holds.
  const auto minimo = LeerSorteos(txtSorteoMINIMO);
  const auto maximo = LeerSorteos(txtSorteoMAXIMO);
  if (!minimo || !maximo)
    return RechazarCierre(prefijo + QStringLiteral("El número de sorteos no es válido (máximo %1)")
                                        .arg(std::numeric_limits<int32_t>::max()));
  // With the hits box empty, the group is accepted without checking its range, its minimum against
  // its maximum, or whether a history is loaded.
  if (txtAciertos->text().isEmpty()) return true;
  // Example: from 10/2014 to 5/2015 passes, but from 10/2015 to 5/2015 is refused by the next
  // check because the years are equal and 10 > 5.
  if (Valor(cboAnioFIN) < Valor(cboAnioINI))
    return RechazarCierre(prefijo + QStringLiteral("El número de año inicial es mayor que el final"));
  if (Valor(cboAnioFIN) == Valor(cboAnioINI) && Valor(cboSorteoFIN) < Valor(cboSorteoINI))
    return RechazarCierre(prefijo +
                          QStringLiteral("El número de sorteo inicial es mayor que el final"));
  // A minimum equal to the maximum is allowed.
  if (*maximo < *minimo)
    return RechazarCierre(prefijo + QStringLiteral("El condición de mínimo de sorteos es mayor que "
                                                   "el máximo de sorteos"));
  // This reads the label, which MostrarDatosHistorico keeps equal to the store's count, or "0"
  // when the history is empty.
  if (lblSorteosCargados->text().toInt() <= 0)
    return RechazarCierre(prefijo + QStringLiteral("No se ha cargado el fichero general de sorteos"));
  return true;
}

void frmFiltroSORTEOSANTERIORES::ContarSorteosConsulta() {
  // Does nothing while the constructor is setting up the controls.
  if (actualizandoControles) return;
  // A label showing 0 means no history is loaded, so nothing is counted.
  if (lblSorteosCargados->text().toInt() <= 0) {
    lblSorteosConsultados->setText(QStringLiteral("0"));
    return;
  }
  const int n = SorteosHistorico(almacen);
  // The range is taken from the controls, not the store, so the count reflects edits that are not
  // yet saved.
  const TramoSorteos tramo{Valor(cboAnioINI), Valor(cboSorteoINI), Valor(cboAnioFIN),
                           Valor(cboSorteoFIN), cboDia->currentIndex()};
  int cuenta = 0;
  // Each history entry 1..n for which Contiene is true adds one.
  for (int l = 1; l <= n; ++l) cuenta += tramo.Contiene(almacen, static_cast<size_t>(l));
  lblSorteosConsultados->setText(QString::number(cuenta));
}

bool frmFiltroSORTEOSANTERIORES::SalirDelGrupo() {
  // Blank boxes are set to "0" on screen first, so what is stored and validated matches what the
  // user sees.
  for (QLineEdit* c : {txtSorteoMINIMO, txtSorteoMAXIMO})
    if (c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0"));
  if (!ValidarGrupo()) return false;
  GuardarGrupo();
  return true;
}

void frmFiltroSORTEOSANTERIORES::cmdMASBloque_Click() {
  // The bound is checked first, so the group is not validated at the last group. When
  // SalirDelGrupo refuses, the group number and the controls stay as they are.
  if (almacen.grupoSORTEOSANTERIORES >= MAX_GRUPOS_SORTEOSANTERIORES || !SalirDelGrupo()) return;
  ++almacen.grupoSORTEOSANTERIORES;
  MostrarGrupo();
  cmdMASBloque->setEnabled(almacen.grupoSORTEOSANTERIORES < MAX_GRUPOS_SORTEOSANTERIORES);
  cmdMENOSBloque->setEnabled(true);
}

void frmFiltroSORTEOSANTERIORES::cmdMENOSBloque_Click() {
  // Same order as cmdMASBloque_Click, but at group 1.
  if (almacen.grupoSORTEOSANTERIORES <= 1 || !SalirDelGrupo()) return;
  --almacen.grupoSORTEOSANTERIORES;
  MostrarGrupo();
  cmdMENOSBloque->setEnabled(almacen.grupoSORTEOSANTERIORES > 1);
  cmdMASBloque->setEnabled(true);
}

// While the download runs its handler is on the stack: no way out, the close
// image and the program's included, goes ahead.
bool frmFiltroSORTEOSANTERIORES::Form_Unload() {
  // && stops at the busy check, so during a download the group is neither validated nor stored.
  return !VentanaTrabaja(this) && SalirDelGrupo();
}

void frmFiltroSORTEOSANTERIORES::cmdModificar_Click() {
  // Passes the store's array for the current group, so the accepted counts change without waiting
  // for SalirDelGrupo.
  EditarAciertos(almacen.aciertosSORTEOSANTERIORES[static_cast<size_t>(almacen.grupoSORTEOSANTERIORES)],
                 txtAciertos);
}

// Writes the defaults straight into the store (years set to anioActual_, draws 1 to 1, every day,
// no limits, no hits) and then shows them. Any unsaved edits to the group are lost.
void frmFiltroSORTEOSANTERIORES::imgINIGrupo_Click() {
  const size_t g = static_cast<size_t>(almacen.grupoSORTEOSANTERIORES);
  almacen.aciertosMinimoSORTEOS[g] = 0;
  almacen.aciertosMaximoSORTEOS[g] = 0;
  almacen.sorteoDesdeAnio[g] = almacen.sorteoHastaAnio[g] = static_cast<int16_t>(anioActual_);
  almacen.sorteoDesdeNumero[g] = almacen.sorteoHastaNumero[g] = 1;
  almacen.sorteoDIAS[g] = 0;
  almacen.aciertosSORTEOSANTERIORES[g].fill(0);
  MostrarGrupo();
}

// "Cargar" and the group buttons wait with the rest: a second download, or
// another group, while the history is being filled would start over a half
// one or store a group the window is still setting.
void frmFiltroSORTEOSANTERIORES::PonerBloqueo(bool bloqueado) {
  // imgVolver and imgActivar are locked together with this window's own controls.
  for (QWidget* w : std::initializer_list<QWidget*>{
           cmdCargar, cboSorteoINI, cboAnioINI, cboSorteoFIN, cboAnioFIN, cboDia, txtSorteoMINIMO,
           txtSorteoMAXIMO, txtAciertos, cmdModificar, imgVolver, imgActivar, imgINIGrupo,
           imgInformacion})
    w->setEnabled(!bloqueado);
  // There is no group before the first nor after the last.
  cmdMENOSBloque->setEnabled(!bloqueado && almacen.grupoSORTEOSANTERIORES > 1);
  // Unlocking enables each group button only if the group number allows it.
  cmdMASBloque->setEnabled(!bloqueado &&
                           almacen.grupoSORTEOSANTERIORES < MAX_GRUPOS_SORTEOSANTERIORES);
}

// Called by cmdCargar_Click before the download; DesbloquearControles is called after it.
void frmFiltroSORTEOSANTERIORES::BloquearControles() { PonerBloqueo(true); }
void frmFiltroSORTEOSANTERIORES::DesbloquearControles() { PonerBloqueo(false); }

void frmFiltroSORTEOSANTERIORES::cmdCargar_Click() {
  // The hook is shared by every window; see cargarHistorico.
  const CargaHistorico& cargar = cargarHistorico();
  // An empty hook only shows a warning, and nothing is locked.
  if (!cargar) {
    plataforma.mostrarMensaje(
        QStringLiteral("AVISO: LA DESCARGA DE SORTEOS TODAVÍA NO ESTÁ DISPONIBLE"),
        Icono::Exclamacion);
    return;
  }
  // The download waits in the event loop with this handler on the stack:
  // until it returns, nothing closes the window it fills.
  const TrabajoVentana trabajo(this);
  BloquearControles();
  // Paints the locked controls before the call blocks the handler.
  repaint();
  // A hook that reports success but leaves the history empty still counts as a failure.
  const bool bien = cargar(almacen, plataforma, almacen.tipoJuego) && SorteosHistorico(almacen) > 0;
  // After a failure the store keeps the history it had: the labels show that one.
  MostrarDatosHistorico();
  if (bien) {
    const int n = SorteosHistorico(almacen);
    // Only a group not in use takes the number of draws as its maximum.
    if (LeerSorteos(txtSorteoMAXIMO).value_or(-1) == 0 &&
        !GrupoSorteosEnUso(almacen, almacen.grupoSORTEOSANTERIORES))
      txtSorteoMAXIMO->setText(QString::number(n));
    PonerMaximosSinFijar(almacen, n);
  }
  // Recounts after success and after failure, since the labels may have changed.
  ContarSorteosConsulta();
  // Returns the group buttons to the state the group number allows.
  DesbloquearControles();
}

void frmFiltroSORTEOSANTERIORES::mousePressEvent(QMouseEvent* evento) {
  // Any press on the window hides the timing table before the base class handles it.
  picImagenTabla->setVisible(false);
  VentanaFiltro::mousePressEvent(evento);
}

bool frmFiltroSORTEOSANTERIORES::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == fraConsultas && evento->type() == QEvent::MouseButtonPress)
    picImagenTabla->setVisible(false);
  // The event always passes on, so the frame handles the press as usual.
  return VentanaFiltro::eventFilter(objeto, evento);
}

}  // namespace vx
