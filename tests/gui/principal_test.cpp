/*
 * Checks the application's first start with no file: the title names an unsaved "Sin guardar.xml",
 * yet the Base counts as saved and no calculation is running.
 */
#include <gtest/gtest.h>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/main/frmPrincipal.h"
#include "support/plataforma_falsa.h"

namespace vx {

TEST(Principal, arrancaConLaBaseSinGuardarEnElTitulo) {
  Aplicacion app(std::make_unique<prueba::PlataformaFalsa>());
  app.ventanaPrincipal().show();
  EXPECT_EQ(app.ventanaPrincipal().windowTitle(),
            QStringLiteral("VELTRAMIX 11.2 - Fichero : Sin guardar.xml"));
  EXPECT_TRUE(app.almacen().baseGuardada);
  EXPECT_FALSE(app.almacen().enProceso);
}

}  // namespace vx
