#pragma once
// Small controls the algebra and analysis windows share: a button that shows
// a word where a picture would be, and number grids that only show.

#include <QToolButton>

#include "gui/main/etiqueta_pulsable.h"
#include "gui/tools/ventana_herramienta.h"

namespace vx {

// A flat button with a caption; the tooltip is also its accessible name.
inline QToolButton* CrearBotonTexto(QWidget* padre, const QString& nombre, const QString& texto,
                                    const QString& ayuda) {
  auto* b = new QToolButton(padre);
  b->setObjectName(nombre);
  b->setText(texto);
  b->setToolTip(ayuda);
  b->setAccessibleName(ayuda);
  return b;
}

// The labels of a grid that shows numbers and takes no clicks.
inline void SoloMostrar(const RejillaEtiquetas& rejilla) {
  for (EtiquetaPulsable* l : rejilla) {
    l->setCursor(Qt::ArrowCursor);
    l->setFocusPolicy(Qt::NoFocus);
  }
}

}  // namespace vx
