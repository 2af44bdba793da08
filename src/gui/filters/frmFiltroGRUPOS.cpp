/*
 * Builds the two windows that page through the number groups three at a time and checks the groups
 * when they close. VentanaBloquesGrupos lays out three panels, each with a grid, a clear button, a
 * Modificar button and a hit-count text, plus the block navigation. It reaches the store only
 * through the virtual bloque, numeros and aciertos, so each derived window supplies its own block
 * counter and tables. Grid clicks, clears and hit edits write at once to the group shown in that
 * panel. frmFiltroGRUPOS adds six position labels per panel, frmFiltroGRUPOSENTRELIMITES adds the
 * two limit lists, and each window has its own Form_Unload checks.
 */
#include "gui/filters/frmFiltroGRUPOS.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texto_aciertos.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/filters/rejilla_numeros.h"
#include "gui/main/etiqueta_pulsable.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// This is the last block number; navigation and IrABloque keep the block within 1..BLOQUES.
constexpr int BLOQUES = MAX_GRUPOS / GRUPOS_POR_BLOQUE;  // 120

const QString kComparada =
    QStringLiteral("QLabel { background-color: rgb(0,128,0); color: white; border: 1px solid gray; }");
const QString kNoComparada =
    QStringLiteral("QLabel { background-color: white; color: black; border: 1px solid gray; }");

// Counts the accepted hit counts of a group, meaning every entry equal to 1 at any index.
int ContarAciertos(const Banderas06& b) { return static_cast<int>(std::count(b.begin(), b.end(), 1)); }

// Counts the marked numbers among flags 1..MAX_NUMERO. Index 0 is never read, so the array must
// hold MAX_NUMERO + 1 entries.
int ContarNumeros(const uint8_t* banderas) {
  int n = 0;
  for (int x = 1; x <= MAX_NUMERO; ++x) n += banderas[x] == 1;
  return n;
}

// For example, group 5 with " : Debe rellenar al menos un acierto" gives "ERROR en GRUPO5 : Debe
// rellenar al menos un acierto".
QString ErrorGrupo(int g, const char* texto) {
  return QStringLiteral("ERROR en GRUPO%1").arg(g) + QString::fromUtf8(texto);
}

}  // namespace

// ---- The shared frame of the two windows ----

VentanaBloquesGrupos::VentanaBloquesGrupos(Almacen& a, Plataforma& p, int fila,
                                           const QString& titulo, QWidget* padre)
    : VentanaFiltro(a, p, fila, TituloConMaximo(titulo, MAX_GRUPOS), padre) {}

// Example: in block 2 the panels show groups 4, 5 and 6. The const_cast is needed because bloque()
// is a non-const virtual that returns a reference.
int VentanaBloquesGrupos::grupoPanel(int k) const {
  return 3 * const_cast<VentanaBloquesGrupos*>(this)->bloque() - 3 + k + 1;
}

// Construir must be called from the derived constructor body. It calls the virtual PanelExtra,
// Pie, bloque, numeros and aciertos, which reach the derived overrides only once that body is
// running.
void VentanaBloquesGrupos::Construir() {
  auto* fila = new QHBoxLayout;
  static const char* const kNombresRejilla[3] = {"lblNumero", "lblNumero_G2", "lblNumero_G3"};
  for (int k = 0; k < 3; ++k) {
    auto* panel = new QVBoxLayout;
    lblTitGrupo[k] = Rotulo(QStringLiteral("GRUPO %1").arg(k + 1), this, true);
    lblTitGrupo[k]->setObjectName(QStringLiteral("lblTitGrupo(%1)").arg(k));
    lblTitGrupo[k]->setAlignment(Qt::AlignCenter);
    panel->addWidget(lblTitGrupo[k]);
    rejillas[k] = new RejillaNumeros(almacen, QString::fromLatin1(kNombresRejilla[k]), this);
    // grupoPanel(k) is evaluated at click time, so after a block change the same panel writes to
    // its new group.
    connect(rejillas[k], &RejillaNumeros::numeroPulsado, this, [this, k] {
      rejillas[k]->Guardar(numeros(grupoPanel(k)));
      ActivarFiltro();
    });
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    auto* enMarco = new QVBoxLayout(marco);
    enMarco->setContentsMargins(2, 2, 2, 2);
    enMarco->addWidget(rejillas[k], 0, Qt::AlignCenter);
    panel->addWidget(marco);

    auto* linea = new QHBoxLayout;
    imgININumeros[k] = CrearBotonImagen(this, QStringLiteral("imgININumeros(%1)").arg(k),
                                        Imagen::Limpiar, QStringLiteral("Inicializa este grupo"));
    AgregarBorde(imgININumeros[k]);
    connect(imgININumeros[k], &QToolButton::clicked, this, [this, k] { imgININumeros_Click(k); });
    cmdModificar[k] = new QPushButton(QStringLiteral("Modificar"), this);
    cmdModificar[k]->setObjectName(QStringLiteral("cmdModificar(%1)").arg(k));
    cmdModificar[k]->setAutoDefault(false);
    connect(cmdModificar[k], &QPushButton::clicked, this, [this, k] { cmdModificar_Click(k); });
    txtAciertos[k] = CajaAciertos(this, QStringLiteral("txtAciertos(%1)").arg(k),
                                  QStringLiteral("Aciertos del grupo"), 90);
    linea->addWidget(imgININumeros[k]);
    linea->addWidget(cmdModificar[k]);
    linea->addWidget(txtAciertos[k]);
    panel->addLayout(linea);
    PanelExtra(k, panel);
    panel->addStretch();
    fila->addLayout(panel);
  }

  auto* navegacion = new QVBoxLayout;
  QHBoxLayout* botones =
      Navegacion(this, cmdMENOSBloque, nullptr, cmdMASBloque, [this] { cmdMENOSBloque_Click(); },
                 [this] { cmdMASBloque_Click(); });
  navegacion->addLayout(botones);
  auto* ir = new QHBoxLayout;
  // A typed group number maps to its block; for groups 7, 8 and 9, (v + 2) / 3 gives 3. IrABloque
  // clamps the result.
  txtNumeroGrupo = CajaIrGrupo(MAX_GRUPOS, [this](int v) { IrABloque((v + 2) / 3); });
  QLabel* rotuloIr = Rotulo(QStringLiteral("Ir Grupo :"), this);
  rotuloIr->setBuddy(txtNumeroGrupo);
  ir->addWidget(rotuloIr);
  ir->addWidget(txtNumeroGrupo);
  navegacion->addLayout(ir);
  navegacion->addStretch();
  fila->addLayout(navegacion);
  cuerpo()->addLayout(fila);
  Pie(cuerpo());

  // The arrow buttons are disabled at the first and last block, which matches the guards in
  // cmdMENOSBloque_Click and cmdMASBloque_Click.
  cmdMENOSBloque->setEnabled(bloque() > 1);
  cmdMASBloque->setEnabled(bloque() < BLOQUES);
  MostrarNumerosGrupos();
  MostrarAciertos();
  MostrarEstadoFiltro();
}

void VentanaBloquesGrupos::MostrarNumerosGrupos() {
  for (int k = 0; k < 3; ++k) rejillas[k]->Refrescar(numeros(grupoPanel(k)));
}

void VentanaBloquesGrupos::MostrarAciertos() {
  for (int k = 0; k < 3; ++k) txtAciertos[k]->setText(TextoAciertos(aciertos(grupoPanel(k))));
}

// AntesDeCambiarBloque runs while bloque() still names the old block, so frmFiltroGRUPOS can save
// the position flags of the three groups being left. The panels, titles and arrows are then
// redrawn for the new block.
void VentanaBloquesGrupos::IrABloque(int nuevo) {
  AntesDeCambiarBloque();
  bloque() = static_cast<int16_t>(std::clamp(nuevo, 1, BLOQUES));
  MostrarNumerosGrupos();
  MostrarAciertos();
  for (int k = 0; k < 3; ++k) lblTitGrupo[k]->setText(QStringLiteral("GRUPO %1").arg(grupoPanel(k)));
  cmdMENOSBloque->setEnabled(bloque() > 1);
  cmdMASBloque->setEnabled(bloque() < BLOQUES);
}

void VentanaBloquesGrupos::cmdMASBloque_Click() {
  if (bloque() < BLOQUES) IrABloque(bloque() + 1);
}

void VentanaBloquesGrupos::cmdMENOSBloque_Click() {
  if (bloque() > 1) IrABloque(bloque() - 1);
}

// The grid is cleared first and then saved, so the store flags of the shown group are cleared too.
void VentanaBloquesGrupos::imgININumeros_Click(int k) {
  rejillas[k]->Limpiar();
  rejillas[k]->Guardar(numeros(grupoPanel(k)));
  ActivarFiltro();
}

void VentanaBloquesGrupos::cmdModificar_Click(int k) {
  EditarAciertos(aciertos(grupoPanel(k)), txtAciertos[k]);
}

// ---- frmFiltroGRUPOS ----

frmFiltroGRUPOS::frmFiltroGRUPOS(Almacen& a, Plataforma& p, QWidget* padre)
    : VentanaBloquesGrupos(a, p, FILA_GRUPOS, QStringLiteral("GRUPOS DE NUMEROS"), padre) {
  setObjectName(QStringLiteral("frmFiltroGRUPOS"));
  Construir();
}

// Builds the six position labels of panel k. A click toggles the label and the store flag of the
// shown group at once.
void frmFiltroGRUPOS::PanelExtra(int k, QVBoxLayout* panel) {
  auto* caja = new QGroupBox(QStringLiteral("Posiciones"), this);
  caja->setObjectName(QStringLiteral("picPosiciones(%1)").arg(k));
  auto* linea = new QHBoxLayout(caja);
  linea->setSpacing(2);
  for (int i = 0; i < 6; ++i) {
    auto* l = new EtiquetaPulsable(QString::number(i + 1), caja);
    l->setObjectName(QStringLiteral("lblAciertosG%1(%2)").arg(k + 1).arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(22, 20);
    l->setAccessibleName(QStringLiteral("Posición %1").arg(i + 1));
    connect(l, &EtiquetaPulsable::pulsada, this, [this, k, i] { lblAciertosG_Click(k, i); });
    linea->addWidget(l);
    lblAciertosG[k][i] = l;
  }
  panel->addWidget(caja);
}

// Keeps comparadas_ and the label's colour and accessible description in step. Every change to a
// position goes through here.
void frmFiltroGRUPOS::DibujarPosicion(int k, int i, bool si) {
  comparadas_[k][i] = si;
  lblAciertosG[k][i]->setStyleSheet(si ? kComparada : kNoComparada);
  lblAciertosG[k][i]->setAccessibleDescription(si ? QStringLiteral("comparada") : QString());
}

// After the texts, repaints every position from the store, which also reloads comparadas_ for the
// groups now shown. Position i of a panel is store index i + 1.
void frmFiltroGRUPOS::MostrarAciertos() {
  VentanaBloquesGrupos::MostrarAciertos();
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 6; ++i)
      DibujarPosicion(k, i, almacen.posicionesGRUPOS[grupoPanel(k)][i + 1] == 1);
}

void frmFiltroGRUPOS::lblAciertosG_Click(int k, int i) {
  DibujarPosicion(k, i, !comparada(k, i));
  almacen.posicionesGRUPOS[grupoPanel(k)][i + 1] = comparada(k, i) ? 1 : 0;
}

// Writes all eighteen labels back to the store for the groups still shown. AntesDeCambiarBloque
// calls it before the block changes.
void frmFiltroGRUPOS::GuardarPosiciones() {
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 6; ++i) almacen.posicionesGRUPOS[grupoPanel(k)][i + 1] = comparada(k, i) ? 1 : 0;
}

// Checks every group, shown or not, and the first failure refuses the close. m is the highest
// accepted hit count, or -1 when there is none. A group with numbers needs at least one hit count,
// at least one compared position, and no hit count above the number of compared positions; for
// example, accepting 2 and 4 hits with 3 positions marked is refused. A group without numbers must
// have no hit counts and all six positions marked.
bool frmFiltroGRUPOS::Form_Unload() {
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    const int n = ContarNumeros(almacen.numerosGRUPOS[g].data());
    const Banderas06& ac = almacen.aciertosGRUPOS[g];
    const int a = ContarAciertos(ac);
    int m = -1;
    for (int c = 0; c <= 6; ++c)
      if (ac[c] == 1) m = c;
    int pos = 0;
    for (int p = 1; p <= 6; ++p) pos += almacen.posicionesGRUPOS[g][p] == 1;
    if (n >= 1) {
      if (a == 0) return RechazarCierre(ErrorGrupo(g, " : Debe rellenar al menos un acierto"));
      if (pos == 0) return RechazarCierre(ErrorGrupo(g, " : Debe rellenar al menos una posición"));
      if (m > pos)
        return RechazarCierre(
            ErrorGrupo(g, " : El acierto máximo es mayor que las posiciones marcadas"));
    } else if (a >= 1) {
      return RechazarCierre(
          ErrorGrupo(g, " : No ha marcado ningún número y hay aciertos seleccionados"));
    } else if (pos < 6) {
      return RechazarCierre(ErrorGrupo(g, " : No ha marcado ningún número por tanto todas las "
                                          "posiciones del grupo tienen que estar marcadas"));
    }
  }
  return true;
}

// ---- frmFiltroGRUPOSENTRELIMITES ----

frmFiltroGRUPOSENTRELIMITES::frmFiltroGRUPOSENTRELIMITES(Almacen& a, Plataforma& p, QWidget* padre)
    : VentanaBloquesGrupos(a, p, FILA_GRUPOSENTRELIMITES, QStringLiteral("GRUPOS ENTRE LIMITES"),
                           padre) {
  setObjectName(QStringLiteral("frmFiltroGRUPOSENTRELIMITES"));
  Construir();
}

// Item v of each list is the text of v, from 0 to MAX_GRUPOS. So the current index equals the
// limit, and Form_Unload reads it back with currentIndex.
void frmFiltroGRUPOSENTRELIMITES::Pie(QVBoxLayout* cuerpo) {
  auto* rejilla = new QGridLayout;
  QLabel* titulo = Rotulo(QStringLiteral("LIMITES DE GRUPOS ACERTADOS"), this, true);
  titulo->setObjectName(QStringLiteral("lblTitAciertos"));
  rejilla->addWidget(titulo, 0, 0, 1, 2, Qt::AlignCenter);
  rejilla->addWidget(Rotulo(QStringLiteral("Mínimo"), this), 1, 0, Qt::AlignCenter);
  rejilla->addWidget(Rotulo(QStringLiteral("Máximo"), this), 1, 1, Qt::AlignCenter);
  QStringList valores;
  for (int v = 0; v <= MAX_GRUPOS; ++v) valores << QString::number(v);
  const int32_t limites[2] = {almacen.aciertosMinimoGRUPOSENTRELIMITES,
                              almacen.aciertosMaximoGRUPOSENTRELIMITES};
  QComboBox** listas[2] = {&cboIntervalo1, &cboIntervalo2};
  for (int j = 0; j < 2; ++j) {
    auto* c = new QComboBox(this);
    c->setObjectName(j == 0 ? QStringLiteral("cboIntervalo1") : QStringLiteral("cboIntervalo2"));
    c->setAccessibleName(j == 0 ? QStringLiteral("Mínimo de grupos acertados")
                                : QStringLiteral("Máximo de grupos acertados"));
    c->addItems(valores);
    // A Base may carry a limit the lists do not offer: the nearest one is shown.
    c->setCurrentIndex(std::clamp<int32_t>(limites[j], 0, MAX_GRUPOS));
    rejilla->addWidget(c, 2, j);
    *listas[j] = c;
  }
  auto* fila = new QHBoxLayout;
  fila->addLayout(rejilla);
  fila->addStretch();
  cuerpo->addLayout(fila);
}

// A group is refused only when it has numbers and no hit counts, or hit counts and no numbers. The
// limits are written to the store before their order is compared, so a minimum above the maximum
// stays stored even though the close is refused.
bool frmFiltroGRUPOSENTRELIMITES::Form_Unload() {
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    const int n = ContarNumeros(almacen.numerosGRUPOSENTRELIMITES[g].data());
    const int a = ContarAciertos(almacen.aciertosGRUPOSENTRELIMITES[g]);
    if (n == 0 && a >= 1)
      return RechazarCierre(
          ErrorGrupo(g, " : No ha marcado ningún número y hay aciertos seleccionados"));
    if (n >= 1 && a == 0)
      return RechazarCierre(ErrorGrupo(g, " : Debe rellenar al menos un acierto"));
  }
  almacen.aciertosMinimoGRUPOSENTRELIMITES = cboIntervalo1->currentIndex();
  almacen.aciertosMaximoGRUPOSENTRELIMITES = cboIntervalo2->currentIndex();
  if (almacen.aciertosMaximoGRUPOSENTRELIMITES < almacen.aciertosMinimoGRUPOSENTRELIMITES)
    return RechazarCierre(QStringLiteral(
        "ERROR en LIMITE DE GRUPOS : El número de aciertos máximo es menor que el mínimo"));
  return true;
}

}  // namespace vx
