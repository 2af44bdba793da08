#pragma once
// A desktop that records what the engine asks of it and answers questions and
// dialogs from queues the test fills beforehand.

#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "platform/api/plataforma.h"

namespace vx::prueba {

// Answers GET requests from a queue the test fills, and records the addresses
// asked; with the queue empty it answers as a machine without network.
class ClienteHttpFalso : public ClienteHttp {
 public:
  RespuestaHttp get(const QString& direccion) override {
    pedidas.push_back(direccion);
    if (respuestas.empty()) return ClienteHttpSinRed().get(direccion);
    RespuestaHttp r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  // Queues a reply with status 200 and this body.
  void responder(const QByteArray& cuerpo) {
    RespuestaHttp r;
    r.recibida = true;
    r.estado = 200;
    r.cuerpo = cuerpo;
    respuestas.push_back(r);
  }
  std::deque<RespuestaHttp> respuestas;
  std::vector<QString> pedidas;
};

struct MensajeMostrado {
  QString texto;
  Icono icono;
  bool pregunta;
};

class PlataformaFalsa : public Plataforma {
 public:
  PlataformaFalsa() { carpeta_ = dirTemporal_.path(); }

  void mostrarMensaje(const QString& texto, Icono icono) override {
    mensajes.push_back({texto, icono, false});
  }
  bool preguntarSiNo(const QString& texto, Icono icono) override {
    mensajes.push_back({texto, icono, true});
    if (respuestas.empty()) return false;  // the default button is No
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  RespuestaDialogo dialogoAbrir(const PeticionDialogo& p) override { return responder(p); }
  RespuestaDialogo dialogoGuardar(const PeticionDialogo& p) override { return responder(p); }
  bool abrirEnEditor(const QString& ruta) override {
    abiertosEnEditor.push_back(ruta);
    return editorFunciona;
  }
  bool abrirDireccion(const QString& direccion) override {
    direccionesAbiertas.push_back(direccion);
    return true;
  }
  void bombearEventos() override { ++bombeos; }
  QString carpetaPrograma() override { return carpeta_; }
  // Never the real network: the scripted client, or the one a test sets.
  ClienteHttp& clienteHttp() override { return clienteHttpPropio ? *clienteHttpPropio : http; }
  void setCarpetaPrograma(const QString& carpeta) { carpeta_ = carpeta; }

  // The last message shown, or an empty text.
  QString ultimoMensaje() const { return mensajes.empty() ? QString() : mensajes.back().texto; }

  std::vector<MensajeMostrado> mensajes;
  std::deque<bool> respuestas;               // answers to Yes/No questions
  std::deque<RespuestaDialogo> dialogos;     // answers to file dialogs; empty = cancel
  std::vector<PeticionDialogo> peticiones;   // what each dialog was asked
  std::vector<QString> abiertosEnEditor;
  std::vector<QString> direccionesAbiertas;
  bool editorFunciona = true;
  int64_t bombeos = 0;
  ClienteHttpFalso http;
  ClienteHttp* clienteHttpPropio = nullptr;

 private:
  RespuestaDialogo responder(const PeticionDialogo& p) {
    peticiones.push_back(p);
    if (dialogos.empty()) return {};
    RespuestaDialogo r = dialogos.front();
    dialogos.pop_front();
    return r;
  }

  QTemporaryDir dirTemporal_;
  QString carpeta_;
};

}  // namespace vx::prueba
