// The works of the results, prize, statistics and previous-draws windows:
// scrutinies and imports that hand control out through the desktop's pump,
// and downloads from a results service on this machine, whose wait runs the
// event loop.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <utility>

#include "gui/catalogo_ventanas.h"
#include "gui/estadisticas_apoyo.h"
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"
#include "results/historico.h"
#include "results/servidor_https.h"

namespace vx::prueba {
namespace {

// Two PRIMITIVA draws with their prizes, as the service sends them.
QByteArray RespuestaDelServicio() {
  QFile f(QStringLiteral(VX_FIXTURES "/respuesta_servicio_pequena.xml"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The results service, on this machine and a little slow, so that a download
// waits in the event loop: the desktop fetches from it while this stands.
class ServicioLento {
 public:
  explicit ServicioLento(PlataformaFalsa& plataforma) : plataforma_(plataforma) {
    servidor_.cuerpo = RespuestaDelServicio();
    servidor_.retrasoMs = 30;
    plataforma_.clienteHttpPropio = &cliente_;
    plataforma_.setDireccionServicio(servidor_.direccion());
  }
  ~ServicioLento() { plataforma_.clienteHttpPropio = nullptr; }
  ServicioLento(const ServicioLento&) = delete;
  ServicioLento& operator=(const ServicioLento&) = delete;

 private:
  PlataformaFalsa& plataforma_;
  ServidorHttpsPrueba servidor_;
  ClienteHttpQt cliente_{ConfiguracionConfianza()};
};

// A bet file of `apuestas` lines, chosen by the next file dialog.
void ElegirFicheroApuestas(EntornoTrabajo& e, const QString& nombre, int apuestas,
                           const QByteArray& linea = "01 02 03 04 05 06\r\n") {
  const QString ruta = e.carpeta.filePath(nombre);
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(linea.repeated(apuestas));
  e.plataforma.dialogos.push_back({true, {ruta}, 1});
}

// ------------------------------------------------------------ scrutiny

// BONOLOTO bets need no reintegro; 5,000 of them let the scrutiny hand
// control out once.
constexpr int kApuestasQueBombean = PASO_BOMBEO_ESCRUTINIO;

void PrepararEscrutinio(EntornoTrabajo& e) {
  e.almacen.tipoJuego = QStringLiteral("BONOLOTO");
  ElegirFicheroApuestas(e, QStringLiteral("apuestas.txt"), kApuestasQueBombean);
}

// The window opens on bet files, there being no final bets, once it is shown.
void EsperarActivacion(frmEscrutar& v) {
  for (int i = 0; i < 50 && !v.optModo[1]->isChecked(); ++i) QApplication::processEvents();
}

std::vector<TrabajoDelCatalogo> TrabajosEscrutar() {
  std::vector<TrabajoDelCatalogo> t = {Trabajo<frmEscrutar>(
      "Abrir una combinación",
      [](EntornoTrabajo& e) {
        e.almacen.tipoJuego = QStringLiteral("BONOLOTO");
        ElegirFicheroApuestas(e, QStringLiteral("apuestas.txt"), 10);
      },
      [](frmEscrutar& v, EntornoTrabajo&) {
        EsperarActivacion(v);
        QTest::mouseClick(v.cmdDesdeFichero, Qt::LeftButton);
      })};
  // Every control that runs a scrutiny over the file loaded before.
  struct Boton {
    const char* nombre;
    QWidget* (*de)(frmEscrutar&);
  };
  const Boton botones[] = {
      {"Escrutar", [](frmEscrutar& v) -> QWidget* { return v.imgEscrutar; }},
      {"Boletos premiados", [](frmEscrutar& v) -> QWidget* { return v.imgVerBoletosPremiados; }},
      {"Inicializa todos los números", [](frmEscrutar& v) -> QWidget* { return v.imgININumeros; }},
  };
  for (const Boton& b : botones)
    t.push_back(Trabajo<frmEscrutar>(
        b.nombre, PrepararEscrutinio,
        [](frmEscrutar& v, EntornoTrabajo&) {
          EsperarActivacion(v);
          v.cmdDesdeFichero_Click();
        },
        [de = b.de](frmEscrutar& v, EntornoTrabajo&) { QTest::mouseClick(de(v), Qt::LeftButton); }));
  return t;
}

// ------------------------------------------------------------ prizes

std::vector<TrabajoDelCatalogo> TrabajosCalculadora() {
  return {Trabajo<frmCalculadoraPremios>(
      "Consultar por Fecha de Sorteo", {}, [](frmCalculadoraPremios& v, EntornoTrabajo& e) {
        const ServicioLento servicio(e.plataforma);
        v.txtDia->setText(QStringLiteral("08"));
        v.txtMes->setText(QStringLiteral("02"));
        v.txtAnio->setText(QStringLiteral("2024"));
        QTest::mouseClick(v.cmdConsultarSorteo, Qt::LeftButton);
      })};
}

std::vector<TrabajoDelCatalogo> TrabajosMultiEscrutinioEstadistico() {
  using Ventana = frmMultiEscrutinioEstadistico;
  // The draws and the bets are in before the scrutiny the player starts.
  auto escrutinio = [](const char* nombre, QPushButton* Ventana::*boton) {
    return Trabajo<Ventana>(
        nombre,
        [](EntornoTrabajo& e) { ElegirFicheroApuestas(e, QStringLiteral("apuestas.txt"), 3); },
        [](Ventana& v, EntornoTrabajo& e) {
          {
            const ServicioLento servicio(e.plataforma);
            v.cmdCargar_Click();
          }
          v.cmdDesdeFichero_Click();
        },
        [boton](Ventana& v, EntornoTrabajo&) { QTest::mouseClick(v.*boton, Qt::LeftButton); });
  };
  return {
      Trabajo<Ventana>("Cargar desde Internet", {},
                       [](Ventana& v, EntornoTrabajo& e) {
                         const ServicioLento servicio(e.plataforma);
                         QTest::mouseClick(v.cmdCargar, Qt::LeftButton);
                       }),
      Trabajo<Ventana>(
          "Abrir una combinación",
          [](EntornoTrabajo& e) { ElegirFicheroApuestas(e, QStringLiteral("apuestas.txt"), 3); },
          [](Ventana& v, EntornoTrabajo&) {
            QTest::mouseClick(v.cmdDesdeFichero, Qt::LeftButton);
          }),
      escrutinio("Escrutar", &Ventana::cmdEscrutar),
      escrutinio("Ver Informe", &Ventana::imgVerInforme),
  };
}

std::vector<TrabajoDelCatalogo> TrabajosMultiEscrutinioMultiFichero() {
  using Ventana = frmMultiEscrutinioMultiFichero;
  return {
      Trabajo<Ventana>("Abrir un fichero de Sorteos",
                       [](EntornoTrabajo& e) {
                         ElegirFicheroApuestas(e, QStringLiteral("sorteos.txt"), 2);
                       },
                       [](Ventana& v, EntornoTrabajo&) {
                         QTest::mouseClick(v.cmdDesdeFicheroSORTEOS, Qt::LeftButton);
                       }),
      Trabajo<Ventana>("Escrutar",
                       [](EntornoTrabajo& e) {
                         ElegirFicheroApuestas(e, QStringLiteral("sorteos.txt"), 2);
                         ElegirFicheroApuestas(e, QStringLiteral("a.txt"), 3);
                         ElegirFicheroApuestas(e, QStringLiteral("b.txt"), 3,
                                               "01 02 03 04 05 07\r\n");
                       },
                       [](Ventana& v, EntornoTrabajo&) {
                         v.cmdDesdeFicheroSORTEOS_Click();
                         v.cmdADD_Click();
                         v.cmdADD_Click();
                       },
                       [](Ventana& v, EntornoTrabajo&) {
                         QTest::mouseClick(v.imgEscrutar, Qt::LeftButton);
                       }),
  };
}

// ------------------------------------------------------------ statistics

std::vector<TrabajoDelCatalogo> TrabajosEstadisticas() {
  return {
      Trabajo<frmEstadisticas>(
          "Abrir fichero de estadísticas",
          [](EntornoTrabajo& e) {
            // Enough draws for the load to hand control out once.
            const QString ruta = e.carpeta.filePath(QStringLiteral("sorteos.txt"));
            QFile f(ruta);
            if (f.open(QIODevice::WriteOnly)) f.write(SorteosEstadisticas(3000));
            e.plataforma.dialogos.push_back({true, {ruta}, 1});
          },
          [](frmEstadisticas& v, EntornoTrabajo&) {
            QTest::mouseClick(v.cmdAbrirEstadisticas, Qt::LeftButton);
          }),
      Trabajo<frmEstadisticas>("Actualizar fichero desde Internet",
                               [](EntornoTrabajo& e) {
                                 e.plataforma.respuestas = {true};  // create the local file
                               },
                               [](frmEstadisticas& v, EntornoTrabajo& e) {
                                 const ServicioLento servicio(e.plataforma);
                                 QTest::mouseClick(v.cmdActualizar, Qt::LeftButton);
                               }),
  };
}

// ------------------------------------------------------------ previous draws

std::vector<TrabajoDelCatalogo> TrabajosSorteosAnteriores() {
  return {Trabajo<frmFiltroSORTEOSANTERIORES>(
      "Cargar", {}, [](frmFiltroSORTEOSANTERIORES& v, EntornoTrabajo& e) {
        // The download as the application wires it, through the service; the
        // hook is program-wide, so it is left as it was found.
        auto& gancho = frmFiltroSORTEOSANTERIORES::cargarHistorico();
        const auto antes = std::exchange(gancho, [](Almacen& a, Plataforma& p, const QString&) {
          return CargarHistoricoSorteos(a, p).correcta;
        });
        {
          const ServicioLento servicio(e.plataforma);
          QTest::mouseClick(v.cmdCargar, Qt::LeftButton);
        }
        gancho = antes;
      })};
}

}  // namespace

TrabajosPorVentana TrabajosResultados() {
  return {
      {"frmEscrutar", TrabajosEscrutar()},
      {"frmCalculadoraPremios", TrabajosCalculadora()},
      {"frmMultiEscrutinioEstadistico", TrabajosMultiEscrutinioEstadistico()},
      {"frmMultiEscrutinioMultiFichero", TrabajosMultiEscrutinioMultiFichero()},
      {"frmEstadisticas", TrabajosEstadisticas()},
      {"ventana de la fila " + std::to_string(FILA_SORTEOSANTERIORES), TrabajosSorteosAnteriores()},
  };
}

}  // namespace vx::prueba
