/*
 * Fills the scratch tables a report reads, and then shows the report. LlenarInforme runs inside
 * TransaccionInforme, in this order: empty the tables, show progress, run the driving query, then
 * hand each row to the run's porFila, which writes through FilasInforme.agregar. FilasInforme
 * keeps one prepared INSERT per table and column set for the length of a run, and counts the rows
 * it writes. ProcesoInforme shows the report only after the fill has returned normally.
 */
#include "shell/informes/ProcesoInforme.h"

void FilasInforme::agregar(const QString& tabla, const db::Fields& campos) {
    // The cache key is the table and the column names joined by commas. For example, table X_Temp
    // with columns A and B gives "X_Temp,A,B". The same columns in another order get another
    // statement.
    QString clave = tabla;
    db::Params valores;
    valores.reserve(campos.size());
    for (const auto& [columna, valor] : campos) {
        clave += QLatin1Char(',') + columna;
        // Values are collected in the fields' order, which is the order of the "?" marks built
        // below.
        valores.push_back(valor);
    }
    auto it = sentencias_.find(clave);
    if (it == sentencias_.end()) {
        QStringList columnas, marcas;
        for (const auto& campo : campos) {
            columnas << db::quoteIdent(campo.first);
            marcas << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(db::quoteIdent(tabla), columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        // Prepared the first time a key is seen, then reused for every later row of the run with
        // that key.
        it = sentencias_.emplace(clave, base_.prepare(sql)).first;
    }
    it->second.run(valores);
    ++escritas_;
}

void VaciarTablas(db::Database& base, const QStringList& tablas) {
    for (const QString& t : tablas) base.exec(QStringLiteral("DELETE FROM ") + db::quoteIdent(t));
}

void TransaccionInforme(db::Database& base, const std::function<void()>& escribir) {
    auto tx = base.transaction();
    try {
        escribir();
    } catch (...) {
        try {
            // A failure of that commit is swallowed, so that the original error is the one
            // rethrown.
            tx.commit();
        } catch (...) {
        }
        // Rethrows the exception being handled, with its original type.
        throw;
    }
    tx.commit();
}

std::int64_t LlenarInforme(db::Database& base, const CorridaInforme& corrida, AvanceInforme& avance) {
    // Declared outside the transaction so the count can still be read after the transaction ends.
    FilasInforme filas(base);
    TransaccionInforme(base, [&] {
        VaciarTablas(base, corrida.tablas);
        // The progress is shown only after the tables are emptied.
        avance.mostrar();
        // Reads the whole result first, so `total` is known before the first row is handed on.
        const std::vector<db::Row> conductora = base.query(corrida.consulta, corrida.parametros).all();
        const auto total = static_cast<std::int32_t>(conductora.size());
        if (total == 0 && corrida.sinFilas) corrida.sinFilas();
        std::int32_t i = 0;
        for (const db::Row& fila : conductora) {
            // Counting starts at 1, so the last row reports total of total.
            avance.avanzar(++i, total);
            if (corrida.porFila) corrida.porFila(fila, filas);
        }
    });
    // Reached only when the writing returned normally. After an error the progress is not unloaded
    // here.
    avance.descargar();
    return filas.escritas();
}

void ProcesoInforme(db::Database& base, const CorridaInforme& corrida, AvanceInforme& avance,
                    informe::ControlInforme& inf, const PeticionInforme& peticion) {
    // The count of rows written is not used. An error here means the report is never shown.
    LlenarInforme(base, corrida, avance);
    MostrarInforme(inf, peticion);
}
