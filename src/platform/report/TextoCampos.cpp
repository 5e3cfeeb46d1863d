/*
 * Parses and expands report texts that contain fields. analizar splits a text into literal runs
 * and braced fields; each field is a column reference, parameter, page number, date or summary,
 * with an optional mask. resolver can bind column references to positions in a query's column list
 * once; otherwise valor looks each column up by name for every row. expandir concatenates the
 * values of all pieces against a Contexto, which supplies the row, the parameters, the page
 * numbers and the row ranges that summaries cover.
 */
#include "report/TextoCampos.h"

#include "Convert.h"
#include "report/ErroresInforme.h"

namespace informe {

namespace {

// Requires a length of at least 10, dashes at positions 4 and 7 and a leading digit. A value with
// a time after the date also qualifies; conv::isoAFecha decides whether it really converts.
bool pareceFechaIso(const QString& s) {
    return s.size() >= 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-') && s[0].isDigit();
}

// "T_Vacas.Nombre" gives "Nombre"; a name without a dot is returned whole.
QString nombreColumna(const QString& completo) {
    const int punto = completo.indexOf(QLatin1Char('.'));
    return punto < 0 ? completo : completo.mid(punto + 1);
}

}  // namespace

QString formatear(const db::Value& valor, const QString& formato) {
    if (valor.isNull()) return {};
    if (formato.isEmpty() || formato == QLatin1String("fecha")) {
        if (valor.isText()) {
            const QString& s = std::get<QString>(valor.storage());
            if (pareceFechaIso(s)) {
                const QString f = conv::isoAFecha(s);
                // A text that looks like a date but does not convert is shown as stored.
                if (!f.isEmpty()) return f;
            }
            return s;
        }
        return valor.toText();
    }
    // With a mask, text that is not numeric is shown unchanged rather than formatted as a number.
    if (valor.isText() && !conv::esNumerico(valor.toText())) return valor.toText();
    return conv::formato(valor.toDouble(), formato);
}

int buscarColumna(const QStringList& columnas, const QString& referencia) {
    // A qualified reference must match the full "Tabla.Columna". An unqualified one matches the
    // part after the dot, so when two tables share a column name the first one listed wins. The
    // comparison ignores case.
    const bool calificada = referencia.contains(QLatin1Char('.'));
    for (int i = 0; i < columnas.size(); ++i) {
        const QString candidato = calificada ? columnas[i] : nombreColumna(columnas[i]);
        if (candidato.compare(referencia, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

TextoCampos::Pieza TextoCampos::campoEntreLlaves(const QString& dentro) {
    Pieza p;
    if (dentro.startsWith(QLatin1Char('?'))) {
        p.tipo = Tipo::Parametro;
        p.texto = dentro.mid(1).trimmed();
    } else if (dentro.startsWith(QLatin1Char('#'))) {
        // "#suma:Importe:##0.00" splits into suma, the column Importe and the mask "##0.00". Parts
        // after the column are rejoined with ':', so a mask may contain colons.
        const QStringList partes = dentro.mid(1).split(QLatin1Char(':'));
        const QString que = partes[0].trimmed().toLower();
        if (que == QLatin1String("pagina")) p.tipo = Tipo::Pagina;
        else if (que == QLatin1String("paginas")) p.tipo = Tipo::Paginas;
        else if (que == QLatin1String("hoy")) p.tipo = Tipo::Hoy;
        else if (que == QLatin1String("cuenta")) p.tipo = Tipo::Cuenta;
        else if (que == QLatin1String("suma")) p.tipo = Tipo::Suma;
        else if (que == QLatin1String("media")) p.tipo = Tipo::Media;
        else throw ErrorApp(errores::kPlantillaNoValida, QStringLiteral("Campo especial desconocido: {%1}").arg(dentro));
        if (esReferenciaDeColumna(p.tipo)) {
            if (partes.size() < 2 || partes[1].trimmed().isEmpty())
                throw ErrorApp(errores::kPlantillaNoValida,
                               QStringLiteral("Falta la columna del resumen: {%1}").arg(dentro));
            p.texto = partes[1].trimmed();
            p.formato = partes.mid(2).join(QLatin1Char(':')).trimmed();
        } else if (partes.size() > 1) {
            p.formato = partes.mid(1).join(QLatin1Char(':')).trimmed();
        }
    } else {
        // A plain field splits at its first colon: "N1:##0.0" gives the column N1 and the mask
        // ##0.0.
        const int dosPuntos = dentro.indexOf(QLatin1Char(':'));
        p.tipo = Tipo::Campo;
        p.texto = (dosPuntos < 0 ? dentro : dentro.left(dosPuntos)).trimmed();
        if (dosPuntos >= 0) p.formato = dentro.mid(dosPuntos + 1).trimmed();
    }
    // Only fields and parameters need a name; "{#pagina}" has none.
    if (p.texto.isEmpty() && (p.tipo == Tipo::Campo || p.tipo == Tipo::Parametro))
        throw ErrorApp(errores::kPlantillaNoValida, QStringLiteral("Campo vacío: {%1}").arg(dentro));
    return p;
}

TextoCampos TextoCampos::analizar(const QString& texto) {
    TextoCampos t;
    QString literal;
    auto cerrarLiteral = [&] {
        if (!literal.isEmpty()) t.piezas_.push_back({Tipo::Literal, literal, {}, -1});
        literal.clear();
    };
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // A backslash takes the next character literally, except that "n" becomes a line break. A
        // backslash at the very end stays as itself.
        if (c == QLatin1Char('\\') && i + 1 < texto.size()) {
            const QChar s = texto[++i];
            literal += s == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : s;
        } else if (c == QLatin1Char('{')) {
            // A field ends at the next '}', so braces do not nest. A lone '}' outside a field is
            // kept as literal text.
            const int fin = texto.indexOf(QLatin1Char('}'), i + 1);
            if (fin < 0) throw ErrorApp(errores::kPlantillaNoValida, QStringLiteral("Falta \"}\" en: %1").arg(texto));
            cerrarLiteral();
            t.piezas_.push_back(campoEntreLlaves(texto.mid(i + 1, fin - i - 1)));
            i = fin;
        } else {
            literal += c;
        }
    }
    cerrarLiteral();
    return t;
}

QStringList TextoCampos::referenciasAusentes(const QStringList& columnas) const {
    QStringList ausentes;
    for (const Pieza& p : piezas_)
        if (esReferenciaDeColumna(p.tipo) && buscarColumna(columnas, p.texto) < 0) ausentes << p.texto;
    return ausentes;
}

void TextoCampos::resolver(const QStringList& columnas) {
    for (Pieza& p : piezas_) {
        if (!esReferenciaDeColumna(p.tipo)) continue;
        // Indexes are stored only for Campo, Suma and Media pieces. The first unknown reference
        // throws and leaves the pieces after it unbound.
        p.indice = buscarColumna(columnas, p.texto);
        if (p.indice < 0)
            throw ErrorApp(errores::kTablaOColumnaDesconocida,
                           QStringLiteral("La plantilla usa la columna %1, que el informe no lee").arg(p.texto));
    }
}

bool TextoCampos::usaPagina() const {
    for (const Pieza& p : piezas_)
        if (p.tipo == Tipo::Pagina || p.tipo == Tipo::Paginas) return true;
    return false;
}

QString TextoCampos::primerCampo() const {
    for (const Pieza& p : piezas_)
        if (esReferenciaDeColumna(p.tipo)) return p.texto;
    return {};
}

QString TextoCampos::primerFormato() const {
    for (const Pieza& p : piezas_)
        if (esReferenciaDeColumna(p.tipo)) return p.formato;
    return {};
}

QString TextoCampos::valor(const Pieza& p, const Contexto& c) const {
    switch (p.tipo) {
        case Tipo::Literal: return p.texto;
        case Tipo::Campo: {
            if (!c.fila) return {};
            // Uses the resolved index when there is one; otherwise it finds the column by name in
            // this row on every call. An index past the row's width gives empty text.
            const int i = p.indice >= 0 ? p.indice : buscarColumna(c.fila->columnNames(), p.texto);
            return i < 0 || i >= c.fila->columnCount() ? QString() : formatear(c.fila->value(i), p.formato);
        }
        case Tipo::Parametro:
            // Parameters are stored case-folded, so the name is folded before the lookup. A
            // missing parameter gives empty text.
            return c.parametros ? c.parametros->value(p.texto.toCaseFolded()) : QString();
        case Tipo::Pagina: return QString::number(c.pagina);
        case Tipo::Paginas: return QString::number(c.paginas);
        case Tipo::Hoy: return conv::textoFecha(c.hoy);
        case Tipo::Cuenta: {
            size_t n = 0;
            // Counts every row of every range, including rows whose values are null.
            for (const Ambito& a : c.ambitos) n += a.hasta - a.desde;
            return QString::number(n);
        }
        case Tipo::Suma:
        case Tipo::Media: {
            double suma = 0;
            size_t n = 0;
            for (const Ambito& a : c.ambitos) {
                if (a.desde >= a.hasta) continue;
                // The column is located from each range's first row; empty ranges are skipped
                // before this lookup.
                const int i = buscarColumna((*a.filas)[a.desde].columnNames(), p.texto);
                if (i < 0) continue;
                for (size_t k = a.desde; k < a.hasta; ++k) {
                    const db::Value v = (*a.filas)[k].value(i);
                    // Null values neither add to the sum nor count: for 1, null, 2 the sum is 3
                    // and the average is 1.5.
                    if (v.isNull()) continue;
                    suma += v.toDouble();
                    ++n;
                }
            }
            if (p.tipo == Tipo::Media) {
                // An average of no values is empty text rather than zero.
                if (n == 0) return {};
                suma /= static_cast<double>(n);
            }
            // Without a mask, the result is rounded to six decimals before it is written out.
            return p.formato.isEmpty() ? conv::textoNumero(conv::redondeoComercial(suma, 6))
                                       : conv::formato(suma, p.formato);
        }
    }
    return {};
}

QString TextoCampos::expandir(const Contexto& c) const {
    // A text without fields skips the walk over pieces; an empty text expands to an empty string.
    if (piezas_.size() == 1 && piezas_[0].tipo == Tipo::Literal) return piezas_[0].texto;
    QString r;
    for (const Pieza& p : piezas_) r += valor(p, c);
    return r;
}

}  // namespace informe
