#pragma once
// Every window of the program, made over a test's store and desktop, for the
// tests that check one rule on all of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/filters/frmAciertos.h"
#include "gui/filters/ventanas_filtros.h"
#include "gui/main/frmPrincipal.h"
#include "gui/processing/frmGarantiasTOTAL.h"
#include "gui/processing/frmReduccion.h"
#include "gui/processing/frmVentanaProceso.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "gui/results/frmEscrutar.h"
#include "gui/results/frmMultiEscrutinioEstadistico.h"
#include "gui/results/frmMultiEscrutinioMultiFichero.h"
#include "gui/tools/frmAcercaDe.h"
#include "gui/tools/frmAlazar.h"
#include "gui/tools/frmAlgebra.h"
#include "gui/tools/frmAnalisis.h"
#include "gui/tools/frmAutor.h"
#include "gui/tools/frmEstadisticas.h"
#include "gui/tools/frmGeneradorApuestas.h"
#include "gui/tools/frmGeneradorApuestasXPorcentaje.h"
#include "gui/tools/frmSistemasPropios.h"
#include "gui/tools/frmVisualizar.h"

namespace vx::prueba {

struct VentanaDelCatalogo {
  std::string nombre;
  std::function<std::unique_ptr<QWidget>(Almacen&, Plataforma&)> crear;
};

template <class Ventana, class... Extra>
VentanaDelCatalogo DelCatalogo(const char* nombre, Extra... extra) {
  return {nombre, [=](Almacen& a, Plataforma& p) -> std::unique_ptr<QWidget> {
            return std::make_unique<Ventana>(a, p, extra...);
          }};
}

inline std::vector<VentanaDelCatalogo> TodasLasVentanas() {
  std::vector<VentanaDelCatalogo> v = {
      DelCatalogo<frmPrincipal>("frmPrincipal"),
      DelCatalogo<frmVentanaProceso>("frmVentanaProceso"),
      DelCatalogo<frmReduccion>("frmReduccion"),
      DelCatalogo<frmGarantiasTOTAL>("frmGarantiasTOTAL"),
      DelCatalogo<frmEscrutar>("frmEscrutar"),
      DelCatalogo<frmCalculadoraPremios>("frmCalculadoraPremios", DatosEscrutinio{},
                                         DescargaResultados{}),
      DelCatalogo<frmMultiEscrutinioEstadistico>("frmMultiEscrutinioEstadistico",
                                                 DescargaResultados{}),
      DelCatalogo<frmMultiEscrutinioMultiFichero>("frmMultiEscrutinioMultiFichero"),
      DelCatalogo<frmEstadisticas>("frmEstadisticas"),
      DelCatalogo<frmGeneradorApuestas>("frmGeneradorApuestas"),
      DelCatalogo<frmGeneradorApuestasXPorcentaje>("frmGeneradorApuestasXPorcentaje"),
      DelCatalogo<frmSistemasPropios>("frmSistemasPropios"),
      DelCatalogo<frmAlgebra>("frmAlgebra"),
      DelCatalogo<frmAnalisis>("frmAnalisis"),
      DelCatalogo<frmVisualizar>("frmVisualizar"),
      DelCatalogo<frmAlazar>("frmAlazar", std::function<void()>{}),
      {"frmAciertos", [](Almacen& a, Plataforma&) { return std::make_unique<frmAciertos>(a); }},
      {"frmAcercaDe", [](Almacen&, Plataforma& p) { return std::make_unique<frmAcercaDe>(p); }},
      {"frmAutor", [](Almacen&, Plataforma&) { return std::make_unique<frmAutor>(); }},
  };
  for (int fila = 0; fila < NUM_FILAS_LISTA; ++fila) {
    v.push_back({"ventana de la fila " + std::to_string(fila),
                 [fila](Almacen& a, Plataforma& p) -> std::unique_ptr<QWidget> {
                   return CrearVentanaFiltro(fila, a, p, nullptr);
                 }});
  }
  return v;
}

}  // namespace vx::prueba
