/*
 * Describes, as MiembroAnual data, the grids of the health and mastitis tabs, and reads and writes
 * what they show. Private builders compose a member step by step: miembroVaca sets the cow and
 * farm owner, miembroAnual adds year ordering and its warnings, and the column helpers and
 * rejillaCiclos build the columns. The public functions return the finished descriptions.
 * lineasCiclos, lineasPartos, nota and guardarNota run the SQL against T_Cubriciones, T_Partos,
 * the result tables and T_Vacas.
 */
#include "records/cows/SanidadVaca.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "records/cows/Vaca.h"
#include "shell/Modulo.h"

namespace sanidad {

namespace {

const QString kAtencion = QStringLiteral("Atención!!!");
const QStringList kSerologia{QStringLiteral("Negativa"), QStringLiteral("Positiva"), QStringLiteral("Dudosa")};
const QStringList kResultadoCiclo{QStringLiteral("Positiva"), QStringLiteral("Negativa"), QStringLiteral("ConvSp"),
                                  QStringLiteral("ConvBp")};

// The cow's rows with her farm; a closed row is hidden. Date columns are
// wide enough for the four-digit years the program shows.
MiembroAnual miembroVaca(const QString& tabla, std::vector<ColumnaAnual> columnas, int columnaFoco) {
    MiembroAnual m;
    m.tabla = tabla;
    // The owner columns line up with the parameters crearRejilla's Dueno builds: Id_Vaca takes
    // p[0], the cow, and Id_Ganadero takes p[1], the farm shown.
    m.dueno = {QStringLiteral("Id_Vaca")};
    m.duenoExtra = {QStringLiteral("Id_Ganadero")};
    m.columnas = std::move(columnas);
    m.columnaClave = 0;
    m.columnaFoco = columnaFoco;
    m.ocultarCerrada = true;
    return m;
}

MiembroAnual miembroAnual(const QString& tabla, std::vector<ColumnaAnual> columnas, int columnaFoco) {
    MiembroAnual m = miembroVaca(tabla, std::move(columnas), columnaFoco);
    // Newest year first. The %1 in each warning takes the year in question.
    m.orden = QStringLiteral("AñoNat DESC");
    m.preguntaBorrar = AvisoAnual{QStringLiteral("Eliminar el Año Natural: %1"), QStringLiteral("Confirme"), ui::Icono::Critico};
    m.claveVacia = AvisoAnual{QStringLiteral("Debe incluir un año natural"), kAtencion};
    m.claveRepetida = AvisoAnual{QStringLiteral("El año: %1 ya está incluido en la lista"), kAtencion};
    m.claveFijaAlEditar = true;
    return m;
}

// Four digits by default; the Neospora year passes 0.
ColumnaAnual anioNat(int ancho, int longitud = 4) {
    return columnaCaja(QStringLiteral("AñoNat"), ancho, QStringLiteral("AñoNat"), ValorCelda::Entero,
                       ui::FiltroTexto::Digitos, longitud);
}

ColumnaAnual resultado(const QString& titulo, int ancho, const QString& campo, const QStringList& elementos,
                       ValorCelda valor = ValorCelda::Texto) {
    ColumnaAnual c = columnaLista(titulo, ancho, campo, elementos, true);
    c.valor = valor;
    return c;
}

// A column shown and not edited; with a field, its value is written by the save.
ColumnaAnual vista(const QString& titulo, int ancho, const QString& campo = {}) {
    ColumnaAnual c = columnaCaja(titulo, ancho, campo, ValorCelda::Entero);
    // Never edited in the row; the cell only shows what the lines bring.
    c.entrada = Entrada::Ninguna;
    return c;
}

struct ColumnaCiclo {
    ColumnaAnual columna;
    DatoCiclo dato = DatoCiclo::Resultado;
};

ColumnaCiclo dato(const QString& titulo, int ancho, DatoCiclo d) {
    // Only the reference year and calving number name a field. The other looked-up columns have
    // none, so a save never writes them.
    const QString campo = d == DatoCiclo::AnioRef  ? QStringLiteral("AñoRef")
                          : d == DatoCiclo::NParto ? QStringLiteral("NumParto")
                                                   : QString();
    return {vista(titulo, ancho, campo), d};
}

RejillaCiclos rejillaCiclos(const QString& tabla, const std::vector<ColumnaCiclo>& columnas) {
    RejillaCiclos r;
    std::vector<ColumnaAnual> cols;
    int foco = -1;
    for (const ColumnaCiclo& c : columnas) {
        // The focus column is the first editable one. In ciclosCC, three look-up columns come
        // first, so it is index 3 ("CC Parto"); with no editable column it stays -1.
        if (foco < 0 && c.columna.entrada != Entrada::Ninguna) foco = static_cast<int>(cols.size());
        cols.push_back(c.columna);
        // r.datos and the member's columns are pushed in step, so index c means the same column in
        // both.
        r.datos.push_back(c.dato);
    }
    r.miembro = miembroVaca(tabla, std::move(cols), foco);
    r.miembro.lineasFijas = true;
    return r;
}

QString textoFecha(const db::Value& v) { return textoCelda(ValorCelda::Fecha, v); }

}  // namespace

MiembroAnual miembroVacunasMamitis() {
    ColumnaAnual vacuna = columnaCaja(QStringLiteral("Vacunación"), 4590, QStringLiteral("VacMamitis"),
                                      ValorCelda::Texto, {}, 30);
    // The vaccination text is left-aligned.
    vacuna.alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    MiembroAnual m = miembroAnual(
        QStringLiteral("T_MAMIVACU"),
        {anioNat(1400), vacuna, resultado(QStringLiteral("F.Vacuna"), 1400, QStringLiteral("FechaVacu"), {}, ValorCelda::Fecha)},
        1);
    // A focus on the other grid closes this row with its content kept instead of dropping it.
    m.abandonarAlEnfocar = false;
    return m;
}

MiembroAnual miembroCCAnual() {
    return miembroAnual(QStringLiteral("T_CCNATVACAS"),
                        {anioNat(1000),
                         columnaCaja(QStringLiteral("C.C.mar"), 1000, QStringLiteral("CCmar"), ValorCelda::Texto, {}, 50),
                         columnaCaja(QStringLiteral("C.C.nov"), 1200, QStringLiteral("CCnov"), ValorCelda::Texto, {}, 50)},
                        1);
}

MiembroAnual miembroIBRAnual() {
    MiembroAnual m = miembroAnual(QStringLiteral("T_IBRBVD"),
                                  {anioNat(1000), resultado(QStringLiteral("V. IBR"), 1200, QStringLiteral("VIBR"), {}, ValorCelda::TextoFecha),
                                   resultado(QStringLiteral("IBRsp"), 1200, QStringLiteral("IBRsp"), kSerologia),
                                   resultado(QStringLiteral("IBRbp"), 1200, QStringLiteral("IBRbp"), kSerologia),
                                   resultado(QStringLiteral("V. BVD"), 1200, QStringLiteral("VBVD"), {}, ValorCelda::TextoFecha),
                                   resultado(QStringLiteral("BVDsp"), 1200, QStringLiteral("BVDsp"), kSerologia),
                                   resultado(QStringLiteral("BVDbp"), 1200, QStringLiteral("BVDbp"), kSerologia)},
                                  1);
    // The IBR tab's delete question leaves out "el" but keeps the year in %1.
    m.preguntaBorrar.texto = QStringLiteral("Eliminar Año Natural: %1");
    m.borrarFila = true;
    return m;
}

MiembroAnual miembroNeosporaAnual() {
    MiembroAnual m = miembroAnual(
        QStringLiteral("T_NEOSPIROSIS"),
        {anioNat(1100, 0), resultado(QStringLiteral("V.Neosp"), 2050, QStringLiteral("VNEOSP"), {}, ValorCelda::Fecha),
         resultado(QStringLiteral("NeospSp"), 2050, QStringLiteral("NeospSp"), kSerologia),
         resultado(QStringLiteral("NeospBp"), 2050, QStringLiteral("NeospBp"), kSerologia)},
        kFocoRejilla);
    m.borrarFila = true;
    return m;
}

RejillaCiclos ciclosCC() {
    return rejillaCiclos(
        QStringLiteral("T_CCVacas"),
        {dato(QStringLiteral("AñoRef"), 650, DatoCiclo::AnioRef), dato(QStringLiteral("Nº Parto"), 700, DatoCiclo::NParto),
         dato(QStringLiteral("F.Parto"), 1250, DatoCiclo::FechaParto),
         {columnaCaja(QStringLiteral("CC Parto"), 875, QStringLiteral("CCParto"))},
         {columnaCaja(QStringLiteral("CC90dPostP"), 1000, QStringLiteral("CC90dPostP"))},
         {columnaLista(QStringLiteral("MovReservas"), 1300, QStringLiteral("MobReservas"),
                       {QStringLiteral("Fuerte"), QStringLiteral("Moderada"), QStringLiteral("Nula"),
                        QStringLiteral("Engrasada")})},
         dato(QStringLiteral("F.Destete"), 1250, DatoCiclo::Destete),
         {columnaCaja(QStringLiteral("CC90dPreP"), 1115, QStringLiteral("CC90dPrep"))},
         {columnaCaja(QStringLiteral("C.C.mar"), 900, QStringLiteral("CCmar"))},
         {columnaCaja(QStringLiteral("C.C.nov"), 900, QStringLiteral("CCnov"))}});
}

RejillaCiclos ciclosIBR() {
    return rejillaCiclos(QStringLiteral("T_R_IBRBVD"),
                         {dato(QStringLiteral("AñoRef"), 1000, DatoCiclo::AnioRef),
                          dato(QStringLiteral("Nº Parto"), 1200, DatoCiclo::NParto),
                          dato(QStringLiteral("F. Parto"), 1200, DatoCiclo::FechaParto),
                          dato(QStringLiteral("F. Últ.Servicio"), 1200, DatoCiclo::UltimoServicio),
                          {resultado(QStringLiteral("IBR"), 1250, QStringLiteral("IBR"), kResultadoCiclo)},
                          {resultado(QStringLiteral("BVD"), 1260, QStringLiteral("BVD"), kResultadoCiclo)}});
}

RejillaCiclos ciclosNeospora() {
    return rejillaCiclos(QStringLiteral("T_R_NEOSPIROSIS"),
                         {dato(QStringLiteral("Año Ref."), 1100, DatoCiclo::AnioRef),
                          dato(QStringLiteral("Nº Parto"), 1000, DatoCiclo::NParto),
                          dato(QStringLiteral("Fecha Parto"), 1250, DatoCiclo::FechaParto),
                          dato(QStringLiteral("F. Último Servicio"), 1500, DatoCiclo::UltimoServicio),
                          {resultado(QStringLiteral("Neospora"), 2700, QStringLiteral("Neospirosis"), kResultadoCiclo)}});
}

// One statement for the whole grid: the cycles with their look-ups and
// results (the first stored row of a cycle, should there be more).
std::vector<QStringList> lineasCiclos(const RejillaCiclos& r, std::int64_t vaca) {
    const QString tabla = db::quoteIdent(r.miembro.tabla);
    QStringList campos;
    // One SELECT expression per column, in the grid's column order, so result field c fills cell
    // c.
    for (size_t c = 0; c < r.datos.size(); ++c) {
        switch (r.datos[c]) {
            case DatoCiclo::AnioRef: campos << QStringLiteral("c.Año_Ref"); break;
            case DatoCiclo::NParto: campos << QStringLiteral("c.N_Parto"); break;
            case DatoCiclo::FechaParto: campos << QStringLiteral("c.Fecha_Parto"); break;
            case DatoCiclo::UltimoServicio:
                // The date of the cycle's highest-numbered service. With a reference year of 0 or
                // below, the CASE yields NULL.
                campos << QStringLiteral(
                    "CASE WHEN c.Año_Ref > 0 THEN (SELECT s.Fecha_Servicio FROM T_Servicios s"
                    " WHERE s.Id_Vaca = c.Id_Vaca AND s.Año_Ref = c.Año_Ref AND s.N_Parto = c.N_Parto"
                    " ORDER BY s.N_Servicio DESC LIMIT 1) END");
                break;
            case DatoCiclo::Destete:
                // The latest weaning date among the calvings of that cycle, again only for a
                // positive reference year.
                campos << QStringLiteral(
                    "CASE WHEN c.Año_Ref > 0 THEN (SELECT max(p.FechaDestete) FROM T_Partos p"
                    " WHERE p.Id_Vaca = c.Id_Vaca AND p.Año_Ref = c.Año_Ref AND p.N_Parto = c.N_Parto) END");
                break;
            // Editable result columns are read from the grid's own table through the join.
            case DatoCiclo::Resultado: campos << QStringLiteral("r.") + db::quoteIdent(r.miembro.columnas[c].campo); break;
        }
    }
    // The LEFT JOIN keeps cycles that have no result row. min(rowid) picks a single row when
    // several match. IS makes a NULL year or number match a NULL one.
    const QString sql =
        QStringLiteral("SELECT %1 FROM T_Cubriciones c LEFT JOIN %2 r ON r.rowid ="
                       " (SELECT min(x.rowid) FROM %2 x WHERE x.Id_Vaca = c.Id_Vaca AND x.AñoRef IS c.Año_Ref"
                       " AND x.NumParto IS c.N_Parto)"
                       " WHERE c.Id_Vaca = ? ORDER BY c.Año_Ref DESC, c.N_Parto DESC")
            .arg(campos.join(QStringLiteral(", ")), tabla);
    std::vector<QStringList> lineas;
    for (const auto& f : Conexion().query(sql, {static_cast<long long>(vaca)})) {
        QStringList linea;
        for (size_t c = 0; c < r.datos.size(); ++c) {
            const db::Value v = f.value(static_cast<int>(c));
            // Dates are formatted for display; every other value is shown as its text.
            const bool fecha = r.datos[c] == DatoCiclo::FechaParto || r.datos[c] == DatoCiclo::UltimoServicio ||
                               r.datos[c] == DatoCiclo::Destete;
            linea << (fecha ? textoFecha(v) : v.toText());
        }
        lineas.push_back(linea);
    }
    return lineas;
}

MiembroAnual miembroPartosMamitis() {
    // No table and no farm column. The editable columns name no field, so the grid stores nothing
    // itself; the cow's save writes what Secados reads.
    MiembroAnual m = miembroVaca({}, {}, kPartoTratamiento);
    m.duenoExtra.clear();
    m.columnas = {vista(QStringLiteral("Año Ref."), 800), vista(QStringLiteral("F.Parto"), 1250),
                  vista(QStringLiteral("Nº Parto"), 900), vista(QStringLiteral("F.Destete"), 2400),
                  columnaCaja(QStringLiteral("Trat. Secado"), 1500, {}, ValorCelda::Texto, {}, 14),
                  columnaCaja(QStringLiteral("C. Perdidos antesD"), 1550, {}, ValorCelda::Texto,
                              ui::FiltroTexto::Digitos, 14)};
    // The calving lines are fixed by lineasPartos; the row only edits their last two cells.
    m.lineasFijas = true;
    m.abandonarAlEnfocar = false;
    return m;
}

// A calving is every calf row with one reference year and number; its rows
// come one after the other, the first calf first.
std::vector<QStringList> lineasPartos(std::int64_t vaca) {
    std::vector<QStringList> lineas;
    QString anio, numero;
    for (const auto& f : Conexion().query(
             QStringLiteral("SELECT Año_Ref, Fecha_Parto, N_Parto, FechaDestete, TratSecado, CuartosPerdidos"
                            " FROM T_Partos WHERE Id_Vaca = ? ORDER BY Año_Ref DESC, N_Parto DESC, Id_Parto"),
             {static_cast<long long>(vaca)})) {
        const QString destete = textoFecha(f.value(3));
        // A row with the same year and number as the previous line adds its weaning date to that
        // line. For example, an empty first date followed by D gives "<?> - D". The treatment and
        // quarters shown are those of the first calf's row.
        if (!lineas.empty() && f.text(0) == anio && f.text(2) == numero) {
            QString& celda = lineas.back()[3];
            celda = (celda.isEmpty() ? QStringLiteral("<?>") : celda) + QStringLiteral(" - ") + destete;
            continue;
        }
        anio = f.text(0);
        numero = f.text(2);
        lineas.push_back({anio, textoFecha(f.value(1)), numero, destete, f.text(4), f.text(5)});
    }
    return lineas;
}

QString nota(std::int64_t vaca, const QString& columna) {
    const auto f = Conexion().queryRow(
        QStringLiteral("SELECT %1 FROM T_Vacas WHERE Id_Vaca = ?").arg(db::quoteIdent(columna)),
        {static_cast<long long>(vaca)});
    // A cow with no row gives an empty note.
    return f ? f->text(0) : QString();
}

void guardarNota(db::Database& base, std::int64_t vaca, const QString& columna, const QString& texto) {
    // Zero rows updated means the cow was deleted. The throw aborts the surrounding save, so no
    // lines are written.
    if (base.update(QStringLiteral("T_Vacas"), {{columna, valorGuardado(ValorCelda::Texto, texto)}},
                    {{QStringLiteral("Id_Vaca"), static_cast<long long>(vaca)}}) == 0)
        throw ErrorApp(vaca::kVacaNoEncontrada, QStringLiteral("La vaca %1 ya no está en la base de datos: no se ha"
                                                               " guardado nada")
                                                    .arg(vaca));
}

}  // namespace sanidad
