#pragma once
#include "ImpresionQt.h"
#include "Clock.h"
#include "CarpetaPrueba.h"
#include "Plantillas.h"
#include "db/Database.h"
#include "report/ControlInforme.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A database with the report tables, a folder for templates, a control
// pointed at both, and today fixed at 15/03/2026.
class PruebaInforme : public ::testing::Test {
protected:
    void SetUp() override {
        base = crearBaseConEsquema(dir.filePath("informes.mdb"));
        Clock::fix(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        inf.setBaseDatos(base);
    }
    void TearDown() override { Clock::release(); }

    void vaca(const QString& ganaderia, const QString& crotal, const db::Value& anio, const db::Value& peso) {
        base.insert("X_Temp", {{"C1", ganaderia}, {"C3", crotal}, {"C5", anio}, {"N1", peso}});
    }
    // Writes the template and points the control at it.
    void plantilla(const QString& texto, const QString& nombre = "Prueba.rpt") {
        inf.setArchivoInforme(escribirPlantilla(dir.path(), nombre, texto));
    }
    QStringList lineas(const informe::InformeGenerado& r, int pagina = 0) {
        return r.textoPagina(pagina).split('\n');
    }

    QTemporaryDir dir;
    db::Database base;
    informe::ControlInforme inf;
};
