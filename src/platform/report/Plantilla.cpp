/*
 * Parses a report template, a line-based text of "[apartado]" headers and "clave = valor" lines,
 * into a Plantilla. Lector walks the lines once. abrir sets the current block in bloque_, and for
 * [seccion] and [grafico] it also appends a new Bloque to cuerpo. clave routes each key to the
 * fields of that block or of the last section or chart. comprobar then checks the finished
 * template as a whole, and every error becomes an ErrorApp carrying the file name and, where
 * known, the line.
 */
#include "report/Plantilla.h"

#include "report/ErroresInforme.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace informe {

namespace {

// The kind of the header opened most recently. It is Ninguno before the first header, and while it
// is Ninguno any key line is rejected.
enum class Apartado { Ninguno, Informe, Cabecera, CabeceraPagina, PiePagina, Pie, Seccion, Columna, Grupo, Detalle,
                     PieSeccion, Grafico };

// One Lector reads one text: p_ accumulates the result, and linea_ is the 1-based line being read,
// which fallo puts into its messages.
class Lector {
public:
    Lector(const QString& nombre) { p_.nombre = nombre; }

    Plantilla leer(const QString& texto) {
        const QStringList lineas = texto.split(QLatin1Char('\n'));
        for (int i = 0; i < lineas.size(); ++i) {
            linea_ = i + 1;
            const QString l = lineas[i].trimmed();
            if (l.isEmpty() || l.startsWith(QLatin1Char('#')) || l.startsWith(QLatin1Char(';'))) continue;
            try {
                // A line is a header only when it both starts with '[' and ends with ']'. The name
                // inside is trimmed and lower-cased, so "[ Seccion ]" opens a section.
                if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) abrir(l.mid(1, l.size() - 2).trimmed().toLower());
                else clave(l);
            } catch (const ErrorApp& e) {
                // Errors raised by fallo already carry the "Plantilla name, línea n" prefix and
                // pass through unchanged. Others, such as those thrown by TextoCampos::analizar,
                // are rewrapped with that prefix and keep their error number.
                if (e.descripcion().startsWith(QStringLiteral("Plantilla "))) throw;
                throw ErrorApp(e.numero(), QStringLiteral("Plantilla %1, línea %2: %3").arg(p_.nombre).arg(linea_).arg(e.descripcion()));
            }
        }
        linea_ = 0;
        comprobar();
        return std::move(p_);
    }

private:
    // Always throws kPlantillaNoValida. The line number is included only when linea_ is non-zero;
    // comprobar sets it to the line of each block it checks.
    [[noreturn]] void fallo(const QString& motivo) const {
        throw ErrorApp(errores::kPlantillaNoValida,
                       linea_ ? QStringLiteral("Plantilla %1, línea %2: %3").arg(p_.nombre).arg(linea_).arg(motivo)
                              : QStringLiteral("Plantilla %1: %2").arg(p_.nombre, motivo));
    }

    // Columns, groups, detail and section footers belong to the last block of cuerpo, which must
    // be a Seccion. A [grafico] between a [seccion] and a [columna] therefore makes the column
    // fail.
    Seccion& seccion() {
        if (p_.cuerpo.empty() || !std::holds_alternative<Seccion>(p_.cuerpo.back()))
            fallo(QStringLiteral("este apartado va después de un [seccion]"));
        return std::get<Seccion>(p_.cuerpo.back());
    }
    // No check is needed here: bloque_ is Grafico only after abrir has appended a Grafico, and
    // nothing else is appended until the next [seccion] or [grafico] header.
    Grafico& grafico() { return std::get<Grafico>(p_.cuerpo.back()); }

    void abrir(const QString& nombre) {
        static const std::vector<std::pair<QString, Apartado>> nombres{
            {"informe", Apartado::Informe},        {"cabecera", Apartado::Cabecera},
            {"cabecera-pagina", Apartado::CabeceraPagina}, {"pie-pagina", Apartado::PiePagina},
            {"pie", Apartado::Pie},                {"seccion", Apartado::Seccion},
            {"columna", Apartado::Columna},        {"grupo", Apartado::Grupo},
            {"detalle", Apartado::Detalle},        {"pie-seccion", Apartado::PieSeccion},
            {"grafico", Apartado::Grafico}};
        // Reset first, so an unknown name leaves Ninguno and reaches the failure case below.
        bloque_ = Apartado::Ninguno;
        for (const auto& [n, b] : nombres)
            if (n == nombre) bloque_ = b;
        switch (bloque_) {
            // fallo never returns, so this case does not fall through into Seccion.
            case Apartado::Ninguno: fallo(QStringLiteral("apartado desconocido [%1]").arg(nombre));
            case Apartado::Seccion:
                p_.cuerpo.emplace_back(Seccion{});
                // Records the header's line on the source, so comprobar can report a missing table
                // at that line.
                seccion().fuente.lineaFichero = linea_;
                break;
            case Apartado::Grafico:
                p_.cuerpo.emplace_back(Grafico{});
                grafico().fuente.lineaFichero = linea_;
                break;
            case Apartado::Columna:
                seccion().columnas.push_back({});
                seccion().columnas.back().lineaFichero = linea_;
                break;
            case Apartado::Grupo:
                seccion().grupos.push_back({});
                seccion().grupos.back().lineaFichero = linea_;
                break;
            case Apartado::Detalle:
            // Only checks that a section comes before; the lines themselves arrive through "texto"
            // keys.
            case Apartado::PieSeccion: seccion(); break;
            default: break;
        }
    }

    // Accepts si, sí or no in any letter case; anything else fails.
    bool siNo(const QString& v) const {
        if (v.compare(QLatin1String("si"), Qt::CaseInsensitive) == 0 || v.compare(QStringLiteral("sí"), Qt::CaseInsensitive) == 0) return true;
        if (v.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0) return false;
        fallo(QStringLiteral("se esperaba si o no: %1").arg(v));
    }

    double numero(const QString& v) const {
        bool ok = false;
        // A decimal comma is accepted, so "2,5" becomes 2.5. Negative values and non-numbers fail.
        const double d = QString(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || d < 0) fallo(QStringLiteral("se esperaba un número: %1").arg(v));
        return d;
    }

    Alineacion alineacion(const QString& v) const {
        const QString a = v.toLower();
        if (a == QLatin1String("izquierda")) return Alineacion::Izquierda;
        if (a == QLatin1String("centro")) return Alineacion::Centro;
        if (a == QLatin1String("derecha")) return Alineacion::Derecha;
        fallo(QStringLiteral("alineación desconocida: %1").arg(v));
    }

    // Splits on commas, trims each part and drops empty parts: " a, ,b " gives [a, b].
    static QStringList lista(const QString& v) {
        QStringList r;
        for (const QString& s : v.split(QLatin1Char(','))) if (!s.trimmed().isEmpty()) r << s.trimmed();
        return r;
    }

    // "texto | atributos": the attributes after the last "|" not written "\|".
    LineaTexto lineaTexto(const QString& valor) const {
        LineaTexto l;
        l.lineaFichero = linea_;
        QString texto = valor;
        // Scans from the end for the last '|' not preceded by a backslash. Example: "Total \| neto
        // | negrita derecha" splits at the second '|', giving the text "Total \| neto" and the
        // attributes negrita and derecha; the escaped bar then becomes a plain '|'.
        int barra = -1;
        for (int i = static_cast<int>(valor.size()) - 1; i >= 0; --i)
            if (valor[i] == QLatin1Char('|') && (i == 0 || valor[i - 1] != QLatin1Char('\\'))) { barra = i; break; }
        if (barra >= 0) {
            texto = valor.left(barra).trimmed();
            static const QRegularExpression blancos(QStringLiteral("\\s+"));
            // Attributes are lower-cased and separated by whitespace. Later ones override earlier
            // ones, so "titulo 10" gives bold 10-point text.
            for (const QString& a : valor.mid(barra + 1).trimmed().toLower().split(blancos, Qt::SkipEmptyParts)) {
                if (a == QLatin1String("titulo")) { l.estilo.puntos = 14; l.estilo.negrita = true; }
                else if (a == QLatin1String("subtitulo")) { l.estilo.puntos = 11; l.estilo.negrita = true; }
                else if (a == QLatin1String("negrita")) l.estilo.negrita = true;
                else if (a == QLatin1String("cursiva")) l.estilo.cursiva = true;
                else if (a == QLatin1String("raya")) l.raya = true;
                else if (a == QLatin1String("izquierda") || a == QLatin1String("centro") || a == QLatin1String("derecha")) l.alinear = alineacion(a);
                else if (a[0].isDigit()) l.estilo.puntos = numero(a);
                else fallo(QStringLiteral("atributo desconocido: %1").arg(a));
            }
        }
        texto.replace(QStringLiteral("\\|"), QStringLiteral("|"));
        l.texto = TextoCampos::analizar(texto);
        return l;
    }

    // Keys shared by sections and charts; any other key is reported as unknown.
    void fuente(FuenteDatos& f, const QString& k, const QString& v) {
        if (k == QLatin1String("tabla")) f.tabla = v;
        else if (k == QLatin1String("orden")) f.orden = lista(v);
        else if (k == QLatin1String("filtro")) f.filtro = v;
        else if (k == QLatin1String("unir")) {
            // "unir = Clientes: Id = Pedidos.Cliente, Zona = Zona" gives the table Clientes with
            // two (column, other) pairs. A missing colon, or one in first position, fails.
            const int dos = v.indexOf(QLatin1Char(':'));
            if (dos <= 0) fallo(QStringLiteral("unir se escribe: Tabla: Columna = Otra, ..."));
            Union u;
            u.tabla = v.left(dos).trimmed();
            for (const QString& c : lista(v.mid(dos + 1))) {
                const QStringList lados = c.split(QLatin1Char('='));
                if (lados.size() != 2 || lados[0].trimmed().isEmpty() || lados[1].trimmed().isEmpty())
                    fallo(QStringLiteral("condición de unión no válida: %1").arg(c));
                u.condiciones.emplace_back(lados[0].trimmed(), lados[1].trimmed());
            }
            // Each unir line adds one join, and each join needs at least one condition.
            if (u.condiciones.empty()) fallo(QStringLiteral("unir sin condiciones"));
            f.uniones.push_back(u);
        } else if (k == QLatin1String("segun")) {
            for (const QString& c : lista(v)) {
                const QStringList lados = c.split(QLatin1Char('='));
                // The right side must contain a dot, as in "Tabla.Columna"; the left side is a
                // column of the block itself.
                if (lados.size() != 2 || lados[0].trimmed().isEmpty() || !lados[1].contains(QLatin1Char('.')))
                    fallo(QStringLiteral("segun se escribe: Columna = Tabla.Columna, ..."));
                f.segun.push_back({lados[0].trimmed(), lados[1].trimmed()});
            }
        } else {
            desconocida(k);
        }
    }

    [[noreturn]] void desconocida(const QString& k) const { fallo(QStringLiteral("clave desconocida: %1").arg(k)); }

    // Returns the text list that a "texto" key appends to in the current block. A [seccion] or
    // [grafico] header takes its title lines; [informe], [columna] and [grupo] have no list and
    // return null.
    std::vector<LineaTexto>* lineasDelBloque() {
        switch (bloque_) {
            case Apartado::Cabecera: return &p_.cabecera;
            case Apartado::CabeceraPagina: return &p_.cabeceraPagina;
            case Apartado::PiePagina: return &p_.piePagina;
            case Apartado::Pie: return &p_.pie;
            case Apartado::Detalle: return &seccion().detalle;
            case Apartado::PieSeccion: return &seccion().pie;
            case Apartado::Seccion: return &seccion().titulo;
            case Apartado::Grafico: return &grafico().titulo;
            default: return nullptr;
        }
    }

    void clave(const QString& l) {
        const int igual = l.indexOf(QLatin1Char('='));
        // The key must be non-empty before the first '='. The value may itself contain '='.
        if (igual <= 0) fallo(QStringLiteral("se esperaba clave = valor"));
        // Keys are lower-cased; values are only trimmed and otherwise kept as written.
        const QString k = l.left(igual).trimmed().toLower();
        const QString v = l.mid(igual + 1).trimmed();
        if (bloque_ == Apartado::Ninguno) fallo(QStringLiteral("falta el apartado, como [informe]"));
        if (k == QLatin1String("texto")) {
            auto* lineas = lineasDelBloque();
            if (!lineas) desconocida(k);
            lineas->push_back(lineaTexto(v));
            return;
        }
        switch (bloque_) {
            case Apartado::Informe:
                if (k == QLatin1String("titulo")) p_.titulo = v;
                else if (k == QLatin1String("orientacion")) {
                    if (v.compare(QLatin1String("horizontal"), Qt::CaseInsensitive) == 0) p_.horizontal = true;
                    else if (v.compare(QLatin1String("vertical"), Qt::CaseInsensitive) == 0) p_.horizontal = false;
                    else fallo(QStringLiteral("orientación desconocida: %1").arg(v));
                } else if (k == QLatin1String("margen")) p_.margenMm = numero(v);
                else if (k == QLatin1String("letra")) p_.puntos = numero(v);
                else desconocida(k);
                break;
            case Apartado::Seccion:
                if (k == QLatin1String("sin-datos")) {
                    // sin-datos replaces any earlier line rather than adding one, and the line is
                    // always shown in italics.
                    seccion().sinDatos = {lineaTexto(v)};
                    seccion().sinDatos.back().estilo.cursiva = true;
                }
                else if (k == QLatin1String("nueva-pagina")) seccion().nuevaPagina = siNo(v);
                else fuente(seccion().fuente, k, v);
                break;
            case Apartado::Columna: {
                Columna& c = seccion().columnas.back();
                if (k == QLatin1String("titulo")) c.titulo = TextoCampos::analizar(v);
                else if (k == QLatin1String("campo")) c.campo = TextoCampos::analizar(v);
                else if (k == QLatin1String("ancho")) c.anchoMm = numero(v);
                else if (k == QLatin1String("alinear")) c.alinear = alineacion(v);
                else if (k == QLatin1String("ajustar")) c.ajustar = siNo(v);
                else if (k == QLatin1String("resumen")) {
                    // Only cuenta, suma and media are accepted, in any letter case.
                    const QString r = v.toLower();
                    if (r == QLatin1String("cuenta")) c.resumen = Columna::Resumen::Cuenta;
                    else if (r == QLatin1String("suma")) c.resumen = Columna::Resumen::Suma;
                    else if (r == QLatin1String("media")) c.resumen = Columna::Resumen::Media;
                    else fallo(QStringLiteral("resumen desconocido: %1").arg(v));
                } else desconocida(k);
                break;
            }
            case Apartado::Grupo: {
                Grupo& g = seccion().grupos.back();
                // campo takes a comma list of columns. cabecera and pie may appear several times,
                // each adding a line.
                if (k == QLatin1String("campo")) g.campos = lista(v);
                else if (k == QLatin1String("cabecera")) g.cabecera.push_back(lineaTexto(v));
                else if (k == QLatin1String("pie")) g.pie.push_back(lineaTexto(v));
                else if (k == QLatin1String("nueva-pagina")) g.nuevaPagina = siNo(v);
                else if (k == QLatin1String("repetir")) g.repetir = siNo(v);
                else desconocida(k);
                break;
            }
            case Apartado::Grafico: {
                Grafico& g = grafico();
                if (k == QLatin1String("tipo")) {
                    if (v.compare(QLatin1String("barras"), Qt::CaseInsensitive) == 0) g.tipo = Grafico::Tipo::Barras;
                    else if (v.compare(QLatin1String("tarta"), Qt::CaseInsensitive) == 0) g.tipo = Grafico::Tipo::Tarta;
                    else fallo(QStringLiteral("tipo de gráfico desconocido: %1").arg(v));
                } else if (k == QLatin1String("etiqueta")) g.etiqueta = TextoCampos::analizar(v);
                else if (k == QLatin1String("valor")) g.valores = lista(v);
                else if (k == QLatin1String("leyenda")) g.leyenda = lista(v);
                else if (k == QLatin1String("alto")) g.altoMm = numero(v);
                else fuente(g.fuente, k, v);
                break;
            }
            // Keys other than "texto" in [cabecera], [cabecera-pagina], [pie-pagina], [pie],
            // [detalle] and [pie-seccion] end here as unknown.
            default: desconocida(k);
        }
    }

    // Runs after every line is read, so a required key may appear anywhere in its block. linea_ is
    // pointed at each block's or column's header line before that item is checked, so the message
    // names that line.
    void comprobar() const {
        for (const Bloque& b : p_.cuerpo) {
            if (const auto* s = std::get_if<Seccion>(&b)) {
                linea_ = s->fuente.lineaFichero;
                if (s->fuente.tabla.isEmpty()) fallo(QStringLiteral("la sección no dice su tabla"));
                for (const Columna& c : s->columnas) {
                    linea_ = c.lineaFichero;
                    if (c.campo.vacio()) fallo(QStringLiteral("la columna no dice su campo"));
                    // Cuenta needs no column, but Suma and Media need a field or summary reference
                    // in campo to total.
                    if (c.resumen != Columna::Resumen::Ninguno && c.resumen != Columna::Resumen::Cuenta && c.campo.primerCampo().isEmpty())
                        fallo(QStringLiteral("la columna con resumen no tiene campo que sumar"));
                }
                for (const Grupo& g : s->grupos) {
                    linea_ = g.lineaFichero;
                    if (g.campos.isEmpty()) fallo(QStringLiteral("el grupo no dice su campo"));
                }
            } else {
                const auto& g = std::get<Grafico>(b);
                linea_ = g.fuente.lineaFichero;
                if (g.fuente.tabla.isEmpty()) fallo(QStringLiteral("el gráfico no dice su tabla"));
                if (g.valores.isEmpty()) fallo(QStringLiteral("el gráfico no dice su valor"));
                if (g.etiqueta.vacio()) fallo(QStringLiteral("el gráfico no dice su etiqueta"));
                // A pie chart takes exactly one value column; a bar chart accepts several.
                if (g.tipo == Grafico::Tipo::Tarta && g.valores.size() != 1) fallo(QStringLiteral("un gráfico de tarta lleva un solo valor"));
            }
        }
    }

    Plantilla p_;
    Apartado bloque_ = Apartado::Ninguno;
    // mutable so that the const comprobar can point it at each block it checks.
    mutable int linea_ = 0;
};

}  // namespace

Plantilla interpretarPlantilla(const QString& texto, const QString& nombre) { return Lector(nombre).leer(texto); }

Plantilla leerPlantilla(const QString& ruta) {
    QFile f(ruta);
    // An empty path, a path that is not a regular file, and a file that cannot be opened all give
    // kPlantillaNoEncontrada.
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly))
        throw ErrorApp(errores::kPlantillaNoEncontrada, QStringLiteral("No se encuentra el informe: %1").arg(ruta));
    // The text is read as UTF-8, and messages name the file without its directory.
    return interpretarPlantilla(QString::fromUtf8(f.readAll()), QFileInfo(ruta).fileName());
}

}  // namespace informe
