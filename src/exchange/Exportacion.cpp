/*
 * Builds the office export by recreating the source's schema in a new file and filling each table
 * with an INSERT ... SELECT from the attached source. A rule, chosen from the table's name, picks
 * the WHERE clause. Tables are written in turns so that the subqueries on main.T_Ganaderos,
 * main.T_Vacas and main.T_Sementales find rows already copied. Exportar runs three transactions,
 * all inside ficheros::escribirYSustituir on a scratch file: table definitions, then rows while
 * the source is attached as "origen", then indexes, views and triggers.
 */
#include "exchange/Exportacion.h"

#include "ErrorApp.h"
#include "exchange/Adjunto.h"
#include "shell/ComprobarBase.h"
#include "shell/FicherosBase.h"

#include <QDir>
#include <algorithm>

namespace exportacion {

namespace {

// What a table keeps, by its name.
enum class Regla { Todo, Nada, Ganaderos, DeGanadero, DeVaca, DeToro, Direcciones, Historial };

// Names compare without case. The order of the checks decides for a name that several tests match:
// T_Ganaderos comes first, then the farmer, cow and bull lists in that order.
Regla reglaDe(const QString& tabla) {
    const auto es = [&](const QString& nombre) { return tabla.compare(nombre, Qt::CaseInsensitive) == 0; };
    if (es(QStringLiteral("T_Ganaderos"))) return Regla::Ganaderos;
    if (intercambio::tablasDeGanadero().contains(tabla, Qt::CaseInsensitive)) return Regla::DeGanadero;
    if (intercambio::tablasDeVaca().contains(tabla, Qt::CaseInsensitive)) return Regla::DeVaca;
    if (intercambio::tablasDeToro().contains(tabla, Qt::CaseInsensitive)) return Regla::DeToro;
    if (es(QStringLiteral("T_Direcciones"))) return Regla::Direcciones;
    if (es(QStringLiteral("Historial"))) return Regla::Historial;
    // Office passwords never leave the office; report scratch rows may be of
    // anybody's farms.
    if (es(QStringLiteral("Claves")) || tabla.startsWith(QStringLiteral("X_"), Qt::CaseInsensitive)) return Regla::Nada;
    // Any table not named above travels whole, with no WHERE.
    return Regla::Todo;
}

// The farmers first, then their animals: the other tables select by them.
int turno(const QString& tabla, Regla regla) {
    if (regla == Regla::Ganaderos) return 0;
    // T_Vacas and T_Sementales go in turn 1 so that the cow and bull rules can select by them.
    // Every other table goes in turn 2.
    const bool animales = tabla.compare(QStringLiteral("T_Vacas"), Qt::CaseInsensitive) == 0 ||
                          tabla.compare(QStringLiteral("T_Sementales"), Qt::CaseInsensitive) == 0;
    return animales ? 1 : 2;
}

QString condicion(Regla regla) {
    switch (regla) {
    // The ? is bound to the veterinarian's Id found from `usuarioVet`.
    case Regla::Ganaderos: return QStringLiteral("Id_Veterinario = ? OR TorosComun = 'Sí'");
    case Regla::DeGanadero: return QStringLiteral("Id_Ganadero IN (SELECT Id_Ganadero FROM main.T_Ganaderos)");
    case Regla::DeVaca: return QStringLiteral("Id_Vaca IN (SELECT Id_Vaca FROM main.T_Vacas)");
    case Regla::DeToro: return QStringLiteral("Id_Animal IN (SELECT Id_Semental FROM main.T_Sementales)");
    case Regla::Direcciones:
        // Drops only the address rows whose Id_GV is a source farmer that was not copied. For
        // example, if farmer 7 is left out, rows with Id_GV 7 go, while rows with Id_GV 3, where 3
        // is no farmer code, stay.
        return QStringLiteral("Id_GV NOT IN (SELECT Id_Ganadero FROM origen.T_Ganaderos"
                              " WHERE Id_Ganadero NOT IN (SELECT Id_Ganadero FROM main.T_Ganaderos))");
    // The ? is bound to `usuarioOficina`.
    case Regla::Historial: return QStringLiteral("Equipo = ?");
    case Regla::Todo:
    case Regla::Nada: break;
    }
    // An empty condition means the table is copied without a WHERE.
    return {};
}

struct Tabla {
    QString nombre, sql;
    Regla regla;
};

struct Objeto {
    QString nombre, sql;
};

// Tables of the source, in the order they are written, and its other
// objects (indexes, views, triggers), made once the rows are in.
void leerEsquema(db::Database& origen, std::vector<Tabla>& tablas, std::vector<Objeto>& otros) {
    // `sql IS NOT NULL` skips the automatic indexes. The LIKE, with ! escaping the underscore,
    // skips SQLite's own sqlite_ tables. Ordering by rowid keeps creation order, so a view or
    // trigger is made after what it refers to.
    for (const auto& r : origen.query(QStringLiteral("SELECT type, name, sql FROM main.sqlite_master"
                                                     " WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"
                                                     " ORDER BY rowid"))) {
        if (r.text(0) == QStringLiteral("table")) tablas.push_back({r.text(1), r.text(2), reglaDe(r.text(1))});
        else otros.push_back({r.text(1), r.text(2)});
    }
    // A stable sort keeps creation order within each turn.
    std::stable_sort(tablas.begin(), tablas.end(),
                     [](const Tabla& a, const Tabla& b) { return turno(a.nombre, a.regla) < turno(b.nombre, b.regla); });
}

}  // namespace

std::int64_t Exportar(db::Database& origen, const QString& usuarioVet, const QString& usuarioOficina,
                      const QString& destino, const intercambio::Progreso& progreso) {
    using intercambio::avanzar;
    intercambio::comprobarDistinto(destino, origen.path());
    // When several veterinarians share the login name, the lowest Id is taken.
    const db::Value veterinario = origen.scalar(
        QStringLiteral("SELECT Id_Veterinario FROM T_Veterinarios WHERE Usuario = ? ORDER BY Id_Veterinario LIMIT 1"),
        {usuarioVet});
    if (veterinario.isNull())
        throw ErrorApp(intercambio::kSinVeterinario,
                       QStringLiteral("Ningún veterinario tiene el usuario: ") + usuarioVet);
    // Progress runs from 0 to 100: 2 after the checks, 98 shared over the tables, and 100 once the
    // other objects are made.
    avanzar(progreso, 2);

    const QString copia = ficheros::provisional(destino);
    std::int64_t ganaderos = 0;
    ficheros::escribirYSustituir(copia, destino, [&] {
        db::Database base = db::Database::create(copia);
        std::vector<Tabla> tablas;
        std::vector<Objeto> otros;
        leerEsquema(origen, tablas, otros);
        // The definitions are text from the file: each runs alone, and while
        // the source is not attached to the new file.
        const auto replicar = [&](const QString& nombre, const QString& sql) {
            comprobar_base::replicarDefinicion(base, origen.path(), nombre, sql);
        };
        {
            auto tx = base.transaction();
            for (const Tabla& t : tablas) replicar(t.nombre, t.sql);
            tx.commit();
        }
        {
            intercambio::Adjunto adjunto(base, origen.path(), QStringLiteral("origen"));
            auto tx = base.transaction();
            // There is one step more than there are tables, so the loop stays below 100. With 4
            // tables, the first reaches 2 + 98·1/5 = 21.6, which becomes 21, and the last 2 +
            // 98·4/5 = 80.4, which becomes 80.
            const double pasos = static_cast<double>(tablas.size()) + 1;
            int hechos = 0;
            for (const Tabla& t : tablas) {
                if (t.regla != Regla::Nada) {
                    // SELECT * matches by column position; it works because each table was created
                    // from the source's own definition.
                    QString sql = QStringLiteral("INSERT INTO main.%1 SELECT * FROM origen.%1").arg(db::quoteIdent(t.nombre));
                    if (const QString c = condicion(t.regla); !c.isEmpty()) sql += QStringLiteral(" WHERE ") + c;
                    db::Params params;
                    if (t.regla == Regla::Ganaderos) params = {veterinario};
                    if (t.regla == Regla::Historial) params = {usuarioOficina};
                    base.exec(sql, params);
                    // changes() right after the farmers' INSERT is the number of farmers written,
                    // which is what Exportar returns.
                    if (t.regla == Regla::Ganaderos) ganaderos = base.changes();
                }
                avanzar(progreso, 2 + static_cast<int>(98 * ++hechos / pasos));
            }
            tx.commit();
        }
        auto tx = base.transaction();
        // Indexes, views and triggers come after the rows, so no trigger fires for the copied
        // rows.
        for (const Objeto& o : otros) replicar(o.nombre, o.sql);
        tx.commit();
        avanzar(progreso, 100);
    });
    return ganaderos;
}

}  // namespace exportacion
