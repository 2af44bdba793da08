/*
 * Builds the positions window of six ball grids. It also provides CrearColumnasRejilla, the column
 * builder that the related-groups window uses as well. Ball k keeps its flags in store row k + 1.
 * Clicks and clears write there at once and mark the filter active.
 */
#include "gui/filters/frmFiltroPOSICIONES.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/filters/imagenes_filtro.h"
#include "gui/filters/rejilla_numeros.h"

namespace vx {

// k 0 gives "lblNumero", k 1 gives "lblNumero_G2", and so on.
static QString NombreRejilla(int k) {
  return k == 0 ? QStringLiteral("lblNumero") : QStringLiteral("lblNumero_G%1").arg(k + 1);
}

// Fills grid rows 0, 1 and 2 of each column with the title, the framed number grid and the clear
// button, and returns them in column order. The caller names, borders and connects them.
ColumnasRejilla CrearColumnasRejilla(VentanaFiltro* ventana, const Almacen& almacen, int n,
                                     const QString& titulo, const QString& ayudaLimpiar,
                                     QGridLayout* destino) {
  ColumnasRejilla c;
  for (int k = 0; k < n; ++k) {
    QLabel* t = VentanaFiltro::Rotulo(QStringLiteral("%1 %2").arg(titulo).arg(k + 1), ventana, true);
    t->setAlignment(Qt::AlignCenter);
    destino->addWidget(t, 0, k);
    auto* marco = new QFrame(ventana);
    marco->setFrameShape(QFrame::Box);
    auto* enMarco = new QVBoxLayout(marco);
    enMarco->setContentsMargins(2, 2, 2, 2);
    auto* rejilla = new RejillaNumeros(almacen, NombreRejilla(k), marco);
    enMarco->addWidget(rejilla, 0, Qt::AlignCenter);
    destino->addWidget(marco, 1, k, Qt::AlignCenter);
    QToolButton* limpiar = CrearBotonImagen(
        ventana, QStringLiteral("imgININumeros(%1)").arg(k), Imagen::Limpiar, ayudaLimpiar);
    destino->addWidget(limpiar, 2, k, Qt::AlignCenter);
    c.rejillas.push_back(rejilla);
    c.titulos.push_back(t);
    c.limpiar.push_back(limpiar);
  }
  return c;
}

frmFiltroPOSICIONES::frmFiltroPOSICIONES(Almacen& a, Plataforma& p, QWidget* padre)
    : VentanaFiltro(a, p, FILA_POSICIONES, QStringLiteral("POSICIONES"), padre) {
  setObjectName(QStringLiteral("frmFiltroPOSICIONES"));
  auto* fila = new QGridLayout;
  ColumnasRejilla c = CrearColumnasRejilla(this, almacen, 6, QStringLiteral("BOLA"),
                                           QStringLiteral("Inicializa esta bola"), fila);
  for (int k = 0; k < 6; ++k) {
    rejillas[k] = c.rejillas[k];
    lblTitBola[k] = c.titulos[k];
    lblTitBola[k]->setObjectName(QStringLiteral("lblTitBola(%1)").arg(k));
    imgININumeros[k] = c.limpiar[k];
    AgregarBorde(imgININumeros[k]);
    connect(rejillas[k], &RejillaNumeros::numeroPulsado, this, [this, k] {
      rejillas[k]->Guardar(almacen.numerosPOSICIONES[k + 1].data());
      ActivarFiltro();
    });
    connect(imgININumeros[k], &QToolButton::clicked, this, [this, k] { imgININumeros_Click(k); });
  }
  cuerpo()->addLayout(fila);
  RefrescarBolas();
  MostrarEstadoFiltro();
}

// Redraws each grid from its ball's store row, which is index k + 1 for column k.
void frmFiltroPOSICIONES::RefrescarBolas() {
  for (int k = 0; k < 6; ++k) rejillas[k]->Refrescar(almacen.numerosPOSICIONES[k + 1].data());
}

// Clearing and then saving leaves the ball's store flags all cleared.
void frmFiltroPOSICIONES::imgININumeros_Click(int k) {
  rejillas[k]->Limpiar();
  rejillas[k]->Guardar(almacen.numerosPOSICIONES[k + 1].data());
  ActivarFiltro();
}

}  // namespace vx
