#pragma once
#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

// The common AI bulls travel from the office to every veterinarian through
// the bulls database Toros.mdb (data source OD_TOROS) and its copy
// xToros.mdb: the farmers whose TorosComun is 'Sí' (farmer 1), their address
// rows, their bulls and the bulls' test rows.
namespace toros_comunes {

// The file of the bulls database (OD_TOROS); ErrorApp when the data source
// is not registered.
QString ficheroToros();

// One line of the list the export shows: the farmer's nickname, " ... " and
// the bull's name; a common farmer without bulls has one line and no bull.
struct Linea {
    QString texto;
    QString toro;  // Id_Semental, "-1" without a bull
};
std::vector<Linea> lineasExportacion(db::Database& base);

// The export: Toros.mdb is refilled with the common farmers of `base` and
// everything of theirs the file carries, in one transaction on a copy beside
// it; that copy is copied to `destino` (written beside it and renamed over
// it), and only then renamed over Toros.mdb. On any failure both files are
// as they were. What a killed export left beside either file goes first.
// ErrorApp kMismoFichero when `destino` is Toros.mdb or the open database.
void Exportar(db::Database& base, const QString& toros, const QString& destino);

struct Resultado {
    QStringList tomados;  // common farmers of the file whose rows were replaced
    QStringList ajenos;   // farmers of the file that here are farmers of our own
};

// The import on the program's connection: `fichero` must be a bulls file
// (ErrorApp errores::kBaseAjena otherwise); it replaces Toros.mdb (copy
// beside it, then rename, after what a killed import left there). Then, in
// one transaction, every farmer of the file with TorosComun 'Sí' replaces
// the local farmer of that code with his address row, bulls and the bulls'
// test rows — unless the local farmer of that code is no holder of common
// bulls: he is left as he is (ajenos).
// Finally the bull names kept in services and calves (Semental) are
// rewritten from the bulls. Importing a file twice leaves what importing it
// once leaves.
Resultado Importar(const QString& fichero, const QString& toros);

}  // namespace toros_comunes
