/*
 * Performs HTTPS GET requests over Qt networking and turns Qt error codes into Spanish messages.
 * get first refuses anything that is not a valid https address, or any call made before a Qt
 * application exists. It then sends the request and waits in a local event loop until the reply
 * finishes, a time limit passes or the size cap is exceeded. The outcome is reported in that order
 * of precedence: too large, timed out, a reply with any HTTP status, and otherwise the network
 * error.
 */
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

QString DescripcionErrorRed(QNetworkReply::NetworkError error, const QString& textoQt) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("el servidor rechazó la conexión");
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("el servidor cerró la conexión");
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("no se encuentra el servidor");
    case QNetworkReply::TimeoutError:
      return QStringLiteral("se agotó el tiempo de espera de la respuesta");
    case QNetworkReply::SslHandshakeFailedError:
      return QStringLiteral("no se pudo establecer una conexión segura: el certificado del servidor "
                            "no es válido");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
      return QStringLiteral("no hay conexión de red");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return QStringLiteral("no se puede usar el proxy de la red");
    default:
      // A rarer cause keeps Qt's words, marked as what they are.
      return QStringLiteral("error de red: ") + textoQt;
  }
}

QString DireccionServicioConfigurada() { return QStringLiteral(VX_DIRECCION_SERVICIO); }

ClienteHttpQt::ClienteHttpQt(ConfiguracionHttp configuracion)
    : configuracion_(std::move(configuracion)) {}

RespuestaHttp ClienteHttpQt::get(const QString& direccion) {
  RespuestaHttp respuesta;
  const QUrl url(direccion.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
    respuesta.error = QStringLiteral("dirección no válida: ") + direccion.trimmed();
    return respuesta;
  }
  // The network manager and the local event loop both need a running Qt application object.
  if (!QCoreApplication::instance()) {
    respuesta.error = QStringLiteral("la aplicación no está iniciada");
    return respuesta;
  }

  // A manager is created for each request. The reply is declared after it, so the reply is
  // destroyed first.
  QNetworkAccessManager red;
  QNetworkRequest peticion(url);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  if (!configuracion_.certificadosConfianza.isEmpty())
    ssl.addCaCertificates(configuracion_.certificadosConfianza);
  peticion.setSslConfiguration(ssl);
  // The transfer timeout applies only while no data moves; the single-shot timer below caps the
  // whole request.
  peticion.setTransferTimeout(configuracion_.tiempoMaximoMs);

  std::unique_ptr<QNetworkReply> reply(red.get(peticion));
  QEventLoop espera;
  QTimer limite;
  limite.setSingleShot(true);
  bool agotado = false;
  bool excedido = false;
  QObject::connect(reply.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
  // Stopped as soon as the announced or received size passes the cap, so an
  // endless reply neither fills memory nor holds the window.
  const qint64 tope = configuracion_.tamMaximoRespuesta;
  // When the size is unknown, Qt reports a total of -1, so only the received bytes count. A reply
  // that announces 40 MB against a 32 MB cap stops at its first progress report.
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &espera,
                   [&](qint64 recibidos, qint64 total) {
                     if (excedido || (recibidos <= tope && total <= tope)) return;
                     excedido = true;
                     reply->abort();
                     espera.quit();
                   });
  QObject::connect(&limite, &QTimer::timeout, &espera, [&] {
    agotado = true;
    reply->abort();
    espera.quit();
  });
  limite.start(configuracion_.tiempoMaximoMs);
  // A reply already finished would never emit finished again, so the loop would wait until the
  // timer. User input is held back so that no other action starts during the request.
  if (!reply->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
  limite.stop();

  const QVariant estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (excedido) {
    // A cap that is a whole number of mebibytes is shown in MB, so 32 << 20 reads "32 MB", while
    // 1000 reads "1000 bytes".
    const bool megas = tope % (qint64{1} << 20) == 0;
    respuesta.error = QStringLiteral("la respuesta supera el tamaño máximo de %1 %2")
                          .arg(megas ? tope >> 20 : tope)
                          .arg(megas ? QStringLiteral("MB") : QStringLiteral("bytes"));
  } else if (agotado) {
    respuesta.error = QStringLiteral("se agotó el tiempo de espera de la respuesta");
  } else if (estado.isValid()) {
    // The status is not judged here: an error page is still a reply.
    respuesta.recibida = true;
    respuesta.estado = estado.toInt();
    respuesta.cuerpo = reply->readAll();
  } else {
    // No HTTP status means the connection itself failed.
    respuesta.error = DescripcionErrorRed(reply->error(), reply->errorString());
  }
  return respuesta;
}

}  // namespace vx
