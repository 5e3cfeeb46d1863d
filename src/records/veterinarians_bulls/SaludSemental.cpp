/*
 * Describes the bull's two yearly health grids for the year-grid editor. Both read their table's
 * rows owned by Id_Animal, newest natural year first, and warn when a year repeats. Serology has a
 * hidden column, the year, the age and six result lists of three values. The vaccination grid has
 * a hidden column, the year, three vaccine columns holding a date or any text, and three result
 * lists that add the two conversion values.
 */
#include "records/veterinarians_bulls/SaludSemental.h"

namespace semental {

namespace {

// Shared by both grids: the owner column, the order, and the message for a repeated year, with %1
// standing for the year.
MiembroAnual miembroAnualToro(const QString& tabla) {
    MiembroAnual m;
    m.tabla = tabla;
    m.dueno = {QStringLiteral("Id_Animal")};
    m.orden = QStringLiteral("ANatural DESC");
    m.claveRepetida = AvisoAnual{QStringLiteral("Ya existe una línea para el año natural %1"), QStringLiteral("Atención")};
    return m;
}

// Every result column is built by the same columnaLista call; only the title, width, field and
// items differ.
ColumnaAnual resultado(const QString& titulo, int ancho, const QString& campo, const QStringList& elementos) {
    return columnaLista(titulo, ancho, campo, elementos, true);
}

// A vaccination: one of the farm's dates or any text.
ColumnaAnual vacuna(const QString& titulo, const QString& campo) {
    // The list starts empty and takes the farm's vaccination dates later, while the cell still
    // accepts any text.
    ColumnaAnual c = resultado(titulo, 1340, campo, {});
    c.valor = ValorCelda::TextoFecha;
    return c;
}

}  // namespace

MiembroAnual miembroSerologia() {
    const QStringList r{QStringLiteral("Negativa"), QStringLiteral("Positiva"), QStringLiteral("Dudosa")};
    MiembroAnual m = miembroAnualToro(QStringLiteral("T_PatologiaSem"));
    m.columnas = {
        columnaOculta(),
        columnaCaja(QStringLiteral("AñoNat"), 1000, QStringLiteral("ANatural"), ValorCelda::Entero, {}, 4),
        columnaCaja(QStringLiteral("Edad"), 800, QStringLiteral("Edad"), ValorCelda::Entero, {}, 2),
        resultado(QStringLiteral("IBRsp"), 1200, QStringLiteral("IBRsp"), r),
        resultado(QStringLiteral("IBRbp"), 1200, QStringLiteral("IBRbp"), r),
        resultado(QStringLiteral("BVDsp"), 1200, QStringLiteral("BVDsp"), r),
        resultado(QStringLiteral("BVDbp"), 1200, QStringLiteral("BVDbp"), r),
        resultado(QStringLiteral("NeospSp"), 1200, QStringLiteral("NeospSp"), r),
        resultado(QStringLiteral("NeospBp"), 1250, QStringLiteral("NeospBp"), r),
    };
    return m;
}

MiembroAnual miembroVacunas() {
    const QStringList r{QStringLiteral("Negativa"), QStringLiteral("Positiva"), QStringLiteral("Dudosa"),
                        QStringLiteral("ConvSp"), QStringLiteral("ConvBp")};
    MiembroAnual m = miembroAnualToro(QStringLiteral("T_PatologiaSemR"));
    // The vaccine columns sit at indexes 2 to 4, after the hidden column and the year, which is
    // where kPrimeraColumnaFechas points.
    m.columnas = {
        columnaOculta(),
        columnaCaja(QStringLiteral("AñoNat"), 1000, QStringLiteral("ANatural"), ValorCelda::Entero, {}, 4),
        vacuna(QStringLiteral("V.IBR"), QStringLiteral("VIBR")),
        vacuna(QStringLiteral("V.BVD"), QStringLiteral("VBVD")),
        vacuna(QStringLiteral("V.Neospora"), QStringLiteral("VNEOSPORA")),
        resultado(QStringLiteral("IBR"), 1340, QStringLiteral("IBR"), r),
        resultado(QStringLiteral("BVD"), 1340, QStringLiteral("BVD"), r),
        resultado(QStringLiteral("Neospora"), 1350, QStringLiteral("NEOSPORA"), r),
    };
    return m;
}

}  // namespace semental
