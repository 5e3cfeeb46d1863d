#pragma once
#include "db/Database.h"
#include "shell/informes/MostrarInforme.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>

// How far a report run has got: the progress window of the runs.
class AvanceInforme {
public:
    virtual ~AvanceInforme() = default;
    virtual void mostrar() = 0;                                        // shown modeless
    virtual void avanzar(std::int32_t fila, std::int32_t total) = 0;  // row `fila` of `total`
    virtual void descargar() = 0;
};

// For the runs that show no progress.
class SinAvance : public AvanceInforme {
public:
    void mostrar() override {}
    void avanzar(std::int32_t, std::int32_t) override {}
    void descargar() override {}
};

// The rows a run writes into the scratch tables, column by column. The
// statement of each table and set of columns is prepared once per run.
class FilasInforme {
public:
    explicit FilasInforme(db::Database& base) : base_(base) {}
    void agregar(const db::Fields& campos) { agregar(QStringLiteral("X_Temp"), campos); }
    void agregar(const QString& tabla, const db::Fields& campos);
    std::int64_t escritas() const { return escritas_; }

private:
    db::Database& base_;
    std::map<QString, db::Statement> sentencias_;
    std::int64_t escritas_ = 0;
};

// Empties the scratch tables, in the order given.
void VaciarTablas(db::Database& base, const QStringList& tablas);

// Runs a report's writing in one transaction that is kept even when the
// writing stops on an error, so that the rows written so far stay as they
// would row by row; the error goes on up.
void TransaccionInforme(db::Database& base, const std::function<void()>& escribir);

// One report run of a dialog, after the dialog's own checks.
struct CorridaInforme {
    QStringList tablas{QStringLiteral("X_Temp")};  // emptied, in this order
    QString consulta;                              // the driving query
    db::Params parametros;
    // The rows of one row of the driving query (none, one or several).
    std::function<void(const db::Row& fila, FilasInforme& filas)> porFila;
    // When the driving query returns no row, with the progress still shown.
    std::function<void()> sinFilas;
};

// Empties the run's tables, shows the progress, writes the rows of each row
// of the driving query (advancing the progress to row i of n first), or
// calls sinFilas when there is none, unloads
// the progress and returns the rows written. On an error the rows written so
// far stay in the tables, the progress is left as it is, and the error goes
// up to the dialog's handler.
std::int64_t LlenarInforme(db::Database& base, const CorridaInforme& corrida, AvanceInforme& avance);

// The whole run: LlenarInforme, then MostrarInforme on the report's control.
void ProcesoInforme(db::Database& base, const CorridaInforme& corrida, AvanceInforme& avance,
                    informe::ControlInforme& inf, const PeticionInforme& peticion);
