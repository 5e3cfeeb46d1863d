// The sample association: whole keys and references, plausible figures, and
// the same data for the same seed.
#include "CarpetaPrueba.h"
#include "Convert.h"
#include "generador/Generador.h"
#include "records/breeding/IndicesDestete.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

// One rule to check: que labels a failure, and sql must return a single count.
struct Consulta {
    const char* que;
    const char* sql;  // counts the rows that break the rule
};

// Each rule's first result column must be 0. EXPECT lets every rule run and report even after one
// fails.
void ningunaFila(db::Database& base, std::initializer_list<Consulta> reglas) {
    for (const Consulta& r : reglas) EXPECT_EQ(base.scalar(QString::fromUtf8(r.sql)).toInt(), 0) << r.que;
}

// A fingerprint of every row of every table.
QByteArray huella(db::Database& base) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    QStringList tablas;
    for (const auto& r : base.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) tablas << r.text(0);
    for (const QString& t : tablas)
        for (const auto& r : base.query("SELECT * FROM " + db::quoteIdent(t) + " ORDER BY rowid")) {
            // The table name goes in before each row, so the same values in another table change
            // the digest.
            h.addData(t.toUtf8());
            // Each value is followed by '|', so values "1","23" and "12","3" hash differently.
            for (int i = 0; i < r.columnCount(); ++i) h.addData(r.text(i).toUtf8() + '|');
        }
    return h.result();
}

// Each test gets a fresh folder filled with sample data.
class Ejemplo : public ::testing::Test {
protected:
    CarpetaPrueba carpeta{CarpetaPrueba::Contenido::Ejemplo};
    // base is a reference into the connection carpeta holds. It works only because carpeta is
    // declared first and so is built before base is bound.
    db::Database& base = carpeta.abrirConexion();
};

}  // namespace

// Five generated farmers besides farm 1, which the files came with, and at least one row in each
// listed table.
TEST_F(Ejemplo, HayDeTodo) {
    EXPECT_EQ(base.count("SELECT * FROM T_Ganaderos WHERE Id_Ganadero <> 1"), 5);
    for (const char* t : {"T_Veterinarios", "T_Direcciones", "T_Sementales", "T_PatologiaSem", "T_PatologiaSemR", "T_IPR",
                          "T_PastosComunales", "T_AbonadoSuperficie", "T_AlimentacionInvernal", "T_Vacunaciones",
                          "T_FechasVacu", "T_SistemaProduccion", "T_Vacas", "T_Mamitis", "T_MAMIVACU", "T_CCVacas",
                          "T_CCNATVACAS", "T_IBRBVD", "T_R_IBRBVD", "T_NEOSPIROSIS", "T_R_NEOSPIROSIS", "T_Cubriciones",
                          "T_Servicios", "T_Partos", "T_Cebo", "Historial"})
        EXPECT_GT(base.count(QStringLiteral("SELECT * FROM ") + t), 0) << t;
    // Twins, calves that died, culled cows, insemination bulls used, fattened animals slaughtered.
    EXPECT_GT(base.count("SELECT * FROM T_Partos WHERE Gemelar <> 'No'"), 0);
    // Calves whose Muere is anything other than 'No' or 'DespuésD'.
    EXPECT_GT(base.count("SELECT * FROM T_Partos WHERE Muere NOT IN ('No', 'DespuésD')"), 0);
    EXPECT_GT(base.count("SELECT * FROM T_Vacas WHERE FechaDesecho IS NOT NULL"), 0);
    // Calvings whose sire, matched by name, is a bull listed under farm 1.
    EXPECT_GT(base.count("SELECT * FROM T_Partos p JOIN T_Sementales s ON p.Semental = s.NombreC WHERE s.Id_Ganadero = 1"), 0);
    EXPECT_GT(base.count("SELECT * FROM T_Cebo WHERE FechaSacrif IS NOT NULL AND KgCanal > 0"), 0);
    // The rows the files came with are still there.
    EXPECT_EQ(base.count("SELECT * FROM T_Ganaderos WHERE Id_Ganadero = 1 AND TorosComun = 'Sí'"), 1);
    EXPECT_EQ(base.count("SELECT * FROM T_Veterinarios WHERE NombreVet = 'ORBENA'"), 1);
}

// Two counting patterns are used. GROUP BY ... HAVING count(*) > 1 counts key groups that appear
// more than once. count(*) - count(DISTINCT x) counts surplus rows: ids 1, 2, 2 give 3 - 2 = 1.
// count(DISTINCT) skips NULLs, so two NULL RegSaneam give 2 - 0 = 2 and also fail. Crotal values
// shorter than four characters are left out. The last rule requires the four T_Partos keys to be
// stored as integers, not text or reals.
TEST_F(Ejemplo, ClavesUnicas) {
    ningunaFila(base, {
        {"ciclo repetido", "SELECT count(*) FROM (SELECT 1 FROM T_Cubriciones GROUP BY Id_Vaca, Año_Ref, N_Parto HAVING count(*) > 1)"},
        {"Id_Cubricion repetido", "SELECT count(*) - count(DISTINCT Id_Cubricion) FROM T_Cubriciones"},
        {"Id_Parto repetido", "SELECT count(*) - count(DISTINCT Id_Parto) FROM T_Partos"},
        {"crotal repetido", "SELECT count(*) - count(DISTINCT Crotal) FROM T_Vacas WHERE length(Crotal) >= 4"},
        {"saneamiento repetido", "SELECT count(*) - count(DISTINCT RegSaneam) FROM T_Partos"},
        {"dirección repetida", "SELECT count(*) - count(DISTINCT Id_Direccion) FROM T_Direcciones"},
        {"teto repetido", "SELECT count(*) FROM (SELECT 1 FROM T_Mamitis GROUP BY Id_Vaca, Id_Teto HAVING count(*) > 1)"},
        {"línea de vacunas repetida", "SELECT count(*) FROM (SELECT 1 FROM T_FechasVacu GROUP BY Id_Ganadero, Ln HAVING count(*) > 1)"},
        {"año de IPR repetido", "SELECT count(*) FROM (SELECT 1 FROM T_IPR GROUP BY Id_Ganadero, AñoNatural HAVING count(*) > 1)"},
        {"año de pastos repetido", "SELECT count(*) FROM (SELECT 1 FROM T_PastosComunales GROUP BY Id_Ganadero, AñoNatural HAVING count(*) > 1)"},
        {"año de IBR repetido", "SELECT count(*) FROM (SELECT 1 FROM T_IBRBVD GROUP BY Id_Vaca, AñoNat HAVING count(*) > 1)"},
        {"año de C.C. repetido", "SELECT count(*) FROM (SELECT 1 FROM T_CCNATVACAS GROUP BY Id_Vaca, AñoNat HAVING count(*) > 1)"},
        {"ciclo de C.C. repetido", "SELECT count(*) FROM (SELECT 1 FROM T_CCVacas GROUP BY Id_Vaca, AñoRef, NumParto HAVING count(*) > 1)"},
        {"año de toro repetido", "SELECT count(*) FROM (SELECT 1 FROM T_PatologiaSem GROUP BY Id_Animal, ANatural HAVING count(*) > 1)"},
        {"clave no entera", "SELECT count(*) FROM T_Partos WHERE typeof(Id_Parto) <> 'integer' OR typeof(Año_Ref) <> 'integer' "
                            "OR typeof(N_Parto) <> 'integer' OR typeof(Id_Vaca) <> 'integer'"},
    });
}

// Each rule counts orphan rows. Where IS NOT appears, a missing partner found by LEFT JOIN gives
// NULL, which still counts as a mismatch. Example: a service whose Id_Semental has no bull gives
// NULL NombreC, and NULL IS NOT 'X' is true. The rule on closing a cycle needs a calving numbered
// one more, so a cycle with N_Parto 2 and a FechaRealParto needs a calving with N_Parto 3 on that
// date.
TEST_F(Ejemplo, ReferenciasCompletas) {
    ningunaFila(base, {
        {"vaca sin ganadero", "SELECT count(*) FROM T_Vacas WHERE Id_Ganadero NOT IN (SELECT Id_Ganadero FROM T_Ganaderos)"},
        {"ganadero sin veterinario", "SELECT count(*) FROM T_Ganaderos WHERE Id_Veterinario NOT IN (SELECT Id_Veterinario FROM T_Veterinarios)"},
        {"ganadero sin su dirección", "SELECT count(*) FROM T_Ganaderos g WHERE Id_Direccion > 0 AND NOT EXISTS "
                                      "(SELECT 1 FROM T_Direcciones d WHERE d.Id_Direccion = g.Id_Direccion AND d.Id_GV = g.Id_Ganadero)"},
        {"veterinario sin su dirección", "SELECT count(*) FROM T_Veterinarios v WHERE Id_Direccion > 0 AND NOT EXISTS "
                                         "(SELECT 1 FROM T_Direcciones d WHERE d.Id_Direccion = v.Id_Direccion AND d.Id_GV = v.Id_Veterinario)"},
        {"toro sin ganadero", "SELECT count(*) FROM T_Sementales WHERE Id_Ganadero NOT IN (SELECT Id_Ganadero FROM T_Ganaderos)"},
        {"análisis de un toro que no existe", "SELECT count(*) FROM T_PatologiaSem WHERE Id_Animal NOT IN (SELECT Id_Semental FROM T_Sementales)"},
        {"ciclo sin vaca", "SELECT count(*) FROM T_Cubriciones WHERE Id_Vaca NOT IN (SELECT Id_Vaca FROM T_Vacas)"},
        {"servicio sin ciclo", "SELECT count(*) FROM T_Servicios s WHERE NOT EXISTS (SELECT 1 FROM T_Cubriciones c "
                               "WHERE c.Id_Vaca = s.Id_Vaca AND c.Año_Ref = s.Año_Ref AND c.N_Parto = s.N_Parto)"},
        {"servicio con otro nombre de toro", "SELECT count(*) FROM T_Servicios s LEFT JOIN T_Sementales t USING (Id_Semental) "
                                             "WHERE t.NombreC IS NOT s.Semental"},
        {"ternero sin vaca", "SELECT count(*) FROM T_Partos WHERE Id_Vaca NOT IN (SELECT Id_Vaca FROM T_Vacas)"},
        {"ternero sin el ciclo que su parto abre", "SELECT count(*) FROM T_Partos p WHERE NOT EXISTS (SELECT 1 FROM T_Cubriciones c "
                                                  "WHERE c.Id_Vaca = p.Id_Vaca AND c.Año_Ref = p.Año_Ref AND c.N_Parto = p.N_Parto "
                                                  "AND c.Fecha_Parto = p.Fecha_Parto)"},
        {"ternero con otro nombre de padre", "SELECT count(*) FROM T_Partos p JOIN T_Sementales t USING (Id_Semental) WHERE t.NombreC <> p.Semental"},
        {"parto que cierra un ciclo sin ese día", "SELECT count(*) FROM T_Cubriciones c WHERE FechaRealParto IS NOT NULL AND NOT EXISTS "
                                                 "(SELECT 1 FROM T_Partos p WHERE p.Id_Vaca = c.Id_Vaca AND p.Fecha_Parto = c.FechaRealParto "
                                                 "AND p.N_Parto = c.N_Parto + 1)"},
        {"cebo de un ternero que no existe", "SELECT count(*) FROM T_Cebo c WHERE Origen = 'Propio' AND NOT EXISTS (SELECT 1 FROM T_Partos p "
                                             "WHERE p.Id_Parto = c.Id_Parto AND p.Id_Vaca = c.Id_Vaca AND p.Id_Cebo = c.Id_Cebo)"},
        {"ternero de cebo sin su lote", "SELECT count(*) FROM T_Partos p JOIN T_Vacas v USING (Id_Vaca) WHERE p.Id_Cebo IS NOT NULL AND NOT EXISTS "
                                        "(SELECT 1 FROM T_Cebo c WHERE c.Id_Cebo = p.Id_Cebo AND c.Id_Ganadero = v.Id_Ganadero)"},
        {"ternera de recría que no llega a vaca", "SELECT count(*) FROM T_Partos p WHERE DESTINOTERNERO = 'Recría' AND NOT EXISTS "
                                                  "(SELECT 1 FROM T_Vacas v WHERE v.RegSaneam = p.RegSaneam AND v.FechaNac = p.Fecha_Parto)"},
        {"cuarto de una vaca que no existe", "SELECT count(*) FROM T_Mamitis WHERE Id_Vaca NOT IN (SELECT Id_Vaca FROM T_Vacas)"},
        {"análisis de una vaca de otro ganadero", "SELECT count(*) FROM T_IBRBVD a LEFT JOIN T_Vacas v USING (Id_Vaca) WHERE v.Id_Ganadero IS NOT a.Id_Ganadero"},
        {"C.C. de un ciclo que no existe", "SELECT count(*) FROM T_CCVacas a WHERE NOT EXISTS (SELECT 1 FROM T_Cubriciones c "
                                           "WHERE c.Id_Vaca = a.Id_Vaca AND c.Año_Ref = a.AñoRef AND c.N_Parto = a.NumParto)"},
        {"año de granja sin ganadero", "SELECT count(*) FROM T_IPR WHERE Id_Ganadero NOT IN (SELECT Id_Ganadero FROM T_Ganaderos)"},
    });
}

TEST_F(Ejemplo, FechasYCifrasVerosimiles) {
    // The GLOB pattern checks the shape yyyy-mm-dd with a first digit of 1 or 2. It checks the
    // shape only, not that the date exists.
    const char* fechaIso = "'[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'";
    // The reference year is the calendar year plus 1 for December. strftime('%m') = '12' yields 1
    // or 0, so 2023-12-15 gives 2024 and 2024-03-01 gives 2024. IEP must equal the day difference,
    // e.g. 2023-01-01 to 2024-01-01 gives 365. IS NOT lets both sides be NULL. A calf must be born
    // at least 600 days after its mother.
    ningunaFila(base, {
        {"fecha que no es ISO", qPrintable(QStringLiteral("SELECT count(*) FROM T_Partos WHERE Fecha_Parto NOT GLOB %1 "
                                                          "OR (FechaDestete IS NOT NULL AND FechaDestete NOT GLOB %1)").arg(fechaIso))},
        {"año de referencia que no es el del parto",
         "SELECT count(*) FROM T_Partos WHERE Año_Ref <> CAST(strftime('%Y', Fecha_Parto) AS INTEGER) + (strftime('%m', Fecha_Parto) = '12')"},
        {"ciclo de otro año", "SELECT count(*) FROM T_Cubriciones WHERE Fecha_Parto IS NOT NULL AND "
                              "Año_Ref <> CAST(strftime('%Y', Fecha_Parto) AS INTEGER) + (strftime('%m', Fecha_Parto) = '12')"},
        {"algo después del último día", "SELECT count(*) FROM T_Partos WHERE Fecha_Parto > '2024-11-30' OR FechaDestete > '2024-11-30'"},
        {"servicio antes del parto", "SELECT count(*) FROM T_Servicios s JOIN T_Cubriciones c USING (Id_Vaca, Año_Ref, N_Parto) "
                                     "WHERE s.Fecha_Servicio <= c.Fecha_Parto"},
        {"IEP mal calculado", "SELECT count(*) FROM T_Cubriciones WHERE IEP IS NOT julianday(FechaRealParto) - julianday(Fecha_Parto)"},
        {"baja sin desecho", "SELECT count(*) FROM T_Vacas WHERE FechaBaja IS NOT FechaDesecho"},
        {"ternero antes que su madre", "SELECT count(*) FROM T_Partos p JOIN T_Vacas v USING (Id_Vaca) "
                                       "WHERE julianday(p.Fecha_Parto) - julianday(v.FechaNac) < 600"},
        {"destete sin vida", "SELECT count(*) FROM T_Partos WHERE FechaDestete IS NOT NULL AND Muere NOT IN ('No', 'DespuésD')"},
        {"sacrificio antes de entrar a cebo", "SELECT count(*) FROM T_Cebo WHERE FechaSacrif < FechaCebo"},
    });
    // Calving interval around 365 to 420 days; most calves weaned heavier than 500 g a day at 120 days or more.
    const double mediaIEP = base.scalar("SELECT avg(IEP) FROM T_Cubriciones WHERE IEP IS NOT NULL").toDouble();
    // The average must fall strictly between 355 and 420 days.
    EXPECT_GT(mediaIEP, 355);
    EXPECT_LT(mediaIEP, 420);
    // avg over a 0/1 condition is the share of rows meeting it, so more than 90% of weaned calves
    // must meet both limits.
    EXPECT_GT(base.scalar("SELECT avg(GDestete > 500 AND EdadDestete >= 120) FROM T_Partos WHERE FechaDestete IS NOT NULL")
                  .toDouble(), 0.9);
}

// The weaning figures stored are those the calving window works out.
TEST_F(Ejemplo, IndicesDeDesteteComoLosCalculaElPrograma) {
    int comparados = 0;
    for (const auto& r : base.query("SELECT Fecha_Parto, PesoNac, FechaDestete, FechaPeso, Peso, EdadDestete, PesoDestete, "
                                    "GDestete FROM T_Partos WHERE FechaDestete IS NOT NULL")) {
        // The file holds ISO dates, and they are passed to PonIndicesTernero as dd/MM/yyyy.
        auto dma = [&](int i) { return QDate::fromString(r.text(i), Qt::ISODate).toString("dd/MM/yyyy"); };
        const auto calculado = reproduccion::PonIndicesTernero({dma(0), r.text(1), dma(2), dma(3), r.text(4)});
        ASSERT_EQ(calculado.edadDestete, r.text(5)) << r.text(0).toStdString();
        ASSERT_EQ(calculado.pesoDestete, r.text(6));
        ASSERT_EQ(calculado.gananciaDestete, r.text(7));
        ++comparados;
    }
    // More than 100 rows must be compared, so the test cannot pass on an empty set.
    EXPECT_GT(comparados, 100);
}

// Three empty files get the same profile; a and b use seed 42, d uses 43. Same seed must give
// identical digests, and a different seed a different one.
TEST(Generador, MismaSemillaMismosDatos) {
    CarpetaPrueba c;
    auto a = db::Database::open(c.crearBase("a.mdb"));
    auto b = db::Database::open(c.crearBase("b.mdb"));
    auto d = db::Database::open(c.crearBase("d.mdb"));
    const generador::Perfil poco{2, 10, 3};
    const auto recuento = generador::generar(a, {poco, 42, 2024});
    generador::generar(b, {poco, 42, 2024});
    generador::generar(d, {poco, 43, 2024});
    EXPECT_EQ(huella(a), huella(b));
    EXPECT_NE(huella(a), huella(d));
    // The count it reports is what the file holds.
    for (const auto& [tabla, filas] : recuento) {
        const std::int64_t fijas = tabla == "T_Ganaderos" || tabla == "T_Veterinarios" ? 1 : 0;
        EXPECT_EQ(a.count("SELECT * FROM " + tabla), filas + fijas) << tabla.toStdString();
    }
}

// On a file that already has farmers, generar must throw and leave the number of cows unchanged.
TEST(Generador, NoEscribeEnUnaBaseConGanaderos) {
    CarpetaPrueba c(CarpetaPrueba::Contenido::Ejemplo);
    auto& base = c.abrirConexion();
    const auto vacas = base.count("SELECT * FROM T_Vacas");
    EXPECT_THROW(generador::generar(base, {{2, 10, 3}, 1, 2024}), ErrorApp);
    EXPECT_EQ(base.count("SELECT * FROM T_Vacas"), vacas);
}
