/*
 * Describes the farm's yearly management tables for the year-grid editor. Each member starts from
 * miembroGranja's shared owner, order, warnings and key format, then gets its own table and column
 * list built with the small column helpers below. The vaccination-dates member then drops the year
 * key and is ordered and numbered by Ln instead. The last two functions read and write one named
 * column of the farmer's T_Ganaderos row.
 */
#include "records/farms/ManejoAnual.h"

#include "shell/Modulo.h"

namespace manejo {

namespace {

using ui::FiltroTexto;

// Title shared by every refusal warning of a line.
const QString kAtencion = QStringLiteral("Atención");

// Answer lists shared by several list columns; kBuena and kBueno differ only in their first word.
const QStringList kNoSi{QStringLiteral("No"), QStringLiteral("Sí")};
const QStringList kBuena{QStringLiteral("Buena"), QStringLiteral("Aceptable"), QStringLiteral("Deficiente")};
const QStringList kBueno{QStringLiteral("Bueno"), QStringLiteral("Aceptable"), QStringLiteral("Deficiente")};

// What every member shares: the farm's rows, the questions and the checks of
// a line. A line is refused before anything is written: without a year, with
// a year that is not one, with the year of another line, or with a date or a
// quantity that does not read as one.
MiembroAnual miembroGranja(const QString& tabla, std::vector<ColumnaAnual> columnas) {
    // Every field set here is a default that a member may override afterwards, as miembroIPR and
    // miembroFechasVacu do.
    MiembroAnual m;
    m.tabla = tabla;
    // Lines belong to the farm through Id_Ganadero; the page supplies its value, or Null when no
    // farmer is loaded.
    m.dueno = {QStringLiteral("Id_Ganadero")};
    m.columnas = std::move(columnas);
    m.orden = QStringLiteral("AñoNatural");
    m.preguntaBorrar = AvisoAnual{QStringLiteral("Eliminar la línea para %1"), QStringLiteral("Eliminar")};
    m.claveVacia = AvisoAnual{QStringLiteral("Debe indicar el año natual"), kAtencion};
    m.claveRepetida = AvisoAnual{QStringLiteral("Ya existe una línea para el año natural %1"), kAtencion};
    // The key must be exactly four digits, so a text such as "23" or "2O23" is refused with
    // claveNoValida.
    m.formatoClave = QStringLiteral("[0-9]{4}");
    m.claveNoValida = AvisoAnual{QStringLiteral("Indique un año natural válido"), kAtencion};
    m.numeroNoValido = AvisoAnual{QStringLiteral("El valor de %1 no es un número"), kAtencion};
    m.ocultarCerrada = true;
    return m;
}

// The year column: an integer bound to AñoNatural, typing limited to digits and its length
// argument set to 4.
ColumnaAnual anio(const QString& titulo, int ancho) {
    return columnaCaja(titulo, ancho, QStringLiteral("AñoNatural"), ValorCelda::Entero, FiltroTexto::Digitos, 4);
}

// Date box; the default length of 10 fits a day/month/year date, and callers may pass another
// length.
ColumnaAnual fecha(const QString& titulo, int ancho, const QString& campo, int longitud = 10) {
    return columnaCaja(titulo, ancho, campo, ValorCelda::Fecha, FiltroTexto::Fecha, longitud);
}

// Number box for a quantity with the signed decimal filter; unlike the other two helpers it passes
// no length.
ColumnaAnual cantidad(const QString& titulo, int ancho, const QString& campo) {
    return columnaCaja(titulo, ancho, campo, ValorCelda::Numero, FiltroTexto::DecimalConSigno);
}

}  // namespace

// Year column first after the hidden one, then the two breeding-start dates and the
// grouped-calvings list.
MiembroAnual miembroIPR() {
    MiembroAnual m = miembroGranja(
        QStringLiteral("T_IPR"),
        {columnaOculta(), anio(QStringLiteral("Año Nat."), 1500), fecha(QStringLiteral("IPRPrimNov"), 2100, QStringLiteral("IPRPrimNov")),
         fecha(QStringLiteral("IPRInvNov"), 2100, QStringLiteral("IPRInvNov")),
         columnaLista(QStringLiteral("PartosAgrup"), 2400, QStringLiteral("PartosAgrup"),
                      {QStringLiteral("No"), QStringLiteral("Inv."), QStringLiteral("InvOtoño")})});
    // The farm's row without a year belongs to the IPR sheet.
    m.condicion = QStringLiteral("AñoNatural IS NOT NULL");
    return m;
}

// Some titles differ from the columns they write: "Toros" is stored in AprovPC, "UGMenPC" in
// NovVacasPC and "VenéreasPC" in Venereas.
MiembroAnual miembroPastosComunales() {
    return miembroGranja(
        QStringLiteral("T_PastosComunales"),
        {columnaOculta(), anio(QStringLiteral("AñoNat"), 750),
         columnaLista(QStringLiteral("PastosCom"), 900, QStringLiteral("PastosCom"), kNoSi),
         columnaLista(QStringLiteral("Toros"), 850, QStringLiteral("AprovPC"),
                      {QStringLiteral("Con Toros"), QStringLiteral("Sin Toros")}),
         columnaLista(QStringLiteral("DisponPC"), 950, QStringLiteral("DisponPC"),
                      {QStringLiteral("Escasa"), QStringLiteral("Moderada"), QStringLiteral("Buena")}),
         fecha(QStringLiteral("InicioPC"), 900, QStringLiteral("InicioPC")), fecha(QStringLiteral("FinPC"), 900, QStringLiteral("FinPC")),
         cantidad(QStringLiteral("UGMenPC"), 1100, QStringLiteral("NovVacasPC")),
         columnaLista(QStringLiteral("SuplemPC"), 900, QStringLiteral("SuplemPC"), kNoSi),
         columnaLista(QStringLiteral("AlimPC"), 1000, QStringLiteral("AlimPC"), kBuena),
         columnaLista(QStringLiteral("VenéreasPC"), 1025, QStringLiteral("Venereas"), kNoSi)});
}

// Every column after the year is a quantity except the closing Abonado list.
MiembroAnual miembroAbonadoSuperficie() {
    return miembroGranja(QStringLiteral("T_AbonadoSuperficie"),
                         {columnaOculta(), anio(QStringLiteral("AñoNat"), 950),
                          cantidad(QStringLiteral("Has. No Com."), 1190, QStringLiteral("HasNoCom")),
                          cantidad(QStringLiteral("Has. Propias"), 1190, QStringLiteral("HasPropias")),
                          cantidad(QStringLiteral("Has. Abonadas"), 1225, QStringLiteral("HasAbonadas")),
                          cantidad(QStringLiteral("AbonadoP"), 1190, QStringLiteral("AbonadoP")),
                          cantidad(QStringLiteral("AbonadoK"), 1190, QStringLiteral("AbonadoK")),
                          cantidad(QStringLiteral("AbonadoN"), 1190, QStringLiteral("AbonadoN")),
                          columnaLista(QStringLiteral("Abonado"), 1175, QStringLiteral("Abonado"), kBueno)});
}

// The three feeding lists share kBueno.
MiembroAnual miembroAlimentacionInvernal() {
    return miembroGranja(QStringLiteral("T_AlimentacionInvernal"),
                         {columnaOculta(), anio(QStringLiteral("AñoNat"), 800),
                          fecha(QStringLiteral("Inicio Periodo Invernal"), 1750, QStringLiteral("InicioPI")),
                          fecha(QStringLiteral("Fin Periodo Invernal"), 1650, QStringLiteral("FinPI")),
                          columnaLista(QStringLiteral("Alimentación Vacas"), 1650, QStringLiteral("AlimVacas"), kBueno),
                          columnaLista(QStringLiteral("Alimentación Nov."), 1550, QStringLiteral("AlimNov"), kBueno),
                          columnaLista(QStringLiteral("Alimentación Per. Inv."), 1875, QStringLiteral("AlimPI"), kBueno)});
}

// The four programme columns are plain text boxes, built without a value type or a typing filter.
MiembroAnual miembroVacunaciones() {
    return miembroGranja(QStringLiteral("T_Vacunaciones"),
                         {columnaOculta(), anio(QStringLiteral("AñoNat"), 925),
                          columnaCaja(QStringLiteral("Proc.Respiratorios"), 2090, QStringLiteral("ProcRespiratorios")),
                          columnaCaja(QStringLiteral("Proc.Digestivos"), 2090, QStringLiteral("ProcDigestivos")),
                          columnaCaja(QStringLiteral("Proc.Reproductivos"), 2090, QStringLiteral("ProcReproductivos")),
                          columnaCaja(QStringLiteral("Parainmunidad"), 2090, QStringLiteral("Paramunidad"))});
}

// No year: a line is one vaccination occasion, kept in the order entered and
// numbered by its place; a line needs one date at least.
MiembroAnual miembroFechasVacu() {
    // The four date columns pass explicit lengths instead of the default 10.
    MiembroAnual m = miembroGranja(QStringLiteral("T_FechasVacu"),
                                   {columnaOculta(), fecha(QStringLiteral("IBR"), 970, QStringLiteral("IBR"), 0),
                                    fecha(QStringLiteral("BVD"), 960, QStringLiteral("BVD"), 0),
                                    fecha(QStringLiteral("Mamitis"), 910, QStringLiteral("MAMITIS"), 20),
                                    fecha(QStringLiteral("Neospora"), 900, QStringLiteral("NEOSPORA"), 20)});
    // Without a key column the line number Ln both orders the lines and identifies each one when
    // it is written.
    m.columnaClave = -1;
    m.orden = QStringLiteral("Ln");
    m.campoLinea = QStringLiteral("Ln");
    m.columnaPregunta = 1;
    // The year checks no longer apply, so their warnings and the key format are dropped; a line is
    // not refused for lacking a year.
    m.claveVacia.reset();
    m.claveRepetida.reset();
    m.claveNoValida.reset();
    m.formatoClave.clear();
    return m;
}

// The column name is put into the SQL text, so it is quoted as an identifier, while the farmer's
// id is bound as a parameter.
QString nota(std::int64_t ganadero, const QString& columna) {
    const auto fila = Conexion().queryRow(
        QStringLiteral("SELECT %1 FROM T_Ganaderos WHERE Id_Ganadero = ?").arg(db::quoteIdent(columna)), {ganadero});
    return fila ? fila->text(0) : QString();
}

// Writes through the caller's database so the note joins the caller's transaction; a farmer
// without a row changes nothing.
void guardarNota(db::Database& db, std::int64_t ganadero, const QString& columna, const QString& texto) {
    db.exec(QStringLiteral("UPDATE T_Ganaderos SET %1 = ? WHERE Id_Ganadero = ?").arg(db::quoteIdent(columna)),
            {db::textOrNull(texto), ganadero});
}

}  // namespace manejo
