/*
 * Holds the fixed table of search descriptors. Each one ties a selector type to its window title,
 * two size figures, one of the shared ListaSelector definitions, how its incoming text is read,
 * and the boxes that receive values from the chosen row. The lists are built once from small
 * column builders, and the descriptors point at them. valorDevuelto reads one Devolucion from a
 * result row, by column position in the list's SELECT. So the indices in each Devolucion must
 * match the order of that list's selected columns.
 */
#include "shell/selector/Descriptores.h"

namespace {

// The filter type is left at the struct's default. numero and fecha below start from this and
// change only the type.
ColumnaSelector texto(const char* titulo, int ancho, const char* campo) {
    ColumnaSelector c;
    c.titulo = QString::fromUtf8(titulo);
    c.ancho = ancho;
    c.campo = QString::fromUtf8(campo);
    return c;
}
ColumnaSelector numero(const char* titulo, int ancho, const char* campo) {
    ColumnaSelector c = texto(titulo, ancho, campo);
    c.tipo = TipoFiltro::Numero;
    return c;
}
ColumnaSelector fecha(const char* titulo, int ancho, const char* campo) {
    ColumnaSelector c = texto(titulo, ancho, campo);
    c.tipo = TipoFiltro::Fecha;
    return c;
}
// Takes and returns a copy, so the builders nest: clave(oculta(numero(...))) is a hidden key
// column.
ColumnaSelector oculta(ColumnaSelector c) {
    c.visible = false;
    return c;
}
// Key columns are left out of the grouping order in the query builder.
ColumnaSelector clave(ColumnaSelector c) {
    c.unica = true;
    return c;
}
// A 750-wide ear-tag column whose filter matches tags ending with the typed text.
ColumnaSelector crotal(const char* campo) {
    ColumnaSelector c = texto("Crotal", 750, campo);
    c.terminaEn = true;
    return c;
}

// LEFT JOINs keep farmers with no veterinarian or no address. The address must match both its own
// key and the farmer's key in Id_GV.
const QString kDesdeGanaderos = QStringLiteral(
    " FROM (T_Ganaderos LEFT JOIN T_Veterinarios ON T_Ganaderos.Id_Veterinario = T_Veterinarios.Id_Veterinario)"
    " LEFT JOIN T_Direcciones ON (T_Ganaderos.Id_Direccion = T_Direcciones.Id_Direccion)"
    " AND (T_Ganaderos.Id_Ganadero = T_Direcciones.Id_GV)");
// Begins with " AS NombreVet", so it names whatever expression precedes it as column 0. Columns 1
// to 5 are then Localidad, Apodo, Nombre, Apellidos and Id_Ganadero.
const QString kCamposGanadero =
    QStringLiteral(" AS NombreVet, T_Direcciones.Localidad, T_Ganaderos.Apodo, T_Ganaderos.Nombre, T_Ganaderos.Apellidos,"
                   " T_Ganaderos.Id_Ganadero");
// The veterinarian's address is matched on both the veterinarian's key in Id_GV and its own key.
const QString kDesdeVeterinarios = QStringLiteral(
    " FROM T_Veterinarios LEFT JOIN T_Direcciones ON (T_Veterinarios.Id_Veterinario = T_Direcciones.Id_GV)"
    " AND (T_Veterinarios.Id_Direccion = T_Direcciones.Id_Direccion)");

// Farmers with their veterinarian shown as "name surname", a carriage
// return and "(council)"; every farmer, de-registered ones too.
ListaSelector listaGanaderos() {
    ListaSelector l;
    // In SQL, joining text with "||" gives NULL when either side is NULL. The ifnull calls keep a
    // farmer with no veterinarian showing " \r()" rather than nothing.
    l.seleccion = QStringLiteral("SELECT ifnull(T_Veterinarios.NombreVet, '') || ' ' || ifnull(T_Veterinarios.ApellidosVet, '')"
                                 " || char(13) || '(' || ifnull(T_Veterinarios.Concejo, '') || ')'") +
                  kCamposGanadero + kDesdeGanaderos;
    l.orden = QStringLiteral("T_Veterinarios.NombreVet COLLATE ESP, T_Direcciones.Localidad COLLATE ESP,"
                             " T_Ganaderos.Apodo COLLATE ESP");
    // The veterinarian column filters on the veterinarian's first name.
    l.columnas = {texto("Veterinario", 2200, "T_Veterinarios.NombreVet"),
                  texto("Localidad", 2200, "T_Direcciones.Localidad"),
                  texto("Apodo", 2000, "T_Ganaderos.Apodo"),
                  texto("Nombre", 1700, "T_Ganaderos.Nombre"),
                  texto("Apellidos", 2450, "T_Ganaderos.Apellidos"),
                  clave(oculta(numero("", 0, "T_Ganaderos.Id_Ganadero")))};
    // Grouping by column 0, the veterinarian, which the order also begins with.
    l.agrupacion = {0};
    return l;
}

// The same farmers, the veterinarian without surname, the code shown.
ListaSelector relacionGanaderos() {
    ListaSelector l = listaGanaderos();
    // Only the first piece changes. The appended fields are the same, so every other position
    // stays as in listaGanaderos.
    l.seleccion = QStringLiteral("SELECT ifnull(T_Veterinarios.NombreVet, '') || char(13) || '('"
                                 " || ifnull(T_Veterinarios.Concejo, '') || ')'") +
                  kCamposGanadero + kDesdeGanaderos;
    // Position 5 is still Id_Ganadero. Here it is shown with a width of 1000 instead of being
    // hidden.
    l.columnas[5] = clave(numero("Código", 1000, "T_Ganaderos.Id_Ganadero"));
    return l;
}

ListaSelector listaVeterinarios(bool conUsuario) {
    ListaSelector l;
    // Columns in order: 0 Id_Veterinario, 1 NombreVet, 2 ApellidosVet, 3 Localidad, and with
    // conUsuario 4 Usuario.
    l.seleccion = QStringLiteral("SELECT T_Veterinarios.Id_Veterinario, T_Veterinarios.NombreVet, T_Veterinarios.ApellidosVet,"
                                 " T_Direcciones.Localidad") +
                  (conUsuario ? QStringLiteral(", T_Veterinarios.Usuario") : QString()) + kDesdeVeterinarios;
    l.orden = QStringLiteral("T_Direcciones.Localidad COLLATE ESP");
    // With the user column the widths add up to 700 + 3 × 2000 + 2000 = 8700. Without it they add
    // up to 1100 + 3 × 2850 = 9650.
    const int ancho = conUsuario ? 2000 : 2850;
    l.columnas = {clave(numero("Código", conUsuario ? 700 : 1100, "T_Veterinarios.Id_Veterinario")),
                  texto("Nombre", ancho, "T_Veterinarios.NombreVet"),
                  texto("Apellidos", ancho, "T_Veterinarios.ApellidosVet"),
                  texto("Localidad", ancho, "T_Direcciones.Localidad")};
    // Appended last, to match the SELECT, where Usuario is the last column.
    if (conUsuario) l.columnas.push_back(texto("Usuario", 2000, "T_Veterinarios.Usuario"));
    return l;
}

// Cows with their farm, culled ones too. The list is large: it is ordered by
// the columns' own comparison (case ignored for every letter, code order)
// rather than in Spanish, so that the nickname index and the cow-search
// index of the schema give the order and the first rows show without
// sorting every cow first.
ListaSelector listaVacas() {
    ListaSelector l;
    // Twelve columns, 0 to 11: farm key, surname, name, nickname, cow key (4), genealogical
    // register (5), health register (6), cow name (7), tag (8), old tag (9), composed name (10),
    // cull date (11).
    l.seleccion = QStringLiteral(
        "SELECT T_Vacas.Id_Ganadero, T_Ganaderos.Apellidos, T_Ganaderos.Nombre, T_Ganaderos.Apodo, T_Vacas.Id_Vaca,"
        " T_Vacas.RegGenealogico, T_Vacas.RegSaneam, T_Vacas.Nombre AS Vaca, T_Vacas.Crotal, T_Vacas.CrotalANT,"
        " T_Vacas.NombreC, T_Vacas.FechaDesecho FROM T_Vacas, T_Ganaderos");
    // The join is a WHERE term, so sentenciaLista always keeps it and adds the farm and filter
    // terms after it.
    l.condiciones = {QStringLiteral("T_Vacas.Id_Ganadero = T_Ganaderos.Id_Ganadero")};
    // Binds the farm key given in OpcionesConsulta.granja.
    l.condicionGranja = QStringLiteral("T_Vacas.Id_Ganadero = ?");
    l.orden = QStringLiteral("T_Ganaderos.Apodo, T_Vacas.Nombre");
    // Used for the grouping ORDER BY terms, which then compare the same way as the list's order.
    l.colacion = QStringLiteral("NOCASE");
    // Tells the query builder that the order starts with column 3, the nickname.
    l.columnaOrden = 3;
    l.columnas = {oculta(numero("Cód.Gan", 0, "T_Vacas.Id_Ganadero")),
                  oculta(texto("Apellidos", 0, "T_Ganaderos.Apellidos")),
                  oculta(texto("Nombre", 0, "T_Ganaderos.Nombre")),
                  texto("Apodo", 1500, "T_Ganaderos.Apodo"),
                  clave(numero("Cód.Vaca", 900, "T_Vacas.Id_Vaca")),
                  texto("Reg.Gen.", 1200, "T_Vacas.RegGenealogico"),
                  texto("Reg.San.", 1200, "T_Vacas.RegSaneam"),
                  texto("Nombre Vaca", 1300, "T_Vacas.Nombre"),
                  crotal("T_Vacas.Crotal"),
                  texto("CrotalANT", 850, "T_Vacas.CrotalANT"),
                  texto("Nombre-C", 1300, "T_Vacas.NombreC"),
                  fecha("F.Baja", 1000, "T_Vacas.FechaDesecho")};
    // Column 4 is a key, so only column 3 counts for grouping. It matches columnaOrden, so no
    // extra sort is added ahead of the order.
    l.agrupacion = {3, 4};
    return l;
}

// Bulls with their farm, removed ones too.
ListaSelector listaSementales() {
    ListaSelector l;
    // Eleven columns, 0 to 10: farm key, surname, name, nickname, bull key (4), registers (5 and
    // 6), name (7), tag (8), composed name (9), removal date (10).
    l.seleccion = QStringLiteral(
        "SELECT T_Sementales.Id_Ganadero, T_Ganaderos.Apellidos, T_Ganaderos.Nombre, T_Ganaderos.Apodo,"
        " T_Sementales.Id_Semental, T_Sementales.RegGenealogico, T_Sementales.RegSaneam, T_Sementales.Nombre AS Semental,"
        " T_Sementales.Crotal, T_Sementales.NombreC, T_Sementales.FechaBaja FROM T_Sementales, T_Ganaderos");
    l.condiciones = {QStringLiteral("T_Sementales.Id_Ganadero = T_Ganaderos.Id_Ganadero")};
    l.condicionGranja = QStringLiteral("T_Sementales.Id_Ganadero = ?");
    // Sorted in Spanish by the farmer's name and surname, then the composed name.
    l.orden = QStringLiteral("T_Ganaderos.Nombre COLLATE ESP, T_Ganaderos.Apellidos COLLATE ESP,"
                             " T_Sementales.NombreC COLLATE ESP");
    l.columnas = {oculta(numero("Cód.Gan", 700, "T_Sementales.Id_Ganadero")),
                  oculta(texto("Apellidos", 1500, "T_Ganaderos.Apellidos")),
                  oculta(texto("Nombre", 1500, "T_Ganaderos.Nombre")),
                  texto("Apodo", 1550, "T_Ganaderos.Apodo"),
                  clave(numero("Cód.Sem.", 800, "T_Sementales.Id_Semental")),
                  texto("Reg.Gen.", 1200, "T_Sementales.RegGenealogico"),
                  texto("Reg.San.", 1400, "T_Sementales.RegSaneam"),
                  texto("Semental", 1400, "T_Sementales.Nombre"),
                  crotal("T_Sementales.Crotal"),
                  texto("Semental-C", 1500, "T_Sementales.NombreC"),
                  fecha("F.Baja", 1000, "T_Sementales.FechaBaja")};
    // Only column 3 is grouped, since 4 is a key. When columnaOrden is not 3, the query builder
    // puts "4 COLLATE <colacion>" ahead of the order so each nickname's rows follow each other.
    l.agrupacion = {3, 4};
    return l;
}

// The sires offered to one farm, as X_Selector holds them; rows are written
// farm by farm, so the order keeps each nickname together.
ListaSelector listaPadres() {
    ListaSelector l;
    // Columns 0 to 6: nickname, bull key, genealogical register, health register, name, tag,
    // composed name.
    l.seleccion = QStringLiteral("SELECT Apodo, Id_Semental, RegGen, RegSan, Semental, Crotal, SementalC FROM X_Selector");
    // Added only when OpcionesConsulta.verBajas is false, and binds no parameter.
    l.condicionBajas = QStringLiteral("Baja = 0");
    // The order rows were written in, which keeps each nickname together, as the list's own
    // comment notes.
    l.orden = QStringLiteral("id");
    l.columnaOrden = 0;
    l.columnas = {texto("Apodo", 1800, "Apodo"),          clave(numero("Cód.Sem.", 1000, "Id_Semental")),
                  texto("Reg.Gen.", 1400, "RegGen"),      texto("Reg.San.", 1400, "RegSan"),
                  texto("Semental", 1400, "Semental"),    crotal("Crotal"),
                  texto("Semental-C", 1500, "SementalC")};
    // With columnaOrden 0, grouping on column 0 adds no sort term.
    l.agrupacion = {0};
    return l;
}

// Every bull with its genetic merits.
ListaSelector catalogoSementales() {
    ListaSelector l;
    // Sixteen columns, with the bull key last at position 15. The catalogue's descriptor returns
    // that position.
    l.seleccion = QStringLiteral(
        "SELECT T_Sementales.Id_Ganadero, T_Sementales.NombreC, T_Sementales.RegGenealogico, T_Sementales.FechaNac,"
        " T_Sementales.NombrePadre, T_Sementales.NombreMadre, T_Sementales.Calificacion, T_Sementales.MG_PN,"
        " T_Sementales.FiabPN, T_Sementales.MG_PD, T_Sementales.FiabPD, T_Sementales.MG_GD, T_Sementales.FiabGD,"
        " T_Sementales.MG_DP, T_Sementales.FiabDP, T_Sementales.Id_Semental FROM T_Sementales");
    l.orden = QStringLiteral("T_Sementales.Id_Ganadero, T_Sementales.NombreC COLLATE ESP");
    l.columnaOrden = 0;
    l.columnas = {numero("Cód.Gan", 700, "T_Sementales.Id_Ganadero"),
                  texto("Nombre-C", 1150, "T_Sementales.NombreC"),
                  texto("Reg.Genealógico", 1150, "T_Sementales.RegGenealogico"),
                  fecha("FechaN", 1000, "T_Sementales.FechaNac"),
                  texto("Padre", 1100, "T_Sementales.NombrePadre"),
                  texto("Madre", 1100, "T_Sementales.NombreMadre"),
                  numero("CalifM", 510, "T_Sementales.Calificacion"),
                  numero("MGPN", 555, "T_Sementales.MG_PN"),
                  texto("FiabPN", 645, "T_Sementales.FiabPN"),
                  numero("MGPD", 555, "T_Sementales.MG_PD"),
                  texto("FiabPD", 629, "T_Sementales.FiabPD"),
                  numero("MGGD", 569, "T_Sementales.MG_GD"),
                  texto("FiabGD", 629, "T_Sementales.FiabGD"),
                  numero("MGDifP", 659, "T_Sementales.MG_DP"),
                  texto("FiabDP", 599, "T_Sementales.FiabDP"),
                  clave(oculta(numero("", 0, "T_Sementales.Id_Semental")))};
    // Grouped by column 0, the farm key, which columnaOrden 0 already leads with.
    l.agrupacion = {0};
    return l;
}

// A plain return: the value of column c goes to the box named `destino`.
Devolucion columna(const QString& destino, int c) { return {destino, c}; }
// The sire's composed name, or its plain name when it has none.
Devolucion nombreToro(const QString& destino) { return {destino, 6, 4, Devolucion::Regla::NoVaciaOSegunda}; }
// The name of box i of the CT_Estandar group, for example "CT_Estandar(10)".
QString caja(int i) { return QStringLiteral("CT_Estandar(%1)").arg(i); }

// The chosen dam: her key for ValorDialogo, her name and registers into three boxes.
std::vector<Devolucion> madre(int primera) {
    // Positions are those of listaVacas: 4 is the cow key, 7 her name, 5 and 6 her registers.
    // madre(10) fills CT_Estandar(10) to CT_Estandar(12).
    return {columna(QStringLiteral("ValorDialogo"), 4), columna(caja(primera), 7), columna(caja(primera + 1), 5),
            columna(caja(primera + 2), 6)};
}
// The chosen sire: its name and registers into three boxes.
std::vector<Devolucion> padre(int primera) {
    // Positions are those of listaPadres: the name rule, then 2 and 3 for the registers. padre(7)
    // fills CT_Estandar(7) to CT_Estandar(9).
    return {nombreToro(caja(primera)), columna(caja(primera + 1), 2), columna(caja(primera + 2), 3)};
}

std::vector<DescriptorSelector> crearDescriptores() {
    // Static, so the lists outlive the descriptors that keep pointers to them. Several descriptors
    // share one list this way.
    static const ListaSelector ganaderos = listaGanaderos(), relGanaderos = relacionGanaderos(),
                               veterinarios = listaVeterinarios(false), relVeterinarios = listaVeterinarios(true),
                               vacas = listaVacas(), sementales = listaSementales(), padres = listaPadres(),
                               catalogo = catalogoSementales();
    const QString selGanaderos = QStringLiteral(" Selector de Ganaderos"), selVacas = QStringLiteral(" Selector de Vacas"),
                  selPadres = QStringLiteral(" Selector de Sementales - Padres");
    using T = TextoRecibido;
    // Stores the address of `lista`, which is always one of the static lists above.
    auto d = [](int tipo, const char* nombre, const QString& titulo, int ventana, int grid, const ListaSelector& lista,
                T texto, bool granjaEnFiltro, std::vector<Devolucion> devolucion) {
        return DescriptorSelector{tipo, QString::fromUtf8(nombre), titulo, ventana, grid, &lista, texto, granjaEnFiltro,
                                  std::move(devolucion)};
    };
    const QString etiqueta0 = QStringLiteral("Et_Ganadero(0)");
    // Used by two descriptors. Et_Ganadero(0) gets column 5, the farmer key, and Et_Ganadero(1)
    // gets column 0, the veterinarian text.
    const std::vector<Devolucion> ganaderoDeFicha = {columna(etiqueta0, 5), columna(QStringLiteral("Et_Ganadero(1)"), 0)};
    // Positions 8 and 10 of listaVacas: the tag and the composed name.
    const std::vector<Devolucion> vacaDeInforme = {columna(caja(0), 8), columna(caja(1), 10)};
    const QString idToro = QStringLiteral("Id_Toro");
    // An empty return list, as for the two "Relación" lists, gives no box any value.
    return {
        d(SEL_GANADEROS, "SEL_GANADEROS", selGanaderos, 11000, 10925, ganaderos, T::Sentencia, false,
          {columna(caja(0), 5)}),
        d(SEL_VACAS, "SEL_VACAS", selVacas, 10390, 10300, vacas, T::Sentencia, true,
          {columna(etiqueta0, 0), columna(caja(0), 4)}),
        d(SEL_VETERINARIOS, "SEL_VETERINARIOS", QStringLiteral(" Selector de Veterinarios"), 10000, 9925, veterinarios,
          T::Sentencia, false, {columna(caja(0), 0)}),
        d(SEL_SEMENTALES, "SEL_SEMENTALES", QStringLiteral(" Selector de Sementales"), 10025, 9950, sementales,
          T::Sentencia, true,
          {columna(etiqueta0, 0), {QStringLiteral("Et_Ganadero(1)"), 2, 1, Devolucion::Regla::UnidasConEspacio},
           columna(caja(0), 4)}),
        d(SEL_GANADERO_VACAS, "SEL_GANADERO_VACAS", selGanaderos, 11000, 10925, ganaderos, T::Sentencia, false,
          ganaderoDeFicha),
        d(SEL_GANADERO_SEMENTALES, "SEL_GANADERO_SEMENTALES", selGanaderos, 11000, 10925, ganaderos, T::Sentencia, false,
          ganaderoDeFicha),
        d(SEL_VACA_HISTPROD, "SEL_VACA_HISTPROD", selVacas, 10390, 10300, vacas, T::Sentencia, true, vacaDeInforme),
        d(SEL_TORO_SERVICIO, "SEL_TORO_SERVICIO", selPadres, 9625, 9550, padres, T::CodigoGranja, false,
          {nombreToro(QStringLiteral("Ct_S(4)")), columna(idToro, 1)}),
        d(SEL_PADRE_SEMENTAL, "SEL_PADRE_SEMENTAL", selPadres, 9625, 9550, padres, T::CodigoGranja, false, padre(7)),
        d(SEL_MADRE_SEMENTAL, "SEL_MADRE_SEMENTAL", selVacas, 10390, 10300, vacas, T::Sentencia, false, madre(10)),
        d(SEL_TORO_PARTO, "SEL_TORO_PARTO", selPadres, 9625, 9550, padres, T::CodigoGranja, false,
          {nombreToro(QStringLiteral("Ct_Toro(0)")), columna(idToro, 1)}),
        d(SEL_PADRE_VACA, "SEL_PADRE_VACA", selPadres, 9625, 9550, padres, T::CodigoGranja, false, padre(9)),
        d(SEL_MADRE_VACA, "SEL_MADRE_VACA", selVacas, 10390, 10300, vacas, T::Sentencia, false, madre(12)),
        d(SEL_VACA_HISTREPR, "SEL_VACA_HISTREPR", selVacas, 10390, 10300, vacas, T::Sentencia, true, vacaDeInforme),
        d(SEL_CATALOGO_SEMENTALES, "SEL_CATALOGO_SEMENTALES", QStringLiteral(" Selección de Sementales..."), 12000, 11925,
          catalogo, T::Sentencia, false, {columna(caja(0), 15)}),
        d(SEL_REL_VETERINARIOS, "SEL_REL_VETERINARIOS", QStringLiteral(" Relación de Veterinarios"), 8700, 8600,
          relVeterinarios, T::NoSeLee, false, {}),
        d(SEL_REL_GANADEROS, "SEL_REL_GANADEROS", QStringLiteral(" Relación de Ganaderos"), 12000, 11925, relGanaderos,
          T::Sentencia, false, {}),
    };
}

}  // namespace

const std::vector<DescriptorSelector>& descriptoresSelector() {
    // Built on the first call. Later calls return the same vector, so the pointers it hands out
    // stay valid.
    static const std::vector<DescriptorSelector> todos = crearDescriptores();
    return todos;
}

const DescriptorSelector* descriptorSelector(int tipo) {
    // A linear search that returns the first descriptor with that type, or nullptr when no
    // descriptor has it.
    for (const auto& d : descriptoresSelector())
        if (d.tipo == tipo) return &d;
    return nullptr;
}

QString valorDevuelto(const Devolucion& devolucion, const db::Row& fila) {
    // fila.text reads by position in the list's SELECT.
    const QString primero = fila.text(devolucion.columna);
    switch (devolucion.regla) {
        case Devolucion::Regla::Columna: return primero;
        // Example: an empty composed name at 6 with "B" at 4 gives "B". A non-empty composed name
        // is returned as it is.
        case Devolucion::Regla::NoVaciaOSegunda: return primero.isEmpty() ? fila.text(devolucion.otra) : primero;
        // The space is always added. Values "A" and "B" give "A B", and two empty values give " ".
        case Devolucion::Regla::UnidasConEspacio: return primero + QLatin1Char(' ') + fila.text(devolucion.otra);
    }
    // Reached only by a rule value outside the three cases, which gets the first column.
    return primero;
}
