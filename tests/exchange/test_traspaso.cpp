/*
 * Tests moving one de-registered farmer from the collective database (the open connection) into
 * the personal database file, with Temp as the scratch folder. The fixture fills both databases.
 * `traspasar()` calls `traspaso::Traspasar` for farmer 30 and returns the code the farmer ends up
 * with in the target. The tests cover several cases: keys renumbered after the target's current
 * maxima, a new code when 30 is taken, a target left untouched after a failure, the key and code
 * helpers, and the dialog. The dialog is reached through the command registry, with the modal
 * executor replaced so the widget can be captured instead of shown.
 */
#include "CarpetaPrueba.h"
#include "Clock.h"
#include "Fincas.h"
#include "Restos.h"
#include "ImpresionQt.h"
#include "exchange/ComandosIntercambio.h"
#include "exchange/Intercambio.h"
#include "exchange/PasoGanaderos.h"
#include "exchange/Traspaso.h"
#include "shell/Comandos.h"
#include "shell/Modulo.h"
#include "shell/familias/FiltroGanaderos.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using fincas::columna;

// The office (collective database, open) gave up farmer 30: two cows, a bull
// of his own, a cycle and a service of cow 30001 by his bull and by common
// bull 1001, a calf of cow 30002 by his bull that went to fattening. The
// personal database already has calves 1 to 40, bulls up to 500, addresses
// up to 600 and cycles up to 70.
class Traspaso : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed clock sets the registration date the transfer writes in the target, which is
        // why the first test expects 2024-03-05.
        Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        db::Database& b = c.abrirConexion();
        auto tx = b.transaction();
        fincas::ganadero(b, 30, 1, QStringLiteral("No"), QStringLiteral("Zacarías"));
        // Farmer 30 is de-registered and has an old registration date. In the target the transfer
        // sets FechaAlta to today and clears FechaBaja.
        b.exec(QStringLiteral("UPDATE T_Ganaderos SET FechaBaja = '2023-12-31', FechaAlta = '2000-01-01' WHERE Id_Ganadero = 30"));
        fincas::ganadero(b, 31, 1, QStringLiteral("No"), QStringLiteral("Alba"));
        // A second de-registered farmer, so the dialog's list has two entries to choose from.
        b.exec(QStringLiteral("UPDATE T_Ganaderos SET FechaBaja = '2022-01-01' WHERE Id_Ganadero = 31"));
        fincas::vaca(b, 30001, 30);
        fincas::vaca(b, 30002, 30);
        fincas::toro(b, 30100, 30);
        fincas::toro(b, 1001, 1);
        // The second service is by common bull 1001, which keeps its key in the target: "30001 2
        // 1001".
        b.exec(QStringLiteral("INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio, Id_Semental) VALUES (30001, 2024, 1, 2, 1001)"));
        // The first service is by the farmer's own bull 30100. That bull becomes 501 in the
        // target, one past bull 500.
        b.exec(QStringLiteral("UPDATE T_Servicios SET Id_Semental = 30100 WHERE Id_Vaca = 30001 AND N_Servicio = 1"));
        // The calf of cow 30002 by bull 30100 is linked to fattening row 1. It becomes calf 42,
        // after calf 41 of cow 30001, and its bull becomes 501.
        b.exec(QStringLiteral("UPDATE T_Partos SET Id_Semental = 30100, Id_Cebo = 1 WHERE Id_Vaca = 30002"));
        // The fattening row points at the calf and the cow, so the transfer must remap its
        // Id_Parto to 42 along with the calf.
        b.exec(QStringLiteral("UPDATE T_Cebo SET Id_Parto = 30002, Id_Vaca = 30002 WHERE Id_Ganadero = 30"));
        tx.commit();

        destino = c.ruta(QStringLiteral("Base de Datos/BD_VacunoP.mdb"));
        db::Database p = db::Database::open(destino);
        auto tp = p.transaction();
        // Forty existing calves, so transferred calves start at 41.
        for (int i = 1; i <= 40; ++i) p.exec(QStringLiteral("INSERT INTO T_Partos (Id_Parto, Id_Vaca) VALUES (?, 1)"), {i});
        p.exec(QStringLiteral("INSERT INTO T_Sementales (Id_Semental, Id_Ganadero) VALUES (500, 1)"));
        p.exec(QStringLiteral("INSERT INTO T_Direcciones (Id_Direccion, Id_GV) VALUES (600, 1)"));
        // Bull 500, address 600 and cycle 70 already exist, so new ones take 501, 601, 71 and 72.
        p.exec(QStringLiteral("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto) VALUES (70, 1, 2024, 0)"));
        tp.commit();
    }
    void TearDown() override { Clock::release(); }
    std::int64_t traspasar() {
        return traspaso::Traspasar(Conexion(), 30, destino, c.ruta(QStringLiteral("Temp")), azar);
    }

    CarpetaPrueba c;
    QString destino;
    // A fixed seed makes any randomly chosen farmer code repeat from run to run.
    QRandomGenerator azar{7};
};

TEST_F(Traspaso, ElGanaderoConservaSuCodigoYSusVacasCuandoEstaLibre) {
    // Dumps the source first, to prove the transfer only reads from the collective database.
    const QStringList origen = fincas::volcado(Conexion());
    EXPECT_EQ(traspasar(), 30);
    EXPECT_EQ(fincas::volcado(Conexion()), origen);
    // The transfer works through Temp/xTemp.mdb and must remove it once it has finished.
    EXPECT_FALSE(QFileInfo::exists(c.ruta(QStringLiteral("Temp/xTemp.mdb"))));

    db::Database p = db::Database::open(destino);
    // Registration date from the fixed clock, no de-registration date, and address 601 (600 + 1).
    EXPECT_EQ(columna(p, "SELECT Id_Ganadero || ' ' || FechaAlta || ' ' || ifnull(FechaBaja, '-') || ' ' || Id_Direccion"
                         " FROM T_Ganaderos WHERE Id_Ganadero = 30"),
              QStringList{"30 2024-03-05 - 601"});
    EXPECT_EQ(columna(p, "SELECT Id_Direccion || '/' || Id_GV FROM T_Direcciones WHERE Id_GV = 30"), QStringList{"601/30"});
    // Code 30 is free in the target, so the cows keep their codes.
    EXPECT_EQ(columna(p, "SELECT Id_Vaca FROM T_Vacas"), QStringList({"30001", "30002"}));
    EXPECT_EQ(columna(p, "SELECT Id_Semental FROM T_Sementales WHERE Id_Ganadero = 30"), QStringList{"501"});
    // Bull pathology rows follow the bull from 30100 to 501.
    EXPECT_EQ(columna(p, "SELECT Id_Animal FROM T_PatologiaSem"), QStringList{"501"});
    EXPECT_EQ(columna(p, "SELECT Id_Animal FROM T_PatologiaSemR"), QStringList{"501"});
    // Cycles are numbered after the target's maximum of 70, one per cow.
    EXPECT_EQ(columna(p, "SELECT Id_Cubricion || ' ' || Id_Vaca FROM T_Cubriciones WHERE Id_Vaca > 1"),
              QStringList({"71 30001", "72 30002"}));
    // Only the farmer's own bull is remapped. The service with no bull stays empty.
    EXPECT_EQ(columna(p, "SELECT Id_Vaca || ' ' || N_Servicio || ' ' || ifnull(Id_Semental, '') FROM T_Servicios"),
              QStringList({"30001 1 501", "30001 2 1001", "30002 1 "}));
    EXPECT_EQ(columna(p, "SELECT Id_Parto || ' ' || Id_Vaca || ' ' || ifnull(Id_Semental, '') FROM T_Partos WHERE Id_Parto > 40"),
              QStringList({"41 30001 ", "42 30002 501"}));
    // The fattening row keeps Id_Cebo 1 but now points at calf 42.
    EXPECT_EQ(columna(p, "SELECT Id_Cebo || ' ' || Id_Parto || ' ' || Id_Vaca FROM T_Cebo"), QStringList{"1 42 30002"});
    // Every sanitary table has one row per cow, still under farmer 30.
    for (const QString& t : fincas::tablasSanitarias())
        EXPECT_EQ(columna(p, "SELECT Id_Ganadero || ' ' || Id_Vaca FROM " + t), QStringList({"30 30001", "30 30002"}))
            << t.toStdString();
    // Farmer-level tables carry the code unchanged.
    for (const char* t : {"T_IPR", "T_FechasVacu", "T_Vacunaciones"})
        EXPECT_EQ(columna(p, QStringLiteral("SELECT Id_Ganadero FROM ") + t), QStringList{"30"}) << t;
}

TEST_F(Traspaso, UnCodigoOcupadoSeCambiaYLasVacasSeNumeranDesdeElNuevo) {
    // Code 30 is now taken by another farmer in the target, so the transferred farmer needs a new
    // code.
    db::Database::open(destino).exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero, Nombre) VALUES (30, 'Otro')"));
    const std::int64_t nuevo = traspasar();
    // New farmer codes are drawn from 1000 to 9999.
    EXPECT_GE(nuevo, 1000);
    EXPECT_LE(nuevo, 9999);
    db::Database p = db::Database::open(destino);
    const QString g = QString::number(nuevo);
    EXPECT_EQ(columna(p, "SELECT Nombre FROM T_Ganaderos WHERE Id_Ganadero = 30"), QStringList{"Otro"});
    // Cow codes are rebuilt as the new code followed by a three-digit sequence: code 1234 would
    // give 1234001 and 1234002.
    EXPECT_EQ(columna(p, "SELECT Id_Vaca FROM T_Vacas WHERE Id_Ganadero = " + g), QStringList({g + "001", g + "002"}));
    EXPECT_EQ(columna(p, "SELECT Id_Vaca FROM T_Mamitis"), QStringList({g + "001", g + "002"}));
    // The fattening row moves to the new farmer and the renumbered cow, while calf 42 is numbered
    // as before.
    EXPECT_EQ(columna(p, "SELECT Id_Ganadero || ' ' || Id_Parto || ' ' || Id_Vaca FROM T_Cebo"), QStringList{g + " 42 " + g + "002"});
    EXPECT_EQ(columna(p, "SELECT DISTINCT Id_Vaca FROM T_IBRBVD"), QStringList({g + "001", g + "002"}));
}

// A failure (a kept cow code another farmer of the target has) leaves the
// target as it was. The next transfer succeeds, even over what a killed one
// left in Temp, and leaves nothing there.
TEST_F(Traspaso, UnFalloDejaElDestinoComoEstaba) {
    // Cow 30002 already belongs to farmer 5 in the target, so keeping the cow codes collides and
    // the transfer throws.
    db::Database::open(destino).exec(QStringLiteral("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero) VALUES (30002, 5)"));
    // A fingerprint of the target file, so the check covers the whole file and not just its rows.
    const QByteArray antes = fincas::huella(destino);
    EXPECT_THROW(traspasar(), ErrorApp);
    EXPECT_EQ(fincas::huella(destino), antes);
    const QString temporal = c.ruta(QStringLiteral("Temp/xTemp.mdb"));
    // A failed run also removes its temporary copy.
    EXPECT_FALSE(QFileInfo::exists(temporal));

    // Leaves the debris of a killed run: a temporary copy, a hot journal, a stray sidecar file and
    // a cut-off write. The next transfer has to succeed over all of them.
    QFile::copy(destino, temporal);
    restos::diarioCaliente(temporal);
    escribirFichero(temporal + QStringLiteral("-mj0A1B2C9D3"), temporal.toUtf8());
    restos::escrituraCortada(temporal, destino);
    // Removes the colliding cow so the retry can succeed.
    db::Database::open(destino).exec(QStringLiteral("DELETE FROM T_Vacas WHERE Id_Ganadero = 5"));
    EXPECT_EQ(traspasar(), 30);
    // `sobrantes` lists the leftover files in a folder, and both folders must be empty.
    EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Temp"))).isEmpty());
    EXPECT_TRUE(restos::sobrantes(c.ruta(QStringLiteral("Base de Datos"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(temporal));
    {
        db::Database p = db::Database::open(destino);
        EXPECT_EQ(columna(p, "SELECT Id_Vaca FROM T_Vacas WHERE Id_Ganadero = 30"), QStringList({"30001", "30002"}));
    }

    try {
        // A target that is the connection's own file is refused with kMismoFichero.
        traspaso::Traspasar(Conexion(), 30, Conexion().path(), c.ruta(QStringLiteral("Temp")), azar);
        ADD_FAILURE();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), intercambio::kMismoFichero);
    }
}

TEST_F(Traspaso, SiguienteClaveYCodigoLibre) {
    db::Database p = db::Database::open(destino);
    // An empty table gives key 1.
    EXPECT_EQ(traspaso::DameInd_D(p, "T_Vacas", "Id_Vaca"), 1);
    for (int k : {3, 7, 12}) p.exec(QStringLiteral("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero) VALUES (?, 9)"), {k});
    // The result is max + 1, so 12 gives 13 and the gaps at 1–2, 4–6 and 8–11 are not reused.
    EXPECT_EQ(traspaso::DameInd_D(p, "T_Vacas", "Id_Vaca"), 13);
    // The filter is applied with a bound value; farmer 8 has no cows, so the result is 1.
    EXPECT_EQ(traspaso::DameInd_D(p, "T_Vacas", "Id_Vaca", "Id_Ganadero = ?", {8}), 1);

    auto tx = p.transaction();
    // Fills every code from 1000 to 9999 except one, inside a single transaction.
    for (int g = 1000; g <= 9999; ++g)
        if (g != 4321) p.exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero) VALUES (?)"), {g});
    EXPECT_EQ(traspaso::DameCodG(p, azar), 4321);  // the only one free
    // Once the range is full, DameCodG throws kSinCodigoLibre with a readable message.
    p.exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero) VALUES (4321)"));
    try {
        traspaso::DameCodG(p, azar);
        ADD_FAILURE();
    } catch (const ErrorApp& e) {
        EXPECT_EQ(e.numero(), traspaso::kSinCodigoLibre);
        EXPECT_TRUE(e.descripcion().startsWith("No queda ningún código de ganadero libre"));
    }
}

TEST_F(Traspaso, ElDialogoDelTraspaso) {
    intercambio::registrarComandos();
    PasoGanaderos* visto = nullptr;
    // The modal executor is replaced so the command only hands over the widget, which the test
    // captures. Returning 0 stands for the modal result.
    ui::usarEjecutorModal([&](QWidget& w) {
        visto = dynamic_cast<PasoGanaderos*>(&w);
        return 0;
    });
    comandos::ejecutar(comandos::kPasoControlTecnicoPersonal);
    // Restores the executor and clears the registry before any ASSERT, so a failure cannot leak
    // them into other tests.
    ui::usarEjecutorModal({});
    comandos::olvidarTodos();
    ASSERT_TRUE(visto);
    PasoGanaderos& w = *visto;
    EXPECT_EQ(w.windowTitle(), " Paso a Control Técnico Personal");
    QListWidget* lista = w.filtro->lstGanadero;
    ASSERT_EQ(lista->count(), 2);  // the de-registered farmers alone, by name
    EXPECT_EQ(lista->item(0)->text(), "Alba ");
    EXPECT_EQ(lista->item(1)->text(), "Zacarías ");

    w.B_Aceptar->click();
    // Accepting with nothing checked only warns.
    EXPECT_EQ(c.mensajes.ultimo().texto, "Debe Seleccionar un Ganadero");
    lista->item(0)->setCheckState(Qt::Checked);
    // The list allows a single choice, so checking one entry unchecks the other.
    lista->item(1)->setCheckState(Qt::Checked);  // unchecks the first
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked);
    const QByteArray antes = fincas::huella(destino);
    // Answering No at the confirmation leaves the target byte for byte as it was.
    c.mensajes.responder(ui::Respuesta::No);
    w.B_Aceptar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Confirme el Paso de Datos del Ganadero: Zacarías ");
    EXPECT_EQ(fincas::huella(destino), antes);

    // Moves the target aside to trigger the missing-file message. The file is moved back before
    // the final attempt.
    QFile::rename(destino, destino + ".aparte");
    w.B_Aceptar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Error en localización de Base de datos Personal.\r\n\r\nCompruebe que el Fichero:" +
                                             destino + " exista.");
    QFile::rename(destino + ".aparte", destino);
    w.B_Aceptar->click();
    EXPECT_EQ(c.mensajes.ultimo().texto, "Proceso Finalizado");
    // A successful transfer closes the dialog.
    EXPECT_FALSE(ui::cargado<PasoGanaderos>());
    db::Database p = db::Database::open(destino);
    EXPECT_EQ(columna(p, "SELECT Nombre FROM T_Ganaderos WHERE Id_Ganadero = 30"), QStringList{"Zacarías"});
}

}  // namespace
