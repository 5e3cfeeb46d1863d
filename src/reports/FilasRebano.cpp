/*
 * Shared builders of X_Temp columns for the cow reports. consultaCiclosVaca is a statement
 * template for one cow's breeding cycles, each with its calving lookup, body condition and last
 * service. filaCiclo turns such a cycle, plus the cow row, into the full column set used by the
 * herd and per-cow history reports. columnasCicloAnual gives the shorter leading columns of the
 * yearly delay and disease reports, and camposTernero appends the calf columns. Callers prepare
 * the cycle statement once through LecturasVaca, bind each cow's Id_Vaca to it, and pass each
 * cycle row to filaCiclo.
 */
#include "reports/FilasRebano.h"

#include "shell/Modulo.h"

// The statement is prepared once at construction, so each later bind reuses it.
LecturasVaca::LecturasVaca(const QString& sql) : ganaderos(Conexion()), registros(Conexion().prepare(sql)) {}

QString consultaCiclosVaca(const QString& condicion, const QString& orden) {
    // condicion and orden are pasted in as SQL text rather than bound; the cow is the only bound
    // parameter. DifParto comes from the first T_Partos row by rowid, and the service is the one
    // with the highest N_Servicio.
    return QStringLiteral(R"(
SELECT c.*,
       (SELECT DifParto FROM T_Partos p WHERE p.Id_Vaca = c.Id_Vaca AND p.Año_Ref = c.Año_Ref AND p.N_Parto = c.N_Parto
        ORDER BY p.rowid LIMIT 1) AS DifParto,
       cc.CCmar, cc.CCnov, s.Fecha_Servicio, s.Semental, s.N_Servicio
FROM T_Cubriciones c
LEFT JOIN T_CCVacas cc ON cc.rowid = (SELECT rowid FROM T_CCVacas
                                      WHERE Id_Vaca = c.Id_Vaca AND AñoRef = c.Año_Ref AND NumParto = c.N_Parto LIMIT 1)
LEFT JOIN T_Servicios s ON s.rowid = (SELECT rowid FROM T_Servicios
                                      WHERE Id_Vaca = c.Id_Vaca AND Año_Ref = c.Año_Ref AND N_Parto = c.N_Parto
                                      ORDER BY N_Servicio DESC LIMIT 1)
WHERE c.Id_Vaca = ? AND (%1)
ORDER BY %2)")
        .arg(condicion, orden);
}

db::Fields filaCiclo(const campos::Ganadero& g, const db::Row& vaca, const db::Row& ciclo, InformeCiclos informe) {
    const db::Value parto = ciclo.value("N_Parto");
    const QString textoParto = parto.toText();
    // A cycle counts as a heifer's when its N_Parto is numerically 0.
    const bool deNovilla = campos::numero(parto) == 0;
    db::Value fechaApertura;
    // After a calving, F1 is that calving's date. For a heifer's cycle, F1 is her birth date in
    // the herd report and stays null in the history report.
    if (!deNovilla) fechaApertura = campos::fecha(ciclo.value("Fecha_Parto"));
    else if (informe == InformeCiclos::Rebano) fechaApertura = campos::fecha(vaca.value("FechaNac"));

    db::Value intervalo;
    // The history report writes IEPc as stored. Otherwise a calving text of "0" writes IPR_CP, and
    // any other cycle writes IEPc only when it is nonzero. For example, the herd report with
    // calving "2" and IEPc 0 leaves C15 null, while IEPc 410 writes "410".
    if (informe == InformeCiclos::Historico) intervalo = campos::texto(ciclo.value("IEPc"));
    else if (textoParto == QLatin1String("0")) intervalo = campos::texto(ciclo.value("IPR_CP"));
    else if (campos::numero(ciclo.value("IEPc")) != 0) intervalo = campos::texto(ciclo.value("IEPc"));

    // F4 is the actual calving date when one is recorded; otherwise it is the expected date.
    const db::Value real = ciclo.value("FechaRealParto");
    // C6 is null when the calving number has no text.
    return {{"C1", g.cabecera()},
            {"C2", g.telefonos()},
            {"C3", vaca.value("Crotal")},
            {"C4", campos::nombreVaca(vaca.value("NombreC"), vaca.value("Nombre"))},
            {"C5", campos::texto(ciclo.value("Año_Ref"))},
            {"C6", textoParto.isEmpty() ? db::Value() : db::Value(textoParto)},
            {"F1", fechaApertura},
            {"C7", ciclo.value("DifParto")},
            {"C8", campos::fechaCorta(ciclo.value("FinicioP"), true)},
            {"C9", campos::texto(ciclo.value("CCmar"))},
            {"C10", campos::texto(ciclo.value("CCnov"))},
            {"F2", campos::fecha(ciclo.value("Fecha_Servicio"))},
            {"C12", ciclo.value("Semental")},
            {"C13", campos::texto(ciclo.value("N_Servicio"))},
            {"F3", campos::fecha(vaca.value("FechaDesecho"))},
            {"C14", vaca.value("Desecho")},
            {"C15", intervalo},
            {"C16", ciclo.value("DescCausaPpal")},
            {"C17", campos::completo(ciclo.value("DatosCompletos"))},
            {"F4", campos::fecha(real.isNull() ? ciclo.value("FechaEspParto") : real)}};
}

db::Fields columnasCicloAnual(const campos::Ganadero& g, const db::Row& r) {
    // F1 falls back to the cow's birth date when the cycle's calving date formats to null.
    const db::Value parto = campos::fecha(r.value("Fecha_Parto"));
    return {{"C1", g.cabecera()},
            {"C2", g.telefonos()},
            {"C3", r.value("Crotal")},
            {"C4", campos::nombreVaca(r.value("NombreC"), r.value("Nombre"))},
            {"F1", parto.isNull() ? campos::fecha(r.value("FechaNac")) : parto},
            {"N1", r.value("N_Parto")},
            {"N2", r.value("IPR_CP")}};
}

void camposTernero(const db::Row& t, db::Fields& f) {
    // N2 is not set here; HistoricoVaca's caller writes PesoDestete there.
    const db::Fields comunes{{"C5", campos::texto(t.value("Año_Ref"))},
                             {"F1", campos::fecha(t.value("Fecha_Parto"))},
                             {"C6", campos::texto(t.value("N_Parto"))},
                             {"C7", t.value("Semental")},
                             {"C8", t.value("OrigenTernero")},
                             {"C9", campos::texto(t.value("PesoNac"))},
                             {"C10", campos::sexoCularidad(t.value("Sexo"), t.value("Cularidad"))},
                             {"C11", t.value("Muere")},
                             {"C12", t.value("DifMamar")},
                             {"C13", t.value("Cria")},
                             {"C14", t.value("Suplem3m")},
                             {"C15", t.value("DESTINOTERNERO")},
                             {"C16", campos::texto(t.value("GDestete"))},
                             {"C17", campos::completo(t.value("DatosCompletos"))},
                             {"F2", campos::fecha(t.value("FechaDestete"))},
                             {"N1", t.value("EdadDestete")},
                             {"F3", campos::fecha(t.value("FechaPeso"))},
                             {"N3", t.value("CuartosPerdidos")}};
    // Appended after whatever the caller already put in f, so the caller's columns come first.
    f.insert(f.end(), comunes.begin(), comunes.end());
}
