#pragma once
// Helpers of the group, position, history and valuation window tests.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>

#include "gui/filters/rejilla_numeros.h"
#include "gui/main/lista_filtros.h"
#include "gui/ventanas_apoyo.h"

namespace vx::prueba {

inline void MarcarPrincipal(Almacen& a, std::initializer_list<int> numeros) {
  for (int x : numeros) a.numeroMarcado[static_cast<size_t>(x)] = 1;
}
inline void MarcarPrincipal(Almacen& a, int desde, int hasta) {
  for (int x = desde; x <= hasta; ++x) a.numeroMarcado[static_cast<size_t>(x)] = 1;
}

// Chooses exactly the counts given in the picker opened by `boton`.
inline void ElegirAciertos(QPushButton* boton, std::initializer_list<int> cuentas) {
  std::vector<int> elegidas(cuentas);
  bool visto = false;
  AlAbrirSelector(
      [elegidas](frmAciertos& s) {
        s.imgNinguno_Click();
        for (int c : elegidas) s.lblAciertos[static_cast<size_t>(c)]->click();
      },
      &visto);
  boton->click();
  EXPECT_TRUE(visto);
}

// Types `texto` into the go-to box as a user would replace it, then Enter.
inline void IrAGrupo(QLineEdit* caja, const QString& texto) {
  caja->selectAll();
  QTest::keyClick(caja, Qt::Key_Backspace);
  QTest::keyClicks(caja, texto);
  QTest::keyClick(caja, Qt::Key_Return);
}

inline void PulsarNumeros(RejillaNumeros* rejilla, std::initializer_list<int> numeros) {
  for (int x : numeros) rejilla->Pulsar(x - 1);
}

}  // namespace vx::prueba
