#pragma once
#include "db/Value.h"
#include "shell/selector/Descriptores.h"

#include <QString>
#include <QStringList>

// The filter of a list: what the boxes over its columns ask for, as SQL
// terms joined with AND, every typed value a bound parameter.
struct Condicion {
    QString sql;       // "T_Vacas.Nombre LIKE ? ESCAPE '\' AND T_Vacas.Id_Vaca > ?"; "" for no filter
    db::Params params;
    bool vacia() const { return sql.isEmpty(); }
};

// textos[i] is the text of the box over column i. A box of blanks, a hidden
// column, a column of no filter type and a date box whose text is no date
// give no term. By type:
//  - text: the column LIKE the text; "*" is the wildcard, "%" and "_" are
//    literal; ear tags end with the text;
//  - number: "5" is "= 5"; "<5", "<=5", ">5", ">=5", "=5", "<>5" compare;
//  - date: the column equals the day/month/year typed.
// A number box with anything else throws ErrorApp (kFiltroNoValido) naming
// the column and the text.
Condicion DameCondicion(const std::vector<ColumnaSelector>& columnas, const QStringList& textos);

// The LIKE pattern of a typed text: "*" -> "%", literal "%", "_" and "\"
// escaped with "\".
QString patronComo(const QString& texto);
