/*
 * Tests how a veterinarian's personal database copy in Temp joins the collective database, which
 * stays the open connection. The steps covered are: reading the veterinarian from the copy,
 * checking a proposed code and login against the collective database, reassigning the
 * veterinarian's code in the copy, and recoding the copy's farmers so their cows and bulls are
 * numbered from the new farmer code. `recodificar` returns an error message, empty on success. The
 * tests check that a rejected coding leaves the copy's dump unchanged.
 */
#include "CarpetaPrueba.h"
#include "Fincas.h"
#include "ImpresionQt.h"
#include "exchange/VeterinarioNuevo.h"
#include "shell/Modulo.h"

#include <gtest/gtest.h>

namespace {

using fincas::columna;
using veterinario_nuevo::NuevoCodigo;

// The collective database (farmer 40, cow 57001) and the personal database
// of Juan (code 5), who joins it: his farmers 7, 8 and 9, the association's
// row and the common bulls' farmer 1 with a bull.
class VeterinarioNuevo : public ::testing::Test {
protected:
    void SetUp() override {
        db::Database& central = c.abrirConexion();
        fincas::ganadero(central, 40, 1);
        fincas::vaca(central, 57001, 40);
        // The copy is a separate file; the connection stays on the collective database.
        copia = db::Database::open(c.crearBase(QStringLiteral("Temp/Imp_Cli_VETERINARIO.mdb")));
        auto tx = copia.transaction();
        fincas::veterinario(copia, 5, QStringLiteral("juan"));
        fincas::toro(copia, 1001, 1);
        for (int g : {7, 8, 9}) fincas::ganadero(copia, g, 5);
        // Inserted out of order so the renumbering has to sort by old code: 7001, 7002, 7003
        // become 31001, 31002, 31003.
        for (int v : {7003, 7001, 7002}) fincas::vaca(copia, v, 7);  // stored out of order
        fincas::vaca(copia, 8001, 8);
        fincas::toro(copia, 7100, 7);
        // Bulls are numbered by old code too, so 7050 becomes 31001 and 7100 becomes 31002.
        fincas::toro(copia, 7050, 7);
        // Cow 7002's service by bull 7100 must end up as bull 31002.
        copia.exec(QStringLiteral("UPDATE T_Servicios SET Id_Semental = 7100 WHERE Id_Vaca = 7002"));
        // Calved by common bull 1001, which keeps its key.
        copia.exec(QStringLiteral("UPDATE T_Partos SET Id_Semental = 1001 WHERE Id_Vaca = 7002"));
        // The fattening row points at cow 7001 and must follow it to 31001.
        copia.exec(QStringLiteral("UPDATE T_Cebo SET Id_Vaca = 7001 WHERE Id_Ganadero = 7"));
        tx.commit();
    }

    CarpetaPrueba c;
    db::Database copia;
};

TEST_F(VeterinarioNuevo, ElVeterinarioDelFicheroYSusComprobaciones) {
    // Exactly one veterinarian is read from the copy, with code and login as text.
    const auto v = veterinario_nuevo::veterinariosDelFichero(copia);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].codigo, "5");
    EXPECT_EQ(v[0].usuario, "juan");
    // A veterinarian with code 2 in the collective database makes that code and its login taken.
    fincas::veterinario(Conexion(), 2, QStringLiteral("ana"));
    // Each case is a code and login pair with the expected message; empty means accepted. The
    // second pointer of each result is unused.
    const std::pair<const char*, const char*> casos[][2] = {
        {{"", "pepe"}, {"Debe indicar el código del veterinario para unirse a la base central", nullptr}},
        {{"9", ""}, {"Debe indicar el nombre que usará el veterinario para iniciar la sesión", nullptr}},
        {{"2", "pepe"}, {"El código: 2 ya está asignado, debe cambiarlo por otro.", nullptr}},
        {{"1", "pepe"}, {"El código: 1 ya está asignado, debe cambiarlo por otro.", nullptr}},
        {{"9", "ANA"}, {"El usuario: ANA ya está asignado, debe cambiarlo por otro.", nullptr}},
        {{"99999999999999999999", "pepe"}, {"El código: 99999999999999999999 no es válido", nullptr}},
        {{"9", "juan"}, {"", nullptr}},  // his own name is free in the collective database
    };
    for (const auto& caso : casos)
        EXPECT_EQ(veterinario_nuevo::comprobarVeterinario(Conexion(), caso[0].first, caso[0].second), caso[1].first)
            << caso[0].first << " " << caso[0].second;
    // A slash in the login is rejected.
    EXPECT_TRUE(veterinario_nuevo::comprobarVeterinario(Conexion(), "9", "a/b").startsWith("El Usuario: a/b no es válido"));

    // Reassigns veterinarian 5 to 60 with a new login. The veterinarian row, every farmer's
    // Id_Veterinario and the linked address row all follow.
    veterinario_nuevo::asignarVeterinario(copia, 5, 60, QStringLiteral("juanito"));
    EXPECT_EQ(columna(copia, "SELECT Id_Veterinario || ' ' || ifnull(Usuario, '') FROM T_Veterinarios"),
              QStringList({"1 ", "60 juanito"}));
    EXPECT_EQ(columna(copia, "SELECT DISTINCT Id_Veterinario FROM T_Ganaderos"), QStringList({"60"}));
    EXPECT_EQ(columna(copia, "SELECT Id_GV FROM T_Direcciones WHERE Id_Direccion = 505"), QStringList({"60"}));
}

TEST_F(VeterinarioNuevo, LosGanaderosTomanSuCodigoYLosAnimalesSeNumeranDesdeEl) {
    // Farmer 7 takes code 31; farmers 8 and 9 get no code.
    EXPECT_EQ(veterinario_nuevo::recodificar(Conexion(), copia, {{"7", "31"}, {"8", ""}, {"9", ""}}), "");

    // Farmers without a code leave T_Ganaderos, while the common bulls' farmer 1 stays.
    EXPECT_EQ(columna(copia, "SELECT Id_Ganadero FROM T_Ganaderos"), QStringList({"1", "31"}));
    EXPECT_EQ(columna(copia, "SELECT NombreVet FROM T_Veterinarios"), QStringList({"Vet juan"}));
    // Farmer 8's cow keeps 8001 because that farmer was not recoded.
    EXPECT_EQ(columna(copia, "SELECT Id_Vaca || ' ' || Id_Ganadero || ' ' || Nombre FROM T_Vacas"),
              QStringList({"31001 31 Vaca 7001", "31002 31 Vaca 7002", "31003 31 Vaca 7003", "8001 8 Vaca 8001"}));
    // Every cow-keyed table and every sanitary table follows the new cow codes.
    for (const QString& t : fincas::tablasDeVaca() + fincas::tablasSanitarias())
        EXPECT_EQ(columna(copia, "SELECT Id_Vaca FROM " + t), QStringList({"8001", "31001", "31002", "31003"}))
            << t.toStdString();
    for (const QString& t : fincas::tablasSanitarias())
        EXPECT_EQ(columna(copia, "SELECT DISTINCT Id_Ganadero FROM " + t), QStringList({"8", "31"})) << t.toStdString();
    // Farmer 1's bull is removed, and only the recoded farmer's bulls remain.
    EXPECT_EQ(columna(copia, "SELECT Id_Semental || ' ' || Id_Ganadero FROM T_Sementales"),
              QStringList({"31001 31", "31002 31"}));  // 7050 and 7100; farmer 1's bull is gone
    EXPECT_EQ(columna(copia, "SELECT Id_Animal FROM T_PatologiaSem WHERE Id_Animal > 2000"), QStringList({"31001", "31002"}));
    EXPECT_EQ(columna(copia, "SELECT Id_Vaca || ' ' || ifnull(Id_Semental, '') FROM T_Servicios WHERE Id_Vaca = 31002"),
              QStringList({"31002 31002"}));  // the service by bull 7100
    // The common bull is not renumbered.
    EXPECT_EQ(columna(copia, "SELECT Id_Semental FROM T_Partos WHERE Id_Vaca = 31002"), QStringList({"1001"}));
    EXPECT_EQ(columna(copia, "SELECT Id_Ganadero || ' ' || Id_Vaca FROM T_Cebo WHERE Id_Ganadero = 31"), QStringList({"31 31001"}));
    EXPECT_EQ(columna(copia, "SELECT Id_GV FROM T_Direcciones WHERE Id_Direccion = 107"), QStringList({"31"}));
    // Farmers left without a code keep their other rows under the former code.
    EXPECT_EQ(columna(copia, "SELECT Id_Ganadero FROM T_IPR"), QStringList({"8", "9", "31"}));
    // The recoding must drop any temporary tables it created on the connection.
    EXPECT_EQ(fincas::filas(copia, "SELECT * FROM temp.sqlite_master"), 0);
}

TEST_F(VeterinarioNuevo, UnaCodificacionQueNoSirveNoEscribeNada) {
    const QStringList antes = fincas::volcado(copia);
    // Each rejected coding is paired with the message it must produce.
    const struct {
        std::vector<NuevoCodigo> codigos;
        const char* mensaje;
    } casos[] = {
        {{{"7", ""}, {"8", ""}}, "Debe indicar la nueva codificación para los ganaderos que desea incluir en la Base Central"},
        {{{"7", "40"}}, "El código: 40 no es válido, ya existe en la Base Central"},
        {{{"7", "1"}}, "El código: 1 no es válido, ya existe en la Base Central"},
        {{{"7", "8"}}, "El código: 8 no es válido, no mantendría la integridad de la base de datos"},
        {{{"7", "7"}}, "El código: 7 no es válido, no mantendría la integridad de la base de datos"},
        {{{"7", "31"}, {"8", "31"}}, "El código: 31 no es válido, está repetido"},
        {{{"7", "57"}}, "El código de vaca 57001 ya existe: cambie el código del ganadero 57"},
        {{{"7", "9999999999999999"}}, "El código: 9999999999999999 no es válido"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(veterinario_nuevo::recodificar(Conexion(), copia, caso.codigos), caso.mensaje);
        // After each rejection the copy's full dump is unchanged.
        EXPECT_EQ(fincas::volcado(copia), antes) << caso.mensaje;
    }
}

// The thousandth cow takes four digits after the code, and may then meet the
// first cow of the farmer whose code is this one's followed by a digit.
TEST_F(VeterinarioNuevo, ConMilVacasNoSeRepiteNingunCodigo) {
    {
        auto tx = copia.transaction();
        // 998 more cows plus the three from SetUp give farmer 7 1001 cows.
        for (int v = 1; v <= 998; ++v)
            copia.exec(QStringLiteral("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero) VALUES (?, 7)"), {900000 + v});
        tx.commit();
    }
    const QStringList antes = fincas::volcado(copia);
    // Farmer 12's cows run 12001 to 12999, then 121000 and 121001. The last one meets the first
    // cow of farmer 121.
    EXPECT_EQ(veterinario_nuevo::recodificar(Conexion(), copia, {{"7", "12"}, {"8", "121"}}),
              "Con esta codificación dos vacas tendrían el código: 121001");
    EXPECT_EQ(fincas::volcado(copia), antes);
    // With 13 instead there is no clash, and the highest cow of farmer 12 is 121001.
    EXPECT_EQ(veterinario_nuevo::recodificar(Conexion(), copia, {{"7", "12"}, {"8", "13"}}), "");
    EXPECT_EQ(columna(copia, "SELECT max(Id_Vaca) FROM T_Vacas WHERE Id_Ganadero = 12"), QStringList({"121001"}));
    EXPECT_EQ(columna(copia, "SELECT count(*) FROM T_Vacas WHERE Id_Ganadero = 12"), QStringList({"1001"}));
}

}  // namespace
