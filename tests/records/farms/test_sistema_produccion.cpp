#include "GanaderosPrueba.h"
#include "PinturasProgreso.h"

#include "records/farms/NotaGanadero.h"
#include "records/farms/PaginaSistemaProduccion.h"
#include "records/farms/SistemaProduccion.h"
#include "shell/Ciclo.h"
#include "shell/Modulo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using sistema_produccion::Linea;

QStringList texto(const Linea& l) { return QStringList(l.begin(), l.end()); }

// Farmer 12: two bulls all along and a third removed in 2002 (livestock units
// 3 on 1/12/2002), five calves put to fattening in June 2003 (6 from
// 1/12/2003); years 2003 and 2004 with rows in every yearly table but some,
// a sheet row without a year, and a type of a year that is not listed.
// Farmer 25: one year, no animals.
class SistemaProduccion : public GanaderosPrueba {
protected:
    void SetUp() override {
        GanaderosPrueba::SetUp();
        Conexion().execScript(QString::fromUtf8(
            "INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, FechaBaja) VALUES"
            "  (9001, 12, NULL), (9002, 12, NULL), (9003, 12, '2002-06-01');"
            "INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero, FechaCebo) VALUES"
            "  (11, 12, '2003-06-01'), (12, 12, '2003-06-01'), (13, 12, '2003-06-01'), (14, 12, '2003-06-01'),"
            "  (15, 12, '2003-06-01');"
            "INSERT INTO T_IPR (Id_Ganadero, AñoNatural, PartosAgrup, PrimVac) VALUES"
            "  (12, 2004, 'No', NULL), (12, 2003, 'Inv.', NULL), (12, NULL, NULL, '1/3/04'), (25, 2003, NULL, NULL);"
            "INSERT INTO T_AbonadoSuperficie (Id_Ganadero, AñoNatural, HasNoCom, HasAbonadas, Abonado) VALUES"
            "  (12, 2003, 8, 1, 'Bueno'), (12, 2004, 8, 3, NULL), (25, 2003, 4, 0, NULL);"
            "INSERT INTO T_PastosComunales (Id_Ganadero, AñoNatural, InicioPC, FinPC, AlimPC, NovVacasPC) VALUES"
            "  (12, 2003, '2003-11-15', '2004-02-10', 'Buena', 2.5), (12, 2004, '2004-06-10', '2004-06-01', NULL, 0.03),"
            "  (25, 2003, '2003-06-01', NULL, NULL, 3);"
            "INSERT INTO T_AlimentacionInvernal (Id_Ganadero, AñoNatural, InicioPI, FinPI, AlimPI) VALUES"
            "  (12, 2003, '2003-11-01', '2004-03-31', 'Aceptable');"
            "INSERT INTO T_SistemaProduccion (Id_Ganadero, AñoNatural, TipoSP) VALUES"
            "  (12, 2003, 'Extensivo'), (12, 2010, 'Viejo');"
            "UPDATE T_Ganaderos SET ObsSP = 'nota SP' WHERE Id_Ganadero = 12;"));
    }

    PaginaSistemaProduccion& pagina() {
        Ganaderos& w = abrir();
        cargar(w, "12");
        elegirPestana(w, 4);
        w.MostrarPagina(5);
        return *static_cast<PaginaSistemaProduccion*>(w.pagina(5));
    }
};

const QStringList kLinea2003{"12", "2003", "5", "Inv.", "Bueno", "12", "0,6", "87", "Buena", "50", "151", "Aceptable",
                             "Extensivo"};
const QStringList kLinea2004{"12", "2004", "6", "No", "", "38", "0,8", "-9", "", "1", "", "", ""};

}  // namespace

TEST_F(SistemaProduccion, LineasDelResumen) {
    // 2003: units (3 + 6) / 2 = 4.5 -> 5; 1 of 8 ha = 12.5 % -> 12 (halves to even); 5 / 8 = 0.625 -> 0,6;
    // pasture 15/11/2003 to 10/02/2004; 2.5 units of 5 on the pasture = 50 % (not 40: the decimal counts).
    // 2004: 3 of 8 ha = 37.5 % -> 38; 6 / 8 = 0.75 -> 0,8 (halves up); an end before the start;
    // 0.03 units of 6 = 0.5 % -> 1 (halves up).
    std::vector<QStringList> lineas;
    std::vector<std::pair<int, int>> avance;
    for (const Linea& l : sistema_produccion::resumen(Conexion(), 12, [&](int linea, int total, int anio) {
             avance.emplace_back(linea * 10000 + total, anio);
         }))
        lineas.push_back(texto(l));
    EXPECT_EQ(lineas, (std::vector<QStringList>{kLinea2003, kLinea2004}));
    EXPECT_EQ(avance, (std::vector<std::pair<int, int>>{{10002, 2003}, {20002, 2004}}));

    // No animals: 0 units, a stocking rate of 0,0 and no share on the pasture; one date missing, no count.
    ASSERT_EQ(sistema_produccion::resumen(Conexion(), 25).size(), 1u);
    EXPECT_EQ(texto(sistema_produccion::resumen(Conexion(), 25).front()),
              (QStringList{"25", "2003", "0", "", "", "0", "0,0", "", "", "", "", "", ""}));
    EXPECT_TRUE(sistema_produccion::resumen(Conexion(), 77).empty());
}

TEST_F(SistemaProduccion, AvanceEntreCeroYCien) {
    for (int total : {1, 2, 20, 21, 35, 400}) {
        SCOPED_TRACE(total);
        int antes = 20;
        for (int linea = 1; linea <= total; ++linea) {
            const int p = sistema_produccion::porcentajeAvance(linea, total);
            EXPECT_GE(p, antes);
            EXPECT_LE(p, 100);
            antes = p;
        }
        EXPECT_EQ(antes, 100);
    }
}

TEST_F(SistemaProduccion, PaginaMuestraYGuardaElTipo) {
    PinturasProgreso pinturas;
    PaginaSistemaProduccion& p = pagina();
    EXPECT_FALSE(ui::cargado<Ciclo>());  // the progress window is gone
    // It was drawn year by year while the summary was worked out.
    for (const char* visto : {"Obteniendo Información...", "Obteniendo Información... 2003", "Obteniendo Información... 2004"})
        EXPECT_TRUE(pinturas.textos.contains(QString::fromUtf8(visto))) << visto;
    EXPECT_TRUE(pinturas.barras.contains(60));  // the first of two years
    EXPECT_FALSE(pinturas.sinEspera);
    ASSERT_EQ(p.lineas(), 2);
    QStringList l2003;
    for (int c = 0; c < sistema_produccion::kColumnas; ++c) l2003 << p.celda(1, c);
    EXPECT_EQ(l2003, kLinea2003);
    EXPECT_EQ(p.nota->Nota->toPlainText(), "nota SP");
    EXPECT_FALSE(p.nota->B_Guardar->isEnabled());

    // Enter stores the type of the line and keeps the computed columns; the
    // year not listed goes; the sheet's row stays out of it.
    p.EditarTipo(2);
    ASSERT_TRUE(p.Ct_TipoSP->isVisible());
    EXPECT_EQ(p.Ct_TipoSP->maxLength(), 15);
    QTest::keyClicks(p.Ct_TipoSP, "Semiextensivo");
    QTest::keyClick(p.Ct_TipoSP, Qt::Key_Return);
    EXPECT_FALSE(p.Ct_TipoSP->isVisible());
    EXPECT_EQ(p.celda(2, sistema_produccion::kTipoSP), "Semiextensivo");
    EXPECT_EQ(p.celda(2, sistema_produccion::kUGM), "6");
    const QString tipos = QString::fromUtf8("SELECT AñoNatural, TipoSP FROM T_SistemaProduccion WHERE Id_Ganadero = 12 ORDER BY 1");
    auto filasTipos = [&] {
        QStringList l;
        for (const auto& r : Conexion().query(tipos)) l << r.text(0) + '|' + r.text(1);
        return l;
    };
    EXPECT_EQ(filasTipos(), (QStringList{"2003|Extensivo", "2004|Semiextensivo"}));

    // Esc drops what was typed; an emptied type is stored as Null.
    p.EditarTipo(1);
    p.Ct_TipoSP->setText("Otro");
    QTest::keyClick(p.Ct_TipoSP, Qt::Key_Escape);
    EXPECT_EQ(p.celda(1, sistema_produccion::kTipoSP), "Extensivo");
    p.EditarTipo(1);
    p.Ct_TipoSP->clear();
    QTest::keyClick(p.Ct_TipoSP, Qt::Key_Return);
    EXPECT_EQ(filas("SELECT 1 FROM T_SistemaProduccion WHERE Id_Ganadero = 12 AND AñoNatural = 2003 AND TipoSP IS NULL"), 1);

    // The note: Guardar stores it, Cancelar brings back what is stored.
    p.nota->Nota->setPlainText("intensivo en invierno");
    QTest::keyClick(p.nota->Nota, Qt::Key_Shift);
    EXPECT_TRUE(p.nota->B_Guardar->isEnabled());
    p.nota->B_Guardar->click();
    EXPECT_EQ(Conexion().scalar("SELECT ObsSP FROM T_Ganaderos WHERE Id_Ganadero = 12").toText(), "intensivo en invierno");
    p.nota->Nota->setPlainText("borrador");
    QTest::keyClick(p.nota->Nota, Qt::Key_Shift);
    p.nota->B_Cancelar->click();
    EXPECT_EQ(p.nota->Nota->toPlainText(), "intensivo en invierno");

    // The empty line of a farm without years opens nothing.
    Conexion().exec("DELETE FROM T_IPR WHERE Id_Ganadero = 12");
    p.CargarSistemaProduccion();
    EXPECT_EQ(p.lineas(), 1);
    p.EditarTipo(1);
    EXPECT_FALSE(p.Ct_TipoSP->isVisible());
}

// A summary that cannot be worked out closes the progress window, and with
// it the hourglass, before its error box shows.
TEST_F(SistemaProduccion, UnErrorCierraElProgresoAntesDeSuMensaje) {
    PaginaSistemaProduccion& p = pagina();
    struct AlMostrar : ui::MensajesGuionados {
        bool ciclo = true, espera = true;
        ui::Respuesta mostrar(const ui::Mensaje& m) override {
            ciclo = ui::cargado<Ciclo>();
            espera = QApplication::overrideCursor() != nullptr;
            return MensajesGuionados::mostrar(m);
        }
    } mensajes;
    ui::usarMensajes(&mensajes);
    Conexion().exec("DROP TABLE T_AlimentacionInvernal");
    p.CargarSistemaProduccion();
    ui::usarMensajes(&c.mensajes);
    ASSERT_EQ(mensajes.vistos.size(), 1u);
    EXPECT_EQ(mensajes.ultimo().titulo, QString::fromUtf8("Atención..."));
    EXPECT_FALSE(mensajes.ciclo);
    EXPECT_FALSE(mensajes.espera);
}
