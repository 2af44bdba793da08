#pragma once
// A local HTTPS server for the tests of the results client: it listens on
// 127.0.0.1 with the test certificate of tests/fixtures, records every request
// line and answers each with the status and body set beforehand (or never,
// to try the time limit). It runs on the test's own event loop, which the
// client pumps while it waits.

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTimer>

#include "platform/api/cliente_http.h"

namespace vx::prueba {

inline QSslCertificate CertificadoPrueba() {
  QFile f(QStringLiteral(VX_FIXTURES "/servidor_prueba.crt"));
  f.open(QIODevice::ReadOnly);
  return QSslCertificate(f.readAll(), QSsl::Pem);
}

// A real client's settings that trust the test certificate.
inline ConfiguracionHttp ConfiguracionConfianza(int tiempoMs = 10000) {
  ConfiguracionHttp c;
  c.tiempoMaximoMs = tiempoMs;
  c.certificadosConfianza << CertificadoPrueba();
  return c;
}

// A well-formed reply of the service with two BONOLOTO draws.
inline const QByteArray kDosSorteosBonoloto =
    "<?xml version='1.0' encoding='UTF-8'?><RESULTADOS><BONOLOTO><COMBINACIONES>"
    "<COMBINACION numeros='3,9,14,22,35,48,1' anio='2025' sorteo='40' dia='M'/>"
    "<COMBINACION numeros='2,8,16,23,36,47,5' anio='2025' sorteo='41' dia='X'/>"
    "</COMBINACIONES></BONOLOTO></RESULTADOS>";

class ServidorHttpsPrueba {
 public:
  ServidorHttpsPrueba() {
    QFile k(QStringLiteral(VX_FIXTURES "/servidor_prueba.key"));
    k.open(QIODevice::ReadOnly);
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(CertificadoPrueba());
    conf.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa, QSsl::Pem));
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients show no certificate
    servidor_.setSslConfiguration(conf);
    servidor_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor_, &QTcpServer::pendingConnectionAvailable, [this] { aceptar(); });
  }

  bool escuchando() const { return servidor_.isListening(); }
  QString direccion() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(servidor_.serverPort());
  }

  int estado = 200;
  QByteArray cuerpo;
  bool contestar = true;
  int retrasoMs = 0;  // how long each answer waits: a slow service
  QStringList peticiones;  // request lines, "GET /path?query HTTP/1.1"

 private:
  void aceptar() {
    while (QTcpSocket* s = servidor_.nextPendingConnection()) {
      s->setParent(&servidor_);
      auto recibido = std::make_shared<QByteArray>();
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, recibido] {
        *recibido += s->readAll();
        const qsizetype fin = recibido->indexOf("\r\n\r\n");
        if (fin < 0) return;
        peticiones << QString::fromUtf8(recibido->left(recibido->indexOf("\r\n")));
        recibido->clear();
        if (!contestar) return;
        QByteArray r = "HTTP/1.1 " + QByteArray::number(estado) + " X\r\n"
                       "Content-Type: text/xml; charset=utf-8\r\n"
                       "Connection: close\r\nContent-Length: " +
                       QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo;
        QTimer::singleShot(retrasoMs, s, [s, r] {
          s->write(r);
          s->disconnectFromHost();
        });
      });
    }
  }

  QSslServer servidor_;
};

}  // namespace vx::prueba
