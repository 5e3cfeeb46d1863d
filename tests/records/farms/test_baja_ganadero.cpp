/*
 * Deleting and de-registering farmers is tested here. granjaCompleta fills every per-farm table
 * for a farmer, cow and bull, and filasDe counts each table's rows tied to them. Tests compare
 * those counts before and after to check that the deleted farm is gone, another farm is untouched
 * and a failed delete leaves everything as it was. De-registration is driven through the DarBaja
 * dialog, run by a modal executor, and through ganadero::darDeBaja directly.
 */
#include "GanaderosPrueba.h"

#include "records/farms/BajaGanadero.h"
#include "records/farms/DarBaja.h"
#include "shell/EsquemaPrograma.h"
#include "shell/Modulo.h"
#include "shell/familias/IconoBusDato.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {

// Every row of a farm, under farmer `g` with cow `v` and bull `t`: the
// farm's tables, the cow's records and the bull's yearly tests.
void granjaCompleta(std::int64_t g, std::int64_t v, std::int64_t t) {
    db::Database& b = Conexion();
    // These six farm tables each get one row keyed by the farmer and the year 2004.
    for (const char* tabla : {"T_AlimentacionInvernal", "T_AbonadoSuperficie", "T_IPR", "T_PastosComunales", "T_Vacunaciones",
                              "T_SistemaProduccion"})
        b.insert(QString::fromUtf8(tabla), {{"Id_Ganadero", g}, {QString::fromUtf8("AñoNatural"), 2004}});
    b.insert("T_FechasVacu", {{"Id_Ganadero", g}, {"Ln", 1}, {"IBR", "2004-03-05"}});
    b.insert("T_Cebo", {{"Id_Cebo", 70}, {"Id_Ganadero", g}});
    // Batch 70 hangs only on the farmer, while batch 71 also names the cow, and calving v below
    // points back to it.
    b.insert("T_Cebo", {{"Id_Cebo", 71}, {"Id_Ganadero", g}, {"Id_Vaca", v}});
    b.insert("T_Vacas", {{"Id_Vaca", v}, {"Id_Ganadero", g}});
    for (const char* tabla : {"T_CCVacas", "T_CCNATVACAS", "T_IBRBVD", "T_R_IBRBVD", "T_NEOSPIROSIS", "T_R_NEOSPIROSIS",
                              "T_MAMIVACU"})
        b.insert(QString::fromUtf8(tabla), {{"Id_Ganadero", g}, {"Id_Vaca", v}});
    b.insert("T_Mamitis", {{"Id_Vaca", v}, {"Id_Teto", 1}});
    // The cow's id doubles as the breeding and calving id, which keeps each farm's ids apart when
    // v differs.
    b.insert("T_Cubriciones", {{"Id_Cubricion", v}, {"Id_Vaca", v}, {QString::fromUtf8("Año_Ref"), 2004}, {"N_Parto", 1}});
    b.insert("T_Servicios",
             {{"Id_Vaca", v}, {QString::fromUtf8("Año_Ref"), 2004}, {"N_Parto", 1}, {"N_Servicio", 1}, {"Id_Semental", t}});
    b.insert("T_Partos", {{"Id_Parto", v}, {"Id_Vaca", v}, {QString::fromUtf8("Año_Ref"), 2004}, {"N_Parto", 1}, {"Id_Cebo", 71}});
    b.insert("T_Sementales", {{"Id_Semental", t}, {"Id_Ganadero", g}});
    b.insert("T_PatologiaSem", {{"Id_Animal", t}, {"ANatural", 2004}});
    b.insert("T_PatologiaSemR", {{"Id_Animal", t}, {"ANatural", 2004}});
}

// Rows of each record table that hang on the farmer, his cow or his bull.
std::map<QString, std::int64_t> filasDe(std::int64_t g, std::int64_t v, std::int64_t t) {
    std::map<QString, std::int64_t> n;
    db::Database& b = Conexion();
    // Only tables whose names start with "T_" are counted.
    for (const QString& tabla : esquema::tablas()) {
        if (!tabla.startsWith("T_")) continue;
        QStringList condiciones;
        db::Params valores;
        // A row counts if any of these columns matches. Id_GV catches addresses owned by the
        // farmer, and Id_Semental catches services by his bull.
        for (const auto& [columna, valor] : std::initializer_list<std::pair<const char*, std::int64_t>>{
                 {"Id_Ganadero", g}, {"Id_GV", g}, {"Id_Vaca", v}, {"Id_Animal", t}, {"Id_Semental", t}})
            if (b.hasColumn(tabla, columna)) {
                condiciones << QString::fromUtf8(columna) + " = ?";
                valores.push_back(valor);
            }
        // Tables with none of these columns cannot hang on the farm and are skipped.
        if (condiciones.isEmpty()) continue;
        // Tables with no matching rows are left out of the map, so an empty map means nothing of
        // the farm remains anywhere.
        if (const auto c = b.count("SELECT 1 FROM " + tabla + " WHERE " + condiciones.join(" OR "), valores)) n[tabla] = c;
    }
    return n;
}

}  // namespace

TEST_F(GanaderosPrueba, BorrarGanaderoConTodaSuGranja) {
    // Farmer 12's address is 5; farmer 25 owns an address with the same number.
    Conexion().exec("INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (5, 25, 'Cangas')");
    granjaCompleta(12, 600, 9100);
    granjaCompleta(25, 700, 9200);
    const auto del25 = filasDe(25, 700, 9200);
    // At least 25 tables hold rows of farmer 25, so the later equality check covers that many
    // kinds of row.
    EXPECT_GE(del25.size(), 25u);  // every kind of row is there to be kept

    Ganaderos& w = abrir();
    cargar(w, "12");
    // A No answer to the confirmation must leave the farmer in place.
    c.mensajes.responder(ui::Respuesta::No);
    w.B_Borrar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8("Eliminar Ganadero: Pedro García López"));
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Confirme Eliminar");
    EXPECT_EQ(c.mensajes.ultimo().icono, ui::Icono::Critico);
    EXPECT_EQ(filas("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = 12"), 1);

    c.mensajes.responder(ui::Respuesta::Si);
    w.B_Borrar->click();
    EXPECT_EQ(filasDe(12, 600, 9100), (std::map<QString, std::int64_t>{}));
    EXPECT_EQ(filas("SELECT 1 FROM T_Vacas WHERE Id_Vaca = 500"), 0);  // the window fixture's cow too
    // Farmer 25's rows, including his address numbered 5, are unchanged.
    EXPECT_EQ(filasDe(25, 700, 9200), del25);
    // Address 7 belongs to veterinarian 7, who served farmer 12, and it must outlive him.
    EXPECT_EQ(filas("SELECT 1 FROM T_Direcciones WHERE Id_Direccion = 7 AND Id_GV = 7"), 1);  // the veterinarian's
    // Nothing of him is shown any longer.
    EXPECT_EQ(w.CT_Estandar[0]->text(), "");
    EXPECT_EQ(w.CT_Estandar[2]->text(), "");
    EXPECT_EQ(w.IdGanaderoActual(), 0);
    // After the delete the window is back to its no-record state.
    EXPECT_EQ(botones(w), kSinRegistro);
}

TEST_F(GanaderosPrueba, BorradoQueFallaNoBorraNada) {
    granjaCompleta(12, 600, 9100);
    const auto antes = filasDe(12, 600, 9100);
    // The trigger makes every delete on T_Sementales fail. Equal counts afterwards show that rows
    // deleted before the bulls were restored too.
    Conexion().exec("CREATE TRIGGER falla BEFORE DELETE ON T_Sementales BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    EXPECT_THROW(ganadero::borrar(12), ErrorApp);
    EXPECT_EQ(filasDe(12, 600, 9100), antes);
}

TEST_F(GanaderosPrueba, ElGanaderoDeLosTorosComunesNoSeBorraConToros) {
    // Farmer 1 holds the common AI bulls, so one bull is enough to block his deletion even after a
    // Yes.
    Conexion().exec("INSERT INTO T_Sementales (Id_Semental, Id_Ganadero) VALUES (1001, 1)");
    Ganaderos& w = abrir();
    cargar(w, "1");
    c.mensajes.responder(ui::Respuesta::Si);
    w.B_Borrar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto,
              QString::fromUtf8("El Ganadero Código 1 guarda los Toros de IA comunes: no se puede eliminar mientras tenga toros."));
    EXPECT_EQ(filas("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = 1"), 1);
    EXPECT_EQ(w.IdGanaderoActual(), 1);
    // Without bulls he goes like any other.
    Conexion().exec("DELETE FROM T_Sementales");
    // Once he has no bulls, the direct call reports Borrado::Hecho.
    EXPECT_EQ(ganadero::borrar(1), ganadero::Borrado::Hecho);
    EXPECT_EQ(filas("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = 1"), 0);
}

TEST_F(GanaderosPrueba, DarDeBajaConFechaYMotivo) {
    Ganaderos& w = abrir();
    cargar(w, "12");
    // The reason image does nothing for an active farmer.
    const auto vistos = c.mensajes.vistos.size();
    // No message for an active farmer: the count of messages seen stays the same.
    QTest::mouseClick(w.MostrarMotivoBaja, Qt::LeftButton);
    EXPECT_EQ(c.mensajes.vistos.size(), vistos);

    QString titulo;
    bool abiertaTrasFechaMala = false;
    ui::usarEjecutorModal([&](QWidget& v) {
        auto& d = static_cast<DarBaja&>(v);
        titulo = d.windowTitle();
        QFont negrita = d.font();
        negrita.setBold(true);
        // The dialog must be wider than its title in bold, so the farmer's name is not cut.
        EXPECT_GT(d.minimumWidth(), QFontMetrics(negrita).horizontalAdvance(titulo));  // the farmer's name whole
        // 31 February is not a valid date. Aceptar shows the date message and the dialog stays
        // open.
        QTest::keyClicks(d.CT_Estandar0, "31/02/2031");
        d.B_Aceptar->click();
        abiertaTrasFechaMala = ui::cargado<DarBaja>();
        d.CT_Estandar0->clear();
        // The box filters out the "x", leaving "15/3/31", which is stored as 2031-03-15.
        QTest::keyClicks(d.CT_Estandar0, "15/3/31x");  // the filter drops the letter
        d.CT_Estandar1->setPlainText("Jubilación");
        QTest::keyClick(d.CT_Estandar0, Qt::Key_Return);
        return d.result();
    });
    w.B_Eliminar->click();
    ui::usarEjecutorModal({});
    EXPECT_EQ(titulo, QString::fromUtf8("Dar de Baja a: Pedro García López"));
    EXPECT_TRUE(abiertaTrasFechaMala);
    EXPECT_EQ(c.mensajes.vistos[vistos].texto, "La fecha no es correcta, dd/mm/aa");
    EXPECT_EQ(c.mensajes.vistos[vistos].titulo, QString::fromUtf8("Atención!"));
    // Only the bad date produced a message, and accepting the good one added none.
    EXPECT_EQ(c.mensajes.vistos.size(), vistos + 1);
    EXPECT_EQ(Conexion().scalar("SELECT FechaBaja || '|' || MotivoBaja FROM T_Ganaderos WHERE Id_Ganadero = 12").toText(),
              QString::fromUtf8("2031-03-15|Jubilación"));
    // Shown again de-registered: neither de-registered again nor deleted.
    EXPECT_EQ(w.CT_Estandar[13]->text(), "15/03/2031");
    EXPECT_EQ(botones(w), kMostradoDeBaja);
    // A de-registered farmer cannot be de-registered again.
    EXPECT_FALSE(w.B_Eliminar->isEnabled());
    QTest::mouseClick(w.MostrarMotivoBaja, Qt::LeftButton);
    EXPECT_EQ(c.mensajes.ultimo().texto, QString::fromUtf8("Jubilación"));
    EXPECT_EQ(c.mensajes.ultimo().titulo, "Causa de la Baja.");

    // Cancelar stores nothing; an empty reason is stored as Null.
    ui::usarEjecutorModal([&](QWidget& v) {
        auto& d = static_cast<DarBaja&>(v);
        d.CT_Estandar0->setText("01/01/2020");
        d.B_Cancelar->click();
        return d.result();
    });
    // Farmer 25 is loaded de-registered, then reloaded after his date is cleared, so the window
    // shows him active when Eliminar is clicked.
    cargar(w, "25");
    Conexion().exec("UPDATE T_Ganaderos SET FechaBaja = NULL WHERE Id_Ganadero = 25");
    cargar(w, "25");
    // The executor set above presses Cancelar, so neither the date nor the reason is stored.
    w.B_Eliminar->click();
    ui::usarEjecutorModal({});
    EXPECT_EQ(Conexion().scalar("SELECT ifnull(FechaBaja, '-') || MotivoBaja FROM T_Ganaderos WHERE Id_Ganadero = 25").toText(),
              "-Venta");
    // A two-digit year of 20 reads as 2020, and the empty reason is stored as Null.
    EXPECT_TRUE(ganadero::darDeBaja(25, "30/6/20", ""));
    EXPECT_EQ(Conexion().scalar("SELECT FechaBaja || ifnull(MotivoBaja, '-') FROM T_Ganaderos WHERE Id_Ganadero = 25").toText(),
              "2020-06-30-");
    // No farmer 77 exists, so nothing is updated and the call returns false.
    EXPECT_FALSE(ganadero::darDeBaja(77, "30/6/20", ""));
}
