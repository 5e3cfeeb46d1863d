/*
 * Copies the target schema's declarations into the database and writes rows through one prepared
 * INSERT per table. leerEsquema groups each table's declarations, and Salida makes every Tabla
 * from them. Each Tabla that is written creates its table at once but keeps its indexes until
 * crearIndices, which runs after all rows are in. So the order is: build the Salida, fill the
 * tables through fila, then call crearIndices and recuento. fecha turns dates into ISO text and
 * caches each day's text, so a day repeated across many rows is formatted only once.
 */
#include "Salida.h"

#include "ErrorApp.h"

namespace generador {

namespace {
// The cached range covers 1950-01-01 to 2100-12-31 inclusive. fechas_ gets one slot per day, so
// 1950-01-02 lands in slot 1.
const std::int64_t kPrimerDia = QDate(1950, 1, 1).toJulianDay();
const std::int64_t kUltimoDia = QDate(2100, 12, 31).toJulianDay();

}  // namespace

Esquema leerEsquema(db::Database& base) {
    Esquema e;
    // In ORDER BY, type = 'index' is 0 for tables and 1 for indexes, so each table's CREATE TABLE
    // comes first in its list. Tabla relies on this: it takes front() as the table and the rest as
    // indexes. Rows with NULL sql, such as the indexes SQLite makes by itself, are left out.
    for (const auto& f : base.query(QStringLiteral("SELECT tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                                   "AND type IN ('table', 'index') ORDER BY type = 'index'")))
        e[f.text(0)] << f.text(1);
    return e;
}

Tabla::Tabla(const Molde& molde, const char* nombre, const char* columnas)
    : nombre_(QString::fromUtf8(nombre)), escribe_(molde.escribe(nombre_)) {
    // A skipped table runs no declaration, prepares no statement and keeps an empty index list, so
    // fila and crearIndices do nothing for it.
    if (!escribe_) return;
    // SkipEmptyParts lets the column lists carry doubled or trailing blanks, as the concatenated
    // literals in Salida's constructor do, without yielding empty column names.
    const QStringList cols = QString::fromUtf8(columnas).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto it = molde.esquema.find(nombre_);
    // The table's constructor runs inside Salida's initializer list, so this error aborts the
    // whole Salida.
    if (it == molde.esquema.end())
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("La base de datos no tiene la tabla %1").arg(nombre));
    molde.base.exec(it->second.front());  // the table; its indexes are built once it is full
    indices_ = it->second.mid(1);
    QStringList marcas;
    // One placeholder per column: "Equipo Fecha Operacion" gives INSERT INTO Historial (Equipo,
    // Fecha, Operacion) VALUES (?, ?, ?).
    for (int i = 0; i < cols.size(); ++i) marcas << QStringLiteral("?");
    st_ = molde.base.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(nombre_, cols.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
}

// Members are built in their declaration order. molde_ is declared before the tables because each
// Tabla reads it while being built. The tables are then created in the file in the order listed
// here.
Salida::Salida(db::Database& base, const Esquema& esquema, const std::function<bool(const QString&)>& escribe)
    : fechas_(static_cast<size_t>(kUltimoDia - kPrimerDia + 1)),
      molde_{base, esquema, escribe},
      historial(molde_, "Historial", "Equipo Fecha Operacion"),
      veterinarios(molde_, "T_Veterinarios",
                   "Id_Veterinario DNI NombreVet ApellidosVet Concejo FechaAlta Usuario Id_Direccion"),
      direcciones(molde_, "T_Direcciones",
                  "Id_Direccion Id_GV Direccion Codigo_Postal Localidad Provincia TelefonoP TelefonoM Email FAX"),
      ganaderos(molde_, "T_Ganaderos",
                "Id_Ganadero DNI Nombre Apellidos Apodo Concejo NSocio FechaAlta FechaBaja MotivoBaja "
                "Id_Veterinario TorosComun Id_Direccion ObsIPR ObsPC"),
      sementales(molde_, "T_Sementales",
                 "Id_Semental Nombre NombreC Raza RegGenealogico RegSaneam Id_Ganadero FechaNac Cularidad "
                 "NombrePadre NombreMadre Calificacion MG_PN MG_PD MG_GD MG_DP FechaAlta FechaBaja CBaja "
                 "Crotal ToroP FiabPN FiabPD FiabGD FiabDP Origen"),
      patologiaSem(molde_, "T_PatologiaSem", "Id_Animal ANatural Edad IBRsp IBRbp BVDsp BVDbp NeospSp NeospBp"),
      patologiaSemR(molde_, "T_PatologiaSemR", "Id_Animal ANatural VIBR VBVD VNEOSPORA IBR BVD NEOSPORA"),
      ipr(molde_, "T_IPR", "Id_Ganadero AñoNatural IPRPrimNov IPRInvNov PartosAgrup"),
      pastos(molde_, "T_PastosComunales",
             "Id_Ganadero AñoNatural PastosCom AprovPC DisponPC InicioPC FinPC NovVacasPC SuplemPC AlimPC "
             "Venereas"),
      abonado(molde_, "T_AbonadoSuperficie",
              "Id_Ganadero AñoNatural HasNoCom HasPropias HasAbonadas AbonadoP AbonadoK AbonadoN Abonado"),
      alimentacion(molde_, "T_AlimentacionInvernal",
                   "Id_Ganadero AñoNatural InicioPI FinPI AlimVacas AlimNov AlimPI"),
      vacunaciones(molde_, "T_Vacunaciones",
                   "Id_Ganadero AñoNatural ProcRespiratorios ProcDigestivos ProcReproductivos Paramunidad"),
      fechasVacu(molde_, "T_FechasVacu", "Id_Ganadero Ln IBR BVD MAMITIS NEOSPORA"),
      sistema(molde_, "T_SistemaProduccion", "Id_Ganadero AñoNatural TipoSP"),
      vacas(molde_, "T_Vacas",
            "Id_Vaca Id_Ganadero Nombre NombreC Crotal Raza Cularidad RegGenealogico RegSaneam FechaNac "
            "NombrePadre RegGenPadre RegSanPadre NombreMadre RegGenMadre RegSanMAdre Calificacion FechaCompra "
            "FechaBaja FechaDesecho Desecho cDesecho CPT"),
      mamitis(molde_, "T_Mamitis", "Id_Vaca Id_Teto Fecha DescMamitis marcado"),
      mamivacu(molde_, "T_MAMIVACU", "Id_Ganadero Id_Vaca AñoNat VacMamitis FechaVacu"),
      ccNat(molde_, "T_CCNATVACAS", "Id_Ganadero Id_Vaca AñoNat CCmar CCnov"),
      ibrBvd(molde_, "T_IBRBVD", "Id_Ganadero Id_Vaca AñoNat VIBR IBRsp IBRbp VBVD BVDsp BVDbp"),
      neospirosis(molde_, "T_NEOSPIROSIS", "Id_Ganadero Id_Vaca AñoNat VNEOSP NeospSp NeospBp"),
      ccVacas(molde_, "T_CCVacas",
              "Id_Ganadero Id_Vaca AñoRef NumParto CCParto CC90dPostP MobReservas CC90dPrep CCmar CCnov"),
      rIbrBvd(molde_, "T_R_IBRBVD", "Id_Ganadero Id_Vaca AñoRef NumParto IBR BVD"),
      rNeospirosis(molde_, "T_R_NEOSPIROSIS", "Id_Ganadero Id_Vaca AñoRef NumParto Neospirosis"),
      cubriciones(molde_, "T_Cubriciones",
                  "Id_Cubricion Id_Vaca Año_Ref N_Parto Fecha_Parto FinicioP d40PostParto FechaIPR Anestro "
                  "AbortoIndNov PerdidaCP ReactOvarica FechaDGRectal FechaDG22dias Estado FechaRealParto "
                  "FechaEspParto Aborto Num_Abortos BVD ControlRepNo DesechoPrevi EfectoMamado Enfermendad "
                  "EnfReprod IBR IndNeg Metritis MobReservas MortEmb Repetidora TBF TA2MIPR TA_2MIPR "
                  "Otra_Causa Neospirosis DemoraServ DatosCompletos CausaPrincipal IPR_CP IEP IEPc "
                  "NombreCausaPpal DescCausaPpal TotalServicios TotalInsem DemoraServIPR"),
      servicios(molde_, "T_Servicios",
                "Id_Vaca Año_Ref N_Parto N_Servicio Fecha_Servicio Semental Tratam TipoServicio "
                "N_Inseminacion Id_Semental"),
      partos(molde_, "T_Partos",
             "Id_Parto Id_Vaca Año_Ref N_Parto Fecha_Parto DatosCompletos DifParto RetPlacenta Gemelar "
             "Semental Id_Semental Sexo PesoNac Muere FechaMuerte CausaMuerte Cria Suplem3m OrigenTernero "
             "Id_Cebo DESTINOTERNERO DifMamar FVentaAD FechaDestete PesoDestete FechaPeso Peso Cularidad "
             "FechaSecado AmamantaOtro RegSaneam EdadDestete GDestete"),
      cebo(molde_, "T_Cebo",
           "Id_Cebo Id_Ganadero AñoRef Origen Id_Parto Id_Vaca N_Parto Saneamiento Sexo FechaNac FechaCebo "
           "TipoCebo OtroTipoCebo FechaSacrif EdadSacrif TiempoCebo Categoria Engrasamiento KgCanal PrecioKg "
           "FechaMuerte CausaMuerte Cambiado") {}

db::Value Salida::fecha(const QDate& d) {
    // The slot is the number of days since 1950-01-01; 2020-03-15 maps to the slot for that day's
    // offset from kPrimerDia.
    const std::int64_t i = d.toJulianDay() - kPrimerDia;
    // Days outside the cached range are passed to db::Value as a QDate instead of as cached text.
    if (i < 0 || i >= static_cast<std::int64_t>(fechas_.size())) return db::Value(d);
    QString& texto = fechas_[static_cast<size_t>(i)];
    // Text is made on first use only; a later call for the same day returns the stored string.
    if (texto.isEmpty()) texto = d.toString(Qt::ISODate);
    return db::Value(texto);
}

std::vector<const Tabla*> Salida::todas() const {
    // crearIndices and recuento see only the tables listed here, so a table added to Salida must
    // be added to this list too.
    return {&historial, &veterinarios, &direcciones, &ganaderos, &sementales, &patologiaSem, &patologiaSemR,
            &ipr, &pastos, &abonado, &alimentacion, &vacunaciones, &fechasVacu, &sistema,
            &vacas, &mamitis, &mamivacu, &ccNat, &ibrBvd, &neospirosis, &ccVacas, &rIbrBvd, &rNeospirosis,
            &cubriciones, &servicios, &partos, &cebo};
}

void Salida::crearIndices(db::Database& base) {
    // Call this only after the rows are written, so the indexes are built once over full tables
    // rather than updated on every insert.
    for (const Tabla* t : todas())
        if (t->escribe())
            for (const QString& sql : t->indices()) base.exec(sql);
}

Recuento Salida::recuento() const {
    Recuento r;
    for (const Tabla* t : todas())
        if (t->escribe()) r[t->nombre()] = t->filas();
    return r;
}

}  // namespace generador
