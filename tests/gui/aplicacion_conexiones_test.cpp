/*
 * Checks that building Aplicacion installs the history download into frmFiltroSORTEOSANTERIORES.
 * The download asks the service for the current game through the fake platform's HTTP client, and
 * destroying the application removes the hook again.
 */
#include <gtest/gtest.h>

#include "core/almacen.h"
#include "gui/aplicacion.h"
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

TEST(Aplicacion, laVentanaDeSorteosAnterioresDescargaDelServicio) {
  auto falsa = std::make_unique<prueba::PlataformaFalsa>();
  prueba::PlataformaFalsa* p = falsa.get();
  Aplicacion app(std::move(falsa));
  const auto& cargar = frmFiltroSORTEOSANTERIORES::cargarHistorico();
  ASSERT_TRUE(cargar);
  // No reply scripted: the service is down, the history stays absent.
  EXPECT_FALSE(cargar(app.almacen(), *p, app.almacen().tipoJuego));
  EXPECT_FALSE(p->http.pedidas.empty());
  EXPECT_TRUE(p->http.pedidas.front().contains(QStringLiteral("juego=PRIMITIVA")));
  EXPECT_TRUE(app.almacen().historicoSorteo.empty());
}

// The application lives only inside the braces, so its destructor has already run by the time the
// hook is checked.
TEST(Aplicacion, alCerrarseRetiraLaDescargaDeSorteosAnteriores) {
  { Aplicacion app(std::make_unique<prueba::PlataformaFalsa>()); }
  EXPECT_FALSE(frmFiltroSORTEOSANTERIORES::cargarHistorico());
}

}  // namespace
}  // namespace vx
