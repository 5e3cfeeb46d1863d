/*
 * Prepares a veterinarian's own database copy to join the central database. It lists the copy's
 * vets and farmers, checks a chosen vet code and login name against the central base, re-keys the
 * vet in the copy, and gives new codes to the chosen farmers and their cows and bulls. recodificar
 * checks every new code and works out every new animal key before any write. Only then, in one
 * transaction, does it delete the excluded rows, load three temp maps and rewrite columns with
 * intercambio::recodificarColumna. The checking helpers return a message instead of throwing, and
 * an empty text means no problem.
 */
#include "exchange/VeterinarioNuevo.h"

#include "exchange/Intercambio.h"
#include "exchange/Recodificar.h"
#include "shell/UsuarioFichero.h"

#include <QSet>

namespace veterinario_nuevo {

namespace {

// Each map has the columns viejo, nuevo and ganadero (the farmer's new code). viejo is the primary
// key.
const QString kMapaGanaderos = QStringLiteral("temp.x_mapa_ganaderos");
const QString kMapaVacas = QStringLiteral("temp.x_mapa_vacas");
const QString kMapaToros = QStringLiteral("temp.x_mapa_toros");

// True when the query returns at least one row.
bool existe(db::Database& base, const QString& sql, const db::Value& valor) { return base.queryRow(sql, {valor}).has_value(); }

QString noValido(const QString& codigo) { return QStringLiteral("El código: ") + codigo + QStringLiteral(" no es válido"); }

// Old and new keys of the animals of the farmers re-keyed, with the new farmer.
struct Renumerado {
    // ganadero is the new farmer code; for farmer rows it equals nuevo.
    std::int64_t viejo, nuevo, ganadero;
};

// The animals (cows or bulls) of each farmer numbered from his new code:
// the code followed by the sequence number, three digits at least.
// Gives why not when a number does not fit or two animals would share one.
QString numerar(db::Database& copia, const QString& sql, const std::vector<std::pair<std::int64_t, std::int64_t>>& ganaderos,
                const QString& animal, std::vector<Renumerado>& salida) {
    // Shared across all farmers, so a key reached by two different farmers is caught.
    QSet<std::int64_t> nuevos;
    for (const auto& [viejo, nuevo] : ganaderos) {
        int n = 0;
        // The sequence restarts at 1 for each farmer, in the order the query gives.
        for (const auto& r : copia.query(sql, {viejo})) {
            bool ok = false;
            // Pads to three digits but does not truncate. Example: farmer 5's 1001st cow gives
            // 51001, which is farmer 51's first cow, so the duplicate check below reports it.
            const std::int64_t clave =
                (QString::number(nuevo) + QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'))).toLongLong(&ok);
            // The concatenation does not fit in int64.
            if (!ok) return noValido(QString::number(nuevo));
            if (nuevos.contains(clave))
                return QStringLiteral("Con esta codificación dos %1 tendrían el código: %2").arg(animal).arg(clave);
            nuevos.insert(clave);
            salida.push_back({r.value(0).toInt(), clave, nuevo});
        }
    }
    return {};
}

// A new animal key that another animal keeps: one of the copy's that is not
// renumbered, or one of the collective database's.
QString choques(db::Database& central, db::Database& copia, const QString& tabla, const QString& columna,
                const std::vector<Renumerado>& renumerados, const QString& animal) {
    // viejos holds the keys that are moving; quedan holds the copy's keys that stay. A new key
    // equal to another animal's old key is therefore no clash, because that old key moves away.
    QSet<std::int64_t> viejos, quedan;
    for (const Renumerado& r : renumerados) viejos.insert(r.viejo);
    for (const auto& r : copia.query(QStringLiteral("SELECT %1 FROM %2").arg(columna, tabla)))
        if (!viejos.contains(r.value(0).toInt())) quedan.insert(r.value(0).toInt());
    // Prepared once and rebound for each new key.
    db::Statement enCentral = central.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabla, columna));
    for (const Renumerado& r : renumerados) {
        enCentral.bind({r.nuevo});
        if (quedan.contains(r.nuevo) || enCentral.step())
            return QStringLiteral("El código de %1 %2 ya existe: cambie el código del ganadero %3").arg(animal).arg(r.nuevo).arg(r.ganadero);
    }
    return {};
}

void crearMapa(db::Database& copia, const QString& mapa, const std::vector<Renumerado>& filas) {
    copia.exec(QStringLiteral("CREATE TABLE %1 (viejo INTEGER PRIMARY KEY, nuevo INTEGER, ganadero INTEGER)").arg(mapa));
    db::Statement fila = copia.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(mapa));
    // Rows go in as given; a repeated old key would break the primary key.
    for (const Renumerado& r : filas) fila.run({r.viejo, r.nuevo, r.ganadero});
}

}  // namespace

std::vector<Veterinario> veterinariosDelFichero(db::Database& copia) {
    std::vector<Veterinario> v;
    // The 'ORBENA' vet is hidden here because recodificar deletes him.
    for (const auto& r : copia.query(QStringLiteral("SELECT Id_Veterinario, NombreVet, ApellidosVet, Usuario FROM T_Veterinarios"
                                                    " WHERE NombreVet <> 'ORBENA' ORDER BY Id_Veterinario")))
        v.push_back({r.text(0), r.text(1), r.text(2), r.text(3)});
    return v;
}

QString comprobarVeterinario(db::Database& central, const QString& codigo, const QString& usuario) {
    // Checks run in order and the first failure is returned. The code must parse as a whole number
    // and be free in the central base, and so must the user name; problemaUsuario then has the
    // last word.
    if (codigo.isEmpty()) return QStringLiteral("Debe indicar el código del veterinario para unirse a la base central");
    if (usuario.isEmpty()) return QStringLiteral("Debe indicar el nombre que usará el veterinario para iniciar la sesión");
    bool ok = false;
    const std::int64_t numero = codigo.toLongLong(&ok);
    if (!ok) return noValido(codigo);
    if (existe(central, QStringLiteral("SELECT 1 FROM T_Veterinarios WHERE Id_Veterinario = ?"), numero))
        return QStringLiteral("El código: ") + codigo + QStringLiteral(" ya está asignado, debe cambiarlo por otro.");
    if (existe(central, QStringLiteral("SELECT 1 FROM T_Veterinarios WHERE Usuario = ?"), usuario))
        return QStringLiteral("El usuario: ") + usuario + QStringLiteral(" ya está asignado, debe cambiarlo por otro.");
    return problemaUsuario(usuario);
}

void asignarVeterinario(db::Database& copia, std::int64_t anterior, std::int64_t codigo, const QString& usuario) {
    auto tx = copia.transaction();
    // Re-keys first, because the next statement finds the vet by his new code.
    copia.exec(QStringLiteral("UPDATE T_Veterinarios SET Id_Veterinario = ? WHERE Id_Veterinario = ?"), {codigo, anterior});
    copia.exec(QStringLiteral("UPDATE T_Veterinarios SET Usuario = ? WHERE Id_Veterinario = ?"), {usuario, codigo});
    // No WHERE: every farmer in the copy is given to this vet.
    copia.exec(QStringLiteral("UPDATE T_Ganaderos SET Id_Veterinario = ?"), {codigo});
    // Only the vet's own address row is rewritten. The subquery reads the vet row by its new code,
    // which was just set.
    copia.exec(QStringLiteral("UPDATE T_Direcciones SET Id_GV = ? WHERE Id_GV = ? AND Id_Direccion ="
                              " (SELECT Id_Direccion FROM T_Veterinarios WHERE Id_Veterinario = ?)"),
               {codigo, anterior, codigo});
    tx.commit();
}

std::vector<Ganadero> ganaderosDelFichero(db::Database& copia) {
    std::vector<Ganadero> g;
    // Farmer 1 is hidden because recodificar deletes his bulls and never re-keys him.
    for (const auto& r : copia.query(QStringLiteral(
             "SELECT Id_Ganadero, Apodo, Nombre, Apellidos FROM T_Ganaderos WHERE Id_Ganadero <> 1 ORDER BY Id_Ganadero")))
        g.push_back({r.text(0), r.text(1), r.text(2), r.text(3)});
    return g;
}

QString recodificar(db::Database& central, db::Database& copia, const std::vector<NuevoCodigo>& codigos) {
    std::vector<std::pair<std::int64_t, std::int64_t>> ganaderos;
    std::vector<std::int64_t> sinCodigo;
    QSet<std::int64_t> usados;
    bool alguno = false;
    // At least one row must give both an old code and a new code; otherwise nothing would be
    // re-keyed.
    for (const auto& [viejo, nuevo] : codigos) alguno = alguno || (!viejo.isEmpty() && !nuevo.isEmpty());
    if (!alguno)
        return QStringLiteral("Debe indicar la nueva codificación para los ganaderos que desea incluir en la Base Central");
    const QString enGanaderos = QStringLiteral("SELECT 1 FROM T_Ganaderos WHERE Id_Ganadero = ?");
    for (const auto& [viejo, nuevo] : codigos) {
        if (viejo.isEmpty()) continue;
        // A farmer with no new code is deleted in the transaction below.
        if (nuevo.isEmpty()) {
            sinCodigo.push_back(viejo.toLongLong());
            continue;
        }
        bool ok = false;
        const std::int64_t n = nuevo.toLongLong(&ok);
        if (!ok || n < 0) return noValido(nuevo);
        if (existe(central, enGanaderos, n)) return noValido(nuevo) + QStringLiteral(", ya existe en la Base Central");
        // The copy check rejects any code the copy already uses, including the farmer's own old
        // code.
        if (existe(copia, enGanaderos, n)) return noValido(nuevo) + QStringLiteral(", no mantendría la integridad de la base de datos");
        if (usados.contains(n)) return noValido(nuevo) + QStringLiteral(", está repetido");
        usados.insert(n);
        ganaderos.emplace_back(viejo.toLongLong(), n);
    }

    std::vector<Renumerado> vacas, toros, porGanadero;
    // For farmer rows the third column is the new code, as for the animals.
    for (const auto& [viejo, nuevo] : ganaderos) porGanadero.push_back({viejo, nuevo, nuevo});
    QString problema = numerar(copia, QStringLiteral("SELECT Id_Vaca FROM T_Vacas WHERE Id_Ganadero = ? ORDER BY Id_Vaca"),
                               ganaderos, QStringLiteral("vacas"), vacas);
    // Farmer 1's bulls are left out, because they are deleted below.
    if (problema.isEmpty())
        problema = numerar(copia,
                           QStringLiteral("SELECT Id_Semental FROM T_Sementales WHERE Id_Ganadero = ? AND Id_Ganadero <> 1"
                                          " ORDER BY Id_Semental"),
                           ganaderos, QStringLiteral("toros"), toros);
    // Each check runs only while no problem has been found, so the first message found wins.
    if (problema.isEmpty())
        problema = choques(central, copia, QStringLiteral("T_Vacas"), QStringLiteral("Id_Vaca"), vacas, QStringLiteral("vaca"));
    if (problema.isEmpty())
        problema = choques(central, copia, QStringLiteral("T_Sementales"), QStringLiteral("Id_Semental"), toros,
                           QStringLiteral("toro"));
    if (!problema.isEmpty()) return problema;

    // Reached only after every check passed, so nothing is written when recodificar returns a
    // message.
    auto tx = copia.transaction();
    copia.exec(QStringLiteral("DELETE FROM T_Veterinarios WHERE NombreVet = 'ORBENA'"));
    copia.exec(QStringLiteral("DELETE FROM T_Sementales WHERE Id_Ganadero = 1"));
    for (std::int64_t g : sinCodigo) copia.exec(QStringLiteral("DELETE FROM T_Ganaderos WHERE Id_Ganadero = ?"), {g});
    crearMapa(copia, kMapaGanaderos, porGanadero);
    crearMapa(copia, kMapaVacas, vacas);
    crearMapa(copia, kMapaToros, toros);

    using intercambio::recodificarColumna;
    // Runs first because the address condition joins main.T_Ganaderos on the new code.
    recodificarColumna(copia, QStringLiteral("T_Ganaderos"), QStringLiteral("Id_Ganadero"), kMapaGanaderos);
    // The farmer's own address row, found through his row (already re-keyed).
    recodificarColumna(copia, QStringLiteral("T_Direcciones"), QStringLiteral("Id_GV"), kMapaGanaderos,
                       QStringLiteral("EXISTS (SELECT 1 FROM %1 m JOIN main.T_Ganaderos g ON g.Id_Ganadero = m.nuevo"
                                      " WHERE m.viejo = t.Id_GV AND g.Id_Direccion = t.Id_Direccion)")
                           .arg(kMapaGanaderos));
    for (const QString& t : intercambio::tablasDeGanadero())
        recodificarColumna(copia, t, QStringLiteral("Id_Ganadero"), kMapaGanaderos);

    recodificarColumna(copia, QStringLiteral("T_Vacas"), QStringLiteral("Id_Vaca"), kMapaVacas);
    for (const QString& t : intercambio::tablasDeVaca()) recodificarColumna(copia, t, QStringLiteral("Id_Vaca"), kMapaVacas);
    // Limits rows to those whose farmer is already the cow's new farmer. This relies on the farmer
    // tables having been re-keyed in the loop above.
    const QString deSuGanadero = QStringLiteral("t.Id_Ganadero = (SELECT ganadero FROM %1 WHERE viejo = t.Id_Vaca)").arg(kMapaVacas);
    for (const QString& t : intercambio::tablasDeVacaYGanadero())
        recodificarColumna(copia, t, QStringLiteral("Id_Vaca"), kMapaVacas, deSuGanadero);

    recodificarColumna(copia, QStringLiteral("T_Sementales"), QStringLiteral("Id_Semental"), kMapaToros);
    for (const QString& t : intercambio::tablasDeToro()) recodificarColumna(copia, t, QStringLiteral("Id_Animal"), kMapaToros);
    // Services and calves carry the bull in Id_Semental, not in Id_Animal.
    for (const char* t : {"T_Servicios", "T_Partos"})
        recodificarColumna(copia, QString::fromUtf8(t), QStringLiteral("Id_Semental"), kMapaToros);

    // Dropped inside the transaction so that the maps do not stay in the copy.
    for (const QString& m : {kMapaGanaderos, kMapaVacas, kMapaToros}) copia.exec(QStringLiteral("DROP TABLE ") + m);
    tx.commit();
    return {};
}

}  // namespace veterinario_nuevo
