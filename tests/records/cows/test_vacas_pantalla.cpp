// The cow window at 1280 x 1024 on the sample association: the health tabs
// show their grids whole, eight lines at least, dates with four-digit years.
#include "CarpetaPrueba.h"
#include "ColumnasEnteras.h"
#include "ImpresionQt.h"
#include "records/cows/PestanaSanidad.h"
#include "records/cows/Vacas.h"
#include "shell/Modulo.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/RejillaLineas.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(VacasEnPantalla, PestanasDeSanidadEnteras) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Ejemplo);
    db::Database& base = c.abrirConexion();
    // An old text of two-digit year among the vaccination dates.
    const auto vaca = base.scalar("SELECT Id_Vaca FROM T_IBRBVD GROUP BY Id_Vaca ORDER BY count(*) DESC LIMIT 1").toInt();
    const QString anio = base.scalar("SELECT min(AñoNat) FROM T_IBRBVD WHERE Id_Vaca = ?", {vaca}).toText();
    base.exec("UPDATE T_IBRBVD SET VIBR = '12/03/19' WHERE Id_Vaca = ? AND AñoNat = ?", {vaca, anio});
    modulo().enlace.OrigenVacas = 2;
    Vacas& w = ui::formulario<Vacas>();
    w.show();
    w.CargarVaca(static_cast<double>(vaca));
    const QRect pantalla = QApplication::primaryScreen()->availableGeometry();
    for (int p : {Vacas::PestanaMamitis, Vacas::PestanaCC, Vacas::PestanaIBR, Vacas::PestanaNeospora}) {
        SCOPED_TRACE(p);
        QTest::mouseClick(w.TabGeneral, Qt::LeftButton, {}, w.TabGeneral->tabRect(p - 1).center());
        QApplication::processEvents();
        int vistas = 0;
        for (QTableWidget* r : w.FrameGeneral[p]->findChildren<QTableWidget*>()) {
            if (!r->isVisibleTo(&w)) continue;
            ++vistas;
            EXPECT_GE(lineasVisibles(r), kLineasAnuales);
            EXPECT_EQ(columnasCortadas(r), QStringList());
        }
        EXPECT_EQ(vistas, 2);
        EXPECT_TRUE(pantalla.contains(w.frameGeometry()));
    }
    // The IBR/BVD year grid: that vaccination date with its four-digit year, as every date.
    EditorAnual* ibr = w.pestanaIBR->anual;
    QStringList fechas;
    for (int f = 1; f < ibr->Rows(); ++f)
        if (ibr->celda(f, 0) == anio) fechas << ibr->celda(f, 1);
    EXPECT_EQ(fechas, QStringList{"12/03/2019"});
    for (int f = 1; f < ibr->Rows(); ++f)
        for (int col : {1, 4})
            EXPECT_TRUE(ibr->celda(f, col).isEmpty() ||
                        QRegularExpression("^\\d\\d/\\d\\d/\\d{4}$").match(ibr->celda(f, col)).hasMatch())
                << ibr->celda(f, col).toStdString();
}
