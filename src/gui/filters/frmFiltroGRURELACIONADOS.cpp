/*
 * Builds the window that shows one related group at a time as six subgroup grids with their
 * conditions, and checks and reorders all groups when it closes. Subgroup k of the shown group
 * lives in store row base() + k + 1 of both subgruposGRURELACIONADOS and
 * condicionesGRURELACIONADOS. Every click, clear and condition edit writes to the store at once.
 * IrAGrupo changes the shown group and redraws. Form_Unload checks every group, and only when all
 * pass does Compactar move each group's filled subgroups to its first rows.
 */
#include "gui/filters/frmFiltroGRURELACIONADOS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "core/texto_aciertos.h"
#include "gui/filters/frmFiltroPOSICIONES.h"
#include "gui/filters/rejilla_numeros.h"

namespace vx {
namespace {

// Index 0 is skipped; a subgroup counts as filled when any number 1..MAX_NUMERO is flagged.
bool FilaLlena(const std::array<uint8_t, MAX_NUMERO + 1>& fila) {
  return std::any_of(fila.begin() + 1, fila.end(), [](uint8_t b) { return b == 1; });
}

// A condition is active when any of its flags is 1, index 0 included.
bool CondicionActiva(const Banderas06& b) {
  return std::any_of(b.begin(), b.end(), [](uint8_t x) { return x == 1; });
}

}  // namespace

frmFiltroGRURELACIONADOS::frmFiltroGRURELACIONADOS(Almacen& a, Plataforma& p, QWidget* padre)
    : VentanaFiltro(a, p, FILA_GRUPOSRELACIONADOS,
                    TituloConMaximo(QStringLiteral("GRUPOS RELACIONADOS"), MAX_GRUPOS_RELACIONADOS),
                    padre) {
  setObjectName(QStringLiteral("frmFiltroGRURELACIONADOS"));
  SoloCierrePorImagen();

  QHBoxLayout* navegacion =
      Navegacion(this, cmdMENOSBloque, &lblNumeroGrupo, cmdMASBloque,
                 [this] { cmdMENOSBloque_Click(); }, [this] { cmdMASBloque_Click(); });
  // Typed group numbers go through IrAGrupo, which clamps them to 1..MAX_GRUPOS_RELACIONADOS.
  txtNumeroGrupo = CajaIrGrupo(MAX_GRUPOS_RELACIONADOS, [this](int g) { IrAGrupo(g); });
  QLabel* rotuloIr = Rotulo(QStringLiteral("Ir al Grupo :"), this);
  rotuloIr->setBuddy(txtNumeroGrupo);
  navegacion->addSpacing(24);
  navegacion->addWidget(rotuloIr);
  navegacion->addWidget(txtNumeroGrupo);
  navegacion->addStretch();
  cuerpo()->addLayout(navegacion);

  auto* rejilla = new QGridLayout;
  ColumnasRejilla c = CrearColumnasRejilla(this, almacen, 6, QStringLiteral("SUBGRUPO"),
                                           QStringLiteral("Inicializa este subgrupo"), rejilla);
  lblTitAciertos = Rotulo(QStringLiteral("ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"), this, true);
  lblTitAciertos->setObjectName(QStringLiteral("lblTitAciertos"));
  lblTitAciertos->setAlignment(Qt::AlignCenter);
  // The title spans all six columns in grid row 3, below rows 0 to 2, which CrearColumnasRejilla
  // fills. The condition boxes go in row 4.
  rejilla->addWidget(lblTitAciertos, 3, 0, 1, 6);
  for (int k = 0; k < 6; ++k) {
    rejillas[k] = c.rejillas[k];
    lblTitGrupo[k] = c.titulos[k];
    lblTitGrupo[k]->setObjectName(QStringLiteral("lblTitGrupo(%1)").arg(k));
    imgININumeros[k] = c.limpiar[k];
    AgregarBorde(imgININumeros[k]);
    // base() is read at click time, so after a change of group the same column writes to the new
    // group's subgroup row.
    connect(rejillas[k], &RejillaNumeros::numeroPulsado, this, [this, k] {
      rejillas[k]->Guardar(almacen.subgruposGRURELACIONADOS[base() + k + 1].data());
      ActivarFiltro();
    });
    connect(imgININumeros[k], &QToolButton::clicked, this, [this, k] { imgININumeros_Click(k); });

    auto* condicion = new QHBoxLayout;
    txtAciertos[k] = CajaAciertos(this, QStringLiteral("txtAciertos(%1)").arg(k),
                                  QStringLiteral("Condición %1").arg(k + 1), 80);
    cmdModificar[k] = new QPushButton(QStringLiteral("Modificar"), this);
    cmdModificar[k]->setObjectName(QStringLiteral("cmdModificar(%1)").arg(k));
    cmdModificar[k]->setAutoDefault(false);
    connect(cmdModificar[k], &QPushButton::clicked, this, [this, k] { cmdModificar_Click(k); });
    condicion->addWidget(txtAciertos[k]);
    condicion->addWidget(cmdModificar[k]);
    rejilla->addLayout(condicion, 4, k, Qt::AlignCenter);
  }
  cuerpo()->addLayout(rejilla);

  cmdMENOSBloque->setEnabled(almacen.grupoGRURELACIONADOS > 1);
  cmdMASBloque->setEnabled(almacen.grupoGRURELACIONADOS < MAX_GRUPOS_RELACIONADOS);
  MostrarNumerosGrupos();
  MostrarAciertosGrupos();
  MostrarEstadoFiltro();
}

void frmFiltroGRURELACIONADOS::MostrarNumerosGrupos() {
  for (int k = 0; k < 6; ++k)
    rejillas[k]->Refrescar(almacen.subgruposGRURELACIONADOS[base() + k + 1].data());
}

void frmFiltroGRURELACIONADOS::MostrarAciertosGrupos() {
  for (int k = 0; k < 6; ++k)
    txtAciertos[k]->setText(TextoAciertos(almacen.condicionesGRURELACIONADOS[base() + k + 1]));
}

// Example: group 3 has base() 12, so its columns show store rows 13 to 18 and the titles SUBGRUPO
// 13 to SUBGRUPO 18.
void frmFiltroGRURELACIONADOS::IrAGrupo(int g) {
  almacen.grupoGRURELACIONADOS = static_cast<int16_t>(std::clamp(g, 1, MAX_GRUPOS_RELACIONADOS));
  MostrarNumerosGrupos();
  MostrarAciertosGrupos();
  lblNumeroGrupo->setText(QStringLiteral("GRUPO %1").arg(almacen.grupoGRURELACIONADOS));
  for (int k = 0; k < 6; ++k)
    lblTitGrupo[k]->setText(QStringLiteral("SUBGRUPO %1").arg(base() + k + 1));
  cmdMENOSBloque->setEnabled(almacen.grupoGRURELACIONADOS > 1);
  cmdMASBloque->setEnabled(almacen.grupoGRURELACIONADOS < MAX_GRUPOS_RELACIONADOS);
}

void frmFiltroGRURELACIONADOS::cmdMASBloque_Click() {
  if (almacen.grupoGRURELACIONADOS < MAX_GRUPOS_RELACIONADOS)
    IrAGrupo(almacen.grupoGRURELACIONADOS + 1);
}

void frmFiltroGRURELACIONADOS::cmdMENOSBloque_Click() {
  if (almacen.grupoGRURELACIONADOS > 1) IrAGrupo(almacen.grupoGRURELACIONADOS - 1);
}

void frmFiltroGRURELACIONADOS::imgININumeros_Click(int k) {
  rejillas[k]->Limpiar();
  rejillas[k]->Guardar(almacen.subgruposGRURELACIONADOS[base() + k + 1].data());
  ActivarFiltro();
}

void frmFiltroGRURELACIONADOS::cmdModificar_Click(int k) {
  EditarAciertos(almacen.condicionesGRURELACIONADOS[base() + k + 1], txtAciertos[k]);
}

// Counts the filled subgroups and active conditions of each group. More conditions than filled
// subgroups is refused; for example, three conditions with two filled subgroups. A filled subgroup
// with no condition is refused too. Compactar runs only after every group passes, so a refused
// close leaves the rows where they were.
bool frmFiltroGRURELACIONADOS::Form_Unload() {
  for (int g = 1; g <= MAX_GRUPOS_RELACIONADOS; ++g) {
    int llenas = 0, activas = 0;
    for (int k = 1; k <= SUBGRUPOS_POR_GRUPO; ++k) {
      const int fila = 6 * (g - 1) + k;
      llenas += FilaLlena(almacen.subgruposGRURELACIONADOS[fila]);
      activas += CondicionActiva(almacen.condicionesGRURELACIONADOS[fila]);
    }
    if (activas > llenas)
      return RechazarCierre(QStringLiteral("ERROR en GRUPO%1 : No puede haber más condiciones "
                                           "que subgrupos activados").arg(g));
    if (llenas >= 1 && activas == 0)
      return RechazarCierre(QStringLiteral("ERROR en GRUPO%1 : Si activa un subgrupo, debe de "
                                           "haber al menos una condición marcada").arg(g));
  }
  Compactar();
  return true;
}

// The rule relies on each group's filled subgroups standing in its first rows.
void frmFiltroGRURELACIONADOS::Compactar() {
  // destino never passes fila, so a copy only overwrites a row already read or the row itself.
  // Example: filled rows 2 and 5 of group 1 move to rows 1 and 2, and then rows 3 to 6 are
  // cleared.
  for (int g = 1; g <= MAX_GRUPOS_RELACIONADOS; ++g) {
    const int primera = 6 * (g - 1) + 1;
    int destino = primera;
    for (int fila = primera; fila < primera + SUBGRUPOS_POR_GRUPO; ++fila) {
      if (!FilaLlena(almacen.subgruposGRURELACIONADOS[fila])) continue;
      if (fila != destino)
        almacen.subgruposGRURELACIONADOS[destino] = almacen.subgruposGRURELACIONADOS[fila];
      ++destino;
    }
    for (; destino < primera + SUBGRUPOS_POR_GRUPO; ++destino)
      almacen.subgruposGRURELACIONADOS[destino].fill(0);
  }
}

}  // namespace vx
