#pragma once
// The frame every filter settings window shares. A window is bound to one
// fixed row of the filter list; the row's state ("Sí"/"No") lives in the
// store (`filtroActivo`), and every edit switches the row on. There is no
// cancel: edits through the picker or a plain check box go to the store at
// once; typed values and figure boxes are checked and stored when the window
// closes, and the first bad value refuses the close.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/almacen.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vx {

class Plataforma;
class BordesHover;

// The eleven figure texts of the run filter, "6-0" .. "1-1-1-1-1-1"; the
// decade filter shows the first ten, the last-digit filter the last ten.
extern const QStringList TEXTOS_FIGURAS;

class VentanaFiltro : public QDialog {
  Q_OBJECT
 public:
  VentanaFiltro(Almacen& almacen, Plataforma& plataforma, int fila, const QString& titulo,
                QWidget* padre);
  ~VentanaFiltro() override;

  int fila() const { return fila_; }

  QToolButton* imgActivar = nullptr;  // state picture, "on" or "off"
  QToolButton* imgVolver = nullptr;   // close image
  // Hover frame i: 0 around imgVolver, 1 around imgActivar, then any a window adds.
  QFrame* ShapeBorde(int i) const;
  // True while imgActivar shows the "on" picture.
  bool imagenActivo() const { return imagenActivo_; }

  // Switches the row on and shows the "on" picture.
  void ActivarFiltro();
  void imgActivar_Click();
  // Closes through the window's close checks; false when they refused.
  bool imgVolver_Click();
  // Shows the picture of the row's state without changing it.
  void MostrarEstadoFiltro();

  // A typed bound: empty when the box is blank (or holds no whole number).
  static std::optional<int> LeerCota(const QLineEdit* caja);
  // A caption; `titulo` makes it a bold heading.
  static QLabel* Rotulo(const QString& texto, QWidget* padre, bool titulo = false);
  // The caption of a group-type window: "titulo (Máx. n)".
  static QString TituloConMaximo(const QString& titulo, int maximo);

 signals:
  // The row's state in the store was set (switched, or switched on again):
  // the list shows it at once, not only when the window closes, since a
  // window that refuses to close may stay open while the state changes.
  void filaCambiada();

 protected:
  // The area above the image row where a window lays out its own controls.
  QVBoxLayout* cuerpo() const { return cuerpo_; }

  // The close checks and the storing of closing values. False refuses the close.
  virtual bool Form_Unload() { return true; }
  // Shows a check's message (critical icon) and returns false, for Form_Unload.
  bool RechazarCierre(const QString& mensaje);

  void done(int resultado) override;
  void keyPressEvent(QKeyEvent* evento) override;

  int AgregarBorde(QWidget* objetivo);

  // The window's close box (and the system menu, and close()) no longer
  // closes it: only the close image, through the close checks, does. An
  // unload ordered by the program (done(), deleting the window) goes ahead.
  void SoloCierrePorImagen() { soloCierrePorImagen_ = true; }
  void closeEvent(QCloseEvent* evento) override;

  // The go-to box "txtNumeroGrupo" (design text "1", at most 3 digits, key
  // filter mode 17). On Enter its value v is checked against 1..maximo: out of
  // range (an empty or pasted non-number text is 0) shows "ERROR: EL NUMERO DE
  // GRUPO DEBE ESTAR ENTRE 1 y <maximo>"; otherwise `irA(v)` runs. Either way
  // the focus returns to the box with its text selected.
  QLineEdit* CajaIrGrupo(int maximo, std::function<void(int)> irA);
  // The read-only box that shows a set of accepted counts (not a tab stop).
  static QLineEdit* CajaAciertos(QWidget* padre, const QString& nombre, const QString& accesible,
                                 int ancho);
  // The "-" and "+" buttons (cmdMENOSBloque, cmdMASBloque) of the windows that
  // step through groups, with the label "GRUPO 1" (lblNumeroGrupo) between them
  // when `numero` is given; the buttons run `menosClick` and `masClick`.
  QHBoxLayout* Navegacion(QWidget* padre, QPushButton*& menos, QLabel** numero, QPushButton*& mas,
                          std::function<void()> menosClick, std::function<void()> masClick);

  // Edits one set of accepted counts through the picker, offering
  // `minimo`..6; counts below `primera` are neither handed over nor shown.
  // Hides the picker's count 0 when it is not offered. Always switches the
  // row on, also when nothing changed.
  void EditarAciertos(Banderas06& banderas, QLineEdit* caja, int minimo = 0, int primera = 0);

  // Sets each box from its flag (casillas[i] from banderas[i]; null entries
  // are skipped). A box set to checked runs its handler as a click would.
  static void CargarCasillas(const std::vector<QCheckBox*>& casillas, const uint8_t* banderas);
  // The reverse: each flag from its box (1 = checked); null entries skipped.
  static void GuardarCasillas(const std::vector<QCheckBox*>& casillas, uint8_t* banderas);

  // A box the user types a value into: key filter of `modo`, at most `largo`
  // characters, and (when `activa`) every typed key switches the row on.
  void PrepararCajaValor(QLineEdit* caja, int largo, int modo = 1, bool activa = true);

  // ---- Building blocks of the windows ----
  // A line "rotulo [text box] M" at `linea` of `rejilla`, the box showing the
  // set's text and "M" editing it; the two widgets are returned.
  void FilaAciertos(QGridLayout* rejilla, int linea, const QString& rotulo, Banderas06& banderas,
                    const QString& nombreCaja, QLineEdit*& caja, const QString& nombreBoton,
                    QPushButton*& boton, int minimo = 0, int primera = 0);
  // Figure rows "n." text [box] for the texts given; the boxes' handler only
  // switches the row on (the flags are stored at close). Index 1..n, [0] null.
  std::vector<QCheckBox*> FilasFiguras(QGridLayout* rejilla, const QStringList& textos,
                                       std::vector<QLabel*>& lblTipoFigura);
  // Seven rows i = 0..6 under two headings, "i" and "6 - i", each with a box
  // bound to banderas[i]: a change stores the flag and switches the row on.
  std::vector<QCheckBox*> FilasCuentas(QGridLayout* rejilla, const QString& cabecera1,
                                       const QString& cabecera2, const QString& nombre,
                                       Banderas06& banderas);

  Almacen& almacen;
  Plataforma& plataforma;

 private:
  void PonerImagen(bool activo);

  const int fila_;
  QVBoxLayout* cuerpo_ = nullptr;
  BordesHover* bordes_ = nullptr;
  bool imagenActivo_ = false;
  bool soloCierrePorImagen_ = false;
};

}  // namespace vx
