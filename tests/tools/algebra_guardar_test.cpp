/*
 * Checks how PedirRutaResultadoAlgebra picks the file for an algebra result. It refuses, with a
 * message and without opening any dialog, when there is no current result or the result has zero
 * bets. Otherwise it opens one save dialog with a fixed title and proposed name, and returns the
 * chosen path with the extension forced to .VTX. It also stores the path as the user chose it in
 * almacen.rutaFichero. The fake platform answers each dialog from its queue, and an empty queue
 * counts as a cancel.
 */
#include <gtest/gtest.h>

#include "support/plataforma_falsa.h"
#include "tools/algebra.h"

namespace vx {
namespace {

// Builds a result with n empty rows whose count also says n, which is enough for the path checks
// here.
ResultadoAlgebra ResultadoDe(int32_t n) {
  ResultadoAlgebra r;
  r.apuestas.redimensionar(n);
  r.numApuestas = n;
  return r;
}

// A dialog answer that was accepted and carries exactly one path.
RespuestaDialogo Elegir(const QString& ruta) {
  RespuestaDialogo r;
  r.aceptado = true;
  r.rutas = {ruta};
  return r;
}

TEST(AlgebraGuardar, rechazaSinResultadoVigenteOVacio) {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  // With the last argument false the call is refused even though the result holds 3 bets.
  EXPECT_TRUE(PedirRutaResultadoAlgebra(almacen, plataforma, ResultadoDe(3), false).isEmpty());
  EXPECT_EQ(plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO"));
  EXPECT_TRUE(PedirRutaResultadoAlgebra(almacen, plataforma, ResultadoDe(0), true).isEmpty());
  EXPECT_EQ(plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS"));
  EXPECT_TRUE(plataforma.peticiones.empty());
}

TEST(AlgebraGuardar, dialogoYExtensionForzada) {
  struct Caso {
    const char* elegida;
    const char* escrita;
  };
  // ".txt" is replaced, ".VTX" is kept, a name with no extension gains one, and any other
  // extension such as ".backup" stays with ".VTX" added after it.
  const Caso casos[] = {{"/tmp/bets/x.txt", "/tmp/bets/x.VTX"},
                        {"/tmp/bets/a.VTX", "/tmp/bets/a.VTX"},
                        {"/tmp/bets/resultado", "/tmp/bets/resultado.VTX"},
                        {"/tmp/bets/copia.backup", "/tmp/bets/copia.backup.VTX"}};
  for (const Caso& c : casos) {
    Almacen almacen;
    prueba::PlataformaFalsa plataforma;
    plataforma.dialogos.push_back(Elegir(QString::fromUtf8(c.elegida)));
    EXPECT_EQ(PedirRutaResultadoAlgebra(almacen, plataforma, ResultadoDe(2), true),
              QString::fromUtf8(c.escrita));
    ASSERT_EQ(plataforma.peticiones.size(), 1u);
    EXPECT_EQ(plataforma.peticiones[0].titulo, QStringLiteral("Guardar Combinación"));
    EXPECT_EQ(plataforma.peticiones[0].nombrePropuesto, QStringLiteral("singuardar.VTX"));
    // The store keeps the path as picked, not the one with the forced extension.
    EXPECT_EQ(almacen.rutaFichero, QString::fromUtf8(c.elegida));
  }
  // A cancelled dialog writes nothing.
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  // No dialog answer is queued, so the fake platform cancels, the result is an empty path and
  // nothing is shown.
  EXPECT_TRUE(PedirRutaResultadoAlgebra(almacen, plataforma, ResultadoDe(2), true).isEmpty());
  EXPECT_TRUE(plataforma.mensajes.empty());
}

}  // namespace
}  // namespace vx
