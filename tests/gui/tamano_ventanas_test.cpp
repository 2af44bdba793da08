// Every window fits a 1366x768 laptop screen with a desktop panel: about
// 1366x700 usable, of which the title bar takes its share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <vector>
#include <QLabel>
#include <QLayout>
#include <QListWidget>

#include "gui/filters/ventanas_filtros.h"
#include "gui/main/lista_filtros.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/principal_apoyo.h"
#include "gui/ventanas_apoyo.h"

namespace vx {
namespace {

const QSize kPortatil(1366, 700);  // what a 1366x768 screen leaves beside a desktop panel
const QSize kUtil(1366, 660);      // that, less the title bar

bool cabe(const QSize& s) { return s.width() <= kUtil.width() && s.height() <= kUtil.height(); }
std::string texto(const QSize& s) {
  return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

class TamanoPrincipal : public prueba::PruebaPrincipal<> {};

TEST_F(TamanoPrincipal, cabeEnUnPortatilSinTaparControles) {
  const QSize minimo = v().minimumSizeHint().expandedTo(v().minimumSize());
  EXPECT_TRUE(cabe(minimo)) << texto(minimo);
  // The minimum is the layout's with the list at its fewest rows, not one
  // left over from when every row was shown.
  EXPECT_EQ(texto(v().minimumSize()), texto(v().minimumSizeHint()));
  // The test's screen may have room for every filter row, and with a taller
  // font the window rightly takes it: on a laptop's screen it must still fit.
  v().AjustarAPantalla(kPortatil);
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

// The save's progress line takes its place in the window from the start: a
// first save, even a cancelled one, must not shrink the filter list under it.
TEST_F(TamanoPrincipal, guardarNoEncogeLaListaDeFiltros) {
  for (int x = 1; x <= 7; ++x) QTest::mouseClick(v().lblNumero[x - 1], Qt::LeftButton);
  QTest::mouseClick(v().lblReintegro[0], Qt::LeftButton);
  QTest::mouseClick(v().lblMenu[4], Qt::LeftButton);
  ASSERT_EQ(a().contadorReducidas, 7);
  const auto alto = [this] {
    QApplication::processEvents();
    v().layout()->activate();
    return v().lstFiltros->height();
  };
  const int antes = alto();
  QTest::mouseClick(v().lblMenu[6], Qt::LeftButton);  // the save dialog, cancelled
  ASSERT_EQ(plataforma->peticiones.size(), 1u);
  EXPECT_EQ(alto(), antes);
}

// Records every window that opens over the main one, with its size, and
// closes it so the command that opened it returns.
class VentanasAbiertas : public QObject {
 public:
  struct Vista {
    QString titulo;
    QSize tamano;
    QSize minimo;
  };
  std::vector<Vista> vistas;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (evento->type() == QEvent::Show && w && w->isWindow() &&
        !qobject_cast<frmPrincipal*>(w) && !w->inherits("QMenu")) {
      vistas.push_back({w->windowTitle(), w->size(),
                        w->minimumSizeHint().expandedTo(w->minimumSize())});
      // Some windows refuse the close box; ending the dialog is what their own
      // close button does in the end.
      QTimer::singleShot(0, w, [w] {
        if (auto* d = qobject_cast<QDialog*>(w))
          d->done(QDialog::Rejected);
        else
          w->close();
      });
    }
    return false;
  }
};

TEST_F(TamanoPrincipal, cadaVentanaDeLosMenusYLaListaCabe) {
  // Bets to work on, so the tools open instead of refusing.
  for (int x = 1; x <= 8; ++x) QTest::mouseClick(v().lblNumero[x - 1], Qt::LeftButton);
  QTest::mouseClick(v().lblReintegro[0], Qt::LeftButton);
  QTest::mouseClick(v().lblMenu[4], Qt::LeftButton);
  ASSERT_EQ(a().contadorReducidas, 28);

  VentanasAbiertas abiertas;
  qApp->installEventFilter(&abiertas);
  for (QMenu* menu : {v().menuDatos, v().menuUtilidades, v().menuAyuda})
    for (QAction* accion : menu->actions())
      if (accion->isEnabled() && !accion->isSeparator()) accion->trigger();
  QTest::mouseClick(v().lblMenu[5], Qt::LeftButton);  // the analysis
  v().cboTipoCombinacion->setCurrentIndex(1);          // the random forecast
  emit v().cboTipoCombinacion->activated(1);
  for (int fila = 0; fila < NUM_FILAS_LISTA; ++fila) {
    v().lstFiltros->setCurrentRow(fila);
    v().lstFiltros_DblClick();
  }
  qApp->removeEventFilter(&abiertas);

  // The thirteen windows of the menus, the analysis and the random forecast,
  // and one per filter row.
  EXPECT_GE(abiertas.vistas.size(), static_cast<size_t>(NUM_FILAS_LISTA + 13));
  for (const auto& vista : abiertas.vistas) {
    EXPECT_TRUE(cabe(vista.tamano)) << vista.titulo.toStdString() << " " << texto(vista.tamano);
    EXPECT_TRUE(cabe(vista.minimo)) << vista.titulo.toStdString() << " " << texto(vista.minimo);
  }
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
