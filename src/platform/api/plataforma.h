#pragma once
// What the desktop gives the engine: message boxes, file dialogs, the text
// editor and the browser, the event loop, the program's folder and the random
// generator. The engine talks to the user only through this class, so every
// engine function runs in a unit test with a recording fake in its place.

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/api/aleatorio.h"
#include "platform/api/cliente_http.h"

namespace vx {

inline const QString TITULO_MENSAJES = QStringLiteral("VELTRAMIX");

enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };

// What a file dialog is asked for. `filtros` are Qt name filters
// ("Ficheros de Apuestas (*.TXT)"), already converted from the pipe form.
struct PeticionDialogo {
  QString titulo;
  QStringList filtros;
  int indiceFiltro = 1;        // 1-based filter shown first
  QString nombrePropuesto;     // save only
  QString extensionDefecto;    // save only
  QString directorioInicial;
  bool multiSeleccion = false; // open only
};

struct RespuestaDialogo {
  bool aceptado = false;
  QStringList rutas;   // full paths of the chosen files
  int indiceFiltro = 1; // 1-based filter in force when confirmed
};

class Plataforma {
 public:
  virtual ~Plataforma() = default;

  // A message box titled "VELTRAMIX".
  virtual void mostrarMensaje(const QString& texto, Icono icono) = 0;
  // A Yes/No question titled "VELTRAMIX" whose default button is No.
  virtual bool preguntarSiNo(const QString& texto, Icono icono = Icono::Pregunta) = 0;

  virtual RespuestaDialogo dialogoAbrir(const PeticionDialogo& peticion) = 0;
  virtual RespuestaDialogo dialogoGuardar(const PeticionDialogo& peticion) = 0;

  // Opens a text file in the desktop's editor for text files; false on failure.
  virtual bool abrirEnEditor(const QString& ruta) = 0;
  // Opens an address in the web browser; false on failure.
  virtual bool abrirDireccion(const QString& direccion) = 0;

  // Lets the window system repaint and run timers. Long loops call it at fixed
  // intervals; implementations return at once unless enough time has passed.
  virtual void bombearEventos() = 0;

  // The writable folder of reports and of the default statistics file.
  virtual QString carpetaPrograma() = 0;

  // The one generator of the program.
  Aleatorio& aleatorio() { return aleatorio_; }

  // The results service every client of it asks: the configured one unless
  // set otherwise (tests point it at a local server).
  const QString& direccionServicio() const { return direccionServicio_; }
  void setDireccionServicio(const QString& direccion) { direccionServicio_ = direccion; }

  // HTTPS GET; by default the real network, created on first use.
  virtual ClienteHttp& clienteHttp() {
    if (!clienteHttp_) clienteHttp_ = std::make_unique<ClienteHttpQt>();
    return *clienteHttp_;
  }

 private:
  Aleatorio aleatorio_;
  std::unique_ptr<ClienteHttp> clienteHttp_;
  QString direccionServicio_ = DireccionServicioConfigurada();
};

}  // namespace vx
