// The farmer window at 1280 x 1024 on the sample association: the fattening
// grid, the pages of " Manejo " and the veterinarian list show whole.
#include "CarpetaPrueba.h"
#include "ColumnasEnteras.h"
#include "ImpresionQt.h"
#include "records/farms/Ganaderos.h"
#include "records/farms/PestanaCebo.h"
#include "shell/Modulo.h"
#include "shell/familias/RejillaLineas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The grids a frame shows.
std::vector<QTableWidget*> rejillas(QWidget* marco) {
    std::vector<QTableWidget*> r;
    for (QTableWidget* t : marco->findChildren<QTableWidget*>())
        if (t->isVisibleTo(marco)) r.push_back(t);
    return r;
}

void pestana(Ganaderos& w, int indice) {
    QTest::mouseClick(w.TabGanaderos, Qt::LeftButton, {}, w.TabGanaderos->tabRect(indice - 1).center());
    QApplication::processEvents();
}

}  // namespace

TEST(GanaderosEnPantalla, RejillasYListasSeVenEnteras) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Ejemplo);
    db::Database& base = c.abrirConexion();
    // The farmer with the most fattening rows.
    const QString ganadero =
        base.scalar("SELECT Id_Ganadero FROM T_Cebo GROUP BY Id_Ganadero ORDER BY count(*) DESC LIMIT 1").toText();
    Ganaderos& w = ui::mostrarNoModal<Ganaderos>();
    w.CT_Estandar[0]->setText(ganadero);
    QTest::keyClick(w.CT_Estandar[0], Qt::Key_Return);
    QApplication::processEvents();
    const QRect pantalla = QApplication::primaryScreen()->availableGeometry();

    // Every veterinarian's name whole in the list.
    int nombre = 0;
    for (int i = 0; i < w.CD_Veterinarios->count(); ++i)
        nombre = std::max(nombre, w.CD_Veterinarios->fontMetrics().horizontalAdvance(w.CD_Veterinarios->itemText(i)));
    EXPECT_GT(w.CD_Veterinarios->count(), 0);
    EXPECT_GT(w.CD_Veterinarios->width(), nombre + 16);

    pestana(w, 2);
    QTableWidget* cebo = static_cast<PestanaCebo*>(w.pestana(2))->GridCebo;
    EXPECT_GT(cebo->rowCount(), 8);
    EXPECT_EQ(columnasCortadas(cebo), QStringList());

    pestana(w, 4);
    const int anchoManejo = w.width();
    for (int pagina = 1; pagina <= 5; ++pagina) {
        SCOPED_TRACE(pagina);
        if (pagina > 1) w.MostrarPagina(pagina);
        QApplication::processEvents();
        const auto grids = rejillas(w.FrmOpciones[pagina]);
        ASSERT_FALSE(grids.empty());
        for (QTableWidget* r : grids) {
            EXPECT_GE(lineasVisibles(r), kLineasAnuales) << r->objectName().toStdString();
            EXPECT_EQ(columnasCortadas(r), QStringList()) << r->objectName().toStdString();
        }
        EXPECT_TRUE(pantalla.contains(w.frameGeometry()));
    }
    // Back on " General " the window takes its own width again.
    pestana(w, 1);
    EXPECT_LT(w.width(), anchoManejo);
}
