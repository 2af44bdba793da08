#pragma once
// HTTPS GET as the desktop gives it. The call is synchronous for the caller:
// it returns when the reply is complete, the connection fails or the time
// limit passes, and the event loop keeps running meanwhile so the windows
// repaint. The caller locks its own controls around it.

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QString>

namespace vx {

struct RespuestaHttp {
  // True when a reply arrived, whatever its status: callers read its body.
  bool recibida = false;
  int estado = 0;      // HTTP status code, 0 when nothing arrived
  QByteArray cuerpo;
  QString error;       // why nothing arrived (Spanish), empty when recibida
};

class ClienteHttp {
 public:
  virtual ~ClienteHttp() = default;
  virtual RespuestaHttp get(const QString& direccion) = 0;
};

struct ConfiguracionHttp {
  // The whole request, connection included, ends by this time.
  int tiempoMaximoMs = 30000;
  // Certificates trusted besides the system's (a private server's own).
  QList<QSslCertificate> certificadosConfianza;
  // A longer reply is refused as if nothing had arrived. The largest real
  // reply (every draw of a game) is a few megabytes.
  qint64 tamMaximoRespuesta = qint64{32} << 20;
};

// The Spanish description of a failed request; Qt's own text for the
// uncommon causes.
QString DescripcionErrorRed(QNetworkReply::NetworkError error, const QString& textoQt);

// The results service's address as configured when the program was built
// (the CMake cache variable VX_DIRECCION_SERVICIO).
QString DireccionServicioConfigurada();

// The client over Qt's network access; one request at a time.
class ClienteHttpQt : public ClienteHttp {
 public:
  explicit ClienteHttpQt(ConfiguracionHttp configuracion = {});
  RespuestaHttp get(const QString& direccion) override;

 private:
  ConfiguracionHttp configuracion_;
};

// A client that never connects: a desktop without network.
class ClienteHttpSinRed : public ClienteHttp {
 public:
  RespuestaHttp get(const QString&) override {
    RespuestaHttp r;
    r.error = QStringLiteral("no hay conexión de red");
    return r;
  }
};

}  // namespace vx
