#include "platform/api/cliente_http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace vx {

ClienteHttpQt::ClienteHttpQt(ConfiguracionHttp configuracion)
    : configuracion_(std::move(configuracion)) {}

RespuestaHttp ClienteHttpQt::get(const QString& direccion) {
  RespuestaHttp respuesta;
  const QUrl url(direccion.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
    respuesta.error = QStringLiteral("dirección no válida: ") + direccion.trimmed();
    return respuesta;
  }
  if (!QCoreApplication::instance()) {
    respuesta.error = QStringLiteral("la aplicación no está iniciada");
    return respuesta;
  }

  QNetworkAccessManager red;
  QNetworkRequest peticion(url);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  if (!configuracion_.certificadosConfianza.isEmpty())
    ssl.addCaCertificates(configuracion_.certificadosConfianza);
  peticion.setSslConfiguration(ssl);
  peticion.setTransferTimeout(configuracion_.tiempoMaximoMs);

  std::unique_ptr<QNetworkReply> reply(red.get(peticion));
  QEventLoop espera;
  QTimer limite;
  limite.setSingleShot(true);
  bool agotado = false;
  QObject::connect(reply.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
  QObject::connect(&limite, &QTimer::timeout, &espera, [&] {
    agotado = true;
    reply->abort();
    espera.quit();
  });
  limite.start(configuracion_.tiempoMaximoMs);
  if (!reply->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
  limite.stop();

  const QVariant estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (agotado) {
    respuesta.error = QStringLiteral("se agotó el tiempo de espera de la respuesta");
  } else if (estado.isValid()) {
    // The status is not judged here: an error page is still a reply.
    respuesta.recibida = true;
    respuesta.estado = estado.toInt();
    respuesta.cuerpo = reply->readAll();
  } else {
    respuesta.error = reply->errorString();
  }
  return respuesta;
}

}  // namespace vx
