/*
 * Builds and runs the single SELECT that fills one report block. TablasConsulta collects the main
 * table and then each joined table in order, matches every table and column name
 * case-insensitively to the database's own spelling, and quotes it. leerDatos assembles FROM with
 * LEFT JOINs, then a WHERE from the template filter, the values of earlier blocks and the
 * selection formula, then an ORDER BY, binding every literal as a parameter. Each result column is
 * aliased "Tabla.Columna" so that later blocks can look it up. A table must be added before any
 * reference that names it is resolved.
 */
#include "report/DatosInforme.h"

#include "report/ErroresInforme.h"
#include "report/TextoCampos.h"

#include <algorithm>

namespace informe {

namespace {

// Every unknown table or column in this file fails through here, so all such failures carry the
// same error code.
[[noreturn]] void desconocida(const QString& que) {
    throw ErrorApp(errores::kTablaOColumnaDesconocida, que);
}

// The tables of one query, with their columns as the database spells them.
class TablasConsulta {
public:
    explicit TablasConsulta(db::Database& base) : base_(base) {}

    // Looks the name up case-insensitively among tables and views and returns the stored spelling,
    // which every later quote and alias uses. A second mention of the same table throws, so a
    // table cannot be joined to itself.
    QString agregar(const QString& nombre) {
        auto fila = base_.queryRow(QStringLiteral("SELECT name, type, sql FROM sqlite_master "
                                                  "WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                                   {nombre});
        if (!fila) desconocida(QStringLiteral("La tabla %1 no existe en la base de datos").arg(nombre));
        const QString real = fila->text(0);
        if (indice(real) >= 0) desconocida(QStringLiteral("La tabla %1 se nombra dos veces").arg(real));
        nombres_ << real;
        columnas_.push_back(base_.columns(real));
        // Only an ordinary table not declared WITHOUT ROWID counts as having a rowid; a view or
        // such a table gets false.
        const bool conRowid = fila->text(1) == QLatin1String("table") &&
                              !fila->text(2).contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);
        conRowid_.push_back(conRowid);
        return real;
    }

    // Case-insensitive position in the order the tables were added; -1 when the table is absent.
    int indice(const QString& tabla) const {
        for (int i = 0; i < nombres_.size(); ++i)
            if (nombres_[i].compare(tabla, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

    // "Columna" (searched in the first `hasta` tables, main table first) or
    // "Tabla.Columna" -> the quoted SQL reference.
    QString referencia(const QString& ref, int hasta = -1) const {
        // For a join's ON clause, leerDatos passes the count of tables added before the joined
        // one. For example, with main table A and B being joined, hasta is 1 and a bare "Id" is
        // searched only in A.
        if (hasta < 0) hasta = static_cast<int>(nombres_.size());
        const int punto = ref.indexOf(QLatin1Char('.'));
        // Only the first dot splits, so any further dots stay in the column part.
        if (punto >= 0) return columna(ref.left(punto).trimmed(), ref.mid(punto + 1).trimmed(), hasta);
        // The first match wins, so a bare name found in several tables resolves to the earliest
        // one, the main table before any join.
        for (int t = 0; t < hasta; ++t)
            if (auto c = buscar(t, ref.trimmed())) return citar(t, *c);
        // The message lists only the tables that were searched.
        desconocida(QStringLiteral("La columna %1 no existe en %2").arg(ref, nombres_.mid(0, hasta).join(QStringLiteral(", "))));
    }

    QString columna(const QString& tabla, const QString& col, int hasta = -1) const {
        if (hasta < 0) hasta = static_cast<int>(nombres_.size());
        const int t = indice(tabla);
        // A table added at or after `hasta` counts as unknown here, so a join condition cannot
        // name a table joined later.
        if (t < 0 || t >= hasta) desconocida(QStringLiteral("La tabla %1 no está entre las que lee el informe").arg(tabla));
        auto c = buscar(t, col);
        if (!c) desconocida(QStringLiteral("La columna %1 no existe en la tabla %2").arg(col, nombres_[t]));
        return citar(t, *c);
    }

    // Appends to `nombres` one alias per selected column, in SELECT-list order, so value i of each
    // row belongs to nombres[i].
    QString listaSelect(QStringList& nombres) const {
        QStringList partes;
        for (int t = 0; t < nombres_.size(); ++t)
            for (const QString& c : columnas_[static_cast<size_t>(t)]) {
                const QString alias = nombres_[t] + QLatin1Char('.') + c;
                partes << citar(t, c) + QStringLiteral(" AS ") + db::quoteIdent(alias);
                nombres << alias;
            }
        return partes.join(QStringLiteral(", "));
    }

    const QStringList& nombres() const { return nombres_; }
    bool conRowid(int t) const { return conRowid_[static_cast<size_t>(t)]; }

private:
    // Returns the column as the database spells it, whatever case `col` used.
    std::optional<QString> buscar(int t, const QString& col) const {
        for (const QString& c : columnas_[static_cast<size_t>(t)])
            if (c.compare(col, Qt::CaseInsensitive) == 0) return c;
        return std::nullopt;
    }
    QString citar(int t, const QString& col) const { return db::quoteIdent(nombres_[t]) + QLatin1Char('.') + db::quoteIdent(col); }

    // Held by reference; the database must outlive this object.
    db::Database& base_;
    QStringList nombres_;
    std::vector<QStringList> columnas_;
    std::vector<bool> conRowid_;
};

// Whether a formula applies to a block: all its tables are read there (yes),
// none (no); a formula that mixes them cannot be applied.
bool seAplica(const FormulaSeleccion& f, const TablasConsulta& tablas) {
    // An empty formula never applies and never throws.
    if (f.vacia()) return false;
    int dentro = 0;
    // Each table appears once in f.tablas(), because the analyzer drops repeats
    // case-insensitively.
    for (const QString& t : f.tablas()) dentro += tablas.indice(t) >= 0 ? 1 : 0;
    if (dentro == 0) return false;
    // For example, a formula naming Clientes and Pedidos on a block that reads only Clientes gives
    // dentro 1 of 2 and throws.
    if (dentro < f.tablas().size())
        throw ErrorApp(errores::kFormulaNoValida,
                       QStringLiteral("La fórmula de selección nombra tablas que el informe no lee juntas: %1").arg(f.texto()));
    return true;
}

// The distinct values a column ("Tabla.Columna") takes in the rows of the
// last earlier block that reads it; Null values left out.
db::Params valoresAnteriores(const Enlace& e, const std::vector<DatosBloque>& anteriores) {
    // Walks from the most recent earlier block backwards, so the nearest block that has the column
    // supplies the values; a block without it is skipped.
    for (auto b = anteriores.rbegin(); b != anteriores.rend(); ++b) {
        const int i = buscarColumna(b->columnas, e.otra);
        if (i < 0) continue;
        db::Params valores;
        for (const db::Row& fila : b->filas) {
            const db::Value v = fila.value(i);
            // Values keep the order of their first appearance; repeats are dropped with a linear
            // search.
            if (!v.isNull() && std::find(valores.begin(), valores.end(), v) == valores.end()) valores.push_back(v);
        }
        return valores;
    }
    // Also reached when `anteriores` is empty.
    desconocida(QStringLiteral("La columna %1 no está en ningún bloque anterior del informe").arg(e.otra));
}

}  // namespace

DatosBloque leerDatos(db::Database& base, const FuenteDatos& fuente, const FormulaSeleccion& formula,
                      const std::vector<DatosBloque>& anteriores) {
    // Checked before the first query is built.
    if (!base.isOpen()) throw ErrorApp(errores::kSinBaseDatos, QStringLiteral("No hay una base de datos abierta"));
    TablasConsulta tablas(base);
    // The main table is index 0, which the rowid ordering below relies on.
    const QString principal = tablas.agregar(fuente.tabla);

    QString desde = db::quoteIdent(principal);
    for (const Union& u : fuente.uniones) {
        // Counted before the joined table is added, so the right side of each ON condition must
        // come from tables already in the query.
        const int antes = static_cast<int>(tablas.nombres().size());
        const QString unida = tablas.agregar(u.tabla);
        QStringList condiciones;
        for (const auto& [suya, otra] : u.condiciones)
            condiciones << tablas.columna(unida, suya) + QStringLiteral(" = ") + tablas.referencia(otra, antes);
        desde += QStringLiteral(" LEFT JOIN %1 ON %2").arg(db::quoteIdent(unida), condiciones.join(QStringLiteral(" AND ")));
    }

    DatosBloque datos;
    datos.tablas = tablas.nombres();
    // Runs after all joins so that every table's columns are listed; it also fills datos.columnas.
    const QString select = tablas.listaSelect(datos.columnas);

    // Formula fields resolve only as table and column among the tables read here; unknown names
    // throw.
    const auto resolver = [&](const QString& t, const QString& c) { return tablas.columna(t, c); };
    QStringList donde;
    db::Params parametros;
    auto agregarCondicion = [&](const FormulaSeleccion& f) {
        CondicionSql c = f.sql(resolver);
        donde << c.sql;
        parametros.insert(parametros.end(), c.parametros.begin(), c.parametros.end());
    };
    // A blank or all-space filter adds no condition.
    if (!fuente.filtro.trimmed().isEmpty()) agregarCondicion(FormulaSeleccion::analizar(fuente.filtro));
    for (const Enlace& e : fuente.segun) {
        // The values come before the column check; either step can throw.
        const db::Params valores = valoresAnteriores(e, anteriores);
        const QString columna = tablas.referencia(e.columna);
        if (valores.empty()) {
            // With no earlier values the block reads no rows: a constant false condition takes the
            // place of an IN list.
            donde << QStringLiteral("0");
            continue;
        }
        QStringList marcas;
        // One placeholder per value. Conditions and parameters are appended in the same sequence,
        // so the placeholders line up with `parametros`.
        for (size_t i = 0; i < valores.size(); ++i) marcas << QStringLiteral("?");
        donde << columna + QStringLiteral(" IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
        parametros.insert(parametros.end(), valores.begin(), valores.end());
    }
    // May throw kFormulaNoValida when the formula mixes tables read here with others.
    if (seAplica(formula, tablas)) {
        agregarCondicion(formula);
        // Tells the caller that this block used the formula.
        datos.formulaAplicada = true;
    }

    QStringList orden;
    for (const QString& o : fuente.orden) {
        QString ref = o;
        QString sentido;
        // Only a trailing " desc" or " asc", with its space and in any case, sets the direction.
        // For example, "Nombre desc" gives the reference "Nombre" and the suffix " DESC".
        for (const char* s : {" desc", " asc"})
            if (ref.endsWith(QLatin1String(s), Qt::CaseInsensitive)) {
                // The leading space is kept, so the suffix joins directly after the collation
                // name.
                sentido = QString::fromLatin1(s).toUpper();
                ref.chop(static_cast<int>(qstrlen(s)));
            }
        // The ESP collation must be registered on the connection, or SQLite rejects the statement.
        orden << tablas.referencia(ref.trimmed()) + QStringLiteral(" COLLATE ESP") + sentido;
    }
    // The main table's rowid is the last sort key, so rows with equal keys, or with no order
    // given, come out in rowid order. A view or WITHOUT ROWID table gets no such tiebreak.
    if (tablas.conRowid(0)) orden << db::quoteIdent(principal) + QStringLiteral(".rowid");

    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(select, desde);
    if (!donde.isEmpty()) sql += QStringLiteral(" WHERE ") + donde.join(QStringLiteral(" AND "));
    if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
    // The names are shared by every row rather than copied per row.
    const int n = static_cast<int>(datos.columnas.size());
    // Every row is read into memory before the function returns.
    for (db::Cursor c = base.query(sql, parametros); !c.eof(); c.next()) {
        std::vector<db::Value> valores;
        valores.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) valores.push_back(c.value(i));
        // Each row pairs the shared list of names with its own values in the same column order.
        datos.filas.emplace_back(datos.columnas, std::move(valores));
    }
    return datos;
}

}  // namespace informe
