// The percentages file: loaded into a column of 49 boxes, saved from it and
// loaded again into fresh boxes, it gives the same 49 values.

#include <array>

#include "apoyo.h"
#include "documents/fichero_porcentajes.h"

using namespace vx;

namespace {

const MensajesPorcentajes kTextos{QStringLiteral("ERROR AL ABRIR LOS PORCENTAJES"),
                                  QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), true};

// The boxes of numbers 1..49 as texts, "0" when unset.
struct Columna {
  std::array<QString, ITEMS_PORCENTAJES + 1> texto;
  Columna() { texto.fill(QStringLiteral("0")); }
  ValorNumero valor() {
    return [this](int i, QString*) -> std::optional<QString> { return texto[static_cast<size_t>(i)]; };
  }
  PonerValorNumero poner() {
    return [this](int i, const QString& t) {
      texto[static_cast<size_t>(i)] = t;
      return true;
    };
  }
};

void Cargar(const QString& ruta, Columna& c) {
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  plataforma.dialogos.push_back({true, {ruta}, 1});
  LeerFicheroPorcentajes(almacen, plataforma, c.poner(), kTextos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  Columna primera;
  Cargar(fuzz::Fichero(datos, largo, QStringLiteral("porcentajes.txt")), primera);

  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  const QString guardado = fuzz::Ruta(QStringLiteral("guardado.txt"));
  plataforma.dialogos.push_back({true, {guardado}, 1});
  EscribirFicheroPorcentajes(almacen, plataforma, primera.valor(), kTextos);
  VX_EXIGIR(plataforma.mensajes.empty(), "guardar: %s", fuzz::Texto(plataforma.ultimoMensaje()).c_str());

  Columna segunda;
  Cargar(guardado, segunda);
  for (int i = 1; i <= ITEMS_PORCENTAJES; ++i) {
    const QString& a = primera.texto[static_cast<size_t>(i)];
    const QString& b = segunda.texto[static_cast<size_t>(i)];
    // A zero item leaves its box as it was, so "0" and "0,0" are the same value.
    const bool igual = a == b || (LeerValorPorcentaje(a) == 0.0 && b == QLatin1String("0"));
    VX_EXIGIR(igual, "número %d: cargado '%s', recargado '%s'", i, fuzz::Texto(a).c_str(),
              fuzz::Texto(b).c_str());
  }
  return 0;
}
