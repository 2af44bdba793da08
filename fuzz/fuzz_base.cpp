// Opening a Base: whatever the document holds, the open ends normally; the
// Base it gives, saved and opened again, gives the same settings, and the
// saved text is a document the reader parses.

#include <QDateTime>
#include <QDomDocument>

#include "apoyo.h"
#include "documents/base_documento.h"
#include "documents/base_xml.h"

using namespace vx;

namespace {

QString AbrirYGenerar(const QString& ruta) {
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  AplicarJuego(almacen, 0);
  plataforma.dialogos.push_back({true, {ruta}, 1});
  AbrirBaseXML(almacen, plataforma);
  return GenerarXMLBase(almacen, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QString primera = AbrirYGenerar(fuzz::Fichero(datos, largo, QStringLiteral("base.xml")));
  const QByteArray texto = primera.toUtf8();
  QDomDocument documento;
  QString motivo;
  VX_EXIGIR(CargarDocumentoXML(texto, documento, &motivo), "el texto guardado no parsea: %s",
            fuzz::Texto(motivo).c_str());
  const QString segunda = AbrirYGenerar(fuzz::Fichero(reinterpret_cast<const uint8_t*>(texto.constData()),
                                                      static_cast<size_t>(texto.size()),
                                                      QStringLiteral("base.xml")));
  VX_EXIGIR(primera == segunda, "guardada:\n%s\nreabierta:\n%s", fuzz::Texto(primera).c_str(),
            fuzz::Texto(segunda).c_str());
  return 0;
}
