/*
 * Turns the text typed in a list's filter boxes into one SQL condition with bound parameters. Each
 * visible column whose box is not blank adds one term, chosen by its filter type. Text becomes a
 * LIKE pattern through patronComo. A number goes through comparacion into an operator and a value.
 * A readable date becomes an equality on ISO text. The terms are joined with AND, and the
 * parameters follow the same order.
 */
#include "shell/selector/Condicion.h"

#include "Convert.h"
#include "ErrorApp.h"


namespace {

db::Value numeroComoValor(double n) {
    // A value conv::enteroExacto returns as a whole number is bound as an integer, and any other
    // value as a double.
    if (const auto entero = conv::enteroExacto(n)) return db::Value(static_cast<long long>(*entero));
    return db::Value(n);
}

// "5" -> ("=", 5); ">= 5" -> (">=", 5); anything else -> nothing.
std::optional<std::pair<QString, db::Value>> comparacion(const QString& texto) {
    // The two-character operators come first: otherwise "<=5" would match "<" and leave "=5",
    // which is no number.
    static const QString operadores[] = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                         QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("=")};
    QString resto = texto.trimmed();
    QString operador = QStringLiteral("=");
    // Only one operator is taken. With none, the default "=" stays, so "5" is read as "= 5".
    for (const QString& o : operadores)
        if (resto.startsWith(o)) {
            operador = o;
            resto = resto.mid(o.size()).trimmed();
            break;
        }
    const auto n = conv::aNumero(resto);
    if (!n) return std::nullopt;
    return std::make_pair(operador, numeroComoValor(*n));
}

}  // namespace

// Each "*" becomes "%", and "%", "_" and "\" are each preceded by "\". For example, "A*_1" gives
// "A%\_1".
QString patronComo(const QString& texto) {
    QString p;
    p.reserve(texto.size() + 4);
    for (const QChar c : texto) {
        if (c == QLatin1Char('*')) p += QLatin1Char('%');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) p += QLatin1Char('\\') + QString(c);
        else p += c;
    }
    return p;
}

Condicion DameCondicion(const std::vector<ColumnaSelector>& columnas, const QStringList& textos) {
    Condicion c;
    QStringList terminos;
    // Stops at the shorter of the two lists, so extra columns or extra texts are ignored.
    for (size_t i = 0; i < columnas.size() && i < static_cast<size_t>(textos.size()); ++i) {
        const ColumnaSelector& col = columnas[i];
        const QString& t = textos[static_cast<qsizetype>(i)];
        // A hidden column, or a box holding only blanks, adds neither a term nor a parameter.
        if (!col.visible || t.trimmed().isEmpty()) continue;
        switch (col.tipo) {
            case TipoFiltro::Texto:
                // ESCAPE '\' matches the escapes patronComo writes.
                terminos << col.campo + QStringLiteral(" LIKE ? ESCAPE '\\'");
                // With terminaEn, a leading "%" lets the column end with the text. So "123"
                // matches a tag "ES0123".
                c.params.push_back((col.terminaEn ? QStringLiteral("%") : QString()) + patronComo(t));
                break;
            case TipoFiltro::Numero: {
                const auto cmp = comparacion(t);
                if (!cmp)
                    throw ErrorApp(errores::kFiltroNoValido,
                                   QStringLiteral("El filtro \"%1\" de la columna \"%2\" no es válido: escriba un número, "
                                                  "o =, <, >, <=, >= o <> seguido de un número.")
                                       .arg(t, col.titulo));
                // A range may take most of the list: its column is then kept
                // out of the choice of index ("+"), so the rows still come in
                // the list's order from its indexes instead of being sorted.
                terminos << (cmp->first == QStringLiteral("=") ? col.campo : QLatin1Char('+') + col.campo) +
                                QLatin1Char(' ') + cmp->first + QStringLiteral(" ?");
                // Example: ">= 5" on T_Vacas.Id_Vaca gives the term "+T_Vacas.Id_Vaca >= ?" with
                // parameter 5. Plain "5" gives "T_Vacas.Id_Vaca = ?".
                c.params.push_back(cmp->second);
                break;
            }
            case TipoFiltro::Fecha:
                // Text that conv::leerFecha cannot read adds nothing, and throws nothing either.
                if (const auto f = conv::leerFecha(t)) {
                    terminos << col.campo + QStringLiteral(" = ?");
                    // Bound as yyyy-MM-dd text, so the column is compared with dates stored in
                    // that form.
                    c.params.push_back(f->toString(Qt::ISODate));
                }
                break;
            case TipoFiltro::Ninguno: break;
        }
    }
    // With no terms the result is "", which vacia() reports as no filter.
    c.sql = terminos.join(QStringLiteral(" AND "));
    return c;
}
