/*
 * Reads, counts and empties the Historial journal table, deletes the backups, and shows all of it
 * in a modal window. alCargar sets whether the backup button is visible and fills the grid.
 * LlenarHistorial resets the grid to one empty row, then either empties an over-long journal or
 * lists its rows newest first. Emptying the journal reloads the grid. Deleting the backups catches
 * its own errors and shows their number and text.
 */
#include "exchange/Historial.h"

#include "AppSettings.h"
#include "ErrorApp.h"
#include "exchange/Intercambio.h"
#include "shell/CursorEspera.h"
#include "shell/FicherosBase.h"
#include "shell/familias/AnchoColumnas.h"
#include "shell/familias/CerrarVentana.h"
#include "shell/familias/Eventos.h"
#include "shell/Modulo.h"
#include "ui/HandlerTrap.h"
#include "ui/MessageService.h"
#include "ui/Twips.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace historial {

std::vector<Fila> filas(db::Database& base) {
    std::vector<Fila> v;
    for (const auto& r : base.query(QStringLiteral("SELECT Equipo, Fecha, Operacion FROM Historial ORDER BY Fecha DESC"))) {
        const QString fecha = r.text(1);
        // Fecha is read as text: first its first 19 characters as date and time, then its first 10
        // as a date alone at midnight. A value neither way can read gives an empty date and hour.
        QDateTime momento = QDateTime::fromString(fecha.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!momento.isValid()) momento = QDateTime(QDate::fromString(fecha.left(10), Qt::ISODate), QTime(0, 0));
        v.push_back({r.text(0), momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                     momento.isValid() ? momento.toString(QStringLiteral("HH:mm:ss")) : QString(), r.text(2)});
    }
    return v;
}

// Counts every journal row; LlenarHistorial compares the count with kMaximoFilas.
std::int64_t cuantas(db::Database& base) { return base.count(QStringLiteral("SELECT 1 FROM Historial")); }

void vaciar(db::Database& base) { base.exec(QStringLiteral("DELETE FROM Historial")); }

int borrarCopias(const QString& carpeta) {
    return ficheros::borrarRestos(carpeta, intercambio::patronCopias(), true);
}

}  // namespace historial

Historial::Historial() {
    setWindowTitle(QStringLiteral("Historial de Transacciones"));
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    B_Historial = new QPushButton(QStringLiteral("&Eliminar Historial"), this);
    B_BorrarBackUp = new QPushButton(QStringLiteral("&Borrar Copias de Seguridad"), this);
    B_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    // With autoDefault off, none of the buttons becomes the default that Enter presses.
    for (QPushButton* b : {B_Historial, B_BorrarBackUp, B_Aceptar}) b->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(B_Historial);
    botones->addWidget(B_BorrarBackUp);
    botones->addStretch();
    botones->addWidget(B_Aceptar);
    layout->addLayout(botones);
    alPulsar(B_Historial, [this] { B_Historial_Click(); });
    // Its errors have their own box.
    connect(B_BorrarBackUp, &QPushButton::clicked, this, [this] { BorrarCopiasSeguridad(); });
    CerrarVentana(B_Aceptar);
    resize(560, 420);
}

void Historial::alCargar() {
    // The setting defaults to "NULO" and is upper-cased before the comparison, so "c" also hides
    // the button.
    B_BorrarBackUp->setVisible(ajustes::leer(QStringLiteral("Registro"), QStringLiteral("Modo"), QStringLiteral("NULO")).toUpper() !=
                               QStringLiteral("C"));
    LlenarHistorial();
}

void Historial::PrepararRejillaHistorial() {
    Grid->clear();
    Grid->setColumnCount(4);
    // One row, so the grid still shows an empty line when the journal is empty or has just been
    // cleared.
    Grid->setRowCount(1);
    Grid->setHorizontalHeaderLabels(
        {QStringLiteral("Equipo"), QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("Operación")});
    // Widths are in twips, converted to pixels by ui::twips.
    const int anchos[] = {1570, 1000, 1000, 4500};
    for (int c = 0; c < 4; ++c) Grid->setColumnWidth(c, ui::twips(anchos[c]));
}

void Historial::LlenarHistorial() {
    PrepararRejillaHistorial();
    ui::atrapar([this] {
        // With 101 rows or more, the journal is emptied without being listed, and the grid keeps
        // its single empty row.
        if (historial::cuantas(Conexion()) > historial::kMaximoFilas) {
            ui::informar(QStringLiteral("Es necesario eliminar el registro Historial"), QStringLiteral("Atención"),
                         ui::Icono::Critico);
            historial::vaciar(Conexion());
            return;
        }
        const auto filas = historial::filas(Conexion());
        // At least one row, as in PrepararRejillaHistorial.
        Grid->setRowCount(std::max<int>(1, static_cast<int>(filas.size())));
        for (size_t f = 0; f < filas.size(); ++f) {
            const QString celdas[] = {filas[f].equipo, filas[f].fecha, filas[f].hora, filas[f].operacion};
            for (int c = 0; c < 4; ++c) Grid->setItem(static_cast<int>(f), c, new QTableWidgetItem(celdas[c]));
        }
        ensancharColumnas(Grid);
    });
}

void Historial::B_Historial_Click() {
    if (ui::preguntar(QStringLiteral("Confirmar Eliminar Historial de Transacciones"), QStringLiteral("Confirmar"),
                      ui::Botones::SiNo, 0, ui::Icono::Critico) != ui::Respuesta::Si)
        return;
    historial::vaciar(Conexion());
    LlenarHistorial();
}

void Historial::BorrarCopiasSeguridad() {
    if (ui::preguntar(QStringLiteral("Confirme Eliminar todo el contenido Backup de Importaciones de Clientes."),
                      QStringLiteral("Confirmación"), ui::Botones::SiNo, 0, ui::Icono::Critico) != ui::Respuesta::Si)
        return;
    try {
        CursorEspera espera;
        historial::borrarCopias(intercambio::carpetaCopias());
    } catch (const std::exception& e) {
        // An ErrorApp gives its own number and description; any other exception shows
        // kErrorInterno with what().
        const auto* app = dynamic_cast<const ErrorApp*>(&e);
        ui::informar(QString::number(app ? app->numero() : errores::kErrorInterno) + QStringLiteral(" ... ") +
                         (app ? app->descripcion() : QString::fromUtf8(e.what())),
                     QStringLiteral("Error..."), ui::Icono::Critico);
    }
}
