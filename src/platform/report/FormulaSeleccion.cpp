#include "report/FormulaSeleccion.h"

#include "report/ErroresInforme.h"

#include <vector>

namespace informe {

namespace {

enum class TipoSimbolo { Campo, Texto, Numero, Operador, Palabra, Abre, Cierra, Fin };

struct Simbolo {
    TipoSimbolo tipo = TipoSimbolo::Fin;
    QString texto;   // operator, keyword (lower case), text literal, or "Tabla.Columna"
    db::Value valor;  // number literal
    int posicion = 0;
};

[[noreturn]] void fallo(const QString& formula, const QString& motivo) {
    throw ErrorApp(errores::kFormulaNoValida,
                   QStringLiteral("Fórmula de selección no válida (%1): %2").arg(motivo, formula));
}

std::vector<Simbolo> simbolos(const QString& f) {
    std::vector<Simbolo> r;
    int i = 0;
    const int n = static_cast<int>(f.size());
    while (i < n) {
        const QChar c = f[i];
        if (c.isSpace()) { ++i; continue; }
        Simbolo s;
        s.posicion = i;
        if (c == QLatin1Char('{')) {
            const int fin = f.indexOf(QLatin1Char('}'), i + 1);
            if (fin < 0) fallo(f, QStringLiteral("falta \"}\""));
            s.tipo = TipoSimbolo::Campo;
            s.texto = f.mid(i + 1, fin - i - 1).trimmed();
            i = fin + 1;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote inside is written twice, as in 'O''Neill'.
            s.tipo = TipoSimbolo::Texto;
            ++i;
            for (;;) {
                if (i >= n) fallo(f, QStringLiteral("texto sin cerrar"));
                if (f[i] == c) {
                    if (i + 1 < n && f[i + 1] == c) { s.texto += c; i += 2; continue; }
                    ++i;
                    break;
                }
                s.texto += f[i++];
            }
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && f[i + 1].isDigit())) {
            int j = i + 1;
            while (j < n && f[j].isDigit()) ++j;
            bool decimal = false;
            if (j < n && f[j] == QLatin1Char('.')) {
                decimal = true;
                ++j;
                while (j < n && f[j].isDigit()) ++j;
            }
            const QString t = f.mid(i, j - i);
            bool ok = false;
            if (decimal) s.valor = t.toDouble(&ok);
            else s.valor = static_cast<long long>(t.toLongLong(&ok));
            if (!ok) fallo(f, QStringLiteral("número no válido: %1").arg(t));
            s.tipo = TipoSimbolo::Numero;
            i = j;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            s.tipo = c == QLatin1Char('(') ? TipoSimbolo::Abre : TipoSimbolo::Cierra;
            ++i;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            s.tipo = TipoSimbolo::Operador;
            s.texto = c;
            ++i;
            if (i < n && (f[i] == QLatin1Char('=') || (c == QLatin1Char('<') && f[i] == QLatin1Char('>'))) &&
                c != QLatin1Char('=')) {
                s.texto += f[i];
                ++i;
            }
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (f[j].isLetterOrNumber() || f[j] == QLatin1Char('_'))) ++j;
            s.tipo = TipoSimbolo::Palabra;
            s.texto = f.mid(i, j - i).toLower();
            static const QStringList conocidas{"and", "or", "not", "isnull", "true", "false"};
            if (!conocidas.contains(s.texto)) fallo(f, QStringLiteral("no se admite \"%1\"").arg(f.mid(i, j - i)));
            i = j;
        } else {
            fallo(f, QStringLiteral("no se admite \"%1\"").arg(c));
        }
        r.push_back(s);
    }
    Simbolo fin;
    fin.posicion = n;
    r.push_back(fin);
    return r;
}

}  // namespace

struct FormulaSeleccion::Nodo {
    enum class Tipo { Y, O, No, Comparar, EsNulo, Constante };
    Tipo tipo = Tipo::Constante;
    std::unique_ptr<Nodo> a, b;
    QString operador;
    // Operands of a comparison (or the column of EsNulo): a column when
    // tabla is not empty, else the literal in `valor`.
    struct Operando {
        QString tabla, columna;
        db::Value valor;
    } izquierda, derecha;
    bool constante = true;
};

namespace {

using Nodo = FormulaSeleccion::Nodo;

class Analizador {
public:
    Analizador(const QString& f, QStringList& tablas) : f_(f), s_(simbolos(f)), tablas_(tablas) {}

    std::unique_ptr<Nodo> todo() {
        auto n = o();
        if (actual().tipo != TipoSimbolo::Fin) fallo(f_, QStringLiteral("sobra texto desde la posición %1").arg(actual().posicion + 1));
        return n;
    }

private:
    const Simbolo& actual() const { return s_[i_]; }
    bool esPalabra(const char* p) const { return actual().tipo == TipoSimbolo::Palabra && actual().texto == QLatin1String(p); }

    std::unique_ptr<Nodo> binario(Nodo::Tipo t, std::unique_ptr<Nodo> a, std::unique_ptr<Nodo> b) {
        auto n = std::make_unique<Nodo>();
        n->tipo = t;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    std::unique_ptr<Nodo> o() {
        auto n = y();
        while (esPalabra("or")) { ++i_; n = binario(Nodo::Tipo::O, std::move(n), y()); }
        return n;
    }
    std::unique_ptr<Nodo> y() {
        auto n = no();
        while (esPalabra("and")) { ++i_; n = binario(Nodo::Tipo::Y, std::move(n), no()); }
        return n;
    }
    std::unique_ptr<Nodo> no() {
        if (esPalabra("not")) {
            ++i_;
            return binario(Nodo::Tipo::No, no(), nullptr);
        }
        return primario();
    }

    void esperar(TipoSimbolo t, const char* que) {
        if (actual().tipo != t) fallo(f_, QStringLiteral("se esperaba %1 en la posición %2").arg(QLatin1String(que)).arg(actual().posicion + 1));
        ++i_;
    }

    Nodo::Operando operando() {
        Nodo::Operando op;
        const Simbolo& s = actual();
        switch (s.tipo) {
            case TipoSimbolo::Campo: {
                const int punto = s.texto.indexOf(QLatin1Char('.'));
                if (punto <= 0 || punto == s.texto.size() - 1)
                    fallo(f_, QStringLiteral("el campo {%1} debe ser {Tabla.Columna}").arg(s.texto));
                op.tabla = s.texto.left(punto).trimmed();
                op.columna = s.texto.mid(punto + 1).trimmed();
                bool ya = false;
                for (const QString& t : tablas_) ya = ya || t.compare(op.tabla, Qt::CaseInsensitive) == 0;
                if (!ya) tablas_ << op.tabla;
                break;
            }
            case TipoSimbolo::Texto: op.valor = s.texto; break;
            case TipoSimbolo::Numero: op.valor = s.valor; break;
            default: fallo(f_, QStringLiteral("se esperaba un campo o un valor en la posición %1").arg(s.posicion + 1));
        }
        ++i_;
        return op;
    }

    std::unique_ptr<Nodo> primario() {
        if (actual().tipo == TipoSimbolo::Abre) {
            ++i_;
            auto n = o();
            esperar(TipoSimbolo::Cierra, "\")\"");
            return n;
        }
        if (esPalabra("true") || esPalabra("false")) {
            auto n = std::make_unique<Nodo>();
            n->constante = esPalabra("true");
            ++i_;
            return n;
        }
        if (esPalabra("isnull")) {
            ++i_;
            esperar(TipoSimbolo::Abre, "\"(\"");
            auto n = std::make_unique<Nodo>();
            n->tipo = Nodo::Tipo::EsNulo;
            if (actual().tipo != TipoSimbolo::Campo) fallo(f_, QStringLiteral("isnull lleva un campo {Tabla.Columna}"));
            n->izquierda = operando();
            esperar(TipoSimbolo::Cierra, "\")\"");
            return n;
        }
        auto n = std::make_unique<Nodo>();
        n->tipo = Nodo::Tipo::Comparar;
        n->izquierda = operando();
        if (actual().tipo != TipoSimbolo::Operador) fallo(f_, QStringLiteral("se esperaba un operador de comparación en la posición %1").arg(actual().posicion + 1));
        n->operador = actual().texto;
        ++i_;
        n->derecha = operando();
        return n;
    }

    const QString& f_;
    std::vector<Simbolo> s_;
    size_t i_ = 0;
    QStringList& tablas_;
};

void generar(const Nodo& n, const FormulaSeleccion::ResolverColumna& r, CondicionSql& out) {
    auto operando = [&](const Nodo::Operando& op) {
        if (!op.tabla.isEmpty()) {
            out.sql += r(op.tabla, op.columna);
        } else {
            out.sql += QLatin1Char('?');
            out.parametros.push_back(op.valor);
        }
    };
    switch (n.tipo) {
        case Nodo::Tipo::Y:
        case Nodo::Tipo::O:
            out.sql += QLatin1Char('(');
            generar(*n.a, r, out);
            out.sql += n.tipo == Nodo::Tipo::Y ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
            generar(*n.b, r, out);
            out.sql += QLatin1Char(')');
            break;
        case Nodo::Tipo::No:
            out.sql += QStringLiteral("(NOT ");
            generar(*n.a, r, out);
            out.sql += QLatin1Char(')');
            break;
        case Nodo::Tipo::Comparar:
            operando(n.izquierda);
            out.sql += QLatin1Char(' ') + n.operador + QLatin1Char(' ');
            operando(n.derecha);
            break;
        case Nodo::Tipo::EsNulo:
            operando(n.izquierda);
            out.sql += QStringLiteral(" IS NULL");
            break;
        case Nodo::Tipo::Constante: out.sql += n.constante ? QStringLiteral("1") : QStringLiteral("0"); break;
    }
}

}  // namespace

FormulaSeleccion::FormulaSeleccion() = default;
FormulaSeleccion::~FormulaSeleccion() = default;
FormulaSeleccion::FormulaSeleccion(FormulaSeleccion&&) noexcept = default;
FormulaSeleccion& FormulaSeleccion::operator=(FormulaSeleccion&&) noexcept = default;

FormulaSeleccion FormulaSeleccion::analizar(const QString& texto) {
    FormulaSeleccion f;
    f.texto_ = texto;
    if (texto.trimmed().isEmpty()) return f;
    f.raiz_ = Analizador(texto, f.tablas_).todo();
    return f;
}

CondicionSql FormulaSeleccion::sql(const ResolverColumna& resolver) const {
    CondicionSql c;
    if (raiz_) generar(*raiz_, resolver, c);
    return c;
}

}  // namespace informe
