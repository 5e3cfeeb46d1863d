#include "AppSettings.h"
#include "CarpetaPrueba.h"
#include "shell/AniosNaturales.h"
#include "shell/LimpiezaSesion.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void ciclo(db::Database& b, int vaca, const db::Value& desc, const db::Value& causa, const char* columnaDemora = nullptr,
           const db::Value& demora = {}) {
    db::Fields f{{"Id_Cubricion", vaca}, {"Id_Vaca", vaca}, {"Año_Ref", 2024}, {"N_Parto", 1},
                 {"EnfReprod", db::null}, {"Enfermendad", db::null}, {"DescEnfReprod", desc}, {"DescCausaPpal", causa}};
    if (columnaDemora) f.push_back({columnaDemora, demora});
    b.insert("T_Cubriciones", f);
}

}  // namespace

TEST(LimpiezaSesion, BaseAntiguaSeConvierteYUnaSegundaVezNoCambiaNada) {
    CarpetaPrueba c;
    db::Database& b = c.abrirConexion();
    volverAEsquemaAntiguo(b);
    ASSERT_TRUE(b.hasColumn("T_Cubriciones", "Desconocida"));
    ciclo(b, 1, "0", db::null, "Desconocida", 45);
    ciclo(b, 2, "Metritis", "0", "Desconocida", db::null);
    b.insert("T_Servicios", {{"Id_Vaca", 1}, {"Año_Ref", 2024}, {"N_Parto", 1}, {"N_Servicio", 1}});
    b.exec("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto) VALUES (1, 1, 2024, 0), (2, 1, 2024, 2)");

    limpieza::LimpiezaInicioSesion(b, 1);

    EXPECT_TRUE(QFileInfo(c.ruta("Temp")).isDir());
    EXPECT_TRUE(QFileInfo(c.ruta("BackUp")).isDir());
    EXPECT_EQ(ajustes::leer("Registro", "Version_1"), "309");
    EXPECT_FALSE(b.hasColumn("T_Cubriciones", "Desconocida"));
    EXPECT_EQ(b.columns("T_Cubriciones").last(), "DemoraServIPR");
    EXPECT_EQ(b.columns("T_Cebo").last(), "Cambiado");
    EXPECT_EQ(b.scalar("SELECT DemoraServIPR FROM T_Cubriciones WHERE Id_Vaca = 1").toText(), "45");
    EXPECT_EQ(b.count("SELECT * FROM T_Cubriciones WHERE EnfReprod = 0 AND Enfermendad = 0"), 2);
    EXPECT_TRUE(b.scalar("SELECT DescEnfReprod FROM T_Cubriciones WHERE Id_Vaca = 1").isNull());
    EXPECT_EQ(b.scalar("SELECT DescEnfReprod FROM T_Cubriciones WHERE Id_Vaca = 2").toText(), "Metritis");
    // A Null principal cause becomes 0 and then, held as text, Null again.
    EXPECT_EQ(b.count("SELECT * FROM T_Cubriciones WHERE DescCausaPpal IS NULL"), 2);
    EXPECT_EQ(b.count("SELECT * FROM T_Partos"), 1);

    // Second login: the file is current; nothing changes and the values stay.
    b.exec("UPDATE T_Cubriciones SET DemoraServIPR = 30 WHERE Id_Vaca = 2");
    const QStringList columnas = b.columns("T_Cubriciones");
    limpieza::LimpiezaInicioSesion(b, 1);
    EXPECT_EQ(b.columns("T_Cubriciones"), columnas);
    EXPECT_EQ(b.scalar("SELECT DemoraServIPR FROM T_Cubriciones WHERE Id_Vaca = 2").toText(), "30");
    EXPECT_EQ(b.scalar("SELECT DemoraServIPR FROM T_Cubriciones WHERE Id_Vaca = 1").toText(), "45");
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

TEST(LimpiezaSesion, MarcasDeEsquema) {
    struct Caso { const char* antes; const char* despues; };
    const Caso casos[] = {{nullptr, "309"}, {"", "309"}, {"200", "309"}, {"308x", "309"}, {"abc", "309"},
                          {"309", "309"}, {"310", "310"}, {"400b", "400b"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.antes ? caso.antes : "(ausente)");
        CarpetaPrueba c;
        if (caso.antes) ajustes::escribir("Registro", "Version_0", caso.antes);
        limpieza::actualizarMarcaEsquema(0);
        EXPECT_EQ(ajustes::leer("Registro", "Version_0"), caso.despues);
        EXPECT_EQ(ajustes::leer("Registro", "Version_1"), "");  // the other database's mark is not touched
    }
    EXPECT_EQ(limpieza::valorMarca(" 12 y más"), 12);
}

TEST(LimpiezaSesion, UnPasoQueFallaNoDetieneLosDemas) {
    CarpetaPrueba c;
    db::Database& b = c.abrirConexion();
    b.exec("DROP TABLE T_Servicios");
    b.exec("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto) VALUES (1, 1, 2024, 0)");
    limpieza::LimpiezaInicioSesion(b, 0);
    EXPECT_EQ(b.count("SELECT * FROM T_Partos"), 0);
    EXPECT_TRUE(c.mensajes.vistos.empty());
}

class AniosNaturales : public ::testing::Test {
protected:
    void SetUp() override {
        b = &c.abrirConexion();
        b->exec("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, FechaBaja) VALUES (10, 3, NULL), (11, 3, NULL), (12, 4, '2025-03-01')");
    }
    std::int64_t filas(const char* tabla, int vaca) {
        return b->count(QStringLiteral("SELECT * FROM %1 WHERE Id_Vaca = ? AND \"AñoNat\" = 2026").arg(tabla), {vaca});
    }
    CarpetaPrueba c;
    db::Database* b = nullptr;
};

TEST_F(AniosNaturales, FilasVaciasParaCadaVacaEnElRebano) {
    b->insert("T_IBRBVD", {{"Id_Ganadero", 3}, {"Id_Vaca", 10}, {"AñoNat", 2026}, {"VIBR", "Positiva"}});
    std::vector<std::pair<int, int>> avances;
    auto n = anios_naturales::InicializarAniosNaturales(*b, 2026, [&](int i, int t) { avances.emplace_back(i, t); });
    EXPECT_EQ(n, 7);
    for (const char* t : {"T_CCNATVACAS", "T_IBRBVD", "T_NEOSPIROSIS", "T_MAMIVACU"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(filas(t, 10), 1);
        EXPECT_EQ(filas(t, 11), 1);
        EXPECT_EQ(filas(t, 12), 0);  // removed from the herd
    }
    EXPECT_EQ(b->scalar("SELECT VIBR FROM T_IBRBVD WHERE Id_Vaca = 10").toText(), "Positiva");
    EXPECT_EQ(b->scalar("SELECT Id_Ganadero FROM T_MAMIVACU WHERE Id_Vaca = 11").toText(), "3");
    EXPECT_TRUE(b->scalar("SELECT CCmar FROM T_CCNATVACAS WHERE Id_Vaca = 11").isNull());
    EXPECT_EQ(avances.front(), std::make_pair(0, 4));
    EXPECT_EQ(avances.back(), std::make_pair(4, 4));
    EXPECT_EQ(anios_naturales::InicializarAniosNaturales(*b, 2026), 0);  // the same year again adds nothing
}

TEST_F(AniosNaturales, SinVacasNoAnadeNada) {
    b->exec("DELETE FROM T_Vacas");
    EXPECT_EQ(anios_naturales::InicializarAniosNaturales(*b, 2026), 0);
}

TEST_F(AniosNaturales, UnFalloNoDejaNadaAMedias) {
    b->exec("DROP TABLE T_MAMIVACU");
    EXPECT_THROW(anios_naturales::InicializarAniosNaturales(*b, 2026), ErrorApp);
    EXPECT_EQ(filas("T_CCNATVACAS", 10), 0);
    EXPECT_EQ(filas("T_IBRBVD", 10), 0);
}
