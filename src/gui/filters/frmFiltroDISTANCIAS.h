#pragma once
#include "gui/filters/ventana_filtro.h"

namespace vx {

// Row 2: minimum and maximum of the six gaps of a bet (1-2 .. 5-6 and the
// spread 1-6). The bounds are checked when the window closes and reach the
// store only then, all twelve at once.
class frmFiltroDISTANCIAS : public VentanaFiltro {
  Q_OBJECT
 public:
  frmFiltroDISTANCIAS(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QLineEdit* txtDistancia12Min = nullptr;
  QLineEdit* txtDistancia23Min = nullptr;
  QLineEdit* txtDistancia34Min = nullptr;
  QLineEdit* txtDistancia45Min = nullptr;
  QLineEdit* txtDistancia56Min = nullptr;
  QLineEdit* txtDistancia16Min = nullptr;
  QLineEdit* txtDistancia12Max = nullptr;
  QLineEdit* txtDistancia23Max = nullptr;
  QLineEdit* txtDistancia34Max = nullptr;
  QLineEdit* txtDistancia45Max = nullptr;
  QLineEdit* txtDistancia56Max = nullptr;
  QLineEdit* txtDistancia16Max = nullptr;

 protected:
  bool Form_Unload() override;

 private:
  struct Distancia {
    QLineEdit* minima;
    QLineEdit* maxima;
    int16_t* variableMinima;
    int16_t* variableMaxima;
    QString pareja;  // as the messages name it
  };
  std::vector<Distancia> distancias_;
};

}  // namespace vx
