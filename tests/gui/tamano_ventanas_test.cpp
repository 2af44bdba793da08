// Every window fits a 1366x768 laptop screen with a desktop panel: about
// 1366x700 usable, of which the title bar takes its share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>

#include "gui/filters/ventanas_filtros.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/principal_apoyo.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

const QSize kUtil(1366, 660);  // 700 less the title bar

bool cabe(const QSize& s) { return s.width() <= kUtil.width() && s.height() <= kUtil.height(); }
std::string texto(const QSize& s) {
  return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

class TamanoPrincipal : public prueba::PruebaPrincipal<> {};

TEST_F(TamanoPrincipal, cabeEnUnPortatilSinTaparControles) {
  const QSize minimo = v().minimumSizeHint().expandedTo(v().minimumSize());
  EXPECT_TRUE(cabe(minimo)) << texto(minimo);
  EXPECT_TRUE(cabe(v().size())) << texto(v().size());

  v().resize(minimo);
  QApplication::processEvents();
  v().centralWidget()->layout()->activate();
  auto rect = [this](QWidget* w) { return QRect(w->mapTo(&v(), QPoint(0, 0)), w->size()); };
  const QRect lista = rect(v().lstFiltros);
  const QRect banner = rect(v().picBanner2);
  EXPECT_FALSE(lista.intersects(banner)) << texto(minimo);
  EXPECT_GE(lista.height(), 5 * QFontMetrics(v().lstFiltros->font()).height());
  const QRect ventana = v().rect();
  EXPECT_TRUE(ventana.contains(banner));
  for (auto* n : v().lblNumero) EXPECT_TRUE(ventana.contains(rect(n))) << n->text().toStdString();
  EXPECT_TRUE(ventana.contains(rect(v().lblReintegro[9])));
  EXPECT_TRUE(ventana.contains(rect(v().lblApuestasReducidas)));
}

TEST(TamanoVentanas, lasVentanasDeLosFiltrosCaben) {
  prueba::EntornoVentanas e;
  for (int fila = 0; fila < NUM_FILTROS; ++fila) {
    auto ventana = e.Crear(fila);
    ASSERT_TRUE(ventana) << fila;
    const QSize minimo = ventana->minimumSizeHint().expandedTo(ventana->minimumSize());
    EXPECT_TRUE(cabe(minimo)) << fila << " " << texto(minimo);
    EXPECT_TRUE(cabe(ventana->sizeHint())) << fila << " " << texto(ventana->sizeHint());
  }
}

}  // namespace
}  // namespace vx
