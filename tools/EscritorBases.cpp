#include "EscritorBases.h"

#include "ErrorApp.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace escritor {

QList<FicheroBase> ficherosAplicacion(const QString& carpetaEsquema) {
    const QDir d(carpetaEsquema);
    const QStringList comun{d.filePath(QStringLiteral("schema.sql")), d.filePath(QStringLiteral("fixed-content.sql"))};
    return {
        {QStringLiteral("BD_VacunoC.mdb"), comun},
        {QStringLiteral("BD_VacunoP.mdb"), comun},
        {QStringLiteral("Toros.mdb"), {d.filePath(QStringLiteral("toros.sql"))}},
    };
}

void crearBase(const QString& ruta, const QStringList& guiones) {
    const QString temporal = ruta + QStringLiteral(".nuevo");
    QFile::remove(temporal);
    {
        db::Database base = db::Database::create(temporal);
        auto tx = base.transaction();
        for (const QString& g : guiones) {
            QFile f(g);
            if (!f.exists()) continue;
            if (!f.open(QIODevice::ReadOnly))
                throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede leer %1").arg(g));
            base.execScript(QString::fromUtf8(f.readAll()));
        }
        tx.commit();
    }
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
        if (QFileInfo::exists(ruta)) continue;
        crearBase(ruta, f.guiones);
        creados << ruta;
    }
    return creados;
}

}  // namespace escritor
