#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "platform/api/plataforma.h"

namespace vx {

// The desktop as Qt gives it.
class PlataformaQt : public Plataforma {
 public:
  PlataformaQt();

  // Owner of message boxes and dialogs: the active window when set to null.
  void setVentanaPadre(QWidget* ventana) { ventanaPadre_ = ventana; }

  void mostrarMensaje(const QString& texto, Icono icono) override;
  bool preguntarSiNo(const QString& texto, Icono icono) override;
  RespuestaDialogo dialogoAbrir(const PeticionDialogo& peticion) override;
  RespuestaDialogo dialogoGuardar(const PeticionDialogo& peticion) override;
  bool abrirEnEditor(const QString& ruta) override;
  bool abrirDireccion(const QString& direccion) override;
  void bombearEventos() override;
  QString carpetaPrograma() override;

 private:
  QWidget* padre() const;
  QPointer<QWidget> ventanaPadre_;
  QElapsedTimer desdeUltimoBombeo_;
};

}  // namespace vx
