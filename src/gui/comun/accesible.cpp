/*
 * Gives EtiquetaValor an accessible interface whose name joins the caption with the label's
 * current text. That name is rebuilt on every query, so a screen reader always hears the value
 * shown now. The factory that supplies the interface is registered once, by the first label built.
 * AyudaLiteral escapes tooltip text that Qt would otherwise read as markup.
 */
#include "gui/comun/accesible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextDocument>

namespace vx {
namespace {

class ValorAccesible : public QAccessibleWidget {
 public:
  explicit ValorAccesible(EtiquetaValor* etiqueta)
      : QAccessibleWidget(etiqueta, QAccessible::StaticText) {}
  QString text(QAccessible::Text tipo) const override {
    // Only the name is rebuilt; the description, value and other texts keep the widget's defaults.
    if (tipo != QAccessible::Name) return QAccessibleWidget::text(tipo);
    const auto* etiqueta = static_cast<const EtiquetaValor*>(widget());
    const QString valor = etiqueta->text();
    // With caption "Aciertos" and text "12" the name is "Aciertos: 12"; an empty text leaves just
    // "Aciertos".
    return valor.isEmpty() ? etiqueta->titulo() : etiqueta->titulo() + QStringLiteral(": ") + valor;
  }
};

QAccessibleInterface* CrearValorAccesible(const QString& clase, QObject* objeto) {
  // Qt asks every installed factory about each object; returning null leaves other classes to the
  // other factories.
  if (clase != QLatin1String(EtiquetaValor::staticMetaObject.className())) return nullptr;
  return new ValorAccesible(static_cast<EtiquetaValor*>(objeto));
}

}  // namespace

EtiquetaValor::EtiquetaValor(const QString& titulo, const QString& texto, QWidget* padre)
    : QLabel(texto, padre), titulo_(titulo) {
  // A function-local static is initialised once, so the factory is never installed twice, however
  // many labels are made.
  static const bool instalada = [] {
    QAccessible::installFactory(CrearValorAccesible);
    return true;
  }();
  (void)instalada;
}

QString AyudaLiteral(const QString& texto) {
  // Text that plain Qt would take as markup is escaped into a single unwrapped paragraph; any
  // other text is returned unchanged.
  return Qt::mightBeRichText(texto) ? Qt::convertFromPlainText(texto, Qt::WhiteSpaceNoWrap) : texto;
}

}  // namespace vx
