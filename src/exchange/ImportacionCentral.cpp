/*
 * Merges a veterinarian's exchange file into the collective database on the program's connection.
 * prepararCopia must come first: it checks the file, clears what earlier runs left and copies the
 * file into the Temp folder. Importar then attaches that copy as "imp", settles which veterinarian
 * is meant and splits the file's own farmers into those taken and those owned elsewhere. It takes
 * a backup, then in one transaction replaces every row hanging on the taken farmers with the
 * file's. Scratch tables in temp hold the ids of those farmers and of their cows and bulls from
 * both databases, so the deletes also reach old rows the file no longer carries.
 */
#include "exchange/ImportacionCentral.h"

#include "ErrorApp.h"
#include "exchange/Adjunto.h"
#include "shell/ComprobarBase.h"
#include "shell/FicherosBase.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"

#include <QDir>
#include <QFile>

namespace importacion {

namespace {

// The farmers taken, their cows and their bulls (the collective database's
// and the file's), as scratch tables of the connection.
const QString kGanaderos = QStringLiteral("temp.x_imp_ganaderos");
const QString kVacas = QStringLiteral("temp.x_imp_vacas");
const QString kToros = QStringLiteral("temp.x_imp_toros");

// The folder of the import copies.
const QString kTemporal = QStringLiteral("Temp");

// For example, dentro("Id_Vaca", kVacas) gives "Id_Vaca IN (SELECT Id FROM temp.x_imp_vacas)".
QString dentro(const QString& columna, const QString& conjunto) {
    return columna + QStringLiteral(" IN (SELECT Id FROM ") + conjunto + QLatin1Char(')');
}

// Deletes the main rows whose column is in the set `borrar`, then inserts the file's rows matching
// `tomar`. Because the ids cover both databases, rows the file dropped go too. SELECT * requires
// the two tables' columns in the same order.
void reemplazarPor(db::Database& b, const QString& tabla, const QString& columna, const QString& borrar,
                   const QString& tomar, const QString& orden = {}) {
    b.exec(QStringLiteral("DELETE FROM main.%1 WHERE %2").arg(tabla, dentro(columna, borrar)));
    b.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM imp.%1 WHERE %2%3")
               .arg(tabla, tomar, orden.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orden));
}

// A joining veterinarian is the file's first row by rowid. A known one is looked up by login name
// in the collective database, lowest Id first. Either way a missing one throws kSinVeterinario.
db::Value veterinarioDelFichero(db::Database& b, const QString& usuario, bool nuevo) {
    if (nuevo) {
        const db::Value v = b.scalar(QStringLiteral("SELECT Id_Veterinario FROM imp.T_Veterinarios ORDER BY rowid LIMIT 1"));
        if (v.isNull())
            throw ErrorApp(intercambio::kSinVeterinario, QStringLiteral("El fichero no trae el veterinario que se une"));
        return v;
    }
    const db::Value v = b.scalar(
        QStringLiteral("SELECT Id_Veterinario FROM main.T_Veterinarios WHERE Usuario = ? ORDER BY Id_Veterinario LIMIT 1"),
        {usuario});
    if (v.isNull())
        throw ErrorApp(intercambio::kSinVeterinario,
                       QStringLiteral("Ningún veterinario de la Base Central tiene el usuario: ") + usuario);
    return v;
}

// The farmers a known veterinarian's file brings must be his, or of no
// veterinarian: a farmer that names another one (a code the collective
// database or the file knows) shows the file is not his, and it is refused
// whole.
void comprobarRemitente(db::Database& b, const QString& usuario) {
    QStringList otros;
    // Each offending veterinarian is named by the first non-empty of: the collective's Usuario,
    // the file's Usuario, the collective's NombreVet, the file's NombreVet, or "de código N".
    // Farmers whose veterinarian code neither database knows pass the check.
    for (const auto& r : b.query(
             QStringLiteral("SELECT DISTINCT coalesce(nullif(m.Usuario, ''), nullif(f.Usuario, ''), nullif(m.NombreVet, ''),"
                            " nullif(f.NombreVet, ''), 'de código ' || g.Id_Veterinario)"
                            " FROM imp.T_Ganaderos g"
                            " LEFT JOIN main.T_Veterinarios m ON m.Id_Veterinario = g.Id_Veterinario"
                            " LEFT JOIN imp.T_Veterinarios f ON f.Id_Veterinario = g.Id_Veterinario"
                            " WHERE g.TorosComun = 'No' AND (m.Id_Veterinario IS NOT NULL OR f.Id_Veterinario IS NOT NULL)"
                            " AND g.Id_Veterinario NOT IN (SELECT Id_Veterinario FROM main.T_Veterinarios WHERE Usuario = ?)"
                            " ORDER BY 1"),
             {usuario}))
        otros << r.text(0);
    if (otros.isEmpty()) return;
    // The message uses the singular or the plural according to how many veterinarians were found.
    throw ErrorApp(intercambio::kOtroVeterinario,
                   QStringLiteral("El fichero no es del veterinario %1: trae ganaderos %2 %3. No se ha importado nada.")
                       .arg(usuario, otros.size() == 1 ? QStringLiteral("del veterinario") : QStringLiteral("de los veterinarios"),
                            otros.join(QStringLiteral(", "))));
}

// The veterinarian who joins: the file's first row and its own address row.
void anadirVeterinario(db::Database& b) {
    b.exec(QStringLiteral("INSERT INTO main.T_Veterinarios SELECT * FROM imp.T_Veterinarios"
                          " WHERE rowid = (SELECT min(rowid) FROM imp.T_Veterinarios)"));
    // The address is copied only when its Id_Direccion and Id_GV match that first veterinarian's
    // and both are above 0.
    b.exec(QStringLiteral("INSERT INTO main.T_Direcciones SELECT d.* FROM imp.T_Direcciones d"
                          " JOIN (SELECT Id_Veterinario, Id_Direccion FROM imp.T_Veterinarios ORDER BY rowid LIMIT 1) v"
                          " ON d.Id_Direccion = v.Id_Direccion AND d.Id_GV = v.Id_Veterinario"
                          " WHERE v.Id_Veterinario > 0 AND v.Id_Direccion > 0"));
}

}  // namespace

QString ficheroCopia(const QString& usuario) {
    // One copy per user name, in the Temp folder under the application's path.
    return rutaAplicacion(kTemporal + QStringLiteral("/Imp_Cli_") + usuario + QStringLiteral(".mdb"));
}

QString prepararCopia(const QString& origen, const QString& usuario) {
    comprobar_base::comprobarFichero(origen);
    const QString copia = ficheroCopia(usuario);
    // The copy's path must not be the file being imported, since the copy is written over.
    intercambio::comprobarDistinto(copia, origen);
    // What earlier runs left: import copies (of any user) with their
    // journals, and a backup half written.
    ficheros::borrarRestos(rutaAplicacion(kTemporal), QStringLiteral("Imp_Cli_.*\\.mdb"), true, origen);
    intercambio::borrarRestosDeCopias(intercambio::kPrefijoColectiva);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(rutaAplicacion(kTemporal)))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede crear la carpeta Temp"));
    ficheros::copiarBase(origen, copia);
    return copia;
}

Resultado Importar(const QString& copia, const QString& usuario, bool veterinarioNuevo,
                   const intercambio::Progreso& progreso) {
    using intercambio::avanzar;
    db::Database& b = Conexion();
    intercambio::comprobarDistinto(copia, b.path());
    modulo().area.cerrarTodos();
    // The file stays attached as "imp" until Importar returns or throws, through the whole
    // transaction.
    intercambio::Adjunto adjunto(b, copia, QStringLiteral("imp"));
    const db::Value veterinario = veterinarioDelFichero(b, usuario, veterinarioNuevo);
    // A joining veterinarian has no farmers yet in the collective database, so the sender check is
    // skipped.
    if (!veterinarioNuevo) comprobarRemitente(b, usuario);

    Resultado r;
    // For each of the file's farmers not marked TorosComun 'Sí'... strictly, each with TorosComun
    // 'No': it is owned elsewhere when the collective database has it under another veterinarian
    // (IS NOT also counts a NULL one) or marked TorosComun 'Sí'; otherwise it is taken. For
    // example, farmer 12 under veterinarian 3, imported for veterinarian 5, is owned elsewhere.
    for (const auto& f : b.query(QStringLiteral(
             "SELECT f.Id_Ganadero, m.Id_Ganadero IS NOT NULL AND (m.Id_Veterinario IS NOT ? OR m.TorosComun = 'Sí')"
             " FROM imp.T_Ganaderos f LEFT JOIN main.T_Ganaderos m ON m.Id_Ganadero = f.Id_Ganadero"
             " WHERE f.TorosComun = 'No' ORDER BY f.Id_Ganadero"),
                                 {veterinario}))
        (f.value(1).toInt() ? r.ajenos : r.tomados) << f.text(0);
    // With no farmer taken there is no backup and no change, and copiaSeguridad stays empty.
    if (r.tomados.isEmpty()) return r;
    avanzar(progreso, 2);

    // The backup is taken before the transaction begins; any failure below deletes it again.
    r.copiaSeguridad = intercambio::copiaDeSeguridad(b, intercambio::kPrefijoColectiva);
    try {
        auto tx = b.transaction();
        avanzar(progreso, 10);
        if (veterinarioNuevo) anadirVeterinario(b);

        // The Id primary key lets the INSERT OR IGNORE below add a cow or bull present in both
        // databases only once.
        b.exec(QStringLiteral("CREATE TEMP TABLE x_imp_ganaderos (Id INTEGER PRIMARY KEY)"));
        for (const QString& g : r.tomados) b.exec(QStringLiteral("INSERT INTO ") + kGanaderos + QStringLiteral(" VALUES (?)"), {g.toLongLong()});
        b.exec(QStringLiteral("CREATE TEMP TABLE x_imp_vacas (Id INTEGER PRIMARY KEY)"));
        b.exec(QStringLiteral("CREATE TEMP TABLE x_imp_toros (Id INTEGER PRIMARY KEY)"));
        // Both schemas are read, so a cow kept in the collective database but gone from the file
        // still has its rows deleted.
        for (const char* esquema : {"main", "imp"}) {
            b.exec(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT Id_Vaca FROM %2.T_Vacas WHERE %3")
                       .arg(kVacas, QString::fromUtf8(esquema), dentro(QStringLiteral("Id_Ganadero"), kGanaderos)));
            b.exec(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT Id_Semental FROM %2.T_Sementales WHERE %3")
                       .arg(kToros, QString::fromUtf8(esquema), dentro(QStringLiteral("Id_Ganadero"), kGanaderos)));
        }

        // This user's journal rows are replaced by the file's; IS makes rows with NULL fields
        // count as equal, so exact duplicates are not added twice.
        b.exec(QStringLiteral("DELETE FROM main.Historial WHERE Equipo = ?"), {usuario});
        b.exec(QStringLiteral("INSERT INTO main.Historial SELECT * FROM imp.Historial h WHERE NOT EXISTS"
                              " (SELECT 1 FROM main.Historial m WHERE m.Equipo IS h.Equipo AND m.Fecha IS h.Fecha"
                              " AND m.Operacion IS h.Operacion)"));
        avanzar(progreso, 20);

        const QString deGanadero = dentro(QStringLiteral("Id_Ganadero"), kGanaderos);
        for (const QString& tabla : intercambio::tablasDeGanadero()) {
            // T_FechasVacu rows are inserted in Ln order within each farmer.
            reemplazarPor(b, tabla, QStringLiteral("Id_Ganadero"), kGanaderos, deGanadero,
                          tabla == QStringLiteral("T_FechasVacu") ? QStringLiteral("Id_Ganadero, Ln") : QStringLiteral("Id_Ganadero"));
        }
        avanzar(progreso, 50);
        // Only the file's cows of the taken farmers are inserted, while the delete covered cows
        // from both databases.
        const QString vacasDelFichero =
            QStringLiteral("Id_Vaca IN (SELECT Id_Vaca FROM imp.T_Vacas WHERE %1)").arg(deGanadero);
        for (const QString& t : intercambio::tablasDeVaca()) reemplazarPor(b, t, QStringLiteral("Id_Vaca"), kVacas, vacasDelFichero);
        avanzar(progreso, 80);
        const QString torosDelFichero =
            QStringLiteral("Id_Animal IN (SELECT Id_Semental FROM imp.T_Sementales WHERE %1)").arg(deGanadero);
        for (const QString& t : intercambio::tablasDeToro()) reemplazarPor(b, t, QStringLiteral("Id_Animal"), kToros, torosDelFichero);

        // Addresses go while their farmers' rows still say whose they are.
        b.exec(QStringLiteral("DELETE FROM main.T_Direcciones WHERE Id_GV IN (SELECT Id_Ganadero FROM main.T_Ganaderos WHERE %1)")
                   .arg(deGanadero));
        b.exec(QStringLiteral("DELETE FROM main.T_Ganaderos WHERE ") + deGanadero);
        b.exec(QStringLiteral("INSERT INTO main.T_Ganaderos SELECT * FROM imp.T_Ganaderos WHERE TorosComun = 'No' AND %1"
                              " ORDER BY Id_Ganadero").arg(deGanadero));
        // Only the listed columns are copied; any other column of the collective's T_Direcciones
        // takes its default.
        const QString columnas = QStringLiteral("Id_Direccion, Id_GV, Direccion, Complemento, Codigo_Postal, Localidad,"
                                                " Provincia, TelefonoP, TelefonoM, FAX, Email");
        b.exec(QStringLiteral("INSERT INTO main.T_Direcciones (%1) SELECT %1 FROM imp.T_Direcciones WHERE %2")
                   .arg(columnas, dentro(QStringLiteral("Id_GV"), kGanaderos)));
        avanzar(progreso, 95);

        for (const QString& t : {kGanaderos, kVacas, kToros}) b.exec(QStringLiteral("DROP TABLE ") + t);
        // The journal row is written before the commit, after every change above has succeeded.
        GuardarHistorial(QStringLiteral("Importar Datos de: ") + usuario, QStringLiteral("Ok"));
        avanzar(progreso, 100);
        tx.commit();
    } catch (...) {
        QFile::remove(r.copiaSeguridad);
        throw;
    }
    return r;
}

}  // namespace importacion
