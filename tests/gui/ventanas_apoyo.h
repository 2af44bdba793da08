#pragma once
// Helpers of the settings-window tests: a store at its defaults and a way to
// act on the modal hit-count picker while a window waits for it.

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "core/almacen.h"
#include "gui/filters/frmAciertos.h"
#include "gui/filters/ventana_filtro.h"
#include "gui/filters/ventanas_filtros.h"
#include "support/plataforma_falsa.h"

namespace vx::prueba {

struct EntornoVentanas {
  Almacen almacen;
  PlataformaFalsa plataforma;
  EntornoVentanas() {
    almacen.InicializarFiltros(2026);
    almacen.tipoJuego = QStringLiteral("PRIMITIVA");
    almacen.maxNumeroJuego = MAX_NUMERO;
  }
  std::unique_ptr<VentanaFiltro> Crear(int fila) {
    return CrearVentanaFiltro(fila, almacen, plataforma, nullptr);
  }
  bool activa(int fila) const { return almacen.filtroActivo[static_cast<size_t>(fila)]; }
};

// Runs `accion` on the picker as soon as it is shown modally, then closes it
// with its close image. `visto` receives true when a picker was found.
inline void AlAbrirSelector(std::function<void(frmAciertos&)> accion, bool* visto = nullptr) {
  QTimer::singleShot(0, [accion = std::move(accion), visto] {
    auto* selector = qobject_cast<frmAciertos*>(QApplication::activeModalWidget());
    if (visto) *visto = selector != nullptr;
    if (!selector) return;
    accion(*selector);
    selector->imgVolver->click();
  });
}

}  // namespace vx::prueba
