#include <gtest/gtest.h>

#include <memory>

#include "core/almacen.h"
#include "filters/resumen_grupos.h"

namespace vx {
namespace {

class ResumenGrupos : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<Almacen>();
    a->InicializarFiltros(2026);
  }
  QString Resumen(const char* nombre) { return ResumirCondicionesFiltro(*a, nombre); }
  std::unique_ptr<Almacen> a;
};

TEST_F(ResumenGrupos, trasElReinicioNingunGrupoEnUso) {
  EXPECT_EQ(Resumen("GRUPOS DE NUMEROS"), "0 de 360");
  EXPECT_EQ(Resumen("GRUPOS RELACIONADOS"), "0 de 60");
  EXPECT_EQ(Resumen("SORTEOS ANTERIORES"), "0 de 20");
  EXPECT_EQ(Resumen("VALORACIONES"), "0 de 10");
  EXPECT_EQ(Resumen("GRUPOS ENTRE LIMITES"), "0 de 360");
}

TEST_F(ResumenGrupos, losGruposDeNumerosCuentanPorSusAciertosNoPorSusNumeros) {
  a->numerosGRUPOS[1][7] = 1;       // numbers, no accepted count: not in use
  a->aciertosGRUPOS[2][0] = 1;      // an accepted count, no numbers: in use
  a->aciertosGRUPOS[360][6] = 1;
  a->aciertosGRUPOS[360][3] = 1;    // one group counted once
  EXPECT_EQ(Resumen("GRUPOS DE NUMEROS"), "2 de 360");
  a->aciertosGRUPOSENTRELIMITES[17][2] = 1;
  a->numerosGRUPOSENTRELIMITES[18][2] = 1;
  EXPECT_EQ(Resumen("GRUPOS ENTRE LIMITES"), "1 de 360");
}

TEST_F(ResumenGrupos, losRelacionadosCuentanPorLosNumerosDeSusSubgrupos) {
  a->subgruposGRURELACIONADOS[6][49] = 1;    // group 1, subgroup 6
  a->subgruposGRURELACIONADOS[7][1] = 1;     // group 2, subgroup 1
  a->subgruposGRURELACIONADOS[8][2] = 1;     // group 2 again
  a->condicionesGRURELACIONADOS[13][0] = 1;  // group 3: a condition only
  EXPECT_EQ(Resumen("GRUPOS RELACIONADOS"), "2 de 60");
}

TEST_F(ResumenGrupos, sorteosYValoraciones) {
  for (int g : {1, 5, 20}) a->aciertosSORTEOSANTERIORES[g][4] = 1;
  a->aciertosMinimoSORTEOS[7] = 3;  // a range alone does not count
  EXPECT_EQ(Resumen("SORTEOS ANTERIORES"), "3 de 20");
  a->valoracionMaxima[4][4] = 50;   // only interval 4, minimum 0
  a->valoracionNumero[5][10] = 80;  // valuations alone do not count
  EXPECT_EQ(Resumen("VALORACIONES"), "1 de 10");
}

TEST_F(ResumenGrupos, elNombreSeComparaExactamente) {
  a->aciertosGRUPOS[1][1] = 1;
  EXPECT_EQ(Resumen("Grupos de Números"), "");
  EXPECT_EQ(Resumen("GRUPOS DE NUMEROS "), "");
  EXPECT_EQ(Resumen(""), "");
}

}  // namespace
}  // namespace vx
