/*
 * Builds the application's database files from SQL scripts kept in a schema folder, and stores
 * office users in them. ficherosAplicacion describes three files: two are built from the schema
 * script and the fixed-content script, and one is built from the schema alone and then cut down to
 * a list of tables. crearBase writes a file under a ".nuevo" name inside one transaction and
 * renames it into place only after every step has succeeded. crearBasesAplicacion runs crearBase
 * for each file not yet present, and anadirUsuarioOficina opens the files that keep every table.
 */
#include "EscritorBases.h"

#include "ErrorApp.h"
#include "db/Database.h"
#include "shell/ClavesOficina.h"
#include "shell/EsquemaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace escritor {

// The paths are only joined here, not checked. anadirUsuarioOficina passes an empty folder because
// it reads only nombre and tablas.
QList<FicheroBase> ficherosAplicacion(const QString& carpetaEsquema) {
    const QDir d(carpetaEsquema);
    const QString guion = d.filePath(QStringLiteral("schema.sql"));
    const QStringList comun{guion, d.filePath(QStringLiteral("fixed-content.sql"))};
    return {
        {QStringLiteral("BD_VacunoC.mdb"), comun, {}},
        {QStringLiteral("BD_VacunoP.mdb"), comun, {}},
        {QStringLiteral("Toros.mdb"), {guion}, esquema::tablasToros()},
    };
}

namespace {

QString leerGuion(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede leer %1").arg(ruta));
    return QString::fromUtf8(f.readAll());
}

// Drops every table but `conservar`; their indexes go with them.
void quedarseCon(db::Database& base, const QStringList& conservar) {
    QStringList sobran;
    // The comparison ignores case, so an entry in `conservar` matches a table whatever case the
    // script used for its name.
    for (const auto& r : base.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        if (!conservar.contains(r.text(0), Qt::CaseInsensitive)) sobran << r.text(0);
    for (const QString& t : sobran) base.exec(QStringLiteral("DROP TABLE ") + db::quoteIdent(t));
}

}  // namespace

void crearBase(const QString& ruta, const FicheroBase& fichero) {
    const QString temporal = ruta + QStringLiteral(".nuevo");
    // A temporary file left by an earlier failed run is removed first, so create starts with no
    // file at that path.
    QFile::remove(temporal);
    try {
        db::Database base = db::Database::create(temporal);
        {
            // Every script and the trimming share one transaction, so a script that fails leaves
            // no partial schema committed.
            auto tx = base.transaction();
            for (const QString& g : fichero.guiones) base.execScript(leerGuion(g));
            if (!fichero.tablas.isEmpty()) quedarseCon(base, fichero.tablas);
            tx.commit();
        }
        // VACUUM runs only after the commit, because SQLite will not run it inside a transaction.
        // It reclaims the space freed by the dropped tables.
        if (!fichero.tablas.isEmpty()) base.exec(QStringLiteral("VACUUM"));
    } catch (...) {
        QFile::remove(temporal);
        throw;
    }
    // An existing target is never replaced. The new file is discarded and an error is raised, and
    // a failed rename is handled the same way.
    if (QFileInfo::exists(ruta) || !QFile::rename(temporal, ruta)) {
        QFile::remove(temporal);
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede crear %1").arg(ruta));
    }
}

QStringList crearBasesAplicacion(const QString& carpetaEsquema, const QString& carpetaBases) {
    QDir().mkpath(carpetaBases);
    QStringList creados;
    for (const FicheroBase& f : ficherosAplicacion(carpetaEsquema)) {
        const QString ruta = QDir(carpetaBases).filePath(f.nombre);
        // Files that already exist are skipped, not updated, so a second run creates nothing.
        if (QFileInfo::exists(ruta)) continue;
        crearBase(ruta, f);
        creados << ruta;
    }
    return creados;
}

QStringList anadirUsuarioOficina(const QString& carpetaBases, const QString& usuario, const QString& clave) {
    QStringList escritos;
    for (const FicheroBase& f : ficherosAplicacion(QString())) {
        if (!f.tablas.isEmpty()) continue;  // Toros.mdb has no office users
        const QString ruta = QDir(carpetaBases).filePath(f.nombre);
        db::Database base = db::Database::open(ruta);
        claves::guardarUsuarioOficina(base, usuario, clave);
        escritos << ruta;
    }
    return escritos;
}

}  // namespace escritor
