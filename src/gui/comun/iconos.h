#pragma once
// Icons that show their state: some desktop icons are drawn the same whether
// their button is enabled or not, so a locked button looked usable.

#include <QIcon>
#include <QSize>

namespace vx {

// `icono` at `lado`, with a faded copy for the disabled state.
QIcon IconoConAspectoApagado(const QIcon& icono, const QSize& lado);

}  // namespace vx
