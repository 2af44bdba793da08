// The works of the tool windows: generators, own systems, the viewer and the
// algebra of systems.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "core/formato.h"
#include "gui/catalogo_ventanas.h"
#include "gui/main/etiqueta_pulsable.h"

namespace vx::prueba {
namespace {

// QTest clicks at the widget's centre when no position is given.
void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The file dialog answers `nombre` in the environment's folder.
QString Responder(EntornoTrabajo& e, const QString& nombre) {
  // The path lies in the environment's temporary folder; the queued answer is taken by the next
  // file dialog the window opens.
  const QString ruta = e.carpeta.filePath(nombre);
  e.plataforma.dialogos.push_back({true, {ruta}, 1});
  return ruta;
}

// A text bet file of every bet of the numbers 1..n, one bet a line; 16
// numbers give 8008 bets, enough for a save to hand control out.
QString FicheroTodasLasApuestas(EntornoTrabajo& e, int n) {
  // Writes every rising 6-number combination of 1..n, in order: n = 8 gives C(8,6) = 28 lines, n =
  // 16 gives 8008, and n below 6 gives an empty file.
  QByteArray texto;
  int b[6];
  for (b[0] = 1; b[0] <= n; ++b[0])
    for (b[1] = b[0] + 1; b[1] <= n; ++b[1])
      for (b[2] = b[1] + 1; b[2] <= n; ++b[2])
        for (b[3] = b[2] + 1; b[3] <= n; ++b[3])
          for (b[4] = b[3] + 1; b[4] <= n; ++b[4])
            for (b[5] = b[4] + 1; b[5] <= n; ++b[5]) {
              // Numbers are separated by one space and each line ends with CR LF.
              for (int c = 0; c < 6; ++c) texto += FormatoDosDigitos(b[c]).toLatin1() + (c < 5 ? " " : "\r\n");
            }
  // The name carries n, so the files for 8 and 16 numbers never overwrite each other in one
  // folder.
  const QString ruta = e.carpeta.filePath(QStringLiteral("sistema%1.txt").arg(n));
  QFile f(ruta);
  // If the file cannot be opened nothing is written, but the path is still returned; QFile closes
  // the file when it goes out of scope.
  if (f.open(QIODevice::WriteOnly)) f.write(texto);
  return ruta;
}

// Writes the file and queues it as the next dialog answer; it must run before the click that opens
// the file dialog.
void Abrir(EntornoTrabajo& e, int n) {
  e.plataforma.dialogos.push_back({true, {FicheroTodasLasApuestas(e, n)}, 1});
}

}  // namespace

TrabajosPorVentana TrabajosHerramientas() {
  TrabajosPorVentana t;
  t["frmGeneradorApuestas"] = {Trabajo<frmGeneradorApuestas>(
      "Generar", {}, [](frmGeneradorApuestas& v, EntornoTrabajo& e) {
        // 12 numbers: 924 bets to shuffle, which hands control out.
        for (int i = 0; i < 12; ++i) Clic(v.lblNumero[static_cast<size_t>(i)]);
        v.txtApuestas->setText(QStringLiteral("10"));
        // The save name is queued before the click, because Generar asks for it while it runs.
        Responder(e, QStringLiteral("generadas"));
        Clic(v.cmdGenerar);
      })};
  t["frmGeneradorApuestasXPorcentaje"] = {Trabajo<frmGeneradorApuestasXPorcentaje>(
      "Generar", {}, [](frmGeneradorApuestasXPorcentaje& v, EntornoTrabajo& e) {
        for (int i = 0; i < 8; ++i) v.cboPorcentaje[static_cast<size_t>(i)]->setCurrentIndex(50);
        // The save of 6000 bets hands control out.
        v.txtApuestas->setText(QStringLiteral("6000"));
        Responder(e, QStringLiteral("porcentajes"));
        Clic(v.cmdGenerar);
      })};
  t["frmSistemasPropios"] = {
      Trabajo<frmSistemasPropios>("Abrir", {},
                                  [](frmSistemasPropios& v, EntornoTrabajo& e) {
                                    // The 28-bet file only has to load; it is too small for the
                                    // load to hand control out.
                                    Abrir(e, 8);
                                    Clic(v.cmdDesdeFichero);
                                  }),
      Trabajo<frmSistemasPropios>(
          "Cálculo con grabación", {},
          [](frmSistemasPropios& v, EntornoTrabajo& e) {
            Abrir(e, 16);
            Clic(v.cmdDesdeFichero);
            // Sixteen labels, indices 20 through 35, are clicked before the work; the save in
            // `empezar` is the part that is watched.
            for (int i = 20; i < 36; ++i) Clic(v.lblNumeroFINAL[static_cast<size_t>(i)]);
          },
          [](frmSistemasPropios& v, EntornoTrabajo& e) {
            // The answer is queued first, so the save dialog opened by the definitive calculation
            // finds propio.VTX.
            Responder(e, QStringLiteral("propio.VTX"));
            Clic(v.imgCalculoDefinitivo);
          })};
  t["frmVisualizar"] = {Trabajo<frmVisualizar>("Abrir", {}, [](frmVisualizar& v, EntornoTrabajo& e) {
    Abrir(e, 8);
    Clic(v.cmdDesdeFichero);
  })};
  t["frmAlgebra"] = {
      Trabajo<frmAlgebra>("Abrir", {},
                          [](frmAlgebra& v, EntornoTrabajo& e) {
                            Abrir(e, 8);
                            // Opening goes through the first of the window's file buttons.
                            Clic(v.cmdDesdeFichero[0]);
                          }),
      Trabajo<frmAlgebra>(
          "Calcular", {},
          [](frmAlgebra& v, EntornoTrabajo& e) {
            Abrir(e, 8);
            Clic(v.cmdDesdeFichero[0]);
          },
          [](frmAlgebra& v, EntornoTrabajo&) { Clic(v.imgCalcular); }),
      Trabajo<frmAlgebra>(
          "Guardar", {},
          [](frmAlgebra& v, EntornoTrabajo& e) {
            // The 8008-bet file is loaded and calculated beforehand, so that only the save is
            // watched as the work.
            Abrir(e, 16);
            Clic(v.cmdDesdeFichero[0]);
            Clic(v.imgCalcular);
          },
          [](frmAlgebra& v, EntornoTrabajo& e) {
            // The answer is queued before imgGuardar asks for a file name.
            Responder(e, QStringLiteral("ordenado.VTX"));
            Clic(v.imgGuardar);
          })};
  return t;
}

}  // namespace vx::prueba
