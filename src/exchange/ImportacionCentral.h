#pragma once
#include "exchange/Intercambio.h"

#include <QString>
#include <QStringList>

// The office's import of the file a veterinarian sends back: his farmers'
// rows replace theirs in the collective database (the program's
// connection).
namespace importacion {

// The import copy of a file: "Temp/Imp_Cli_<usuario>.mdb".
QString ficheroCopia(const QString& usuario);

// Checks that `origen` is a database of the program (ErrorApp
// errores::kBaseAjena otherwise), removes what earlier runs left in "Temp"
// (every import copy, with its journal and scratch files) and the scratch
// files of a backup half written, and copies `origen` to the import copy;
// returns the copy's path.
QString prepararCopia(const QString& origen, const QString& usuario);

struct Resultado {
    QStringList tomados;  // farmers merged, by code
    QStringList ajenos;   // farmers of the file left out: the office has them under another veterinarian
    QString copiaSeguridad;
};

// Merges the import copy into the open database. The file's farmers are its
// T_Ganaderos rows with TorosComun 'No'; a farmer the collective database
// holds under another veterinarian than the file's, or as a holder of the
// common bulls, is left out (ajenos). For each farmer taken, every row of
// his in the farm tables, his cows with everything that hangs on them (the
// collective database's cows and the file's), his bulls with their tests,
// his address and his farmer row are replaced by the file's. The journal
// rows of `usuario` are replaced by the file's, leaving out rows the
// collective database already holds, and the row "Importar Datos de: "
// usuario is added. With `veterinarioNuevo` the file's first veterinarian
// row and his address are added first, and the file's farmers are his.
//
// When no farmer is to be taken nothing is done (tomados empty). Otherwise
// the open database is backed up (DB_VacunoC_...) and the whole merge runs
// in one transaction: a failure (or an exception from `progreso`) leaves the
// database as it was, removes that backup and throws. ErrorApp
// kSinVeterinario when no veterinarian of the collective database has the
// login name `usuario` (and the file is not a new veterinarian's);
// kOtroVeterinario, with nothing written, when a farmer the file brings
// names another veterinarian than `usuario` (the file is someone else's).
Resultado Importar(const QString& copia, const QString& usuario, bool veterinarioNuevo,
                   const intercambio::Progreso& progreso = {});

}  // namespace importacion
