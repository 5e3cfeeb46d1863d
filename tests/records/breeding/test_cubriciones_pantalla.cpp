// The breeding-cycle window at 1280 x 1024 on the sample association: the
// IPR candidate list shows every candidate whole, with no scroll bar.
#include "CarpetaPrueba.h"

#include "records/breeding/Cubriciones.h"
#include "records/cows/Vacas.h"
#include "shell/Modulo.h"
#include "shell/familias/IconoBusDato.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(CubricionesEnPantalla, ListaDeFechasIPREntera) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Ejemplo);
    db::Database& base = c.abrirConexion();
    // A cycle with all three candidates dated: its calving and both IPR dates of the farm's year.
    const auto ciclo = base.queryRow(
        "SELECT cu.Id_Vaca, cu.Año_Ref, cu.N_Parto FROM T_Cubriciones cu"
        " JOIN T_Vacas v ON v.Id_Vaca = cu.Id_Vaca"
        " JOIN T_IPR i ON i.Id_Ganadero = v.Id_Ganadero AND i.AñoNatural = cu.Año_Ref"
        " WHERE cu.Fecha_Parto IS NOT NULL AND i.IPRPrimNov IS NOT NULL AND i.IPRInvNov IS NOT NULL"
        " ORDER BY 1, 2, 3 LIMIT 1");
    ASSERT_TRUE(ciclo) << "the sample has no such cycle";
    modulo().enlace.OrigenVacas = 2;
    ui::formulario<Vacas>().CargarVaca(ciclo->value(0).toDouble());
    EnlaceFormularios& e = modulo().enlace;
    e.Id_VacaCubricion = ciclo->value(0).toDouble();
    e.AnioRefCubricion = ciclo->value(1).toDouble();
    e.N_PartoActual = ciclo->text(2);
    Cubriciones& w = ui::formulario<Cubriciones>();
    w.show();

    // The focus starts in the calving date, whose leaving saves and shows the cycle again.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w.Ct_E[1]));
    QTest::mouseClick(w.IconoBusDato[1], Qt::LeftButton);
    QTableWidget* lista = w.GridFechaIPR;
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(lista));
    EXPECT_FALSE(lista->verticalScrollBar()->isVisible());
    EXPECT_FALSE(lista->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(w.rect().contains(lista->geometry()));  // not cut by the window's edge
    ASSERT_EQ(lista->rowCount(), 3);
    for (int fila = 0; fila < lista->rowCount(); ++fila)
        for (int columna = 0; columna < lista->columnCount(); ++columna) {
            SCOPED_TRACE(testing::Message() << fila << ", " << columna);
            ASSERT_NE(lista->item(fila, columna), nullptr);
            EXPECT_FALSE(lista->item(fila, columna)->text().isEmpty());
            const QRect celda = lista->visualRect(lista->model()->index(fila, columna));
            EXPECT_TRUE(lista->viewport()->rect().contains(celda));
            EXPECT_GE(celda.width(), lista->fontMetrics().horizontalAdvance(lista->item(fila, columna)->text()));
        }
    EXPECT_TRUE(c.mensajes.vistos.empty());
    ui::descargarTodos();
}
