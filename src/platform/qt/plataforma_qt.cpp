/*
 * Provides the desktop's Plataforma over Qt widgets. Each message box, question and file dialog is
 * parented to the chosen parent window when one is set, and to the active window otherwise.
 * Filters travel as 1-based indices and are mapped to and from Qt's selected-filter text. Event
 * pumping is throttled by a timer started at construction, so frequent calls from long loops are
 * cheap. The program folder is the per-user application data location, created on demand.
 */
#include "platform/qt/plataforma_qt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace vx {
namespace {

// Pumping more often than this only slows long loops down.
constexpr qint64 kIntervaloBombeoMs = 25;

// Ninguno, and any value the switch does not list, give a box with no icon.
QMessageBox::Icon iconoQt(Icono icono) {
  switch (icono) {
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Exclamacion: return QMessageBox::Warning;
    case Icono::Critico: return QMessageBox::Critical;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Ninguno: break;
  }
  return QMessageBox::NoIcon;
}

// The requested index is clamped to the list. With three filters, 5 selects the third and 0
// selects the first. An empty list leaves the selection empty and returns an empty string. Qt
// expects filters separated by ";;".
QString filtrosQt(const PeticionDialogo& p, QString* seleccionado) {
  const QStringList& f = p.filtros;
  if (!f.isEmpty()) {
    const int i = qBound(1, p.indiceFiltro, static_cast<int>(f.size()));
    *seleccionado = f.at(i - 1);
  }
  return f.join(QStringLiteral(";;"));
}

// A filter that is not found, such as the empty text left after a cancel, keeps the requested
// index; a match at position 0 gives 1.
int indiceDe(const PeticionDialogo& p, const QString& filtro) {
  const int i = static_cast<int>(p.filtros.indexOf(filtro));
  return i < 0 ? p.indiceFiltro : i + 1;
}

}  // namespace

PlataformaQt::PlataformaQt() { desdeUltimoBombeo_.start(); }

QWidget* PlataformaQt::padre() const {
  return ventanaPadre_ ? ventanaPadre_.data() : QApplication::activeWindow();
}

void PlataformaQt::mostrarMensaje(const QString& texto, Icono icono) {
  QMessageBox caja(iconoQt(icono), TITULO_MENSAJES, texto, QMessageBox::Ok, padre());
  // Messages often name a file, and a name may look like markup ("<b>").
  caja.setTextFormat(Qt::PlainText);
  caja.exec();
}

// Default and escape buttons are both No, so Enter, Escape or closing the box all answer false;
// only a click on "Sí" returns true.
bool PlataformaQt::preguntarSiNo(const QString& texto, Icono icono) {
  QMessageBox caja(iconoQt(icono), TITULO_MENSAJES, texto, QMessageBox::NoButton, padre());
  caja.setTextFormat(Qt::PlainText);
  QPushButton* si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
  QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  caja.setDefaultButton(no);
  caja.setEscapeButton(no);
  caja.exec();
  return caja.clickedButton() == si;
}

// Qt overwrites seleccionado with the filter in force, so indiceFiltro is reported even when the
// dialog is cancelled.
RespuestaDialogo PlataformaQt::dialogoAbrir(const PeticionDialogo& p) {
  RespuestaDialogo r;
  QString seleccionado;
  const QString filtros = filtrosQt(p, &seleccionado);
  if (p.multiSeleccion) {
    r.rutas = QFileDialog::getOpenFileNames(padre(), p.titulo, p.directorioInicial,
                                            filtros, &seleccionado);
  } else {
    const QString ruta = QFileDialog::getOpenFileName(padre(), p.titulo, p.directorioInicial,
                                                      filtros, &seleccionado);
    if (!ruta.isEmpty()) r.rutas << ruta;
  }
  r.aceptado = !r.rutas.isEmpty();
  r.indiceFiltro = indiceDe(p, seleccionado);
  return r;
}

// A relative proposed name is joined to the initial folder so that the dialog opens there. The
// default suffix is added only when the typed name has none. On cancel the answer keeps aceptado
// false and index 1.
RespuestaDialogo PlataformaQt::dialogoGuardar(const PeticionDialogo& p) {
  RespuestaDialogo r;
  QString seleccionado;
  const QString filtros = filtrosQt(p, &seleccionado);
  QString propuesto = p.nombrePropuesto;
  if (!p.directorioInicial.isEmpty() && QFileInfo(propuesto).isRelative())
    propuesto = QDir(p.directorioInicial).filePath(propuesto);
  QFileDialog dialogo(padre(), p.titulo, propuesto, filtros);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  if (!p.extensionDefecto.isEmpty()) dialogo.setDefaultSuffix(p.extensionDefecto);
  if (!seleccionado.isEmpty()) dialogo.selectNameFilter(seleccionado);
  if (!propuesto.isEmpty()) dialogo.selectFile(propuesto);
  if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
    r.aceptado = true;
    r.rutas << dialogo.selectedFiles().first();
    r.indiceFiltro = indiceDe(p, dialogo.selectedNameFilter());
  }
  return r;
}

// A local file address makes the desktop open the file in the application associated with its
// type.
bool PlataformaQt::abrirEnEditor(const QString& ruta) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

bool PlataformaQt::abrirDireccion(const QString& direccion) {
  return QDesktopServices::openUrl(QUrl(direccion));
}

// When called every millisecond, events are processed about once in every 25 calls; calls in
// between return at once.
void PlataformaQt::bombearEventos() {
  if (desdeUltimoBombeo_.elapsed() < kIntervaloBombeoMs) return;
  QCoreApplication::processEvents();
  desdeUltimoBombeo_.restart();
}

// The folder is created on each call if it does not exist yet.
QString PlataformaQt::carpetaPrograma() {
  const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QDir().mkpath(carpeta);
  return carpeta;
}

}  // namespace vx
