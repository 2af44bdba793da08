#pragma once
// Helpers of the generator and viewer window tests: a store set to a game,
// dialogs answered with paths of a temporary folder, text bet files, and the
// mark of a grid label.

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <vector>

#include "core/almacen.h"
#include "core/formato.h"
#include "support/plataforma_falsa.h"

namespace vx::prueba {

struct EntornoHerramientas {
  Almacen almacen;
  PlataformaFalsa plataforma;
  QTemporaryDir dir;
  explicit EntornoHerramientas(const QString& juego = QStringLiteral("PRIMITIVA")) {
    almacen.InicializarFiltros(2026);
    almacen.tipoJuego = juego;
    almacen.maxNumeroJuego = juego == QLatin1String("EURODREAMS") ? 40 : 49;
  }
  QString Responder(const QString& nombre) {
    const QString ruta = dir.filePath(nombre);
    plataforma.dialogos.push_back({true, {ruta}, 1});
    return ruta;
  }
  // A text bet file, one "01 02 03 04 05 06" line per bet, with the seventh
  // value when `septimos` is given.
  QString FicheroTexto(const QString& nombre, const std::vector<std::array<int, 6>>& apuestas,
                       const std::vector<int>& septimos = {}) {
    QString texto;
    for (size_t i = 0; i < apuestas.size(); ++i) {
      QStringList items;
      for (int v : apuestas[i]) items << FormatoDosDigitos(v);
      if (!septimos.empty()) items << FormatoDosDigitos(septimos[i]);
      texto += items.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
    }
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(texto.toUtf8());
    return ruta;
  }
  std::vector<QString> Textos() const {
    std::vector<QString> t;
    for (const auto& m : plataforma.mensajes) t.push_back(m.texto);
    return t;
  }
};

inline bool Marcada(const QLabel* l) { return l->property("marcado").toBool(); }

inline void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

}  // namespace vx::prueba
