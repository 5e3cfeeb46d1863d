/*
 * Turns a template and the rows read for each of its body blocks into a Documento of A4 pages
 * holding placed texts, rules and charts. maquetar builds one Maquetador, whose hacer checks the
 * report-level texts, opens the first page, lays out each body item in order as a section
 * (columns, groups, detail rows, totals) or a chart, adds the report footer and then closes the
 * document. Every vertical step moves a running cursor y_. asegurar starts a new page when the
 * next piece would pass abajo_, and then calls continuar_, which the section being laid out sets
 * so that its headings repeat. Page footers, and texts that use the page number, are only finished
 * in cerrar, once the page count is known.
 */
#include "report/Maquetador.h"

#include "report/ErroresInforme.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <functional>

namespace informe {

namespace {

// Points are 1/72 inch, so there are 72 / 25.4 ≈ 2.835 points per millimetre. Every width, height
// and margin in the template is given in millimetres and multiplied by this.
constexpr double kPuntosPorMm = 72.0 / 25.4;
constexpr double kRelleno = 2.0;      // inside a cell, on each side
constexpr double kEntreFilas = 1.5;   // under each row
// Space in points added under each section and each chart.
constexpr double kEntreBloques = 8.0;
// A4 (210 × 297 mm) in points, portrait; landscape templates use it transposed.
const QSizeF kA4(595.276, 841.89);

// A column placed across the page, its texts bound to the block's columns.
struct ColumnaColocada {
    const Columna* def = nullptr;
    TextoCampos campo;
    TextoCampos resumen;  // empty when the column has no total
    // Left edge and width in points, after any scaling to the page width in colocarColumnas.
    double x = 0, ancho = 0;
};

// A text line of a block, bound to the block's columns.
struct LineaLigada {
    const LineaTexto* def = nullptr;
    TextoCampos texto;
};

// Blanks left at the end when trailing fields come out empty.
QString sinBlancosFinales(QString s) {
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return s;
}

// Copies each line's text and resolves its fields against one block's columns. A failure is
// rethrown with the same error number and the template line appended, so the message points at the
// line that names the unknown column.
std::vector<LineaLigada> ligar(const std::vector<LineaTexto>& lineas, const QStringList& columnas) {
    std::vector<LineaLigada> r;
    for (const LineaTexto& l : lineas) {
        LineaLigada ll{&l, l.texto};
        try {
            ll.texto.resolver(columnas);
        } catch (const ErrorApp& e) {
            throw ErrorApp(e.numero(), QStringLiteral("%1 (línea %2)").arg(e.descripcion()).arg(l.lineaFichero));
        }
        r.push_back(std::move(ll));
    }
    return r;
}

// Report-level lines are copied unresolved, because they may name columns of any block;
// comprobarTextosDelInforme checks them against all blocks instead.
std::vector<LineaLigada> sinLigar(const std::vector<LineaTexto>& lineas) {
    std::vector<LineaLigada> r;
    for (const LineaTexto& l : lineas) r.push_back({&l, l.texto});
    return r;
}

class Maquetador {
public:
    Maquetador(const Plantilla& p, const std::vector<DatosBloque>& d, const Parametros& par, const QDate& hoy,
               const QString& titulo)
        : p_(p), datos_(d) {
        doc_.titulo = titulo;
        doc_.tamano = p.horizontal ? kA4.transposed() : kA4;
        const double margen = p.margenMm * kPuntosPorMm;
        izquierda_ = margen;
        derecha_ = doc_.tamano.width() - margen;
        arriba_ = margen;
        // The footer height is the sum of its line spacings plus 2 points for each line with a
        // rule. cerrar later lays the footers out with these same steps, starting from pie_.
        double altoPie = 0;
        for (const LineaTexto& l : p.piePagina) altoPie += metricas(estilo(l.estilo)).lineSpacing() + (l.raya ? 2 : 0);
        pie_ = doc_.tamano.height() - margen - altoPie;
        // Body content stops 4 points above the footer, or at pie_ itself when there is no footer.
        abajo_ = pie_ - (altoPie > 0 ? 4 : 0);
        base_.parametros = &par;
        base_.hoy = hoy;
        // By default each block's whole row range is in scope for report-level fields; sections
        // narrow this to their own block or group.
        for (const DatosBloque& b : d) base_.ambitos.push_back({&b.filas, 0, b.filas.size()});
        cabecera_ = sinLigar(p.cabecera);
        cabeceraPagina_ = sinLigar(p.cabeceraPagina);
        piePagina_ = sinLigar(p.piePagina);
        pieInforme_ = sinLigar(p.pie);
    }

    // Body items and datos_ are matched by index, so datos_ needs one entry per body item. doc_ is
    // moved out at the end, so each Maquetador lays out one document.
    Documento hacer() {
        comprobarTextosDelInforme();
        // The first page's headers see the first row of the first block that has any rows, or no
        // row at all.
        nuevaPagina(primeraFila());
        for (size_t i = 0; i < p_.cuerpo.size(); ++i) {
            if (const auto* s = std::get_if<Seccion>(&p_.cuerpo[i])) seccion(*s, datos_[i]);
            else grafico(std::get<Grafico>(p_.cuerpo[i]), datos_[i]);
        }
        Contexto c = base_;
        // The report footer sees the last row of the last block that has rows, and it may break
        // onto a new page.
        c.fila = ultimaFila();
        for (const LineaLigada& l : pieInforme_) colocar(l, c, true);
        cerrar();
        return std::move(doc_);
    }

private:
    // A style with no size (puntos <= 0) takes the template's default size.
    EstiloTexto estilo(EstiloTexto e) const {
        if (e.puntos <= 0) e.puntos = p_.puntos;
        return e;
    }
    EstiloTexto letra() const { return estilo({}); }
    double ancho() const { return derecha_ - izquierda_; }
    Pagina& pagina() { return doc_.paginas.back(); }
    int numeroPagina() const { return static_cast<int>(doc_.paginas.size()); }

    const db::Row* primeraFila() const {
        for (const DatosBloque& b : datos_) if (!b.filas.empty()) return &b.filas.front();
        return nullptr;
    }
    const db::Row* ultimaFila() const {
        for (auto it = datos_.rbegin(); it != datos_.rend(); ++it) if (!it->filas.empty()) return &it->filas.back();
        return nullptr;
    }

    // A report-level text may name a column of any block.
    void comprobarTextosDelInforme() const {
        QStringList todas;
        for (const DatosBloque& b : datos_) todas << b.columnas;
        // Only the four report-level line lists are checked here; section texts are resolved
        // against their own block when the section is laid out. Only the first missing column is
        // reported.
        for (const auto* lineas : {&p_.cabecera, &p_.cabeceraPagina, &p_.piePagina, &p_.pie})
            for (const LineaTexto& l : *lineas) {
                const QStringList faltan = l.texto.referenciasAusentes(todas);
                if (!faltan.isEmpty())
                    throw ErrorApp(errores::kTablaOColumnaDesconocida,
                                   QStringLiteral("La plantilla usa la columna %1, que el informe no lee (línea %2)")
                                       .arg(faltan.front()).arg(l.lineaFichero));
            }
    }

    double altoTexto(const EstiloTexto& e, const QString& s, double w, bool ajustar) const {
        const QFontMetricsF& fm = metricas(e);
        // One line spacing when wrapping is off, or when the text is a single line that fits.
        // Otherwise the wrapped height is measured in a box 1e6 points tall so height never limits
        // it, and it is never less than one line.
        if (!ajustar || (!s.contains(QLatin1Char('\n')) && fm.horizontalAdvance(s) <= w)) return fm.lineSpacing();
        return std::max(fm.lineSpacing(), fm.boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap, s).height());
    }

    void texto(const QRectF& caja, const QString& s, const EstiloTexto& e, Alineacion a, bool ajustar) {
        Elemento el;
        el.caja = caja;
        el.texto = s;
        el.estilo = doc_.estilo(e);
        el.alinear = a;
        el.ajustar = ajustar;
        pagina().elementos.push_back(std::move(el));
    }

    void raya(double y, double x0, double x1) {
        Elemento el;
        el.tipo = Elemento::Tipo::Raya;
        el.caja = QRectF(x0, y, x1 - x0, 0);
        pagina().elementos.push_back(std::move(el));
    }

    // Starts a new page when `alto` does not fit under what is already on
    // this one; the page a block runs onto gets its headings again.
    void asegurar(double alto, const db::Row* fila) {
        // A page whose body is still empty (y_ at inicioCuerpo_) never breaks. An item taller than
        // the body area is therefore placed on the current page instead of leaving it blank.
        if (y_ + alto <= abajo_ || y_ <= inicioCuerpo_ + 0.01) return;
        nuevaPagina(fila);
        // continuar_ is set only while a section is laid out; it puts the column headings and the
        // open group headers on the new page.
        if (continuar_) continuar_();
    }

    // One line of text across the page. A line whose fields all come out
    // empty is left out; a line written empty in the template is a blank line.
    void colocar(const LineaLigada& l, const Contexto& c, bool comprobarEspacio) {
        Contexto ctx = c;
        // The current page number is filled in now so that page fields have a value. cerrar
        // expands them again once the total is known.
        ctx.pagina = numeroPagina();
        const QString s = sinBlancosFinales(l.texto.expandir(ctx));
        if (!l.texto.vacio() && s.isEmpty()) return;
        const EstiloTexto e = estilo(l.def->estilo);
        const double h = altoTexto(e, s, ancho(), true);
        // Space is checked for the text plus its rule. Headers pass false because they are placed
        // on a page that has just been opened.
        if (comprobarEspacio) asegurar(h + (l.def->raya ? 2 : 0), c.fila);
        texto(QRectF(izquierda_, y_, ancho(), h), s, e, l.def->alinear, true);
        // Keeps the page index (counted from 0) and the element index so that cerrar can expand
        // this line again with the page count.
        if (l.texto.usaPagina()) diferidos_.push_back({numeroPagina() - 1, pagina().elementos.size() - 1, &l.def->texto, c.fila});
        y_ += h;
        if (l.def->raya) {
            // The rule sits 1 point below the text, and the rule takes 2 points in all.
            raya(y_ + 1, izquierda_, derecha_);
            y_ += 2;
        }
    }

    // Counts each line as one line spacing, with no wrapping, plus 2 points per rule. It is used
    // to keep heading lines together with what follows them.
    double altoLineas(const std::vector<LineaLigada>& lineas) const {
        double h = 0;
        for (const LineaLigada& l : lineas) h += metricas(estilo(l.def->estilo)).lineSpacing() + (l.def->raya ? 2 : 0);
        return h;
    }

    void nuevaPagina(const db::Row* fila) {
        doc_.paginas.emplace_back();
        // ultimaFila_ holds one entry per page, starting with the row the page opened with.
        // filaDetalle moves it to the last detail row placed on the page, and cerrar passes it to
        // that page's footer.
        ultimaFila_.push_back(fila);
        y_ = arriba_;
        filasEnPagina_ = 0;
        Contexto c = base_;
        c.fila = fila;
        if (doc_.paginas.size() == 1)
            for (const LineaLigada& l : cabecera_) colocar(l, c, false);
        for (const LineaLigada& l : cabeceraPagina_) colocar(l, c, false);
        // Adds 4 points under the headers when the template has any. The test is on the template
        // lists, so the space is added even if every header line expanded to nothing.
        if (!p_.cabeceraPagina.empty() || (doc_.paginas.size() == 1 && !p_.cabecera.empty())) y_ += 4;
        inicioCuerpo_ = y_;
    }

    // Page footers and the page numbers, once the number of pages is known.
    void cerrar() {
        const int total = numeroPagina();
        Contexto c = base_;
        c.paginas = total;
        for (const Diferido& d : diferidos_) {
            // Each deferred text gets the page it sits on (d.pagina counts from 0) and the total
            // page count.
            c.pagina = d.pagina + 1;
            c.fila = d.fila;
            doc_.paginas[static_cast<size_t>(d.pagina)].elementos[d.elemento].texto = d.texto->expandir(c);
        }
        // Footers are laid out downward from pie_, and a rule comes before its text here. Unlike
        // colocar, a footer line is drawn even when it expands to nothing.
        for (int i = 0; i < total; ++i) {
            c.pagina = i + 1;
            c.fila = ultimaFila_[static_cast<size_t>(i)];
            double y = pie_;
            Pagina& pag = doc_.paginas[static_cast<size_t>(i)];
            for (const LineaTexto& l : p_.piePagina) {
                const EstiloTexto e = estilo(l.estilo);
                const double h = metricas(e).lineSpacing();
                if (l.raya) {
                    Elemento r;
                    r.tipo = Elemento::Tipo::Raya;
                    r.caja = QRectF(izquierda_, y, ancho(), 0);
                    pag.elementos.push_back(r);
                    y += 2;
                }
                Elemento el;
                el.caja = QRectF(izquierda_, y, ancho(), h);
                el.texto = l.texto.expandir(c);
                el.estilo = doc_.estilo(e);
                el.alinear = l.alinear;
                pag.elementos.push_back(std::move(el));
                y += h;
            }
        }
    }

    // With 500 points of width, fixed columns of 400 points and two free ones each get max(100 /
    // 2, 15 mm ≈ 42.5) = 50 points, with factor 1. Fixed columns of 480 points leave 10 each,
    // which is raised to 42.5, for a total of 565. Every column is then scaled by 500 / 565 ≈
    // 0.885.
    std::vector<ColumnaColocada> colocarColumnas(const Seccion& s, const QStringList& columnas) const {
        std::vector<ColumnaColocada> r;
        double fijo = 0;
        int libres = 0;
        for (const Columna& c : s.columnas) {
            fijo += c.anchoMm * kPuntosPorMm;
            libres += c.anchoMm <= 0 ? 1 : 0;
        }
        // Free columns (anchoMm <= 0) share what the fixed ones leave, but never less than 15 mm
        // each.
        const double parte = libres ? std::max((ancho() - fijo) / libres, 15 * kPuntosPorMm) : 0;
        const double total = fijo + parte * libres;
        const double factor = total > ancho() ? ancho() / total : 1.0;
        double x = izquierda_;
        for (const Columna& c : s.columnas) {
            ColumnaColocada cc;
            cc.def = &c;
            cc.campo = c.campo;
            try {
                cc.campo.resolver(columnas);
            } catch (const ErrorApp& e) {
                throw ErrorApp(e.numero(), QStringLiteral("%1 (línea %2)").arg(e.descripcion()).arg(c.lineaFichero));
            }
            const QString ref = c.campo.primerCampo();
            // A total is built as a field text over the column's first field, keeping its format.
            // For example, field Importe with format 0.00 gives {#suma:Importe:0.00}; a count
            // ignores the field.
            const QString fmt = c.campo.primerFormato().isEmpty() ? QString() : QLatin1Char(':') + c.campo.primerFormato();
            switch (c.resumen) {
                case Columna::Resumen::Ninguno: break;
                case Columna::Resumen::Cuenta: cc.resumen = TextoCampos::analizar(QStringLiteral("{#cuenta}")); break;
                case Columna::Resumen::Suma: cc.resumen = TextoCampos::analizar(QStringLiteral("{#suma:%1%2}").arg(ref, fmt)); break;
                case Columna::Resumen::Media: cc.resumen = TextoCampos::analizar(QStringLiteral("{#media:%1%2}").arg(ref, fmt)); break;
            }
            cc.x = x;
            cc.ancho = (c.anchoMm > 0 ? c.anchoMm * kPuntosPorMm : parte) * factor;
            x += cc.ancho;
            r.push_back(std::move(cc));
        }
        return r;
    }

    // Cells that do not wrap stay on one line: newlines become spaces, and text wider than w is
    // cut with an ellipsis at the right.
    QString ajustarACelda(const QString& s, const EstiloTexto& e, double w) const {
        QString t = s;
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QFontMetricsF& fm = metricas(e);
        return fm.horizontalAdvance(t) <= w ? t : fm.elidedText(t, Qt::ElideRight, w);
    }

    // A heading wraps between words; a word wider than its column is set in
    // smaller letters (down to kPuntosMinimos) rather than cut.
    EstiloTexto encabezadoQueCabe(EstiloTexto e, const QString& titulo, double w) const {
        static constexpr double kPuntosMinimos = 5;
        QString larga;
        double ancho = 0;
        for (const QString& p : titulo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (const double a = metricas(e).horizontalAdvance(p); a > ancho) {
                ancho = a;
                larga = p;
            }
        // A width of zero or less leaves the style unchanged.
        if (ancho <= w || w <= 0) return e;
        // Starts with a proportional guess: at 9 points, a widest word of 60 points in a 40-point
        // column gives 6 points. It then steps down 0.25 at a time until the word fits or the
        // minimum is reached.
        e.puntos = std::max(kPuntosMinimos, e.puntos * w / ancho);
        while (e.puntos > kPuntosMinimos && metricas(e).horizontalAdvance(larga) > w)
            e.puntos = std::max(kPuntosMinimos, e.puntos - 0.25);
        return e;
    }

    void encabezados(const std::vector<ColumnaColocada>& cols) {
        std::vector<QString> titulos;
        bool alguno = false;
        for (const auto& c : cols) {
            // Titles are expanded with the base context, which has no current row.
            titulos.push_back(c.def->titulo.expandir(base_));
            alguno = alguno || !titulos.back().isEmpty();
        }
        // When every title is empty, no heading row or rule is drawn.
        if (!alguno) return;
        EstiloTexto negrita = letra();
        negrita.negrita = true;
        std::vector<EstiloTexto> estilos;
        double h = 0;
        for (size_t i = 0; i < cols.size(); ++i) {
            // Each column gets its own size, so one long word shrinks only its own heading. The
            // row takes the height of the tallest heading.
            estilos.push_back(encabezadoQueCabe(negrita, titulos[i], cols[i].ancho - 2 * kRelleno));
            h = std::max(h, altoTexto(estilos[i], titulos[i], cols[i].ancho - 2 * kRelleno, true));
        }
        for (size_t i = 0; i < cols.size(); ++i)
            texto(QRectF(cols[i].x + kRelleno, y_, cols[i].ancho - 2 * kRelleno, h), titulos[i], estilos[i],
                  cols[i].def->alinear, true);
        y_ += h + 1;
        // The rule runs from the left margin to the right edge of the last column, which may end
        // short of the right margin.
        raya(y_, izquierda_, cols.back().x + cols.back().ancho);
        y_ += 2;
    }

    // altoDebajo is the height of the section's detail lines, so the row moves to a new page
    // together with them.
    void filaDetalle(const std::vector<ColumnaColocada>& cols, const Contexto& c, double altoDebajo) {
        const EstiloTexto e = letra();
        std::vector<QString> textos;
        textos.reserve(cols.size());
        double h = metricas(e).lineSpacing();
        for (const auto& col : cols) {
            QString s = sinBlancosFinales(col.campo.expandir(c));
            const double w = col.ancho - 2 * kRelleno;
            // Only wrapping columns can make the row taller than one line.
            if (col.def->ajustar) h = std::max(h, altoTexto(e, s, w, true));
            else s = ajustarACelda(s, e, w);
            textos.push_back(std::move(s));
        }
        asegurar(h + kEntreFilas + altoDebajo, c.fila);
        for (size_t i = 0; i < cols.size(); ++i)
            if (!textos[i].isEmpty())
                texto(QRectF(cols[i].x + kRelleno, y_, cols[i].ancho - 2 * kRelleno, h), textos[i], e, cols[i].def->alinear,
                      cols[i].def->ajustar);
        y_ += h + kEntreFilas;
        ultimaFila_.back() = c.fila;
        ++filasEnPagina_;
    }

    // c is either a group's context from cerrarGrupos or the section's whole-block context.
    void filaTotales(const std::vector<ColumnaColocada>& cols, const Contexto& c) {
        bool alguno = false;
        for (const auto& col : cols) alguno = alguno || !col.resumen.vacio();
        if (!alguno) return;
        EstiloTexto e = letra();
        e.negrita = true;
        const double h = metricas(e).lineSpacing();
        asegurar(h + 3, c.fila);
        for (const auto& col : cols) {
            if (col.resumen.vacio()) continue;
            // A short rule over each total cell only, 0.5 points under the cursor, with the total
            // placed 2 points below it.
            raya(y_ + 0.5, col.x + kRelleno, col.x + col.ancho - kRelleno);
            texto(QRectF(col.x + kRelleno, y_ + 2, col.ancho - 2 * kRelleno, h),
                  ajustarACelda(col.resumen.expandir(c), e, col.ancho - 2 * kRelleno), e, col.def->alinear, false);
        }
        y_ += h + 3;
    }

    void seccion(const Seccion& s, const DatosBloque& d) {
        const std::vector<db::Row>& filas = d.filas;
        // Columns and lines are resolved against this block's columns before anything is drawn, so
        // an unknown column fails with nothing of the section on the page.
        const std::vector<ColumnaColocada> cols = colocarColumnas(s, d.columnas);
        const auto titulo = ligar(s.titulo, d.columnas);
        const auto detalle = ligar(s.detalle, d.columnas);
        const auto pie = ligar(s.pie, d.columnas);
        struct GrupoLigado {
            std::vector<int> indices;
            std::vector<LineaLigada> cabecera, pie;
            size_t desde = 0, hasta = 0;  // the rows of the group now open
        };
        std::vector<GrupoLigado> grupos;
        for (const Grupo& g : s.grupos) {
            GrupoLigado gl;
            for (const QString& campo : g.campos) {
                const int i = buscarColumna(d.columnas, campo);
                if (i < 0)
                    throw ErrorApp(errores::kTablaOColumnaDesconocida,
                                   QStringLiteral("El grupo usa la columna %1, que el informe no lee (línea %2)").arg(campo).arg(g.lineaFichero));
                gl.indices.push_back(i);
            }
            gl.cabecera = ligar(g.cabecera, d.columnas);
            gl.pie = ligar(g.pie, d.columnas);
            grupos.push_back(std::move(gl));
        }
        const double altoDetalle = altoLineas(detalle);

        Contexto c = base_;
        c.ambitos = {{&filas, 0, filas.size()}};
        c.fila = filas.empty() ? nullptr : &filas.front();
        // A section asking for a new page gets one only if the current page body already holds
        // something.
        if (s.nuevaPagina && y_ > inicioCuerpo_ + 0.01) nuevaPagina(c.fila);
        // Reserves room for the title plus three lines, so a title is not left alone at the foot
        // of a page.
        asegurar(altoLineas(titulo) + 3 * metricas(letra()).lineSpacing(), c.fila);
        for (const LineaLigada& l : titulo) colocar(l, c, true);
        if (!cols.empty()) encabezados(cols);

        // abiertos is the number of grouping levels now open; levels 0 to abiertos - 1 have had
        // their headers placed.
        size_t abiertos = 0;
        const db::Row* actual = c.fila;
        // A group context limits the scope to that group's rows desde..hasta and uses the current
        // row.
        auto contextoGrupo = [&](size_t k) {
            Contexto g = base_;
            g.fila = actual;
            g.ambitos = {{&filas, grupos[k].desde, grupos[k].hasta}};
            return g;
        };
        // Where the group of level k that starts at row r ends.
        auto finGrupo = [&](size_t k, size_t r) {
            // Rows stay in the group while every field of levels 0 to k equals row r's. Example:
            // with one level on a field holding 1, 1, 2, finGrupo(0, 0) is 2.
            size_t fin = r + 1;
            for (; fin < filas.size(); ++fin) {
                bool igual = true;
                for (size_t n = 0; n <= k && igual; ++n)
                    for (int i : grupos[n].indices) igual = igual && filas[fin].value(i) == filas[r].value(i);
                if (!igual) break;
            }
            return fin;
        };
        continuar_ = [&] {
            if (!cols.empty()) encabezados(cols);
            // Only levels that are already open repeat their headers, and only those marked
            // repetir.
            for (size_t k = 0; k < abiertos; ++k)
                if (s.grupos[k].repetir)
                    for (const LineaLigada& l : grupos[k].cabecera) colocar(l, contextoGrupo(k), false);
        };
        // Closes levels from the innermost outward down to level hasta, each with its totals first
        // and then its footer.
        auto cerrarGrupos = [&](size_t hasta) {
            while (abiertos > hasta) {
                --abiertos;
                const Contexto g = contextoGrupo(abiertos);
                filaTotales(cols, g);
                for (const LineaLigada& l : grupos[abiertos].pie) colocar(l, g, true);
            }
        };

        for (size_t r = 0; r < filas.size(); ++r) {
            const db::Row& fila = filas[r];
            // nivel is the outermost level whose fields changed from the previous row, and
            // grupos.size() means nothing changed. The first row opens every level.
            size_t nivel = grupos.size();
            if (r == 0) nivel = 0;
            else
                for (size_t k = 0; k < grupos.size() && nivel == grupos.size(); ++k)
                    for (int i : grupos[k].indices)
                        if (!(fila.value(i) == filas[r - 1].value(i))) { nivel = k; break; }
            // Inner groups close, with their totals and footers, before the new groups open.
            cerrarGrupos(nivel);
            actual = &fila;
            for (size_t k = nivel; k < grupos.size(); ++k) {
                grupos[k].desde = r;
                grupos[k].hasta = finGrupo(k, r);
                // A group starts a new page only when the page already has detail rows. abiertos
                // still equals k at this point, so only the outer open groups repeat their
                // headers.
                if (s.grupos[k].nuevaPagina && filasEnPagina_ > 0) {
                    nuevaPagina(actual);
                    continuar_();
                }
                const Contexto g = contextoGrupo(k);
                // Room for the group header plus two lines, so a header does not end a page with
                // no rows under it.
                asegurar(altoLineas(grupos[k].cabecera) + 2 * metricas(letra()).lineSpacing(), actual);
                for (const LineaLigada& l : grupos[k].cabecera) colocar(l, g, true);
                abiertos = k + 1;
            }
            // Detail rows use the whole-block context with the current row.
            c.fila = actual;
            filaDetalle(cols, c, altoDetalle);
            for (const LineaLigada& l : detalle) colocar(l, c, true);
        }
        cerrarGrupos(0);
        // continuar_ refers to locals of this call, so it is cleared here. Page breaks after this
        // section do not call it.
        continuar_ = nullptr;

        // The sinDatos lines are bound only when the block has no rows.
        if (filas.empty())
            for (const LineaLigada& l : ligar(s.sinDatos, d.columnas)) colocar(l, c, true);
        // Section totals and footer see the whole block and its last row, or no row when the block
        // is empty.
        filaTotales(cols, c);
        for (const LineaLigada& l : pie) colocar(l, c, true);
        y_ += kEntreBloques;
    }

    void grafico(const Grafico& g, const DatosBloque& d) {
        TextoCampos etiqueta = g.etiqueta;
        etiqueta.resolver(d.columnas);
        auto datos = std::make_shared<DatosGrafico>();
        datos->tipo = g.tipo;
        std::vector<int> indices;
        // Each value column is one series. Its name is the matching legend entry, or the column
        // name when the legend is shorter.
        for (int s = 0; s < g.valores.size(); ++s) {
            const int i = buscarColumna(d.columnas, g.valores[s]);
            if (i < 0)
                throw ErrorApp(errores::kTablaOColumnaDesconocida,
                               QStringLiteral("El gráfico usa la columna %1, que el informe no lee (línea %2)")
                                   .arg(g.valores[s]).arg(g.fuente.lineaFichero));
            indices.push_back(i);
            datos->series << (s < g.leyenda.size() ? g.leyenda[s] : g.valores[s]);
        }
        datos->valores.resize(indices.size());
        Contexto c = base_;
        c.ambitos = {{&d.filas, 0, d.filas.size()}};
        for (const db::Row& fila : d.filas) {
            c.fila = &fila;
            datos->etiquetas << etiqueta.expandir(c);
            // Each series gets one value per row in row order, aligned with the labels.
            for (size_t s = 0; s < indices.size(); ++s) datos->valores[s].push_back(fila.value(indices[s]).toDouble());
        }
        c.fila = d.filas.empty() ? nullptr : &d.filas.front();
        const auto titulo = ligar(g.titulo, d.columnas);
        const double alto = g.altoMm * kPuntosPorMm;
        // Space is checked once for the title and the chart together, and the title lines skip
        // their own checks, so both stay on the same page.
        asegurar(altoLineas(titulo) + alto, c.fila);
        for (const LineaLigada& l : titulo) colocar(l, c, false);
        Elemento el;
        el.tipo = Elemento::Tipo::Grafico;
        // The chart box starts 4 points below the title and is 4 points shorter than the reserved
        // height.
        el.caja = QRectF(izquierda_, y_ + 4, ancho(), alto - 4);
        el.estilo = doc_.estilo(letra());
        el.grafico = std::move(datos);
        pagina().elementos.push_back(std::move(el));
        y_ += alto + kEntreBloques;
    }

    // A text to expand again in cerrar: its page index from 0, its element index on that page, the
    // template text and its row. The indices stay valid because this class only appends elements.
    struct Diferido {
        int pagina;
        size_t elemento;
        const TextoCampos* texto;
        const db::Row* fila;
    };

    const Plantilla& p_;
    const std::vector<DatosBloque>& datos_;
    Documento doc_;
    Contexto base_;
    std::vector<LineaLigada> cabecera_, cabeceraPagina_, piePagina_, pieInforme_;
    // Page edges in points: the body runs from arriba_ down to abajo_, and the footers start at
    // pie_.
    double izquierda_ = 0, derecha_ = 0, arriba_ = 0, abajo_ = 0, pie_ = 0;
    // y_ is where the next item goes; inicioCuerpo_ is where the body of the current page starts.
    double y_ = 0, inicioCuerpo_ = 0;
    // Detail rows placed on the current page; a group's page break needs at least one.
    int filasEnPagina_ = 0;
    std::vector<const db::Row*> ultimaFila_;
    std::vector<Diferido> diferidos_;
    std::function<void()> continuar_;
};

}  // namespace

Documento maquetar(const Plantilla& plantilla, const std::vector<DatosBloque>& datos, const Parametros& parametros,
                   const QDate& hoy, const QString& titulo) {
    return Maquetador(plantilla, datos, parametros, hoy, titulo).hacer();
}

}  // namespace informe
