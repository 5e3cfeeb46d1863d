/*
 * Fills test databases through db::Database. Each helper inserts one entity plus the dependent
 * rows the exchange code reads, with their ids derived from the entity's id. The table lists
 * decide which dependent rows exist: ganadero fills the farm tables except T_Cebo, which it
 * inserts itself, and the health tables, which vaca fills per cow. dosVeterinarios builds one
 * fixed scenario in a single transaction. The remaining functions read results back in an
 * order-independent form (a sorted column, a sorted dump of every table) or read and write files.
 */
#include "Fincas.h"

#include "shell/Volando.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>

namespace fincas {

// T_Cebo needs its own insert with Id_Cebo, and the health tables in this list are filled per cow
// by vaca, so ganadero skips both.
const QStringList& tablasDeGanadero() {
    static const QStringList t{QStringLiteral("T_Cebo"),          QStringLiteral("T_FechasVacu"),
                               QStringLiteral("T_AbonadoSuperficie"), QStringLiteral("T_AlimentacionInvernal"),
                               QStringLiteral("T_IPR"),           QStringLiteral("T_PastosComunales"),
                               QStringLiteral("T_SistemaProduccion"), QStringLiteral("T_Vacunaciones"),
                               QStringLiteral("T_CCVacas"),       QStringLiteral("T_CCNATVACAS"),
                               QStringLiteral("T_IBRBVD"),        QStringLiteral("T_R_IBRBVD"),
                               QStringLiteral("T_NEOSPIROSIS"),   QStringLiteral("T_R_NEOSPIROSIS"),
                               QStringLiteral("T_MAMIVACU")};
    return t;
}

const QStringList& tablasDeVaca() {
    static const QStringList t{QStringLiteral("T_Cubriciones"), QStringLiteral("T_Partos"), QStringLiteral("T_Mamitis"),
                               QStringLiteral("T_Servicios")};
    return t;
}

// Each table here is also in tablasDeGanadero; its rows carry both Id_Ganadero and Id_Vaca.
const QStringList& tablasSanitarias() {
    static const QStringList t{QStringLiteral("T_CCVacas"),     QStringLiteral("T_CCNATVACAS"),   QStringLiteral("T_IBRBVD"),
                               QStringLiteral("T_R_IBRBVD"),    QStringLiteral("T_NEOSPIROSIS"),  QStringLiteral("T_R_NEOSPIROSIS"),
                               QStringLiteral("T_MAMIVACU")};
    return t;
}

void veterinario(db::Database& b, int id, const QString& usuario) {
    // The address id is 500 + id, e.g. veterinarian 2 gets address 502; farmers use 100 + id, so
    // the two stay apart as long as farmer ids are below 400.
    b.exec(QStringLiteral("INSERT INTO T_Veterinarios (Id_Veterinario, NombreVet, Usuario, Id_Direccion) VALUES (?, ?, ?, ?)"),
           {id, QStringLiteral("Vet ") + usuario, usuario, 500 + id});
    b.exec(QStringLiteral("INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (?, ?, 'Consulta')"), {500 + id, id});
}

void ganadero(db::Database& b, int id, int vet, const QString& torosComun, const QString& nombre) {
    b.exec(QStringLiteral("INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Id_Veterinario, TorosComun, Id_Direccion)"
                          " VALUES (?, ?, ?, ?, ?)"),
           {id, nombre.isEmpty() ? QStringLiteral("Ganadero %1").arg(id) : nombre, vet, torosComun, 100 + id});
    b.exec(QStringLiteral("INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES (?, ?, 'Pueblo')"), {100 + id, id});
    // T_Cebo gets Id_Cebo 1 for every farmer.
    b.exec(QStringLiteral("INSERT INTO T_Cebo (Id_Cebo, Id_Ganadero) VALUES (1, ?)"), {id});
    for (const QString& t : tablasDeGanadero())
        if (t != QStringLiteral("T_Cebo") && !tablasSanitarias().contains(t))
            b.exec(QStringLiteral("INSERT INTO %1 (Id_Ganadero) VALUES (?)").arg(t), {id});
}

void vaca(db::Database& b, int id, int ganadero) {
    b.exec(QStringLiteral("INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre) VALUES (?, ?, ?)"),
           {id, ganadero, QStringLiteral("Vaca %1").arg(id)});
    // The cow's id doubles as the cycle and calving id; every row is year 2024, calving 1.
    b.exec(QStringLiteral("INSERT INTO T_Cubriciones (Id_Cubricion, Id_Vaca, Año_Ref, N_Parto) VALUES (?, ?, 2024, 1)"), {id, id});
    b.exec(QStringLiteral("INSERT INTO T_Servicios (Id_Vaca, Año_Ref, N_Parto, N_Servicio) VALUES (?, 2024, 1, 1)"), {id});
    b.exec(QStringLiteral("INSERT INTO T_Partos (Id_Parto, Id_Vaca, Año_Ref, N_Parto) VALUES (?, ?, 2024, 1)"), {id, id});
    b.exec(QStringLiteral("INSERT INTO T_Mamitis (Id_Vaca, Id_Teto) VALUES (?, 1)"), {id});
    for (const QString& t : tablasSanitarias())
        b.exec(QStringLiteral("INSERT INTO %1 (Id_Ganadero, Id_Vaca) VALUES (?, ?)").arg(t), {ganadero, id});
}

void toro(db::Database& b, int id, int ganadero, const QString& nombre) {
    b.exec(QStringLiteral("INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, NombreC) VALUES (?, ?, ?)"),
           {id, ganadero, nombre.isEmpty() ? QStringLiteral("Toro %1").arg(id) : nombre});
    // Two test rows keyed by Id_Animal, both for year 2024.
    for (const char* t : {"T_PatologiaSem", "T_PatologiaSemR"})
        b.exec(QStringLiteral("INSERT INTO %1 (Id_Animal, ANatural) VALUES (?, 2024)").arg(QString::fromUtf8(t)), {id});
}

void dosVeterinarios(db::Database& b) {
    // All the inserts below go into one transaction, committed at the end.
    auto tx = b.transaction();
    veterinario(b, 2, QStringLiteral("ana"));
    veterinario(b, 3, QStringLiteral("luis"));
    // Farmers 10 and 11 belong to veterinarian 2 and farmer 20 belongs to veterinarian 3.
    for (const auto& [g, vet] : {std::pair{10, 2}, {11, 2}, {20, 3}}) ganadero(b, g, vet);
    for (const auto& [v, g] : {std::pair{10001, 10}, {10002, 10}, {11001, 11}, {20001, 20}}) vaca(b, v, g);
    for (const auto& [t, g] : {std::pair{1001, 1}, {10100, 10}, {20100, 20}}) toro(b, t, g);
    tx.commit();
}

QStringList columna(db::Database& b, const QString& sql) {
    QStringList valores;
    for (const auto& r : b.query(sql)) valores << r.text(0);
    std::sort(valores.begin(), valores.end(), [](const QString& a, const QString& c) {
        bool na = false, nc = false;
        const qlonglong x = a.toLongLong(&na), y = c.toLongLong(&nc);
        // Two numeric texts compare as numbers, so "9" sorts before "10"; any other pair compares
        // as text.
        return na && nc ? x < y : a < c;  // numbers in their order
    });
    return valores;
}

int filas(db::Database& b, const QString& sql) { return static_cast<int>(b.count(sql)); }

QStringList volcado(db::Database& b) {
    QStringList filas;
    // Reads table names from main's sqlite_master; quoteIdent lets names with odd characters be
    // selected.
    for (const QString& t : columna(b, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'")))
        for (const auto& r : b.query(QStringLiteral("SELECT * FROM main.") + db::quoteIdent(t))) {
            QStringList campos{t};
            // Each line is the table name followed by every field joined with '|', and a null
            // shows as <nulo>, so that a null and an empty text stay different.
            for (int i = 0; i < r.columnCount(); ++i) campos << (r.value(i).isNull() ? QStringLiteral("<nulo>") : r.text(i));
            filas << campos.join(QLatin1Char('|'));
        }
    filas.sort();
    return filas;
}

QByteArray huella(const QString& fichero) {
    QFile f(fichero);
    // An unreadable file gives an empty array instead of a SHA-256 hash.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// QFile::copy does not overwrite an existing target, so a file already at that path is kept.
void ponerAnimacion() { QFile::copy(QStringLiteral(VALDORA_DIR_FUENTES "/recursos/Filemove.gif"), Volando::ficheroAnimacion()); }

void escribir(const QString& fichero, const QByteArray& contenido) {
    QFile f(fichero);
    // If the file cannot be opened for writing, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly)) f.write(contenido);
}

}  // namespace fincas
