#pragma once
// The main-window tests' fixture: the whole application on a fake desktop,
// its main window shown. The default desktop runs a test's hook on each event
// pump, so a test can watch or act while a long loop hands control out.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/main/frmPrincipal.h"
#include "processing/garantias_ejecucion_apoyo.h"

namespace vx::prueba {

// `P` is the fake desktop the application runs on; `plataforma` keeps a view
// of it after the application takes it.
template <class P = PlataformaConBombeo>
class PruebaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<P>();
    plataforma = p.get();
    app = std::make_unique<Aplicacion>(std::move(p));
    v().show();
  }

  frmPrincipal& v() { return app->ventanaPrincipal(); }
  Almacen& a() { return app->almacen(); }
  void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  P* plataforma = nullptr;
  std::unique_ptr<Aplicacion> app;
};

}  // namespace vx::prueba
