#pragma once
#include "db/Row.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace informe {

// Parameter values by name, the name case-folded.
using Parametros = QHash<QString, QString>;

// A value as a report shows it. formato: "" (as stored; an ISO date shows as
// dd/MM/yyyy), "fecha", or a number mask such as "##0.0" (conv::formato).
QString formatear(const db::Value& valor, const QString& formato);

// Where a reference ("C1", "T_Vacas.Nombre") lies among the columns of a
// query, each named "Tabla.Columna"; -1 when it is not there.
int buscarColumna(const QStringList& columnas, const QString& referencia);

// A run of rows that a summary covers.
struct Ambito {
    const std::vector<db::Row>* filas = nullptr;
    size_t desde = 0;
    size_t hasta = 0;  // one past the last
};

// What a text is expanded against.
struct Contexto {
    const db::Row* fila = nullptr;      // the current row, if any
    const Parametros* parametros = nullptr;
    std::vector<Ambito> ambitos;        // the rows of {#cuenta} and {#suma:..}
    int pagina = 0;
    int paginas = 0;
    QDate hoy;
};

// A template text with fields: {Columna}, {Tabla.Columna}, {N1:##0.0},
// {F1:fecha}, {?Parametro}, {#pagina}, {#paginas}, {#hoy}, {#cuenta},
// {#suma:Columna[:mascara]}, {#media:Columna[:mascara]}.
// "\{", "\}" and "\\" stand for themselves, "\n" starts a new line.
class TextoCampos {
public:
    TextoCampos() = default;
    // Throws ErrorApp(kPlantillaNoValida) for a field it does not know.
    static TextoCampos analizar(const QString& texto);

    // Binds the field references to the columns of a query. Throws
    // ErrorApp(kTablaOColumnaDesconocida) naming the first unknown one.
    void resolver(const QStringList& columnas);
    // The references that `columnas` lacks.
    QStringList referenciasAusentes(const QStringList& columnas) const;

    QString expandir(const Contexto& c) const;

    bool vacio() const { return piezas_.empty(); }
    bool usaPagina() const;  // needs the page number or count
    // The first field or summary column, with its mask ("" when none):
    // what a column's total adds up.
    QString primerCampo() const;
    QString primerFormato() const;

private:
    enum class Tipo { Literal, Campo, Parametro, Pagina, Paginas, Hoy, Cuenta, Suma, Media };
    struct Pieza {
        Tipo tipo = Tipo::Literal;
        QString texto;    // the literal, or the column or parameter name
        QString formato;
        int indice = -1;  // column position once resolved
    };
    static Pieza campoEntreLlaves(const QString& dentro);
    static bool esReferenciaDeColumna(Tipo t) { return t == Tipo::Campo || t == Tipo::Suma || t == Tipo::Media; }
    QString valor(const Pieza& p, const Contexto& c) const;

    std::vector<Pieza> piezas_;
};

}  // namespace informe
