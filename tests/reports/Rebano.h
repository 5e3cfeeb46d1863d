#pragma once
#include "CarpetaPrueba.h"
#include "ImpresionQt.h"
#include "db/Database.h"
#include "shell/informes/ProcesoInforme.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// A fresh collective database on 15 March 2026 (reference year 2026) where
// each test writes the farmers, cows, cycles and calves it needs, with the
// report templates beside it.
class Rebano : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void ganadero(int id, const QString& nombre, const QString& apellidos, db::Value direccion = {},
                  db::Fields mas = {});
    void direccion(int id, int ganadero, db::Value localidad, db::Value fijo, db::Value movil);
    // Farmer 20, Pedro Sanz, and his address 5 in Grado: landline `fijo`, mobile 600000001.
    void pedroSanz(db::Value fijo = "985000001");
    void vaca(int id, int ganadero, db::Value crotal, db::Value nombre, db::Fields mas = {});
    void ciclo(int vaca, int anio, db::Value parto, db::Fields mas = {});
    void servicio(int vaca, int anio, db::Value parto, int numero, db::Value fecha, db::Value toro);
    void ternero(int vaca, int anio, db::Value parto, db::Fields mas = {});

    // The run's rows into X_Temp, without progress window or report.
    std::int64_t llenar(const CorridaInforme& corrida);
    // X_Temp in the order it was written.
    std::vector<db::Row> filas();
    // Columns of a row as texts, "-" for Null.
    static QStringList columnas(const db::Row& fila, const QStringList& nombres);

    CarpetaPrueba carpeta;
    db::Database* base = nullptr;

private:
    int siguienteCiclo_ = 0;
    int siguienteTernero_ = 0;
};
