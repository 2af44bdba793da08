/*
 * Translates key presses on a line edit into the character codes used by the shared key validator.
 * It lets the validator rewrite the box's text and cursor, then decides whether Qt still handles
 * the key itself. Keys that are not typed characters pass through untouched. The filter is created
 * as a child of the box, so it is deleted with it.
 */
#include "gui/comun/filtro_teclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/teclas.h"

namespace vx {
namespace {

class FiltroTeclas : public QObject {
 public:
  FiltroTeclas(QLineEdit* caja, int modo) : QObject(caja), caja_(caja), modo_(modo) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // Watches only key presses sent to its own box.
    if (objeto != caja_ || evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = codigoDe(tecla);
    if (codigo < 0) return false;  // navigation and shortcuts are not typed characters
    // selectionStart is -1 when nothing is selected; the caret position with a length of 0 then
    // stands for the selection.
    CajaTexto caja{caja_->text(), caja_->selectionStart() < 0 ? caja_->cursorPosition()
                                                              : caja_->selectionStart(),
                   static_cast<int>(caja_->selectedText().size())};
    const QString antes = caja.texto;
    const ResultadoTecla r = ValidarTecla(caja, codigo, modo_);
    // The text and cursor are set only when the validator changed the text, so ordinary keys keep
    // Qt's undo history.
    if (caja.texto != antes) {
      caja_->setText(caja.texto);
      caja_->setCursorPosition(caja.selInicio);
    }
    if (r == ResultadoTecla::Rechazada) QApplication::beep();
    // Rejected keys, and any result other than Aceptada, are swallowed: only an accepted key
    // reaches the box.
    if (r != ResultadoTecla::Aceptada) return true;
    // Enter and Escape go on to Qt as usual, so the box and its window still see them.
    if (codigo == TECLA_INTRO || codigo == TECLA_ESCAPE) return false;
    const QString texto(QChar(static_cast<char16_t>(codigo)));
    // When the validator kept the typed character, Qt types it the normal way.
    if (texto == tecla->text()) return false;
    // Upper-cased by the filter: type the changed character instead.
    QKeyEvent cambiada(QEvent::KeyPress, tecla->key(), tecla->modifiers(), texto);
    // The replacement event goes through the box's event filters again, this one included.
    QApplication::sendEvent(caja_, &cambiada);
    return true;
  }

 private:
  // Returns -1 for any key the validator should not see.
  static int codigoDe(const QKeyEvent* tecla) {
    switch (tecla->key()) {
      case Qt::Key_Backspace: return TECLA_RETROCESO;
      case Qt::Key_Return:
      case Qt::Key_Enter: return TECLA_INTRO;
      case Qt::Key_Escape: return TECLA_ESCAPE;
      default: break;
    }
    const QString texto = tecla->text();
    // A key that produces no single character, or one pressed with Ctrl or Alt, is treated as a
    // shortcut and ignored.
    if (texto.size() != 1 || tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
      return -1;
    const char16_t c = texto.at(0).unicode();
    // Control characters below 32 (Tab, for example) are not typed text.
    return c < 32 ? -1 : c;
  }

  QLineEdit* caja_;
  int modo_;
};

}  // namespace

QObject* InstalarValidarTecla(QLineEdit* caja, int modo) {
  auto* filtro = new FiltroTeclas(caja, modo);
  caja->installEventFilter(filtro);
  return filtro;
}

}  // namespace vx
