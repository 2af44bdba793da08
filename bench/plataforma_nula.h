/*
 * Every dialog and message call returns at once with no user, answering yes or with an empty
 * reply. The only state kept is the count of event pumps.
 */
#pragma once
// A desktop that does nothing: benchmarks measure the engine alone.
#include <QDir>

#include "platform/api/plataforma.h"

namespace vx::bench {

class PlataformaNula : public Plataforma {
 public:
  void mostrarMensaje(const QString&, Icono) override {}
  // Yes to every question, so any confirmation the engine asks for lets it carry on.
  bool preguntarSiNo(const QString&, Icono) override { return true; }
  RespuestaDialogo dialogoAbrir(const PeticionDialogo&) override { return {}; }
  RespuestaDialogo dialogoGuardar(const PeticionDialogo&) override { return {}; }
  bool abrirEnEditor(const QString&) override { return true; }
  bool abrirDireccion(const QString&) override { return true; }
  // Subclasses that override this must count the pumps themselves, as PlataformaCronometrada does.
  void bombearEventos() override { ++bombeos; }
  QString carpetaPrograma() override { return QDir::tempPath(); }
  ClienteHttp& clienteHttp() override { return sinRed_; }
  int64_t bombeos = 0;

 private:
  ClienteHttpSinRed sinRed_;
};

}  // namespace vx::bench
