/*
 * Creates, around a database copy, the leftover journal and scratch files that an interrupted
 * write leaves, and finds such files in a folder by their names.
 */
#include "Restos.h"

#include "CarpetaPrueba.h"
#include "db/Database.h"
#include "shell/FicherosBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace restos {

void diarioCaliente(const QString& ruta) {
    const QString diario = ruta + QStringLiteral("-journal");
    QByteArray bytes;
    {
        db::Database b = db::Database::open(ruta);
        // A small page cache makes the transaction spill its changes into the
        // file, which first writes the journal's header with its page count.
        b.execScript(QStringLiteral("PRAGMA cache_size = 10; BEGIN;"
                                    "UPDATE T_Ganaderos SET Nombre = ifnull(Nombre, '') || ' X';"
                                    "CREATE TABLE x_cortada (n INTEGER, texto TEXT);"
                                    "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 3000)"
                                    " INSERT INTO x_cortada SELECT n, printf('%0200d', n) FROM s;"));
        // The journal is copied while the transaction is still open, because the rollback that
        // follows removes it.
        bytes = leerFichero(diario);
        b.execScript(QStringLiteral("ROLLBACK"));
    }
    // The connection is closed by this point, so the saved journal is written back beside a file
    // that holds none of its changes, where it stands as a hot journal.
    if (bytes.isEmpty()) throw std::runtime_error("la transacción no dejó diario: " + ruta.toStdString());
    escribirFichero(diario, bytes);
}

void escrituraCortada(const QString& destino, const QString& modelo) {
    const QString copia = ficheros::provisional(destino);
    // Any earlier scratch copy is removed first, so the backup starts from no file.
    ficheros::borrarBase(copia);
    db::Database::open(modelo).backupTo(copia);
    diarioCaliente(copia);
    // The master journal holds the copy's path as UTF-8 text. The next line adds a 4096-byte
    // scratch copy of the scratch copy.
    escribirFichero(copia + QStringLiteral("-mj0A1B2C9D3"), copia.toUtf8());
    escribirFichero(ficheros::provisional(copia), QByteArray(4096, 'x'));
}

QStringList sobrantes(const QString& carpeta) {
    // The .nuevo match may fall anywhere in the name, while the journal suffixes must end it.
    // Hidden files are listed too.
    static const QRegularExpression patron(QStringLiteral("\\.nuevo|-journal$|-wal$|-shm$|-mj[0-9A-Fa-f]+$"));
    QStringList restos = QDir(carpeta).entryList(QDir::Files | QDir::Hidden).filter(patron);
    restos.sort();
    return restos;
}

}  // namespace restos
