#pragma once
// Every window of the program, made over a test's store and desktop, for the
// tests that check one rule on all of them.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <map>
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
#include "processing/garantias_ejecucion_apoyo.h"

namespace vx::prueba {

// What a window's work runs on: a store, a desktop whose event pump runs the
// event loop as the real one does, and a folder for the files it reads.
struct EntornoTrabajo {
  EntornoTrabajo() {
    almacen.InicializarFiltros(2026);
    almacen.tipoJuego = QStringLiteral("PRIMITIVA");
    almacen.maxNumeroJuego = MAX_NUMERO;
    plataforma.alBombear = [] { QCoreApplication::processEvents(); };
  }
  Almacen almacen;
  PlataformaConBombeo plataforma;
  QTemporaryDir carpeta;
};

// A work that a window runs while it hands control to the event loop, started
// as the player starts it.
struct TrabajoDelCatalogo {
  std::string nombre;
  // Fills the store and the desktop before the window is made.
  std::function<void(EntornoTrabajo&)> preparar;
  // What the window needs before this work, done on the window shown, before
  // the keys are watched (a file loaded before a calculation).
  std::function<void(QWidget&, EntornoTrabajo&)> antes;
  // Starts the work on the window shown, and returns when it has ended.
  std::function<void(QWidget&, EntornoTrabajo&)> empezar;
  // Whether the work runs now; when not given, the window's work guard says.
  std::function<bool(QWidget&, EntornoTrabajo&)> trabajando;
};

struct VentanaDelCatalogo {
  std::string nombre;
  std::function<std::unique_ptr<QWidget>(Almacen&, Plataforma&)> crear;
  // Every work of the window that hands control out; none for a window that
  // never does.
  std::vector<TrabajoDelCatalogo> trabajos;
};

template <class Ventana, class... Extra>
VentanaDelCatalogo DelCatalogo(const char* nombre, Extra... extra) {
  return {nombre,
          [=](Almacen& a, Plataforma& p) -> std::unique_ptr<QWidget> {
            return std::make_unique<Ventana>(a, p, extra...);
          },
          {}};
}

// A work of a window of type Ventana.
template <class Ventana>
TrabajoDelCatalogo Trabajo(std::string nombre, std::function<void(EntornoTrabajo&)> preparar,
                           std::function<void(Ventana&, EntornoTrabajo&)> empezar) {
  return {std::move(nombre), std::move(preparar), {},
          [empezar = std::move(empezar)](QWidget& w, EntornoTrabajo& e) {
            empezar(dynamic_cast<Ventana&>(w), e);
          },
          {}};
}

// The same work, after `antes` has readied the window.
template <class Ventana>
TrabajoDelCatalogo Trabajo(std::string nombre, std::function<void(EntornoTrabajo&)> preparar,
                           std::function<void(Ventana&, EntornoTrabajo&)> antes,
                           std::function<void(Ventana&, EntornoTrabajo&)> empezar) {
  TrabajoDelCatalogo t = Trabajo<Ventana>(std::move(nombre), std::move(preparar), std::move(empezar));
  t.antes = [antes = std::move(antes)](QWidget& w, EntornoTrabajo& e) {
    antes(dynamic_cast<Ventana&>(w), e);
  };
  return t;
}

// The works of every window, by the window's name in the catalogue; each
// group of windows keeps its own in a file of its own.
using TrabajosPorVentana = std::map<std::string, std::vector<TrabajoDelCatalogo>>;
TrabajosPorVentana TrabajosProcesoYPrincipal();
TrabajosPorVentana TrabajosResultados();
TrabajosPorVentana TrabajosHerramientas();
std::vector<TrabajoDelCatalogo> TrabajosDe(const std::string& ventana);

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
      {"frmAciertos", [](Almacen& a, Plataforma&) { return std::make_unique<frmAciertos>(a); }, {}},
      {"frmAcercaDe", [](Almacen&, Plataforma& p) { return std::make_unique<frmAcercaDe>(p); }, {}},
      {"frmAutor", [](Almacen&, Plataforma&) { return std::make_unique<frmAutor>(); }, {}},
  };
  for (int fila = 0; fila < NUM_FILAS_LISTA; ++fila) {
    v.push_back({"ventana de la fila " + std::to_string(fila),
                 [fila](Almacen& a, Plataforma& p) -> std::unique_ptr<QWidget> {
                   return CrearVentanaFiltro(fila, a, p, nullptr);
                 },
                 {}});
  }
  for (VentanaDelCatalogo& ventana : v) ventana.trabajos = TrabajosDe(ventana.nombre);
  return v;
}

}  // namespace vx::prueba
