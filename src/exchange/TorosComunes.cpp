/*
 * Moves the farmers who hold common bulls between the open database and the bulls file, in both
 * directions. Exportar empties a scratch copy of the bulls file and refills it from the attached
 * central database, copies it to `destino`, and lets ficheros::escribirYSustituir put it in the
 * bulls file's place. Importar copies the chosen file over the bulls file, attaches it as "toros",
 * and sorts its common farmers into tomados and ajenos. It then replaces the tomados' rows in one
 * transaction, using the key lists kTomados and kToros, which it drops before commit. Last,
 * renombrarSementales refreshes the bull names kept in calves and services.
 */
#include "exchange/TorosComunes.h"

#include "ErrorApp.h"
#include "exchange/Adjunto.h"
#include "exchange/Intercambio.h"
#include "shell/Arranque.h"
#include "shell/ComprobarBase.h"
#include "shell/EsquemaPrograma.h"
#include "shell/FicherosBase.h"
#include "shell/Modulo.h"

namespace toros_comunes {

namespace {

// Importar creates these as x_tc_ganaderos and x_tc_toros in the temp schema, so the names here
// must match its CREATE statements.
const QString kTomados = QStringLiteral("temp.x_tc_ganaderos");
const QString kToros = QStringLiteral("temp.x_tc_toros");

// The names of services and calves follow the bull they name.
void renombrarSementales(db::Database& b, const QString& tabla) {
    // IS NOT also rewrites a NULL name, and COLLATE BINARY also rewrites a name that differs only
    // in case. A row whose Id_Semental has no bull in T_Sementales keeps its name.
    b.exec(QStringLiteral("UPDATE main.%1 SET Semental = s.NombreC FROM main.T_Sementales s"
                          " WHERE s.Id_Semental = main.%1.Id_Semental AND main.%1.Semental IS NOT s.NombreC COLLATE BINARY")
               .arg(tabla));
}

}  // namespace

QString ficheroToros() {
    const QString fichero = db::origenes().fichero(arranque::kOrigenToros);
    // An empty file name means the data source is not registered, so no path is returned.
    if (fichero.isEmpty())
        throw ErrorApp(errores::kErrorAcceso, QStringLiteral("El origen de datos no existe: ") + arranque::kOrigenToros);
    return fichero;
}

std::vector<Linea> lineasExportacion(db::Database& base) {
    std::vector<Linea> lineas;
    // The LEFT JOIN keeps a common farmer without bulls as one row with NULL bull columns. Such a
    // row gets the key "-1" below.
    for (const auto& r : base.query(QStringLiteral(
             "SELECT g.Apodo, s.NombreC, s.Id_Semental FROM T_Ganaderos g LEFT JOIN T_Sementales s"
             " ON g.Id_Ganadero = s.Id_Ganadero WHERE g.TorosComun = 'Sí'"
             " ORDER BY g.Apodo COLLATE ESP, s.NombreC COLLATE ESP")))
        lineas.push_back({r.text(0) + QStringLiteral(" ... ") + r.text(1),
                          r.value(2).isNull() ? QStringLiteral("-1") : r.text(2)});
    return lineas;
}

void Exportar(db::Database& base, const QString& toros, const QString& destino) {
    // Neither `toros` nor the open database may be the target, since the target is overwritten.
    intercambio::comprobarDistinto(destino, toros);
    intercambio::comprobarDistinto(destino, base.path());
    // Checks that the bulls file has the bulls tables before it is used as a template.
    comprobar_base::comprobarFichero(toros, esquema::tablasToros());
    ficheros::borrarProvisionales(toros);  // what a killed export left
    const QString nuevo = ficheros::provisional(toros);
    ficheros::escribirYSustituir(nuevo, toros, [&] {
        // The scratch file starts as a copy of the bulls file, so it keeps that file's tables,
        // which are then emptied and refilled.
        db::Database::open(toros).backupTo(nuevo);
        {
            db::Database t = db::Database::open(nuevo);
            // Attached as "central" so the INSERT … SELECT below can read the open database inside
            // this file's transaction.
            intercambio::Adjunto central(t, base.path(), QStringLiteral("central"));
            auto tx = t.transaction();
            for (const QString& tabla : esquema::tablasToros()) t.exec(QStringLiteral("DELETE FROM main.") + tabla);
            // Order matters: the address, bull and test conditions read main.T_Ganaderos and
            // main.T_Sementales, so those tables must be filled first. `d` is the central row
            // being copied.
            const std::pair<const char*, const char*> copias[] = {
                {"T_Ganaderos", "TorosComun = 'Sí'"},
                {"T_Direcciones", "EXISTS (SELECT 1 FROM main.T_Ganaderos g WHERE g.Id_Ganadero = d.Id_GV"
                                  " AND g.Id_Direccion = d.Id_Direccion)"},
                {"T_Sementales", "Id_Ganadero IN (SELECT Id_Ganadero FROM main.T_Ganaderos)"},
                {"T_PatologiaSem", "Id_Animal IN (SELECT Id_Semental FROM main.T_Sementales)"},
                {"T_PatologiaSemR", "Id_Animal IN (SELECT Id_Semental FROM main.T_Sementales)"},
            };
            for (const auto& [tabla, condicion] : copias)
                t.exec(QStringLiteral("INSERT INTO main.%1 SELECT d.* FROM central.%1 d WHERE %2")
                           .arg(QString::fromUtf8(tabla), QString::fromUtf8(condicion)));
            // The inner braces end tx, central and t before the scratch file is copied to
            // `destino`.
            tx.commit();
        }
        // The file goes out before Toros.mdb changes: a target that cannot be
        // written leaves both as they were.
        ficheros::copiarBase(nuevo, destino);
    });
}

Resultado Importar(const QString& fichero, const QString& toros) {
    db::Database& b = Conexion();
    intercambio::comprobarDistinto(fichero, toros);
    intercambio::comprobarDistinto(fichero, b.path());
    comprobar_base::comprobarFichero(fichero, esquema::tablasToros());
    // The bulls file is replaced before the transaction starts, and the program's connection then
    // attaches it as "toros".
    ficheros::copiarBase(fichero, toros);

    modulo().area.cerrarTodos();
    intercambio::Adjunto adjunto(b, toros, QStringLiteral("toros"));
    Resultado r;
    // The second column is true only when a local farmer with that code exists and his TorosComun
    // is not 'Sí' (NULL counts as not 'Sí'). Example: file farmer 12 with local 12 at 'No' goes to
    // ajenos; with local 12 at 'Sí' or absent, he goes to tomados.
    for (const auto& f : b.query(QStringLiteral(
             "SELECT f.Id_Ganadero, m.Id_Ganadero IS NOT NULL AND ifnull(m.TorosComun, '') <> 'Sí' FROM toros.T_Ganaderos f"
             " LEFT JOIN main.T_Ganaderos m ON m.Id_Ganadero = f.Id_Ganadero"
             " WHERE f.TorosComun = 'Sí' ORDER BY f.Id_Ganadero")))
        (f.value(1).toInt() ? r.ajenos : r.tomados) << f.text(0);

    auto tx = b.transaction();
    b.exec(QStringLiteral("CREATE TEMP TABLE x_tc_ganaderos (Id INTEGER PRIMARY KEY)"));
    for (const QString& g : r.tomados) b.exec(QStringLiteral("INSERT INTO ") + kTomados + QStringLiteral(" VALUES (?)"), {g.toLongLong()});
    const QString deTomados = QStringLiteral("Id_Ganadero IN (SELECT Id FROM %1)").arg(kTomados);
    b.exec(QStringLiteral("CREATE TEMP TABLE x_tc_toros (Id INTEGER PRIMARY KEY)"));
    // Collects the bull keys of the tomados from both sides, local and file. OR IGNORE drops a key
    // that both sides share, so the test rows of local bulls the file no longer has are deleted
    // too.
    for (const char* esquema : {"main", "toros"})
        b.exec(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT Id_Semental FROM %2.T_Sementales WHERE %3")
                   .arg(kToros, QString::fromUtf8(esquema), deTomados));

    b.exec(QStringLiteral("DELETE FROM main.T_Ganaderos WHERE ") + deTomados);
    b.exec(QStringLiteral("INSERT INTO main.T_Ganaderos SELECT * FROM toros.T_Ganaderos WHERE ") + deTomados);
    // Each farmer's own address row, by the pair the file names.
    const QString direccionDelFichero =
        QStringLiteral("EXISTS (SELECT 1 FROM toros.T_Ganaderos g WHERE g.Id_Ganadero = d.Id_GV"
                       " AND g.Id_Direccion = d.Id_Direccion AND g.Id_Ganadero IN (SELECT Id FROM %1))")
            .arg(kTomados);
    // Only address rows that are a tomado's own pair in the file are deleted and inserted. Other
    // local address rows stay.
    b.exec(QStringLiteral("DELETE FROM main.T_Direcciones AS d WHERE ") + direccionDelFichero);
    b.exec(QStringLiteral("INSERT INTO main.T_Direcciones SELECT * FROM toros.T_Direcciones d WHERE ") + direccionDelFichero);
    for (const QString& t : intercambio::tablasDeToro()) {
        // Deletes the tests of every bull in kToros, old or new. The insert then takes only the
        // file's tests of the file's bulls of the tomados.
        b.exec(QStringLiteral("DELETE FROM main.%1 WHERE Id_Animal IN (SELECT Id FROM %2)").arg(t, kToros));
        b.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM toros.%1 WHERE Id_Animal IN"
                              " (SELECT Id_Semental FROM toros.T_Sementales WHERE %2)")
                   .arg(t, deTomados));
    }
    b.exec(QStringLiteral("DELETE FROM main.T_Sementales WHERE ") + deTomados);
    b.exec(QStringLiteral("INSERT INTO main.T_Sementales SELECT * FROM toros.T_Sementales WHERE ") + deTomados);
    // Runs after the bulls are replaced, so the names come from the imported bulls.
    renombrarSementales(b, QStringLiteral("T_Partos"));
    renombrarSementales(b, QStringLiteral("T_Servicios"));
    // Dropped so that a later Importar on the same connection can create them again.
    for (const QString& t : {kTomados, kToros}) b.exec(QStringLiteral("DROP TABLE ") + t);
    tx.commit();
    return r;
}

}  // namespace toros_comunes
