#pragma once
#include "db/Value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace informe {

// A condition ready for a WHERE clause: SQL text with "?" and its values.
struct CondicionSql {
    QString sql;
    db::Params parametros;
};

// A selection formula in the forms the reports use:
//   {Tabla.Columna} op literal      op: = <> < <= > >=, literal 'texto', "texto" or a number
//   isnull({Tabla.Columna}), true, false
//   and, or, not and parentheses combining them (keywords in any case).
// Anything else is refused with ErrorApp(kFormulaNoValida). The text never
// reaches SQL: columns become checked, quoted names and literals bound values.
class FormulaSeleccion {
public:
    FormulaSeleccion();
    ~FormulaSeleccion();
    FormulaSeleccion(FormulaSeleccion&&) noexcept;
    FormulaSeleccion& operator=(FormulaSeleccion&&) noexcept;

    // "" (or blanks only) is the empty formula, which selects every row.
    static FormulaSeleccion analizar(const QString& texto);

    bool vacia() const { return !raiz_; }
    const QString& texto() const { return texto_; }
    // The tables the formula names, each once, as written.
    const QStringList& tablas() const { return tablas_; }

    // Gives the SQL for one column ({Tabla.Columna}); it checks the name
    // against the database and throws when the column is not there.
    using ResolverColumna = std::function<QString(const QString& tabla, const QString& columna)>;
    CondicionSql sql(const ResolverColumna& resolver) const;

    struct Nodo;

private:
    QString texto_;
    QStringList tablas_;
    std::unique_ptr<Nodo> raiz_;
};

}  // namespace informe
