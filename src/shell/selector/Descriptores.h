#pragma once
#include "db/Row.h"
#include "shell/selector/TiposSelector.h"

#include <QString>
#include <QStringList>
#include <vector>

// What each record search lists and how, as data: the list's own statement
// in pieces, its grid columns, its grouped view, the window, and which
// values of the chosen row go back to the caller.

// What a filter box compares.
enum class TipoFiltro { Ninguno, Texto, Numero, Fecha };

// One grid column of a list, in the statement's field order.
struct ColumnaSelector {
    QString titulo;                    // heading of the column and of its filter box
    int ancho = 0;                     // twips
    bool visible = true;
    TipoFiltro tipo = TipoFiltro::Texto;
    QString campo;                     // the column in the list's own statement
    bool terminaEn = false;            // ear tags: a typed text finds the tags that end with it
    bool unica = false;                // a key: no two rows share the value
};

// A list: its own statement in pieces, its columns and its grouped view.
struct ListaSelector {
    QString seleccion;                 // "SELECT ... FROM ..."
    QStringList condiciones;           // always part of the WHERE (joins)
    QString condicionGranja;           // one farm only; one "?" for the farm code
    QString condicionBajas;            // left out while VerBajas is on (sire list)
    QString orden;                     // the ORDER BY terms
    QString colacion = QStringLiteral("ESP");  // how grouping columns are ordered
    int columnaOrden = -1;             // the column whose equal values the order keeps together
    std::vector<ColumnaSelector> columnas;
    std::vector<int> agrupacion;       // grouping columns it opens with; none: the plain view
};

// One value the chosen row hands back to the caller, for one of its controls.
struct Devolucion {
    enum class Regla {
        Columna,            // the text of `columna`
        NoVaciaOSegunda,    // the text of `columna`, or of `otra` when that is empty
        UnidasConEspacio,   // `columna` & " " & `otra`
    };
    QString destino;        // the caller's control, "ValorDialogo" for the shared value
    int columna = 0;
    int otra = -1;
    Regla regla = Regla::Columna;
};

// What the text handed over with the kind means.
enum class TextoRecibido {
    Sentencia,      // a whole statement; empty: the list's own statement
    CodigoGranja,   // the farm whose sires head the sire list
    NoSeLee,
};

struct DescriptorSelector {
    int tipo = 0;
    QString nombre;                    // "SEL_VACAS"
    QString titulo;                    // window caption
    int anchoVentana = 0;              // twips
    int anchoGrid = 0;
    const ListaSelector* lista = nullptr;
    TextoRecibido texto = TextoRecibido::Sentencia;
    bool granjaEnFiltro = false;       // a filter run keeps to the caller's farm
    std::vector<Devolucion> devolucion;

    bool esListaPadres() const { return texto == TextoRecibido::CodigoGranja; }
};

// The descriptor of a kind; nullptr for a number that is no search.
const DescriptorSelector* descriptorSelector(int tipo);
const std::vector<DescriptorSelector>& descriptoresSelector();

// The text the row gives for one hand-back value.
QString valorDevuelto(const Devolucion& devolucion, const db::Row& fila);
