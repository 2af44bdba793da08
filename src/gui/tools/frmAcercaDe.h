#pragma once
// "Acerca de ...": the program's name, version and build date and the links
// to the product's and the maker's web sites, over a star field drifting to
// the right on a black background.

#include <QDialog>
#include <QWidget>
#include <array>

class QLabel;
class QTimer;

namespace vx {

class Aleatorio;
class EtiquetaPulsable;
class Plataforma;

// Set when the program is configured (VX_DIRECCION_WEB, VX_DIRECCION_FABRICANTE).
inline const QString DIRECCION_VELTRAMIX = QStringLiteral(VX_DIRECCION_WEB);
inline const QString DIRECCION_KESTOBAN = QStringLiteral(VX_DIRECCION_FABRICANTE);
inline const QString FECHA_VERSION = QStringLiteral("10/01/2024");

// The stars: each moves right by a fifth of its size per pass; one that
// leaves on the right is placed again left of the field with a new height
// and size, and comes in quickly (10 per pass) until it is near the edge.
class CampoEstrellas {
 public:
  static constexpr int NUM_ESTRELLAS = 151;
  int divisorVelocidad = 5;
  int tamanoMaximoEstrella = 3;
  std::array<float, NUM_ESTRELLAS> posicionXEstrella{};
  std::array<float, NUM_ESTRELLAS> posicionYEstrella{};
  std::array<float, NUM_ESTRELLAS> tamanoEstrella{};

  // Places every star, left of a field of that size.
  void Colocar(Aleatorio& aleatorio, double ancho, double alto);
  void ColocarEstrella(int i, Aleatorio& aleatorio, double ancho, double alto);
  // One pass over every star.
  void Pasada(Aleatorio& aleatorio, double ancho, double alto);
};

class frmAcercaDe : public QDialog {
  Q_OBJECT
 public:
  explicit frmAcercaDe(Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmAcercaDe() override;

  QLabel* lblPrograma = nullptr;
  QLabel* lblFecha = nullptr;
  EtiquetaPulsable* lblLinkVeltramix = nullptr;
  EtiquetaPulsable* lblLinkKestoban = nullptr;
  std::array<QLabel*, 4> picTrebol{};  // 1..4 as 0..3

  CampoEstrellas estrellas;
  bool animacionDetenida = false;

  void lblLinkVeltramix_Click();
  void lblLinkKestoban_Click();
  // One pass of the animation; what the frame timer runs.
  void PasadaAnimacion();

 protected:
  void showEvent(QShowEvent* evento) override;
  void done(int resultado) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  Plataforma& plataforma_;
  QTimer* animacion_ = nullptr;
};

}  // namespace vx
